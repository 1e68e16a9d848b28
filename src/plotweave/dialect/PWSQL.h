#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "plotweave/base/PWTypes.h"

class PWModelObject;

/// One generated statement, or one line of it. The objects are borrowed and may be null.
struct PWSQLQuery {
    PWModelObject* object = nullptr;        ///< The object that the statement belongs to.
    PWModelObject* secondObject = nullptr;  ///< For an ALTER, the object that `object` was compared with.
    std::string sql;                        ///< Without a terminator.
};

/// What a live database reports as its defaults.
using PWNameMap = std::map<std::string, std::string>;
/// Keyed by (schema, table).
using PWTableNameMap = std::map<std::pair<std::string, std::string>, std::string>;
/// Keyed by (schema, table, column).
using PWColumnNameMap = std::map<std::tuple<std::string, std::string, std::string>, std::string>;

/// How SQL is generated: the options of a `PWSQL`, and the server defaults that need not be written.
struct PWSQLParams {
    bool useDBSchemaName = true;         ///< Qualify names with the buffer's `defaultSchemaName`.
    bool inCreateTable = false;          ///< Write the object as a clause of the CREATE TABLE being built.
    bool createNewView = false;          ///< CREATE a view, with owner and comment, rather than CREATE OR REPLACE it.
    bool standaloneConstraints = false;  ///< A change to a table's child is an ALTER TABLE of its own, not a clause.
    bool standaloneIndexesAndViews = false;  ///< Indexes and views are whole statements, not a clause or a bare SELECT.
    bool dropCascade = false;

    // The children that a CREATE TABLE includes.
    bool withPrimaryKey = true;
    bool withForeignKeys = true;
    bool withUniques = true;
    bool withIndexes = true;
    bool withChecks = true;
    bool withExcludes = true;
    bool withRules = true;
    bool withTriggers = true;

    bool withCharsetCollation = true;  ///< Write and compare character sets and collations.
    bool withViewDefiner = true;       ///< Write and compare a view's definer.
    bool withViewRules = true;
    bool withNullability = true;    ///< A column that writes its null rule apart switches this off and leaves it so.
    bool withDefaultValue = true;   ///< Likewise for the default.
    bool withAutoIncValue = false;  ///< Write a table's next auto-increment value.
    bool withAutoIncrement = true;  ///< Write a column's auto-increment attribute.
    bool rebuildTable = false;      ///< A SQLite table differs in more than its options, so its ALTER rebuilds it.
    /// The ALTER of a MySQL or MariaDB column gives it the name of the one that it turns into, where that differs.
    bool renamesColumns = false;
    /// With `rebuildTable`: the name of the primary key that the table has, which it keeps where the design has none.
    std::string existingKeyName = {};
    /// Writes a table and its children under this name in place of the table's own, as for a trial copy.
    std::optional<std::string> tableNameOverride = {};

    // Borrowed. A null table, like a missing entry, means that there is no default.
    const PWNameMap* tableCharsetDefaults = nullptr;    ///< By schema.
    const PWNameMap* tableCollationDefaults = nullptr;  ///< By schema.
    const PWTableNameMap* columnCharsetDefaults = nullptr;
    const PWTableNameMap* columnCollationDefaults = nullptr;
    const PWNameMap* ownerDefaults = nullptr;                 ///< Under the empty key.
    const PWNameMap* indexTablespaceDefaults = nullptr;       ///< Under the empty key.
    const PWNameMap* tableTablespaceDefaults = nullptr;       ///< By schema.
    const PWColumnNameMap* defaultConstraintNames = nullptr;  ///< SQL Server's default constraints.
    const PWNameMap* serverCollationDefaults = nullptr;       ///< Under the empty key.
};

/// The buffer that every SQL generator writes into: whole statements before and after, and the lines of one main
/// statement between them. It stores and joins; of SQL it knows only the terminators.
class PWSQL : public PWSQLParams {
public:
    PWSQL(int databaseVersion, ServerEdition serverEdition, std::string defaultSchemaName);

    /// Gives the options and server defaults their first values.
    void resetParams();
    /// Copies the options and server defaults into `target`, unless that is null.
    void copyParamsTo(PWSQL* target) const;

    void addPrefixSQL(std::string sql, PWModelObject* object = nullptr, PWModelObject* secondObject = nullptr);
    void addSQL(std::string sql, PWModelObject* object = nullptr, PWModelObject* secondObject = nullptr);
    void addSuffixSQL(std::string sql, PWModelObject* object = nullptr, PWModelObject* secondObject = nullptr);
    void clearSQLs();
    bool empty() const;

    /// The main statement without its terminator.
    std::string getSQLs(DatabaseType type) const;
    /// The script: each statement with its terminator (";", or a line "GO" for SQL Server), and a blank line after
    /// each list that is not empty.
    std::string getAllSQLs(DatabaseType type) const;

    /// Append one record per statement to `out`. The main statement takes the objects of its first line.
    void getAllSQLsTo(std::vector<PWSQLQuery>& out, DatabaseType type) const;
    void getPrefixSQLsTo(std::vector<PWSQLQuery>& out, DatabaseType type) const;
    void getSQLsTo(std::vector<PWSQLQuery>& out, DatabaseType type) const;
    void getSuffixSQLsTo(std::vector<PWSQLQuery>& out, DatabaseType type) const;

    std::vector<PWSQLQuery> prefixSQLs;
    std::vector<PWSQLQuery> mainSQLs;
    std::vector<PWSQLQuery> suffixSQLs;
    int databaseVersion;
    ServerEdition serverEdition;
    /// The schema of the object being written: it qualifies names, and keys the defaults of an object without a schema.
    std::string defaultSchemaName;
    /// The schema, possibly none, of a foreign key's target that lies in no schema. Unset: `defaultSchemaName`.
    std::optional<std::string> fallbackSchemaName;
};

namespace plotweave {

/// The entry of a table of server defaults, or null when the table or the entry is missing.
template <class Map>
const std::string* findDefault(const Map* defaults, const typename Map::key_type& key) {
    if (!defaults) return nullptr;
    const auto entry = defaults->find(key);
    return entry == defaults->end() ? nullptr : &entry->second;
}

}  // namespace plotweave
