// Making and finding the boxes and connectors that show the model's objects.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/diagram/Adopt.h"
#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/commands/ObjectListCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

using Boxes = std::vector<PWDiagramTableBase*>;

/// The boxes of those tables and views that have one, from the bottom up.
template <class ModelObject>
Boxes boxesShowing(const DiagramContents& contents, const std::vector<ModelObject*>& objects) {
    Boxes boxes;
    for (const ModelObject* object : objects) {
        if (PWDiagramTableBase* box = asBox(contents.showing(object))) boxes.push_back(box);
    }
    // The order is by place in the diagram and not by place in `objects`. Each object adds at most
    // one box, because showing() picks the lowest of those that show it.
    std::sort(boxes.begin(), boxes.end(), ObjectList::isBelow);
    return boxes;
}

/// The boxes of what a view reads, each once, in the order of its FROM items.
Boxes boxesReadBy(const DiagramContents& contents, const PWModelView& view) {
    Boxes boxes;
    // FROM order holds between items, while the boxes of one item come bottom up, since each call
    // to boxesShowing sorts its own result.
    for (const PWParsedObject* item : *view.getParsedTables()) {
        for (PWDiagramTableBase* box : boxesShowing(contents, view.getModel()->objectsReadBy(view, *item))) {
            // A table read under two aliases turns up twice. Keeping its first place only is what
            // gives the view a single connector to it.
            if (!contains(boxes, box)) boxes.push_back(box);
        }
    }
    return boxes;
}

/// Gives a new box its view relations: to what it reads, then from the views that read it.
void connectViews(const DiagramContents& contents, PWDiagramTableBase* box, PWDiagram::Objects& made) {
    // These pointers own the connectors until the last loop. All of them are built and routed
    // before the first one enters the diagram's lists.
    std::vector<std::unique_ptr<PWDiagramViewRelation>> connectors;
    // `source` must be the box of a view, as the cast does not check it. Both callers below see to
    // that: one tests the type, the other passes boxes of views.
    const auto connect = [&](PWDiagramTableBase* source, PWDiagramTableBase* target) {
        auto* reader = static_cast<PWDiagramView*>(source);
        connectors.push_back(std::make_unique<PWDiagramViewRelation>(box->getDiagram(), reader, target));
        connectors.back()->initVertices();
    };

    if (box->getObjectType() == PWDiagramObjectTypeView) {
        const PWModelView* view = static_cast<PWDiagramView*>(box)->getModelView();
        for (PWDiagramTableBase* target : boxesReadBy(contents, *view)) connect(box, target);
    }
    // This direction matters when a view was shown before the thing it reads: its connector could
    // not be made then, so it is made now, with the new box as target.
    const std::vector<PWModelView*> readers = box->getModel()->viewsReading(box->getName(), box->getSchemaName());
    for (PWDiagramTableBase* reader : boxesShowing(contents, readers)) {
        // A view that reads itself has had its connector from the loop over boxesReadBy, so a
        // second one is not made here.
        if (reader != box) connect(reader, box);
    }

    for (auto& connector : connectors) {
        // The raw pointer has to be taken before the move, which leaves `connector` null. `made`
        // only lists the objects; the diagram's lists own them.
        made.push_back(connector.get());
        // The template argument is spelled out because a bare nullptr gives the compiler no type
        // to deduce for `out`.
        adopt<PWDiagramViewRelation>(nullptr, std::move(connector));
    }
}

/// The name goes beside the source end, and so after the route.
PWStatus adoptRouted(PWDiagramRelation** out, std::unique_ptr<PWDiagramRelation> connector) {
    connector->initVertices();
    if (PWDiagramLinkedName* name = connector->getLinkedName()) {
        name->setOrigin(connector->getLinkedNameDefaultOrigin(name));
    }
    // Route and name position are both settled by now, so the connector and its name enter the
    // lists with their geometry in place. The status is that of adopt, which returns success and
    // nothing else.
    return adopt(out, std::move(connector));
}

// Makes a connector for each model relation of `table` that has a box at both ends. The ends are
// looked up in the diagram's lists, so the box of `table` has to be adopted before this is called.
void connectRelations(PWDiagram& diagram, const PWModelTable* table, PWDiagram::Objects& made) {
    for (PWModelRelation* relation : diagram.getModel()->relationsOf(table)) {
        PWDiagramTable* source = diagram.findDiagramTableByModelTable(relation->getSourceTable());
        PWDiagramTable* target = diagram.findDiagramTableByModelTable(relation->getTargetTable());
        // A relation whose other table is not in the diagram is passed over. It gets its connector
        // when that table is added with its relations.
        if (!source || !target) continue;

        auto connector = std::make_unique<PWDiagramRelation>(relation, &diagram, source, target);
        made.push_back(connector.get());
        adoptRouted(nullptr, std::move(connector));
    }
}

}  // namespace

