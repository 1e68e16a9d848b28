// Statuses, options, selection and server defaults.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/table/TableChildren.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/sync/NameMatching.h"
#include "support/Design.h"
#include "sync/Sketch.h"

namespace plotweave::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Each table and view with its named children, and a sign for the status of each: ? not compared, = identical,
/// + on this side only, ~ different.
std::string statuses(const PWModel& model) {
    std::string text;
    // Takes lists of different element types. The subscript picks one character by the numeric
    // value of the status, so the literal must follow the order of the enumeration: 0 gives ?, 1
    // gives =, 2 gives + and 3 gives ~. An object without a name is left out.
    const auto add = [&text](const auto& objects) {
        for (const PWModelObject* object : objects) {
            if (!object->nameText().empty()) text += " " + object->nameText() + "?=+~"[object->getSyncStatus()];
        }
    };
    for (PWModelTable* table : model.getModelTables()) {
        add(std::vector{table});
        add(*table->getFields());
        // The key is dereferenced without a test, so a table must return an object even when it
        // has no key. Such a key has no name and adds nothing, as in "t? a?" for the plain table t
        // a.
        add(std::vector{table->getModelPrimaryKey()});
        // Relations are listed under the table they start from, so for table c with column p and
        // foreign key f the text reads "c= p= f?" before the next table begins.
        add(model.relationsFrom(table));
        add(*table->getIndexes());
        add(*table->getUniques());
    }
    for (PWModelView* view : model.getModelViews()) {
        add(std::vector{view});
        add(*view->getRules());
    }
    return pwTrimAsString(text);
}

