/*
 * Exports whole designs as SQL scripts and checks them in two ways: by running them on database
 * servers and comparing the catalogue, and by matching the script's text for database types that
 * need no server here. A design comes from buildDesign or is put together in the test, and Export
 * turns it into a script, with of for the text and to for a file and a status. Much of it is about
 * order, since tables, views, keys and triggers must be made after what they refer to and dropped
 * before it.
 */
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include <regex>
#include <tuple>

#include "TableDraft.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Export.h"
#include "support/RelationLists.h"
#include "support/Server.h"
#include "support/TempFolder.h"

namespace plotweave::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// What the first group of `pattern` matches, each time.
std::vector<std::string> matches(const std::string& script, const char* pattern) {
    // The token iterators point to this expression, so it has to live until the vector is filled.
    // Index 1 picks the first group instead of the whole match.
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(script.begin(), script.end(), expression, 1), std::sregex_token_iterator()};
}

// Views enter the model in the order of these calls, which the tests on view order rely on.
PWModelView* addView(PWModel& model, const char* name, const std::string& select) {
    PWModelView* view = nullptr;
    model.createModelView(&view, name);
    view->setSelectSQL(select);
    return view;
}

/// Gives the design what the server needs to run its script.
void readyFor(Database& database, PWModel& model, const Design& design) {
    // The script is written for the version of the server that will run it.
    model.setDatabaseVersion(database.version());
    // SQLite takes a trigger's body as a block from BEGIN to END. The other types get a plain
    // statement.
    design.customer->modelTriggerAtIndex(0)->setStatement(
        model.getDatabaseType() == DatabaseTypeSQLite ? "BEGIN SELECT 1; END" : "SET @changed = 1");
    design.customer->setModelPrimaryKeyName("pk_customer");
    design.orders->setModelPrimaryKeyName("pk_orders");
    design.orders->modelFieldWithName("id")->setAutoInc(true);
    // The counter starts at 100, so the first row inserted without an id gets at least that.
    // EveryKindOfObjectArrives checks this with a query.
    design.orders->setAutoIncValue(100);
}

/// p (id, keyed p_pkey), c (id, p, keyed, indexed on p) and g (c), in this order, with keys without a name from c to p
/// and from g to c, and a row in each.
std::unique_ptr<PWModel> familyWithNamelessKeys(DatabaseType type, int version) {
    auto model = makeModel(type);
    // A version of 0 leaves the model's own, for callers that only read the script.
    if (version != 0) model->setDatabaseVersion(version);
    const auto addTable = [&](const char* name, std::initializer_list<const char*> columns) {
        PWModelTable* table = nullptr;
        model->createModelTable(&table, name);
        for (const char* column : columns) {
            PWModelField* field = nullptr;
            table->createModelField(&field, column);
            field->setType(type == DatabaseTypePostgreSQL ? "int4" : "INTEGER");
        }
        return table;
    };
    const auto keyed = [](PWModelTable* table) {
        // The key is the table's first column, so "id" must be listed first. Field 0 is also the
        // one that link uses as the target.
        table->modelFieldAtIndex(0)->setNotNull(true);
        table->modelFieldAtIndex(0)->setModelFieldPrimaryKey(true);
        table->setModelPrimaryKeyName((table->nameText() + "_pkey").c_str());
    };
    const auto link = [&](PWModelTable* source, const char* column, PWModelTable* target) {
        PWModelRelation* relation = nullptr;
        // The empty name is the point of this family: a key without a name cannot be dropped by
        // name, so only the order of the table drops can deal with it.
        model->cmdCreateModelRelation(&relation, "", nullptr, source, target, false);
        relation->addSourceField(source->modelFieldWithName(column));
        relation->addTargetField(target->modelFieldAtIndex(0));
    };
    // Referred tables are created first, so dropping in the model's order would begin with p, to
    // which c still refers. The right order is g, c, p.
    PWModelTable* p = addTable("p", {"id"});
    PWModelTable* c = addTable("c", {"id", "p"});
    PWModelTable* g = addTable("g", {"c"});
    keyed(p);
    keyed(c);
    PWModelIndex* index = nullptr;
    c->createModelIndex(&index, "c_ix");
    index->addModelIndexField(c->modelFieldWithName("p"));
    link(c, "p", p);
    link(g, "c", c);
    return model;
}