// Gives the lowest box if several show the table, and null if none does. The cast is unchecked and
// relies on nothing but a PWDiagramTable being indexed under a PWModelTable; the two lookups below
// rely on the same for their types.
PWDiagramTable* PWDiagram::findDiagramTableByModelTable(const PWModelTable* table) const {
    return static_cast<PWDiagramTable*>(m_contents->showing(table));
}

PWDiagramView* PWDiagram::findDiagramViewByModelView(const PWModelView* view) const {
    return static_cast<PWDiagramView*>(m_contents->showing(view));
}

PWDiagramRelation* PWDiagram::findDiagramRelationByModelRelation(const PWModelRelation* relation) const {
    return static_cast<PWDiagramRelation*>(m_contents->showing(relation));
}

// Unlike the lookups above, this returns all the objects that show it, from the bottom up, in a
// vector of the caller's own.
PWDiagram::Objects PWDiagram::getObjectsShowing(const PWModelObject* modelObject) const {
    return m_contents->allShowing(modelObject);
}

PWDiagramViewRelation* PWDiagram::findDiagramViewRelation(const PWDiagramView* source,
                                                          const PWDiagramTableBase* target) const {
    for (PWDiagramRelationBase* connector : getConnectorsOfBox(source)) {
        // The direction counts. If views A and B read each other, both connectors are among those
        // of A, but only the one that starts at A matches source A and target B.
        if (connector->getSourceDTable() == source && connector->getTargetDTable() == target) {
            return static_cast<PWDiagramViewRelation*>(connector);
        }
    }
    return nullptr;
}

// Returns a copy, so the caller may delete or add connectors while walking it, as
// cmdUpdateDiagramViewRelation does.
std::vector<PWDiagramRelationBase*> PWDiagram::getConnectorsOfBox(const PWDiagramTableBase* box) const {
    return m_contents->connectorsOf(box);
}

// Returns a view into the stored vector without copying. Adding, removing or refiling a connector
// of this box can invalidate it, so it is for reading in between such changes.
std::span<PWDiagramRelationBase* const> PWDiagram::connectorsOfBox(const PWDiagramTableBase* box) const {
    return m_contents->connectorsInOrder(box);
}

// To be called after the ends of a connector have changed. The contents remember the boxes it was
// filed under, so the old ones need not be passed.
void PWDiagram::connectorBoxesDidChange(PWDiagramRelationBase* connector) {
    if (failed(requireOwn(*this, connector))) return;
    m_contents->connectorBoxesDidChange(connector);
}

PWStatus PWDiagram::createDiagramTableFromModelTable(PWDiagramTable** out, Objects* created, PWModelTable* table,
                                                     _PWPoint origin, bool withRelations, bool /*withViewRelations*/) {
    // Both checks come before the first change, so a refusal leaves the diagram, `out` and
    // `created` as they were.
    if (auto status = requireOwn(*m_model, table, PWModelObjectTypeTable); failed(status)) return status;
    if (auto status = rules::ask(*m_model, rules::newShowing(*this, *table)); failed(status)) return status;

    PWDiagramTable* box = nullptr;
    // The box goes in before its connectors, because connectRelations finds it through the
    // diagram's lists.
    adopt(&box, std::make_unique<PWDiagramTable>(table, this, origin));
    Objects connectors;
    if (withRelations) connectRelations(*this, table, connectors);
    connectViews(*m_contents, box, connectors);
    letStepsGoAfterPlainAddition();

    if (out) *out = box;
    // `created` receives the connectors alone and loses what it held before; the box itself is
    // handed out through `out`.
    if (created) *created = std::move(connectors);
    return PWStatusSuccess;
}

PWStatus PWDiagram::createDiagramViewFromModelView(PWDiagramView** out, Objects* created, PWModelView* view,
                                                   _PWPoint origin, bool /*withViewRelations*/) {
    if (auto status = requireOwn(*m_model, view, PWModelObjectTypeView); failed(status)) return status;
    if (auto status = rules::ask(*m_model, rules::newShowing(*this, *view)); failed(status)) return status;

    PWDiagramView* box = nullptr;
    adopt(&box, std::make_unique<PWDiagramView>(view, this, origin));
    Objects connectors;
    // A view has no model relations to show, so its connectors are view relations only, in both
    // directions.
    connectViews(*m_contents, box, connectors);
    letStepsGoAfterPlainAddition();

    if (out) *out = box;
    if (created) *created = std::move(connectors);
    return PWStatusSuccess;
}

