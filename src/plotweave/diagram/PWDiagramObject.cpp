/*
 * Keeps the state shared by the objects on a diagram (name, frame, look, visibility, selection)
 * and tells the model and the diagram when it changes. Frame edits run through setRect, which fits
 * the wanted frame to the sheet and calls frameDidChange only if the stored frame really moved.
 * Undo-style restores take parallel paths that skip some of the rules for new edits. Setters store
 * the new value first and then mark areas dirty or notify, mostly through invalidateSurface, and
 * several pass the change on to the linked name label. Apart from construction and the two model
 * getters, the code expects a diagram with a model.
 */
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/undo/PWUndoManager.h"

#include <algorithm>
#include <cstdint>

#include "plotweave/diagram/DiagramObjectAccess.h"
#include "plotweave/diagram/ObjectEdit.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/PendingEdit.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/Renaming.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// Along one axis: raises the length to its minimum, then moves, and last cuts, the span to lie within 0..limit.
void fitSpan(int& start, int& length, int minimumLength, int limit) {
    // The limit is applied last, so it wins over a minimum that is larger than the sheet.
    length = std::min(std::max(length, minimumLength), limit);
    // With limit 100, start 90 and length 30 the span slides back to start 70 and keeps its
    // length; a length of 130 is cut to 100 and starts at 0.
    start = std::max(std::min(start, limit - length), 0);
}

// Changes to origin and size. Dragging a left edge by 5 is dx 5 with dw -5, which leaves the right
// edge where it was.
struct Resize {
    std::int64_t dx, dy, dw, dh;
};

/// `PWIntersectionRect` of the resized frame and the sheet, with edges that are worked out wide enough for any resize.
_PWRect resizedWithin(_PWRect frame, Resize by, _PWRect sheet) {
    const std::int64_t left = PWMinX(frame) + by.dx;
    const std::int64_t top = PWMinY(frame) + by.dy;
    const std::int64_t right = left + PWWidth(frame) + by.dw;
    const std::int64_t bottom = top + PWHeight(frame) + by.dh;
    // Without this test a frame wholly off the sheet would be clamped to a sliver on its edge.
    // Frames that only touch the edge pass.
    if (right < PWMinX(sheet) || PWMaxX(sheet) < left || bottom < PWMinY(sheet) || PWMaxY(sheet) < top) return {};
    const auto within = [](std::int64_t edge, int low, int high) {
        return static_cast<int>(std::clamp<std::int64_t>(edge, low, high));
    };
    return rectFromEdges(within(left, PWMinX(sheet), PWMaxX(sheet)), within(top, PWMinY(sheet), PWMaxY(sheet)),
                         within(right, PWMinX(sheet), PWMaxX(sheet)), within(bottom, PWMinY(sheet), PWMaxY(sheet)));
}

}  // namespace

PWDiagramObject::PWDiagramObject(PWDiagram* diagram, _PWPoint origin, PWDiagramObjectType type)
    : m_diagram(diagram), m_objectType(type) {
    // Only negative coordinates are corrected here; the far edges of the sheet are not checked
    // until a frame is placed.
    m_rect.origin = {std::max(origin.x, 0), std::max(origin.y, 0)};
    const PWModel* model = getModel();
    if (model && model->getSnapToGrid()) m_rect.origin = PWSnapPoint(m_rect.origin, true);
}

// Withdraws this object from the pending edit and the layer bookkeeping before its memory goes.
// The linked name is not deleted here, since the diagram does that.
PWDiagramObject::~PWDiagramObject() {
    cancelPendingEdit(this);
    PWDiagramLayer::forgetObject(this);
    discard(m_editCommands);
}

PWModel* PWDiagramObject::getModel() const {
    return m_diagram ? m_diagram->getModel() : nullptr;
}

PWModelLevel PWDiagramObject::getModelLevel() const {
    const PWModel* model = getModel();
    return model ? model->getModelLevel() : PWModelLevelPhysical;
}

PWStatus PWDiagramObject::rename(const std::string& name) {
    // A refused name leaves m_name as it was and sends no notification.
    if (name.empty()) return getModel()->fail(PWStatusNewNameCannotBeEmpty);
    getModel()->succeed();
    m_name = name;
    nameDidChange();
    return PWStatusSuccess;
}

PWStatus PWDiagramObject::restoreName(const std::string& name) {
    return rename(name);
}