class ExportOnServer : public testing::TestWithParam<DatabaseType> {
protected:
    // Members are initialised in the order of their declaration, so the design is already built
    // from the model when readyFor completes it.
    ExportOnServer() { readyFor(database, *model, design); }

    /// Runs the script, then again with its drop part, which must end in the same database.
    std::vector<std::string> catalogueAfterBothRuns() {
        // These are EXPECT and not ASSERT, because the function returns a value. A failed run
        // still gives a catalogue for the caller to look at.
        EXPECT_TRUE(database.run(Export{}.of(*model)));
        const std::vector<std::string> first = database.catalogue();
        EXPECT_TRUE(database.run(Export{.drop = true}.of(*model)));
        EXPECT_EQ(database.catalogue(), first);
        return first;
    }

    Database database{GetParam()};
    std::unique_ptr<PWModel> model = makeModel(GetParam());
    Design design = buildDesign(*model, "");
};

TEST_P(ExportOnServer, EveryKindOfObjectArrives) {
    // The views are added against their dependencies: "reader" reads "base", and "base" reads
    // big_orders. Creation has to go big_orders, base, reader.
    addView(*model, "reader", "SELECT name FROM base");
    addView(*model, "base", "SELECT name FROM big_orders");
    // These are beginnings of catalogue lines. What a server appends after them does not matter.
    std::vector<const char*> expected = {"table customer",  "table orders", "column orders.total",
                                         "view big_orders", "view reader",  "trigger customer.tr_email"};
    const auto also = [&](std::initializer_list<const char*> lines) { expected.insert(expected.end(), lines); };
    if (GetParam() == DatabaseTypePostgreSQL) {
        also({"table customer p postgres Who buys", "column customer.email character varying(120)",
              "constraint customer.pk_customer PRIMARY KEY (id)", "constraint customer.uq_email UNIQUE (email)",
              "constraint orders.ck_total CHECK ((total >= 0))",
              "constraint orders.ex_id EXCLUDE USING btree (id WITH =)",
              "constraint orders.fk_orders_customer FOREIGN KEY (customer_id) REFERENCES customer(id)",
              "index ix_customer CREATE INDEX ix_customer ON public.orders USING btree (customer_id)",
              "rule customer.keep_customers", "rule big_orders.keep_orders"});
    } else if (GetParam() == DatabaseTypeMariaDB) {
        also({"column customer.email 2 varchar(120) YES", "index orders.PRIMARY 1 id",
              "index orders.ix_customer 1 customer_id", "reference orders.fk_orders_customer 1 customer_id id"});
    } else {
        also({"column customer.id 0 INTEGER 1 NULL 1", "index customer.u 1 0 0 email",
              "index orders.ix_customer 0 0 0 customer_id", "reference orders.customer_id 0 customer id"});
    }
    const std::vector<std::string> catalogue = catalogueAfterBothRuns();
    for (const char* line : expected) EXPECT_THAT(catalogue, Contains(StartsWith(line)));

    if (GetParam() == DatabaseTypePostgreSQL) return;
    // The id is left out, so it must come from the counter.
    ASSERT_TRUE(database.run("INSERT INTO orders (total) VALUES (1)"));
    EXPECT_THAT(database.column("SELECT id >= 100 FROM orders"), ElementsAre("1"));
}

