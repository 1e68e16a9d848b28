/*
 * Pastes copied, altered and damaged records into models and checks the objects, boxes and
 * connectors that result. Most tests copy the fixture's design, may edit the parsed record and
 * serialise it back into the shared bytes, paste, and compare snapshots around undo. Between them
 * they cover how copies are named, how relations find their tables, when existing objects are
 * reused instead of copied, and what happens to input that load refuses. The last test runs the
 * exported SQL of pasted tables on database servers.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <string>

#include "clipboard/ClipboardFixture.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/TableChildren.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Export.h"
#include "support/Printers.h"
#include "support/Server.h"
#include "support/TestViewer.h"

namespace plotweave::test {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

/// What a file says of the diagram, in an order that does not depend on the order of making.
std::multiset<std::string> entriesOf(const PWDiagram& diagram) {
    GDiagram record;
    diagram.save(&record);
    // A multiset ignores the order but still counts equal entries, so a connector that was lost or
    // doubled would show.
    std::multiset<std::string> entries;
    for (const auto& entry : record.shape()) entries.insert(entry.DebugString());
    for (const auto& entry : record.viewrelation()) entries.insert(entry.DebugString());
    for (auto& entry : *record.mutable_relation()) {
        entry.clear_linkedname();  // Pasting fits it to its text.
        entries.insert(entry.DebugString());
    }
    return entries;
}

int boxesOn(const PWDiagram& diagram) {
    return static_cast<int>(std::ranges::count_if(*diagram.getShapes(), [](const PWDiagramObject* object) {
        // Lines, layers and other shapes are left out, so the result can be held against the
        // number of tables and views.
        return object->getObjectType() == PWDiagramObjectTypeTable ||
               object->getObjectType() == PWDiagramObjectTypeView;
    }));
}

PWModelRelation* link(PWModelTable* source, PWModelTable* target, const char* name, const char* column) {
    PWModelRelation* relation = nullptr;
    source->getModel()->cmdCreateModelRelation(&relation, name, nullptr, source, target, false);
    relation->addSourceField(source->modelFieldWithName(column));
    // The target column is always "id", so the target table must have one; the caller chooses the
    // source column.
    relation->addTargetField(target->modelFieldWithName("id"));
    return relation;
}

TEST_F(Clipboard, CopiesBesideTheirOriginalsGetTheirOwnNamesAndConnectorsInOneStep) {
    design.customer->setModelPrimaryKeyName("pk_customer");
    const std::string before = snapshot(*model);
    // The primary key name was set without a command, so the paste accounts for the single undo
    // step that is checked below.
    copyAndPaste();

    EXPECT_THAT(namesOf(model->getModelTables()),
                ElementsAre("customer", "orders", "customer_copy_1", "orders_copy_1"));
    EXPECT_THAT(namesOf(model->getModelViews()), ElementsAre("big_orders", "big_orders_copy_1"));
    PWModelTable* customer = table("customer_copy_1");
    PWModelTable* orders = table("orders_copy_1");
    EXPECT_STREQ(customer->getModelPrimaryKeyName(), "pk_customer_copy_1");
    // A key without a name stays without one: the suffix is added to existing names and does not
    // create any.
    EXPECT_STREQ(orders->getModelPrimaryKeyName(), "");
    EXPECT_THAT(namesOf(*customer->getUniques()), ElementsAre("uq_email_copy_1"));
    EXPECT_THAT(namesOf(*orders->getIndexes()), ElementsAre("ix_customer_copy_1"));
    EXPECT_THAT(namesOf(*orders->getExcludes()), ElementsAre("ex_id_copy_1"));
    EXPECT_THAT(namesOf(*orders->getChecks()), ElementsAre("ck_total")) << "PostgreSQL names checks per table";

    PWModelRelation* relation = orders->modelRelationAtIndex(0);
    ASSERT_TRUE(relation);
    // The copied foreign key has to lead to the copied customer table, and its column must be the
    // copy's too. A link back to the original would still have the right names.
    EXPECT_EQ(relation->getTargetTable(), customer);
    EXPECT_THAT(*relation->getTargetFields(), ElementsAre(customer->modelFieldWithName("id")));
    // After the paste the copies are selected and the originals are not, connectors included.
    EXPECT_TRUE(diagram->findDiagramRelationByModelRelation(relation)->getSelected());
    EXPECT_FALSE(diagram->findDiagramRelationByModelRelation(design.relation)->getSelected());

    const std::string after = snapshot(*model);
    ASSERT_EQ(model->getUndoCount(), 1);
    EXPECT_EQ(host.historyChanges.back().text, "PWCMDMacroPaste");
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
    model->redo();
    EXPECT_EQ(snapshot(*model), after);
}

/// The schema named "" is found by the empty schema name that the bytes give its tables and boxes.
/// No schema takes the empty name: objects put in it lie in none, and so do their copies, with their boxes and
/// connectors.
TEST_F(Clipboard, CopiesOfObjectsInTheEmptySchemaNameLandInNoneWithTheirBoxesAndConnectors) {
    open(DatabaseTypePostgreSQL, "");
    PWModelDBSchema* nameless = nullptr;
    EXPECT_EQ(model->cmdCreateModelDBSchema(&nameless, ""), PWStatusNewNameCannotBeEmpty);
    EXPECT_EQ(nameless, nullptr);
    // The tables are moved to the empty name by command, so the history is cleared before the
    // paste.
    for (PWModelTable* each : model->getModelTables()) ASSERT_EQ(each->cmdSetModelDBSchema(""), PWStatusSuccess);
    EXPECT_EQ(model->numberOfModelDBSchema(), 0);
    model->resetHistory();
    const std::size_t connectors = diagram->getRelations()->size();
    copyAndPaste();

    EXPECT_THAT(namesOf(model->getModelTables()),
                ElementsAre("customer", "orders", "customer_copy_1", "orders_copy_1"));
    for (const PWModelTable* each : model->getModelTables()) EXPECT_EQ(each->getModelDBSchema(), nullptr);
    // Two tables and one view make three boxes, and their copies make six. Boxes and connectors
    // are matched to objects by name and schema, so this fails if the empty schema name is not
    // recognised.
    EXPECT_EQ(boxesOn(*diagram), 6);
    EXPECT_EQ(diagram->getRelations()->size(), 2 * connectors);
    EXPECT_EQ(model->modelTableWithNameAndSchema("orders_copy_1", "")->modelRelationAtIndex(0)->getTargetTable(),
              model->modelTableWithNameAndSchema("customer_copy_1", ""));
    // Saving and loading must keep the copies in no schema as well.
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

TEST_F(Clipboard, NamesThatAreSharedByASchemaAreSetApart) {
    const std::pair<DatabaseType, std::string> cases[] = {{DatabaseTypeOracle, "_COPY_2"},
                                                          {DatabaseTypeSQLServer, "_copy_2"}};
    for (const auto& [type, suffix] : cases) {
        open(type);
        copyAndPaste();
        pasteInto(*model);
        // Two pastes add two tables each: the originals are at 0 and 1, the first copies at 2 and
        // 3, the second copies at 4 and 5.
        const PWModelTable* customer = model->modelTableAtIndex(4);
        const PWModelTable* orders = model->modelTableAtIndex(5);
        EXPECT_EQ(orders->nameText(), "orders" + suffix);
        // Unlike in PostgreSQL, the check gets a suffix here too, because these databases share
        // its name across the schema. For Oracle the suffix is in capitals.
        EXPECT_THAT(namesOf(*orders->getChecks()), ElementsAre("ck_total" + suffix));
        EXPECT_THAT(namesOf(*customer->getUniques()), ElementsAre("uq_email" + suffix));
        EXPECT_THAT(namesOf(*customer->getTriggers()), ElementsAre("tr_email" + suffix));
        EXPECT_THAT(namesOf(model->relationsFrom(orders)), ElementsAre("fk_orders_customer" + suffix));
        EXPECT_TRUE(diagram->findDiagramRelationByModelRelation(orders->modelRelationAtIndex(0))->getSelected());
    }
}

TEST_F(Clipboard, ACopyMayTakeTheNameOfAnotherPastedTable) {
    // The record is copied while the order table bears the very name that the copy of the customer
    // table will need. The paste turns "customer" into "customer_copy_1" and the record's own
    // "customer_copy_1" into "customer_copy_1_copy_1". The relation must follow the tables of the
    // record through this change; looking up the recorded name afterwards would find the wrong
    // table.
    design.orders->cmdRename("customer_copy_1", nullptr);
    model->copy();
    design.orders->cmdRename("orders", nullptr);
    pasteInto(*model);

    const PWModelRelation* relation = model->modelRelationAtIndex(1);
    EXPECT_EQ(relation->getSourceTable(), table("customer_copy_1_copy_1"));
    EXPECT_EQ(relation->getTargetTable(), table("customer_copy_1"));
    EXPECT_TRUE(diagram->findDiagramRelationByModelRelation(relation)->getSelected());
}

TEST_F(Clipboard, ForeignKeysThatShareANameOrHaveNoneKeepTheirOwnConnectors) {
    // The first added key shares its name with the existing one but runs the other way; the other
    // two have no name and join the same two tables. Neither the name nor the pair of tables can
    // tell all four apart.
    link(design.customer, design.orders, "fk_orders_customer", "id");
    link(design.orders, design.customer, "", "id");
    link(design.orders, design.customer, "", "total");
    diagram->unselectAll();
    // Selecting anew takes in the connectors of the keys just made, which were not there when the
    // fixture selected everything.
    diagram->selectAll();
    for (int index = 0; index < model->numberOfModelRelations(); ++index) {
        // Bold on the odd indexes marks which connector belongs to which key, so a mix-up shows
        // after the paste.
        diagram->findDiagramRelationByModelRelation(model->modelRelationAtIndex(index))->setBold(index % 2 == 1);
    }
    model->cmdCut();
    pasteInto(*model);
    EXPECT_EQ(model->numberOfModelRelations(), 4);

    const auto other = makeModel(DatabaseTypeMariaDB);
    const PWDiagram* sheet = drawAll(*other);
    pasteInto(*other);
    ASSERT_THAT(namesOf(other->getModelRelations()),
                ElementsAre("fk_orders_customer", "fk_orders_customer_copy_1", "", ""));
    for (int index = 0; index < other->numberOfModelRelations(); ++index) {
        EXPECT_EQ(sheet->findDiagramRelationByModelRelation(other->modelRelationAtIndex(index))->getBold(),
                  index % 2 == 1);
    }
}

TEST_F(Clipboard, CutAndPasteLosesNothingAndCopiesNothing) {
    diagram->findDiagramTableByModelTable(design.orders)->setBold(true);
    const std::string before = snapshot(*model);
    const auto entries = entriesOf(*diagram);

    EXPECT_EQ(model->cmdCut(), PWStatusSuccess);
    EXPECT_EQ(host.historyChanges.back().text, "PWCMDMacroCut");
    EXPECT_TRUE(entriesOf(*diagram).empty());
    pasteInto(*model);
    EXPECT_EQ(entriesOf(*diagram), entries);
    // The elements are compared as pointers: after the paste the model holds the very same table
    // objects, not equal copies.
    EXPECT_THAT(model->getModelTables(), ElementsAre(design.customer, design.orders));

    ASSERT_EQ(model->getUndoCount(), 2);
    // Going to no command takes back both steps, the paste and the cut.
    model->gotoCommand(nullptr);
    EXPECT_EQ(snapshot(*model), before);
}

TEST_F(Clipboard, AnotherDiagramShowsTheSameObjectsUnlessOneOfThemHasChanged) {
    model->copy();
    PWDiagram* second = nullptr;
    model->createDiagram(&second, "second");
    model->setActiveDiagram(second);
    pasteInto(*model);
    // The lookup uses the original relation, so finding it proves that the second diagram shows
    // the existing object.
    EXPECT_TRUE(second->findDiagramRelationByModelRelation(design.relation));
    model->undo();

    for (PWModelObject* object : std::initializer_list<PWModelObject*>{design.orders, design.view, design.relation}) {
        // One changed object is enough to turn the whole paste into copies: the model then has
        // four tables, and even the unchanged customer table is not shown itself. The rewind at
        // the end of the round restores the comment, so the next round again differs in one
        // object.
        object->cmdChangeComment("changed");
        pasteInto(*model);
        EXPECT_EQ(model->numberOfModelTables(), 4) << object->nameText();
        EXPECT_FALSE(second->findDiagramTableByModelTable(design.customer)) << object->nameText();
        model->gotoCommand(nullptr);
    }
}

TEST_F(Clipboard, APasteIntoAnotherModelIsConvertedAndBringsItsSchema) {
    design.orders->getModelDBSchema()->changeComment("The shop");
    model->copy();
    const auto other = makeModel(DatabaseTypeSQLServer);
    const std::string before = snapshot(*other);
    pasteInto(*other);

    const PWModelTable* orders = other->modelTableWithNameAndSchema("orders", "shop");
    ASSERT_TRUE(orders);
    // The column was int4 in PostgreSQL. The exclusion constraint is dropped, since SQL Server has
    // none.
    EXPECT_STREQ(orders->modelFieldWithName("total")->getType(), "int");
    EXPECT_EQ(orders->numberOfModelExcludes(), 0);
    EXPECT_STREQ(orders->getModelDBSchema()->getComment(), "The shop");
    // The schema's count takes in the view along with the two tables.
    EXPECT_EQ(orders->getModelDBSchema()->getTableCount(), 3);
    other->undo();
    EXPECT_EQ(snapshot(*other), before);

    const auto logical = makeModel(DatabaseTypeGeneric);
    drawAll(*logical);
    pasteInto(*logical);
    // In the generic model the schema becomes part of the name, and the view arrives as a table.
    EXPECT_THAT(namesOf(logical->getModelTables()), ElementsAre("shop.customer", "shop.orders", "shop.big_orders"));
}

TEST_F(Clipboard, APointIsInThePixelsOfItsControl) {
    TestViewer viewer(model.get());
    viewer.setZoomRatio(2);
    model->copy();
    model->cmdPaste(bytes.data(), static_cast<int>(bytes.size()), {100, 200}, &viewer);
    // The point is given in pixels of the control, so at zoom 2 it must go through the viewer's
    // conversion before it is a place on the sheet.
    EXPECT_EQ(diagram->findDiagramTableByModelTable(table("customer_copy_1"))->getRect().origin,
              viewer.controlToSheet(PWMakePoint(100, 200)));
}

TEST_F(Clipboard, BytesThatAreNoModelChangeNothing) {
    model->copy();
    GModel incomplete = copiedRecord();
    // The view lacks a required field, so the bytes are well formed but do not parse as a complete
    // model. Serialising such a record takes the partial variant.
    incomplete.mutable_view(0)->clear_selectsql();
    const std::string before = snapshot(*model);
    for (const std::string& each :
         {"SELECT 1;"s, bytes.substr(0, bytes.size() / 2), incomplete.SerializePartialAsString()}) {
        bytes = each;
        pasteInto(*model);
    }
    // A null pointer with a positive length and a negative length must both be turned away before
    // any byte is read.
    EXPECT_EQ(model->cmdPaste(nullptr, 10, {}, nullptr), PWStatusSuccess);
    EXPECT_EQ(model->cmdPaste("x", -1, {}, nullptr), PWStatusSuccess);
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(model->getUndoCount(), 0);
}

/// The conversion that follows every paste leaves alone what a model of its database holds as it was built.
TEST_F(Clipboard, EmptyBytesChangeNothingAndAPasteOnlyAdds) {
    // Built this way, the model skips the conversion that the fixture usually runs, so a change
    // made to the existing objects by the paste's own conversion would be seen here.
    open(DatabaseTypePostgreSQL, "shop", /*asBuilt=*/true);
    const std::string before = snapshot(*model);
    EXPECT_EQ(model->cmdPaste(nullptr, 0, {10, 10}, nullptr), PWStatusSuccess);
    EXPECT_EQ(model->cmdPaste("", 0, {10, 10}, nullptr), PWStatusSuccess);
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(model->getUndoCount(), 0);

    GModel record;
    ASSERT_EQ(design.orders->save(record.add_table()), PWStatusSuccess);
    copyAndPaste();
    GModel after;
    ASSERT_EQ(design.orders->save(after.add_table()), PWStatusSuccess);
    // The original table is compared field by field with its record from before the paste: adding
    // copies must not alter it.
    EXPECT_EQ(after.DebugString(), record.DebugString());
    EXPECT_EQ(design.orders->getIndexes()->front()->getParallelDegree(), 1);
}

