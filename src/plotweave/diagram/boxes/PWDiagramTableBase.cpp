// What a box shows, its measures, its highlight, and the places of its connectors.

#include "plotweave/diagram/boxes/PWDiagramTableBase.h"

#include <algorithm>
#include <optional>

#include "plotweave/diagram/Halo.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/boxes/BoxStyle.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/connectors/Ring.h"
#include "plotweave/graphics/PWText.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelObject.h"

using namespace plotweave;

namespace {

/// Where along `side` the topmost connector that has an end there ends; the further end if it has two.
std::optional<int> lastPlaceTaken(const PWDiagramTableBase& box, PWDirection side) {
    // The list is walked from its end, where the topmost connector stands, and the walk stops
    // after the first one with an end on `side`.
    const std::vector<PWDiagramRelationBase*> connectors = box.getDiagram()->getConnectorsOfBox(&box);
    std::optional<int> place;
    const auto consider = [&](const PWDiagramTableBase* endBox, const PWDiagramCardinalPlug* plug, _PWPoint end) {
        if (endBox != &box || plug->getPointingDirection() != side) return;
        // An empty optional compares less than any value, so the first end found replaces it. A
        // second end of the same connector counts only if it lies further along.
        place = std::max(place, std::optional(ring::along(end, side)));
    };
    for (auto next = connectors.rbegin(); next != connectors.rend() && !place; ++next) {
        const PWDiagramRelationBase& connector = **next;
        // Without a line the connector has no vertices that could be read as its ends.
        if (connector.numberOfLines() == 0) continue;
        consider(connector.getSourceDTable(), connector.getSourceCardinalPlug(), connector.getVertices().front());
        consider(connector.getTargetDTable(), connector.getTargetCardinalPlug(), connector.getVertices().back());
    }
    return place;
}

}  // namespace

PWDiagramTableBase::PWDiagramTableBase(PWDiagram* diagram, _PWPoint origin, PWDiagramObjectType type)
    : PWDiagramObject(diagram, origin, type), m_highlightColor(kHighlightColor) {}

void PWDiagramTableBase::initialize(int height, PWColor documentColor) {
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    // The corner is pulled back until a full new box fits on the sheet, even when `height` is
    // smaller. Only the right and bottom limits are applied here.
    setRect(PWMakeRect(std::min(PWMinX(m_rect), sheet.width - kNewBoxSize),
                       std::min(PWMinY(m_rect), sheet.height - kNewBoxSize), kNewBoxSize, height));
    // On a live database the caller's colour is ignored in favour of the common live colour.
    setObjectColor(isOnLiveDatabase() ? kDefaultLiveBoxColor : documentColor);
}

void PWDiagramTableBase::didLeaveDiagram() {
    // No `mouseLeave` will come, and undo is not to bring the box back highlighted or with its title missing.
    setHighlight(false);
    clearHighlightColumns();
    closeEditor();
}

std::string PWDiagramTableBase::getName() const {
    return shownObject() ? shownObject()->nameText() : std::string();
}

std::string PWDiagramTableBase::getSchemaName() const {
    return shownObject() ? shownObject()->getModelDBSchemaName() : std::string();
}

// The current schema is handed over with the new name because the model's rename takes both.
PWStatus PWDiagramTableBase::rename(const std::string& name) {
    return shownObject()->rename(name.c_str(), getSchemaName().c_str());
}

// Gives "sales.orders" with a schema, and plain "orders" when there is none or it is not wanted.
std::string PWDiagramTableBase::titleText(bool withSchema) const {
    const std::string schema = withSchema ? getSchemaName() : std::string();
    return schema.empty() ? getName() : schema + "." + getName();
}

bool PWDiagramTableBase::isOnLiveDatabase() const {
    return getModel()->getModelType() == PWModelTypeLiveDatabase;
}

PWDiagramNotation PWDiagramTableBase::notation() const {
    return getDiagram()->getDiagramNotation();
}

bool PWDiagramTableBase::hasIconColumn() const {
    return notation() == PWDiagramNotationDefault || notation() == PWDiagramNotationClassic;
}

