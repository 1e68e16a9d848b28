#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/DiagramRules.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramFilter.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PendingEdit.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/boxes/PWDiagramDragField.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/commands/DiagramCommands.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/connectors/Ring.h"
#include "plotweave/diagram/input/Gesture.h"
#include "plotweave/diagram/input/InputState.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/graphics/PWText.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/view/ViewConnectors.h"
#include "plotweave/undo/PWUndoManager.h"

using namespace plotweave;

namespace {

_PWSize times(_PWSize count, _PWSize cell) {
    return {count.width * cell.width, count.height * cell.height};
}

/// The right and bottom edges of what an object takes of the sheet. For a free line or a connector those of its
/// vertices, without the room that its frame or its repainting adds around them, which may pass the edge of the sheet:
/// a vertex may stand on the edge. An end of a connector on a side of its box counts only along the side: the line of
/// that side, and the end across it, is held on whatever sheet there is, but an end may lie beyond a corner of the
/// side.
_PWPoint farEdges(PWDiagramObject* object) {
    if (const PWDiagramLine* line = asLine(object)) {
        const _PWRect bounds = polyline::bounds(*line->getVertices());
        return {PWMaxX(bounds), PWMaxY(bounds)};
    }
    const PWDiagramRelationBase* connector = asConnector(object);
    if (!connector) {
        // A frame of no size still stands where its origin is.
        const _PWRect rect = object->getRect();
        return PWIsEmptyRect(rect) ? rect.origin : _PWPoint{PWMaxX(rect), PWMaxY(rect)};
    }
    const auto& vertices = connector->getVertices();
    const auto sideOf = [&](std::size_t i) {
        const PWDiagramCardinalPlug* plug = i == 0                     ? connector->getSourceCardinalPlug()
                                            : i + 1 == vertices.size() ? connector->getTargetCardinalPlug()
                                                                       : nullptr;
        return plug ? plug->getPointingDirection() : PWDirectionNone;
    };
    _PWPoint edges;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const PWDirection side = sideOf(i);
        if (side == PWDirectionNone || ring::isTopOrBottom(side)) edges.x = std::max(edges.x, vertices[i].x);
        if (side == PWDirectionNone || !ring::isTopOrBottom(side)) edges.y = std::max(edges.y, vertices[i].y);
    }
    return edges;
}

/// At least `pages`, and more up to `PWDiagram::kMaxSheetDimension` each way, until the sheet reaches `edges`.
inline _PWSize pagesReaching(_PWPoint edges, _PWSize pages, _PWSize page) {
    const auto pagesFor = [](int edge, int length, int count) {
        const int reaching = edge <= 0 ? 1 : 1 + (edge - 1) / std::max(length, 1);
        return std::max(count, std::min(reaching, PWDiagram::kMaxSheetDimension));
    };
    return {pagesFor(edges.x, page.width, pages.width), pagesFor(edges.y, page.height, pages.height)};
}

/// Whether the far edges of an object, taken as far as `reach`, lie on a sheet of size `sheet`.
bool liesWithin(PWDiagramObject* object, _PWSize sheet, _PWSize reach) {
    const _PWPoint edges = farEdges(object);
    return std::min(edges.x, reach.width) <= sheet.width && std::min(edges.y, reach.height) <= sheet.height;
}

}  // namespace

PWDiagram::PWDiagram(PWModel* model, std::string name)
    : m_model(model),
      m_name(std::move(name)),
      m_contents(std::make_unique<DiagramContents>()),
      m_filter(std::make_unique<DiagramFilter>()),
      m_input(std::make_unique<InputState>()),
      m_tableFont(PWText::kDefaultFontName),
      m_tableFontSize(PWText::kDefaultFontSize),
      m_notation(model->getModelLevel() == PWModelLevelConceptual ? PWDiagramNotationCrowsFoot
                                                                  : PWDiagramNotationDefault) {
    recreateGridPattern(model->getScalingFactor());
}

PWDiagram::~PWDiagram() {
    // A dragged column leaves its slot as its owner goes, so the owners go while the diagram is whole.
    m_input.reset();
    m_contents.reset();
}

const PWList<PWDiagramObject>* PWDiagram::getShapes() const {
    return &m_contents->shapes.items();
}

const PWList<PWDiagramObject>* PWDiagram::getGroups() const {
    return &m_contents->groups.items();
}

const PWList<PWDiagramObject>* PWDiagram::getRelations() const {
    return &m_contents->relations.items();
}