TEST_F(Clipboard, ARecordWithOddNamesStillGivesEveryTableAFreeOne) {
    open(DatabaseTypeSQLServer, "");
    model->copy();
    GModel record = copiedRecord();
    // The suffix makes a std::string that keeps the zero byte and what follows. Read as a C string
    // the name is just "customer", which is taken, so the copy must become "customer_copy_1".
    record.mutable_table(0)->set_name("customer\0hidden"s);
    record.mutable_table(0)->mutable_trigger(0)->set_name("tr_email\0hidden"s);
    record.mutable_table(1)->set_dbschemaname("unknown");
    // Nothing may be called by no name at all: such a table or view is passed over, as its box is.
    *record.add_table() = record.table(1);
    record.mutable_table(2)->set_name("");
    *record.add_view() = record.view(0);
    // This name starts with the zero byte, so as a C string it is empty, and the view is treated
    // like the nameless table above.
    record.mutable_view(1)->set_name("\0hidden"s);
    record.add_dbschema()->set_name("\0hidden"s);
    const std::size_t schemas = model->getModelDBSchemas().size();
    bytes = record.SerializeAsString();
    pasteInto(*model);
    // Neither the schema with the empty name nor the "unknown" one that a table refers to may be
    // added.
    EXPECT_EQ(model->getModelDBSchemas().size(), schemas);
    EXPECT_THAT(namesOf(model->getModelTables()),
                ElementsAre("customer", "orders", "customer_copy_1", "orders_copy_1"));
    EXPECT_THAT(namesOf(model->getModelViews()), ElementsAre("big_orders", "big_orders_copy_1"));
    EXPECT_EQ(statusOfReload(), PWStatusSuccess);
}