TEST_P(ExportOnServer, HostileNamesAndCommentsArriveAsWritten) {
    // Holds characters that could end a quoted name or text in one of the dialects, a statement
    // that would drop "bait" if it got out, and a last backslash that could swallow the closing
    // quote where backslashes escape.
    const std::string hostile = "'\"`]\\; DROP TABLE bait; */ -- é\\";
    PWModelTable& customer = *design.customer;
    PWModelTable& orders = *design.orders;
    // This select names no table or column, so it stays valid when those are renamed below.
    design.view->setSelectSQL("SELECT 1 AS one");
    const std::vector<PWModelObject*> objects = {&customer,
                                                 &orders,
                                                 customer.modelFieldAtIndex(0),
                                                 customer.modelFieldAtIndex(1),
                                                 orders.modelIndexAtIndex(0),
                                                 customer.getModelPrimaryKey(),
                                                 customer.modelUniqueAtIndex(0),
                                                 customer.modelTriggerAtIndex(0),
                                                 customer.modelRuleAtIndex(0),
                                                 orders.modelCheckAtIndex(0),
                                                 orders.modelExcludeAtIndex(0),
                                                 design.relation,
                                                 design.view};
    for (PWModelObject* object : objects) {
        // The text is appended, so "email" becomes "email" plus the hostile part, and the checks
        // below can still find the object by its old beginning.
        ASSERT_EQ(object->rename((object->nameText() + hostile).c_str(), nullptr), PWStatusSuccess);
        object->changeComment(("note" + hostile).c_str());
    }

    // This table exists in the database but not in the model, so the script has no reason to touch
    // it. If it is gone afterwards, part of a name or comment ran as SQL.
    ASSERT_TRUE(database.run("CREATE TABLE bait (a int)"));
    const std::vector<std::string> catalogue = catalogueAfterBothRuns();
    EXPECT_THAT(catalogue, Contains(StartsWith("table bait")));
    // The space after the name shows that it ends there, with its last backslash kept.
    EXPECT_THAT(catalogue, Contains(HasSubstr(".email" + hostile + " ")));
    EXPECT_THAT(catalogue, Contains(HasSubstr(".tr_email" + hostile + " ")));
    EXPECT_TRUE(database.run("SELECT * FROM " + customer.formatIdent(customer.nameText())));
    // SQLite has no comments on objects, so there is nothing to find.
    if (GetParam() == DatabaseTypeSQLite) return;
    for (const char* kind : {"table", "column", "index"}) {
        EXPECT_THAT(catalogue, Contains(AllOf(StartsWith(kind), testing::EndsWith(" note" + hostile))));
    }
}

/// Ways in which a design can hold a foreign key or an index that no server takes.
struct Damage {
    // Shown in the trace when a check fails.
    const char* what;
    // A plain function pointer, so the lambdas cannot capture. They change the objects that the
    // design points to, and the design itself stays const.
    void (*apply)(const Design&);
    PWStatus status;
    // The object that the error message must name and that the script must not mention.
    const char* named;
};

PWModelField* columnOf(const PWModelTable* table, const char* name) {
    return table->modelFieldWithName(name);
}

// Four entries break the foreign key fk_orders_customer and two break the index ix_customer. Each
// is applied to a newly built design, so they do not add up. In the uneven key, customer_id stands
// alone against id and name.
const Damage kDamages[] = {
    {"a key column entry is null", [](const Design& d) { rawSourceColumns(*d.relation) = {nullptr}; },
     PWStatusModelRelationError, "fk_orders_customer"},
    {"the key has no target columns", [](const Design& d) { d.relation->setTargetFields({}); },
     PWStatusModelRelationError, "fk_orders_customer"},
    {"the key's column is deleted without what uses it",
     [](const Design& d) {
         // The index on the same column goes first, so the foreign key is what fails the export
         // and gives the status. The false in the next call leaves the key in place although its
         // column goes.
         d.orders->cmdDeleteModelIndex(d.orders->modelIndexAtIndex(0));
         d.orders->cmdDeleteModelField(columnOf(d.orders, "customer_id"), false);
     },
     PWStatusModelRelationError, "fk_orders_customer"},
    {"the key has one source and two target columns",
     [](const Design& d) { d.relation->addTargetField(columnOf(d.customer, "name")); }, PWStatusModelRelationError,
     "fk_orders_customer"},
    {"an index entry names a column that a file's table lacks",
     [](const Design& d) {
         // Loading a record is how an index can come to name a column that its table lacks: orders
         // has no "gone".
         GModelIndex record;
         ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
             R"(name: "ix_customer" indexType: 0 indexField { fieldName: "gone" order: 0 })", &record));
         d.orders->modelIndexAtIndex(0)->load(&record);
     },
     PWStatusModelIndexError, "ix_customer"},
    {"an index entry's column is deleted without the index",
     [](const Design& d) {
         PWModelField* gone = nullptr;
         ASSERT_EQ(d.orders->cmdCreateModelField(&gone, "gone"), PWStatusSuccess);
         // The index entry is moved to the new column, which is then deleted with false, so that
         // the entry outlives it.
         d.orders->modelIndexAtIndex(0)->modelIndexFieldAtIndex(0)->setField(gone);
         ASSERT_EQ(d.orders->cmdDeleteModelField(gone, false), PWStatusSuccess);
     },
     PWStatusModelIndexError, "ix_customer"},
};