const PWList<PWDiagramObject>* PWDiagram::getDiagramObjectList(PWDiagramObjectType type) const {
    const ObjectList* list = m_contents->listFor(type);
    return list ? &list->items() : nullptr;
}

int PWDiagram::numberOfDiagramObjects() const {
    return static_cast<int>(getShapes()->size() + getGroups()->size() + getRelations()->size());
}

int PWDiagram::indexOfDiagramObject(const PWDiagramObject* object) const {
    return containsObject(object) ? m_contents->listFor(object->getObjectType())->indexOf(object) : -1;
}

bool PWDiagram::containsObject(const PWDiagramObject* object) const {
    return m_contents->contains(object);
}

PWStatus PWDiagram::insertDiagramObject(PWDiagramObject* object, int index) {
    if (auto status = placeDiagramObject(object, index); failed(status)) return status;

    // What load makes with the object comes with it: its linked name right above it, and a box's view relations.
    if (PWDiagramLinkedName* name = object->getLinkedName(); name && !containsObject(name)) {
        const bool besideIt = listOfType(name->getObjectType()) == listOfType(object->getObjectType());
        restoreDiagramObject(name, besideIt && index >= 0 ? indexOfDiagramObject(object) + 1 : -1);
    }
    if (const PWModelObject* shown = shownModelObject(*object); shown && asBox(object)) {
        followViewTextsOf(*shown, {shown->nameText(), shown->getModelDBSchemaName()});
    }
    // A step recorded before could take out what the object shows, and free it once the history lets the step go.
    m_model->getUndoManager()->forgetSteps();
    return m_model->succeed();
}

void PWDiagram::letStepsGoAfterPlainAddition() {
    m_model->getUndoManager()->forgetStepsAfterPlainChange();
}

PWStatus plotweave::DiagramAccess::placeObject(PWDiagram& diagram, PWDiagramObject* object) {
    return diagram.placeDiagramObject(object, -1);
}

PWStatus PWDiagram::placeDiagramObject(PWDiagramObject* object, int index) {
    if (auto status = requireNew(*this, object); failed(status)) return status;
    if (auto status = requireShown(*this, *object); failed(status)) return status;
    if (const PWModelObject* shown = shownModelObject(*object)) {
        if (auto status = rules::ask(*m_model, rules::newShowing(*this, *shown)); failed(status)) return status;
    }
    if (object->getObjectType() == PWDiagramObjectTypeViewRelation) {
        const auto* connector = static_cast<const PWDiagramViewRelation*>(object);
        const PWStatus rule =
            rules::newViewRelation(*this, *connector->getSourceDView(), *connector->getTargetDTable());
        if (auto status = rules::ask(*m_model, rule); failed(status)) return status;
    }
    if (object->getObjectType() == PWDiagramObjectTypeRelation) {
        const auto* connector = static_cast<const PWDiagramRelation*>(object);
        const PWStatus rule = rules::relationConnectorEnds(connector->getModelRelation(), connector->getSourceDTable(),
                                                           connector->getTargetDTable());
        if (auto status = rules::ask(*m_model, rule); failed(status)) return status;
    }
    // A linked name is written inside its owner's entry: without the owner, nothing would fill its place.
    if (object->getObjectType() == PWDiagramObjectTypeLinkedName) {
        const PWDiagramObject* owner = ownerOfName(*object);
        if (!owner || owner->getLinkedName() != object || !containsObject(owner)) return requireOwn(*this, nullptr);
    }
    return restoreDiagramObject(object, index);
}

PWStatus PWDiagram::restoreDiagramObject(PWDiagramObject* object, int index) {
    if (auto status = requireNew(*this, object); failed(status)) return status;
    m_contents->insert(object, index);
    if (object->getVisible()) {
        m_model->notifyObjectListChanged(addedUpdate(*object));
        addDirtyRect(object->getRepaintRect());
    }
    return m_model->succeed();
}

PWStatus PWDiagram::addDiagramObject(PWDiagramObject* object) {
    return insertDiagramObject(object, -1);
}

