#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/Children.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/SchemaMove.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/Design.h"
#include "support/Export.h"
#include "support/FileRoundTrip.h"
#include "support/FiledNames.h"
#include "support/Server.h"
#include "support/SmallDesign.h"

namespace plotweave::test {
namespace {

PWModelTable* addTable(PWModel& model, const char* name, const char* schema = nullptr) {
    PWModelTable* table = nullptr;
    EXPECT_EQ(model.cmdCreateModelTable(&table, name, schema), PWStatusSuccess);
    return table;
}

/// One letter for each kind of object whose name a new object of `kind` must avoid: a capital when that holds across
/// the schema, a small letter when only within the owning table.
std::string rivalsOf(const PWModel& model, PWModelObjectType kind) {
    const struct {
        char letter;
        std::string name;
        std::string table;
    } objects[] = {
        {'t', "orders", "orders"},           {'v', "big_orders", "orders"}, {'f', "fk_orders_customer", "orders"},
        {'c', "ck_total", "orders"},         {'x', "ex_id", "orders"},      {'i', "ix_customer", "orders"},
        {'r', "keep_customers", "customer"}, {'g', "tr_email", "customer"}, {'u', "uq_email", "customer"}};
    std::string rivals;
    for (const auto& [letter, name, table] : objects) {
        EXPECT_FALSE(findClash(model, {kind, name, table, ""})) << name << " is taken outside its schema";
        const PWModelObject* clash = findClash(model, {kind, name, table, "shop"});
        if (!clash) continue;
        EXPECT_EQ(clash->nameText(), name);
        rivals += findClash(model, {kind, name, "elsewhere", "shop"}) ? toAsciiUpper(letter) : letter;
    }
    return rivals;
}

TEST(Names, EachDatabaseHasItsOwnNamespaces) {
    // Table, Foreign key, Check, eXclude, Index, Rule, triGger, Unique.
    const std::map<DatabaseType, std::string> expected = {
        {DatabaseTypeGeneric, "TV|F|||||||"},
        {DatabaseTypeMySQL, "TV|F|||i||G||"},
        {DatabaseTypeMariaDB, "TV|F|||i||G||"},
        {DatabaseTypePostgreSQL, "TVXIU|fc|fc|TVXIU|TVXIU|r|g|TVXIU|"},
        {DatabaseTypeOracle, "TV|FCU|FCU||I||G|FCIU|"},
        {DatabaseTypeSQLite, "TVI|f|c||TVI||G|u|"},
        {DatabaseTypeSQLServer, "TVFCGU|TVFCGU|TVFCGU||iu||TVFCGU|TVFCiGU|"},
    };
    for (const auto& [type, row] : expected) {
        auto model = makeModel(type);
        buildDesign(*model);
        std::string found;
        for (const auto kind :
             {PWModelObjectTypeTable, PWModelObjectTypeRelation, PWModelObjectTypeCheck, PWModelObjectTypeExclude,
              PWModelObjectTypeIndex, PWModelObjectTypeRule, PWModelObjectTypeTrigger, PWModelObjectTypeUnique}) {
            found += rivalsOf(*model, kind) + "|";
        }
        EXPECT_EQ(found, row) << "database " << type;
    }
}

TEST(Names, LetterCaseFollowsTheDatabaseAndTheSettingOfTheMoment) {
    auto model = makeModel(DatabaseTypeMySQL);
    buildDesign(*model);
    const std::pair<DatabaseType, bool> freeInOtherCase[] = {{DatabaseTypePostgreSQL, true},
                                                             {DatabaseTypeOracle, true},
                                                             {DatabaseTypeSQLite, false},
                                                             {DatabaseTypeSQLServer, false},
                                                             {DatabaseTypeMySQL, true}};
    for (const auto& [type, free] : freeInOtherCase) {
        model->setDatabaseType(type);
        EXPECT_EQ(model->isAvailableTableName("ORDERS", "shop"), free) << type;
        EXPECT_EQ(model->isAvailableRelationName("FK_orders_customer", "orders", "shop"),
                  type == DatabaseTypePostgreSQL);
    }
    model->setModelCaseSensitivity(PWModelCaseInsensitive);
    EXPECT_FALSE(model->isAvailableTableName("ORDERS", "SHOP"));
}

TEST(Names, LookupsFollowRenamesMovesAndDeletions) {
    auto model = makeModel(DatabaseTypePostgreSQL);
    const Design design = buildDesign(*model);
    PWModelIndex* index = design.orders->modelIndexAtIndex(0);
    const auto holderOf = [&](const char* name, const char* schema) {
        PWModelObject* found = nullptr;
        model->isAvailableIndexName(name, "", schema, &found);
        return found;
    };
    index->cmdRename("ix", nullptr);
    design.orders->cmdSetModelDBSchema("sales");
    EXPECT_EQ(holderOf("ix", "sales"), index);
    EXPECT_FALSE(holderOf("ix", "shop") || holderOf("ix_customer", "sales"));
    model->cmdDeleteModelTable(design.orders);
    EXPECT_FALSE(holderOf("ix", "sales") || holderOf("ix", ""));
    model->gotoCommand(nullptr);
    EXPECT_EQ(holderOf("ix_customer", "shop"), index);
    EXPECT_FALSE(model->isAvailableRuleName("keep_orders", "big_orders", "shop"));
}

/// A plain rename leaves a table or view in its schema whichever schema it names, so it refuses a name taken there,
/// changing nothing, and what it takes loads as saved.
TEST(Names, APlainRenameAsksForTheNameWhereTheObjectStays) {
    for (const char* otherSchema : {"", "elsewhere", "sales"}) {
        SCOPED_TRACE(otherSchema);
        auto model = makeModel(DatabaseTypePostgreSQL);
        const Design design = buildDesign(*model);
        addTable(*model, "other", "sales");
        const std::string before = snapshot(*model);
        const std::vector<std::pair<PWModelObject*, const char*>> renames = {
            {design.customer, "orders"}, {design.view, "customer"}, {design.orders, "big_orders"}};
        for (const auto& [object, taken] : renames) {
            EXPECT_EQ(object->rename(taken, otherSchema), PWStatusNameUsedByOtherObject) << taken;
            EXPECT_EQ(model->getLastStatus(), PWStatusNameUsedByOtherObject);
        }
        EXPECT_EQ(snapshot(*model), before);
        // A name free where the object lies is taken, and the object stays there.
        ASSERT_EQ(design.customer->rename("patron", otherSchema), PWStatusSuccess);
        EXPECT_EQ(design.customer->getModelDBSchemaName(), "shop");
        EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
    }
}

/// What holds across a schema is found under the name of the schema where it lies at the moment: after the schema's new
/// name, whether the registry holds the schema or not, after a foreign key's new source table, and after a table came
/// back from a move made while the registry did not hold it.
TEST(Names, LookupsInASchemaFollowItsNameAndWhereAForeignKeysTableLies) {
    auto model = makeModel(DatabaseTypeMySQL);
    const Design design = buildDesign(*model);
    PWModelDBSchema* shop = design.orders->getModelDBSchema();
    const PWModelTrigger* trigger = design.customer->modelTriggerAtIndex(0);
    // Foreign keys and triggers both hold across a schema here.
    const auto holderIn = [&](const char* schema) {
        PWModelObject* relation = nullptr;
        PWModelObject* other = nullptr;
        model->isAvailableRelationName("fk_orders_customer", "elsewhere", schema, &relation);
        model->isAvailableTriggerName("tr_email", "elsewhere", schema, &other);
        EXPECT_EQ(relation == design.relation, other == trigger) << schema;
        EXPECT_EQ(model->modelTableWithNameAndSchema("orders", schema) == design.orders, other == trigger) << schema;
        return relation;
    };
    ASSERT_EQ(holderIn("shop"), design.relation);
    ASSERT_EQ(shop->cmdRename("store", nullptr), PWStatusSuccess);
    EXPECT_EQ(holderIn("store"), design.relation);
    EXPECT_EQ(model->modelRelationWithNameTableAndSchema("fk_orders_customer", "orders", "store"), design.relation);
    EXPECT_FALSE(holderIn("shop"));
    model->undo();
    EXPECT_EQ(holderIn("shop"), design.relation);
    EXPECT_FALSE(holderIn("store"));

    PWModelTable* other = addTable(*model, "other", "elsewhere");
    design.relation->setSourceTable(other);
    EXPECT_TRUE(model->isAvailableRelationName("fk_orders_customer", "", "shop"));
    PWModelObject* found = nullptr;
    EXPECT_FALSE(model->isAvailableRelationName("fk_orders_customer", "", "elsewhere", &found));
    EXPECT_EQ(found, design.relation);
    design.relation->setSourceTable(design.orders);
    EXPECT_TRUE(model->isAvailableRelationName("fk_orders_customer", "", "elsewhere"));

    ASSERT_EQ(design.orders->setModelDBSchema(other->getModelDBSchema()), PWStatusSuccess);
    EXPECT_FALSE(model->isAvailableRelationName("fk_orders_customer", "", "elsewhere"));
    EXPECT_TRUE(model->isAvailableRelationName("fk_orders_customer", "", "shop"));
    // A table that a relation names, and a schema that holds tables, stay in the registry: the relation's table, and
    // the tables' schema, never lie outside it.
    EXPECT_EQ(model->removeModelObject(design.orders), PWStatusModelObjectInUse);
    EXPECT_EQ(model->removeModelObject(shop), PWStatusModelDBSchemaNotEmpty);
    ASSERT_EQ(other->getModelDBSchema()->cmdRename("yonder", nullptr), PWStatusSuccess);
    EXPECT_EQ(model->modelRelationWithNameTableAndSchema("fk_orders_customer", "", "yonder"), design.relation);
    EXPECT_TRUE(filedWhereTheyLie(*model));

    ASSERT_EQ(shop->rename("store", nullptr), PWStatusSuccess);
    EXPECT_EQ(model->modelTableWithNameAndSchema("customer", "store"), design.customer);
    EXPECT_FALSE(model->isAvailableTriggerName("tr_email", "", "store"));
    EXPECT_TRUE(filedWhereTheyLie(*model));
}

/// Two schemas whose names differ only in letter case are two under a rule that tells case apart and one under a rule
/// that does not, whichever rule holds at the moment.
TEST(Names, SchemasOfOneNameInTwoLetterCasesGoApartWhereTheRuleIgnoresCase) {
    auto model = makeModel(DatabaseTypeMySQL);
    PWModelTable* upper = addTable(*model, "t", "Shop");
    PWModelTable* lower = addTable(*model, "t", "shop");
    PWModelTrigger* upperTrigger = nullptr;
    PWModelTrigger* lowerTrigger = nullptr;
    ASSERT_EQ(upper->createModelTrigger(&upperTrigger, "tr"), PWStatusSuccess);
    ASSERT_EQ(lower->createModelTrigger(&lowerTrigger, "tr"), PWStatusSuccess);
    model->resetHistory();
    const auto triggerIn = [&](const char* schema) {
        PWModelObject* found = nullptr;
        model->isAvailableTriggerName("tr", "", schema, &found);
        return found;
    };
    EXPECT_EQ(model->modelTableWithNameAndSchema("t", "shop"), lower);
    EXPECT_EQ(model->modelTableWithNameAndSchema("t", "Shop"), upper);
    EXPECT_FALSE(model->modelTableWithNameAndSchema("t", "SHOP"));
    EXPECT_EQ(triggerIn("shop"), lowerTrigger);
    EXPECT_FALSE(triggerIn("SHOP"));

    // The later schema gives way, and what it holds keeps its names.
    model->cmdSetModelCaseSensitivity(PWModelCaseInsensitive);
    EXPECT_EQ(lower->getModelDBSchemaName() + " " + lower->nameText() + " " + lowerTrigger->nameText(),
              "shop_copy_1 t tr");
    EXPECT_EQ(model->modelTableWithNameAndSchema("T", "SHOP"), upper);
    EXPECT_EQ(model->modelTableWithNameAndSchema("t", "SHOP_copy_1"), lower);
    EXPECT_EQ(triggerIn("shop"), upperTrigger);
    EXPECT_EQ(triggerIn("shop_copy_1"), lowerTrigger);
    EXPECT_EQ(model->getAvailableTableName("t", "_copy_", "sHoP"), "t_copy_1");

    model->undo();
    EXPECT_EQ(model->modelTableWithNameAndSchema("t", "shop"), lower);
    EXPECT_EQ(triggerIn("shop"), lowerTrigger);
    EXPECT_FALSE(model->modelTableWithNameAndSchema("T", "SHOP"));
    EXPECT_TRUE(filedWhereTheyLie(*model));
}

/// Names that fall free are let go of in bulk after a while; lookups must not notice when that happens.
TEST(Names, ManyRenamesLeaveOnlyTheCurrentNameTaken) {
    auto model = makeModel(DatabaseTypePostgreSQL);
    const Design design = buildDesign(*model);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(design.orders->cmdRename(("orders_" + std::to_string(i)).c_str(), nullptr), PWStatusSuccess);
        ASSERT_FALSE(model->isAvailableTableName(("orders_" + std::to_string(i)).c_str(), "shop"));
        if (i > 0) {
            ASSERT_TRUE(model->isAvailableTableName(("orders_" + std::to_string(i - 1)).c_str(), "shop"));
        }
    }
    EXPECT_TRUE(model->isAvailableTableName("orders", "shop"));
    EXPECT_FALSE(model->isAvailableTableName("customer", "shop"));
    model->gotoCommand(nullptr);
    EXPECT_FALSE(model->isAvailableTableName("orders", "shop"));
    EXPECT_TRUE(model->isAvailableTableName("orders_299", "shop"));
}

/// A deleted object comes back to the entry that held its name if that is still there, and to a new one if the
/// emptied entries were let go of while it was out.
TEST(Names, ObjectsComeBackUnderTheirNamesAfterEntriesWereLetGo) {
    auto model = makeModel(DatabaseTypePostgreSQL);
    const Design design = buildDesign(*model);
    PWModelIndex* index = design.orders->modelIndexAtIndex(0);
    ASSERT_EQ(model->cmdDeleteModelTable(design.orders), PWStatusSuccess);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(design.customer->cmdRename(("customer_" + std::to_string(i)).c_str(), nullptr), PWStatusSuccess);
    }
    model->gotoCommand(nullptr);
    PWModelObject* found = nullptr;
    EXPECT_FALSE(model->isAvailableIndexName("ix_customer", "", "shop", &found));
    EXPECT_EQ(found, index);
    EXPECT_FALSE(model->isAvailableTableName("orders", "shop"));
    EXPECT_FALSE(model->isAvailableTableName("customer", "shop"));
    EXPECT_TRUE(model->isAvailableTableName("customer_299", "shop"));
    // And once more without a sweep in between, back to the entries they left.
    model->redo();
    EXPECT_TRUE(model->isAvailableTableName("orders", "shop"));
    model->undo();
    EXPECT_FALSE(model->isAvailableTableName("orders", "shop"));
    EXPECT_FALSE(model->isAvailableIndexName("ix_customer", "", "shop", &found));
    EXPECT_EQ(found, index);
}