TEST_P(ExportOnServer, WhatCannotBeWrittenFailsTheExportAndTheRestRuns) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        // The scripts create the same tables each time, so each damage gets a database of its own.
        Database fresh(GetParam());
        const auto broken = makeModel(GetParam());
        const Design parts = buildDesign(*broken, "");
        readyFor(fresh, *broken, parts);
        // Without the view, the run does not depend on what the view reads from the damaged
        // tables.
        parts.view->setExportSQL(false);
        damage.apply(parts);
        // With "%s" as the format for each message, the last message is the object's name alone
        // and can be compared exactly.
        broken->registerLocalizedFormatFunction([](const char*) { return "%s"; });

        const TempFolder folder;
        const std::string path = folder.file("script.sql");
        // The export reports the error and still writes the file. The rest of the script must be
        // complete enough to run.
        EXPECT_EQ(Export{}.to(*broken, path.c_str()), damage.status);
        EXPECT_STREQ(broken->getLastStatusMessage(), damage.named);
        const std::string script = readFile(path);
        EXPECT_THAT(script, AllOf(HasSubstr("orders"), Not(HasSubstr(damage.named))));
        EXPECT_TRUE(fresh.run(script));
    }
}

TEST(ScriptExport, WhatCannotBeWrittenIsLeftOutAsIfItWereNot) {
    for (const DatabaseType type :
         {DatabaseTypeMySQL, DatabaseTypeOracle, DatabaseTypeSQLServer, DatabaseTypePostgreSQL, DatabaseTypeSQLite}) {
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(damage.what + (", database type " + std::to_string(type)));
            const auto model = makeModel(type);
            const Design design = buildDesign(*model);
            damage.apply(design);
            const TempFolder folder;
            const std::string path = folder.file("script.sql");
            EXPECT_EQ(Export{.drop = true}.to(*model, path.c_str()), damage.status);
            // Nothing drops it either, although a key that the database may hold still orders the drops of tables.
            EXPECT_THAT(readFile(path), Not(HasSubstr(damage.named)));
            EXPECT_EQ(Export{}.to(*model, path.c_str()), damage.status);
            const std::string script = readFile(path);

            // The damaged object is now really deleted, and the export must give the same text as
            // before. The damage that deletes the index itself has the relation's status, so it
            // takes the other branch and index 0 is not asked for again.
            if (damage.status == PWStatusModelIndexError) {
                ASSERT_EQ(design.orders->cmdDeleteModelIndex(design.orders->modelIndexAtIndex(0)), PWStatusSuccess);
            } else {
                ASSERT_EQ(model->cmdDeleteModelRelation(design.relation), PWStatusSuccess);
            }
            EXPECT_EQ(script, Export{}.of(*model));
        }
    }
}