TEST_F(Clipboard, ARelationWhoseTableIsMissingIsLeftOutAndTheModelStaysWhole) {
    model->copy();
    GModel record = copiedRecord();
    ASSERT_GT(record.diagram(0).relation_size(), 0);
    record.mutable_relation(0)->set_targettablename("gone");
    bytes = record.SerializeAsString();
    const std::string before = snapshot(*model);
    const int relations = model->numberOfModelRelations();
    const size_t connectors = diagram->getRelations()->size();

    pasteInto(*model);
    // All of the record's relations come in except the one whose target is gone.
    EXPECT_EQ(model->numberOfModelRelations(), relations + record.relation_size() - 1);
    // The connectors would double, but the one of the missing relation is left out; the others,
    // such as that between view and table, are still copied.
    EXPECT_EQ(diagram->getRelations()->size(), 2 * connectors - 1);
    GModel saved;
    EXPECT_EQ(model->save(saved), PWStatusSuccess);
    EXPECT_THAT(Export{}.of(*model), testing::HasSubstr("customer_copy_1"));
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
}

/// A paste reads its records as load does: an object that holds a value which load refuses is left out, with its box,
/// its relations and their connectors, the refusal is the last status, the rest comes in, and the model saves a file
/// that loads. Settings that load refuses leave the whole record out.
TEST_F(Clipboard, WhatLoadRefusesIsLeftOutOfAPasteWithItsStatus) {
    // The damage is a plain function pointer, so the lambdas in the table cannot capture anything
    // and get the record as their argument.
    struct Case {
        const char* damage;
        void (*apply)(GModel&);
        PWStatus refusal;
        int tables, relations, boxes;  ///< How many of the record's come in.
    };
    // In the first case the customer table is refused, so one table of two comes in. The foreign
    // key needs both tables and is dropped, which leaves two boxes: the order table and the view.
    const Case cases[] = {
        {"a column length below -1", [](GModel& r) { r.mutable_table(0)->mutable_field(0)->set_length(-40); },
         PWStatusModelFieldError, 1, 0, 2},
        {"a scale beyond 1000", [](GModel& r) { r.mutable_table(1)->mutable_field(2)->set_decimal(5000); },
         PWStatusModelFieldError, 1, 0, 2},
        // Read under a derived name, as an index of a taken name is, rather than refused.
        {"a column name given twice",
         [](GModel& r) { r.mutable_table(0)->mutable_field(1)->set_name(r.table(0).field(0).name()); }, PWStatusSuccess,
         2, 1, 3},
        {"a cardinality that names none", [](GModel& r) { r.mutable_relation(0)->set_targettablecardinality(99); },
         PWStatusModelRelationError, 2, 0, 3},
        {"a box's colour beyond 255",
         [](GModel& r) {
             for (GDiagramShape& shape : *r.mutable_diagram(0)->mutable_shape()) {
                 // Table boxes are the ones damaged, but the view's box stays out too, as the
                 // expected 0 shows: a refused box ends the reading of the diagram. The tables and
                 // their relation belong to the model and still come in.
                 if (shape.has_table()) shape.mutable_table()->mutable_titlebarcolor()->set_r(300);
             }
         },
         PWStatusDiagramFontSizeIsInvalid, 2, 1, 0},
        {"a database type that names none", [](GModel& r) { r.set_databasetype(999); }, PWStatusModelInvalidFileFormat,
         0, 0, 0},
        // The nameless table comes first, and its refusal stays the last word over its box, which ends the diagram. The
        // relation still names the table that was copied, which the model holds.
        {"a table whose name is empty", [](GModel& r) { r.mutable_table(0)->set_name(""); },
         PWStatusNewNameCannotBeEmpty, 1, 1, 0},
        {"a table whose name is empty, and a later one refused",
         [](GModel& r) {
             r.mutable_table(0)->set_name("");
             r.mutable_table(1)->mutable_field(0)->set_length(-40);
         },
         PWStatusNewNameCannotBeEmpty, 0, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.damage);
        open(DatabaseTypePostgreSQL);
        model->copy();
        GModel record = copiedRecord();
        // The damage functions index into these lists without checking, so the sizes are settled
        // first.
        ASSERT_EQ(record.table_size(), 2);
        ASSERT_EQ(record.relation_size(), 1);
        each.apply(record);
        bytes = record.SerializeAsString();
        const std::string before = snapshot(*model);
        const int boxes = boxesOn(*diagram);

        pasteInto(*model);
        EXPECT_EQ(model->getLastStatus(), each.refusal);
        // The model starts with two tables and one relation, and the case says how many are added
        // to them.
        EXPECT_EQ(static_cast<int>(model->getModelTables().size()), 2 + each.tables);
        EXPECT_EQ(model->numberOfModelRelations(), 1 + each.relations);
        EXPECT_EQ(boxesOn(*diagram), boxes + each.boxes);
        EXPECT_EQ(statusOfReload(), PWStatusSuccess);
        model->undo();
        // One undo must be enough however much of the record came in, and must do no harm where
        // nothing did.
        EXPECT_EQ(snapshot(*model), before);
    }
}

