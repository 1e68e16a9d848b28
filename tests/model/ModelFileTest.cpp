/*
 * Checks how a PWModel is written to a protobuf record or file and read back. The ModelFile tests
 * start from a PostgreSQL model with a small design and a path in a temporary folder; many take
 * the model's record, extend or spoil it, load it, and compare the status and a snapshot text with
 * what is expected. Several then save and load once more, to show that the result is stable. The
 * PlainSettings tests build models of their own, change the rules of names through plain setters
 * and check that the outcome still loads.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/shapes/PWDiagramShape.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/Design.h"
#include "support/Export.h"
#include "support/FileRoundTrip.h"
#include "support/FullDevice.h"
#include "support/RelationLists.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace plotweave::test {
namespace {

namespace fs = std::filesystem;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using namespace std::string_literals;

/// Gives every property in `message` a value that it did not have. Texts and numbers differ from field to field, and
/// flags are turned where bit `flagBit` of their number is set (all of them for -1), so that a mix-up shows.
void changeEveryProperty(Message& message, int flagBit) {
    // Fields that hold the names by which entries find one another. They are matched by field name
    // at every depth and left alone: a changed table name, for one, would cut its relations off,
    // and every object would get the same new name.
    static const std::set<std::string> references = {"name",
                                                     "dbSchemaName",
                                                     "tableName",
                                                     "fieldName",
                                                     "fieldExpr",
                                                     "sourceTableName",
                                                     "targetTableName",
                                                     "sourceDBSchemaName",
                                                     "targetDBSchemaName",
                                                     "sourceTableFieldName",
                                                     "targetTableFieldName"};
    const auto& access = *message.GetReflection();
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const FieldDescriptor* field = message.GetDescriptor()->field(i);
        if (references.contains(field->name())) continue;
        // The number decides which passes turn a flag. Field 4 gives 6, binary 110, so its flag is
        // turned for bits 1 and 2 and left alone for bit 0.
        const int number = field->number() + 2;
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            // MutableMessage creates a missing submessage, so its properties are filled in too. A
            // message type that held itself in a singular field would therefore recurse without
            // end.
            if (!field->is_repeated()) {
                changeEveryProperty(*access.MutableMessage(&message, field), flagBit);
                continue;
            }
            // Only entries that exist are changed; an empty list stays empty.
            for (int k = 0; k < access.FieldSize(message, field); ++k)
                changeEveryProperty(*access.MutableRepeatedMessage(&message, field, k), flagBit);
        } else if (field->is_repeated()) {
            // Assumes that a repeated field which holds no messages holds texts, as AddString
            // aborts on any other type.
            access.AddString(&message, field, field->name());
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            // The accented letter takes two bytes in UTF-8, so a text that is cut or converted by
            // single bytes shows.
            access.SetString(&message, field, "é " + field->name());
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT32) {
            access.SetInt32(&message, field, number);
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT64) {
            // Lies above what 32 bits hold: for number 6 the value is 1099511627782, which would
            // come back as 6 if it were squeezed through an int.
            access.SetInt64(&message, field, (1LL << 40) + number);
        } else {
            // `!=` serves as exclusive or: the flag is turned where the right side is true. The
            // test for a negative bit comes first because a shift by -1 is undefined. Fields of
            // the remaining types must all be bool, or GetBool aborts.
            const bool value = access.GetBool(message, field) != (flagBit < 0 || (number >> flagBit & 1));
            access.SetBool(&message, field, value);
            // Columns write only the flags that are set.
            if (!value && message.GetDescriptor() == GModelField::descriptor()) access.ClearField(&message, field);
        }
    }
}

// Uses EXPECT, as ASSERT works only in functions that return void; after a failed save the test
// goes on with whatever the record holds by then.
GModel recordOf(PWModel& model) {
    GModel record;
    EXPECT_EQ(model.save(record), PWStatusSuccess);
    return record;
}

// The members depend on their order: `path` is made from `folder`, and `design` from `model`. They
// are destroyed in reverse, so the folder goes last. `design` points at objects of `model`, so it
// must not be used once a load has replaced them.
class ModelFile : public testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.file("shop.model");
    std::unique_ptr<PWModel> model = makeModel(DatabaseTypePostgreSQL);
    Design design = buildDesign(*model);
};

TEST_F(ModelFile, EveryPropertySurvivesLoadingAndSaving) {
    // The first pass turns every flag, the other six go through bits 0 to 5. Two different numbers
    // below 64 differ in at least one of these bits, so in some pass one flag of a pair is turned
    // and the other is not, which reveals two fields that are swapped.
    for (int flagBit = -1; flagBit < 6; ++flagBit) {
        GModel record = recordOf(*model);
        for (auto& entry : *record.mutable_dbschema()) changeEveryProperty(entry, flagBit);
        for (auto& entry : *record.mutable_table()) changeEveryProperty(entry, flagBit);
        for (auto& entry : *record.mutable_view()) changeEveryProperty(entry, flagBit);
        for (auto& entry : *record.mutable_relation()) {
            changeEveryProperty(entry, flagBit);
            // Numbers that name a cardinality.
            entry.set_sourcetablecardinality(PWCardinalityZeroOrMore);
            entry.set_targettablecardinality(PWCardinalityOneOrMore);
        }
        writeFile(path, record.SerializeAsString());

        // Starts as a generic model, so the PostgreSQL type in the saved record can only have come
        // from the file.
        auto loaded = makeModel(DatabaseTypeGeneric);
        ASSERT_EQ(loaded->load(path.c_str()), PWStatusSuccess);
        // Compared as text first, which names the field that differs; the bytes of the file are
        // compared only after that.
        ASSERT_EQ(recordOf(*loaded).DebugString(), record.DebugString());
        ASSERT_EQ(loaded->save(path.c_str()), PWStatusSuccess);
        ASSERT_EQ(readFile(path), record.SerializeAsString());
    }
}

TEST_F(ModelFile, LoadingReplacesObjectsDiagramsAndHistory) {
    // Drawn twice, so that the file holds the two diagrams counted below.
    drawAll(*model);
    drawAll(*model);
    ASSERT_EQ(model->save(path.c_str()), PWStatusSuccess);
    // The yardstick: a model that held nothing before it loaded the same file.
    auto fresh = makeModel(DatabaseTypeGeneric);
    ASSERT_EQ(fresh->load(path.c_str()), PWStatusSuccess);
    // Leaves a history with a step to undo and one to redo, besides a missing table and a new
    // schema. The load has to sweep all of it away.
    model->cmdDeleteModelTable(design.orders);
    model->cmdCreateModelTable(nullptr, "extra", "other");
    model->undo();

    ASSERT_EQ(model->load(path.c_str()), PWStatusSuccess);
    EXPECT_EQ(snapshot(*model), snapshot(*fresh));
    EXPECT_EQ(model->numberOfDiagrams(), 2);
    // Neither count can be negative, so a sum of 0 means that both are.
    EXPECT_EQ(model->getUndoCount() + model->getRedoCount(), 0);
    EXPECT_FALSE(model->getModified());
    EXPECT_EQ(model->getActiveDiagram(), model->diagramAtIndex(0));

    model->cmdCreateModelTable(nullptr, "extra", nullptr);
    // The edit is followed by an emptied history, so this load finds no steps to discard and must
    // still leave the model unmodified.
    model->getUndoManager()->clearAllCommands();
    ASSERT_EQ(model->load(path.c_str()), PWStatusSuccess);
    EXPECT_FALSE(model->getModified());
}

TEST_F(ModelFile, AnOldFileGetsDefaultsAndItsNamesAreSetApart) {
    GModel record;
    record.set_databasetype(DatabaseTypeSQLServer);
    // SQL Server takes these two names for one, so the later table has to yield. The relation
    // below names its tables by exact spelling, and its source must follow the second table to its
    // new name, orders_copy_1.
    for (const char* name : {"Orders", "orders"}) record.add_table()->set_name(name);
    GModelRelation* relation = record.add_relation();
    relation->set_name("fk");
    relation->set_sourcetablename("orders");
    relation->set_targettablename("Orders");

    ASSERT_EQ(model->load(record), PWStatusSuccess);
    // The record names no version, level or case rule, so what follows are the values that stand
    // in for them. Once saved, the model writes version 104.
    EXPECT_EQ(model->getModelVersion(), 103);
    EXPECT_EQ(model->getModelLevel(), PWModelLevelPhysical);
    EXPECT_EQ(model->getDatabaseVersion(), version(12));
    EXPECT_FALSE(model->getForceCaseSensitive());
    EXPECT_STREQ(model->modelRelationAtIndex(0)->getSourceTable()->getName(), "orders_copy_1");
    EXPECT_STREQ(model->modelRelationAtIndex(0)->getTargetTable()->getName(), "Orders");
    // The load leaves one step in the history here, whereas a load that has no name to set apart
    // leaves none.
    EXPECT_EQ(model->getUndoCount(), 1);
    EXPECT_EQ(recordOf(*model).modelversion(), 104);

    // The same record now also holds a diagram that is refused. The case rule has to come out as
    // after the load that succeeded.
    GDiagram* refused = record.add_diagram();
    refused->set_name("d");
    refused->set_tablefontsize(0);
    EXPECT_EQ(model->load(record), PWStatusDiagramFontSizeIsInvalid);
    EXPECT_FALSE(model->getForceCaseSensitive());
}

TEST_F(ModelFile, EveryRelationIsLoadedAndOnlyARealClashIsRenamed) {
    // Loads a record into the fixture's model and returns the names of its relations, each closed
    // by a semicolon, so a relation without a name shows as a semicolon of its own.
    const auto namesAfterLoading = [&](DatabaseType type) {
        auto source = makeModel(type);
        // The same design in two schemas, which gives two relations of one name on different
        // tables.
        buildDesign(*source, "");
        buildDesign(*source, "shop");
        GModel record = recordOf(*source);
        // Each added relation is a copy of relation 1 and so lies on the same tables; only the
        // name is set anew.
        for (const char* name : {"fk_orders_customer", "", ""}) {
            *record.add_relation() = record.relation(1);
            record.mutable_relation()->rbegin()->set_name(name);
        }
        model->load(record);
        std::string names;
        for (const PWModelRelation* relation : model->getModelRelations()) names += relation->nameText() + ";";
        return names;
    };
    // The first two keep their name, as they belong to different tables. The added namesake shares
    // its table with the second and becomes fk_orders_customer_1. The two without a name don't
    // clash with each other and stay nameless, hence the two extra semicolons at the end.
    EXPECT_EQ(namesAfterLoading(DatabaseTypeMySQL), "fk_orders_customer;fk_orders_customer;fk_orders_customer_1;;;");
    // A second foreign key of one table clashes where each table keeps its own names too.
    EXPECT_EQ(namesAfterLoading(DatabaseTypeSQLite), "fk_orders_customer;fk_orders_customer;fk_orders_customer_1;;;");
}

TEST_F(ModelFile, ARefusedFileLeavesTheModelAsItWas) {
    // Puts one step into the history, so that the count of 1 at the end shows that the refused
    // loads left it alone.
    model->cmdCreateModelTable(nullptr, "unsaved", nullptr);
    const std::string before = snapshot(*model);
    // The records to be refused differ from the fixture's model in their database, and this one in
    // its paper as well, so that a load which applied settings before it checked them would show
    // in the snapshot.
    GModel tooNew = recordOf(*makeModel(DatabaseTypeOracle));
    tooNew.set_modelversion(200);
    tooNew.mutable_paper()->set_name("A5");
    GModel incomplete;
    // A table without its required name. SerializePartialAsString writes it all the same, as it
    // skips the check for required fields.
    incomplete.add_table();
    GModel unknownDatabase = recordOf(*makeModel(DatabaseTypeOracle));
    unknownDatabase.set_databasetype(99);
    GModel negativeDatabase = unknownDatabase;
    negativeDatabase.set_databasetype(-1);
    GModel unknownLevel = recordOf(*makeModel(DatabaseTypeOracle));
    unknownLevel.set_modellevel(9);
    GModel negativeLevel = unknownLevel;
    negativeLevel.set_modellevel(-1);
    // Half of a sound file, cut at a byte that need not end a field.
    const std::string whole = recordOf(*model).SerializeAsString();

    const std::pair<std::string, PWStatus> files[] = {
        {"not a model", PWStatusModelInvalidFileFormat},
        {whole.substr(0, whole.size() / 2), PWStatusModelInvalidFileFormat},
        {incomplete.SerializePartialAsString(), PWStatusModelInvalidFileFormat},
        {tooNew.SerializeAsString(), PWStatusModelVersionNotSupported},
        {unknownDatabase.SerializeAsString(), PWStatusModelInvalidFileFormat},
        {negativeDatabase.SerializeAsString(), PWStatusModelInvalidFileFormat},
        {unknownLevel.SerializeAsString(), PWStatusModelInvalidFileFormat},
        {negativeLevel.SerializeAsString(), PWStatusModelInvalidFileFormat},
    };
    for (const auto& [bytes, status] : files) {
        writeFile(path, bytes);
        EXPECT_EQ(model->load(path.c_str()), status);
        EXPECT_EQ(model->getLastStatus(), status);
    }
    EXPECT_EQ(model->load(folder.file("missing").c_str()), PWStatusModelInvalidFileFormat);
    // A folder in place of a file gets the same status as a path that leads nowhere.
    EXPECT_EQ(model->load(folder.path().c_str()), PWStatusModelInvalidFileFormat);
    // Compared once, after all the refused loads, as whatever any of them changed would still be
    // there.
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(model->getUndoCount(), 1);

    // The boundary from its other side: 199 is the last version that loads, 200 the first refused.
    tooNew.set_modelversion(199);
    EXPECT_EQ(model->load(tooNew), PWStatusSuccess);
}

TEST_F(ModelFile, APaperThatTheSettersWouldRefuseEndsTheLoadAndANarrowOneGrowsTheSheets) {
    drawAll(*model);
    const GModel sound = recordOf(*model);
    // Each call starts from the sound record, so only the name and the two side margins differ
    // from a paper that loads.
    const auto onPaper = [&](const char* name, double left, double right) {
        GModel record = sound;
        record.mutable_paper()->set_name(name);
        record.mutable_paper()->set_leftmargin(left);
        record.mutable_paper()->set_rightmargin(right);
        return record;
    };
    auto target = makeModel(DatabaseTypeGeneric);
    target->cmdCreateModelTable(nullptr, "unsaved", nullptr);
    const std::string before = snapshot(*target);

    // A4 is 1240 units wide, and 10.5 cm round up to 621 of them: sums that fit in centimetres can overrun the units.
    const GModel refused[] = {onPaper("", 0.5, 0.5),   onPaper("Foo", 0.5, 0.5),  onPaper("@4", 0.5, 0.5),
                              onPaper("A4", 15, 6.01), onPaper("A4", 10.5, 10.5), onPaper("A4", NAN, 0)};
    // Taken by value, because load wants a record that it may change and the array is const. The
    // last paper has a margin that is not a number: comparisons with it are false, so a plain test
    // for a sum that is too large would let it pass.
    for (GModel record : refused) {
        EXPECT_EQ(target->load(record), PWStatusPaperMarginsTooLarge) << record.paper().DebugString();
        EXPECT_TRUE(snapshot(*target) == before);
    }
    // The same margins through the setter, which has to agree with load: 621 and 621 units make
    // 1242, two more than the page has.
    PWPaper overrun("A4", 10.5, 10.5, 0.5, 0.5, PWPaperOrientationPortrait);
    EXPECT_EQ(model->setPaper(&overrun), PWStatusPaperMarginsTooLarge);

    // Pages 28 units wide, which the boxes pass: the sheet grows to hold them, and what lies beyond its most pages
    // comes onto it.
    GModel narrow = onPaper("A4", 10, 10.5);
    EXPECT_EQ(target->load(narrow), PWStatusSuccess);
    // 10 cm round up to 591 units and 10.5 cm to 621, which leaves 28 of 1240.
    EXPECT_EQ(target->getPaper()->getDrawableSize().width, 28);
    const PWDiagram& drawn = *target->diagramAtIndex(0);
    EXPECT_EQ(drawn.getSheetDimension().width, PWDiagram::kMaxSheetDimension);
    // Nothing was dropped to make the diagram fit: it has as many objects as the one it was saved
    // from.
    EXPECT_EQ(drawn.numberOfDiagramObjects(), model->diagramAtIndex(0)->numberOfDiagramObjects());
    EXPECT_TRUE(drawn.objectsFit(drawn.getSheetDimension(), target->getPaper()->getDrawableSize()));

    // A sound load afterwards leaves no trace of the narrow paper or the grown sheet.
    GModel copy = sound;
    ASSERT_EQ(target->load(copy), PWStatusSuccess);
    EXPECT_TRUE(snapshot(*target) == snapshot(*model));
}

/// A paper whose pages the boxes pass would have load grow the sheets: the restorer refuses it as the setter does, and
/// undo and redo still put back the papers of a step.
TEST_F(ModelFile, APaperThatTheDiagramsPassIsRefusedByTheRestorerAsByTheSetter) {
    drawAll(*model);
    const std::string before = snapshot(*model);
    // These side margins are the ones that a load accepts in the test above, where the sheets may
    // grow; here the drawn boxes stand in the way.
    const PWPaper narrow("A4", 10, 10.5, 0.5, 0.5, PWPaperOrientationPortrait);
    EXPECT_EQ(model->setPaper(&narrow), PWStatusObjectsOutsideDiagram);
    // The restorer returns nothing, so its refusal can be read only from the last status.
    model->restorePaper(narrow);
    EXPECT_EQ(model->getLastStatus(), PWStatusObjectsOutsideDiagram);
    EXPECT_EQ(snapshot(*model), before);

    // A paper that the diagrams do fit on, set as an undoable step, so that undo and redo have to
    // pass through the restorer's check and succeed.
    const PWPaper wide("A3", 0.5, 0.5, 0.5, 0.5, PWPaperOrientationLandscape);
    ASSERT_EQ(model->cmdSetPage(&wide), PWStatusSuccess);
    const std::string after = snapshot(*model);
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
    model->redo();
    EXPECT_EQ(snapshot(*model), after);
    EXPECT_EQ(snapshotOfReloaded(*model), after);
}

/// `record` with one more entry, a copy of `entry` under another name and schema.
template <class Entry>
GModel withCopy(GModel record, Entry* (GModel::*add)(), const Entry& entry, const std::string& name,
                const char* schema) {
    // `record` was passed by value, so adding to it leaves `entry`, which lies in the caller's
    // record, untouched.
    Entry* copy = (record.*add)();
    *copy = entry;
    copy->set_name(name);
    // Decided at compile time for each type of entry. A schema has no schema of its own, so for
    // one the line is left out and `schema` goes unused.
    if constexpr (requires { copy->set_dbschemaname(schema); }) copy->set_dbschemaname(schema);
    return record;
}

TEST_F(ModelFile, ANameThatARenameWouldRefuseEndsTheLoad) {
    const GModel sound = recordOf(*model);
    // The counts in the cases below start from these: one schema, two tables and one view.
    ASSERT_EQ(sound.dbschema_size(), 1);
    ASSERT_EQ(sound.table_size(), 2);
    ASSERT_EQ(sound.view_size(), 1);
    const GModelTable& table = sound.table(0);
    const GModelView& view = sound.view(0);
    const GModelDBSchema& schema = sound.dbschema(0);
    struct Case {
        GModel record;
        PWStatus status;
        int schemas, tables, views;  ///< What the model then holds.
    };
    // The counts show where a load stopped, as schemas are read first, then tables, then views. A
    // second "customer" in "shop" is refused after two tables, before any view: 1, 2, 0. In no
    // schema it clashes with nothing and makes three tables. The `s` after "\0hidden" keeps the
    // text beyond its zero character, where the name already ends for the model, so it counts as
    // empty.
    const Case cases[] = {
        {withCopy(sound, &GModel::add_table, table, "customer", "shop"), PWStatusNameUsedByOtherObject, 1, 2, 0},
        {withCopy(sound, &GModel::add_table, table, "", "shop"), PWStatusNewNameCannotBeEmpty, 1, 2, 0},
        {withCopy(sound, &GModel::add_table, table, "customer", ""), PWStatusSuccess, 1, 3, 1},
        // The view that comes later is the one refused.
        {withCopy(sound, &GModel::add_table, table, "big_orders", "shop"), PWStatusNameUsedByOtherObject, 1, 3, 0},
        {withCopy(sound, &GModel::add_view, view, "big_orders", "shop"), PWStatusNameUsedByOtherObject, 1, 2, 1},
        {withCopy(sound, &GModel::add_view, view, "\0hidden"s, "shop"), PWStatusNewNameCannotBeEmpty, 1, 2, 1},
        // A table takes its name from an index of a table read before it, which yields.
        {withCopy(sound, &GModel::add_table, table, "ix_customer", "shop"), PWStatusSuccess, 1, 3, 1},
        // A schema whose name the rules take for that of one read before, or for none, goes alone: what names it
        // finds what the rules say it names.
        {withCopy(sound, &GModel::add_dbschema, schema, "shop", ""), PWStatusSuccess, 1, 2, 1},
        {withCopy(sound, &GModel::add_dbschema, schema, "", ""), PWStatusSuccess, 1, 2, 1},
        {withCopy(sound, &GModel::add_dbschema, schema, "Shop", ""), PWStatusSuccess, 2, 2, 1},
    };
    // By value, as load takes a record that it may change.
    for (Case each : cases) {
        EXPECT_EQ(model->load(each.record), each.status) << each.record.ShortDebugString();
        EXPECT_EQ(model->getLastStatus(), each.status);
        EXPECT_EQ(model->getModelDBSchemas().size(), static_cast<std::size_t>(each.schemas));
        EXPECT_EQ(model->numberOfModelTables(), each.tables);
        EXPECT_EQ(model->getModelViews().size(), static_cast<std::size_t>(each.views));
        // What stays is sound: each schema counts what it holds, and the model saves and loads again.
        for (const PWModelDBSchema* schema : model->getModelDBSchemas()) {
            const auto in = [schema](const auto* object) { return object->getModelDBSchema() == schema; };
            // A schema's count takes tables and views together, so both lists are searched for
            // objects that point back at it.
            EXPECT_EQ(schema->getTableCount(), std::ranges::count_if(model->getModelTables(), in) +
                                                   std::ranges::count_if(model->getModelViews(), in));
        }
        // Even what a refused load leaves behind must be a model that a new one can load.
        GModel saved = recordOf(*model);
        EXPECT_EQ(makeModel(DatabaseTypeGeneric)->load(saved), PWStatusSuccess);
    }
}

/// What a file that `load` refuses leaves in a model: what came before the refused object, and nothing of it.
TEST_F(ModelFile, ARefusedObjectLeavesNothingOfItselfAndTheRestSavesAFileThatLoads) {
    PWDiagram* diagram = drawAll(*model);
    PWDiagramShape* figure = nullptr;
    diagram->createDiagramShape(&figure, {700, 700}, "figure", PWDiagramShapeTypeCloud);
    const GModel sound = recordOf(*model);
    const GDiagram& drawn = sound.diagram(0);
    // The cases below rely on these positions: shape 1 is the box of "orders" and shape 4, the
    // last of five, is the figure.
    ASSERT_EQ(drawn.shape(1).table().modeltablename(), "orders");
    ASSERT_TRUE(drawn.shape(4).has_customshape());
    ASSERT_EQ(drawn.viewrelation_size(), 2);
    // Hands out a fresh copy of the sound record for each case, with one change to its only
    // diagram.
    const auto changed = [&](const std::function<void(GDiagram&)>& change) {
        GModel record = sound;
        change(*record.mutable_diagram(0));
        return record;
    };
    // Null when the diagram has no box for that table, which is how the first case tells that
    // "orders" was left out while "customer" stayed.
    const auto boxOf = [](PWModel& loaded, const char* table) {
        return loaded.diagramAtIndex(0)->findDiagramTableByModelTable(
            loaded.modelTableWithNameAndSchema(table, "shop"));
    };
    struct Case {
        const char* what;
        GModel record;
        PWStatus status;
        std::function<bool(PWModel&)> holds;  ///< What is left of the file.
    };
    const Case cases[] = {
        {"a box before the sheet", changed([](GDiagram& d) { d.mutable_shape(1)->mutable_table()->set_x(-5); }),
         PWStatusObjectsOutsideDiagram,
         [&](PWModel& m) { return boxOf(m, "customer") && !boxOf(m, "orders") && m.numberOfDiagrams() == 1; }},
        {"a picture that cannot be read", changed([](GDiagram& d) {
             // Everything but the bytes of the picture is filled with usable values, so that only
             // they can be the reason for the refusal.
             GDiagramImage& picture = *d.add_shape()->mutable_image();
             picture.set_pngfile("not a picture");
             for (auto set : {&GDiagramImage::set_x, &GDiagramImage::set_y, &GDiagramImage::set_width,
                              &GDiagramImage::set_height}) {
                 (picture.*set)(10);
             }
             picture.set_name("picture");
             picture.set_opacity(1);
         }),
         PWStatusDiagramImageInvalid, [](PWModel& m) { return m.diagramAtIndex(0)->getShapes()->size() == 5; }},
        {"a box twice", changed([&](GDiagram& d) { *d.add_shape() = drawn.shape(0); }),
         PWStatusDiagramTableAlreadyExist, [](PWModel& m) { return m.diagramAtIndex(0)->getRelations()->size() == 2; }},
        {"a font size of 0", changed([](GDiagram& d) { d.set_tablefontsize(0); }), PWStatusDiagramFontSizeIsInvalid,
         [](PWModel& m) { return m.diagramAtIndex(0)->getDiagramTableFontSize() == 14; }},
        {"a table's name twice", withCopy(sound, &GModel::add_table, sound.table(1), "customer", "shop"),
         PWStatusNameUsedByOtherObject, [](PWModel& m) { return m.numberOfModelTables() == 2; }},
    };
    // Each case loads into a model that held something else, then saves what is left, loads that
    // and saves again; the two files must be equal byte for byte.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        auto target = makeModel(DatabaseTypeGeneric);
        target->cmdCreateModelTable(nullptr, "unsaved", nullptr);
        writeFile(path, each.record.SerializeAsString());
        EXPECT_EQ(target->load(path.c_str()), each.status);
        EXPECT_EQ(target->getLastStatus(), each.status);
        EXPECT_TRUE(each.holds(*target));

        ASSERT_EQ(target->save(path.c_str()), PWStatusSuccess);
        const std::string saved = readFile(path);
        auto reopened = makeModel(DatabaseTypeGeneric);
        EXPECT_EQ(reopened->load(path.c_str()), PWStatusSuccess) << reopened->getLastStatusMessage();
        ASSERT_EQ(reopened->save(path.c_str()), PWStatusSuccess);
        EXPECT_TRUE(readFile(path) == saved);
    }
}

/// The name of a connector or figure that lies off the sheet is brought onto it, where the sheet cannot grow to hold it
/// where it is, and one of a negative size takes the size of its text; the rest of the file is read.
TEST_F(ModelFile, ALinkedNameOffTheSheetIsBroughtOntoIt) {
    PWDiagram* drawn = drawAll(*model);
    drawn->createDiagramShape(nullptr, {700, 700}, "figure", PWDiagramShapeTypeCloud);
    // Compared after each load, to show that an ill-placed name is moved and neither it nor its
    // owner dropped.
    const std::size_t objects = drawn->numberOfDiagramObjects();
    const GModel sound = recordOf(*model);
    ASSERT_GE(sound.diagram(0).relation_size(), 1);
    const auto connectorName = [](GModel& record) {
        return record.mutable_diagram(0)->mutable_relation(0)->mutable_linkedname();
    };
    const auto figureName = [](GModel& record) {
        for (GDiagramShape& entry : *record.mutable_diagram(0)->mutable_shape()) {
            // Reading an absent `customshape` gives an empty default, so shapes of other kinds are
            // passed over without a null check and without adding anything to them.
            if (entry.customshape().has_cloud())
                return entry.mutable_customshape()->mutable_cloud()->mutable_linkedname();
        }
        // The cast gives this return the same type as the one above, without which the lambda's
        // return type could not be deduced.
        return static_cast<GDiagramLinkedName*>(nullptr);
    };
    struct Case {
        const char* what;
        // A plain function pointer suffices, as none of the lambdas below captures anything.
        void (*place)(GDiagramLinkedName&);
    };
    const Case cases[] = {
        {"before the sheet, of a negative width",
         [](GDiagramLinkedName& name) {
             name.set_x(-100000);
             name.set_width(-85);
         }},
        {"of a negative height", [](GDiagramLinkedName& name) { name.set_height(-1); }},
        {"beyond the sheet", [](GDiagramLinkedName& name) { name.set_y(1693); }},
        {"beyond the most pages", [](GDiagramLinkedName& name) { name.set_x(1'000'000); }},
    };
    // Wrapping gives the two lambdas one common type, which a braced list to loop over needs.
    // Every case is then tried on a connector's name and on a figure's.
    for (const auto& nameIn : {std::function(connectorName), std::function(figureName)}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.what);
            GModel record = sound;
            GDiagramLinkedName& name = *nameIn(record);
            // Read before the case changes the name. A width of -85, for instance, must come back
            // as the width that the name had here, and its untouched height as it was.
            const _PWSize written = {name.width(), name.height()};
            each.place(name);
            auto target = makeModel(DatabaseTypeGeneric);
            ASSERT_EQ(target->load(record), PWStatusSuccess) << target->getLastStatusMessage();
            const PWDiagram& diagram = *target->diagramAtIndex(0);
            EXPECT_EQ(diagram.numberOfDiagramObjects(), objects);
            EXPECT_TRUE(diagram.objectsFit(diagram.getSheetDimension(), target->getPaper()->getDrawableSize()));
            // Needs a variable of its own: `nameIn` takes a record it may change, and `read`
            // points into it.
            GModel saved = recordOf(*target);
            const GDiagramLinkedName& read = *nameIn(saved);
            EXPECT_GE(read.x(), 0);
            EXPECT_GE(read.y(), 0);
            // The text's size, which the name had when it was written.
            if (name.width() < 0 || name.height() < 0) {
                EXPECT_EQ(read.width(), written.width);
                EXPECT_EQ(read.height(), written.height);
            }
            // Saving and loading the corrected diagram again must not move anything further.
            EXPECT_EQ(snapshotOfReloaded(*target), snapshot(*target));
        }
    }
}

TEST_F(ModelFile, SchemasThatACaseConversionLeavesAliveLoadAgain) {
    // The conversion renames tables and views apart, but keeps the names of schemas that come to compare equal.
    const auto converted = [](const std::function<void(PWModel&)>& convert) {
        auto source = makeModel(DatabaseTypePostgreSQL);
        // PostgreSQL tells the two spellings apart, so this makes two schemas, each with a table
        // "customer".
        for (const char* schema : {"Shop", "shop"}) source->cmdCreateModelTable(nullptr, "customer", schema);
        convert(*source);
        EXPECT_EQ(source->getModelDBSchemas().size(), 2U);
        return recordOf(*source);
    };
    // Three ways to rules under which the two schemas compare equal: another database, another
    // case rule, another level. MySQL needs the second command, as there the case rule is a
    // setting of the model.
    GModel records[] = {
        converted([](PWModel& model) { model.cmdSetDatabaseType(DatabaseTypeSQLite); }),
        converted([](PWModel& model) {
            model.cmdSetDatabaseType(DatabaseTypeMySQL);
            model.cmdSetModelCaseSensitivity(PWModelCaseInsensitive);
        }),
        converted([](PWModel& model) { model.cmdSetModelLevel(PWModelLevelLogical); }),
    };
    for (GModel& record : records) {
        EXPECT_EQ(model->load(record), PWStatusSuccess) << model->getLastStatusMessage();
        EXPECT_EQ(model->getModelDBSchemas().size(), 2U);
        // Both tables must survive too, though their names were equal and their schemas now count
        // as one.
        EXPECT_EQ(model->numberOfModelTables(), 2);
    }
}

/// The plain setters rename apart, as the undoable ones do, what the new rules make share a namespace; nothing is
/// recorded.
TEST(PlainSettings, NamesThatTheNewRulesShareAreRenamedApartAndTheFileLoadsWhole) {
    // Names that differ only in case: two tables under the rules each case starts from, a clash
    // under those it ends with.
    const auto twoTables = [](PWModel& model) {
        for (const char* name : {"t", "T"}) model.cmdCreateModelTable(nullptr, name, nullptr);
    };
    // The foreign keys run in opposite directions and so belong to different tables, which
    // PostgreSQL allows under one name. The databases they are converted to want such names unique
    // beyond one table.
    const auto twoRelationsOfOneName = [](PWModel& model) {
        PWModelTable* t = nullptr;
        PWModelTable* u = nullptr;
        model.cmdCreateModelTable(&t, "t", nullptr);
        model.cmdCreateModelTable(&u, "u", nullptr);
        model.cmdCreateModelRelation(nullptr, "fk", nullptr, t, u, false);
        model.cmdCreateModelRelation(nullptr, "fk", nullptr, u, t, false);
    };
    // The inner lambda copies `type`, since the parameter is gone by the time the case runs.
    const auto toType = [](DatabaseType type) { return [type](PWModel& model) { model.setDatabaseType(type); }; };
    const auto insensitive = [](PWModel& model) { model.setModelCaseSensitivity(PWModelCaseInsensitive); };
    const struct {
        const char* label;
        DatabaseType from;
        std::function<void(PWModel&)> build, change;
    } cases[] = {
        {"PostgreSQL to MySQL", DatabaseTypePostgreSQL, twoRelationsOfOneName, toType(DatabaseTypeMySQL)},
        {"PostgreSQL to Oracle", DatabaseTypePostgreSQL, twoRelationsOfOneName, toType(DatabaseTypeOracle)},
        {"PostgreSQL to SQL Server", DatabaseTypePostgreSQL, twoRelationsOfOneName, toType(DatabaseTypeSQLServer)},
        {"MySQL insensitive", DatabaseTypeMySQL, twoTables, insensitive},
        {"MariaDB insensitive", DatabaseTypeMariaDB, twoTables, insensitive},
        {"PostgreSQL to generic", DatabaseTypePostgreSQL, twoTables, toType(DatabaseTypeGeneric)},
        {"PostgreSQL to SQLite", DatabaseTypePostgreSQL, twoTables, toType(DatabaseTypeSQLite)},
        {"PostgreSQL tables to SQL Server", DatabaseTypePostgreSQL, twoTables, toType(DatabaseTypeSQLServer)},
        {"PostgreSQL to the logical level", DatabaseTypePostgreSQL, twoTables,
         [](PWModel& model) { model.setModelLevel(PWModelLevelLogical); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        auto model = makeModel(each.from);
        each.build(*model);
        // Drawn before the change, so that renamed tables and relations already have boxes and
        // connectors that must keep pointing at them.
        PWDiagram* diagram = drawAll(*model);
        const auto tables = model->numberOfModelTables();
        const auto relations = model->numberOfModelRelations();
        const auto connectors = diagram->getRelations()->size();

        each.change(*model);
        // Building the model recorded steps, so 0 means that the setter cleared these as well as
        // recording none of its own.
        EXPECT_EQ(model->getUndoCount(), 0);
        EXPECT_EQ(model->numberOfModelTables(), tables);
        EXPECT_EQ(model->numberOfModelRelations(), relations);
        EXPECT_EQ(diagram->getRelations()->size(), connectors);

        GModel record = recordOf(*model);
        auto reopened = makeModel(DatabaseTypeGeneric);
        EXPECT_EQ(reopened->load(record), PWStatusSuccess) << reopened->getLastStatusMessage();
        EXPECT_EQ(reopened->numberOfModelTables(), tables);
        EXPECT_EQ(reopened->numberOfModelRelations(), relations);
        const PWDiagram* shown = reopened->getActiveDiagram();
        // A model without a diagram counts as one without connectors, which spares the test a null
        // pointer.
        EXPECT_EQ(shown ? shown->getRelations()->size() : 0U, connectors);
        EXPECT_TRUE(snapshot(*reopened) == snapshot(*model)) << "the second save differs";
    }
}

/// A step recorded under the old rules of names would put back a name that the new ones let another object share: a
/// plain change of them lets the history go.
TEST(PlainSettings, NoStepRecordedUnderTheOldRulesOfNamesOutlivesTheirChange) {
    for (const bool redo : {false, true}) {
        SCOPED_TRACE(redo ? "redo of a creation" : "undo of a deletion");
        TestHost host;  // outlives the model, which tells it of its end
        auto model = makeModel(DatabaseTypeMySQL);
        // Makes sure that "t" and "T" can be two tables, as the case needs.
        model->setModelCaseSensitivity(PWModelCaseSensitive);
        PWModelTable* upper = nullptr;
        model->cmdCreateModelTable(nullptr, "t", nullptr);
        model->cmdCreateModelTable(&upper, "T", nullptr);
        // Either way "t" stays and "T" is gone, but waits in the history: undone, it can be
        // redone; deleted, it can be undone. The cast to void gives both branches the same type.
        redo ? model->undo() : void(model->cmdDeleteModelTable(upper));

        // Starts from an unmodified model, so the modified state and the message checked below can
        // only come from the setter.
        model->getUndoManager()->setModifiedToFalse();  // as a save leaves it
        host.listenTo(*model);
        model->setModelCaseSensitivity(PWModelCaseInsensitive);
        EXPECT_EQ(model->getUndoCount(), 0);
        EXPECT_EQ(model->getRedoCount(), 0);
        EXPECT_TRUE(model->getModified());
        EXPECT_THAT(host.codes(), testing::Contains(PWMessageModifiedChanged));
        // With the history gone this does nothing. Had the step been kept, "T" would come back
        // beside "t", which the new rules take for the same name.
        redo ? model->redo() : model->undo();
        EXPECT_EQ(model->numberOfModelTables(), 1);

        GModel record = recordOf(*model);
        auto reopened = makeModel(DatabaseTypeGeneric);
        EXPECT_EQ(reopened->load(record), PWStatusSuccess) << reopened->getLastStatusMessage();
        EXPECT_EQ(reopened->numberOfModelTables(), 1);
    }
}

/// A file that holds two relations of one name where its database keeps one, as no setter leaves them: the later one
/// gets a new name on loading, and keeps its connector.
TEST_F(ModelFile, ARelationThatLoadingRenamesKeepsItsConnectors) {
    auto source = makeModel(DatabaseTypePostgreSQL);
    PWModelTable* t = nullptr;
    PWModelTable* u = nullptr;
    source->cmdCreateModelTable(&t, "t", nullptr);
    source->cmdCreateModelTable(&u, "u", nullptr);
    source->cmdCreateModelRelation(nullptr, "fk", nullptr, t, u, false);
    source->cmdCreateModelRelation(nullptr, "fk", nullptr, u, t, false);
    drawAll(*source);
    // Only the database type is changed, and in the record, not the model: the setters would
    // already have renamed one of the relations.
    GModel record = recordOf(*source);
    for (const DatabaseType type : {DatabaseTypeMySQL, DatabaseTypeOracle, DatabaseTypeSQLServer}) {
        SCOPED_TRACE(type);
        record.set_databasetype(type);
        // The same record is loaded for three databases in turn, so a load that wrote its new
        // names into it would spoil the later passes.
        const std::string handed = record.SerializeAsString();
        ASSERT_EQ(model->load(record), PWStatusSuccess) << model->getLastStatusMessage();
        EXPECT_TRUE(record.SerializeAsString() == handed) << "the record handed to load changed";
        ASSERT_EQ(model->numberOfModelRelations(), 2);
        // The first relation keeps "fk"; the second yields and becomes "fk_1". Its connector has
        // to be found through the renamed relation.
        EXPECT_STREQ(model->modelRelationAtIndex(1)->getName(), "fk_1");
        PWDiagram* diagram = model->diagramAtIndex(0);
        ASSERT_EQ(diagram->getRelations()->size(), 2U);
        EXPECT_NE(diagram->findDiagramRelationByModelRelation(model->modelRelationAtIndex(1)), nullptr);
        EXPECT_TRUE(snapshotOfReloaded(*model) == snapshot(*model)) << "the second save differs";
    }
}

/// The diagram of a live database takes foreign keys of one name on one table, as the database holds them, and its
/// file gives them back under those names, each with its connector.
TEST_F(ModelFile, ALiveDatabasesForeignKeysOfOneNameLoadUnderThatName) {
    for (const DatabaseType type : {DatabaseTypeOracle, DatabaseTypeMySQL, DatabaseTypePostgreSQL}) {
        SCOPED_TRACE(type);
        auto live = makeModel(type);
        // Set before the design is built, so that the relations are added under the rules of a
        // live database.
        live->setModelType(PWModelTypeLiveDatabase);
        const Design shown = buildDesign(*live, "");
        drawAll(*live);
        PWModelRelation* namesake = nullptr;
        // The design already has a foreign key of this name, so orders ends up with three, one of
        // which differs only in case.
        for (const char* name : {"fk_orders_customer", "FK_ORDERS_CUSTOMER"}) {
            ASSERT_EQ(live->cmdCreateModelRelation(&namesake, name, nullptr, shown.orders, shown.customer, false),
                      PWStatusSuccess);
        }
        // After the loop `namesake` is the last one created, so only that one gets its columns
        // here and differs from its fellow in more than the spelling of its name.
        namesake->addSourceField(shown.orders->modelFieldWithName("id"));
        namesake->addTargetField(shown.customer->modelFieldWithName("id"));
        EXPECT_EQ(loadFault(fileOf(*live), PWModelTypeLiveDatabase), "");
    }
}

TEST_F(ModelFile, ARelationWithoutItsTablesIsLeftOutAndTheRestLoads) {
    drawAll(*model);
    GModel record = recordOf(*model);
    // Counted before the lost relations are added. The diagram keeps connectors of relations and
    // of views in one list, while the record has two, hence the sum.
    const int relations = record.relation_size();
    const auto connectors =
        static_cast<size_t>(record.diagram(0).relation_size() + record.diagram(0).viewrelation_size());
    // One entry is changed step by step and copied into the record three times: first with a
    // source table that does not exist, then with a sound source but an unknown target schema,
    // then without any target table.
    GModelRelation lost = record.relation(0);
    lost.set_name("fk_lost");
    lost.set_sourcetablename("gone");
    *record.add_relation() = lost;
    lost.set_sourcetablename("orders");
    lost.set_targetdbschemaname("elsewhere");
    *record.add_relation() = lost;
    lost.clear_targettablename();
    *record.add_relation() = lost;
    // The diagram shows a connector for one of them, which goes as well.
    GDiagramRelation connector = record.diagram(0).relation(0);
    connector.set_modelrelationname("fk_lost");
    *record.mutable_diagram(0)->add_relation() = connector;

    ASSERT_EQ(model->load(record), PWStatusSuccess);
    EXPECT_EQ(model->numberOfModelRelations(), relations);
    EXPECT_EQ(model->diagramAtIndex(0)->getRelations()->size(), connectors);
    EXPECT_EQ(model->save(path.c_str()), PWStatusSuccess);
    // The exported script is a second witness: a relation that was only hidden from the count
    // would still be written there.
    const std::string script = Export{.version = model->getDatabaseVersion()}.of(*model);
    EXPECT_THAT(script, testing::HasSubstr("fk_orders_customer"));
    EXPECT_THAT(script, testing::Not(testing::HasSubstr("fk_lost")));
}

/// A connector whose relation has no name is found again by its tables and columns, also where it has none.
TEST_F(ModelFile, TheConnectorsOfRelationsWithoutANameLoadAgain) {
    PWDiagram* diagram = drawAll(*model);
    // All three join the same two tables without a name. The first has no columns, the second has
    // a pair, and the third has none but another cardinality, so little is left to tell the first
    // and third apart by.
    std::vector<PWModelRelation*> unnamed(3);
    for (PWModelRelation*& relation : unnamed) {
        ASSERT_EQ(model->cmdCreateModelRelation(&relation, "", nullptr, design.orders, design.customer, false),
                  PWStatusSuccess);
    }
    unnamed[1]->addSourceField(design.orders->modelFieldWithName("customer_id"));
    unnamed[1]->addTargetField(design.customer->modelFieldWithName("id"));
    unnamed[2]->setSourceTableCardinality(PWCardinalityExactlyOne);
    const auto connectors = diagram->getRelations()->size();
    ASSERT_EQ(model->save(path.c_str()), PWStatusSuccess);

    auto reopened = makeModel(DatabaseTypeGeneric);
    ASSERT_EQ(reopened->load(path.c_str()), PWStatusSuccess);
    EXPECT_EQ(reopened->diagramAtIndex(0)->getRelations()->size(), connectors);
    // Equal counts alone would not show that each connector found its own relation again, so the
    // whole content is compared.
    EXPECT_EQ(snapshot(*reopened), snapshot(*model));
}

TEST_F(ModelFile, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    writeFile(path, "the old model");
    model->cmdCreateModelTable(nullptr, "unsaved", nullptr);
    // The device counts as full only within this call: `full` is destroyed once the result of the
    // save is known, so the files can be read normally afterwards.
    const auto saveOnFullDevice = [&](const std::string& file) {
        const FullDevice full;
        return model->save(file.c_str());
    };
    EXPECT_EQ(saveOnFullDevice(path), PWStatusModelSaveError);
    EXPECT_EQ(saveOnFullDevice(folder.file("new.model")), PWStatusModelSaveError);
    EXPECT_EQ(model->save(folder.file("missing/shop.model").c_str()), PWStatusModelSaveError);
    rawTargetColumns(*design.relation).push_back(nullptr);  // Which a physical model cannot save.
    EXPECT_EQ(model->save(path.c_str()), PWStatusModelSaveError);

    EXPECT_EQ(readFile(path), "the old model");
    // The old file is the only entry left: neither a half-written new.model nor any temporary file
    // remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    // A failed save must not mark the changes as saved.
    EXPECT_TRUE(model->getModified());
}

/// While it lives, a process of root's acts as an ordinary user, whom permissions bind.
class OrdinaryUser {
public:
    // `m_user` is set before this body runs. Root becomes the user 65534; anyone else is set to
    // the id they already have, which changes nothing. Only the effective id changes, so the
    // destructor can go back to root.
    OrdinaryUser() { EXPECT_EQ(seteuid(m_user == 0 ? kNobody : m_user), 0); }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(m_user), 0); }

private:
    static constexpr uid_t kNobody = 65534;
    uid_t m_user = geteuid();
};

TEST_F(ModelFile, AReadOnlyFileIsNotReplacedEvenInAWritableFolder) {
    // Lets the ordinary user create files in a folder that may belong to root.
    fs::permissions(folder.path(), fs::perms::all);
    // Comes before the file is written, so the file belongs to this user and the owner's
    // permissions are the ones that apply. The folder belongs to the fixture and outlives this
    // object, so it is removed as the original user.
    const OrdinaryUser user;
    writeFile(path, "the old model");
    fs::permissions(path, fs::perms::owner_read);
    // Renaming a new file over an old one needs write access only to the folder, which is granted
    // here. The refusal therefore has to come from the permissions of the file itself.
    EXPECT_EQ(model->save(path.c_str()), PWStatusModelSaveError);
    EXPECT_EQ(readFile(path), "the old model");

    fs::permissions(path, fs::perms::owner_all);
    // The same save succeeds once the file may be written, so nothing else stood in its way.
    EXPECT_EQ(model->save(path.c_str()), PWStatusSuccess);
}

TEST_F(ModelFile, SavingFollowsLinksAndKeepsPermissions) {
    writeFile(path, "the old model");
    // Mode 0640, which differs from the 0644 that a new file gets under the common umask of 022,
    // so a file replaced without its mode would show.
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, permissions);
    const std::string link = folder.file("link");
    // The target is relative and is looked up from the folder of the link, not from the working
    // directory.
    fs::create_symlink("shop.model", link);
    model->cmdCreateModelTable(nullptr, "t", nullptr);

    ASSERT_EQ(model->save(link.c_str()), PWStatusSuccess);
    // Looks at the link itself without following it, so a save that put a plain file in its place
    // would fail here.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(path).permissions(), permissions);
    // Read through the real path: the new content has arrived in the file that the link points to.
    EXPECT_EQ(readFile(path), recordOf(*model).SerializeAsString());
    EXPECT_FALSE(model->getModified());
}

}  // namespace
}  // namespace plotweave::test
