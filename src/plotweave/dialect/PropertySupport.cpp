/*
 * Answers whether a model at a given level, for a given database type, version and edition, offers
 * a property. The rules are written as rows that join small building blocks with `|`, and are
 * turned at compile time into an array indexed by property. The general query reads one entry of
 * that array: it tries the flags that ignore the version first, and the version range of the
 * server last. The queries per kind of object only test that the property lies in their part of
 * the enumeration and then ask the general one. Nothing here changes at run time.
 */
#include "plotweave/dialect/PropertySupport.h"

#include <array>
#include <climits>
#include <cstddef>

namespace {

/// The physical targets that have version ranges of their own.
enum Server { MySQL, MariaDB, PostgreSQL, Oracle, SQLite, SQLServer, Azure, ServerCount };

/// The targets that offer a property whatever the version.
enum Target : unsigned {
    // Tested before the level is looked at, so it holds for logical and physical models alike.
    AnyTarget = 1 << 0,
    // Holds for a logical model of whatever database type.
    AnyLogical = 1 << 1,
    // Holds for a logical model only if its type is `DatabaseTypeGeneric`. A logical model made
    // for a particular database does not get the property through this flag.
    GenericLogical = 1 << 2,
    // Holds for a physical model of whatever type, even one for which `versionsFor` knows no
    // range.
    AnyPhysical = 1 << 3,
};

// The lowest int, so that a range without a lower bound takes in every version number, zero and
// negative ones included.
constexpr int kFirst = INT_MIN;
// Wider than int on purpose: the upper bound is exclusive, and only a value above INT_MAX lets an
// open range contain INT_MAX too.
constexpr long long kEndless = LLONG_MAX;

// A half-open range of versions. The default, from 0 to below 0, is empty and means that the
// server does not offer the property.
struct Versions {
    int from = 0;
    long long below = 0;

