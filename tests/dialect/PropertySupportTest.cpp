/*
 * Checks which model properties are offered for a level, database, version and edition. One test
 * sweeps the whole range of property numbers and compares the supported ones with fixed lists,
 * another tries single properties on both sides of a limit, and the last asks the variant made for
 * tables.
 */
#include "plotweave/dialect/PropertySupport.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using plotweave::version;

// Collects the supported numbers in rising order, so the lists below must be sorted. The sweep
// starts at -2 and ends two past the last property, so a number outside the range that is wrongly
// supported shows up as well.
std::vector<int> supported(PWModelLevel level, DatabaseType type) {
    std::vector<int> properties;
    for (int number = -2; number <= PropertyTriggerFieldEnd + 2; ++number) {
        const auto property = static_cast<PWModelObjectProperty>(number);
        if (pwSupportModelObjectProperty(level, type, version(99), ServerEditionOrdinary, property))
            properties.push_back(number);
    }
    return properties;
}

// Bare numbers on purpose: hosts depend on them.
TEST(PropertySupport, ModelsWithoutADatabaseOfferFixedSets) {
    EXPECT_THAT(supported(PWModelLevelConceptual, DatabaseTypeGeneric), testing::ElementsAre(7, 8, 169, 170, 172, 175));
    EXPECT_THAT(supported(PWModelLevelLogical, DatabaseTypeGeneric),
                testing::ElementsAre(7, 8, 9, 78, 79, 80, 81, 82, 83, 84, 85, 86, 116, 124, 125, 126, 136, 137, 142,
                                     143, 144, 145, 159, 160, 169, 170, 171, 172, 173, 175, 176));
    EXPECT_THAT(supported(PWModelLevelPhysical, DatabaseTypeGeneric),
                testing::ElementsAre(3, 4, 7, 8, 10, 78, 79, 81, 82, 83, 84, 85, 86, 116, 169, 170, 172, 175));
    // Naming a database does not bring the table comment to the logical level.
    EXPECT_THAT(supported(PWModelLevelLogical, DatabaseTypeMySQL),
                testing::Not(testing::Contains(PropertyTableComment)));
    // A property inserted in the middle moves the numbers after it, this last one included, and
    // fails here.
    EXPECT_EQ(PropertyTriggerFieldEnd, 260);
}

TEST(PropertySupport, VersionAndEditionGates) {
    // Rows come in pairs around a limit: table storage on MySQL is missing at 50099, there at
    // 50100 and gone again at 50700, and trigger append on SQL Server ends between 109999 and
    // 110000. MariaDB does not follow the limits of MySQL. The Azure edition can open a property
    // at version 0, as for persisted fields, but does not do so for `PropertyTriggerExecuteAs`. An
    // empty edition is the enum's zero value.
    const struct {
        PWModelObjectProperty property;
        DatabaseType type;
        int version;
        ServerEdition edition;
        bool supported;
    } cases[] = {
        {PropertyTableStorage, DatabaseTypeMySQL, 50099, {}, false},
        {PropertyTableStorage, DatabaseTypeMySQL, 50100, {}, true},
        {PropertyTableStorage, DatabaseTypeMySQL, 50700, {}, false},
        {PropertyTableStorage, DatabaseTypeMariaDB, 0, {}, true},
        {PropertyTableStatsAutoRecalc, DatabaseTypeMySQL, 50600, {}, true},
        {PropertyTableStatsAutoRecalc, DatabaseTypeMariaDB, 50600, {}, false},
        {PropertyTableComment, DatabaseTypeSQLite, 34000, {}, false},
        {PropertyTableComment, DatabaseTypeOracle, 0, ServerEditionAzure, true},
        {PropertyTriggerAppend, DatabaseTypeSQLServer, 109999, {}, true},
        {PropertyTriggerAppend, DatabaseTypeSQLServer, 110000, {}, false},
        {PropertyTriggerAppend, DatabaseTypeSQLServer, 100000, ServerEditionAzure, false},
        {PropertyTableFieldPersisted, DatabaseTypeSQLServer, 0, {}, false},
        {PropertyTableFieldPersisted, DatabaseTypeSQLServer, 0, ServerEditionAzure, true},
        {PropertyTriggerExecuteAs, DatabaseTypeSQLServer, 89999, ServerEditionAzure, false},
        {PropertyIndex, static_cast<DatabaseType>(42), 90000, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pwSupportModelObjectProperty(PWModelLevelPhysical, c.type, c.version, c.edition, c.property),
                  c.supported)
            << "property " << c.property << ", database " << c.type << " " << c.version;
    }
}

TEST(PropertySupport, AKindAnswersForItsOwnRangeOnly) {
    // The same level, database and version both times, so the property alone makes the difference:
    // a relation's is refused by the function for tables.
    EXPECT_TRUE(pwSupportModelTableProperty(PWModelLevelPhysical, DatabaseTypeMySQL, 0, {}, PropertyTable));
    EXPECT_FALSE(pwSupportModelTableProperty(PWModelLevelPhysical, DatabaseTypeMySQL, 0, {}, PropertyRelation));
}

}  // namespace