/// Gives `table` a child of `kind` named `name`, on its column n, such as every database takes.
void addChild(PWModelTable& table, PWModelObjectType kind, const char* name) {
    PWModelField* id = table.modelFieldWithName("id");
    PWModelField* n = table.modelFieldWithName("n");
    switch (kind) {
        case PWModelObjectTypeIndex: {
            PWModelIndex* index = nullptr;
            ASSERT_EQ(table.createModelIndex(&index, name), PWStatusSuccess);
            index->addModelIndexField(n);
            break;
        }
        case PWModelObjectTypeUnique: {
            PWModelUnique* unique = nullptr;
            ASSERT_EQ(table.createModelUnique(&unique, name), PWStatusSuccess);
            unique->addModelUniqueField(n, PWModelFieldOrderNone, "");
            break;
        }
        case PWModelObjectTypeCheck: {
            PWModelCheck* check = nullptr;
            ASSERT_EQ(table.createModelCheck(&check, name), PWStatusSuccess);
            check->setExpression("n > 0");
            break;
        }
        case PWModelObjectTypeExclude: {
            PWModelExclude* exclude = nullptr;
            ASSERT_EQ(table.createModelExclude(&exclude, name), PWStatusSuccess);
            exclude->addModelExcludeElement(n, "=");
            break;
        }
        case PWModelObjectTypeRelation: {
            PWModelRelation* relation = nullptr;
            PWModel& model = *table.getModel();
            ASSERT_EQ(model.cmdCreateModelRelation(&relation, name, nullptr, &table, &table, false), PWStatusSuccess);
            relation->addSourceField(n);
            relation->addTargetField(id);
            break;
        }
        case PWModelObjectTypeTrigger: {
            PWModelTrigger* trigger = nullptr;
            ASSERT_EQ(table.createModelTrigger(&trigger, name), PWStatusSuccess);
            trigger->setFiresTiming("BEFORE");
            trigger->setIsUpdate(true);
            trigger->setEnabled(true);
            trigger->setFunction("suppress_redundant_updates_trigger");
            trigger->addModelTriggerField(n);
            trigger->setStatement(isMySQLFamily(table.getDatabaseType()) ? "SET @seen = NEW.n"
                                                                         : "BEGIN SELECT NEW.n; END");
            break;
        }
        case PWModelObjectTypeRule: {
            PWModelRule* rule = nullptr;
            ASSERT_EQ(table.createModelRule(&rule, name), PWStatusSuccess);
            rule->setEventType("DELETE");
            rule->setDoInstead(true);
            break;
        }
        default: FAIL() << "no child of kind " << kind;
    }
}