    // `operator|` relies on this to tell a server that was never set from one that has a range.
    constexpr bool empty() const { return below <= from; }
    // The comparison with `below` is made in long long, so `kEndless` works without a special
    // case. With {50100, 50700}, 50100 and 50699 are inside and 50700 is outside.
    constexpr bool contains(int version) const { return from <= version && version < below; }
};

// All that is known of one property: the flags that ignore the version, and one range for each
// server. A default one offers the property nowhere. A server has room for a single range, so
// support with a gap in it can't be expressed.
struct Support {
    unsigned targets = 0;
    std::array<Versions, ServerCount> servers{};
};

// Flags add up, but a range on the right replaces the one on the left for the same server; the two
// are not merged. Joining mySQL(50100) with mySQL(40000) would leave 40000 as the start, whereas
// joining different servers works in either order.
constexpr Support operator|(Support left, const Support& right) {
    left.targets |= right.targets;
    for (std::size_t server = 0; server < ServerCount; ++server) {
        // In mySQL(50106) | mariaDB() the right side has an empty MySQL range. Without this test
        // that would overwrite the 50106 on the left, and only the last server of a chain would
        // remain.
        if (!right.servers[server].empty()) left.servers[server] = right.servers[server];
    }
    return left;
}

// The base of the helpers below: it fills one server's slot and leaves the other slots empty and
// the flags clear. With its default arguments the range holds for every version.
constexpr Support on(Server server, int from = kFirst, long long below = kEndless) {
    Support support;
    support.servers[server] = {from, below};
    return support;
}

// The upper bound is for a property that ends with some version, and is itself the first version
// without it: mySQL(50100, 50700) stops at 50699.
constexpr Support mySQL(int from = kFirst, long long below = kEndless) {
    return on(MySQL, from, below);
}
constexpr Support mariaDB(int from = kFirst) {
    return on(MariaDB, from);
}
// Gives both servers the same start. Where they differ, a row joins the two helpers itself, as
// mySQL(50600) | mariaDB(100000) does.
constexpr Support mySQLFamily(int from = kFirst) {
    return mySQL(from) | mariaDB(from);
}
constexpr Support postgreSQL(int from = kFirst) {
    return on(PostgreSQL, from);
}
constexpr Support oracle(int from = kFirst) {
    return on(Oracle, from);
}
constexpr Support sqlite(int from = kFirst) {
    return on(SQLite, from);
}
// Takes no version, so it holds for every one. It is joined with `sqlServerNotAzure` where only
// the other editions have a lower bound, as for `PropertyTableFieldComputedExpr`.
constexpr Support azure() {
    return on(Azure);
}
// Leaves the Azure slot empty, so the Azure edition is refused at whatever version unless the row
// adds `azure()`.
constexpr Support sqlServerNotAzure(int from = kFirst, long long below = kEndless) {
    return on(SQLServer, from, below);
}
// Fills both slots, because `versionsFor` reads just one of them, chosen by the edition. The lower
// bound applies to Azure as well: sqlServer(90000) refuses an Azure server that reports less than
// 90000.
constexpr Support sqlServer(int from = kFirst) {
    return on(SQLServer, from) | on(Azure, from);
}

// The four flag constants leave all the version ranges empty, so they can be joined with server
// helpers without disturbing them.
constexpr Support kAlways{AnyTarget};
constexpr Support kLogical{AnyLogical};
constexpr Support kLogicalGeneric{GenericLogical};
constexpr Support kPhysical{AnyPhysical};
// Not the same as `kPhysical`: this covers just the database types that have a slot, while
// `kPhysical` also accepts a physical model of another type.
constexpr Support kAllDatabases = mySQLFamily() | postgreSQL() | oracle() | sqlite() | sqlServer();

// One line of the rules. The property is kept beside its support so that the rows needn't follow
// the order of the enumeration.
struct Row {
    PWModelObjectProperty property;
    Support support;
};

// The order of the rows has no effect, as each is stored under its property. A property without a
// row is offered nowhere, and of two rows for one property the later would replace the earlier
// completely. A new property therefore needs exactly one row that joins all its targets. The
// bounds are in the same numbering as the `version` that callers pass, since the two are compared
// directly.
constexpr Row kRows[] = {
    {PropertySchema, kPhysical},
    {PropertySchemaName, kPhysical},

    {PropertyTable, kAlways},
    {PropertyTableName, kAlways},
    {PropertyTableComment, kLogicalGeneric | mySQLFamily() | postgreSQL() | oracle() | sqlServerNotAzure()},
    {PropertyTableSchema, kPhysical},
    {PropertyTableType, mySQLFamily(32300)},
    {PropertyTableCharset, mySQLFamily(40101)},
    {PropertyTableCollation, mySQLFamily(40101)},
    {PropertyTableAutoIncValue, mySQLFamily() | sqlite() | sqlServer()},
    {PropertyTableIdentitySeed, sqlServer()},
    {PropertyTableIdentityInc, sqlServer()},
    {PropertyTableTablespace, mySQL(50106) | mariaDB() | postgreSQL(80000) | oracle()},
    {PropertyTableStorage, mySQL(50100, 50700) | mariaDB()},
    {PropertyTableInsertMethod, mySQL(40000) | mariaDB()},
    {PropertyTableConnection, mySQL(50013) | mariaDB()},
    {PropertyTableChecksum, mySQLFamily()},
    {PropertyTableRowFormat, mySQLFamily()},
    {PropertyTableAvgRowLength, mySQLFamily()},
    {PropertyTableMaxRows, mySQLFamily()},
    {PropertyTableMinRows, mySQLFamily()},
    {PropertyTableKeyBlockSize, mySQL(50110) | mariaDB()},
    {PropertyTablePackKeys, mySQLFamily()},
    {PropertyTableDelayKeyWrite, mySQLFamily()},
    {PropertyTableDataDirectory, mySQL(40000) | mariaDB()},
    {PropertyTableIndexDirectory, mySQL(40000) | mariaDB()},
    {PropertyTableStatsAutoRecalc, mySQL(50600) | mariaDB(100000)},
    {PropertyTableStatsPersistent, mySQL(50600) | mariaDB(100000)},
    {PropertyTableStatsSamplePages, mySQL(50600) | mariaDB(100000)},
    {PropertyTableUnions, mySQLFamily()},
    {PropertyTablePageChecksum, mariaDB()},
    {PropertyTableTransactional, mariaDB()},
    {PropertyTableUnlogged, postgreSQL(90100)},
    {PropertyTableOwner, postgreSQL()},
    {PropertyTableInheritFrom, postgreSQL()},
    {PropertyTableHasOids, postgreSQL(70200)},
    {PropertyTableFillFactor, postgreSQL(80200)},
    {PropertyTableLogging, oracle()},
    {PropertyTableCompression, oracle(90200)},
    {PropertyTableCompressionOption, oracle(110100)},
    {PropertyTableCache, oracle()},
    {PropertyTableParallel, oracle()},
    {PropertyTableParallelDegree, oracle()},
    {PropertyTableRowMovement, oracle(80100)},
    {PropertyTableOnConflict, sqlite(20300)},
    {PropertyTableWithoutRowID, sqlite(30802)},
    {PropertyTableLockEscalation, sqlServerNotAzure(100000)},
    {PropertyTableNotForReplication, sqlServerNotAzure()},
    {PropertyTableChangeTracking, sqlServerNotAzure(100000)},
    {PropertyTableTrackColumnUpdated, sqlServerNotAzure(100000)},

    {PropertyView, mySQLFamily(50000) | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyViewName, mySQLFamily(50000) | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyViewComment, postgreSQL() | oracle() | sqlServerNotAzure()},
    {PropertyViewSelectSQL, mySQLFamily(50000) | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyViewSchema, mySQLFamily(50000) | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyViewOwner, postgreSQL()},
    {PropertyViewAlgorithm, mySQLFamily(50000)},
    {PropertyViewSecurity, mySQLFamily(50013)},
    {PropertyViewCheckOption, mySQLFamily(50002)},
    {PropertyViewSchemaBound, sqlServer()},
    {PropertyViewEncrypted, sqlServerNotAzure()},
    {PropertyViewForceOnCreate, oracle()},
    {PropertyViewViewMetadata, sqlServer()},
    {PropertyViewRestrictQuery, oracle()},
    {PropertyViewDefiner, mySQLFamily(50000)},
    {PropertyViewWithCheckOption, sqlServer()},
    {PropertyViewConstraintName, oracle()},
    {PropertyViewCheckOptionORA, oracle()},
    {PropertyViewReadOnly, oracle()},

    {PropertyTableField, kLogical | kPhysical},
    {PropertyTableFieldName, kLogical | kPhysical},
    {PropertyTableFieldComment, kLogicalGeneric | mySQLFamily(40101) | postgreSQL() | oracle() | sqlServerNotAzure()},
    {PropertyTableFieldDefaultType, kLogical | kPhysical},
    {PropertyTableFieldLength, kLogical | kPhysical},
    {PropertyTableFieldDecimal, kLogical | kPhysical},
    {PropertyTableFieldNotNull, kLogical | kPhysical},
    {PropertyTableFieldPrimaryKey, kLogical | kPhysical},
    {PropertyTableFieldDefault, kLogical | kPhysical},
    {PropertyTableFieldCharset, mySQLFamily(40101)},
    {PropertyTableFieldCollation, mySQLFamily(40100) | postgreSQL(90100) | sqlite(30000) | sqlServer()},
    {PropertyTableFieldEnumValue, mySQLFamily()},
    {PropertyTableFieldUnsigned, mySQLFamily()},
    {PropertyTableFieldAutoInc, mySQLFamily() | sqlite(30000) | sqlServer()},
    {PropertyTableFieldKeyLength, mySQLFamily()},
    {PropertyTableFieldBinary, mySQLFamily()},
    {PropertyTableFieldZeroFill, mySQLFamily()},
    {PropertyTableFieldOnUpdateTimestamp, mySQLFamily(40102)},
    {PropertyTableFieldColumnFormat, mySQL(50100)},
    {PropertyTableFieldStorage, mySQL(50100, 50700)},
    {PropertyTableFieldVirtual, mySQL(50700) | mariaDB(50200)},
    {PropertyTableFieldVirtualType, mySQL(50700) | mariaDB(50200)},
    {PropertyTableFieldVirtualExpr, mySQL(50700) | mariaDB(50200)},
    {PropertyTableFieldGeneratedAlways, mySQL(50700) | mariaDB(50200)},
    {PropertyTableFieldObjSchema, postgreSQL() | oracle() | sqlServer()},
    {PropertyTableFieldObjType, postgreSQL() | oracle() | sqlServer()},
    {PropertyTableFieldDimension, postgreSQL()},
    {PropertyTableFieldUnit, oracle(90000)},
    {PropertyTableFieldNotNullOnConflict, sqlite()},
    {PropertyTableFieldDefaultWithValues, sqlServer()},
    {PropertyTableFieldSparse, sqlServerNotAzure(100000)},
    {PropertyTableFieldRowGUID, sqlServerNotAzure()},
    {PropertyTableFieldXMLColumnSet, sqlServerNotAzure(100000)},
    {PropertyTableFieldFileStream, sqlServerNotAzure(100000)},
    {PropertyTableFieldComputedExpr, sqlServerNotAzure(80000) | azure()},
    {PropertyTableFieldPersisted, sqlServerNotAzure(90000) | azure()},

    {PropertyPrimaryKey, kLogicalGeneric | kPhysical},
    // SQLite keeps the name only in the text of its table, which the script writes.
    {PropertyPrimaryKeyName, postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyPrimaryKeyTablespace, postgreSQL(80000)},
    {PropertyPrimaryKeyFillFactor, postgreSQL(80200)},
    {PropertyPrimaryKeyDeferrable, postgreSQL(90000)},
    {PropertyPrimaryKeyDeferred, postgreSQL(90000)},

    {PropertyUnique, kLogicalGeneric | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyUniqueName, kLogicalGeneric | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyUniqueComment, kLogicalGeneric | postgreSQL() | sqlServerNotAzure()},
    {PropertyUniqueFillFactor, postgreSQL(80200) | sqlServerNotAzure()},
    {PropertyUniqueEnabled, oracle()},
    {PropertyUniqueClustered, sqlServer()},
    {PropertyUniqueTablespace, postgreSQL(80000)},
    {PropertyUniqueOnConflict, sqlite()},
    {PropertyUniqueDeferrable, postgreSQL(90000)},
    {PropertyUniqueDeferred, postgreSQL(90000)},

    {PropertyUniqueField, kLogicalGeneric | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyUniqueFieldField, kLogicalGeneric | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyUniqueFieldCollation, sqlite()},
    {PropertyUniqueFieldOrder, sqlite() | sqlServer()},

    {PropertyIndex, kLogicalGeneric | kAllDatabases},
    {PropertyIndexName, kLogicalGeneric | kAllDatabases},
    {PropertyIndexComment, kLogicalGeneric | mySQLFamily(50503) | postgreSQL() | sqlServerNotAzure()},
    {PropertyIndexType, kLogicalGeneric | mySQLFamily() | oracle() | sqlServer()},
    {PropertyIndexFillFactor, postgreSQL(80200)},
    {PropertyIndexBuffering, postgreSQL(90200)},
    {PropertyIndexFastUpdate, postgreSQL(80400)},
    {PropertyIndexTablespace, postgreSQL(80000) | oracle()},
    {PropertyIndexMethod, mySQLFamily(40100) | postgreSQL()},
    {PropertyIndexUnique, postgreSQL() | sqlite() | sqlServer()},
    {PropertyIndexClustered, postgreSQL()},
    {PropertyIndexConstraint, postgreSQL(70200)},
    {PropertyIndexSchema, oracle()},
    {PropertyIndexParallelDegree, oracle()},
    {PropertyIndexConcurrently, postgreSQL(80200)},

    {PropertyIndexField, kLogicalGeneric | kAllDatabases},
    {PropertyIndexFieldField, kLogicalGeneric | kAllDatabases},
    {PropertyIndexFieldOrder, mySQLFamily() | postgreSQL(80300) | oracle() | sqlite() | sqlServer()},
    {PropertyIndexFieldSubpart, mySQLFamily()},
    {PropertyIndexFieldCollation, postgreSQL(90100) | sqlite(30000)},
    {PropertyIndexFieldOpClassSchema, postgreSQL()},
    {PropertyIndexFieldOpClass, postgreSQL()},
    {PropertyIndexFieldNullsOrder, postgreSQL(80300)},

    {PropertyRelation, kAlways},
    {PropertyRelationName, kAlways},
    {PropertyRelationComment, kLogicalGeneric | postgreSQL() | sqlServerNotAzure()},
    {PropertyRelationSourceTable, kAlways},
    {PropertyRelationSourceFields, kLogicalGeneric | kAllDatabases},
    {PropertyRelationTargetSchema, kAllDatabases},
    {PropertyRelationTargetTable, kAlways},
    {PropertyRelationTargetFields, kLogicalGeneric | kAllDatabases},
    {PropertyRelationEnable, oracle() | sqlServer()},
    {PropertyRelationMatchFull, postgreSQL()},
    {PropertyRelationDeferrable, postgreSQL()},
    {PropertyRelationDeferred, postgreSQL() | sqlite()},
    {PropertyRelationNotForReplication, sqlServerNotAzure()},
    {PropertyRelationOnDelete, kAllDatabases},
    {PropertyRelationOnUpdate, mySQLFamily() | postgreSQL() | sqlite() | sqlServer()},

    {PropertyCheck, postgreSQL() | oracle() | sqlite(30000) | sqlServer()},
    {PropertyCheckName, postgreSQL() | oracle() | sqlite(30000) | sqlServer()},
    {PropertyCheckComment, postgreSQL() | sqlServerNotAzure()},
    {PropertyCheckExpression, postgreSQL() | oracle() | sqlite(30000) | sqlServer()},
    {PropertyCheckEnabled, oracle() | sqlServer()},
    {PropertyCheckNotForReplication, sqlServerNotAzure()},
    {PropertyCheckNoInherit, postgreSQL(90200)},

    {PropertyExclude, postgreSQL(90000)},
    {PropertyExcludeName, postgreSQL(90000)},
    {PropertyExcludeComment, postgreSQL(90000)},
    {PropertyExcludeIndexMethod, postgreSQL(90000)},
    {PropertyExcludeIndexTableSpace, postgreSQL(90000)},
    {PropertyExcludeFillFactor, postgreSQL(90000)},
    {PropertyExcludePredicate, postgreSQL(90000)},
    {PropertyExcludeBuffering, postgreSQL(90200)},
    {PropertyExcludeDeferrable, postgreSQL(90000)},
    {PropertyExcludeDeferred, postgreSQL(90000)},

    {PropertyExcludeElement, postgreSQL(90000)},
    {PropertyExcludeElementField, postgreSQL(90000)},
    {PropertyExcludeElementOperator, postgreSQL(90000)},
    {PropertyExcludeElementOpClassSchema, postgreSQL(90000)},
    {PropertyExcludeElementOpClass, postgreSQL(90000)},
    {PropertyExcludeElementOrder, postgreSQL(90000)},
    {PropertyExcludeElementNullsOrder, postgreSQL(90000)},

    {PropertyRule, postgreSQL()},
    {PropertyRuleName, postgreSQL()},
    {PropertyRuleComment, postgreSQL(70300)},
    {PropertyRuleEventType, postgreSQL()},
    {PropertyRuleDoInstead, postgreSQL()},
    {PropertyRuleCondition, postgreSQL()},
    {PropertyRuleCommands, postgreSQL()},

    {PropertyTrigger, mySQLFamily(50010) | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyTriggerName, mySQLFamily(50010) | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyTriggerComment, postgreSQL() | sqlServerNotAzure()},
    {PropertyTriggerUpdate, mySQLFamily(50010) | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyTriggerInsert, mySQLFamily(50010) | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyTriggerDelete, mySQLFamily(50010) | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyTriggerTruncate, postgreSQL(80400)},
    {PropertyTriggerEnabled, oracle() | sqlServer()},
    {PropertyTriggerCompound, oracle(110000)},
    {PropertyTriggerForEachStatement, postgreSQL() | oracle()},
    {PropertyTriggerEncrypted, sqlServerNotAzure(90000)},
    {PropertyTriggerNotForReplication, sqlServerNotAzure()},
    {PropertyTriggerAppend, sqlServerNotAzure(100000, 110000)},
    {PropertyTriggerFiresTiming, mySQLFamily(50010) | postgreSQL() | oracle() | sqlite() | sqlServer()},
    {PropertyTriggerStatement, mySQLFamily(50010) | oracle() | sqlite() | sqlServer()},
    {PropertyTriggerWhen, postgreSQL(90000) | oracle() | sqlite()},
    {PropertyTriggerOldReference, oracle()},
    {PropertyTriggerNewReference, oracle()},
    {PropertyTriggerSchema, oracle()},
    {PropertyTriggerFollows, oracle(110000)},
    {PropertyTriggerFunctionSchema, postgreSQL()},
    {PropertyTriggerArguments, postgreSQL()},
    {PropertyTriggerFunction, postgreSQL()},
    {PropertyTriggerExecuteAs, sqlServer(90000)},
    {PropertyTriggerExecuteAsPrincipal, sqlServer(90000)},
    {PropertyTriggerDefinitionType, sqlServerNotAzure(90000)},
    {PropertyTriggerConstraint, postgreSQL(90000)},
    {PropertyTriggerDeferrable, postgreSQL(90000)},
    {PropertyTriggerDeferred, postgreSQL(90000)},
    {PropertyTriggerRefTableSchema, postgreSQL(90000)},
    {PropertyTriggerRefTable, postgreSQL(90000)},

    {PropertyTriggerField, postgreSQL(90000) | oracle() | sqlite()},
    {PropertyTriggerFieldField, postgreSQL(90000) | oracle() | sqlite()},
};

// Spreads the rows into an array, so that a query is one index operation rather than a search.
// `PropertyTriggerFieldEnd` sets the size and must stay above every property that has a row: an
// index past the end can't be evaluated in a constant expression, so it stops the build. Entries
// that no row fills keep the default and refuse every target.
constexpr auto kSupportByProperty = [] {
    std::array<Support, PropertyTriggerFieldEnd> table{};
    for (const Row& row : kRows) table[row.property] = row.support;
    return table;
}();

// Picks the one range that counts for a physical model. The edition matters for SQL Server alone
// and is ignored for the other types.
Versions versionsFor(const Support& support, DatabaseType type, ServerEdition edition) {
    switch (type) {
        case DatabaseTypeMySQL: return support.servers[MySQL];
        case DatabaseTypeMariaDB: return support.servers[MariaDB];
        case DatabaseTypePostgreSQL: return support.servers[PostgreSQL];
        case DatabaseTypeOracle: return support.servers[Oracle];
        case DatabaseTypeSQLite: return support.servers[SQLite];
        // The two slots are alternatives. An Azure server never falls back to the range of the
        // other editions.
        case DatabaseTypeSQLServer: return support.servers[edition == ServerEditionAzure ? Azure : SQLServer];
        // An empty range, which contains no version. A type without a slot can thus gain a
        // property only through the flags.
        default: return {};
    }
}

// Both bounds are exclusive, since they are markers around a group rather than properties to ask
// about. A property of another group gives false here even where the general query would give
// true, so callers can pass one without checking its kind first.
template <PWModelObjectProperty Begin, PWModelObjectProperty End>
bool supportWithin(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                   PWModelObjectProperty property) {
    return Begin < property && property < End && pwSupportModelObjectProperty(level, type, version, edition, property);
}

}  // namespace

