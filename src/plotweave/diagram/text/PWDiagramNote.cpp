/*
 * Keeps a note's text, style and colour, and runs its editing in place. Plain setters store a
 * value and refresh the view, while the `cmd` methods also record an undo command. A press on a
 * selected note arms `m_editOnRelease`, and the release then leads through `editNote` and
 * `openEditor` to the host's editor. The commands of an edit gather in `m_editCommands` until
 * `applyEdit` either packs them into one macro (`commitEdit`) or takes them back (`cancelEdit`).
 */
#include "plotweave/diagram/text/PWDiagramNote.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/commands/ObjectListCommands.h"
#include "plotweave/diagram/commands/TextCommands.h"
#include "plotweave/diagram/text/TextEdit.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/PWUndoManager.h"

using namespace plotweave;

namespace {

// The creation command gets special treatment at both ends of an edit: `commitEdit` names the undo
// step after it, and `cancelEdit` records it instead of undoing it.
bool isCreation(const CMDBase* command) {
    return dynamic_cast<const CMDCreateDiagramObject*>(command) != nullptr;
}

}  // namespace

PWDiagramNote::PWDiagramNote(PWDiagram* diagram, _PWPoint origin, PWDiagramObjectType type)
    : TextObject(diagram, origin, type) {}

PWDiagramNote::PWDiagramNote(PWDiagram* diagram, _PWPoint origin, const std::string& name)
    : PWDiagramNote(diagram, origin, PWDiagramObjectTypeNote) {
    m_rect = frameOnSheet(*this, m_rect.origin, {150, 150});
    m_color = kDefaultNoteColor;
    m_text = "New note";
    PWDiagramObject::rename(name);
}

// Accepts any text, the empty one included, and leaves the frame as it is. Fitting a label to its
// new text is left to `commitEdit`.
PWStatus PWDiagramNote::setText(const std::string& text) {
    m_text = text;
    invalidateSurface();
    return getModel()->succeed();
}

PWStatus PWDiagramNote::setTextAlign(PWTextAlign align) {
    if (auto status = rules::ask(*getModel(), rules::drawingStyle(align, PWTextAlignRight)); failed(status))
        return status;
    m_textAlign = align;
    invalidateSurface();
    return getModel()->succeed();
}

PWStatus PWDiagramNote::setNoteStyle(PWNoteStyle style) {
    // The rule is asked before the field is written, so a refused style leaves the note as it was.
    if (auto status = rules::ask(*getModel(), rules::drawingStyle(style, PWNoteStyleLabel)); failed(status))
        return status;
    m_style = style;
    return appearanceDidChange(*this);
}

PWStatus PWDiagramNote::setFontBold(bool bold) {
    // `setFontStyle` takes both flags at once, so the one that stays is passed back as it stands.
    setFontStyle(bold, m_font.italic);
    return appearanceDidChange(*this);
}

PWStatus PWDiagramNote::setFontItalic(bool italic) {
    setFontStyle(m_font.bold, italic);
    return appearanceDidChange(*this);
}

PWStatus PWDiagramNote::storeObjectColor(PWColor color) {
    if (auto status = colourRule(color); failed(status)) return status;
    m_color = color;
    return appearanceDidChange(*this);
}

_PWSize PWDiagramNote::getMinimumSize() const {
    switch (m_style) {
        case PWNoteStyleNote: return snappedFor(*this, PWMakeSize(100, 50));
        // A label needs one row and three margins: a row height of 15 asks for 15 + 3 * 4 = 27,
        // before snapping.
        case PWNoteStyleLabel: return snappedFor(*this, PWMakeSize(50, rowHeight() + 3 * kMargin));
    }
    // Reached only when `m_style` holds neither enumerator.
    return {};
}

// The text is measured against the sheet's width, not the present frame's, so the result does not
// depend on how wide the object is now. A text of 120 x 30 gives paper 120 + 8 + 20 = 148 wide and
// 30 + 8 + 40 = 78 high, but a label only 128 x 38. `getText` is virtual, so a linked name is
// fitted to the name it shows.
_PWRect PWDiagramNote::getFitRect() const {
    const bool paper = m_style == PWNoteStyleNote;
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    const _PWSize text = PWText::getMultiLineTextSize(m_font.name, m_font.size, getText().c_str(), sheet.width, true,
                                                      paper ? kNoteLineSpacing : 0, m_font.bold, m_font.italic);
    // The paper is taller than its padding asks for, which keeps the last row clear of the fold.
    const _PWSize padding = paper ? PWMakeSize(2 * kNotePadding, 4 * kNotePadding) : _PWSize{};
    return {m_rect.origin,
            {std::min(text.width + 2 * kMargin + padding.width, sheet.width),
             std::min(text.height + 2 * kMargin + padding.height, sheet.height)}};
}

PWStatus PWDiagramNote::cmdSetNoteText(const std::string& text, CMDList* commands) {
    return changeTextValue<CMDSetDiagramNoteText>(this, &PWDiagramNote::setText, m_text, text, commands);
}

PWStatus PWDiagramNote::cmdSetNoteStyle(PWNoteStyle style) {
    return changeTextValue<CMDSetDiagramNoteStyle>(this, &PWDiagramNote::setNoteStyle, m_style, style);
}

PWStatus PWDiagramNote::cmdSetFontName(const std::string& name) {
    return changeTextValue<CMDSetDiagramNoteFont>(this, &TextObject::setFontName, m_font.name, name);
}

PWStatus PWDiagramNote::cmdSetFontSize(int size) {
    return changeTextValue<CMDSetDiagramNoteFont>(this, &TextObject::setFontSize, m_font.size, size);
}

PWStatus PWDiagramNote::cmdSetFontColor(PWColor color) {
    return changeTextValue<CMDSetDiagramNoteFont>(this, &TextObject::setFontColor, m_font.color, color);
}