PWStatus PWDiagram::createDiagramRelationFromModelRelation(PWDiagramRelation** out, PWModelRelation* relation) {
    if (auto status = requireOwn(*m_model, relation, PWModelObjectTypeRelation); failed(status)) return status;
    PWDiagramTable* source = findDiagramTableByModelTable(relation->getSourceTable());
    PWDiagramTable* target = findDiagramTableByModelTable(relation->getTargetTable());
    // A missing box at either end is no error: the result is success, nothing is made and `out` is
    // not written. A caller that needs to tell the cases apart has to set its pointer to null
    // first.
    return source && target ? createDiagramRelationFromModelRelation(out, relation, source, target) : PWStatusSuccess;
}

PWStatus PWDiagram::createDiagramRelationFromModelRelation(PWDiagramRelation** out, PWModelRelation* relation,
                                                           PWDiagramTable* source, PWDiagramTable* target) {
    if (auto status = requireOwn(*m_model, relation, PWModelObjectTypeRelation); failed(status)) return status;
    // Both boxes must belong to this diagram before the rules get to look at them as ends of the
    // relation.
    for (const PWDiagramTable* box : {source, target}) {
        if (auto status = requireOwn(*this, box); failed(status)) return status;
    }
    if (auto status = rules::ask(*m_model, rules::relationConnectorEnds(relation, source, target)); failed(status)) {
        return status;
    }
    if (auto status = rules::ask(*m_model, rules::newShowing(*this, *relation)); failed(status)) return status;
    // The status can be dropped, since adoptRouted has no failing path.
    adoptRouted(out, std::make_unique<PWDiagramRelation>(relation, this, source, target));
    letStepsGoAfterPlainAddition();
    return PWStatusSuccess;
}

PWStatus PWDiagram::createDiagramViewRelation(PWDiagramViewRelation** out, PWDiagramView* source,
                                              PWDiagramTableBase* target) {
    if (auto status = requireOwn(*this, source); failed(status)) return status;
    if (auto status = requireOwn(*this, target); failed(status)) return status;
    if (auto status = rules::ask(*m_model, rules::newViewRelation(*this, *source, *target)); failed(status)) {
        return status;
    }
    PWDiagramViewRelation* connector = nullptr;
    adopt(&connector, std::make_unique<PWDiagramViewRelation>(this, source, target));
    // adopt has taken over ownership, so the connector is reached through the raw pointer, and
    // here it is routed when it is already in the lists.
    connector->initVertices();
    letStepsGoAfterPlainAddition();
    if (out) *out = connector;
    return m_model->succeed();
}

PWStatus PWDiagram::cmdCreateDiagramViewRelation(PWDiagramViewRelation** out, PWDiagramView* source,
                                                 PWDiagramTableBase* target, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // Lives until the function returns, so it spans both the creation and the recording of its
    // command.
    const PWUndoManager::StepInProgress step(m_model);
    PWDiagramViewRelation* connector = nullptr;
    if (auto status = createDiagramViewRelation(&connector, source, target); failed(status)) return status;
    // The connector already exists when its command is recorded. A refused creation has returned
    // above, so no command is left behind for it.
    record<CMDCreateDiagramViewRelation>(m_model, commands, connector);
    if (out) *out = connector;
    flushDirtyRect();
    return PWStatusSuccess;
}

PWStatus PWDiagram::cmdUpdateDiagramViewRelation(PWDiagramView* viewBox, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (auto status = requireOwn(*this, viewBox); failed(status)) return status;
    // Worked out before any connector is touched, then compared with what is there. If the view
    // read T1 and T2 and now reads T2 and T3, the connector to T1 goes, the one to T2 stays and T3
    // gets a new one.
    const Boxes wanted = boxesReadBy(*m_contents, *viewBox->getModelView());

    CommandCollector steps(m_model);
    for (PWDiagramRelationBase* connector : getConnectorsOfBox(viewBox)) {
        const bool isWanted = contains(wanted, connector->getTargetDTable());
        // Connectors that end at this box show what other views read, so only those that start
        // here are candidates for removal.
        if (connector->getSourceDTable() == viewBox && !isWanted) cmdDeleteDiagramObject(connector, steps.list());
    }
    for (PWDiagramTableBase* target : wanted) {
        // A connector that is still wanted is left alone instead of being made anew, which keeps
        // its route.
        if (!findDiagramViewRelation(viewBox, target)) {
            cmdCreateDiagramViewRelation(nullptr, viewBox, target, steps.list());
        }
    }
    // Deletions and creations were gathered in `steps`, and go to `commands` together.
    return steps.commit(commands, this);
}