// Goes from the widest rule to the narrowest. Version and edition count only at the physical
// level: a logical model is judged by its flags and type. `PropertyTableComment`, for example, is
// offered by a logical generic model and by a physical MySQL one, but not by a logical MySQL one.
bool pwSupportModelObjectProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                  PWModelObjectProperty property) {
    // Must come before the array is read, as the value is used as its index. The end marker is
    // refused too, being one past the last entry.
    if (property < 0 || property >= PropertyTriggerFieldEnd) return false;
    const Support& support = kSupportByProperty[property];
    if (support.targets & AnyTarget) return true;
    if (level == PWModelLevelLogical) {
        // The ranges are not consulted, so a property with server helpers alone, such as
        // `PropertyTableCharset`, is false for every logical model.
        return (support.targets & AnyLogical) || ((support.targets & GenericLogical) && type == DatabaseTypeGeneric);
    }
    // A level that is neither logical nor physical ends as false here. For `PropertyTableStorage`,
    // a physical MySQL model gets true at 50699 and false at 50700, while a MariaDB one gets true
    // at every version.
    return level == PWModelLevelPhysical &&
           ((support.targets & AnyPhysical) || versionsFor(support, type, edition).contains(version));
}

// The schema rows carry only the physical flag, so the answer turns on the level and not on
// database, version or edition.
bool pwSupportModelSchemaProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                  PWModelObjectProperty property) {
    return supportWithin<PropertySchemaBegin, PropertySchemaEnd>(level, type, version, edition, property);
}