/// A line's points are not its frame, so they come onto the sheet as a move puts them there: each point on the sheet,
/// also where the paste stops at a later entry that load refuses and moves nothing.
TEST_F(Clipboard, APastedLineComesOntoTheSheetAlsoWhereALaterEntryIsRefused) {
    struct Case {
        const char* damage;
        _PWPoint vertex;
        bool refusedLayer;
        PWStatus status;
    };
    const Case cases[] = {
        {"a point far below", {20, INT_MAX}, false, PWStatusSuccess},
        {"a point far below, and a layer of no colour", {20, INT_MAX}, true, PWStatusDiagramFontSizeIsInvalid},
        {"a point far to the left, and a layer of no colour", {INT_MIN, 40}, true, PWStatusDiagramFontSizeIsInvalid},
    };
    std::vector<_PWPoint> points = {{20, 40}, {200, 40}};
    PWDiagramLine* line = nullptr;
    ASSERT_EQ(diagram->createDiagramLine(&line, &points, "Line"), PWStatusSuccess);
    PWDiagramLayer* layer = nullptr;
    ASSERT_EQ(diagram->createDiagramLayer(&layer, PWMakeRect(300, 300, 100, 100), "Layer"), PWStatusSuccess);
    // With the selection narrowed to the line and the layer, the record holds exactly one shape
    // and one group, which the indexes below rely on.
    diagram->clearObjectSelection();
    line->setSelected(true);
    layer->setSelected(true);
    model->copy();
    const GModel copied = copiedRecord();
    // Making the line and the layer is dropped from the history, so the undo in the loop takes
    // back the paste and not them.
    model->resetHistory();
    const std::string before = snapshot(*model);
    const _PWSize sheet = diagram->getRealSheetSize();

    for (const Case& each : cases) {
        SCOPED_TRACE(each.damage);
        // A fresh copy for each case keeps the damage of one from reaching the next.
        GModel record = copied;
        GDiagram& stored = *record.mutable_diagram(0);
        ASSERT_EQ(stored.shape_size(), 1);
        GPoint& vertex = *stored.mutable_shape(0)->mutable_customshape()->mutable_line()->mutable_vertex(0);
        vertex.set_x(each.vertex.x);
        vertex.set_y(each.vertex.y);
        ASSERT_EQ(stored.group_size(), 1);
        if (each.refusedLayer) {
            // A red of -1 makes load refuse the layer, which comes after the line has been read.
            // In the other case the group is removed, so in both the line is the one object that
            // is pasted.
            stored.mutable_group(0)->mutable_layercolor()->set_r(-1);
        } else {
            stored.clear_group();
        }
        bytes = record.SerializeAsString();

        pasteInto(*model);
        EXPECT_EQ(model->getLastStatus(), each.status);
        const PWDiagram::Objects pasted = diagram->getSelectedDiagramObjects();
        ASSERT_EQ(pasted.size(), 1U);
        ASSERT_TRUE(pasted[0]->isKindOf<PWDiagramLine>());
        // With a first point at y = INT_MAX and a second at y = 40, moving the line as a whole
        // could not bring both onto the sheet, so each point is checked by itself.
        for (const _PWPoint point : *static_cast<PWDiagramLine*>(pasted[0])->getVertices()) {
            EXPECT_THAT(point.x, AllOf(Ge(0), Le(sheet.width)));
            EXPECT_THAT(point.y, AllOf(Ge(0), Le(sheet.height)));
        }
        EXPECT_EQ(statusOfReload(), PWStatusSuccess);
        model->undo();
        EXPECT_EQ(snapshot(*model), before);
    }
}

