/*
 * Holds the font of diagram objects that show text, and the row height measured from it. The
 * setters for name, size and style reset that height to 0, and `rowHeight` measures again when
 * next asked.
 */
#include "plotweave/diagram/text/TextObject.h"

#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectEdit.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/model/ModelRules.h"

namespace plotweave {

PWStatus TextObject::setFontName(const std::string& name) {
    m_font.name = name;
    m_rowHeight = 0;
    return appearanceDidChange(*this);
}

PWStatus TextObject::setFontSize(int size) {
    if (auto status = rules::ask(*getModel(), rules::fontSize(size)); failed(status)) return status;
    m_font.size = size;
    m_rowHeight = 0;
    return appearanceDidChange(*this);
}

// Colour has no effect on the row height, so the measured value is kept.
PWStatus TextObject::setFontColor(PWColor color) {
    if (auto status = rules::ask(*getModel(), rules::colour(color)); failed(status)) return status;
    m_font.color = color;
    return appearanceDidChange(*this);
}

// Reports no change of appearance; a caller that needs the view refreshed does so itself.
void TextObject::setFontStyle(bool bold, bool italic) {
    m_font.bold = bold;
    m_font.italic = italic;
    m_rowHeight = 0;
}

int TextObject::rowHeight() const {
    if (m_rowHeight == 0) m_rowHeight = PWText::getWpHeight(m_font.name, m_font.size, m_font.bold, m_font.italic);
    return m_rowHeight;
}

void TextObject::selectFont(cairo_t* cr) const {
    cairoSetColor(cr, m_font.color);
    PWText::setFont(cr, m_font.name, m_font.size, m_font.bold, m_font.italic);
}

bool TextObject::acceptEditKey(const _PWEvent& event) const {
    if (event.key != PWKeyEdit || !inSelectMode(*this, event)) return false;
    // The beep comes only for the edit key in select mode; other keys are turned down silently
    // above.
    if (!getDiagram()->isMultiSelection()) return true;
    if (event.control) event.control->beep();
    return false;
}

// Only the colour is compared, so in a model below version 104 a former default that was picked by
// hand is replaced too.
void TextObject::replaceFormerDefaultColor(PWColor former, PWColor present) {
    constexpr int kFirstVersionWithPresentColors = 104;
    if (getModel()->getModelVersion() < kFirstVersionWithPresentColors && getObjectColor() == former) {
        setObjectColor(present);
    }
}

}  // namespace plotweave