/// Tables a in s1 and b in s2, each of columns id (the key) and n: one child of a and one of b; b moves into s1.
struct MoveCase {
    const char* what;
    PWModelObjectType ofA;
    const char* nameInA;
    PWModelObjectType ofB;
    const char* nameInB;
    std::vector<DatabaseType> refusedBy;
    const char* named = nameInB;  ///< The name that the refusal gives.
};

constexpr auto kIndex = PWModelObjectTypeIndex;
constexpr auto kUnique = PWModelObjectTypeUnique;
constexpr auto kMySQL = DatabaseTypeMySQL;
constexpr auto kMariaDB = DatabaseTypeMariaDB;
constexpr auto kPostgreSQL = DatabaseTypePostgreSQL;
constexpr auto kOracle = DatabaseTypeOracle;
constexpr auto kSQLite = DatabaseTypeSQLite;
constexpr auto kSQLServer = DatabaseTypeSQLServer;

/// A table files its children's names with its own, and takes them along when it goes, whether it was built or loaded.
/// Each kind is asked of a database where its names hold across the schema, so that the index answers.
TEST(Names, ATableTakesTheNamesOfItsChildrenAlongAndBringsThemBack) {
    const struct {
        DatabaseType database;
        PWModelObjectType kind;
        std::string name;
        std::string table;
    } children[] = {{kPostgreSQL, PWModelObjectTypeIndex, "ix_customer", "orders"},
                    {kPostgreSQL, PWModelObjectTypeExclude, "ex_id", "orders"},
                    {kPostgreSQL, PWModelObjectTypeUnique, "uq_email", "customer"},
                    {kOracle, PWModelObjectTypeCheck, "ck_total", "orders"},
                    {kOracle, PWModelObjectTypeTrigger, "tr_email", "customer"}};
    const std::string schema = "shop";
    const std::string elsewhere = "elsewhere";
    for (const auto& child : children) {
        auto built = makeModel(child.database);
        buildDesign(*built);
        GModel record;
        ASSERT_EQ(built->save(record), PWStatusSuccess);
        auto loaded = makeModel(child.database);
        ASSERT_EQ(loaded->load(record), PWStatusSuccess);
        for (PWModel* model : {built.get(), loaded.get()}) {
            const auto holder = [&] { return findClash(*model, {child.kind, child.name, elsewhere, schema}); };
            PWModelTable* table = model->modelTableWithNameAndSchema(child.table.c_str(), schema.c_str());
            ASSERT_TRUE(table && holder()) << child.name;
            ASSERT_EQ(model->cmdDeleteModelTable(table), PWStatusSuccess);
            EXPECT_FALSE(holder()) << child.name << " stays taken after its table has gone";
            model->undo();
            EXPECT_TRUE(holder()) << child.name << " is free after its table has come back";
            // Once the history lets the table go, an entry left behind would point to a freed object.
            ASSERT_EQ(model->cmdDeleteModelTable(table), PWStatusSuccess);
            model->getUndoManager()->clearAllCommands();
            EXPECT_FALSE(holder()) << child.name;
        }
    }
}