TEST(ScriptExport, AUniqueOrExclusionThatCannotBeWrittenIsNeitherDroppedNorMade) {
    const auto model = makeModel(DatabaseTypePostgreSQL);
    const Design design = buildDesign(*model);
    const std::string whole = Export{.drop = true}.of(*model);
    // Both names are in the script while the design is whole, so their absence later is due to the
    // damage.
    EXPECT_THAT(whole, AllOf(HasSubstr("uq_email"), HasSubstr("ex_id")));

    design.customer->getUniques()->front()->clearModelUniqueFields();
    design.orders->getExcludes()->front()->clearModelExcludeElements();
    const TempFolder folder;
    const std::string path = folder.file("script.sql");
    const PWStatus status = Export{.drop = true}.to(*model, path.c_str());
    // Two objects are broken and one status is returned. Which of them is reported is left open.
    EXPECT_TRUE(status == PWStatusModelUniqueError || status == PWStatusModelExcludeError) << status;
    EXPECT_THAT(readFile(path), AllOf(HasSubstr("orders"), Not(HasSubstr("uq_email")), Not(HasSubstr("ex_id"))));
}

TEST_P(ExportOnServer, TablesGoBeforeThoseThatTheirKeysWithoutANameReferTo) {
    const auto family = familyWithNamelessKeys(GetParam(), database.version());
    ASSERT_TRUE(database.run(Export{}.of(*family)));
    // A row in each table makes a wrong order show. SQLite, with foreign keys on, deletes a
    // table's rows when dropping it, which fails if rows elsewhere still refer to them.
    ASSERT_TRUE(database.run("INSERT INTO p VALUES (1); INSERT INTO c VALUES (1, 1); INSERT INTO g VALUES (1)"));
    const std::vector<std::string> first = database.catalogue();
    ASSERT_TRUE(database.run(Export{.drop = true}.of(*family)));
    EXPECT_EQ(database.catalogue(), first);
}

// The prefix is empty, and the database's name serves as the test's suffix. GoogleTest needs these
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, ExportOnServer, testing::ValuesIn(kServerTypes),
                         [](const auto& test) { return databaseName(test.param); });

TEST(ScriptExport, PostgreSQLFindsParentsAndTargetsInOtherSchemas) {
    const TableDraft draft(DatabaseTypePostgreSQL);
    PWModel& model = *draft.model;
    const Design design = buildDesign(model, "Shop");
    design.view->setExportSQL(false);
    // The parent is written with spaces around the dot, a quoted schema and a table in capitals.
    // PostgreSQL folds a name without quotes to lower case, so this means the table orders in
    // "Shop".
    draft.table->addInheritFrom("\"Shop\" . ORDERS");
    // One key leads into a schema, and one out of it.
    draft.key({draft.a});
    // Both keys are called "across", which PostgreSQL allows because a constraint's name belongs
    // to its table.
    const auto addKey = [&](PWModelTable* source, PWModelTable* target) {
        PWModelRelation* relation = nullptr;
        model.cmdCreateModelRelation(&relation, "across", nullptr, source, target, false);
        relation->addSourceField(source->modelFieldAtIndex(0));
        relation->addTargetField(target->modelFieldAtIndex(0));
    };
    // The two tables refer to each other, so no order of creation suits both keys. They can be
    // added only once both tables exist.
    addKey(draft.table, design.customer);
    addKey(design.customer, draft.table);

    Database database(DatabaseTypePostgreSQL);
    // The quotes keep the capital letter, without which the schema would be called shop.
    ASSERT_TRUE(database.run("CREATE SCHEMA \"Shop\""));
    ASSERT_TRUE(database.run(Export{}.of(model)));
    // The second run writes "public" for objects that have no schema of their own, and its drops
    // must still find what the first run made.
    EXPECT_TRUE(database.run(Export{.drop = true, .schema = "public"}.of(model)));
}