TEST_F(Clipboard, WhateverDamagedBytesAddIsUndoneInOneStep) {
    model->copy();
    // Opening another model and the rounds below overwrite or clear the shared bytes, so the
    // undamaged ones are kept aside.
    const std::string sound = bytes;
    const google::protobuf::LogSilencer aboutInvalidText;
    // The fixed seed gives the same sequence of damage on each run, so a failing round can be
    // repeated.
    std::mt19937 random(11);
    for (const DatabaseType type : {DatabaseTypePostgreSQL, DatabaseTypeSQLite, DatabaseTypeOracle}) {
        open(type);
        const std::string before = snapshot(*model);
        for (int round = 0; round < 200; ++round) {
            bytes = sound;
            // Flips one to three bits: round 0 flips one, round 2 flips three. The remainder binds
            // tighter than the shift, so the bit number lies between 0 and 7. Two flips may hit
            // the same bit and cancel out.
            for (int damage = 0; damage <= round % 3; ++damage) bytes[random() % bytes.size()] ^= 1 << random() % 8;
            pasteInto(*model);
            // Bytes that no longer parse add no step, anything else adds one. Asserting stops at
            // the first failure, since later rounds would start from a model that has already
            // changed.
            ASSERT_LE(model->getUndoCount(), 1);
            model->undo();
            ASSERT_EQ(snapshot(*model), before) << "database " << type << ", round " << round;
        }
    }
}