const MoveCase kMoveCases[] = {
    {"indexes of one name", kIndex, "ix", kIndex, "ix", {kPostgreSQL, kOracle, kSQLite}},
    {"indexes of two names", kIndex, "ix", kIndex, "ix2", {}},
    {"a unique constraint of an index's name", kIndex, "ix", kUnique, "ix", {kPostgreSQL, kOracle}},
    {"an index of a unique constraint's name", kUnique, "ix", kIndex, "ix", {kPostgreSQL}},
    {"an exclusion constraint of an index's name", kIndex, "ix", PWModelObjectTypeExclude, "ix", {kPostgreSQL}},
    {"checks of one name", PWModelObjectTypeCheck, "ck", PWModelObjectTypeCheck, "ck", {kOracle, kSQLServer}},
    {"foreign keys of one name",
     PWModelObjectTypeRelation,
     "fk",
     PWModelObjectTypeRelation,
     "fk",
     {kMySQL, kMariaDB, kOracle, kSQLServer}},
    {"foreign keys without a name", PWModelObjectTypeRelation, "", PWModelObjectTypeRelation, "", {}},
    {"triggers of one name",
     PWModelObjectTypeTrigger,
     "tr",
     PWModelObjectTypeTrigger,
     "tr",
     {kMySQL, kMariaDB, kOracle, kSQLite, kSQLServer}},
    {"rules of one name", PWModelObjectTypeRule, "r", PWModelObjectTypeRule, "r", {}},
    {"an index of the name of the table in the schema", kUnique, "uq", kIndex, "a", {kPostgreSQL, kSQLite}},
    {"the table of the name of an index in the schema", kIndex, "b", kUnique, "uq", {kPostgreSQL, kSQLite}, "b"},
};

/// The script that makes the design runs on its server. MariaDB's schemas are databases of their own, which outlive
/// the test's database, so they go at the end.
testing::AssertionResult runsOnServer(PWModel& model) {
    Database database(model.getDatabaseType());
    if (auto made = database.run("CREATE SCHEMA s1; CREATE SCHEMA s2"); !made) return made;
    testing::AssertionResult ran = database.run(Export{.version = database.version()}.of(model));
    if (model.getDatabaseType() == kMariaDB) {
        EXPECT_TRUE(database.run("DROP DATABASE s1; DROP DATABASE s2"));
    }
    return ran;
}

TEST(Names, AMoveToAnotherSchemaIsRefusedWhereAChildsNameIsTakenThere) {
    for (const DatabaseType type : {kMySQL, kMariaDB, kPostgreSQL, kOracle, kSQLite, kSQLServer}) {
        for (const MoveCase& move : kMoveCases) {
            SCOPED_TRACE(move.what + (", " + databaseName(type)));
            auto model = makeModel(type);
            model->registerLocalizedFormatFunction([](const char*) { return "%s"; });
            PWModelTable* a = addTable(*model, "a", "s1");
            PWModelTable* b = addTable(*model, "b", "s2");
            for (PWModelTable* table : {a, b}) {
                for (const char* name : {"id", "n"}) {
                    PWModelField* column = nullptr;
                    table->createModelField(&column, name);
                    column->setType(type == kPostgreSQL ? "int4" : "int");
                }
                table->modelFieldWithName("id")->setNotNull(true);
                table->modelFieldWithName("id")->setModelFieldPrimaryKey(true);
                table->setModelPrimaryKeyName((table->nameText() + "_pkey").c_str());
            }
            addChild(*a, move.ofA, move.nameInA);
            addChild(*b, move.ofB, move.nameInB);
            model->resetHistory();
            const std::string before = snapshot(*model);
            PWModelDBSchema* s1 = a->getModelDBSchema();

            const bool refused = std::ranges::count(move.refusedBy, type) > 0;
            if (refused) {
                EXPECT_EQ(b->cmdSetModelDBSchema(s1), PWStatusNameUsedByOtherObject);
                EXPECT_STREQ(model->getLastStatusMessage(), move.named);
                EXPECT_EQ(b->cmdSetModelDBSchema("s1"), PWStatusNameUsedByOtherObject);
                EXPECT_EQ(b->setModelDBSchema(s1), PWStatusNameUsedByOtherObject);
                EXPECT_STREQ(model->getLastStatusMessage(), move.named);
                EXPECT_EQ(snapshot(*model), before);
                EXPECT_EQ(model->getUndoCount(), 0);
            } else {
                EXPECT_EQ(b->cmdSetModelDBSchema(s1), PWStatusSuccess);
                EXPECT_EQ(b->getModelDBSchema(), s1);
            }
            if (type != kPostgreSQL && type != kMariaDB) continue;
            // The server holds both answers: it takes the move that is allowed, and refuses the one that is not.
            if (refused) {
                // No public call puts b there any more: the link alone.
                SchemaLink::store(*b, s1);
                EXPECT_FALSE(runsOnServer(*model));
            } else {
                EXPECT_TRUE(runsOnServer(*model));
            }
        }
    }
}

/// A table takes its children along to the schema that a rename moves it to, where they would be in the way of its new
/// name as they are where it lies.
TEST(Names, ARenameWithAMoveAsksForTheNameBesideTheTablesOwnChildren) {
    for (const DatabaseType type : {kPostgreSQL, kSQLServer}) {
        SCOPED_TRACE(databaseName(type));
        auto model = makeModel(type);
        PWModelTable* table = addTable(*model, "t", "s1");
        addTable(*model, "other", "s2");
        PWModelUnique* unique = nullptr;
        ASSERT_EQ(table->cmdCreateModelUnique(&unique, "A"), PWStatusSuccess);
        model->resetHistory();
        const std::string before = snapshot(*model);

        EXPECT_EQ(table->cmdRename("A", "s1"), PWStatusNameUsedByOtherObject);
        EXPECT_EQ(table->cmdRename("A", "s2"), PWStatusNameUsedByOtherObject);
        EXPECT_EQ(table->rename("A", "s2"), PWStatusNameUsedByOtherObject);
        EXPECT_EQ(snapshot(*model), before);
        EXPECT_EQ(model->getUndoCount(), 0);
        EXPECT_EQ(table->cmdRename("B", "s2"), PWStatusSuccess);
        EXPECT_EQ(loadFault(fileOf(*model)), "");
    }
}

/// The plain move asks what the undoable one asks, under the case rule of the database: a table or view of the model
/// does not take a schema where its name, or that of one of its children, is taken, and what is left loads whole.
TEST(Names, APlainMoveToASchemaWhereANameIsTakenIsRefusedAsTheUndoableOne) {
    const struct {
        const char* what;
        DatabaseType database;
        const char* taken;  ///< The name of the table in s1, or of its index.
        const char* mover;  ///< The name of what moves from s2, or of its index.
        PWModelObjectType kind;
        PWStatus expected;
    } cases[] = {
        {"a table of the name of one there, but for its letter case", kMySQL, "t", "T", PWModelObjectTypeTable,
         PWStatusNameUsedByOtherObject},
        {"a view of the name of a table there", kMySQL, "v", "V", PWModelObjectTypeView, PWStatusNameUsedByOtherObject},
        {"a table whose index has the name of one there", kPostgreSQL, "ix", "ix", PWModelObjectTypeIndex,
         PWStatusNameUsedByOtherObject},
        {"a table whose name differs in case where case counts", kPostgreSQL, "t", "T", PWModelObjectTypeTable,
         PWStatusSuccess},
    };
    for (const auto& move : cases) {
        SCOPED_TRACE(move.what);
        auto model = makeModel(move.database);
        model->registerLocalizedFormatFunction([](const char*) { return "%s"; });
        model->setModelCaseSensitivity(PWModelCaseInsensitive);
        const bool ofIndex = move.kind == PWModelObjectTypeIndex;
        PWModelTable* there = addTable(*model, ofIndex ? "a" : move.taken, "s1");
        PWModelObject* mover = nullptr;
        if (move.kind == PWModelObjectTypeView) {
            PWModelView* view = nullptr;
            ASSERT_EQ(model->cmdCreateModelView(&view, move.mover, "s2"), PWStatusSuccess);
            mover = view;
        } else {
            mover = addTable(*model, ofIndex ? "b" : move.mover, "s2");
        }
        if (ofIndex) {
            ASSERT_EQ(there->createModelIndex(nullptr, move.taken), PWStatusSuccess);
            ASSERT_EQ(static_cast<PWModelTable*>(mover)->createModelIndex(nullptr, move.mover), PWStatusSuccess);
        }
        PWModelDBSchema* s1 = there->getModelDBSchema();
        const std::string before = snapshot(*model);
        const PWStatus status = move.kind == PWModelObjectTypeView
                                    ? static_cast<PWModelView*>(mover)->setModelDBSchema(s1)
                                    : static_cast<PWModelTable*>(mover)->setModelDBSchema(s1);
        EXPECT_EQ(status, move.expected);
        EXPECT_EQ(model->getLastStatus(), move.expected);
        if (failed(move.expected)) {
            EXPECT_STREQ(model->getLastStatusMessage(), move.mover);
            EXPECT_EQ(snapshot(*model), before);
        } else {
            EXPECT_EQ(mover->getModelDBSchemaName(), "s1");
        }
        EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
    }
}