TEST(ScriptExport, PostgreSQLRulesAndTriggersComeOnceTheTablesAndViewsThatTheyNameAreThere) {
    Database database(DatabaseTypePostgreSQL);
    const auto model = makeModel(DatabaseTypePostgreSQL);
    model->setDatabaseVersion(database.version());
    const auto addTable = [&](const char* name) {
        PWModelTable* table = nullptr;
        model->createModelTable(&table, name);
        PWModelField* id = nullptr;
        table->createModelField(&id, "id");
        id->setType("int4");
        return table;
    };
    // Table a comes first in the model, but its rules and trigger name b and v, which are added
    // after it.
    PWModelTable* a = addTable("a");
    for (const auto& [name, event, commands] :
         {std::tuple{"a_ins", "INSERT", "INSERT INTO b VALUES (new.id)"},
          {"a_upd", "UPDATE", "INSERT INTO b SELECT id FROM v WHERE id = new.id"}}) {
        PWModelRule* rule = nullptr;
        a->createModelRule(&rule, name);
        rule->setEventType(event);
        rule->setDoInstead(true);
        rule->setCommands(commands);
    }
    PWModelTrigger* trigger = nullptr;
    a->createModelTrigger(&trigger, "a_tr");
    trigger->setFiresTiming("AFTER");
    trigger->setIsDelete(true);
    trigger->setIsConstraint(true);
    trigger->setRefTable("b");
    // This function is built into PostgreSQL, so the script needs no function of its own. The
    // trigger fires on deletes, and the test makes none.
    trigger->setFunction("suppress_redundant_updates_trigger");
    addTable("b");
    addView(*model, "v", "SELECT id FROM b");

    ASSERT_TRUE(database.run(Export{}.of(*model)));
    const std::vector<std::string> catalogue = database.catalogue();
    EXPECT_THAT(catalogue, Contains(StartsWith("rule a.a_upd")));
    EXPECT_THAT(catalogue, Contains(StartsWith("trigger a.a_tr")));
    ASSERT_TRUE(database.run(Export{.drop = true}.of(*model)));
    EXPECT_EQ(database.catalogue(), catalogue);
    // The insert rule puts 7 into b instead of a, so a stays empty. The update then finds no row
    // in a, nor one with id 8 in v, and b keeps just the 7.
    ASSERT_TRUE(database.run("INSERT INTO a VALUES (7); UPDATE a SET id = 8"));
    EXPECT_THAT(database.column("SELECT id FROM b"), ElementsAre("7"));
}

TEST(ScriptExport, MariaDBKeepsTheIndexOfACounterUntilItsTableGoes) {
    const TableDraft draft(DatabaseTypeMariaDB);
    draft.a->setAutoInc(true);
    draft.entry().setField(draft.a);
    Database database(DatabaseTypeMariaDB);
    ASSERT_TRUE(database.run(Export{}.of(*draft.model)));
    // MariaDB wants an index on an auto-increment column and refuses to drop the last one. A
    // script with this statement would fail, so the index has to go along with its table.
    EXPECT_FALSE(database.run("DROP INDEX i ON t"));
    EXPECT_TRUE(database.run(Export{.drop = true}.of(*draft.model)));
}

TEST(ScriptExport, ViewsFollowWhatTheyReadAndElseTheModelsOrder) {
    const auto model = makeModel(DatabaseTypeOracle);
    // Each pair is a view and what it reads. T is no view, and D, F and E form a ring: D reads F,
    // F reads E and E reads D.
    const std::pair<const char*, const char*> views[] = {{"A", "C"}, {"B", "T"}, {"C", "T"}, {"D", "F"},
                                                         {"E", "D"}, {"F", "E"}, {"G", "A"}};
    for (const auto& [name, source] : views) addView(*model, name, std::string("SELECT X FROM ") + source);
    const std::string script = Export{.drop = true}.of(*model);
    // C moves ahead of A, which reads it, and B keeps its place. No order suits the ring, so it
    // comes in the model's order, D, E, F. The pattern excludes semicolons to stay within one
    // statement.
    EXPECT_THAT(matches(script, "CREATE [^;]*VIEW \"(.)\""), ElementsAre("C", "A", "B", "D", "E", "F", "G"));
    // This is not the creation order reversed. G goes before A and A before C, and the others
    // follow the model's order again.
    EXPECT_THAT(matches(script, "DROP VIEW \"(.)\""), ElementsAre("G", "A", "B", "C", "D", "E", "F"));
}