PWStatus PWDiagramNote::cmdSetFontBold(bool bold) {
    return cmdSetFontStyle(bold, m_font.italic);
}

PWStatus PWDiagramNote::cmdSetFontItalic(bool italic) {
    return cmdSetFontStyle(m_font.bold, italic);
}

PWStatus PWDiagramNote::cmdSetFontStyle(bool bold, bool italic) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (bold == m_font.bold && italic == m_font.italic) return getModel()->succeed();
    const bool wasBold = std::exchange(m_font.bold, bold);
    const bool wasItalic = std::exchange(m_font.italic, italic);
    appearanceDidChange(*this);
    return recordAndFlush<CMDSetDiagramNoteFont>(this, nullptr, wasBold, wasItalic, bold, italic);
}

PWStatus PWDiagramNote::cmdSetFont(const std::string& name, int size) {
    return changeFont<CMDSetDiagramNoteFont>(this, name, size);
}

PWStatus PWDiagramNote::cmdSetObjectRect(_PWRect rect, CMDList* commands) {
    // A list from the caller wins over the open edit. Without this redirection, a resize during an
    // edit would enter the history apart from it, and `cancelEdit` could not take it back.
    return TextObject::cmdSetObjectRect(rect, !commands && isEditing() ? &m_editCommands : commands);
}

PWStatus PWDiagramNote::cmdSizeToFit(CMDList* commands) {
    return cmdSetObjectRect(getFitRect(), commands);
}

void PWDiagramNote::editNote(PWControl* control, bool delayed) {
    openEditor(control, delayed, m_textAlign == PWTextAlignCenter ? EditorFieldCenteredNote : EditorFieldNote,
               rowHeight());
}

void PWDiagramNote::openEditor(PWControl* control, bool delayed, EditorFieldType kind, int textHeight) {
    if (failed(requireOwn(*getModel(), control))) return;
    if (delayed) {
        // Only the timer is set here; no editor opens in this call.
        control->setEditTimer(this, kNoField);
        return;
    }
    // The string from `getText` is a temporary, so its `c_str()` is valid only until this call
    // returns.
    beginEdit(control, kind, innerRect(), kWhite, getText().c_str(), m_font.name, m_font.size,
              textHeight + kNoteLineSpacing, m_font.color);
}

PWStatus PWDiagramNote::applyEdit(PWControl* control, const char* text, int step) {
    PWStatus status = PWStatusSuccess;
    // Null means cancel. An empty string is a real text and is committed.
    if (text) {
        status = commitEdit(text);
    } else {
        cancelEdit();
    }
    TextObject::applyEdit(control, text, step);
    return status;
}

PWStatus PWDiagramNote::commitEdit(const std::string& text) {
    // Unchanged text adds no command, but frame changes made during the edit may still wait in the
    // list and are recorded below. A refused text does not stop that either; its status is
    // returned at the end.
    const PWStatus status = text == getText() ? PWStatusSuccess : cmdSetNoteText(text, &m_editCommands);
    if (m_editCommands.empty()) return status;

    // A new note's step is named after its creation, any other after its last command, usually the
    // text change. This is settled before `cmdSizeToFit` can append a resize, which would
    // otherwise give the step its name.
    CMDBase* namesake = isCreation(m_editCommands.front()) ? m_editCommands.front() : m_editCommands.back();
    const std::string description = namesake->getDescription();
    if (getObjectType() == PWDiagramObjectTypeLabel) cmdSizeToFit(&m_editCommands);
    // Empties the member, so the next edit starts with a list of its own.
    const CMDList steps = std::exchange(m_editCommands, {});
    record<CMDMacro>(getModel(), nullptr, &steps, getDiagram(), description);
    return status;
}

void PWDiagramNote::cancelEdit() {
    CMDList steps = std::exchange(m_editCommands, {});
    const PWUndoManager::StepInProgress step(getModel());
    // Works from the last command to the first, since each must be undone in the state that it
    // left behind. For creation, resize and text, the text is undone first, then the resize, and
    // the creation is recorded by itself. Undone commands are deleted as `command` leaves its
    // scope.
    while (!steps.empty()) {
        std::unique_ptr<CMDBase> command(steps.back());
        steps.pop_back();
        if (isCreation(command.get())) {
            recordCommand(getModel(), nullptr, std::move(command));
        } else {
            command->UnExecute();
        }
    }
}

void PWDiagramNote::mouseDown(_PWEvent event, PWObjectAction action) {
    // Selection is read before the base class handles the press, so what counts is whether the
    // note was already selected when the button went down.
    m_editOnRelease = getSelected() && inSelectMode(*this, event) && PWPointInRect(event.getMousePoint(), m_rect);
    TextObject::mouseDown(event, action);
}

void PWDiagramNote::mouseMove(_PWEvent event) {
    // Any move disarms the release, however short, so a drag does not end in the editor.
    m_editOnRelease = false;
    TextObject::mouseMove(event);
}

void PWDiagramNote::mouseUp(_PWEvent event) {
    // Any end of the press ends the wait, also the double click that comes in place of the release.
    if (std::exchange(m_editOnRelease, false) && event.type == PWEventLeftMouseUp) editNote(event.control, true);
    TextObject::mouseUp(event);
}

void PWDiagramNote::mouseDoubleClick(_PWEvent event) {
    TextObject::mouseDoubleClick(event);
    editNote(event.control, false);
}

void PWDiagramNote::keyDown(_PWEvent event) {
    // Opens the editor without the timer, as a double click does; the base class gets the key
    // whether or not it was accepted.
    if (acceptEditKey(event)) editNote(event.control, false);
    TextObject::keyDown(event);
}