TEST_F(Clipboard, TheExportStillRunsOnRealServersAndTheCopiesKeepTheirKeys) {
    for (const DatabaseType type : kServerTypes) {
        SCOPED_TRACE(databaseName(type));
        open(type, "");
        design.customer->setModelPrimaryKeyName("pk_customer");
        // A trigger body in SQLite has to stand between BEGIN and END, so this statement replaces
        // the design's own.
        if (type == DatabaseTypeSQLite) design.customer->modelTriggerAtIndex(0)->setStatement("BEGIN SELECT 1; END");
        copyAndPaste();
        pasteInto(*model);

        Database database(type);
        ASSERT_TRUE(database.run(Export{.qualify = false}.of(*model)));

        EXPECT_TRUE(database.run("INSERT INTO customer_copy_2 VALUES (1, 'a@example.org', 'A')"));
        // The email and name differ, so the repeated id is what has to be refused: the copy kept
        // its primary key.
        EXPECT_FALSE(database.run("INSERT INTO customer_copy_2 VALUES (1, 'b@example.org', 'B')"));
        EXPECT_TRUE(database.run("INSERT INTO orders_copy_2 VALUES (1, 1, 5)"));
        // The same row was accepted by the second copy because its customer 1 exists. The first
        // copy must refuse it, as its foreign key leads to its own customer table, which is empty.
        // The original orders refuse it for the same reason.
        EXPECT_FALSE(database.run("INSERT INTO orders_copy_1 VALUES (1, 1, 5)"));
        EXPECT_FALSE(database.run("INSERT INTO orders VALUES (1, 1, 5)"));
    }
}

}  // namespace
}  // namespace plotweave::test