TEST(ScriptExport, ViewsFollowTheViewsThatTheirTextNamesAnywhere) {
    const auto model = makeModel(DatabaseTypeOracle);
    // A reads B in a subquery only. C names D as a column, but D reads C, and that holds.
    addView(*model, "A", "SELECT X FROM T WHERE X IN (SELECT X FROM B)");
    addView(*model, "B", "SELECT X FROM T");
    // Taken as a reference, the column D would make a ring with the view D, which reads C.
    addView(*model, "C", "SELECT D FROM T");
    addView(*model, "D", "SELECT X FROM C");
    const std::string script = Export{.drop = true}.of(*model);
    // Only B moves, ahead of A. In the drops it is D that moves, ahead of C.
    EXPECT_THAT(matches(script, "CREATE [^;]*VIEW \"(.)\""), ElementsAre("B", "A", "C", "D"));
    EXPECT_THAT(matches(script, "DROP VIEW \"(.)\""), ElementsAre("A", "B", "D", "C"));
}

TEST(ScriptExport, DropsRunFromForeignKeysToTables) {
    const auto model = makeModel(DatabaseTypeSQLServer);
    const Design design = buildDesign(*model, "s");
    design.customer->setModelPrimaryKeyName("pk");
    // A check without a name has no drop statement of its own and goes with its table, so the
    // expected text has no line for it.
    design.orders->modelCheckAtIndex(0)->rename("", nullptr);
    // The text is compared from its very start to the first CREATE TABLE, so an additional or
    // misplaced drop fails the test. The foreign key goes first, which is why customer can be
    // dropped before orders.
    EXPECT_THAT(Export{.drop = true}.of(*model),
                StartsWith("ALTER TABLE [s].[orders] DROP CONSTRAINT [fk_orders_customer]\nGO\n\n"
                           "DROP VIEW [s].[big_orders]\nGO\n"
                           "DROP TRIGGER [s].[tr_email]\nGO\n"
                           "DROP INDEX [ix_customer] ON [s].[orders]\nGO\n\n"
                           "ALTER TABLE [s].[customer] DROP CONSTRAINT [uq_email]\nGO\n"
                           "ALTER TABLE [s].[customer] DROP CONSTRAINT [pk]\nGO\n\n"
                           "DROP TABLE [s].[customer]\nGO\nDROP TABLE [s].[orders]\nGO\n\n"
                           "CREATE TABLE [s].[customer] (\n"));
    // Without children just the view and the two tables are left. The pattern also looks for ADD,
    // CONSTRAINT and PRIMARY, so a remaining key or constraint would show up in the list.
    EXPECT_THAT(
        matches(Export{.drop = true, .children = false}.of(*model), "((DROP|CREATE|ADD|CONSTRAINT|PRIMARY)\\s+\\w*)"),
        ElementsAre("DROP VIEW", "DROP TABLE", "DROP TABLE", "CREATE TABLE", "CREATE TABLE",
                    testing::EndsWith("VIEW")));
}

TEST(ScriptExport, ATableGoesBeforeThoseThatItsKeysWithoutANameReferTo) {
    const struct {
        DatabaseType type;
        std::vector<std::string> drops;
    } cases[] = {
        {DatabaseTypeOracle, {R"(DROP TABLE "g")", R"(DROP TABLE "c")", R"(DROP TABLE "p")"}},
        {DatabaseTypeSQLServer, {"DROP TABLE [g]", "DROP TABLE [c]", "DROP TABLE [p]"}},
        {DatabaseTypeMySQL, {"DROP TABLE `g`", "DROP TABLE `c`", "DROP TABLE `p`"}},
    };
    for (const auto& [type, drops] : cases) {
        // The keys, and the indexes that they may stand on, stay until their tables go.
        EXPECT_THAT(matches(Export{.drop = true}.of(*familyWithNamelessKeys(type, 0)), "(DROP [^;\n]*)"),
                    testing::ElementsAreArray(drops))
            << type;
    }
}