TEST(Names, DefaultsTakeTheFirstFreeNumber) {
    auto model = makeModel(DatabaseTypeMySQL);
    PWModelTable* first = addTable(*model, nullptr, "s");
    PWModelTable* second = addTable(*model, nullptr, "s");
    PWModelTable* third = addTable(*model, nullptr, "s");
    EXPECT_STREQ(third->getName(), "table_3");
    EXPECT_EQ(model->getNewTableName(""), "table_1");

    // However a number becomes free, it is used again.
    const auto expectFreed = [&](const char* name) {
        EXPECT_EQ(model->getNewTableName("s"), name);
        model->undo();
        EXPECT_EQ(model->getNewTableName("s"), "table_4");
    };
    second->cmdRename("renamed", nullptr);
    expectFreed("table_2");
    first->cmdSetModelDBSchema("other");
    expectFreed("table_1");
    model->cmdDeleteModelTable(second);
    expectFreed("table_2");

    EXPECT_EQ(model->getAvailableTableName("table_1", "_copy_", "s"), "table_1_copy_1");
    EXPECT_EQ(model->getNewRelationName("s", nullptr, first), "fk_table_1_1");
    EXPECT_EQ(model->getNewDiagramName(), "Diagram 1");
    model->setDatabaseType(DatabaseTypeOracle);
    EXPECT_EQ(model->getNewRelationName("s", first, second), "FK_TABLE_1_TABLE_2_1");
    EXPECT_EQ(model->getNewTableName("s") + model->getNewViewName("s"), "TABLE_1VIEW_1");
    model->setModelLevel(PWModelLevelLogical);
    addTable(*model, "entity 1");
    EXPECT_EQ(model->getNewTableName(""), "Entity 2");
}

TEST(CaseConversion, TheLaterOfTwoObjectsYieldsAndAViewYieldsToATable) {
    // The plain setter renames as the undoable one does, and records nothing.
    for (const bool undoable : {false, true}) {
        SCOPED_TRACE(undoable);
        auto model = makeModel(DatabaseTypePostgreSQL);
        PWModelView* view = nullptr;
        model->cmdCreateModelView(&view, "AB", nullptr);
        PWModelTable* first = addTable(*model, "ab");
        PWModelTable* second = addTable(*model, "Ab");
        PWModelTable* third = addTable(*model, "aB");
        for (const char* name : {"id", "ID"}) first->createModelField(nullptr, name);
        for (const char* name : {"", "", "ck", "CK"}) first->createModelCheck(nullptr, name);
        for (const char* name : {"", "", "CK"}) {
            model->cmdCreateModelRelation(nullptr, name, nullptr, second, first, false);
        }
        model->resetHistory();
        const std::string before = snapshot(*model);

        undoable ? model->cmdSetDatabaseType(DatabaseTypeSQLServer) : model->setDatabaseType(DatabaseTypeSQLServer);
        const auto names = [](const auto& objects) {
            std::string text;
            for (const PWModelObject* object : objects) text += object->nameText() + ";";
            return text;
        };
        EXPECT_THAT(model->getModelTables(), testing::ElementsAre(first, second, third));
        EXPECT_EQ(names(model->getModelTables()), "ab;Ab_copy_2;aB_copy_1;");
        EXPECT_STREQ(view->getName(), "AB_copy_3");
        EXPECT_EQ(names(model->getModelRelations()), ";;CK_copy_1;");
        EXPECT_EQ(names(*first->getFields()), "id;ID_copy_1;");
        EXPECT_EQ(names(*first->getChecks()), ";;ck;CK_copy_2;");
        EXPECT_EQ(model->getUndoCount(), undoable ? 1 : 0);
        // Nothing is left to rename.
        EXPECT_EQ(model->cmdConvertObjectNamingToCurrentCaseSensitivity(), PWStatusSuccess);
        EXPECT_EQ(model->getUndoCount(), undoable ? 1 : 0);
        if (undoable) {
            model->undo();
            EXPECT_EQ(snapshot(*model), before);
        }
    }
}

/// Children that come to share a namespace across the tables: the later table's yield, and the names of one run of
/// renames take their numbers in turn, past those that other objects hold, where only the table's own names count.
/// Every way of naming a child of a table: what each path answers for the empty name.
struct NamelessChildPath {
    const char* what;
    std::function<PWStatus(PWModelTable&, PWModelObjectType)> tryEmpty;
};

/// A child of `kind` that no list holds, made for `table`.
std::unique_ptr<PWModelObject> freeChild(PWModelTable& table, PWModelObjectType kind, const char* name) {
    PWModel* model = table.getModel();
    switch (kind) {
        case PWModelObjectTypeIndex: return std::make_unique<PWModelIndex>(model, name, &table);
        case PWModelObjectTypeUnique: return std::make_unique<PWModelUnique>(model, name, &table);
        case PWModelObjectTypeCheck: return std::make_unique<PWModelCheck>(&table, name);
        case PWModelObjectTypeExclude: return std::make_unique<PWModelExclude>(model, name, &table);
        case PWModelObjectTypeRule: return std::make_unique<PWModelRule>(model, name, &table);
        default: return std::make_unique<PWModelTrigger>(model, name, &table);
    }
}

/// Hands the table a child of `kind` named `name` at `position` (-1 through the adder), which it owns if it takes it.
PWStatus handChild(PWModelTable& table, PWModelObjectType kind, const char* name, int position) {
    std::unique_ptr<PWModelObject> child = freeChild(table, kind, name);
    const auto hand = [&]<class Child>(PWStatus (PWModelTable::*add)(Child*),
                                       PWStatus (PWModelTable::*insert)(Child*, int)) {
        auto* typed = static_cast<Child*>(child.get());
        const PWStatus status = position < 0 ? (table.*add)(typed) : (table.*insert)(typed, position);
        if (succeeded(status)) static_cast<void>(child.release());
        return status;
    };
    switch (kind) {
        case PWModelObjectTypeIndex: return hand(&PWModelTable::addModelIndex, &PWModelTable::insertModelIndex);
        case PWModelObjectTypeUnique: return hand(&PWModelTable::addModelUnique, &PWModelTable::insertModelUnique);
        case PWModelObjectTypeCheck: return hand(&PWModelTable::addModelCheck, &PWModelTable::insertModelCheck);
        case PWModelObjectTypeExclude: return hand(&PWModelTable::addModelExclude, &PWModelTable::insertModelExclude);
        case PWModelObjectTypeRule: return hand(&PWModelTable::addModelRule, &PWModelTable::insertModelRule);
        default: return hand(&PWModelTable::addModelTrigger, &PWModelTable::insertModelTrigger);
    }
}