TEST(SyncModel, MarksBothSides) {
    const char* before = "table t a b c; table gone a; view v SELECT 1; view old SELECT 1";
    // Compared with the design above, this leaves t one column to alter (b), one to drop (c) and
    // one to add (d), gives v a new rule, and leaves one table and one view without a counterpart
    // on each side.
    const char* after = "table t a b:big d; table fresh a; view v SELECT 1; rule r DELETE; view new SELECT 1";
    const struct {
        const char* what;
        DatabaseType type;
        SyncOptions options;
        const char* before;
        const char* after;
        const char* target;
        const char* source;
        // With the default options, the eight are four inside t and v (b, c, d and the rule) and
        // four whole objects (gone, old, fresh and new). Without creation fresh and new fall away,
        // which leaves 6. Without alteration the inner four fall away, which leaves 4. Without
        // drops gone and old stay but column c still goes, which leaves 6.
        std::size_t statements;
    } cases[] = {
        {"all on",
         DatabaseTypePostgreSQL,
         {},
         before,
         after,
         "t~ a= b~ c+ gone+ a+ v~ old+",
         "t~ a= b~ d+ fresh+ a+ v~ r+ new+",
         8},
        {"no creation",
         DatabaseTypePostgreSQL,
         {.toBeCreated = false},
         before,
         after,
         "t~ a= b~ c+ gone+ a+ v~ old+",
         "t~ a= b~ d+ fresh= a= v~ r+ new=",
         6},
        {"no alteration",
         DatabaseTypePostgreSQL,
         {.toBeAltered = false},
         before,
         after,
         "t= a? b? c? gone+ a+ v= old+",
         "t= a? b? d? fresh+ a+ v= r? new+",
         4},
        {"no drops, which does not save a column",
         DatabaseTypePostgreSQL,
         {.toBeDropped = false},
         before,
         after,
         "t~ a= b~ c+ gone? a? v~ old?",
         "t~ a= b~ d+ fresh+ a+ v~ r+ new+",
         6},
        {"source only",
         DatabaseTypePostgreSQL,
         {.existInSourceOnly = true},
         before,
         after,
         "t~ a= b~ c+ gone? a? v~ old?",
         "t~ a= b~ d+ fresh+ a+ v~ r+ new+",
         6},
        {"neither tables nor views",
         DatabaseTypePostgreSQL,
         {.tables = false, .views = false},
         before,
         after,
         "t? a? b? c? gone? a? v? old?",
         "t? a? b? d? fresh? a? v? r? new?",
         0},
        {"a new key on a new column",
         DatabaseTypePostgreSQL,
         {},
         "table t a",
         "table t a id; key id",
         "t~ a=",
         "t~ a= id+ t_pkey+",
         2},
        {"letter case counts",
         DatabaseTypeOracle,
         {},
         "table S.T A; table s.U a",
         "table u a",
         "T? A? U+ a+",
         "u+ a+",
         2},
        {"letter case does not count",
         DatabaseTypeOracle,
         {.identCaseSensitive = false},
         "table S.T A",
         "table t a",
         "T= A=",
         "t= a=",
         0},
        {"schemas that one side lacks",
         DatabaseTypePostgreSQL,
         {},
         "table x.t a; view x.v SELECT 1",
         "table y.t a; view y.v SELECT 1",
         "t? a? v?",
         "t? a? v?",
         0},
        {"a foreign key to a deselected table",
         DatabaseTypeSQLite,
         {},
         "table c p; fk f p p a; table p a b",
         "table c p; fk f p p b; table p a b; deselected",
         "c= p= f? p? a? b?",
         "c= p= f? p? a? b?",
         0},
        {"a foreign key to a later table whose schema is missing",
         DatabaseTypePostgreSQL,
         {},
         "table c p",
         "table c p; fk f p x.p a; table x.p a",
         "c= p=",
         "c= p= f? p? a?",
         0},
        {"SQLite replaces an index without a rebuild",
         DatabaseTypeSQLite,
         {},
         "table t a b; index i a; index j a",
         "table t a b; index i b; index k a",
         "t~ a= b= i~ j+",
         "t~ a= b= i~ k+",
         4},
        {"a rebuild does not compare indexes",
         DatabaseTypeSQLite,
         {},
         "table t a b; index i a; unique u a",
         "table t a b; index i a; unique u b",
         "t~ a= b= i? u~",
         "t~ a= b= i? u~",
         11},
        {"a view that reads a table that goes is made again, with its rules",
         DatabaseTypePostgreSQL,
         {},
         "table a id; view v SELECT id FROM a; rule r DELETE",
         "view a SELECT 1; view v SELECT id FROM a; rule r DELETE",
         "a+ id+ v~ r=",
         "a+ v~ r=",
         5},
        {"a view that is made again keeps the rules of the database when they are not compared",
         DatabaseTypePostgreSQL,
         {.viewRule = false},
         "table a id; view v SELECT id FROM a; rule r DELETE",
         "view a SELECT 1; view v SELECT id FROM a; rule s UPDATE",
         "a+ id+ v~ r?",
         "a+ v~ s?",
         5},
        {"no database", DatabaseTypeGeneric, {}, "table t a", "table t b", "t? a?", "t? b?", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Comparison comparison(c.type, c.before, c.after);
        setOptions(comparison.sync, c.options);
        // script() has to run before the signs are read, since the comparison is what sets them in
        // both models.
        EXPECT_THAT(comparison.script(), testing::SizeIs(c.statements));
        EXPECT_EQ(statuses(comparison.target()), c.target);
        EXPECT_EQ(statuses(*comparison.source), c.source);
    }
}

// Switches off one kind of child at a time and searches the script for the names of all nine: the
// name of that kind must be missing and the other eight present. It does so once for a new table
// and view and once for existing ones that lack all these children.
TEST(SyncModel, AnOptionKeepsItsKindOutOfNewAndAlteredTables) {
    // Each name belongs to one kind and is no part of another name, so a plain text search can
    // tell the kinds apart. The key clause takes no name; t_pkey is what the key is called in the
    // script.
    const char* full =
        "table t a; key a; fk t_fk a t a; unique t_uq a; index t_ix a; check t_ck a > 0; exclude t_ex a;"
        "rule t_rule DELETE; trigger t_tr a; view v SELECT 1; rule v_rule DELETE";
    const std::pair<bool SyncOptions::*, const char*> kinds[] = {
        {&SyncOptions::primaryKey, "t_pkey"}, {&SyncOptions::foreignKey, "t_fk"}, {&SyncOptions::unique, "t_uq"},
        {&SyncOptions::index, "t_ix"},        {&SyncOptions::check, "t_ck"},      {&SyncOptions::exclude, "t_ex"},
        {&SyncOptions::rule, "t_rule"},       {&SyncOptions::trigger, "t_tr"},    {&SyncOptions::viewRule, "v_rule"}};
    for (const char* before : {"", "table t a; view v SELECT 1"}) {
        for (const auto& [off, offName] : kinds) {
            Comparison comparison(DatabaseTypePostgreSQL, before, full);
            SyncOptions options;
            options.*off = false;
            setOptions(comparison.sync, options);
            const std::string script = testing::PrintToString(comparison.script());
            for (const auto& [option, name] : kinds) {
                EXPECT_EQ(pwContainStringCS(script, name), option != off) << name << " without " << offName << script;
            }
        }
    }
}

TEST(SyncModel, WhatAnEarlierComparisonWouldDropIsNotDroppedByALaterOneThatDropsNothing) {
    // The rule of a names b, which goes with a: the first comparison drops the rule before either table.
    Comparison comparison(DatabaseTypePostgreSQL, "table a id; rule r INSERT INSERT INTO b VALUES (new.id); table b id",
                          "table t id");
    EXPECT_THAT(comparison.script(), Contains(HasSubstr("DROP RULE")));
    // Works on the same PWSyncModel, so whatever the first run remembered about the rule is still
    // there unless the next comparison clears it. A leftover DROP RULE would then be a second
    // statement beside the one expected.
    setOptions(comparison.sync, {.toBeDropped = false});
    EXPECT_THAT(comparison.script(), ElementsAre(HasSubstr("CREATE TABLE")));
}

// Every table and view on either side counts once toward the progress, whether or not it ends up
// selected: a, b and v in the database and a, x.c and w in the design make 6.
TEST(SyncModel, SelectsAndCountsEveryTableAndViewOnce) {
    Comparison comparison(DatabaseTypeOracle, "table a n; table b n; view v SELECT 1 FROM a",
                          "table a n; table x.c n; view w SELECT 1 FROM a; deselected");
    // Starting at 100 shows that the comparison adds to the caller's counter and does not reset
    // it: 100 + 6 = 106.
    int progress = 100;
    comparison.sync.setProgressCounter(&progress);
    setOptions(comparison.sync, {.existInSourceOnly = true});
    // Nothing is left to do: a is the same on both sides, b and v are in the database only, the
    // database has no schema x, and w is deselected.
    EXPECT_THAT(comparison.script(), IsEmpty());
    EXPECT_EQ(progress, 106);
    EXPECT_TRUE(comparison.target().modelTableAtIndex(0)->getSyncSelected());
    EXPECT_FALSE(comparison.target().modelTableAtIndex(1)->getSyncSelected());
    EXPECT_FALSE(comparison.source->modelTableAtIndex(1)->getSyncSelected());
}

// In PostgreSQL a nameless constraint pairs with one of like content whatever that is called, so
// the design's nameless unique on b meets the existing u. Two named ones need the same name, so d
// and c stay apart although both say b > 0.
TEST(SyncModel, NamelessChildrenMatchTheirLikesAndNamedOnesTheirNamesakes) {
    constexpr PWModelSyncStatus same = PWModelSyncStatusIdentical;
    constexpr PWModelSyncStatus one = PWModelSyncStatusOneSideOnly;
    // The unique on a and b comes first, so that pairing by position or by the first column alone
    // would give wrong statuses.
    const std::string existing = "table t a b; unique - a b; unique - a; unique u b; check - a > 0; check c b > 0";
    const std::string nameless = "table t a b; unique - a; unique - b; check - b > 0; check - a > 0";
    const std::string named = "table t a b; unique - a; unique - b; check d b > 0; check e a > 0";
    const struct {
        DatabaseType type;
        std::string wanted;
        // Of the uniques, then the checks.
        std::vector<PWModelSyncStatus> existingStatuses;
        std::vector<PWModelSyncStatus> wantedStatuses;
    } cases[] = {
        // The server names what the design leaves nameless.
        {DatabaseTypePostgreSQL, nameless, {one, same, same, same, same}, {same, same, same, same}},
        // A name still pairs only with its namesake, and the design's name with a nameless one that is like it.
        {DatabaseTypePostgreSQL, named, {one, same, same, same, one}, {same, same, one, same}},
        // SQLite names nothing, so a name, or its lack, is part of the definition.
        {DatabaseTypeSQLite, nameless, {one, same, one, same, one}, {same, one, one, same}},
    };
    // Hides the function statuses() within this test, as that one skips nameless objects and lists
    // no checks.
    const auto statuses = [](const PWModelTable& table) {
        std::vector<PWModelSyncStatus> each;
        for (const PWModelObject* object : *table.getUniques()) each.push_back(object->getSyncStatus());
        for (const PWModelObject* object : *table.getChecks()) each.push_back(object->getSyncStatus());
        return each;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.wanted);
        Comparison comparison(c.type, existing, c.wanted);
        comparison.script();
        EXPECT_EQ(statuses(*comparison.target().modelTableAtIndex(0)), c.existingStatuses);
        EXPECT_EQ(statuses(*comparison.source->modelTableAtIndex(0)), c.wantedStatuses);
    }
}

