/*
 * Sets up the layer, changes its colour and font, and paints it with its title. The name and font
 * determine `titleTextWidth` and `titleHeight`, from which the hit area, the editor and the
 * painted tab are all measured, so their paddings have to be changed together. Under the classic
 * notation `hasTitle` is false, which gives a thin border and neither tab nor editor.
 * `paintDefault` draws the border and the wash first and the title over them.
 */
#include "plotweave/diagram/shapes/PWDiagramLayer.h"

#include <algorithm>
#include <numbers>

#include "plotweave/diagram/Halo.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/commands/TextCommands.h"
#include "plotweave/diagram/text/TextEdit.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/model/OwnObjects.h"

using namespace plotweave;

namespace {

constexpr int kBorderWidth = 3;
constexpr int kTitlePadding = 7;
constexpr int kTabRadius = 5;
constexpr double kWashAlpha = 0.1;

/// The right and bottom edges of the title tab; the other two are the layer's border.
void addTabEdge(cairo_t* cr, _PWRect tab, bool rounded) {
    // Leaves the path open at the bottom left, so that a stroke draws just these two edges. A
    // caller that fills has to add the top left corner.
    cairo_move_to(cr, PWMaxX(tab), PWMinY(tab) + 1);
    if (rounded) {
        // The arc is joined to the current point by a straight line. With y growing downwards, 0
        // to pi/2 runs from the right edge to the bottom one: for a tab ending at (100, 30), from
        // (100, 25) to (95, 30).
        cairo_arc(cr, PWMaxX(tab) - kTabRadius, PWMaxY(tab) - kTabRadius, kTabRadius, 0, std::numbers::pi / 2);
    } else {
        cairo_line_to(cr, PWMaxX(tab), PWMaxY(tab));
    }
    cairo_line_to(cr, PWMinX(tab) + 1, PWMaxY(tab));
}

}  // namespace

PWDiagramLayer::PWDiagramLayer(PWDiagram* diagram, _PWRect rect, const std::string& name)
    : TextObject(diagram, rect.origin, PWDiagramObjectTypeLayer), m_color(kDefaultLayerColor) {
    constexpr _PWSize kDefaultSize = {400, 300};
    setRect({snappedFor(*this, rect.origin), snappedFor(*this, rect.size == _PWSize{} ? kDefaultSize : rect.size)});
    PWDiagramObject::rename(name);
}

PWDiagramLayer::~PWDiagramLayer() {
    // By the time the base is destroyed, this is no layer any more.
    forgetObject(this);
}

PWStatus PWDiagramLayer::storeObjectColor(PWColor color) {
    // The rule is asked first, so a refused colour changes and repaints nothing.
    if (auto status = colourRule(color); failed(status)) return status;
    m_color = color;
    return appearanceDidChange(*this);
}

_PWSize PWDiagramLayer::getMinimumSize() const {
    return {100, 100};
}

PWStatus PWDiagramLayer::cmdSetFontName(const std::string& name) {
    return changeTextValue<CMDSetDiagramLayerFont>(this, &TextObject::setFontName, m_font.name, name);
}

PWStatus PWDiagramLayer::cmdSetFontSize(int size) {
    return changeTextValue<CMDSetDiagramLayerFont>(this, &TextObject::setFontSize, m_font.size, size);
}

PWStatus PWDiagramLayer::cmdSetFontColor(PWColor color) {
    return changeTextValue<CMDSetDiagramLayerFont>(this, &TextObject::setFontColor, m_font.color, color);
}

PWStatus PWDiagramLayer::cmdSetFont(const std::string& name, int size) {
    return changeFont<CMDSetDiagramLayerFont>(this, name, size);
}

bool PWDiagramLayer::hasTitle() const {
    return getDiagram()->getDiagramNotation() != PWDiagramNotationClassic;
}

int PWDiagramLayer::titleTextWidth() const {
    return PWText::getTextWidth(m_font.name, m_font.size, getName().c_str(), false, false);
}

int PWDiagramLayer::titleHeight() const {
    return rowHeight() + 2 * kTitlePadding;
}

_PWRect PWDiagramLayer::titleHitRect() const {
    const _PWRect inner = innerRect();
    // A little smaller than the painted tab: a text 60 wide gives 77 here and 79 in `paintTitle`.
    // Both stop one unit short of the inner width.
    return {inner.origin, {std::min(titleTextWidth() + 17, PWWidth(inner) - 1), titleHeight() - 2}};
}