PWStatus createChild(PWModelTable& table, PWModelObjectType kind, const char* name, bool undoable) {
    CMDList* none = nullptr;
    switch (kind) {
        case PWModelObjectTypeIndex:
            return undoable ? table.cmdCreateModelIndex(nullptr, name, none) : table.createModelIndex(nullptr, name);
        case PWModelObjectTypeUnique:
            return undoable ? table.cmdCreateModelUnique(nullptr, name, none) : table.createModelUnique(nullptr, name);
        case PWModelObjectTypeCheck:
            return undoable ? table.cmdCreateModelCheck(nullptr, name, none) : table.createModelCheck(nullptr, name);
        case PWModelObjectTypeExclude:
            return undoable ? table.cmdCreateModelExclude(nullptr, name, none)
                            : table.createModelExclude(nullptr, name);
        case PWModelObjectTypeRule:
            return undoable ? table.cmdCreateModelRule(nullptr, name, none) : table.createModelRule(nullptr, name);
        default:
            return undoable ? table.cmdCreateModelTrigger(nullptr, name, none)
                            : table.createModelTrigger(nullptr, name);
    }
}

/// The names of the table's children of `kind`, in order, each in brackets.
std::string childNames(PWModelTable& table, PWModelObjectType kind) {
    std::string names;
    for (const PWModelObject* child : childrenOf(table, kind)) names += "[" + child->nameText() + "]";
    return names;
}

/// An index or constraint may be nameless, and every path takes the empty name, also beside another nameless one. A
/// rule or trigger may not: every path refuses it with 1018, records that and changes nothing, and load reads one that
/// a file holds nameless under a new one's name, which the reloaded model keeps.
TEST(Names, EveryPathTakesAnEmptyChildNameWhereItsKindMayBeNamelessAndRefusesItElse) {
    const NamelessChildPath paths[] = {
        {"create", [](PWModelTable& t, PWModelObjectType kind) { return createChild(t, kind, "", false); }},
        {"cmd create", [](PWModelTable& t, PWModelObjectType kind) { return createChild(t, kind, "", true); }},
        {"add", [](PWModelTable& t, PWModelObjectType kind) { return handChild(t, kind, "", -1); }},
        {"insert", [](PWModelTable& t, PWModelObjectType kind) { return handChild(t, kind, "", 0); }},
        {"rename",
         [](PWModelTable& t, PWModelObjectType kind) { return childrenOf(t, kind).back()->rename("", nullptr); }},
        {"cmd rename",
         [](PWModelTable& t, PWModelObjectType kind) { return childrenOf(t, kind).back()->cmdRename("", nullptr); }},
    };
    const struct {
        PWModelObjectType kind;
        const char* readAs;  ///< The name that load reads a nameless one under.
    } kinds[] = {{PWModelObjectTypeIndex, ""},      {PWModelObjectTypeUnique, ""},
                 {PWModelObjectTypeCheck, ""},      {PWModelObjectTypeExclude, ""},
                 {PWModelObjectTypeRule, "Rule 1"}, {PWModelObjectTypeTrigger, "Trigger 1"}};
    for (const auto& [kind, readAs] : kinds) {
        const bool nameless = *readAs == '\0';
        for (const NamelessChildPath& path : paths) {
            SCOPED_TRACE(std::string(path.what) + " of kind " + std::to_string(kind));
            SmallDesign design;
            PWModelTable* table = design.addTable("t");
            // One nameless where the kind may be, and one to rename.
            if (nameless) {
                ASSERT_EQ(createChild(*table, kind, "", false), PWStatusSuccess);
            }
            ASSERT_EQ(createChild(*table, kind, "named", false), PWStatusSuccess);
            const std::string before = childNames(*table, kind);
            const int steps = design.model.getUndoCount();

            const PWStatus status = path.tryEmpty(*table, kind);
            if (nameless) {
                EXPECT_EQ(status, PWStatusSuccess);
                const bool renames = std::string(path.what).ends_with("rename");
                EXPECT_EQ(childNames(*table, kind), renames               ? "[][]"
                                                    : path.what[0] == 'i' ? "[][][named]"
                                                                          : "[][named][]");
                EXPECT_EQ(snapshotOfReloaded(design.model), snapshot(design.model));
            } else {
                EXPECT_EQ(status, PWStatusNewNameCannotBeEmpty);
                EXPECT_EQ(design.model.getLastStatus(), PWStatusNewNameCannotBeEmpty);
                EXPECT_EQ(childNames(*table, kind), before);
                EXPECT_EQ(design.model.getUndoCount(), steps);
            }
        }

        SCOPED_TRACE("load of kind " + std::to_string(kind));
        SmallDesign design;
        PWModelTable* table = design.addTable("t");
        ASSERT_EQ(createChild(*table, kind, "first", false), PWStatusSuccess);
        ASSERT_EQ(createChild(*table, kind, readAs, false), PWStatusSuccess);
        ASSERT_EQ(createChild(*table, kind, "last", false), PWStatusSuccess);
        GModel record;
        ASSERT_EQ(design.model.save(record), PWStatusSuccess);
        // The file of an earlier version, whose plain builders made a nameless rule or trigger.
        GModelTable& stored = *record.mutable_table(0);
        const auto emptySecond = [](auto& entries) {
            if (entries.size() == 3) entries.Mutable(1)->set_name("");
        };
        emptySecond(*stored.mutable_index());
        emptySecond(*stored.mutable_unique());
        emptySecond(*stored.mutable_checkconstraint());
        emptySecond(*stored.mutable_exclude());
        emptySecond(*stored.mutable_rule());
        emptySecond(*stored.mutable_trigger());
        SmallDesign reader;
        ASSERT_EQ(reader.model.load(record), PWStatusSuccess);
        PWModelTable* read = reader.model.modelTableWithNameAndSchema("t", nullptr);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(childNames(*read, kind), std::string("[first][") + readAs + "][last]");
        EXPECT_EQ(snapshotOfReloaded(reader.model), snapshot(reader.model));
    }
}

