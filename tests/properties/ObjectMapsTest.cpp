/*
 * Checks which properties of tables, indexes, index entries, foreign keys and views are compared
 * for a given database, version and edition. Each test points the shared model at a server, sets
 * up two objects that differ in a chosen way, and looks for a property in the list the matching
 * map returns. The model and its two tables live for a whole test, so settings from earlier steps
 * stay in force until they are overwritten. The server must be chosen before the first comparison,
 * since the map is looked up from the model's database type.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/properties/IndexFieldMaps.h"
#include "plotweave/properties/IndexMaps.h"
#include "plotweave/properties/RelationMaps.h"
#include "plotweave/properties/TableMaps.h"
#include "plotweave/properties/ViewMaps.h"

namespace {

class ObjectMaps : public testing::Test {
protected:
    // Leaving out the edition sets it back to the ordinary one, so an edition chosen earlier in a
    // test does not carry over.
    void target(DatabaseType type, int version, ServerEdition edition = ServerEditionOrdinary) {
        model.setDatabaseType(type);
        model.setDatabaseVersion(version);
        model.setServerEdition(edition);
    }

    // Map is deduced from the lookup function passed in, so one helper serves every kind of
    // object. The result of the lookup is dereferenced unchecked, so the target must be a database
    // that has such a map.
    template <class Map>
    bool compares(Map* (*mapOf)(DatabaseType), PWModelObjectProperty property, PWModelObject& a, PWModelObject& b) {
        std::vector<PWModelObjectProperty> related;
        mapOf(model.getDatabaseType())
            ->getRelatedProperties(related, {model.getDatabaseVersion(), model.getServerEdition(), &a, &b});
        return std::ranges::count(related, property) > 0;
    }
    bool tablesCompare(PWModelObjectProperty property) {
        return compares(pwGetModelObjectPropertiesRelatedMapsTable, property, first, second);
    }
    // A null engine means none was set, which the maps tell apart from an empty name.
    void setEngines(const char* a, const char* b) {
        first.setTableType(a);
        second.setTableType(b);
    }

    // Declared before the tables, which are constructed with its address.
    PWModel model{PWModelTypeDocument, PWModelLevelPhysical};
    PWModelTable first{&model, "a"};
    PWModelTable second{&model, "b"};
};

// HEAP and memory are two names for one engine and so are not compared. No engine at all is
// accepted next to ISAM on MySQL and XtraDB on MariaDB, but an empty name is not. A name outside
// the known groups counts as different even from itself, as the row with "other" twice shows.
TEST_F(ObjectMaps, EnginesAreComparedOnlyAcrossGroups) {
    const struct {
        DatabaseType type;
        const char *a, *b;
        bool compared;
    } cases[] = {
        {DatabaseTypeMySQL, "HEAP", "memory", false},    {DatabaseTypeMySQL, "InnoDB", "MyISAM", true},
        {DatabaseTypeMySQL, nullptr, "ISAM", false},     {DatabaseTypeMySQL, "", "ISAM", true},
        {DatabaseTypeMariaDB, nullptr, "XtraDB", false}, {DatabaseTypeMariaDB, "other", "other", true},
    };
    for (const auto& c : cases) {
        target(c.type, 100100);
        setEngines(c.a, c.b);
        EXPECT_EQ(tablesCompare(PropertyTableType), c.compared) << c.b;
    }
}

// Both tables use the same engine, so the outcome rests on the formats, the version and the
// database. MyISAM on MySQL tells DYNAMIC from DEFAULT from 50600 on, not at 50599; on MariaDB the
// change falls between 100000 and 100100. MEMORY ignores its format on MySQL but not on MariaDB.
TEST_F(ObjectMaps, RowFormatsCountWhereTheEngineTellsThemApart) {
    const struct {
        DatabaseType type;
        int version;
        const char *engine, *a, *b;
        bool compared;
    } cases[] = {
        {DatabaseTypeMySQL, 50700, "InnoDB", "DYNAMIC", "DEFAULT", false},
        {DatabaseTypeMySQL, 50700, "InnoDB", "COMPACT", "redundant", true},
        {DatabaseTypeMySQL, 50599, "MyISAM", "DYNAMIC", "DEFAULT", false},
        {DatabaseTypeMySQL, 50600, "MyISAM", "DYNAMIC", "DEFAULT", true},
        {DatabaseTypeMySQL, 40000, "MyISAM", "DYNAMIC", "COMPRESSED", false},
        {DatabaseTypeMySQL, 50100, "MEMORY", "FIXED", "DYNAMIC", false},
        {DatabaseTypeMariaDB, 100000, "MyISAM", "", "FIXED", false},
        {DatabaseTypeMariaDB, 100100, "MyISAM", "", "FIXED", true},
        {DatabaseTypeMariaDB, 100100, "Aria", "", "PAGE", false},
        {DatabaseTypeMariaDB, 50100, "MEMORY", "", "FIXED", true},
    };
    for (const auto& c : cases) {
        target(c.type, c.version);
        setEngines(c.engine, c.engine);
        // Both options are written in every row, so nothing remains from the row before.
        first.setTableOption(c.a, PropertyTableRowFormat);
        second.setTableOption(c.b, PropertyTableRowFormat);
        EXPECT_EQ(tablesCompare(PropertyTableRowFormat), c.compared) << "row " << &c - cases;
    }
}

// The first table's option is left unset throughout, and the second gets "default" and then "1".
// "default" equals unset when both tables share an engine, including NDB under its two names, but
// not between MyISAM and InnoDB. The sample pages row shows an exception on MySQL that MariaDB
// does not share.
TEST_F(ObjectMaps, AnEmptyOptionIsTheServersDefaultOnlyWithinAnEngine) {
    const struct {
        DatabaseType type;
        PWModelObjectProperty option;
        const char *a, *b;
        bool compared;
    } cases[] = {
        {DatabaseTypeMySQL, PropertyTablePackKeys, "MyISAM", "MyISAM", false},
        {DatabaseTypeMySQL, PropertyTablePackKeys, "MyISAM", "InnoDB", true},
        {DatabaseTypeMySQL, PropertyTableStorage, "NDB", "ndbcluster", false},
        {DatabaseTypeMySQL, PropertyTableStatsPersistent, "InnoDB", "InnoDB", false},
        {DatabaseTypeMySQL, PropertyTableStatsSamplePages, "InnoDB", "InnoDB", true},
        {DatabaseTypeMariaDB, PropertyTableStatsSamplePages, "InnoDB", "InnoDB", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cases);
        // The storage option is checked against an older server than the others, which all run at
        // 100100.
        target(c.type, c.option == PropertyTableStorage ? 50606 : 100100);
        setEngines(c.a, c.b);
        second.setTableOption("default", c.option);
        EXPECT_EQ(tablesCompare(c.option), c.compared);
        // An explicit value differs from an unset option in every row, which shows that the
        // earlier result came from "default" and not from the option being ignored.
        second.setTableOption("1", c.option);
        EXPECT_TRUE(tablesCompare(c.option));
    }
}

TEST_F(ObjectMaps, TableOptionsFollowDefaultsSwitchesAndEdition) {
    target(DatabaseTypeOracle, 120000);
    // An Oracle table that says nothing about logging equals one that asks for it.
    second.setTableOption("logging", PropertyTableLogging);
    EXPECT_FALSE(tablesCompare(PropertyTableLogging));
    // The degree matters once parallel is on for both tables; with one side on, there is no second
    // degree to compare.
    first.setTableOption(true, PropertyTableParallel);
    EXPECT_FALSE(tablesCompare(PropertyTableParallelDegree));
    second.setTableOption(true, PropertyTableParallel);
    EXPECT_TRUE(tablesCompare(PropertyTableParallelDegree));

    target(DatabaseTypeSQLServer, 120000);
    EXPECT_TRUE(tablesCompare(PropertyTableLockEscalation));
    // The same tables and version give the opposite answer on Azure, so the edition alone decides.
    target(DatabaseTypeSQLServer, 120000, ServerEditionAzure);
    EXPECT_FALSE(tablesCompare(PropertyTableLockEscalation));
}

TEST_F(ObjectMaps, AnIndexMethodMayBeLeftToTheEngine) {
    // Each index sits on its own table, so setEngines reaches both. Index a has no method in any
    // row, and the question is whether b's method is what the server would have picked anyway.
    PWModelIndex a(&model, "a", &first), b(&model, "b", &second);
    // The spelling matters on PostgreSQL: "b-tree" is taken as the default, "btree" is not. For
    // NDB the default stops matching between 50500 and 50600, and Aria is recognised on MariaDB
    // but not on MySQL.
    const struct {
        DatabaseType type;
        int version;
        const char *engine, *method;
        bool compared;
    } cases[] = {
        {DatabaseTypePostgreSQL, 150000, nullptr, "b-tree", false},
        {DatabaseTypePostgreSQL, 150000, nullptr, "btree", true},
        {DatabaseTypeMySQL, 50500, "NDB", "BTREE", false},
        {DatabaseTypeMySQL, 50600, "NDB", "BTREE", true},
        {DatabaseTypeMySQL, 50600, "Aria", "BTREE", true},
        {DatabaseTypeMariaDB, 100100, "Aria", "BTREE", false},
    };
    for (const auto& c : cases) {
        target(c.type, c.version);
        setEngines(c.engine, c.engine);
        b.setMethod(c.method);
        EXPECT_EQ(compares(pwGetModelObjectPropertiesRelatedMapsIndex, PropertyIndexMethod, a, b), c.compared)
            << "row " << &c - cases;
    }
}

TEST_F(ObjectMaps, IndexEntriesFollowTheTypeOfTheirColumn) {
    PWModelField column(&first, "c");
    PWModelIndex index(&model, "i", &first);
    // Both entries belong to one index and refer to one column, so a change to the column affects
    // them alike and any difference must come from the entries.
    PWModelIndexField a(&index), b(&index);
    a.setField(&column);
    b.setField(&column);
    const auto entriesCompare = [&](PWModelObjectProperty property) {
        return compares(pwGetModelObjectPropertiesRelatedMapsIndexField, property, a, b);
    };
    target(DatabaseTypeMariaDB, 100100);
    // A prefix length has no meaning for an INT column, but it does for a text one.
    column.setType("INT");
    EXPECT_FALSE(entriesCompare(PropertyIndexFieldSubpart));
    column.setType("text");
    EXPECT_TRUE(entriesCompare(PropertyIndexFieldSubpart));

    target(DatabaseTypePostgreSQL, 150000);
    // Entry a names no collation and so takes that of its column. While the column has none, "C"
    // on b is a difference; once the column says "C" too, the entries agree.
    b.setCollation("C");
    EXPECT_TRUE(entriesCompare(PropertyIndexFieldCollation));
    column.setCollation("C");
    EXPECT_FALSE(entriesCompare(PropertyIndexFieldCollation));
    // An operator class on one side alone is not reported; it takes two differing names.
    b.setOpClass("text_ops");
    EXPECT_FALSE(entriesCompare(PropertyIndexFieldOpClass));
    a.setOpClass("text_pattern_ops");
    EXPECT_TRUE(entriesCompare(PropertyIndexFieldOpClass));

    target(DatabaseTypeSQLServer, 120000);
    EXPECT_TRUE(entriesCompare(PropertyIndexFieldOrder));
    // A spatial index has no ascending or descending order, so the property goes away with the
    // index type.
    index.setType(PWModelIndexTypeSpatial);
    EXPECT_FALSE(entriesCompare(PropertyIndexFieldOrder));
}

TEST_F(ObjectMaps, ForeignKeysCompareTheirTargetButNotTheDefaultAction) {
    // Both keys start from the first table; a points back to it and b to the second, so the target
    // differs under every database.
    PWModelRelation a(&model, "a", &first, &first), b(&model, "b", &first, &second);
    b.setOnDelete("no action");
    for (const DatabaseType type : {DatabaseTypeMySQL, DatabaseTypeMariaDB, DatabaseTypePostgreSQL, DatabaseTypeOracle,
                                    DatabaseTypeSQLite, DatabaseTypeSQLServer}) {
        target(type, 120000);
        EXPECT_TRUE(compares(pwGetModelObjectPropertiesRelatedMapsRelation, PropertyRelationTargetTable, a, b)) << type;
        // Key a leaves the action unset. PostgreSQL, SQLite and SQL Server take that as "no
        // action" and see no difference, whereas the MySQL family and Oracle do compare the two.
        EXPECT_EQ(compares(pwGetModelObjectPropertiesRelatedMapsRelation, PropertyRelationOnDelete, a, b),
                  plotweave::isMySQLFamily(type) || type == DatabaseTypeOracle)
            << type;
    }
}

TEST_F(ObjectMaps, AnOracleViewsRestrictionCountsOnlyWhereItIsOnAndNamed) {
    target(DatabaseTypeOracle, 120000);
    PWModelView a(&model, "a"), b(&model, "b");
    const auto viewsCompare = [&](PWModelObjectProperty property) {
        return compares(pwGetModelObjectPropertiesRelatedMapsView, property, a, b);
    };
    // A constraint name without the restriction has no effect, so neither property is compared.
    b.setConstraintName("SYS_C1");
    EXPECT_FALSE(viewsCompare(PropertyViewReadOnly));
    EXPECT_FALSE(viewsCompare(PropertyViewConstraintName));
    // With the restriction on for both views it is compared, but the name still is not while a has
    // none; it counts once both are named.
    a.setRestrictQuery(true);
    b.setRestrictQuery(true);
    EXPECT_TRUE(viewsCompare(PropertyViewReadOnly));
    EXPECT_FALSE(viewsCompare(PropertyViewConstraintName));
    a.setConstraintName("mine");
    EXPECT_TRUE(viewsCompare(PropertyViewConstraintName));
}

TEST_F(ObjectMaps, ViewsIgnoreWhatSurroundsTheirSelect) {
    target(DatabaseTypeMySQL, 80000);
    PWModelView a(&model, "a"), b(&model, "b");
    a.setSelectSQL("SELECT 1");
    // Spaces, line breaks and semicolons around the statement are cut off, leaving SELECT 1 on
    // both sides. "UNDEFINED" likewise equals an algorithm that was not set.
    b.setSelectSQL("\r\n SELECT 1 ;\n; ");
    b.setAlgorithm("UNDEFINED");
    EXPECT_FALSE(compares(pwGetModelObjectPropertiesRelatedMapsView, PropertyViewSelectSQL, a, b));
    EXPECT_FALSE(compares(pwGetModelObjectPropertiesRelatedMapsView, PropertyViewAlgorithm, a, b));
    // Case inside the statement is kept, so select and SELECT make the views differ.
    b.setSelectSQL("select 1");
    EXPECT_TRUE(compares(pwGetModelObjectPropertiesRelatedMapsView, PropertyViewSelectSQL, a, b));
    // Input made up of spaces and semicolons alone trims down to an empty string.
    EXPECT_EQ(pwTrimViewSQLAsString(" ;; "), "");
}

}  // namespace
