// A plain call, which records nothing, leaves no record naming what the file would not hold: it keeps the records that
// follow its object true, or refuses and changes nothing. So what is saved after it loads whole.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/shapes/PWDiagramShape.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/Design.h"
#include "support/FileRoundTrip.h"

namespace plotweave::test {
namespace {

/// Loads what `model` saves: every object of the file is read, and a second save gives the same bytes.
void expectLoadsWhole(PWModel& model) {
    EXPECT_EQ(loadFault(fileOf(model)), "");
}

class NamedRecords : public testing::Test {
public:
    std::unique_ptr<PWModel> model = makeModel(DatabaseTypePostgreSQL);
    Design design = buildDesign(*model);
    PWDiagram* diagram = drawAll(*model);
    PWDiagramTable* customerBox = diagram->findDiagramTableByModelTable(design.customer);
    PWDiagramTable* ordersBox = diagram->findDiagramTableByModelTable(design.orders);
    PWDiagramView* viewBox = diagram->findDiagramViewByModelView(design.view);
};

/// As a database keeps a table that a key references: the relation, box or connector that names the object stays,
/// and so does the object.
TEST_F(NamedRecords, APlainRemovalOfWhatAnotherRecordNamesIsRefusedAndChangesNothing) {
    const struct {
        const char* label;
        std::function<PWStatus(NamedRecords&)> remove;
        PWStatus refusal;
    } cases[] = {
        {"a table that a relation names and a diagram shows",
         [](NamedRecords& t) { return t.model->removeModelObject(t.design.customer); }, PWStatusModelObjectInUse},
        {"a view that a diagram shows", [](NamedRecords& t) { return t.model->removeModelObject(t.design.view); },
         PWStatusModelObjectInUse},
        {"a relation that a diagram shows",
         [](NamedRecords& t) { return t.model->removeModelObject(t.design.relation); }, PWStatusModelObjectInUse},
        {"the same, without a status",
         [](NamedRecords& t) {
             t.model->delModelRelation(t.design.relation);
             return t.model->getLastStatus();
         },
         PWStatusModelObjectInUse},
        {"a schema that tables and a view lie in",
         [](NamedRecords& t) { return t.model->removeModelObject(t.design.customer->getModelDBSchema()); },
         PWStatusModelDBSchemaNotEmpty},
        {"a column that a relation and an index list",
         [](NamedRecords& t) {
             return t.design.orders->removeModelField(t.design.orders->modelFieldWithName("customer_id"));
         },
         PWStatusModelObjectInUse},
        {"a column that a unique and a trigger list, retired",
         [](NamedRecords& t) {
             return t.design.customer->retireModelField(t.design.customer->modelFieldWithName("email"));
         },
         PWStatusModelObjectInUse},
        {"a column that the key lists, destroyed",
         [](NamedRecords& t) {
             t.design.customer->delModelField(t.design.customer->modelFieldWithName("id"));
             return t.model->getLastStatus();
         },
         PWStatusModelObjectInUse},
        {"a box that connectors end at", [](NamedRecords& t) { return t.diagram->removeDiagramObject(t.customerBox); },
         PWStatusModelObjectInUse},
        // Load makes it again from the two boxes, as long as the view reads what the target shows.
        {"a view connector whose view reads its target",
         [](NamedRecords& t) {
             return t.diagram->removeDiagramObject(t.diagram->findDiagramViewRelation(t.viewBox, t.customerBox));
         },
         PWStatusModelObjectInUse},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        const std::string before = snapshot(*model);
        model->succeed();
        EXPECT_EQ(each.remove(*this), each.refusal);
        EXPECT_EQ(model->getLastStatus(), each.refusal);
        EXPECT_EQ(snapshot(*model), before);
        expectLoadsWhole(*model);
    }
}

TEST_F(NamedRecords, WhatNothingNamesAnyMoreIsTakenOut) {
    ASSERT_EQ(model->cmdDeleteDiagram(diagram), PWStatusSuccess);
    std::unique_ptr<PWModelObject> relation(design.relation);
    ASSERT_EQ(model->removeModelObject(design.relation), PWStatusSuccess);
    std::unique_ptr<PWModelObject> view(design.view);
    ASSERT_EQ(model->removeModelObject(design.view), PWStatusSuccess);
    PWModelField* name = design.customer->modelFieldWithName("name");
    ASSERT_EQ(design.customer->removeModelField(name), PWStatusSuccess);
    ASSERT_EQ(design.orders->retireModelField(design.orders->modelFieldWithName("total")), PWStatusSuccess);
    std::unique_ptr<PWModelObject> customer(design.customer);
    ASSERT_EQ(model->removeModelObject(design.customer), PWStatusSuccess);
    std::unique_ptr<PWModelObject> column(name);  // goes before its table
    EXPECT_EQ(model->numberOfModelTables(), 1);
    expectLoadsWhole(*model);
    model->resetHistory();  // before the objects that its steps point to go
}

/// An index or constraint taken out and put back names only columns that its table still lists: one whose column went
/// meanwhile is refused, and nothing changes.
TEST_F(NamedRecords, AChildPutBackNamesOnlyColumnsThatItsTableLists) {
    PWModelTable& customer = *design.customer;
    PWModelField* name = customer.modelFieldWithName("name");
    std::unique_ptr<PWModelObject> column;  // goes after the two that name it
    PWModelIndex* index = nullptr;
    ASSERT_EQ(customer.createModelIndex(&index, "ix_name"), PWStatusSuccess);
    ASSERT_NE(index->addModelIndexField(name), nullptr);
    PWModelUnique* unique = nullptr;
    ASSERT_EQ(customer.createModelUnique(&unique, "uq_name"), PWStatusSuccess);
    ASSERT_NE(unique->addModelUniqueField(name, PWModelFieldOrderNone, ""), nullptr);
    std::unique_ptr<PWModelObject> heldIndex(index);
    ASSERT_EQ(customer.removeModelIndex(index), PWStatusSuccess);
    std::unique_ptr<PWModelObject> heldUnique(unique);
    ASSERT_EQ(customer.removeModelUnique(unique), PWStatusSuccess);
    ASSERT_EQ(customer.removeModelField(name), PWStatusSuccess);
    column.reset(name);
    const std::string before = snapshot(*model);

    EXPECT_EQ(customer.insertModelIndex(index, 0), PWStatusModelFieldNotExist);
    EXPECT_EQ(customer.addModelUnique(unique), PWStatusModelFieldNotExist);
    EXPECT_EQ(snapshot(*model), before);
    expectLoadsWhole(*model);
}

/// A plain deletion takes along what hangs on its object, recording nothing, and lets the history go: a step recorded
/// before it would put back what the deletion took out for good, such as the connectors of a view box that it took
/// along, which would then name a box that is gone.
TEST_F(NamedRecords, APlainDeletionLetsTheHistoryGo) {
    PWDiagramRelation* connector = diagram->findDiagramRelationByModelRelation(design.relation);
    ASSERT_EQ(design.relation->cmdSetCardinality(true, PWCardinalityOneOrMore), PWStatusSuccess);
    ASSERT_EQ(connector->cmdSetObjectColor({10, 20, 30, 255}), PWStatusSuccess);
    ASSERT_EQ(customerBox->cmdSetObjectColor({10, 20, 30, 255}), PWStatusSuccess);
    ASSERT_EQ(viewBox->cmdSetObjectColor({10, 20, 30, 255}), PWStatusSuccess);
    ASSERT_FALSE(diagram->getRelations()->toVector().empty());
    ASSERT_EQ(design.view->cmdSetSelectSQL(""), PWStatusSuccess);  // its step holds the view's connectors
    model->getUndoManager()->setModifiedToFalse();
    std::unique_ptr<PWModelObject> view(design.view);
    ASSERT_EQ(model->deleteModelView(design.view, nullptr), PWStatusSuccess);
    std::unique_ptr<PWModelObject> customer(design.customer);
    ASSERT_EQ(model->deleteModelTable(design.customer, nullptr), PWStatusSuccess);
    EXPECT_EQ(model->numberOfModelRelations(), 0);
    EXPECT_EQ(diagram->getShapes()->size(), 1U);
    EXPECT_EQ(model->getUndoCount() + model->getRedoCount(), 0);
    EXPECT_TRUE(model->getModified());
    while (model->getUndoCount() > 0) model->undo();
    expectLoadsWhole(*model);
    model->resetHistory();
    expectLoadsWhole(*model);
}

/// A relation made without a step lets the history go: a step recorded before it could take out a table that it names,
/// which load would then drop it for. The undoable creation keeps the history, and undoes exactly.
TEST_F(NamedRecords, APlainRelationLetsTheHistoryGo) {
    using Relate = PWStatus (*)(PWModel&, PWModelTable * made, PWModelTable * other);
    for (const Relate relate : {+[](PWModel&m, PWModelTable*made, PWModelTable*other) {
                                    return m.createModelAndDiagramRelations(nullptr, "fk_made", nullptr, made, other,
                                                                            false, nullptr);
                                },
                                +[](PWModel&m, PWModelTable*made, PWModelTable*other) {
                                    auto relation = std::make_unique<PWModelRelation>(&m, "fk_made", other, made);
                                    const PWStatus status = m.addModelObject(relation.get());
                                    if (succeeded(status)) static_cast<void>(relation.release());
                                    return status;
                                }}) {
        const std::unique_ptr<PWModel> plain = makeModel(DatabaseTypePostgreSQL);
        const Design shown = buildDesign(*plain);
        drawAll(*plain);
        PWModelTable* made = nullptr;
        ASSERT_EQ(plain->cmdCreateModelTable(&made, "made", "shop"), PWStatusSuccess);
        ASSERT_EQ(relate(*plain, made, shown.customer), PWStatusSuccess);
        EXPECT_EQ(plain->getUndoCount() + plain->getRedoCount(), 0);
        plain->undo();
        expectLoadsWhole(*plain);
    }

    PWModelTable* made = nullptr;
    ASSERT_EQ(model->cmdCreateModelTable(&made, "made", "shop"), PWStatusSuccess);
    const int steps = model->getUndoCount();
    ASSERT_EQ(model->cmdCreateModelRelation(nullptr, "fk_made", nullptr, made, design.customer, false),
              PWStatusSuccess);
    EXPECT_EQ(model->getUndoCount(), steps + 1);
    model->undo();
    model->undo();
    EXPECT_EQ(model->numberOfModelRelations(), 1);
    expectLoadsWhole(*model);
}

/// So does a plain move to another schema: a step recorded before it could take out the schema, which the file then
/// lacks for the table or view that lies in it.
TEST_F(NamedRecords, APlainMoveToAnotherSchemaLetsTheHistoryGo) {
    PWModelTable* loose = nullptr;
    ASSERT_EQ(model->createModelTable(&loose, "loose"), PWStatusSuccess);
    ASSERT_EQ(model->createModelAndDiagramRelations(nullptr, "fk_loose", nullptr, design.orders, loose, false, nullptr),
              PWStatusSuccess);
    // The step that moves the customer makes the schema.
    ASSERT_EQ(design.customer->cmdSetModelDBSchema("made"), PWStatusSuccess);
    ASSERT_EQ(loose->setModelDBSchema(design.customer->getModelDBSchema()), PWStatusSuccess);
    EXPECT_EQ(model->getUndoCount() + model->getRedoCount(), 0);
    model->undo();
    expectLoadsWhole(*model);
}

/// A plain rename lets the history go, as a plain deletion does: a step recorded before it would bring back the name
/// that it gave up, now another's. The undoable renames, which make the same change, keep it and undo exactly.
TEST_F(NamedRecords, APlainRenameLetsTheHistoryGo) {
    PWModelIndex* taken = design.orders->modelIndexAtIndex(0);
    PWModelIndex* other = nullptr;
    ASSERT_EQ(design.orders->cmdCreateModelIndex(&other, "ix_other"), PWStatusSuccess);
    ASSERT_EQ(taken->cmdRename("ix_taken", nullptr), PWStatusSuccess);
    PWModelField* total = design.orders->modelFieldWithName("total");
    ASSERT_EQ(total->cmdRename("amount", nullptr), PWStatusSuccess);
    const int steps = model->getUndoCount();
    model->undo();
    model->undo();
    EXPECT_EQ(taken->nameText(), "ix_customer");
    EXPECT_EQ(total->nameText(), "total");
    model->redo();
    model->redo();
    ASSERT_EQ(model->getUndoCount(), steps);
    EXPECT_EQ(taken->nameText(), "ix_taken");
    EXPECT_EQ(total->nameText(), "amount");

    std::unique_ptr<PWModelObject> gone(taken);
    ASSERT_EQ(design.orders->cmdDeleteModelIndex(taken), PWStatusSuccess);
    gone.release();  // the step holds it
    model->getUndoManager()->setModifiedToFalse();
    ASSERT_TRUE(other->setName("ix_taken"));
    EXPECT_EQ(model->getUndoCount() + model->getRedoCount(), 0);
    EXPECT_TRUE(model->getModified());
    model->gotoCommand(nullptr);
    EXPECT_EQ(design.orders->numberOfModelIndexes(), 1);
    expectLoadsWhole(*model);
}

/// A plain addition of what names another object, or takes a name, lets the history go, as a plain deletion does: a
/// step recorded before it could take out what the addition names, or put back an object of the name it took, and the
/// file would then hold a record that load drops or renames.
TEST_F(NamedRecords, APlainAdditionLetsTheHistoryGo) {
    const struct {
        const char* label;
        std::function<void(NamedRecords&)> step;  ///< Recorded, and undone where the addition is to outlive a redo.
        std::function<PWStatus(NamedRecords&)> add;
    } cases[] = {
        {"a relation of a table that a redo deletes",
         [](NamedRecords& t) {
             ASSERT_EQ(t.model->cmdDeleteModelTable(t.design.customer), PWStatusSuccess);
             t.model->undo();
         },
         [](NamedRecords& t) {
             return t.model->createModelAndDiagramRelations(nullptr, "fk_again", nullptr, t.design.orders,
                                                            t.design.customer, true, nullptr);
         }},
        {"a relation added of a table that undo takes back",
         [](NamedRecords& t) { ASSERT_EQ(t.model->cmdCreateModelTable(nullptr, "extra", "shop"), PWStatusSuccess); },
         [](NamedRecords& t) {
             PWModelTable* extra = t.model->modelTableWithNameAndSchema("extra", "shop");
             return t.model->addModelObject(new PWModelRelation(t.model.get(), "fk_extra", t.design.orders, extra));
         }},
        {"a table of the name of one that undo puts back",
         [](NamedRecords& t) {
             PWModelTable* spare = nullptr;
             ASSERT_EQ(t.model->cmdCreateModelTable(&spare, "spare", "shop"), PWStatusSuccess);
             ASSERT_EQ(t.model->cmdDeleteModelTable(spare), PWStatusSuccess);
         },
         [](NamedRecords& t) { return t.model->createModelTable(nullptr, "spare"); }},
        {"a box of a table that a redo deletes",
         [](NamedRecords& t) {
             ASSERT_EQ(t.model->cmdDeleteModelTable(t.design.customer), PWStatusSuccess);
             t.model->undo();
         },
         [](NamedRecords& t) {
             PWDiagram* other = nullptr;
             t.model->createDiagram(&other, "other");
             return other->createDiagramTableFromModelTable(nullptr, nullptr, t.design.customer, {50, 50}, false,
                                                            false);
         }},
        {"a connector of a relation that a redo deletes",
         [](NamedRecords& t) {
             // Boxes of both tables without the connector, drawn before the step.
             PWDiagram* other = nullptr;
             t.model->createDiagram(&other, "other");
             other->createDiagramTableFromModelTable(nullptr, nullptr, t.design.customer, {50, 50}, false, false);
             other->createDiagramTableFromModelTable(nullptr, nullptr, t.design.orders, {500, 50}, false, false);
             ASSERT_EQ(t.model->cmdDeleteModelRelation(t.design.relation), PWStatusSuccess);
             t.model->undo();
         },
         [](NamedRecords& t) {
             return t.model->diagramWithName("other")->createDiagramRelationFromModelRelation(nullptr,
                                                                                              t.design.relation);
         }},
        {"an index of a column that a redo deletes",
         [](NamedRecords& t) {
             ASSERT_EQ(t.design.customer->cmdDeleteModelField(t.design.customer->modelFieldWithName("name"), true),
                       PWStatusSuccess);
             t.model->undo();
         },
         [](NamedRecords& t) {
             PWModelIndex* index = nullptr;
             if (auto status = t.design.customer->createModelIndex(&index, "ix_name"); failed(status)) return status;
             return index->addModelIndexField(t.design.customer->modelFieldWithName("name"))
                        ? PWStatusSuccess
                        : PWStatusModelFieldNotExist;
         }},
        {"a relation's column that a redo deletes",
         [](NamedRecords& t) {
             ASSERT_EQ(t.design.customer->cmdDeleteModelField(t.design.customer->modelFieldWithName("name"), true),
                       PWStatusSuccess);
             t.model->undo();
         },
         [](NamedRecords& t) {
             t.model->succeed();
             t.design.relation->addTargetField(t.design.customer->modelFieldWithName("name"));
             return t.model->getLastStatus();
         }},
        {"a column of the name of one that undo puts back",
         [](NamedRecords& t) {
             ASSERT_EQ(t.design.customer->cmdDeleteModelField(t.design.customer->modelFieldWithName("name"), true),
                       PWStatusSuccess);
         },
         [](NamedRecords& t) { return t.design.customer->createModelField(nullptr, "name"); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        model = makeModel(DatabaseTypePostgreSQL);
        design = buildDesign(*model);
        diagram = drawAll(*model);
        each.step(*this);
        ASSERT_GT(model->getUndoCount() + model->getRedoCount(), 0);
        ASSERT_EQ(each.add(*this), PWStatusSuccess);
        EXPECT_EQ(model->getUndoCount() + model->getRedoCount(), 0);
        model->redo();
        expectLoadsWhole(*model);
        model->gotoCommand(nullptr);
        expectLoadsWhole(*model);
    }
}

/// A diagram taken out and put back shows only what the model holds, as a box or connector added alone does: what the
/// model let go meanwhile, or a view connector of what its view no longer reads, refuses it, and nothing changes.
TEST_F(NamedRecords, ADiagramPutBackShowsOnlyWhatTheModelHolds) {
    const struct {
        const char* label;
        std::function<void(NamedRecords&, std::unique_ptr<PWModelObject>&)> change;
        PWStatus refusal;
    } cases[] = {
        {"a relation that its connector shows, taken out",
         [](NamedRecords& t, std::unique_ptr<PWModelObject>& taken) {
             ASSERT_EQ(t.model->removeModelObject(t.design.relation), PWStatusSuccess);
             taken.reset(t.design.relation);
         },
         PWStatusModelRelationNotExist},
        {"a view that its box shows, taken out",
         [](NamedRecords& t, std::unique_ptr<PWModelObject>& taken) {
             ASSERT_EQ(t.model->removeModelObject(t.design.view), PWStatusSuccess);
             taken.reset(t.design.view);
         },
         PWStatusModelViewNotExist},
        {"a view that no longer reads a table of its connectors",
         [](NamedRecords& t, std::unique_ptr<PWModelObject>&) { t.design.view->setSelectSQL("SELECT 1"); },
         PWStatusDiagramObjectNotExist},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        model = makeModel(DatabaseTypePostgreSQL);
        design = buildDesign(*model);
        diagram = drawAll(*model);
        std::unique_ptr<PWModelObject> taken;  // after the diagram, whose objects point to it
        ASSERT_EQ(model->removeDiagram(diagram), PWStatusSuccess);
        std::unique_ptr<PWDiagram> held(diagram);
        each.change(*this, taken);
        const std::string before = snapshot(*model);
        EXPECT_EQ(model->addDiagram(diagram, 0), each.refusal);
        EXPECT_EQ(model->getLastStatus(), each.refusal);
        EXPECT_EQ(snapshot(*model), before);
        expectLoadsWhole(*model);
    }
}

/// What a view's text reads decides its connectors, as load makes them from the boxes: a plain change of the text, or
/// of the name or schema of what it reads, brings them along and records nothing.
TEST_F(NamedRecords, APlainChangeOfWhatAViewReadsBringsItsConnectorsAlong) {
    const struct {
        const char* label;
        std::function<void(NamedRecords&)> change;
        std::size_t viewConnectors;  ///< Of the view box, afterwards.
    } cases[] = {
        {"a text that no longer reads a shown table",
         [](NamedRecords& t) { t.design.view->setSelectSQL("SELECT name FROM customer"); }, 1},
        {"a text that reads nothing", [](NamedRecords& t) { t.design.view->setSelectSQL("SELECT 1"); }, 0},
        {"a rename of a table that the view reads",
         [](NamedRecords& t) { t.design.orders->rename("purchases", nullptr); }, 1},
        {"a rename back to what the view reads",
         [](NamedRecords& t) {
             t.design.orders->rename("purchases", nullptr);
             t.design.orders->rename("orders", nullptr);
         },
         2},
        {"a name put back by the host", [](NamedRecords& t) { t.design.orders->restoreName("purchases"); }, 1},
        {"a view's name put back that another view reads",
         [](NamedRecords& t) {
             PWModelView* reader = nullptr;
             t.model->cmdCreateModelView(&reader, "reader", "shop");
             reader->setSelectSQL("SELECT * FROM big_orders");
             t.diagram->createDiagramViewFromModelView(nullptr, nullptr, reader, {600, 600}, true);
             t.model->resetHistory();
             t.design.view->restoreName("large_orders");
         },
         2},
        {"a table that leaves the view's schema", [](NamedRecords& t) { t.design.orders->setModelDBSchema(nullptr); },
         1},
        {"the view leaving the schema of what it reads",
         [](NamedRecords& t) { t.design.view->setModelDBSchema(nullptr); }, 0},
        {"a rename of the schema that the text names",
         [](NamedRecords& t) {
             t.design.view->setSelectSQL("SELECT * FROM shop.orders");
             t.design.customer->getModelDBSchema()->rename("store", nullptr);
         },
         0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        model = makeModel(DatabaseTypePostgreSQL);
        design = buildDesign(*model);
        diagram = drawAll(*model);
        viewBox = diagram->findDiagramViewByModelView(design.view);
        ASSERT_EQ(diagram->getConnectorsOfBox(viewBox).size(), 2U);

        each.change(*this);
        EXPECT_EQ(diagram->getConnectorsOfBox(viewBox).size(), each.viewConnectors);
        EXPECT_EQ(model->getUndoCount(), 0);
        expectLoadsWhole(*model);
    }
}

/// What a view reads is what its stored text names: an analysis of another text would leave connectors that load,
/// which reads the stored text, does not make.
TEST_F(NamedRecords, AViewIsAnalysedOnlyByTheTextThatItStores) {
    const std::string text = design.view->getSelectSQL();
    const std::size_t read = design.view->getParsedTables()->size();
    ASSERT_EQ(read, 2U);

    EXPECT_EQ(design.view->parseSelectSQL("SELECT 1"), PWStatusModelViewNotExist);
    EXPECT_EQ(model->getLastStatus(), PWStatusModelViewNotExist);
    EXPECT_EQ(design.view->getParsedTables()->size(), read);
    model->cmdUpdateDiagramViewRelations(design.view);
    EXPECT_EQ(diagram->getConnectorsOfBox(viewBox).size(), 2U);
    expectLoadsWhole(*model);

    EXPECT_EQ(design.view->parseSelectSQL(text), PWStatusSuccess);
    EXPECT_EQ(design.view->getParsedTables()->size(), read);
}

/// A diagram has one view connector between two boxes, where the view reads what the target shows: load makes no
/// other.
TEST_F(NamedRecords, AViewConnectorThatLoadWouldNotReadIsRefused) {
    PWModelTable* other = nullptr;
    ASSERT_EQ(model->cmdCreateModelTable(&other, "other", "shop"), PWStatusSuccess);
    PWDiagramTable* otherBox = nullptr;
    ASSERT_EQ(diagram->cmdCreateDiagramTableFromModelTable(&otherBox, other, PWMakePoint(900, 900)), PWStatusSuccess);
    const std::string before = snapshot(*model);
    for (PWDiagramTable* target : {ordersBox, otherBox}) {
        SCOPED_TRACE(target == ordersBox ? "a second one" : "one to a table that the view does not read");
        auto connector = std::make_unique<PWDiagramViewRelation>(diagram, viewBox, target);
        EXPECT_EQ(diagram->insertDiagramObject(connector.get(), -1), PWStatusDiagramObjectNotExist);
        EXPECT_EQ(model->getLastStatus(), PWStatusDiagramObjectNotExist);
        PWDiagramViewRelation* made = nullptr;
        EXPECT_EQ(diagram->createDiagramViewRelation(&made, viewBox, target), PWStatusDiagramObjectNotExist);
        EXPECT_EQ(made, nullptr);
        EXPECT_EQ(snapshot(*model), before);
    }
    expectLoadsWhole(*model);
}

/// A table of the design's schema with columns of these names, shown on the diagram or not.
PWModelTable* addTable(PWModel& model, const char* name, std::initializer_list<const char*> columns) {
    PWModelTable* table = nullptr;
    EXPECT_EQ(model.cmdCreateModelTable(&table, name, "shop"), PWStatusSuccess);
    for (const char* column : columns) EXPECT_EQ(table->cmdCreateModelField(nullptr, column), PWStatusSuccess);
    return table;
}

/// A relation's end lists columns of its table, as a file names them by that table, and its connectors join boxes of
/// its tables: another table takes the columns of the same names, and a diagram without its box loses the connector.
TEST_F(NamedRecords, APlainRepointingOfARelationEndKeepsItsColumnsAndConnectorsTrue) {
    PWModelTable* client = addTable(*model, "client", {"id", "email"});
    PWDiagramTable* clientBox = nullptr;
    ASSERT_EQ(diagram->createDiagramTableFromModelTable(&clientBox, nullptr, client, PWMakePoint(50, 900), true, true),
              PWStatusSuccess);
    PWModelTable* unshown = addTable(*model, "unshown", {"id"});
    // A step that points to the old connector, which has to outlive the re-pointing.
    ASSERT_EQ(design.relation->getActiveDiagramRelation()->cmdSetVisible(false), PWStatusSuccess);
    PWModelField* customerId = design.orders->modelFieldWithName("customer_id");

    model->succeed();
    design.relation->setTargetTable(client);
    EXPECT_EQ(model->getLastStatus(), PWStatusSuccess);
    EXPECT_EQ(*design.relation->getTargetFields(), std::vector<PWModelField*>{client->modelFieldWithName("id")});
    EXPECT_EQ(*design.relation->getSourceFields(), std::vector<PWModelField*>{customerId});
    const PWDiagramRelation* connector = design.relation->getActiveDiagramRelation();
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->getSourceDTable(), ordersBox);
    EXPECT_EQ(connector->getTargetDTable(), clientBox);
    expectLoadsWhole(*model);

    design.relation->setSourceTable(design.customer);  // Which has no column "customer_id".
    EXPECT_TRUE(design.relation->getSourceFields()->empty());
    connector = design.relation->getActiveDiagramRelation();
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->getSourceDTable(), customerBox);
    EXPECT_EQ(connector->getTargetDTable(), clientBox);
    expectLoadsWhole(*model);

    design.relation->setTargetTable(unshown);
    EXPECT_EQ(design.relation->getActiveDiagramRelation(), nullptr);
    expectLoadsWhole(*model);

    // An end of no table, which no file can name, by a setter or with a relation handed over.
    const std::string before = snapshot(*model);
    for (const bool sourceEnd : {true, false}) {
        model->succeed();
        sourceEnd ? design.relation->setSourceTable(nullptr) : design.relation->setTargetTable(nullptr);
        EXPECT_EQ(model->getLastStatus(), PWStatusModelTableNotExist);
        EXPECT_EQ(snapshot(*model), before);
    }
    const auto endless = std::make_unique<PWModelRelation>(model.get(), "endless", design.orders, nullptr);
    EXPECT_EQ(model->addModelObject(endless.get()), PWStatusModelTableNotExist);
    EXPECT_EQ(snapshot(*model), before);
    model->undo();
    expectLoadsWhole(*model);
}

/// A relation handed over with other tables brings its connectors along, as a re-pointed end does; the undoable form
/// records their replacement, which its undo takes back.
TEST_F(NamedRecords, APlainTakeOverOfOtherTablesBringsTheConnectorsAlong) {
    PWModelTable* client = addTable(*model, "client", {"id"});
    PWDiagramTable* clientBox = nullptr;
    ASSERT_EQ(diagram->createDiagramTableFromModelTable(&clientBox, nullptr, client, PWMakePoint(50, 900), true, true),
              PWStatusSuccess);
    const auto definition = std::make_unique<PWModelRelation>(model.get(), "definition", client, design.customer);
    const std::string before = snapshot(*model);

    ASSERT_EQ(design.relation->cmdSetModelRelation(definition.get()), PWStatusSuccess);
    EXPECT_EQ(design.relation->getActiveDiagramRelation()->getSourceDTable(), clientBox);
    expectLoadsWhole(*model);
    model->undo();
    EXPECT_EQ(snapshot(*model), before);

    bool structural = false;
    ASSERT_EQ(design.relation->setModelRelation(definition.get(), structural), PWStatusSuccess);
    EXPECT_TRUE(structural);
    const PWDiagramRelation* connector = design.relation->getActiveDiagramRelation();
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->getSourceDTable(), clientBox);
    EXPECT_EQ(connector->getTargetDTable(), customerBox);
    expectLoadsWhole(*model);

    // From a table that no diagram shows: no connector is left whose record load would drop.
    const auto unshown =
        std::make_unique<PWModelRelation>(model.get(), "", addTable(*model, "unshown", {"id"}), design.customer);
    ASSERT_EQ(design.relation->setModelRelation(unshown.get(), structural), PWStatusSuccess);
    EXPECT_EQ(design.relation->getActiveDiagramRelation(), nullptr);
    expectLoadsWhole(*model);
}

/// A column list holds columns of its end's table: a null entry, which the file cannot name, is refused as the `cmd`
/// form refuses it, and so is another table's column.
TEST_F(NamedRecords, APlainColumnListTakesOnlyColumnsOfItsEnd) {
    PWModelField* email = design.customer->modelFieldWithName("email");
    const struct {
        const char* label;
        std::function<void(PWModelRelation&)> change;
    } cases[] = {
        {"a null source column", [](PWModelRelation& r) { r.setSourceFields({nullptr}); }},
        {"a null target column",
         [](PWModelRelation& r) {
             r.setTargetFields({r.getTargetFields()->front(), nullptr});
         }},
        {"a null column among the attributes",
         [](PWModelRelation& r) {
             RelationAttributes attributes = r.attributes();
             attributes.sourceFields.push_back(nullptr);
             r.setAttributes(attributes);
         }},
        {"a column of the other end's table", [email](PWModelRelation& r) { r.setSourceFields({email}); }},
    };
    const std::string before = snapshot(*model);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        model->succeed();
        each.change(*design.relation);
        EXPECT_EQ(model->getLastStatus(), PWStatusModelFieldNotExist);
        EXPECT_EQ(snapshot(*model), before);
        expectLoadsWhole(*model);
    }
}

/// A connector's end stands for what its box shows, which is what a file names: a box of another object is refused.
TEST_F(NamedRecords, AConnectorEndTakesOnlyABoxOfWhatItStandsFor) {
    PWDiagramRelation* connector = design.relation->getActiveDiagramRelation();
    ASSERT_NE(connector, nullptr);
    PWDiagramRelationBase* viewConnector = nullptr;
    for (PWDiagramRelationBase* each : diagram->getConnectorsOfBox(viewBox)) {
        if (each->getTargetDTable() == ordersBox) viewConnector = each;
    }
    ASSERT_NE(viewConnector, nullptr);
    const std::string before = snapshot(*model);
    const struct {
        const char* label;
        std::function<void()> change;
    } cases[] = {
        {"a relation's source on its target's box", [&] { connector->setSourceDTable(customerBox); }},
        {"a relation's target on its source's box", [&] { connector->setTargetDTable(ordersBox); }},
        {"a view connector's view end on a table", [&] { viewConnector->setSourceDTable(ordersBox); }},
        {"a view connector's other end on another table", [&] { viewConnector->setTargetDTable(customerBox); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        model->succeed();
        each.change();
        EXPECT_EQ(model->getLastStatus(), PWStatusDiagramObjectNotExist);
        EXPECT_EQ(snapshot(*model), before);
    }
    model->succeed();
    connector->setSourceDTable(ordersBox);
    EXPECT_EQ(model->getLastStatus(), PWStatusSuccess);
    expectLoadsWhole(*model);
}

/// Load lays an end on its box's side; a plain placement there keeps the file as it is read.
TEST_F(NamedRecords, AConnectorEndIsPlacedOnItsBoxSide) {
    PWDiagramRelation* connector = design.relation->getActiveDiagramRelation();
    ASSERT_NE(connector, nullptr);
    for (const _PWPoint far : {PWMakePoint(-500, 40), PWMakePoint(40, 1 << 30), PWMakePoint(8592, 40)}) {
        SCOPED_TRACE(std::to_string(far.x) + ", " + std::to_string(far.y));
        connector->getSourceCardinalPlug()->placeEnd(far);
        const _PWPoint end = connector->getVertices().front();
        const _PWRect box = connector->getSourceCardinalPlug()->boxRect();
        EXPECT_TRUE(end.x >= box.origin.x - 40 && end.x <= box.origin.x + box.size.width + 40) << end.x;
        EXPECT_TRUE(end.y >= box.origin.y - 40 && end.y <= box.origin.y + box.size.height + 40) << end.y;
        expectLoadsWhole(*model);
    }
}

/// A retired column comes back as a new one does, under a name that no other column has taken since.
TEST_F(NamedRecords, ARetiredColumnComesBackOnlyUnderAFreeName) {
    PWModelField* total = design.orders->modelFieldWithName("total");
    ASSERT_EQ(design.orders->retireModelField(total), PWStatusSuccess);
    ASSERT_EQ(design.orders->createModelField(nullptr, "total"), PWStatusSuccess);
    const std::string before = snapshot(*model);
    EXPECT_EQ(design.orders->insertModelField(total, 1), PWStatusModelFieldAlreadyExist);
    EXPECT_EQ(snapshot(*model), before);
    expectLoadsWhole(*model);

    ASSERT_TRUE(total->setName("grand_total"));
    EXPECT_EQ(design.orders->insertModelField(total, 1), PWStatusSuccess);
    expectLoadsWhole(*model);
}

/// A file writes a linked name inside its owner's entry, and keeps only its place among the shapes: the two leave and
/// come back together, and a name is not taken out from under its owner.
TEST_F(NamedRecords, ALinkedNameLeavesAndComesBackWithItsOwner) {
    PWDiagramShape* figure = nullptr;
    ASSERT_EQ(diagram->createDiagramShape(&figure, PWMakePoint(600, 600), "cloud", PWDiagramShapeTypeCloud),
              PWStatusSuccess);
    PWDiagramObject* const owners[] = {diagram->findDiagramRelationByModelRelation(design.relation), figure};
    for (PWDiagramObject* owner : owners) {
        SCOPED_TRACE(owner == figure ? "a figure" : "a connector");
        PWDiagramLinkedName* name = owner->getLinkedName();
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(diagram->containsObject(name));

        const std::string before = snapshot(*model);
        EXPECT_EQ(diagram->removeDiagramObject(name), PWStatusModelObjectInUse);
        EXPECT_TRUE(diagram->containsObject(name));
        // Nor is the name of a listed owner swapped for one that no list holds.
        auto other = std::make_unique<PWDiagramLinkedName>(diagram, owner, PWMakePoint(0, 0), false);
        model->succeed();
        owner->setLinkedName(other.get());
        EXPECT_EQ(model->getLastStatus(), PWStatusDiagramObjectNotExist);
        EXPECT_EQ(owner->getLinkedName(), name);
        if (owner->getLinkedName() == other.get()) static_cast<void>(other.release());  // no use after it is freed
        EXPECT_EQ(snapshot(*model), before);

        ASSERT_EQ(diagram->removeDiagramObject(owner), PWStatusSuccess);
        EXPECT_FALSE(diagram->containsObject(name));
        expectLoadsWhole(*model);
        EXPECT_EQ(diagram->insertDiagramObject(name, -1), PWStatusDiagramObjectNotExist) << "a name without its owner";

        ASSERT_EQ(diagram->insertDiagramObject(owner, -1), PWStatusSuccess);
        EXPECT_TRUE(diagram->containsObject(name));
        expectLoadsWhole(*model);
    }
}

/// Load gives every box the view connectors of what it shows: so does a plain insertion.
TEST_F(NamedRecords, APlainInsertionOfABoxBringsItsViewConnectors) {
    for (const bool ofView : {true, false}) {
        SCOPED_TRACE(ofView ? "a view box" : "a box of a table that the view reads");
        model = makeModel(DatabaseTypePostgreSQL);
        design = buildDesign(*model);
        diagram = drawAll(*model);
        PWDiagramTableBase* before =
            ofView ? static_cast<PWDiagramTableBase*>(diagram->findDiagramViewByModelView(design.view))
                   : diagram->findDiagramTableByModelTable(design.orders);
        const PWDiagram::Objects leaving{before};
        ASSERT_EQ(diagram->cmdDeleteDiagramObjects(&leaving), PWStatusSuccess);
        model->resetHistory();

        std::unique_ptr<PWDiagramTableBase> box;
        if (ofView) {
            box = std::make_unique<PWDiagramView>(design.view, diagram, PWMakePoint(700, 40));
        } else {
            box = std::make_unique<PWDiagramTable>(design.orders, diagram, PWMakePoint(700, 40));
        }
        ASSERT_EQ(diagram->insertDiagramObject(box.get(), -1), PWStatusSuccess);
        PWDiagramTableBase* inserted = box.release();
        EXPECT_EQ(diagram->getConnectorsOfBox(inserted).size(), ofView ? 2U : 1U);
        expectLoadsWhole(*model);
    }
}

}  // namespace
}  // namespace plotweave::test