// `PropertyTableTablespace` shows how one property varies: MySQL has it from 50106, PostgreSQL
// from 80000, MariaDB and Oracle at every version, and SQLite and SQL Server not at all.
bool pwSupportModelTableProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                 PWModelObjectProperty property) {
    return supportWithin<PropertyTableBegin, PropertyTableEnd>(level, type, version, edition, property);
}

// No view row has a flag for logical models, so they get false throughout. Physical MySQL and
// MariaDB models have views from 50000.
bool pwSupportModelViewProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                PWModelObjectProperty property) {
    return supportWithin<PropertyViewBegin, PropertyViewEnd>(level, type, version, edition, property);
}

// The basic column properties hold at both levels for every type. Others depend on the server:
// `PropertyTableFieldVirtual` starts at 50700 for MySQL but at 50200 for MariaDB.
bool pwSupportModelTableFieldProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                      PWModelObjectProperty property) {
    return supportWithin<PropertyTableFieldBegin, PropertyTableFieldEnd>(level, type, version, edition, property);
}

// A key and its name are separate questions. A physical MySQL or MariaDB model offers
// `PropertyPrimaryKey` but not `PropertyPrimaryKeyName`.
bool pwSupportModelPrimaryKeyProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                      PWModelObjectProperty property) {
    return supportWithin<PropertyPrimaryKeyBegin, PropertyPrimaryKeyEnd>(level, type, version, edition, property);
}