void PWDiagramLayer::editName(PWControl* control, bool deferred) {
    if (failed(requireOwn(*getModel(), control)) || !hasTitle()) return;
    if (deferred) {
        control->setEditTimer(this, kNoField);
        return;
    }
    constexpr int kPadding = kTitlePadding - 1;
    // For a text 60 wide in a row 16 high the editor is 72 x 28. Unlike the tab, it is not cut to
    // the width of the layer.
    const _PWRect editor = {innerRect().origin + _PWPoint{kPadding, 0},
                            {titleTextWidth() + 2 * kPadding, rowHeight() + 2 * kPadding}};
    beginEdit(control, EditorFieldName, editor, getDiagram()->isBlackWhite() ? kWhite : m_color, getName().c_str(),
              m_font.name, m_font.size, rowHeight(), m_font.color);
}

PWStatus PWDiagramLayer::applyEdit(PWControl* control, const char* text, int step) {
    // The rename repaints the title, which is left blank while the editor is open.
    m_editing = false;
    invalidateSurface();
    const bool renames = text && getModel()->getModelType() == PWModelTypeDocument;
    const PWStatus status = renames ? cmdRenameDiagramObject(text) : PWStatusSuccess;
    // Runs whether or not the rename was refused; the status returned is that of the rename.
    // Without a text, or outside a document model, there is no rename and the result is success.
    TextObject::applyEdit(control, text, step);
    return status;
}

void PWDiagramLayer::paintDefault(PWPaintConfig config, _PWRect /*rect*/) {
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    const _PWRect inner = innerRect();
    const int borderWidth = hasTitle() ? kBorderWidth : 1;
    if (showsHalo(*this, config)) paintHaloAround(cr, inner);

    // Integer division: a border of 3 is inset by 1, one of 1 not at all. Cairo centres a stroke
    // on its path, so without the inset more of a thick border would fall outside the frame.
    addRect(cr, PWInsetRect(inner, borderWidth / 2, borderWidth / 2));
    cairoSetColor(cr, m_color, 1);
    cairo_set_line_width(cr, borderWidth);
    cairo_stroke(cr);

    // The stroke has used up the path, so the rectangle is added again, now without an inset.
    addRect(cr, inner);
    cairoSetColor(cr, m_color, kWashAlpha);
    cairo_fill(cr);

    if (hasTitle()) paintTitle(cr);
}

void PWDiagramLayer::paintTitle(cairo_t* cr) const {
    const _PWRect inner = innerRect();
    const int widest = PWWidth(inner) - 1;
    const _PWRect tab = {inner.origin,
                         {std::min(titleTextWidth() + 2 * kTitlePadding + kTabRadius, widest), titleHeight()}};
    // The corner is round only while the text fits. In an inner width of 400, a text 60 wide gives
    // a tab of 79 and a round corner; in one of 120, a text 150 wide is held to 119 and the corner
    // is square.
    const bool rounded = PWWidth(tab) < widest;

    cairoSetColor(cr, m_color, 1);
    if (!getDiagram()->isBlackWhite()) {
        addTabEdge(cr, tab, rounded);
        cairo_line_to(cr, PWMinX(tab) + 1, PWMinY(tab) + 1);
        cairo_fill(cr);
    }
    // `cairo_fill` has cleared the path, so the edges are laid down once more. In black and white
    // they are all that marks the tab. The line width is the one set by `paintDefault`.
    addTabEdge(cr, tab, rounded);
    cairo_stroke(cr);
    if (isEditing()) return;

    selectFont(cr);
    addRect(cr, tab);
    // Keeps a name too long for the tab from running out of it. The state saved in `paintDefault`
    // ends the clip.
    cairo_clip(cr);
    PWText::drawText(cr, PWInsetRect(tab, kTitlePadding, 0), getName().c_str(), PWTextAlignLeft, 0, false, false, true);
    // Cairo does not count the path as part of its saved state, so one left by the text would
    // survive the restore and join the next drawing.
    cairo_new_path(cr);
}

void PWDiagramLayer::paintNavigator(PWPaintConfig config, _PWRect /*rect*/) {
    cairo_t* cr = config.context;
    const SavedState saved(cr);
    addRect(cr, m_rect);
    setColor(cr, withAlpha(m_color, kWashAlpha));
    // Keeps the path, so that the stroke below follows the same rectangle.
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(m_color, 0.9));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}
