// The undoable changes of boxes, other than in-place editing.

#include <algorithm>
#include <memory>
#include <string>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/BoxStyle.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/commands/FrameCommands.h"
#include "plotweave/diagram/commands/ObjectListCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// Adds boxes in a cascade that starts on an existing one. What already has a box is passed over.
class Cascade {
public:
    // The first box lands one step off the starting one: from an origin of (100, 50) the places
    // are (110, 70), (120, 90) and so on. The starting box must be on a diagram, as the reference
    // to it is taken here, and has to outlive the cascade.
    explicit Cascade(const PWDiagramTableBase& start)
        : m_start(start), m_diagram(*start.getDiagram()), m_place(start.getRect().origin + kStep) {}

    void add(PWModelTable* table) {
        advance(m_diagram.cmdCreateDiagramTableFromModelTable(nullptr, table, m_place, &m_steps));
    }
    void add(PWModelView* view) {
        advance(m_diagram.cmdCreateDiagramViewFromModelView(nullptr, view, m_place, &m_steps));
    }

    /// Adds the views that read what the first box shows, and links it all as one step.
    PWStatus finish(const char* descriptionKey) {
        // Takes the model from the diagram. The reading views come last, so they continue the
        // cascade after whatever the caller has added.
        PWModel* model = m_diagram.getModel();
        for (PWModelView* view : model->viewsReading(m_start.getName(), m_start.getSchemaName())) add(view);
        const std::string description = model->getLocalizedString(descriptionKey, m_diagram.getName());
        // The steps gathered so far become one macro, so a single undo takes back all the added
        // boxes. Nothing is linked if the caller leaves out this call.
        return record<CMDMacro>(model, nullptr, &m_steps, &m_diagram, description);
    }

private:
    static constexpr _PWPoint kStep{10, 20};

    // Moves on only after a box was made. One that was passed over or failed leaves no gap, and
    // its status goes no further than this.
    void advance(PWStatus status) {
        if (!failed(status)) m_place = m_place + kStep;
    }

    const PWDiagramTableBase& m_start;
    PWDiagram& m_diagram;
    _PWPoint m_place;
    CMDList m_steps;
};

// Runs after the model object has taken the new schema, since the status passed in is the result
// of that change. On failure the box is neither announced as renamed nor redrawn.
PWStatus schemaWasSet(PWDiagramTableBase& box, PWStatus status) {
    if (failed(status)) return status;
    announce(PWUpdateDiagramObjectRenamed, box);
    box.invalidateSurface();
    return status;
}

}  // namespace

PWStatus PWDiagramTableBase::cmdSetObjectRect(_PWRect rect, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const _PWRect oldRect = m_rect;
    // The comparison comes after placeFrame, so it judges the frame the box really got. A request
    // that leaves the box where it was returns success without recording a step.
    if (const PWStatus status = placeFrame(rect); failed(status) || m_rect == oldRect) return status;

    CMDList vertexCommands;
    // The connectors follow before the change is recorded, because the command for the frame takes
    // their vertex steps with it. One undo then puts back the box and its lines together.
    frameDidChange(oldRect, &vertexCommands);
    recordRectChange(oldRect, rect, vertexCommands, commands);
    getDiagram()->flushDirtyRect();
    return PWStatusSuccess;
}

// Lets the connectors follow a frame that has already changed. With a list, each connector also
// registers its vertex change there; without one, a gesture may be under way whose saved vertices
// must survive.
void PWDiagramTableBase::frameDidChange(_PWRect oldFrame, CMDList* followSteps) {
    const _PWPoint distance = m_rect.origin - oldFrame.origin;
    const bool gesturePlacesEnds = !followSteps && getDiagram()->isDraggingObjects();
    for (PWDiagramRelationBase* connector : getDiagram()->getConnectorsOfBox(this)) {
        // A connector with both ends on this box is flagged, so that the update can treat both
        // ends as moving.
        const bool isSelf = connector->getSourceDTable() == connector->getTargetDTable();
        if (!followSteps && connector->checkIfHaveOriginalVertices()) {
            // A gesture that drags the boxes holds the vertices of their connectors, and places the ends itself.
            if (gesturePlacesEnds) continue;
            // Saved without one, as by a press that the box was sent alone, they stay saved for a cancel to put back,
            // and the ends follow the box from them, as the diagram's drag has them follow.
            if (m_rect.size == oldFrame.size) {
                // Measured from the frame saved at the press, not from the previous one, because
                // the saved vertices belong to that frame. A box saved at x = 100 and moved to
                // 110, then to 130, passes 10 and then 30; passing 20 the second time would leave
                // the ends behind.
                const _PWPoint moved = m_rect.origin - m_originalRect.origin;
                connector->updateVerticeOnTableMove(this, moved.x, moved.y, isSelf);
            } else {
                connector->updateVerticeOnTableResize(this);
            }
            continue;
        }
        // The saved vertices serve this one change: they are the state to move from and to record
        // against. They are cleared at the end, or the next change would take the connector for
        // one held by a gesture.
        connector->saveOriginalVertices();
        connector->updateVerticeOnTableMove(this, distance.x, distance.y, isSelf);
        if (followSteps) connector->registerCmdChangeVertices(followSteps);
        connector->clearOriginalVertices();
    }
}