// Undo may have to bring back an object that had no name, which rename would refuse. The empty
// name is therefore written directly, with the shown model object put back first so that a failure
// there leaves m_name untouched.
PWStatus PWDiagramObject::putBackName(const std::string& name) {
    if (!name.empty()) return rename(name);

    if (PWModelObject* shown = shownModelObject(*this)) {
        if (auto status = InPlaceRename::putBack(*shown, ""); failed(status)) return status;
    }
    m_name.clear();
    nameDidChange();
    return PWStatusSuccess;
}

PWStatus plotweave::DiagramObjectAccess::putBackName(PWDiagramObject* object, const std::string& name) {
    // The step object lives until the return, so the whole put-back, notifications included, runs
    // inside it.
    const PWUndoManager::StepInProgress step(object->getModel());
    return object->putBackName(name);
}

void PWDiagramObject::nameDidChange() {
    getModel()->notifyPropertiesChanged(this);
    if (m_linkedName) {
        getModel()->notifyPropertiesChanged(m_linkedName);
        m_linkedName->invalidateSurface();
    }
    invalidateSurface();
}

// Compares the stored frame rather than the requested one, because fitting can turn a request into
// the frame the object already has. Success is returned even when the request was adjusted.
PWStatus PWDiagramObject::setRect(_PWRect rect) {
    const _PWRect oldFrame = m_rect;
    placeFrame(rect);
    if (m_rect != oldFrame) frameDidChange(oldFrame, nullptr);
    return PWStatusSuccess;
}

PWStatus PWDiagramObject::placeFrame(_PWRect rect) {
    if (rect == m_rect) return PWStatusSuccess;

    _PWSize sheet = m_diagram->getRealSheetSize();
    // With snapping on, the limits are snapped as well, so an object pushed against the far edge
    // is held at a snapped limit.
    if (getModel()->getSnapToGrid()) {
        sheet = {PWSnapCoordinate(sheet.width, true), PWSnapCoordinate(sheet.height, true)};
    }
    fitFrame(rect, getMinimumSize(), sheet);
    return PWStatusSuccess;
}

void PWDiagramObject::restoreRect(_PWRect rect) {
    const _PWRect oldFrame = m_rect;
    putBackFrame(rect);
    if (m_rect != oldFrame) frameDidChange(oldFrame, nullptr);
}

void PWDiagramObject::putBackFrame(_PWRect rect) {
    // Uses no minimum size and the unsnapped sheet, so an earlier frame that today's minimum or
    // grid would alter can still return unchanged.
    if (rect != m_rect) fitFrame(rect, {}, m_diagram->getRealSheetSize());
}

void PWDiagramObject::fitFrame(_PWRect rect, _PWSize minimum, _PWSize sheet) {
    fitSpan(rect.origin.x, rect.size.width, minimum.width, sheet.width);
    fitSpan(rect.origin.y, rect.size.height, minimum.height, sheet.height);
    if (rect == m_rect) return;

    const bool resized = rect.size != m_rect.size;
    // Marked once before and once after the assignment, so both the area left behind and the newly
    // covered one are repainted.
    m_diagram->addObjectDirtyRect(getRepaintRect());
    m_rect = rect;
    // A plain move keeps the cached drawing; only a new size makes it stale.
    if (resized) m_cache.reset();
    m_diagram->addObjectDirtyRect(getRepaintRect());

    if (m_selected) getModel()->notifyPropertiesChanged(this);
}

PWStatus PWDiagramObject::setOrigin(_PWPoint origin) {
    return setRect({origin, m_rect.size});
}

// Growing near the far edge can shift the origin: on a sheet 100 wide, a frame at 80 widened from
// 10 to 40 ends up at 60.
PWStatus PWDiagramObject::setSize(_PWSize size) {
    return setRect({m_rect.origin, size});
}

PWStatus PWDiagramObject::moveObject(int dx, int dy) {
    return setRect(PWOffsetRect(m_rect, reached(dx), reached(dy)));
}

PWStatus PWDiagramObject::moveFrame(int dx, int dy) {
    // A line is the one kind that moves more than its frame, and nothing hangs on it. Outside a gesture, nothing
    // else would put the ends of a box's connectors back on its sides, where load reads them.
    if (asLine(this)) return moveObject(dx, dy);
    return setRect(PWOffsetRect(m_rect, reached(dx), reached(dy)));
}

// Cuts at the sheet edge instead of shifting: on a sheet 100 wide, a frame at 80 with width 10 and
// dw 40 would end at 130, is cut to 100, and so stays at 80 with width 20. Minimum sizes are
// applied afterwards by setRect.
PWStatus PWDiagramObject::resizeObject(int dx, int dy, int dw, int dh) {
    m_diagram->addObjectDirtyRect(getRepaintRect());
    return setRect(resizedWithin(m_rect, {dx, dy, dw, dh}, m_diagram->getRealSheetRect()));
}