// Compares once for each needed default with that one withheld, then once with all supplied. A
// case with two needs thus takes three rounds, of which the first two must be refused. SQLite
// needs none, so its single round must succeed with the maps cleared.
TEST(SyncModel, RefusesToCompareWithoutTheDefaultsThatTheDatabaseNeeds) {
    using Fill = std::function<void(PWSyncModel&, const char*)>;
    // Each of these functions passes the value under test in one argument and fixes the others, so
    // a round can withhold one default and fill the rest through the same call.
    const Fill user = [](auto& sync, auto value) { sync.addServerUserValue(value); };
    const Fill schemaCharset = [](auto& sync, auto value) { sync.addSchemaCharsetValue(value, "x"); };
    const Fill schemaCollation = [](auto& sync, auto value) { sync.addSchemaCollationValue("s", value); };
    const Fill tableCharset = [](auto& sync, auto value) { sync.addTableCharsetValue("s", value, "x"); };
    const Fill tableCollation = [](auto& sync, auto value) { sync.addTableCollationValue("s", "t", value); };
    const Fill catalogSpace = [](auto& sync, auto value) { sync.addCatalogTablespaceValue("", value); };
    const Fill schemaSpace = [](auto& sync, auto value) { sync.addSchemaTablespaceValue("s", value); };
    const Fill defaultName = [](auto& sync, auto value) { sync.addFieldDefaultNameValue("s", "t", value, "x"); };
    const Fill collation = [](auto& sync, auto value) { sync.addCatalogCollationValue(value); };
    const struct {
        DatabaseType type;
        // What the database holds decides what is needed: in SQL Server a table calls for the
        // collation, and a column with a default, as in a=1, also for the name of that default.
        const char* existing;
        std::vector<Fill> needed;
    } cases[] = {
        {DatabaseTypeMySQL, "", {user}},
        {DatabaseTypeMySQL, "view v SELECT 1", {user, schemaCharset, schemaCollation}},
        {DatabaseTypeMariaDB, "table t a", {user, schemaCharset, schemaCollation, tableCharset, tableCollation}},
        {DatabaseTypePostgreSQL, "", {user, catalogSpace}},
        {DatabaseTypeOracle, "", {schemaSpace}},
        {DatabaseTypeSQLServer, "table t a", {collation}},
        {DatabaseTypeSQLServer, "table t a=1", {collation, defaultName}},
        {DatabaseTypeSQLite, "table t a", {}},
    };
    for (const auto& c : cases) {
        // The last round leaves nothing out.
        for (std::size_t empty = 0; empty <= c.needed.size(); ++empty) {
            SCOPED_TRACE(testing::Message() << c.type << " " << c.existing << " without default " << empty);
            Comparison comparison(c.type, c.existing, "table fresh a");
            // This complete comparison leaves statements behind, so the check of getSyncSQLs()
            // below can tell whether a refused one clears them.
            comparison.script();
            // Takes away what the constructor of Comparison supplied; otherwise no default would
            // be missing.
            comparison.sync.clearAllDefaultMaps();
            for (std::size_t i = 0; i < c.needed.size(); ++i) c.needed[i](comparison.sync, i == empty ? "" : "x");
            const bool complete = empty == c.needed.size();
            EXPECT_EQ(comparison.sync.compare(), complete ? PWStatusSuccess : PWStatusSyncDefaultsMissing);
            EXPECT_EQ(comparison.source->getLastStatus(), complete ? PWStatusSuccess : PWStatusSyncDefaultsMissing);
            EXPECT_EQ(comparison.sync.getSyncSQLs().empty(), !complete);
            // Expected in the refused rounds as well: the design's table still has its marks
            // although no statements are given out.
            EXPECT_EQ(statuses(*comparison.source), "fresh+ a+");
        }
    }
}