/// A view's rules follow the rule of a table's: no path makes one nameless, and load names one that a file holds so.
TEST(Names, AViewsRuleIsNeverNameless) {
    SmallDesign design;
    PWModelView* view = design.addView("v", nullptr, "SELECT 1");
    PWModelRule* rule = nullptr;
    ASSERT_EQ(view->createModelRule(&rule, "r"), PWStatusSuccess);
    const auto hand = [&](int position) {
        auto nameless = std::make_unique<PWModelRule>(&design.model, "", view);
        const PWStatus status =
            position < 0 ? view->addModelRule(nameless.get()) : view->insertModelRule(nameless.get(), position);
        if (succeeded(status)) static_cast<void>(nameless.release());
        return status;
    };
    const std::function<PWStatus()> paths[] = {
        [&] { return view->createModelRule(nullptr, ""); },
        [&] { return view->cmdCreateModelRule(nullptr, "", nullptr); },
        [&] { return hand(-1); },
        [&] { return hand(0); },
        [&] { return rule->rename("", nullptr); },
        [&] { return rule->cmdRename("", nullptr); },
    };
    const int steps = design.model.getUndoCount();
    for (const auto& path : paths) {
        design.model.setLastStatus(PWStatusSuccess, "");
        EXPECT_EQ(path(), PWStatusNewNameCannotBeEmpty);
        EXPECT_EQ(design.model.getLastStatus(), PWStatusNewNameCannotBeEmpty);
        EXPECT_EQ(view->numberOfModelRules(), 1);
        EXPECT_STREQ(rule->getName(), "r");
    }
    EXPECT_EQ(design.model.getUndoCount(), steps);

    GModel record;
    ASSERT_EQ(design.model.save(record), PWStatusSuccess);
    record.mutable_view(0)->mutable_rule(0)->set_name("");
    SmallDesign reader;
    ASSERT_EQ(reader.model.load(record), PWStatusSuccess);
    EXPECT_STREQ(reader.model.modelViewWithNameAndSchema("v", nullptr)->modelRuleAtIndex(0)->getName(), "Rule 1");
}