TEST(ScriptExport, EachObjectGetsItsOwnSchemaOrTheDefault) {
    const auto model = makeModel(DatabaseTypeSQLServer);
    // Both tables are called "t", so the schema alone tells them apart.
    for (const char* schema : {"s", ""}) {
        PWModelTable* table = nullptr;
        model->cmdCreateModelTable(&table, "t", schema);
        // The comment makes the script write the calls in which the schema appears as an argument.
        table->changeComment("c");
    }
    const auto tables = [&](const Export& how) { return matches(how.of(*model), "CREATE TABLE (\\S+)"); };
    EXPECT_THAT(tables({}), ElementsAre("[s].[t]", "[t]"));
    // The given schema fills in for the table that has none, and [s] stays. With qualify off, the
    // next check finds neither.
    EXPECT_THAT(tables({.schema = "d"}), ElementsAre("[s].[t]", "[d].[t]"));
    EXPECT_THAT(tables({.qualify = false, .schema = "d"}), ElementsAre("[t]", "[t]"));
    // A comment has to name a schema, so the table without one is given as dbo here.
    EXPECT_THAT(matches(Export{}.of(*model), "'SCHEMA', N'(\\w*)'"), ElementsAre("s", "dbo"));
    EXPECT_THAT(Export{.version = 80000}.of(*model), HasSubstr("'USER', N's'"));
}

TEST(ScriptExport, LeavesOutWhatIsNotMarkedAndMarksTheTablesAgain) {
    const auto model = makeModel(DatabaseTypeMySQL);
    // An empty model gives an empty script, even with the drop part.
    EXPECT_EQ(Export{.drop = true}.of(*model), "");
    const Design design = buildDesign(*model, "");
    design.customer->setExportSQL(false);
    design.view->setExportSQL(false);
    // The foreign key of orders goes too, since it refers to customer, which is not exported.
    EXPECT_THAT(Export{.drop = true}.of(*model), AllOf(HasSubstr("CREATE TABLE `orders`"), Not(HasSubstr("`customer`")),
                                                       Not(HasSubstr("FOREIGN")), Not(HasSubstr("VIEW"))));
    // A successful export marks the tables again, but the view keeps its mark as it was set.
    EXPECT_TRUE(design.customer->getExportSQL());
    EXPECT_FALSE(design.view->getExportSQL());
}

TEST(ScriptExport, AFileThatCannotBeWrittenFailsAndKeepsTheMarks) {
    const auto model = makeModel(DatabaseTypeMySQL);
    const Design design = buildDesign(*model);
    design.customer->setExportSQL(false);
    const TempFolder folder;
    EXPECT_EQ(Export{}.to(*model, nullptr), PWStatusModelInvalidFileFormat);
    // The folder does not exist, so the file cannot be opened. This gives the same status as a
    // null path.
    EXPECT_EQ(Export{}.to(*model, folder.file("missing/script.sql").c_str()), PWStatusModelInvalidFileFormat);
    // No format function is registered here, so the message is the bare key.
    EXPECT_STREQ(model->getLastStatusMessage(), "PWModelInvalidFileFormat");
    // On Linux this device opens normally and fails when written to, as a full disk would, so the
    // error comes after opening and has a status of its own.
    EXPECT_EQ(Export{}.to(*model, "/dev/full"), PWStatusFileAccessError);
    EXPECT_STREQ(model->getLastStatusMessage(), "PWFileAccessError");
    // After a failed export customer is still unmarked, unlike after the successful one in the
    // test before.
    EXPECT_FALSE(design.customer->getExportSQL());
}

}  // namespace
}  // namespace plotweave::test