// A default added later does not replace the one already held. The constructor has supplied a user
// and a catalog tablespace, without which a PostgreSQL comparison is refused, so both values added
// here come second.
TEST(SyncModel, OnlyTheFirstDefaultCounts) {
    Comparison comparison(DatabaseTypePostgreSQL, "table t a; index i a", "table t a; index i a");
    comparison.source->modelTableAtIndex(0)->modelIndexAtIndex(0)->setTablespace("pg_default");
    comparison.sync.addServerUserValue("another");
    comparison.sync.addCatalogTablespaceValue("", "another");
    EXPECT_THAT(comparison.script(), IsEmpty());
}

// The target model takes its type, version and edition from the sync model and follows the type
// and version when they are set later, here from MySQL 8 to SQL Server 12. Without a source model
// no sync model is made.
TEST(SyncModel, TheTargetModelIsForTheSameDatabase) {
    EXPECT_EQ(createSyncModel(nullptr, DatabaseTypeMySQL, 0, ServerEditionOrdinary, ""), nullptr);
    const auto model = makeModel(DatabaseTypeSQLServer);
    PWSyncModel* sync = createSyncModel(model.get(), DatabaseTypeMySQL, version(8), ServerEditionAzure, "dbo");
    sync->setDatabaseType(DatabaseTypeSQLServer);
    sync->setServerVersion(version(12));
    for (int round = 0; round < 2; ++round) {
        PWModel& target = *sync->getTargetModel();
        EXPECT_EQ(std::tuple(target.getModelLevel(), target.getDatabaseType(), target.getDatabaseVersion(),
                             target.getServerEdition(), target.numberOfModelTables()),
                  std::tuple(PWModelLevelPhysical, DatabaseTypeSQLServer, version(12), ServerEditionAzure, 0));
        // Puts a table in, so that the count of 0 in the second round shows that
        // recreateTargetModel() left an empty model with the same settings.
        sketch(target, "table t a");
        sync->recreateTargetModel();
    }
    freeSyncModel(sync);
}