void PWDiagramTable::recordRectChange(_PWRect oldRect, _PWRect newRect, const CMDList& vertexCommands,
                                      CMDList* commands) {
    record<CMDSetDiagramTableRect>(getModel(), commands, this, oldRect, newRect, &vertexCommands);
}

void PWDiagramView::recordRectChange(_PWRect oldRect, _PWRect newRect, const CMDList& vertexCommands,
                                     CMDList* commands) {
    record<CMDSetDiagramViewRect>(getModel(), commands, this, oldRect, newRect, &vertexCommands);
}

PWStatus PWDiagramTableBase::cmdSizeToFit(CMDList* commands) {
    return cmdSetObjectRect(getFitRect(true), commands);
}

PWStatus PWDiagramTable::cmdSizeToDisplay(CMDList* commands) {
    _PWRect rect = getFitRect(false);
    // Only the height is capped: a fitted height of 340 becomes 200, while one of 120 stays.
    rect.size.height = std::min(PWHeight(rect), kNewBoxSize);
    return cmdSetObjectRect(rect, commands);
}

// Only ever makes the box taller. Origin and width stay, and a box that already has room for its
// rows returns success without a step.
PWStatus PWDiagramTableBase::cmdExpandColumns(CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    int height = heightForAllRows() + 2 * getInnerRectOffset();
    // Snapped before the comparison, so that the height compared is the one that would be set.
    if (getModel()->getSnapToGrid()) height = PWSnapDimension(height);
    if (height <= PWHeight(m_rect)) return PWStatusSuccess;
    return cmdSetObjectRect({m_rect.origin, {PWWidth(m_rect), height}}, commands);
}

PWStatus PWDiagramTable::cmdAddRelatedObjects() {
    if (auto status = requireInModel(*this); failed(status)) return status;
    Cascade cascade(*this);
    for (const PWModelRelation* relation : getModel()->relationsOf(m_table)) {
        // Picks the table at the other end. A relation from the table to itself yields the table
        // itself, which already has a box.
        cascade.add(relation->getSourceTable() == m_table ? relation->getTargetTable() : relation->getSourceTable());
    }
    return cascade.finish(getModelLevel() == PWModelLevelPhysical ? "PWCMDMacroAddRelatedObjects"
                                                                  : "PWCMDMacroAddRelatedEntities");
}

PWStatus PWDiagramView::cmdAddRelatedObjects() {
    if (auto status = requireInModel(*this); failed(status)) return status;
    Cascade cascade(*this);
    const auto addNamed = [&](const PWParsedObject& reference, const auto& objects) {
        for (auto* object : objects) {
            // Names are matched by the view, as a reference in its text may or may not carry a
            // schema. Two references to one table lead to a single box, since the second finds it
            // there.
            if (m_view->refersTo(reference, object->nameText(), object->getModelDBSchemaName())) cascade.add(object);
        }
    };
    for (const PWParsedObject* reference : *m_view->getParsedTables()) {
        addNamed(*reference, getModel()->getModelTables());
        addNamed(*reference, getModel()->getModelViews());
    }
    return cascade.finish("PWCMDMacroAddRelatedObjects");
}

void PWDiagramTable::createMissingDiagramRelations(CMDList* commands) {
    // With a list, the connectors are a step's.
    const PWUndoManager::StepInProgress step(commands ? getModel() : nullptr);
    for (PWModelRelation* relation : getModel()->relationsOf(m_table)) {
        // Keeps the connectors that are already there, so the call can be repeated without
        // doubling them.
        if (getDiagram()->findDiagramRelationByModelRelation(relation)) continue;
        PWDiagramRelation* connector = nullptr;
        getDiagram()->createDiagramRelationFromModelRelation(&connector, relation);
        // Nothing is made, for instance, while the table at the other end has no box on this
        // diagram.
        if (!connector) continue;
        record<CMDCreateDiagramObject>(getModel(), commands, connector);
    }
}

// The schema belongs to the model's table, not to this box, so the change is made there and the
// box only reports it.
PWStatus PWDiagramTable::cmdSetDBSchema(const char* schemaName, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return schemaWasSet(*this, m_table->cmdSetModelDBSchema(schemaName, commands));
}

PWStatus PWDiagramView::cmdSetDBSchema(const char* schemaName, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return schemaWasSet(*this, m_view->cmdSetModelDBSchema(schemaName, commands));
}
