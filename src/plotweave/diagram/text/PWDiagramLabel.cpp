/*
 * Sets up labels as notes with a frame, style, colour and text of their own, and keeps that style
 * fixed.
 */
#include "plotweave/diagram/text/PWDiagramLabel.h"

#include "plotweave/diagram/Placement.h"

PWDiagramLabel::PWDiagramLabel(PWDiagram* diagram, _PWPoint origin, PWDiagramObjectType type)
    : PWDiagramNote(diagram, origin, type) {
    m_rect = plotweave::frameOnSheet(*this, origin, {200, 25});
    m_style = PWNoteStyleLabel;
    m_color = plotweave::rgb255(99, 99, 99);
    m_text = "New label";
}

PWDiagramLabel::PWDiagramLabel(PWDiagram* diagram, _PWPoint origin, const std::string& name)
    : PWDiagramLabel(diagram, origin, PWDiagramObjectTypeLabel) {
    // The delegated constructor has finished by now, so the rename meets a label whose frame and
    // text are set. The qualified call selects the base's version.
    PWDiagramObject::rename(name);
}

PWStatus PWDiagramLabel::setNoteStyle(PWNoteStyle /*style*/) {
    return PWStatusSuccess;
}

void PWDiagramLabel::editNote(PWControl* control, bool delayed) {
    openEditor(control, delayed, EditorFieldLabel, PWText::getWpHeight(m_font.name, m_font.size, false, false));
}