TEST(SyncModel, DescribesObjects) {
    Comparison comparison(DatabaseTypeMySQL, "", "table t a b:text; key a; fk f a t a");
    PWModelTable* table = comparison.source->modelTableAtIndex(0);
    const PWSyncModel& sync = comparison.sync;
    EXPECT_EQ(sync.getObjectInfo(table), "t");
    EXPECT_EQ(sync.getObjectInfo(table->modelFieldAtIndex(1)), "`b` varchar(20) NULL");
    EXPECT_EQ(sync.getObjectInfo(table->getModelPrimaryKey()), "PRIMARY KEY (`a`) ");
    // The design names no schema, yet the reference does: s is the schema that ServerFacts reports
    // by default.
    EXPECT_EQ(sync.getObjectInfo(table->modelRelationAtIndex(0)), "`f` FOREIGN KEY (`a`) REFERENCES `s`.`t` (`a`)");
}

// Table t of the design has no schema and is looked up in the one given. With s and letter case
// counting, x.t fails on the schema and T on the case, which leaves the third. With S and case
// ignored, both T and s.t fit, and the earlier one wins.
TEST(NameMatching, FindsTheFirstOfTheSameNameAndSchema) {
    const auto database = makeModel(DatabaseTypePostgreSQL);
    sketch(*database, "table x.t; table T; table s.t");
    const auto design = makeModel(DatabaseTypePostgreSQL);
    sketch(*design, "table t");
    const PWList<PWModelTable>& tables = database->getModelTables();
    const PWModelTable* table = design->modelTableAtIndex(0);
    EXPECT_EQ(pwFindModelObjectByName(&tables, table, true, "s"), tables[2]);
    EXPECT_EQ(pwFindModelObjectByName(&tables, table, false, "S"), tables[1]);
    EXPECT_EQ(pwFindModelObjectByName(&tables, table, true, ""), nullptr);
    // The index has to give the same answers as the search through the list, including the choice
    // of the first among several that fit.
    EXPECT_EQ(CounterpartIndex<PWModelTable>(tables, true, "s").find(table), tables[2]);
    EXPECT_EQ(CounterpartIndex<PWModelTable>(tables, false, "S").find(table), tables[1]);
}

TEST(TempOrder, ANewColumnFollowsItsPredecessorOrGoesLast) {
    const auto model = makeModel(DatabaseTypeMySQL);
    sketch(*model, "table wanted a b c d; table existing");
    PWModelTable* existing = model->modelTableAtIndex(1);
    *existing->getTempOrderedFields() = {"z"};
    // Traced from z: d finds no c to follow and goes last (z d), a is the first column and goes to
    // the front (a z d), and b goes right after a (a b z d).
    for (const int position : {3, 0, 1}) {
        addFieldIntoTempOrderedFields(existing, model->modelTableAtIndex(0)->modelFieldAtIndex(position));
    }
    EXPECT_THAT(*existing->getTempOrderedFields(), ElementsAre("a", "b", "z", "d"));
}

}  // namespace
}  // namespace plotweave::test