_PWRect PWDiagramTableBase::getInnerRect() const {
    return PWInsetRect(m_rect, getInnerRectOffset(), getInnerRectOffset());
}

// The inverse of `getInnerRect`: a negative inset enlarges the rectangle by the same offset. An
// override of one needs a matching override of the other.
_PWRect PWDiagramTableBase::getRectByInnerRect(_PWRect inner) const {
    return PWInsetRect(inner, -getInnerRectOffset(), -getInnerRectOffset());
}

PWStatus PWDiagramTableBase::setInnerRect(_PWRect inner) {
    // A frame is placed by its origin and size, which the sheet then bounds, as `setRect` places any frame.
    return setRect(getRectByInnerRect({reached(inner.origin), reached(inner.size)}));
}

int PWDiagramTableBase::rowFontSize() const {
    return getDiagram()->getDiagramTableRowFontSize();
}

int PWDiagramTableBase::titleTextHeight() const {
    return getDiagram()->getTableTextHeights().title;
}

int PWDiagramTableBase::rowTextHeight() const {
    return getDiagram()->getTableTextHeights().row;
}

int PWDiagramTableBase::rowTextWidth(const std::string& text) const {
    return PWText::getTextWidth(getDiagram()->getDiagramTableFont(), rowFontSize(), text.c_str(), false, false);
}

int PWDiagramTableBase::getTitleBarHeight() const {
    constexpr int kLeading = 12;
    return titleTextHeight() + kLeading;
}

int PWDiagramTableBase::getColumnHeight() const {
    constexpr int kLeading = 4;
    constexpr int kIconHeight = 16;
    // The icon height is the lower limit, so small fonts still leave room for the icons: a text
    // height of 10 gives 16, one of 14 gives 18.
    return std::max(rowTextHeight() + kLeading, kIconHeight);
}

// Room for the title and two rows, plus the offset at top and bottom. It depends on the kind
// through the virtual offset, so it cannot be asked for in this class's constructor.
_PWSize PWDiagramTableBase::getMinimumSize() const {
    constexpr int kWidth = 150;
    const _PWSize size{kWidth, getTitleBarHeight() + 2 * getColumnHeight() + 2 * getInnerRectOffset()};
    return snappedFor(*this, size);
}

_PWRect PWDiagramTableBase::titleRect() const {
    _PWRect rect = getInnerRect();
    // In the Simple notation the title keeps the whole inner rectangle, as there are no rows to
    // leave room for.
    if (notation() != PWDiagramNotationSimple) rect.size.height = getTitleBarHeight();
    return rect;
}

_PWRect PWDiagramTableBase::rowsRect() const {
    const _PWRect inner = getInnerRect();
    const int top = PWMinY(inner) + getTitleBarHeight() + getNotationOffset();
    return rectFromEdges(PWMinX(inner), top, PWMaxX(inner), PWMaxY(inner));
}

// The corner radius is added below the last row, so a box of this height has a little space left
// there.
int PWDiagramTableBase::heightForAllRows() const {
    return getTitleBarHeight() + getNotationOffset() + getColumnHeight() * rowCount() + kBoxCornerRadius;
}

_PWRect PWDiagramTableBase::getFitRect(bool withColumns) const {
    const PWDiagram& diagram = *getDiagram();
    const std::string title = titleText(diagram.isShowDBSchemaName());
    int width = kTitleFitMargin + PWText::getTextWidth(diagram.getDiagramTableFont(), diagram.getDiagramTableFontSize(),
                                                       title.c_str(), true, false);
    const int rowMargin = 2 * kRowPadding + (hasIconColumn() ? kIconColumnWidth : 0);
    // `withColumns` is part of the loop condition, so no row is measured when it is false and the
    // title alone sets the width.
    for (int i = 0; withColumns && i < rowCount(); ++i)
        width = std::max(width, rowTextWidth(columnText(i)) + rowMargin);
    return getRectByInnerRect({getInnerRect().origin, {width, heightForAllRows()}});
}