PWStatus PWDiagram::removeDiagramObject(PWDiagramObject* object) {
    if (auto status = requireOwn(*this, object); failed(status)) return status;
    // A connector's entry names its boxes, which load would not find.
    if (const PWDiagramTableBase* box = asBox(object); box && !getConnectorsOfBox(box).empty()) {
        return m_model->fail(PWStatusModelObjectInUse, object->getName().c_str());
    }
    // So does a linked name's owner, which writes the name inside its own entry.
    if (const PWDiagramObject* owner = ownerOfName(*object); owner && containsObject(owner)) {
        return m_model->fail(PWStatusModelObjectInUse, owner->getName().c_str());
    }
    // Load makes a view connector again from the two boxes, which stay, while the view reads what the target shows.
    if (object->getObjectType() == PWDiagramObjectTypeViewRelation) {
        const auto& connector = static_cast<const PWDiagramViewRelation&>(*object);
        if (auto status = rules::viewRelationLeaving(connector); failed(status)) {
            return m_model->fail(status, connector.getName().c_str());
        }
    }
    PWDiagramLinkedName* name = object->getLinkedName();
    if (auto status = takeDiagramObject(object); failed(status)) return status;
    // The name's place among the shapes, which load gives to the name of an owner, goes with it.
    return name && containsObject(name) ? takeDiagramObject(name) : m_model->succeed();
}

PWStatus plotweave::DiagramAccess::takeObject(PWDiagram& diagram, PWDiagramObject* object) {
    return diagram.takeDiagramObject(object);
}

PWStatus PWDiagram::takeDiagramObject(PWDiagramObject* object) {
    // Undo is to bring the object back where the history knows it, not where a drag had taken it.
    if (m_input->gesture && m_input->gesture->needs(object)) cancelGesture();
    if (auto status = requireOwn(*this, object); failed(status)) return status;

    const bool hadVeil = object->isEditing();
    m_contents->release(object);
    forget(object);
    if (hadVeil) m_model->notifyFullScreenDirtyRect();
    object->setSelected(false);
    announce(PWUpdateDiagramObjectRemoved, *object);
    addDirtyRect(object->getRepaintRect());
    return m_model->succeed();
}

void PWDiagram::forget(PWDiagramObject* object) {
    m_input->forget(object);
    m_filter->forget(object);
    cancelPendingEdit(object);
    PWDiagramLayer::forgetObject(object);
    forgetLayoutData();
    // The release of the key would no longer reach it.
    object->m_keepAspect = false;
    object->didLeaveDiagram();
    // Undo is not to bring it back highlighted for a pointer that has left, or under an editor that is long closed.
    object->setHighlight(false);
    object->m_editing = false;
}

void PWDiagram::setIndexOfDiagramObject(PWDiagramObject* object, int index) {
    if (failed(requireOwn(*this, object))) return;
    const int oldIndex = indexOfDiagramObject(object);
    ObjectList* list = m_contents->listFor(object->getObjectType());
    list->release(oldIndex);
    list->insert(object, index);
}

bool PWDiagram::reorderShapesFrom(int first, const Objects& order) {
    return m_contents->shapes.reorderFrom(first, order);
}

bool PWDiagram::reorderRelationsFrom(int first, const Objects& order) {
    return m_contents->relations.reorderFrom(first, order);
}

void PWDiagram::loadDiagramObjectsToTree() {
    for (PWDiagramObject* object : m_contents->all()) {
        const bool isShape = listOfType(object->getObjectType()) == ListKind::Shapes;
        if (object->getVisible() || !isShape) m_model->notifyObjectListChanged(addedUpdate(*object));
    }
}

PWStatus PWDiagram::setSheetDimension(_PWSize pages) {
    if (auto status = rules::ask(*m_model, rules::sheetDimension(pages)); failed(status)) return status;
    if (!objectsFit(pages, m_model->getPaper()->getDrawableSize())) return m_model->fail(PWStatusObjectsOutsideDiagram);
    storeSheetDimension(pages);
    return m_model->succeed();
}

void PWDiagram::restoreSheetDimension(_PWSize pages) {
    setSheetDimension(pages);
}

void PWDiagram::storeSheetDimension(_PWSize pages) {
    if (pages == m_sheetDimension) return;
    m_sheetDimension = pages;
    sheetDidResize();
    if (m_model->getPreviewMode()) m_model->recalPreviewDimension();
    // Setting its own origin makes a control clamp it to the new sheet and reset its scrollers.
    m_model->forEachControl([](PWControl& control) { control.setSheetOrigin(control.getSheetOrigin()); });
    m_model->notifyPropertiesChanged(nullptr);
}

void plotweave::DiagramAccess::storeSheetDimension(PWDiagram* diagram, _PWSize pages) {
    diagram->storeSheetDimension(pages);
}

_PWSize plotweave::DiagramAccess::pagesHoldingObjects(const PWDiagram& diagram, _PWSize pages) {
    return diagram.pagesHoldingObjects(pages);
}

