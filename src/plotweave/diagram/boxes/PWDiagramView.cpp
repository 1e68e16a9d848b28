// The rows of a view's box, the pointer over it, and its title editor.

#include "plotweave/diagram/boxes/PWDiagramView.h"

#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/boxes/BoxStyle.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/model/view/PWParsedObject.h"

using namespace plotweave;

// Gives a view's box its rows, answers which row lies under the pointer, and applies an edited
// title. Row count and row text are read from the view's parsed fields on each call, so no list
// here can go stale. A row's text joins the display name and the source text. Moving and leaving
// go through a base class first and then update m_moreRowHovered, which triggers a repaint only
// when it changes.
PWDiagramView::PWDiagramView(PWModelView* view, PWDiagram* diagram, _PWPoint origin)
    : PWDiagramTableBase(diagram, origin, PWDiagramObjectTypeView), m_view(view) {
    initialize(kNewBoxSize, kDefaultViewColor);
}

PWModelObject* PWDiagramView::shownObject() const {
    return m_view;
}

int PWDiagramView::rowCount() const {
    return m_view->numberOfParsedFields();
}

// The index must lie between 0 and rowCount() - 1, as it goes straight into the list.
std::string PWDiagramView::columnText(int index) const {
    const PWParsedObject* column = (*m_view->getParsedFields())[index];
    return getFieldDisplayName(column) + kSourceSeparator + getFieldDisplayField(column);
}

void PWDiagramView::openDesigner() {
    getModel()->DoCallback(PWMessageOpenView, 0, asParam2(m_view));
}

int PWDiagramView::getInnerRectOffset() const {
    return 4;
}

int PWDiagramView::getNotationOffset() const {
    return notation() == PWDiagramNotationIDEF1X ? getColumnHeight() : 0;
}

int PWDiagramView::getColumnIndexAtPt(_PWPoint point) const {
    const int row = PWDiagramTableBase::getColumnIndexAtPt(point);
    // The base class tells real rows apart, but here each of them becomes blank, and so does a
    // point it calls outside that is still within the inner rectangle. The title and the "more"
    // row pass through unchanged.
    const bool onRow = row >= 0 || (row == PWBoxRowOutside && PWPointInRect(point, getInnerRect()));
    return onRow ? PWBoxRowBlank : row;
}

std::string PWDiagramView::getFieldDisplayName(const PWParsedObject* column) const {
    if (!column) return {};
    return column->getAlias().empty() ? column->getName() : column->getAlias();
}

std::string PWDiagramView::getFieldDisplayField(const PWParsedObject* column) const {
    constexpr int kMaxExpressionLength = 30;
    if (!column) return {};
    if (std::string expression = column->getWholeExpression(); !expression.empty()) {
        // A count of 30 still shows the expression in full; 31 gives the placeholder.
        return utf8count(expression.c_str(), 0) <= kMaxExpressionLength ? expression : "(Expression)";
    }
    std::string text;
    for (const std::string& parent :
         {column->getWholeParent0(), column->getWholeParent1(), column->getWholeParent2()}) {
        // An empty parent adds no dot: parents "a", "" and "b" with the name "c" give "a.b.c".
        if (!parent.empty()) text += parent + ".";
    }
    return text + column->getWholeName();
}

void PWDiagramView::mouseDown(_PWEvent event, PWObjectAction action) {
    PWDiagramTableBase::mouseDown(event, action);
    if (inSelectMode(*this, event) && m_action == PWObjectActionPressed)
        event.control->notifyCursorChanged(PWCursorArrow);
}

void PWDiagramView::mouseMove(_PWEvent event) {
    if (!inSelectMode(*this, event)) return;
    // Once the pointer moves, the press no longer counts as aimed at a part of the box.
    m_pressTarget = PressTarget::Nothing;
    PWDiagramObject::mouseMove(event);
    if (getSelected() && !m_editing && !event.has(PWModifierControl)) {
        setMoreRowHovered(getColumnIndexAtPt(event.getMousePoint()) == PWBoxRowMore);
    }
}

void PWDiagramView::mouseLeave(_PWEvent event) {
    PWDiagramTableBase::mouseLeave(event);
    setMoreRowHovered(false);
}

void PWDiagramView::setMoreRowHovered(bool hovered) {
    if (std::exchange(m_moreRowHovered, hovered) != hovered) invalidateSurface();
}

PWStatus PWDiagramView::applyEdit(PWControl* control, const char* text, int step) {
    closeEditor();
    const PWStatus status = text ? applyTitleText(text, true) : PWStatusSuccess;
    // Linked before the status is looked at, so a refused title leaves no commands pending when
    // the editor is shown again. Null text, a cancelled edit, passes through here as a success.
    linkEditCommands();
    if (failed(status)) return refuseEdit(PWBoxRowTitle, status);
    return PWDiagramObject::applyEdit(control, text, step);
}