// No row for unique constraints names MySQL or MariaDB, so physical models of these two get false
// for all of them.
bool pwSupportModelUniqueProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                  PWModelObjectProperty property) {
    return supportWithin<PropertyUniqueBegin, PropertyUniqueEnd>(level, type, version, edition, property);
}

// The order of a field is offered for SQLite and SQL Server, its collation for SQLite alone.
bool pwSupportModelUniqueFieldProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                       PWModelObjectProperty property) {
    return supportWithin<PropertyUniqueFieldBegin, PropertyUniqueFieldEnd>(level, type, version, edition, property);
}

// Having indexes doesn't imply having each of their options: `PropertyIndexUnique` is false for
// MySQL, MariaDB and Oracle, although `PropertyIndex` is true for them.
bool pwSupportModelIndexProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                 PWModelObjectProperty property) {
    return supportWithin<PropertyIndexBegin, PropertyIndexEnd>(level, type, version, edition, property);
}

// On PostgreSQL the field itself is offered at every version, but its order and NULLS order only
// from 80300.
bool pwSupportModelIndexFieldProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                      PWModelObjectProperty property) {
    return supportWithin<PropertyIndexFieldBegin, PropertyIndexFieldEnd>(level, type, version, edition, property);
}

// The relation, its name and its two tables are offered at every level. The delete action needs a
// physical model of a known server, and the update action also excludes Oracle.
bool pwSupportModelRelationProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                    PWModelObjectProperty property) {
    return supportWithin<PropertyRelationBegin, PropertyRelationEnd>(level, type, version, edition, property);
}