bool PWDiagram::growSheetToReach(_PWPoint edges) {
    storeSheetDimension(pagesReaching(edges, m_sheetDimension, m_model->getPaper()->getDrawableSize()));
    const _PWSize sheet = getRealSheetSize();
    return edges.x <= sheet.width && edges.y <= sheet.height;
}

bool PWDiagram::growSheetToHold(PWDiagramObject* object) {
    return growSheetToReach(farEdges(object));
}

_PWSize PWDiagram::pagesHoldingObjects(_PWSize pages) const {
    const _PWSize page = m_model->getPaper()->getDrawableSize();
    for (PWDiagramObject* object : m_contents->all()) pages = pagesReaching(farEdges(object), pages, page);
    return pages;
}

void PWDiagram::sheetDidResize() {
    for (PWDiagramObject* object : *getRelations()) {
        if (PWDiagramRelationBase* connector = asConnector(object)) connector->followSheet();
    }
    flushDirtyRect();
}

bool PWDiagram::objectsFit(_PWSize pages, _PWSize pageSize) const {
    // What lies beyond the present sheet counts only as far as the sheet reaches.
    return objectsWithin(times(pages, pageSize), getRealSheetSize());
}

bool PWDiagram::objectsWithin(_PWSize sheet, _PWSize reach) const {
    const auto& objects = m_contents->all();
    return std::all_of(objects.begin(), objects.end(),
                       [&](PWDiagramObject* object) { return liesWithin(object, sheet, reach); });
}

bool PWDiagram::liesOnSheet(PWDiagramObject* object) const {
    // The library keeps every object on the sheet, so one that a file puts beyond it counts in full.
    const _PWSize sheet = getRealSheetSize();
    const _PWSize unbounded{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    PWDiagramObject* name = object->getLinkedName();
    return liesWithin(object, sheet, unbounded) && (!name || liesWithin(name, sheet, unbounded));
}

_PWSize PWDiagram::getSheetSize() const {
    return m_model->getPreviewMode() ? times(m_previewDimension, previewPageCell()) : getRealSheetSize();
}

_PWRect PWDiagram::getSheetRect() const {
    return {{}, getSheetSize()};
}

_PWSize PWDiagram::getRealSheetSize() const {
    return times(m_sheetDimension, m_model->getPaper()->getDrawableSize());
}

_PWRect PWDiagram::getRealSheetRect() const {
    return {{}, getRealSheetSize()};
}

_PWRect PWDiagram::getTrimmedRect(int margin) const {
    return PWIntersectionRect(PWInsetRect(boundsOf(m_contents->all()), -margin, -margin), getRealSheetRect());
}

_PWRect PWDiagram::getExtendedObjectsRect() const {
    _PWRect bounds;
    for (const PWDiagramObject* object : *getShapes()) {
        const PWDiagramObjectType type = object->getObjectType();
        if (!isBoxType(type) && type != PWDiagramObjectTypeLinkedName) bounds = PWUnionRect(bounds, object->getRect());
    }
    return bounds;
}

void PWDiagram::setDragField(PWDiagramDragField* dragField) {
    // The image stands in no list of the diagram, as a new object does.
    if (dragField && failed(requireNew(*this, dragField))) return;
    m_dragField = dragField;
}

void PWDiagram::flushDirtyRect() {
    // Emptied first, so that what the host changes from its callback is kept for the next flush.
    const _PWRect dirty = std::exchange(m_dirtyRect, {});
    if (!PWIsEmptyRect(dirty)) m_model->notifyDirtyRect(dirty);
}

void PWDiagram::clearDirtyRect() {
    m_dirtyRect = {};
}

PWMode PWDiagram::getToolMode(const _PWEvent& event) const {
    return m_input->modeAtPress.value_or(event.control ? event.control->getPWMode() : PWModeSelect);
}

bool PWDiagram::getIsMultipleSelectionTriggered() const {
    return m_input->rubberBand.state != MultipleSelection::Idle;
}

bool PWDiagram::isMouseDownOnObject() const {
    return m_input->pressedObject != nullptr;
}

bool PWDiagram::isDraggingObjects() const {
    return m_input->gesture && m_input->gesture->dragsObjects();
}

bool PWDiagram::isEditing() const {
    const Objects objects = m_contents->all();
    return std::any_of(objects.begin(), objects.end(), [](const PWDiagramObject* o) { return o->isEditing(); });
}