// Looks at the frame alone, so hidden objects count too, unlike in ptInRect.
bool PWDiagramObject::inRect(_PWRect rect) const {
    return PWIntersectsRect(getRect(), reached(rect));
}

bool PWDiagramObject::ptInRect(_PWPoint point) const {
    // The frame first: a hit test that walks many objects then reads no more of most of them than the first line.
    return PWPointInRect(point, getRect()) && m_visible;
}

PWStatus PWDiagramObject::setBold(bool bold) {
    m_bold = bold;
    invalidateSurface();
    getModel()->notifyPropertiesChanged(this);
    return PWStatusSuccess;
}

PWStatus PWDiagramObject::colourRule(PWColor color) const {
    return rules::ask(*getModel(), rules::colour(color));
}

PWStatus PWDiagramObject::setObjectColor(PWColor color) {
    if (auto status = colourRule(color); failed(status)) return status;
    return storeObjectColor(color);
}

PWStatus PWDiagramObject::setOpacity(double opacity) {
    // The rule is asked before anything is stored, so a rejected opacity keeps the old one.
    if (auto status = rules::ask(*getModel(), rules::opacity(opacity)); failed(status)) return status;
    m_opacity = opacity;
    return appearanceDidChange(*this);
}

PWStatus PWDiagramObject::setVisible(bool visible) {
    if (visible == m_visible) return PWStatusSuccess;

    // Deselecting comes first, and the list change is announced while m_visible still holds the
    // old value.
    setSelected(false);
    if (visible) {
        getModel()->notifyObjectListChanged(addedUpdate(*this));
    } else {
        announce(PWUpdateDiagramObjectRemoved, *this);
    }
    m_visible = visible;
    invalidateSurface();
    getModel()->notifyPropertiesChanged(this);
    return PWStatusSuccess;
}

void PWDiagramObject::setLinkedName(PWDiagramLinkedName* linkedName) {
    // Another object's label would be taken over twice, and the diagram would delete it with either object.
    // A listed object's entry would then write a name that no list holds, in place of the one that keeps its place.
    const bool namesThis = linkedName && linkedName->getLinkedObject() == this && !m_diagram->containsObject(this);
    // A failed check keeps the label that was set before.
    if (failed(requireNew(*m_diagram, namesThis ? linkedName : nullptr))) return;
    m_linkedName = linkedName;
}

void PWDiagramObject::setMovingLayer(PWDiagramLayer* layer) {
    // Null skips the ownership check, so the moving layer can be cleared at any time.
    if (layer && failed(requireOwn(*m_diagram, layer))) return;
    m_movingLayer = layer;
}

void PWDiagramObject::setSelected(bool selected) {
    // Asking to select a hidden object deselects it instead.
    changeSelected(selected && m_visible);
}

void PWDiagramObject::changeSelected(bool selected) {
    // Done before the early return, so deselecting an object that is already unselected still ends
    // its current action.
    if (!selected) m_action = PWObjectActionNone;
    if (selected == m_selected) return;

    // Stored before the calls below, so a nested call with the same value returns at once.
    m_selected = selected;
    m_diagram->selectionDidChange(this);
    m_diagram->addObjectDirtyRect(getRepaintRect());
    if (m_linkedName) m_diagram->addObjectDirtyRect(m_linkedName->getRepaintRect());
    getModel()->notifySelectionChanged(this, selected);
}

void PWDiagramObject::setFiltered(bool filtered) {
    if (filtered == m_filtered) return;
    m_filtered = filtered;
    m_diagram->addObjectDirtyRect(getRepaintRect());
    if (m_linkedName) m_linkedName->setFiltered(filtered);
}

void PWDiagramObject::setHighlight(bool highlight) {
    // While a multiple selection is triggered, requests to clear the highlight are ignored as
    // well.
    if (highlight == m_highlight || m_diagram->getIsMultipleSelectionTriggered()) return;
    m_highlight = highlight;
    invalidateSurface();
    if (m_linkedName) m_linkedName->setHighlight(highlight);
}

// For changes that alter the drawing itself; where the cached drawing stays valid, marking the
// dirty area is enough.
void PWDiagramObject::invalidateSurface() {
    m_cache.reset();
    m_diagram->addObjectDirtyRect(getRepaintRect());
}