TEST(CaseConversion, ChildrenOfTheLaterTableYieldAndTakeTheNextFreeNumbers) {
    using Names = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        DatabaseType from;
        DatabaseType to;
        bool columns;    ///< Else indexes.
        Names children;  ///< Of each table.
        Names expected;
    };
    const Case cases[] = {
        {"one index of two tables",
         DatabaseTypeMySQL,
         DatabaseTypePostgreSQL,
         false,
         {{"ix"}, {"ix"}},
         {{"ix"}, {"ix_copy_1"}}},
        {"numbers in turn past one taken",
         DatabaseTypeMySQL,
         DatabaseTypePostgreSQL,
         false,
         {{"ix"}, {"ix"}, {"ix", "ix_copy_2"}, {"ix"}},
         {{"ix"}, {"ix_copy_4"}, {"ix_copy_3", "ix_copy_2"}, {"ix_copy_1"}}},
        {"names of each table's own",
         DatabaseTypePostgreSQL,
         DatabaseTypeSQLServer,
         true,
         {{"id", "ID"}, {"id", "ID"}},
         {{"id", "ID_copy_1"}, {"id", "ID_copy_1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = makeModel(c.from);
        for (const auto& children : c.children) {
            PWModelTable* table = addTable(*model, ("t" + std::to_string(model->numberOfModelTables())).c_str());
            for (const std::string& name : children) {
                c.columns ? table->createModelField(nullptr, name.c_str())
                          : table->createModelIndex(nullptr, name.c_str());
            }
        }
        model->resetHistory();
        const std::string before = snapshot(*model);
        model->cmdSetDatabaseType(c.to);
        Names names;
        for (const PWModelTable* table : model->getModelTables()) {
            names.emplace_back();
            const auto read = [&](const auto& children) {
                for (const PWModelObject* child : children) names.back().push_back(child->nameText());
            };
            c.columns ? read(*table->getFields()) : read(*table->getIndexes());
        }
        EXPECT_EQ(names, c.expected);
        model->undo();
        EXPECT_EQ(snapshot(*model), before);
    }
}

/// Random designs whose names come to clash in many ways, converted again and again: whatever the conversion renames,
/// the design reads back whole from its file, and undo and redo give back every name exactly.
TEST(CaseConversion, RandomConversionsKeepNamesThatLoadAndUndo) {
    const DatabaseType types[] = {DatabaseTypeMySQL, DatabaseTypePostgreSQL, DatabaseTypeSQLite, DatabaseTypeOracle,
                                  DatabaseTypeSQLServer};
    const char* const names[] = {"ix", "IX", "ix_copy_1", "ix_copy_2", "Ix_copy_1", "t0", "T1", "fk", "FK"};
    const auto pick = [](std::mt19937& random, auto& among) { return among[random() % std::size(among)]; };
    for (unsigned seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto model = makeModel(DatabaseTypeMySQL);
        std::vector<PWModelTable*> tables;
        for (unsigned i = 0, count = 2 + random() % 6; i < count; ++i) {
            const std::string name = std::string(random() % 2 ? "t" : "T") + std::to_string(random() % 3);
            PWModelTable* table = nullptr;
            model->cmdCreateModelTable(&table, name.c_str(), random() % 2 ? "s" : nullptr);
            if (!table) continue;
            tables.push_back(table);
            for (unsigned j = random() % 4; j > 0; --j) table->createModelIndex(nullptr, pick(random, names));
        }
        for (unsigned i = tables.size() > 1 ? random() % 4 : 0; i > 0; --i) {
            model->createModelAndDiagramRelations(nullptr, random() % 2 ? "fk" : "FK", nullptr, pick(random, tables),
                                                  pick(random, tables), false, nullptr);
        }
        for (unsigned i = random() % 3; i > 0; --i) model->createModelView(nullptr, pick(random, names));
        model->resetHistory();
        for (int step = 0; step < 4; ++step) {
            const std::string before = snapshot(*model);
            const DatabaseType type = pick(random, types);
            const auto sensitivity = random() % 2 ? PWModelCaseSensitive : PWModelCaseInsensitive;
            const unsigned way = random() % 3;
            bool undoable = true;
            if (way == 0) {
                undoable = sensitivity != model->getModelCaseSensitivity();
                model->cmdSetModelCaseSensitivity(sensitivity);
            } else if (way == 1) {
                undoable = type != model->getDatabaseType();
                model->cmdSetDatabaseType(type);
            } else {
                undoable = false;
                model->setDatabaseType(type);
            }
            const std::string after = snapshot(*model);
            ASSERT_EQ(snapshotOfReloaded(*model), after) << "step " << step;
            if (!undoable) continue;
            model->undo();
            ASSERT_EQ(snapshot(*model), before) << "step " << step;
            model->redo();
            ASSERT_EQ(snapshot(*model), after) << "step " << step;
        }
    }
}

TEST(CaseConversion, ViewsKeepReadingTheTableTheyRead) {
    auto model = makeModel(DatabaseTypeMySQL);
    addTable(*model, "Orders");
    addTable(*model, "orders");
    PWModelView* view = nullptr;
    model->cmdCreateModelView(&view, "v", nullptr);
    view->setSelectSQL("SELECT Orders.a, orders.b FROM Orders, orders");
    model->setModelCaseSensitivity(PWModelCaseInsensitive);
    EXPECT_EQ(view->getSelectSQL(), "SELECT Orders.a, `orders_copy_1`.b FROM Orders, `orders_copy_1`");
}

/// A relation that is to lie on another source table asks there for its name, as its rename does: where the name is
/// taken (across a schema in some databases, among the table's foreign keys in others) the change is refused, and
/// changes nothing.
TEST(Names, ARelationTakesAnotherSourceTableOnlyWhereItsNameIsFree) {
    for (const DatabaseType type : {DatabaseTypeGeneric, DatabaseTypeSQLite}) {
        SCOPED_TRACE(type);
        auto model = makeModel(type);
        const Design design = buildDesign(*model, "shop");
        PWModelTable* other = addTable(*model, "other");
        PWModelRelation* rival = nullptr;
        ASSERT_EQ(model->cmdCreateModelRelation(&rival, "fk_orders_customer", nullptr, other, design.customer, false),
                  PWStatusSuccess);
        model->resetHistory();
        const std::string before = snapshot(*model);
        const auto definition = std::make_unique<PWModelRelation>(model.get(), "", other, design.customer);

        model->succeed();
        design.relation->setSourceTable(other);
        EXPECT_EQ(model->getLastStatus(), PWStatusModelRelationAlreadyExist);
        bool structural = false;
        EXPECT_EQ(design.relation->setModelRelation(definition.get(), structural), PWStatusModelRelationAlreadyExist);
        EXPECT_EQ(design.relation->cmdSetModelRelation(definition.get()), PWStatusModelRelationAlreadyExist);
        EXPECT_EQ(model->getUndoCount(), 0);
        EXPECT_EQ(design.relation->getSourceTable(), design.orders);
        EXPECT_EQ(snapshot(*model), before);

        // Once the name is free there, the relation goes, and its file loads as it is.
        ASSERT_TRUE(rival->setName("fk_other"));
        EXPECT_EQ(design.relation->cmdSetModelRelation(definition.get()), PWStatusSuccess);
        EXPECT_EQ(design.relation->getSourceTable(), other);
        EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
    }
}

/// A trigger of a schema of its own has its name there, as an index of one does: the tables of its table's schema are
/// no rivals there, and load reads the name that rename took.
TEST(Names, ATriggerOfASchemaOfItsOwnIsNamedThereAsLoadReadsIt) {
    auto model = makeModel(DatabaseTypeSQLServer);
    const Design design = buildDesign(*model, "");
    PWModelTrigger* trigger = nullptr;
    ASSERT_EQ(design.customer->createModelTrigger(&trigger, "tr_apart"), PWStatusSuccess);
    EXPECT_FALSE(trigger->setName("ORDERS"));
    trigger->setSchema("elsewhere");
    EXPECT_TRUE(trigger->setName("ORDERS"));
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

/// An index of a schema of its own files its name there, where no schema may exist yet. A schema that takes that name
/// brings its tables' children into it: the rename is refused where one of their names is taken there, as a move of the
/// table there is, by the plain rename and the undoable one alike.
TEST(Names, ASchemaRenameIsRefusedWhereAChildsNameIsTakenUnderTheNewName) {
    auto model = makeModel(DatabaseTypePostgreSQL);
    const Design design = buildDesign(*model, "shop");
    PWModelIndex* apart = nullptr;
    ASSERT_EQ(design.customer->createModelIndex(&apart, "ix_apart"), PWStatusSuccess);
    apart->setSchema("elsewhere");
    PWModelExclude* exclude = nullptr;
    ASSERT_EQ(design.orders->createModelExclude(&exclude, "ix_apart"), PWStatusSuccess);
    model->resetHistory();
    const std::string before = snapshot(*model);
    PWModelDBSchema& shop = *model->modelDBSchemaWithName("shop");

    EXPECT_EQ(shop.rename("elsewhere", nullptr), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(model->getLastStatus(), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(shop.cmdRename("elsewhere", nullptr), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(model->getUndoCount(), 0);

    // Anywhere else the children are free, and the file loads as it was saved.
    EXPECT_EQ(shop.cmdRename("store", nullptr), PWStatusSuccess);
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
}

/// A trigger or index of a schema of its own stays there as its table moves to that schema: its name is in the way of
/// the siblings that go with the table, and the move is refused, as load would rename one of them.
TEST(Names, ATableDoesNotMoveWhereAChildOfASchemaOfItsOwnHasTheNameOfAnother) {
    auto model = makeModel(DatabaseTypeSQLite);
    const Design design = buildDesign(*model, "shop");
    PWModelDBSchema* elsewhere = nullptr;
    ASSERT_EQ(model->cmdCreateModelDBSchema(&elsewhere, "elsewhere"), PWStatusSuccess);
    PWModelTrigger* apart = nullptr;
    ASSERT_EQ(design.customer->createModelTrigger(&apart, "tr_apart"), PWStatusSuccess);
    apart->setSchema("Elsewhere");
    ASSERT_TRUE(apart->setName("TR_EMAIL"));
    ASSERT_EQ(snapshotOfReloaded(*model), snapshot(*model));
    model->resetHistory();
    const std::string before = snapshot(*model);

    EXPECT_EQ(design.customer->cmdSetModelDBSchema(elsewhere), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(design.customer->cmdSetModelDBSchema("elsewhere"), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(design.customer->setModelDBSchema(elsewhere), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(model->getUndoCount(), 0);

    // Elsewhere the table goes, and the file loads as it is.
    EXPECT_EQ(design.customer->cmdSetModelDBSchema("other"), PWStatusSuccess);
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

/// Back in its table's schema, such a trigger's name would be a table's: the plain setters, the step and what takes a
/// trigger's attributes refuse that move, as an index's, and change nothing; elsewhere it goes.
TEST(Names, ATriggerDoesNotMoveToASchemaWhereItsNameIsTaken) {
    auto model = makeModel(DatabaseTypeSQLServer);
    const Design design = buildDesign(*model, "");
    PWModelTrigger* trigger = nullptr;
    ASSERT_EQ(design.customer->createModelTrigger(&trigger, "tr_apart"), PWStatusSuccess);
    trigger->setSchema("elsewhere");
    ASSERT_TRUE(trigger->setName("ORDERS"));
    const std::string before = snapshot(*model);
    const auto movedBack = [&] {
        auto attributes = trigger->attributes();
        attributes.schema = "";
        return attributes;
    };
    const std::unique_ptr<PWModelTrigger> definition(trigger->copy());
    definition->setAttributes(movedBack());  // A working copy lies in no namespace.
    EXPECT_EQ(definition->getSchema(), "");

    const std::vector<std::pair<const char*, std::function<PWStatus()>>> moves = {
        {"setSchema",
         [&] {
             trigger->setSchema("");
             return model->getLastStatus();
         }},
        {"setAttributes",
         [&] {
             trigger->setAttributes(movedBack());
             return model->getLastStatus();
         }},
        {"setModelTrigger", [&] { return trigger->setModelTrigger(definition.get()); }},
        {"cmdSetModelTrigger", [&] { return trigger->cmdSetModelTrigger(definition.get()); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        model->succeed();
        EXPECT_EQ(move(), PWStatusModelTriggerAlreadyExist);
        EXPECT_EQ(trigger->getSchema(), "elsewhere");
        EXPECT_EQ(snapshot(*model), before);
    }
    EXPECT_EQ(model->getUndoCount(), 0);

    trigger->setSchema("other");
    EXPECT_EQ(trigger->getSchema(), "other");
    EXPECT_EQ(snapshotOfReloaded(*model), snapshot(*model));
}

}  // namespace
}  // namespace plotweave::test