// Tests from the outside in, and the order matters. With rows 16 high in a space of 70, the last
// whole row is 3. Given ten columns, a point in row 3 yields `PWBoxRowMore` and one in the cut row
// 4 yields `PWBoxRowOutside`. Given four columns, row 3 is an ordinary row and the space below it
// is `PWBoxRowBlank`.
int PWDiagramTableBase::getColumnIndexAtPt(_PWPoint point) const {
    if (notation() == PWDiagramNotationSimple) return PWBoxRowTitle;
    if (!PWPointInRect(point, getInnerRect())) return PWBoxRowOutside;
    const _PWRect rows = rowsRect();
    // What lies in the inner rectangle but not in the rows is the title bar or the key band, and
    // both count as title.
    if (!PWPointInRect(point, rows)) return PWBoxRowTitle;

    const int row = (point.y - PWMinY(rows)) / getColumnHeight();
    // This is -1 when not even one row fits, and then every existing row is reported as outside.
    const int lastWholeRow = PWHeight(rows) / getColumnHeight() - 1;
    if (row >= rowCount()) return PWBoxRowBlank;
    if (row > lastWholeRow) return PWBoxRowOutside;
    return row == lastWholeRow && row + 1 < rowCount() ? PWBoxRowMore : row;
}

// Places new connector ends one after another along a side. With no snapping and the last end at
// 100, `end` goes to 110 and `next` to 120. If the side ends at 115, `next` starts over at its low
// end. On a side without connectors `end` goes to the middle. Only the coordinate along the side
// is assigned here.
void PWDiagramTableBase::redistributeBorderSpaceToRelationships(_PWPoint* end, _PWPoint* next) {
    constexpr int kSpacing = 10;
    // The host may hand in any end at all; the side it lies on is all that is read of it.
    *end = reached(*end);
    const _PWRect inner = getInnerRect();
    const _PWSize sheet = getDiagram()->getRealSheetSize();
    const PWDirection side = ring::sideOf(inner, *end, 0, sheet);
    if (side == PWDirectionNone) return;

    const bool snap = getModel()->getSnapToGrid();
    const ring::Span span = ring::spanOf(inner, side);
    const auto snapped = [&](int place) { return snap ? PWSnapCoordinate(place, false) : place; };
    // Past the high end the place starts again at the low one, so ends can share a place once a
    // side is full. With snapping on, the restart is moved onto the grid.
    const auto wrapped = [&](int place) {
        if (place <= span.high) return place;
        return snap ? span.snappedAboveLow(span.low) : span.low;
    };

    _PWPoint middle = ring::middleOf(inner, side, sheet);
    const std::optional<int> taken = lastPlaceTaken(*this, side);
    const int place = taken ? wrapped(snapped(*taken + kSpacing)) : snapped(ring::along(middle, side));
    ring::along(*end, side) = place;
    if (next) ring::along(*next, side) = wrapped(place + kSpacing);
}

PWStatus PWDiagramTableBase::storeObjectColor(PWColor color) {
    // A refused colour returns before anything is stored, so the box keeps its old one and no
    // change is announced.
    if (auto status = colourRule(color); failed(status)) return status;
    m_titleBarColor = color;
    invalidateSurface();
    getModel()->notifyPropertiesChanged(this);
    return PWStatusSuccess;
}

void PWDiagramTableBase::setHighlight(bool on) {
    setHighlight(on, true, kHighlightColor);
}

void PWDiagramTableBase::setHighlight(bool on, bool withRelations, PWColor color) {
    // A box that is already highlighted ignores the call, even if `color` differs. To change the
    // colour, switch the highlight off first.
    if (on == m_highlight) return;
    PWDiagramObject::setHighlight(on);
    m_highlightColor = color;
    // Switching off follows the same path, so a caller that lit only the box should pass the same
    // `withRelations` when clearing it.
    if (!withRelations || !getModel()->getHighlightWithRelation()) return;
    for (PWDiagramRelationBase* connector : getDiagram()->getConnectorsOfBox(this)) {
        // The colour tells the direction: connectors that start at this box get the normal
        // highlight, those that only end here the target one. A connector from the box to itself
        // counts as starting here.
        connector->setHighlight(on, false,
                                connector->getSourceDTable() == this ? kHighlightColor : kTargetHighlightColor);
    }
}
