/*
 * Changes a model's lists of tables, views, relations and schemas, and the lists inside tables,
 * views and diagrams, and checks what the lookups, counts and notifications answer afterwards.
 * Most tests share a fixture that builds one PostgreSQL design, and compare the model as text from
 * snapshot() before and after a call. An undoable change mostly goes through a helper that runs it
 * once, undoes it and redoes it, so the test goes on from the changed state. Refused calls are
 * checked the other way round: the status is returned, the text stays the same and no step is
 * recorded. Two tests stand outside the fixture because they need models whose lifetime they
 * control themselves.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/Design.h"
#include "support/FileRoundTrip.h"
#include "support/TestHost.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;

// Members are built in the order of their declaration and destroyed in reverse. The design is
// therefore built into a model that exists, and the host, declared first, is still there while a
// model that it listens to is destroyed.
class Registries : public testing::Test {
protected:
    // The name and schema go through the undoable call and the text through the plain setter. The
    // creation is a step of its own, so a test that counts steps takes its count, or resets the
    // history, after this call. A schema name that the model does not have yet brings the schema
    // with it, as "crm" does below.
    PWModelView* addView(const char* name, const char* schema, const char* select) {
        PWModelView* view = nullptr;
        model->cmdCreateModelView(&view, name, schema);
        view->setSelectSQL(select);
        return view;
    }

    /// Makes a change that must be one step, and leaves it redone after one undo.
    template <class Change>
    void expectOneStep(Change change) {
        // The text is taken before the change runs, and the change runs only once: the later
        // states come from undo and redo. A pointer that the change hands out is thus still the
        // object in the model when this returns.
        const std::string before = snapshot(*model);
        const int steps = model->getUndoCount();
        // An ASSERT leaves only this helper, not the test that called it, so after a failure here
        // the test goes on with a model that may not hold the change.
        ASSERT_EQ(change(), PWStatusSuccess);
        // The exact count catches both kinds of mistake: a change that recorded nothing, and one
        // that left its side effects, such as removed relations or boxes, as steps of their own.
        ASSERT_EQ(model->getUndoCount(), steps + 1);
        const std::string after = snapshot(*model);
        model->undo();
        EXPECT_EQ(snapshot(*model), before);
        // Ending on redo rather than undo is what lets callers look at the result of the change,
        // and pile several changes on one another.
        model->redo();
        EXPECT_EQ(snapshot(*model), after);
    }

    TestHost host;
    std::unique_ptr<PWModel> model = makeModel(DatabaseTypePostgreSQL);
    Design design = buildDesign(*model);
};

/// A child is its owner's to take out: the model refuses it, and its owner keeps it, rather than answer success and
/// hand over what the owner still frees.
TEST_F(Registries, TheModelRefusesToTakeOutAnObjectOfNoneOfItsLists) {
    const std::string before = snapshot(*model);
    PWModelField* column = design.orders->modelFieldWithName("total");
    // The casts give both entries one type, without which the braced list has no element type to
    // deduce. The column and the key stand for two kinds of children, one from a list of the table
    // and one that the table has singly.
    for (PWModelObject* child :
         {static_cast<PWModelObject*>(column), static_cast<PWModelObject*>(design.orders->getModelPrimaryKey())}) {
        EXPECT_EQ(model->removeModelObject(child), PWStatusModelTableNotExist);
    }
    // Third column, counted from 0: it has neither left the table nor moved.
    EXPECT_EQ(design.orders->indexOfModelField(column), 2);
    EXPECT_EQ(snapshot(*model), before);
}

TEST_F(Registries, CreationIsAnnouncedAndDescribed) {
    // Listening starts before the change, as the first notification is the one checked below.
    host.listenTo(*model);
    PWModelTable* table = nullptr;
    expectOneStep([&] { return model->cmdCreateModelTable(&table, "t", "fresh"); });
    EXPECT_EQ(model->modelTableWithNameAndSchema("t", "fresh"), table);
    // The helper has also undone and redone the creation by now, so the records hold more than one
    // entry. The front ones belong to the creation itself.
    EXPECT_EQ(host.updates.front().kind, PWUpdateTableAdded);
    EXPECT_EQ(host.updates.front().parent, table);
    EXPECT_EQ(host.historyChanges.front().text, "PWCMDCreateModelTable");

    PWModelRelation* relation = nullptr;
    model->setModelLevel(PWModelLevelLogical);
    model->cmdCreateModelRelation(&relation, nullptr, nullptr, table, table, false);
    // With no name given, the relation is named after its two ends and a number. Both ends are the
    // table t here, which gives fk_t_t_1.
    EXPECT_STREQ(relation->getName(), "fk_t_t_1");
    EXPECT_EQ(host.historyChanges.back().text, "PWCMDCreateModelRelation");
}

TEST_F(Registries, ANamesakeCreatedInASchemaDoesNotCaptureTheViewsOfAnother) {
    // This t lies in no schema, and the view below reads it by its bare name. Creating shop.t and
    // then a view fresh.t must leave that text alone: neither newcomer is what the bare t means.
    model->cmdCreateModelTable(nullptr, "t", nullptr);
    PWModelView* reader = addView("reader", "", "SELECT a FROM t");
    expectOneStep([&] { return model->cmdCreateModelTable(nullptr, "t", "shop"); });
    expectOneStep([&] { return model->cmdCreateModelView(nullptr, "t", "fresh"); });
    EXPECT_EQ(reader->getSelectSQL(), "SELECT a FROM t");
}

TEST_F(Registries, TakenNamesAreRefused) {
    // In the schema shop, big_orders is the name of a view: tables and views of one schema share
    // their names, so a table cannot take it either.
    EXPECT_EQ(model->cmdCreateModelTable(nullptr, "big_orders", "shop"), PWStatusModelObjectAlreadyExist);
    EXPECT_EQ(model->cmdCreateModelDBSchema(nullptr, "shop"), PWStatusModelDBSchemaAlreadyExist);
    // A taken name is reported by the returned status alone. The last status stays at success
    // here, unlike after a refused deletion of a schema, which sets it.
    EXPECT_EQ(model->getLastStatus(), PWStatusSuccess);
    PWModelRelation* relation = nullptr;
    // The flag decides what happens to a taken name. With false the call is refused; with true the
    // name gets a number, so fk_orders_customer becomes fk_orders_customer_1.
    const auto createRelation = [&](bool uniqueName) {
        return model->cmdCreateModelRelation(&relation, "fk_orders_customer", nullptr, design.orders, design.customer,
                                             uniqueName);
    };
    EXPECT_EQ(createRelation(false), PWStatusModelRelationAlreadyExist);
    // Still 0 after three refusals, so a refused creation leaves no empty step for the user to
    // undo.
    EXPECT_EQ(model->getUndoCount(), 0);
    EXPECT_EQ(createRelation(true), PWStatusSuccess);
    EXPECT_STREQ(relation->getName(), "fk_orders_customer_1");
    // A live database's model mirrors what is there, so the same call that was refused above now
    // succeeds with the name unchanged.
    model->setModelType(PWModelTypeLiveDatabase);
    EXPECT_EQ(createRelation(false), PWStatusSuccess);

    PWModelDBSchema* schema = nullptr;
    model->cmdCreateModelDBSchema(&schema, "other");
    EXPECT_EQ(schema->cmdRename("shop", nullptr), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(schema->cmdRename("", nullptr), PWStatusNewNameCannotBeEmpty);
    // PostgreSQL tells "Shop" from "shop", so this name is free although "shop" was refused just
    // above.
    expectOneStep([&] { return schema->cmdRename("Shop", nullptr); });
}

TEST_F(Registries, RenamingApartTwoSchemasThatCameToClashIsUndone) {
    PWModelDBSchema* schema = nullptr;
    // Under PostgreSQL SHOP and shop are two names, so both schemas can be made. The switch to SQL
    // Server, where the case does not count, turns them into a clash without either being renamed.
    model->cmdCreateModelDBSchema(&schema, "SHOP");
    model->setDatabaseType(DatabaseTypeSQLServer);
    // The undo has to give the schema its clashing name back. Were the name checked again on the
    // way back, the undo would be refused and the texts would differ.
    expectOneStep([&] { return schema->cmdRename("other", nullptr); });
}

TEST_F(Registries, RelationsAreFoundInListOrderAsTheirEndsChange) {
    model->setDatabaseType(DatabaseTypeSQLite);
    PWModelRelation* namesake = nullptr;
    // Both relations now have one name but start at different tables, so only the table given to
    // the lookup can tell them apart.
    model->cmdCreateModelRelation(&namesake, "fk_orders_customer", nullptr, design.customer, design.customer, false);
    EXPECT_EQ(model->modelRelationWithNameTableAndSchema("fk_orders_customer", "customer", "shop"), namesake);
    // An empty table name leaves the table open. Both relations fit then, and the answer is the
    // one that comes first in the model's list, the design's own.
    EXPECT_EQ(model->modelRelationWithNameTableAndSchema("fk_orders_customer", "", "shop"), design.relation);
    EXPECT_EQ(model->modelRelationWithAllAttributes("fk_orders_customer", design.orders, {}, design.customer,
                                                    {design.customer->modelFieldAtIndex(0)}),
              design.relation);
    EXPECT_FALSE(model->modelRelationWithAllAttributes("fk_orders_customer", design.orders, {nullptr, nullptr},
                                                       design.customer, {}));

    // A live database's diagram, which takes two foreign keys of one name on one table.
    model->setModelType(PWModelTypeLiveDatabase);
    // The relation comes to customer after the namesake did, but stands before it in the model's
    // list. The lookups must answer in the order of that list, not in the order of arrival.
    design.relation->setSourceTable(design.customer);
    EXPECT_THAT(model->relationsFrom(design.customer), ElementsAre(design.relation, namesake));
    // Both relations now start and end at customer, yet each is answered once, not once for each
    // end.
    EXPECT_THAT(model->relationsOf(design.customer), ElementsAre(design.relation, namesake));
    // The old source table must lose its entry when the end moves, or it would go on answering a
    // relation that no longer touches it.
    EXPECT_THAT(model->relationsOf(design.orders), ElementsAre());

    PWModelTable* unplaced = nullptr;
    ASSERT_EQ(model->cmdCreateModelTable(&unplaced, "unplaced", nullptr), PWStatusSuccess);
    namesake->setSourceTable(unplaced);
    // The table lies in no schema, which the lookup takes as an empty schema name.
    EXPECT_EQ(model->modelRelationWithNameTableAndSchema("fk_orders_customer", "unplaced", ""), namesake);
    EXPECT_EQ(model->cmdDeleteModelRelation(namesake), PWStatusSuccess);
    // The second deletion is refused and adds no step, so the single undo below takes back the
    // first one and puts the relation at its old place, 1, behind the design's own.
    EXPECT_EQ(model->cmdDeleteModelRelation(namesake), PWStatusModelRelationNotExist);
    model->undo();
    EXPECT_EQ(model->indexOfModelRelation(namesake), 1);
}

/// A table keeps the lists that its own model's index files in it; another model has none for it.
TEST_F(Registries, AModelFindsRelationsOfItsOwnTablesOnly) {
    const auto other = makeModel(DatabaseTypePostgreSQL);
    // The same design built twice gives tables of equal names in both models. A lookup that went
    // by name would find relations here; going by the object, it finds none.
    const Design elsewhere = buildDesign(*other);
    EXPECT_THAT(other->relationsFrom(elsewhere.orders), ElementsAre(elsewhere.relation));
    EXPECT_THAT(model->relationsFrom(elsewhere.orders), ElementsAre());
    EXPECT_THAT(model->relationsTo(elsewhere.customer), ElementsAre());
    EXPECT_THAT(model->relationsOf(elsewhere.customer), ElementsAre());
}

/// Another model's relation may be given this model's tables; this model's lists stay its own, and outlive it.
TEST_F(Registries, AnotherModelRelatesNoneOfThisModelsTables) {
    auto other = makeModel(DatabaseTypePostgreSQL);
    PWModelRelation* across = nullptr;
    // The source table is looked for among the other model's own tables and is missing there, so
    // the call ends before it makes or records anything.
    EXPECT_EQ(other->cmdCreateModelRelation(&across, "across", nullptr, design.orders, design.customer, false),
              PWStatusModelRelationSrcTableNotExist);
    EXPECT_EQ(other->getUndoCount(), 0);
    EXPECT_THAT(model->relationsFrom(design.orders), ElementsAre(design.relation));
    EXPECT_THAT(model->relationsTo(design.customer), ElementsAre(design.relation));
    EXPECT_THAT(other->relationsOf(design.orders), ElementsAre());

    // The order matters: with the other model gone, an entry that it had left in the lists of
    // customer would point at a freed relation, and the deletion below would follow it.
    other.reset();
    expectOneStep([&] { return model->cmdDeleteModelTable(design.customer); });
}

TEST_F(Registries, ATableGoesWithAllThatHangsOnItAsOneStep) {
    // Two diagrams, because the one step has to take the table's box out of each of them and put
    // both back on undo.
    PWDiagram* first = drawAll(*model);
    PWDiagram* second = drawAll(*model);
    PWModelView* reader = addView("reader", "", "SELECT id FROM shop.customer");
    host.listenTo(*model);
    expectOneStep([&] { return model->cmdDeleteModelTable(design.customer); });
    EXPECT_EQ(host.historyChanges.front().text, "PWCMDDeleteModelTable");
    EXPECT_EQ(model->numberOfModelRelations(), 0);
    // The view's text is kept as written although the table that it reads is gone. Only diagrams
    // and relations follow a deleted table.
    EXPECT_EQ(reader->getSelectSQL(), "SELECT id FROM shop.customer");
    for (PWDiagram* diagram : {first, second}) EXPECT_FALSE(diagram->findDiagramTableByModelTable(design.customer));
    // The pointer may still be used: the step in the history holds the deleted table, so that undo
    // can bring it back.
    EXPECT_EQ(model->cmdDeleteModelTable(design.customer), PWStatusModelTableNotExist);

    expectOneStep([&] { return model->cmdDeleteModelView(design.view); });
    EXPECT_EQ(model->numberOfModelDBSchema(), 1);
    expectOneStep([&] { return model->cmdDeleteModelTable(design.orders); });
    // The schema held customer, orders and the view. It survived the first two deletions, with a
    // count of 1 above, and goes in the same step as its last table. The reader lies in no schema
    // and does not keep it.
    EXPECT_EQ(model->numberOfModelDBSchema(), 0);
}

TEST_F(Registries, ATablesBoxLeavesBeforeItsConnectorsAndTheirNames) {
    // The design's view reads customer too, so its box would add a connector to the removals.
    // Without the view, the relation's connector is the only one at the box.
    model->cmdDeleteModelView(design.view);
    PWDiagram* diagram = drawAll(*model);
    PWDiagramObject* box = diagram->findDiagramTableByModelTable(design.customer);
    PWDiagramObject* connector = diagram->findDiagramRelationByModelRelation(design.relation);
    host.listenTo(*model);
    model->cmdDeleteModelTable(design.customer);
    std::vector<PWDiagramObject*> removed;
    for (const PWMsgUpdateObject& update : host.updates) {
        if (update.kind == PWUpdateDiagramObjectRemoved) removed.push_back(update.object);
    }
    // Box, connector and name are read here after their removal, which works because the step in
    // the history still holds them. The order is what a listening host relies on when it takes
    // them off the screen one by one.
    EXPECT_THAT(removed, ElementsAre(box, connector, connector->getLinkedName()));
}

/// The names of the objects of a list, in its order.
template <class Objects>
std::vector<std::string> namesOf(const Objects& objects) {
    std::vector<std::string> names;
    for (const auto* object : objects) names.push_back(object->getName());
    return names;
}

TEST_F(Registries, DeletingEveryTableFirstFirstAndUndoingItAllKeepsTheOrderOfEachList) {
    const auto designTables = namesOf(model->getModelTables());
    const auto designRelations = namesOf(model->getModelRelations());
    constexpr int kTables = 12;
    // Drawn first, since a box made plainly lets the history go.
    PWDiagram& diagram = *drawAll(*model);
    for (int i = 0; i < kTables; ++i) {
        PWModelTable* table = nullptr;
        model->cmdCreateModelTable(&table, ("t" + std::to_string(i)).c_str(), "shop");
        // The boxes go into rows of four. For i = 5 that is column 1 and row 1, so the box is put
        // at 400, 950.
        diagram.cmdCreateDiagramTableFromModelTable(nullptr, table, PWMakePoint(50 + i % 4 * 350, 650 + i / 4 * 300));
        PWModelRelation* relation = nullptr;
        // All twelve relations point at the first three tables. Deleting the table at the front
        // therefore takes fk0, fk3, fk6 and fk9 out from between the others, and undo must slot
        // each back into its gap rather than append it.
        model->cmdCreateModelRelation(&relation, ("fk" + std::to_string(i)).c_str(), nullptr, table,
                                      model->modelTableAtIndex(i % 3), false);
    }
    // These are copies of the pointers, not of the names: undo has to bring back the same objects,
    // in the same order.
    const auto shapes = diagram.getShapes()->toVector();
    const auto connectors = diagram.getRelations()->toVector();
    const auto tables = namesOf(model->getModelTables());
    const auto relations = namesOf(model->getModelRelations());
    // Undo stops at this count, so the deletions are taken back but the creations above stay.
    const int steps = model->getUndoCount();

    while (model->numberOfModelTables() > 0)
        ASSERT_EQ(model->cmdDeleteModelTable(model->modelTableAtIndex(0)), PWStatusSuccess);
    while (model->getUndoCount() > steps) model->undo();

    // Each undone deletion puts its table, its relations and its boxes back where they were.
    EXPECT_EQ(diagram.getShapes()->toVector(), shapes);
    EXPECT_EQ(diagram.getRelations()->toVector(), connectors);
    EXPECT_EQ(namesOf(model->getModelTables()), tables);
    EXPECT_EQ(namesOf(model->getModelRelations()), relations);
    // The position that a table reports must agree with where it stands in the list, also after
    // many removals and returns.
    for (int i = 0; i < model->numberOfModelTables(); ++i)
        EXPECT_EQ(model->indexOfModelTable(model->modelTableAtIndex(i)), i);
    // The lookups of each table's relations answer in that order as well.
    for (PWModelTable* table : model->getModelTables()) {
        // What the lookups should answer is worked out the slow way, by a walk over all relations.
        // A relation from a table to itself belongs in both lists.
        std::vector<PWModelRelation*> from, to;
        for (PWModelRelation* relation : model->getModelRelations()) {
            if (relation->getSourceTable() == table) from.push_back(relation);
            if (relation->getTargetTable() == table) to.push_back(relation);
        }
        EXPECT_EQ(model->relationsFrom(table), from) << table->getName();
        EXPECT_EQ(model->relationsTo(table), to) << table->getName();
    }

    // Null stands for the state before the first step: all the creations are undone in one go, and
    // only the tables and relations of the design remain.
    model->gotoCommand(nullptr);
    EXPECT_EQ(namesOf(model->getModelTables()), designTables);
    EXPECT_EQ(namesOf(model->getModelRelations()), designRelations);
}

/// Reads a list that a host holds as a host would, and expects it to be `expected`.
template <class Object>
void expectHeld(const PWList<Object>& held, const std::vector<Object*>& expected) {
    // A difference in size ends the check before front() and back() are called. The caller starts
    // with at least three objects, so two are left after a deletion and neither list is empty
    // there.
    ASSERT_EQ(held.size(), expected.size());
    ASSERT_EQ(held.toVector(), expected);
    // The conversion to a span is a way of reading of its own, as are the iteration and the two
    // ends below. Each must show the list as it is now, not as it was when the host got it.
    const std::span<Object* const> span = held;
    EXPECT_TRUE(std::ranges::equal(span, expected));
    EXPECT_EQ(held.front(), expected.front());
    EXPECT_EQ(held.back(), expected.back());
    std::vector<std::string> names;
    for (const Object* object : held) names.emplace_back(object->getName());
    EXPECT_EQ(names, namesOf(expected));
}

/// Deletes the object at the front, in the middle and at the end of a list held from before, and undoes and redoes
/// each deletion.
template <class Object, class Delete>
void expectHeldAcrossDeletions(const char* what, PWModel& model, const PWList<Object>& held, Delete deleteObject) {
    // Three is the least at which front, middle and end are three different objects: positions 0,
    // 1 and 2. With two objects, the middle and the end would both be position 1.
    ASSERT_GE(held.size(), 3u) << what;
    // The list is held by reference and not asked for again, so it changes with each deletion.
    // This copy keeps the full order to compare with.
    const std::vector<Object*> whole = held.toVector();
    for (const std::size_t position : {std::size_t{0}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(std::string(what) + " at " + std::to_string(position) + " of " + std::to_string(whole.size()));
        std::vector<Object*> without = whole;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(position));
        ASSERT_EQ(deleteObject(whole[position]), PWStatusSuccess);
        expectHeld(held, without);
        model.undo();
        expectHeld(held, whole);
        model.redo();
        expectHeld(held, without);
        // Undone once more, so that the next position starts from the full list again.
        model.undo();
        expectHeld(held, whole);
    }
}

TEST_F(Registries, AHeldListIsTheListAcrossDeletionsUndoAndRedo) {
    PWModelTable* table = design.customer;
    PWModelView* view = design.view;
    // Only an empty schema is deleted.
    for (PWModelTable* each : {design.customer, design.orders}) each->setModelDBSchema(nullptr);
    view->setModelDBSchema(nullptr);
    // Three rounds give every list below its minimum of three objects, whatever the design itself
    // brings.
    for (const std::string suffix : {"1", "2", "3"}) {
        PWModelTable* added = nullptr;
        model->cmdCreateModelTable(&added, ("t" + suffix).c_str(), nullptr);
        addView(("v" + suffix).c_str(), nullptr, "SELECT 1");
        model->cmdCreateModelDBSchema(nullptr, ("s" + suffix).c_str());
        // Each of these relations also gets a connector when the diagram is drawn, which is where
        // the list of connectors takes its objects from.
        model->cmdCreateModelRelation(nullptr, ("fk" + suffix).c_str(), nullptr, added, design.orders, false);
        table->createModelField(nullptr, ("c" + suffix).c_str());
        table->createModelIndex(nullptr, ("ix" + suffix).c_str());
        table->createModelCheck(nullptr, ("ck" + suffix).c_str());
        table->createModelUnique(nullptr, ("uq" + suffix).c_str());
        table->createModelTrigger(nullptr, ("tr" + suffix).c_str());
        table->createModelRule(nullptr, ("ru" + suffix).c_str());
        table->createModelExclude(nullptr, ("ex" + suffix).c_str());
        view->createModelRule(nullptr, ("vr" + suffix).c_str());
    }
    // A view's connector leaves only with one of its boxes: the connectors are those of the keys.
    view->setSelectSQL("SELECT 1");
    PWDiagram* diagram = drawAll(*model);
    // A box takes its connectors' names out of the same list, so the shapes are notes, on a sheet of their own.
    PWDiagram* sheet = nullptr;
    model->createDiagram(&sheet, "notes");
    for (int i = 0; i < 3; ++i) {
        sheet->createDiagramNote(nullptr, PWMakePoint(20 + 300 * i, 20), "note " + std::to_string(i));
        sheet->createDiagramLayer(nullptr, PWMakeRect(20 + 300 * i, 900, 200, 100), "layer " + std::to_string(i));
    }
    // The history starts empty, so the undo and redo below can only move over the deletions.
    model->resetHistory();

    PWModel& m = *model;
    // The diagram is taken from the object itself, so the one function serves the shapes and
    // layers of the sheet as well as the connectors of the other diagram.
    const auto inDiagram = [](PWDiagramObject* object) { return object->getDiagram()->cmdDeleteDiagramObject(object); };
    expectHeldAcrossDeletions("tables", m, m.getModelTables(), [&](auto* each) { return m.cmdDeleteModelTable(each); });
    expectHeldAcrossDeletions("views", m, m.getModelViews(), [&](auto* each) { return m.cmdDeleteModelView(each); });
    expectHeldAcrossDeletions("relations", m, m.getModelRelations(),
                              [&](auto* each) { return m.cmdDeleteModelRelation(each); });
    expectHeldAcrossDeletions("schemas", m, m.getModelDBSchemas(),
                              [&](auto* each) { return m.cmdDeleteModelDBSchema(each); });
    expectHeldAcrossDeletions("columns", m, *table->getFields(),
                              [&](auto* each) { return table->cmdDeleteModelField(each, true); });
    expectHeldAcrossDeletions("indexes", m, *table->getIndexes(),
                              [&](auto* each) { return table->cmdDeleteModelIndex(each); });
    expectHeldAcrossDeletions("checks", m, *table->getChecks(),
                              [&](auto* each) { return table->cmdDeleteModelCheck(each); });
    expectHeldAcrossDeletions("uniques", m, *table->getUniques(),
                              [&](auto* each) { return table->cmdDeleteModelUnique(each); });
    expectHeldAcrossDeletions("triggers", m, *table->getTriggers(),
                              [&](auto* each) { return table->cmdDeleteModelTrigger(each); });
    expectHeldAcrossDeletions("table rules", m, *table->getRules(),
                              [&](auto* each) { return table->cmdDeleteModelRule(each); });
    expectHeldAcrossDeletions("excludes", m, *table->getExcludes(),
                              [&](auto* each) { return table->cmdDeleteModelExclude(each); });
    expectHeldAcrossDeletions("view rules", m, *view->getRules(),
                              [&](auto* each) { return view->cmdDeleteModelRule(each); });
    expectHeldAcrossDeletions("shapes", m, *sheet->getShapes(), inDiagram);
    expectHeldAcrossDeletions("connectors", m, *diagram->getRelations(), inDiagram);
    expectHeldAcrossDeletions("layers", m, *sheet->getGroups(), inDiagram);
}

TEST_F(Registries, AChildTakenOutBehindTheHistoryDoesNotStopTheUndoOfItsStep) {
    PWModelTable* table = nullptr;
    PWModelCheck* check = nullptr;
    // The macro makes the table and its check one step, so its undo has to deal with both.
    model->getUndoManager()->startMacro();
    model->cmdCreateModelTable(&table, "t", nullptr);
    table->cmdCreateModelCheck(&check, "ck");
    model->getUndoManager()->endMacro(false, nullptr, "both");
    // A plain removal, which the history does not see. The table no longer frees the check, so the
    // test takes it over in the line below.
    table->removeModelCheck(check);
    const std::unique_ptr<PWModelCheck> taken(check);
    model->undo();
    // The undo finds no check to take out of the table, and must still go on and take out the
    // table.
    EXPECT_EQ(model->indexOfModelTable(table), -1);
}

TEST_F(Registries, AColumnGoesWithAllThatHangsOnItAsOneStep) {
    drawAll(*model);
    for (PWModelTable* table : {design.customer, design.orders}) {
        // Always the first column, until none is left, so the run passes through columns that
        // keys, indexes and relations use. Each must take those along, and its connectors in the
        // drawn diagram, within its own step.
        while (table->numberOfModelFields() > 0) {
            expectOneStep([&] { return table->cmdDeleteModelField(table->modelFieldAtIndex(0), true); });
        }
    }
    // Neither count can be negative, so a sum of 0 means that both are.
    EXPECT_EQ(model->numberOfModelRelations() + design.orders->numberOfModelIndexes(), 0);
}

/// A file names a table's schema by its entry in the schemas, so a schema goes only with the last table or view in it.
TEST_F(Registries, ASchemaThatStillHoldsATableOrViewIsNotDeleted) {
    PWModelDBSchema* shop = design.orders->getModelDBSchema();
    addView("v", "crm", "SELECT 1");
    PWModelDBSchema* crm = model->modelDBSchemaWithName("crm");
    PWModelDBSchema* empty = nullptr;
    model->cmdCreateModelDBSchema(&empty, "empty");
    model->resetHistory();
    const std::string before = snapshot(*model);

    // The first schema holds tables, the second only a view: either is enough to keep a schema.
    for (PWModelDBSchema* holding : {shop, crm}) {
        EXPECT_EQ(model->cmdDeleteModelDBSchema(holding), PWStatusModelDBSchemaNotEmpty);
        EXPECT_EQ(model->getLastStatus(), PWStatusModelDBSchemaNotEmpty);
        // The plain deletion follows the same rule as the undoable one.
        EXPECT_EQ(model->deleteModelDBSchema(holding, nullptr), PWStatusModelDBSchemaNotEmpty);
    }
    EXPECT_EQ(model->getUndoCount(), 0);
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(snapshotOfReloaded(*model), before);

    expectOneStep([&] { return model->cmdDeleteModelDBSchema(empty); });
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

/// The count of a schema is kept by the tables and views that enter and leave it, and by nothing else.
TEST_F(Registries, ASchemaCountsTheTablesThatEnterAndLeaveIt) {
    PWModelDBSchema* shop = design.orders->getModelDBSchema();
    // The design's own count is read rather than written down here, so the test depends only on
    // the change by one.
    const int held = shop->getTableCount();
    PWModelDBSchema* other = nullptr;
    ASSERT_EQ(model->cmdCreateModelDBSchema(&other, "other"), PWStatusSuccess);

    ASSERT_EQ(design.orders->cmdSetModelDBSchema(other), PWStatusSuccess);
    EXPECT_EQ(shop->getTableCount(), held - 1);
    EXPECT_EQ(other->getTableCount(), 1);
    // Only the move is undone. The creation of the other schema is an earlier step, so that schema
    // is still there to be asked for its count.
    model->undo();
    EXPECT_EQ(shop->getTableCount(), held);
    EXPECT_EQ(other->getTableCount(), 0);
}

/// The count is of what the model holds: a table or view outside it, linked or not, counts for nothing.
TEST_F(Registries, ASchemaCountsOnlyWhatTheModelHoldsInIt) {
    PWModelDBSchema* s = nullptr;
    ASSERT_EQ(model->cmdCreateModelDBSchema(&s, "s"), PWStatusSuccess);
    model->resetHistory();

    // The table is given the model when it is made, but stands in none of its lists. Its link to
    // the schema is accepted below and still adds nothing to the count.
    auto outside = std::make_unique<PWModelTable>(model.get(), "never_added");
    ASSERT_EQ(outside->setModelDBSchema(s), PWStatusSuccess);
    auto view = std::make_unique<PWModelView>(model.get(), "v_outside");
    ASSERT_EQ(view->setModelDBSchema(s), PWStatusSuccess);
    EXPECT_EQ(s->getTableCount(), 0);
    ASSERT_EQ(model->addModelObject(view.get()), PWStatusSuccess);
    // Adding the view makes the model its owner. The pointer is released only after the call
    // succeeded; until then the test would free the view itself.
    PWModelView* held = view.release();
    EXPECT_EQ(s->getTableCount(), 1);

    PWModelTable* table = nullptr;
    ASSERT_EQ(model->cmdCreateModelTable(&table, "t", "s"), PWStatusSuccess);
    EXPECT_EQ(s->getTableCount(), 2);
    ASSERT_EQ(model->removeModelObject(table), PWStatusSuccess);
    // Removal hands the table back to the caller, who must free it from here on.
    std::unique_ptr<PWModelTable> removed(table);
    EXPECT_EQ(s->getTableCount(), 1);
    ASSERT_EQ(removed->setModelDBSchema(nullptr), PWStatusSuccess);
    // Leaving and entering the schema again while outside the model moves the count neither down
    // nor up: it stays at 1, for the view.
    ASSERT_EQ(removed->setModelDBSchema(s), PWStatusSuccess);
    EXPECT_EQ(s->getTableCount(), 1);

    // The step of the deletion takes the emptied schema along, and its undo puts both back.
    ASSERT_EQ(model->cmdDeleteModelView(held), PWStatusSuccess);
    EXPECT_EQ(model->indexOfModelDBSchema(s), -1);
    model->undo();
    EXPECT_EQ(s->getTableCount(), 1);
    // Refused because of the view alone. The two tables outside the model also name the schema,
    // but do not count.
    EXPECT_EQ(model->removeModelObject(s), PWStatusModelDBSchemaNotEmpty);

    ASSERT_EQ(model->removeModelObject(held), PWStatusSuccess);
    view.reset(held);
    EXPECT_EQ(s->getTableCount(), 0);
    // With the count at 0 the schema may go, although the tables outside still point at it. From
    // here on the test owns it.
    EXPECT_EQ(model->removeModelObject(s), PWStatusSuccess);
    // What still names the schema outside the model goes first, as a host would let it.
    removed.reset();
    outside.reset();
    view.reset();
    delete s;
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

/// A table that outlives its model does not read the model's schemas as it goes.
TEST(SchemaCount, ATableDeletedAfterItsModelReadsNothingOfIt) {
    auto model = makeModel(DatabaseTypePostgreSQL);
    PWModelTable* table = nullptr;
    ASSERT_EQ(model->cmdCreateModelTable(&table, "t", "s"), PWStatusSuccess);
    ASSERT_EQ(model->removeModelObject(table), PWStatusSuccess);
    std::unique_ptr<PWModelTable> outlives(table);
    // The schema is freed together with the model, while the table that was in it lives on. A
    // table that tried to lower the schema's count as it goes would read freed memory, which shows
    // as a crash or a sanitizer's report, not as a failed expectation.
    model.reset();
    outlives.reset();
}

TEST_F(Registries, RenamingWithAMoveRewritesExactlyTheReferencesToThatTable) {
    // Each of the two halves, done alone, would meet another table.
    model->cmdCreateModelTable(nullptr, "client", "shop");
    model->cmdCreateModelTable(nullptr, "customer", "crm");
    // The view lies in shop, so its bare client means shop.client. The text names all three
    // tables: the one renamed, the one whose name it takes and the one whose schema it enters.
    PWModelView* all =
        addView("v", "shop", "SELECT shop.customer.id, a.id FROM shop.customer, client a, crm.customer b");
    drawAll(*model);

    expectOneStep([&] { return design.customer->cmdRename("client", "crm"); });
    EXPECT_EQ(model->modelTableWithNameAndSchema("client", "crm"), design.customer);
    // Only the two places that say shop.customer change. The bare client still means shop.client
    // and crm.customer is another table, so both stay. The new name is written with its schema, as
    // a bare client would now be read as the wrong table.
    EXPECT_EQ(all->getSelectSQL(), R"(SELECT "crm"."client".id, a.id FROM "crm"."client", client a, crm.customer b)");
    EXPECT_THAT(design.view->getSelectSQL(), testing::HasSubstr(R"(FROM "crm"."client" c JOIN orders o)"));
    // The name is checked in the schema that the table would go to, shop, and not in crm, where it
    // lies now and where orders is free.
    EXPECT_EQ(design.customer->cmdRename("orders", "shop"), PWStatusNameUsedByOtherObject);
}

TEST_F(Registries, AMoveToASchemaObjectIsRefusedBesideATableOrViewOfTheSameName) {
    PWModelTable* orders = nullptr;
    PWModelTable* bigOrders = nullptr;
    model->cmdCreateModelTable(&orders, "orders", "crm");
    model->cmdCreateModelTable(&bigOrders, "big_orders", "crm");
    model->resetHistory();
    PWModelDBSchema* shop = design.orders->getModelDBSchema();
    PWModelDBSchema* crm = orders->getModelDBSchema();
    const std::string before = snapshot(*model);

    // The first move meets a table in shop, the second the view big_orders there. The third goes
    // the other way, a view meeting a table in crm.
    EXPECT_EQ(orders->cmdSetModelDBSchema(shop), PWStatusNameUsedByOtherObject);
    EXPECT_STREQ(model->getLastStatusMessage(), "PWNameUsedByOtherObject");
    EXPECT_EQ(bigOrders->cmdSetModelDBSchema(shop), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(design.view->cmdSetModelDBSchema(crm), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(model->getUndoCount(), 0);
    // The cast picks the overload that takes a schema object, since another one takes a name. No
    // schema is a valid place to move to, and no other table called orders lies there.
    expectOneStep([&] { return orders->cmdSetModelDBSchema(static_cast<PWModelDBSchema*>(nullptr)); });
}

/// What a command is handed to work on must be one of the model's own: anything else is refused, as the last status,
/// and leaves both models as they were.
TEST(Refusals, ObjectsOfAnotherModelAndNullAreRefused) {
    using Mine = Design;
    using Theirs = Design;
    // Each row names the case for the trace, the status expected and the call. Mine and Theirs are
    // one type under two names, so the compiler does not notice when a row mixes them up.
    const struct {
        const char* what;
        PWStatus status;
        std::function<PWStatus(PWModel&, const Mine&, const Theirs&)> call;
    } refusals[] = {
        {"another model's view made a table", PWStatusModelViewNotExist,
         [](PWModel& model, const Mine&, const Theirs& theirs) { return model.cmdConvertViewToTable(theirs.view); }},
        {"no view made a table", PWStatusModelViewNotExist,
         [](PWModel& model, const Mine&, const Theirs&) { return model.cmdConvertViewToTable(nullptr); }},
        {"another table's column put in the key", PWStatusModelFieldNotExist,
         [](PWModel&, const Mine& mine, const Theirs&) {
             // The column belongs to the same model but to another table, which is already too
             // far: a key takes columns of its own table only.
             return mine.orders->getModelPrimaryKey()->cmdSetModelFieldPrimaryKey(
                 mine.customer->modelFieldWithName("name"), true);
         }},
        {"another model's column put in the key", PWStatusModelFieldNotExist,
         [](PWModel&, const Mine& mine, const Theirs& theirs) {
             // The table of the key has a column called total as well. The refusal shows that the
             // object itself is looked for, not its name.
             return mine.orders->getModelPrimaryKey()->cmdSetModelFieldPrimaryKey(
                 theirs.orders->modelFieldWithName("total"));
         }},
        {"no column put in the key", PWStatusModelFieldNotExist,
         [](PWModel&, const Mine& mine, const Theirs&) {
             return mine.orders->getModelPrimaryKey()->cmdSetModelFieldPrimaryKey(nullptr, true);
         }},
        {"a table moved to another model's schema", PWStatusModelDBSchemaNotExist,
         [](PWModel&, const Mine& mine, const Theirs& theirs) {
             return mine.orders->cmdSetModelDBSchema(theirs.orders->getModelDBSchema());
         }},
        {"a view moved to another model's schema", PWStatusModelDBSchemaNotExist,
         [](PWModel&, const Mine& mine, const Theirs& theirs) {
             return mine.view->cmdSetModelDBSchema(theirs.view->getModelDBSchema());
         }},
        {"no relation deleted", PWStatusModelRelationNotExist,
         [](PWModel& model, const Mine&, const Theirs&) {
             // Index 99 lies past the end of the list. What the lookup answers for it is refused
             // in the same way as a relation of another model.
             return model.cmdDeleteModelRelation(model.modelRelationAtIndex(99));
         }},
        {"another model's relation deleted", PWStatusModelRelationNotExist,
         [](PWModel& model, const Mine&, const Theirs& theirs) {
             return model.cmdDeleteModelRelation(theirs.relation);
         }},
        {"no schema deleted", PWStatusModelDBSchemaNotExist,
         [](PWModel& model, const Mine&, const Theirs&) { return model.cmdDeleteModelDBSchema(nullptr); }},
        {"another model's table deleted", PWStatusModelTableNotExist,
         [](PWModel& model, const Mine&, const Theirs& theirs) { return model.cmdDeleteModelTable(theirs.orders); }},
        {"no view deleted", PWStatusModelViewNotExist,
         [](PWModel& model, const Mine&, const Theirs&) { return model.cmdDeleteModelView(nullptr); }},
        {"a box for another model's table", PWStatusModelTableNotExist,
         [](PWModel& model, const Mine&, const Theirs& theirs) {
             return model.getActiveDiagram()->cmdCreateDiagramTableFromModelTable(nullptr, theirs.orders, {10, 10});
         }},
        {"a box for no table", PWStatusModelTableNotExist,
         [](PWModel& model, const Mine&, const Theirs&) {
             return model.getActiveDiagram()->cmdCreateDiagramTableFromModelTable(nullptr, nullptr, {10, 10});
         }},
        {"a box for another model's view", PWStatusModelViewNotExist,
         [](PWModel& model, const Mine&, const Theirs& theirs) {
             return model.getActiveDiagram()->cmdCreateDiagramViewFromModelView(nullptr, theirs.view, {10, 10});
         }},
        {"a box for no view", PWStatusModelViewNotExist,
         [](PWModel& model, const Mine&, const Theirs&) {
             return model.getActiveDiagram()->cmdCreateDiagramViewFromModelView(nullptr, nullptr, {10, 10});
         }},
        {"a view's connector between no boxes", PWStatusDiagramObjectNotExist,
         [](PWModel& model, const Mine&, const Theirs&) {
             return model.getActiveDiagram()->cmdCreateDiagramViewRelation(nullptr, nullptr, nullptr);
         }},
        {"the connectors of no view box brought up to date", PWStatusDiagramObjectNotExist,
         [](PWModel& model, const Mine&, const Theirs&) {
             return model.getActiveDiagram()->cmdUpdateDiagramViewRelation(nullptr);
         }},
        {"another table's key set as the key", PWStatusModelFieldNotExist,
         [](PWModel&, const Mine& mine, const Theirs&) {
             // The attributes to copy name columns that this table does not have. The rows below
             // go by the same rule: the status tells what was not found, tables for a relation,
             // and columns for an index, a unique or an exclusion.
             return mine.orders->getModelPrimaryKey()->cmdSetModelPrimaryKey(mine.customer->getModelPrimaryKey());
         }},
        {"another model's relation set as a relation", PWStatusModelTableNotExist,
         [](PWModel&, const Mine& mine, const Theirs& theirs) {
             return mine.relation->cmdSetModelRelation(theirs.relation);
         }},
        {"another model's index set as an index", PWStatusModelFieldNotExist,
         [](PWModel&, const Mine& mine, const Theirs& theirs) {
             return mine.orders->getIndexes()->front()->cmdSetModelIndex(theirs.orders->getIndexes()->front());
         }},
        {"another model's unique set as a unique", PWStatusModelFieldNotExist,
         [](PWModel&, const Mine& mine, const Theirs& theirs) {
             return mine.customer->getUniques()->front()->cmdSetModelUnique(theirs.customer->getUniques()->front());
         }},
        {"another model's exclusion set as an exclusion", PWStatusModelFieldNotExist,
         [](PWModel&, const Mine& mine, const Theirs& theirs) {
             return mine.orders->getExcludes()->front()->cmdSetModelExclude(theirs.orders->getExcludes()->front());
         }},
        {"the physical attributes of another model's table taken", PWStatusModelTableNotExist,
         [](PWModel& model, const Mine&, const Theirs& theirs) {
             return model.cmdRemovePhysicalTableAttributes(theirs.orders);
         }},
        {"the physical attributes of no table taken", PWStatusModelTableNotExist,
         [](PWModel& model, const Mine&, const Theirs&) { return model.cmdRemovePhysicalTableAttributes(nullptr); }},
        {"the physical attributes of no view taken", PWStatusModelViewNotExist,
         [](PWModel& model, const Mine&, const Theirs&) { return model.cmdRemovePhysicalViewAttributes(nullptr); }},
        {"the physical attributes of no relation taken", PWStatusModelRelationNotExist,
         [](PWModel& model, const Mine&, const Theirs&) { return model.cmdRemovePhysicalRelationAttributes(nullptr); }},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // Both models are new for each row, so a call that did change something cannot spoil the
        // rows after it.
        const auto model = makeModel(DatabaseTypePostgreSQL);
        const auto other = makeModel(DatabaseTypePostgreSQL);
        const Mine mine = buildDesign(*model);
        const Theirs theirs = buildDesign(*other, "crm");
        // The rows about boxes and connectors use the active diagram without checking for null, so
        // there has to be one before the call.
        drawAll(*model);
        const std::string before = snapshot(*model);
        const std::string otherBefore = snapshot(*other);

        EXPECT_EQ(refusal.call(*model, mine, theirs), refusal.status);
        EXPECT_EQ(model->getLastStatus(), refusal.status);
        // Compared inside EXPECT_TRUE, so that a difference fails without printing both texts in
        // full.
        EXPECT_TRUE(snapshot(*model) == before);
        EXPECT_TRUE(snapshot(*other) == otherBefore);
        EXPECT_EQ(model->getUndoCount(), 0);
    }
}

TEST_F(Registries, RenamesAndCommentsThatChangeNothingRecordNothing) {
    // SQL Server ignores the case of names. That makes "SHOP" below the schema where the table
    // already is, and the rename no change at all.
    model->setDatabaseType(DatabaseTypeSQLServer);
    // A null name or schema means to keep the present one.
    EXPECT_EQ(design.orders->cmdRename(nullptr, nullptr), PWStatusSuccess);
    EXPECT_EQ(design.orders->cmdRename("orders", "SHOP"), PWStatusSuccess);
    EXPECT_EQ(design.customer->cmdChangeComment("Who buys"), PWStatusSuccess);
    EXPECT_EQ(design.orders->cmdSetModelDBSchema(design.orders->getModelDBSchema()), PWStatusSuccess);
    EXPECT_EQ(design.view->cmdSetModelDBSchema(design.view->getModelDBSchema()), PWStatusSuccess);
    EXPECT_EQ(model->getUndoCount(), 0);

    // The same name in another case is still a change of what is stored, so it is recorded, and
    // the table does not count as the other object that uses the name.
    expectOneStep([&] { return design.orders->cmdRename("ORDERS", nullptr); });
    expectOneStep([&] { return design.orders->cmdChangeComment(""); });
    // For a comment, null clears it just as an empty text does. This differs from a rename, where
    // null keeps what is there.
    expectOneStep([&] { return design.customer->cmdChangeComment(nullptr); });
}

}  // namespace
}  // namespace plotweave::test