// Physical SQLite models have checks from 30000. Logical models, MySQL and MariaDB get false for
// every check property.
bool pwSupportModelCheckProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                 PWModelObjectProperty property) {
    return supportWithin<PropertyCheckBegin, PropertyCheckEnd>(level, type, version, edition, property);
}

// Only PostgreSQL can give true, from 90000 on, and for `PropertyExcludeBuffering` from 90200.
bool pwSupportModelExcludeProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                   PWModelObjectProperty property) {
    return supportWithin<PropertyExcludeBegin, PropertyExcludeEnd>(level, type, version, edition, property);
}

// All the element rows have the same support, PostgreSQL from 90000, so they appear and vanish
// together.
bool pwSupportModelExcludeElementProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                          PWModelObjectProperty property) {
    return supportWithin<PropertyExcludeElementBegin, PropertyExcludeElementEnd>(level, type, version, edition,
                                                                                 property);
}

// Only physical PostgreSQL models can give true. The comment of a rule has a lower bound, 70300,
// and the other rule properties have none.
bool pwSupportModelRuleProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                PWModelObjectProperty property) {
    return supportWithin<PropertyRuleBegin, PropertyRuleEnd>(level, type, version, edition, property);
}

// `PropertyTriggerAppend` has an upper bound: SQL Server offers it from 100000 to 109999, and
// Azure never. PostgreSQL is refused `PropertyTriggerStatement` but offers
// `PropertyTriggerFunction`.
bool pwSupportModelTriggerProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                   PWModelObjectProperty property) {
    return supportWithin<PropertyTriggerBegin, PropertyTriggerEnd>(level, type, version, edition, property);
}

// True for physical Oracle and SQLite models at every version, and for PostgreSQL from 90000. The
// upper marker used here also sizes the array of rules, so a group added after this one has to
// move that size along.
bool pwSupportModelTriggerFieldProperty(PWModelLevel level, DatabaseType type, int version, ServerEdition edition,
                                        PWModelObjectProperty property) {
    return supportWithin<PropertyTriggerFieldBegin, PropertyTriggerFieldEnd>(level, type, version, edition, property);
}
