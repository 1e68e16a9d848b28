/*
 * Reads and writes the records of notes, labels and linked names, leaving frame and font to the
 * shared templates. A load that is refused its record returns that failure before anything
 * changes. What follows frame and font differs: notes add text, style and colour, labels only
 * text, and linked names only their visibility.
 */
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/text/FontRecord.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

PWStatus PWDiagramNote::save(GDiagramNote* record) const {
    record->set_name(getName());
    record->set_text(m_text);
    saveFrameAndFont(*record);
    if (m_style == PWNoteStyleNote) record->set_style(GDiagramNote::Note);
    if (m_style == PWNoteStyleLabel) record->set_style(GDiagramNote::Label);
    *record->mutable_notecolor() = PWMakeGColor(m_color);
    return getModel()->succeed();
}

PWStatus PWDiagramNote::load(const GDiagramNote* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    constexpr PWColor kFormerDefaultColor = rgb255(255, 255, 132, 255);
    loadFrameAndFont(*record);
    setText(record->text());
    // Saving maps the styles by name but loading casts the number, so the two enumerations must
    // keep equal values.
    if (record->has_style()) m_style = static_cast<PWNoteStyle>(record->style());
    if (record->has_notecolor()) setObjectColor(PWMakeColor(&record->notecolor()));
    // Comes after the stored colour has been applied, which would otherwise overwrite the
    // replacement.
    replaceFormerDefaultColor(kFormerDefaultColor, kDefaultNoteColor);
    return getModel()->succeed();
}

PWStatus PWDiagramLabel::save(GDiagramLabel* record) const {
    record->set_name(getName());
    record->set_text(m_text);
    saveFrameAndFont(*record);
    return getModel()->succeed();
}

PWStatus PWDiagramLabel::load(const GDiagramLabel* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    loadFrameAndFont(*record);
    // The text is set last, with frame and font already in place, and its status becomes the
    // result of the load.
    return setText(record->text());
}

PWStatus PWDiagramLabel::load(const GDiagramLinkedLabel* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    loadFrameAndFont(*record);
    return setText(record->text());
}

PWStatus PWDiagramLinkedName::save(GDiagramLinkedName* record) const {
    // Neither name nor text is stored, because the name is taken from the linked object whenever
    // it is asked for.
    saveFrameAndFont(*record);
    record->set_visible(getVisible());
    return getModel()->succeed();
}

PWStatus PWDiagramLinkedName::load(const GDiagramLinkedName* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    loadFrameAndFont(*record);
    if (record->has_visible()) setVisible(record->visible());
    return getModel()->succeed();
}
