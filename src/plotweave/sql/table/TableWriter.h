#pragma once

#include <set>
#include <string>

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/SQLContext.h"
#include "plotweave/sql/SQLText.h"

namespace plotweave {

/// A table as it is and as it should be.
struct TableChange {
    PWModelTable& current;
    PWModelTable& wanted;
    const std::set<PWModelObjectProperty>& properties;  ///< The only ones to look at.

    const TableOptions& before() const { return current.options(); }
    const TableOptions& after() const { return wanted.options(); }
    /// Whether the property is a table option to look at, and differs. Texts are compared ignoring case.
    bool changes(PWModelObjectProperty property) const;
    /// Whether a flag changes, or stays on while the option that refines it changes.
    bool switchChanges(PWModelObjectProperty flag, PWModelObjectProperty detail) const;
};

/// What one database has to say about a table as a whole. It keeps no state.
class TableWriter {
public:
    /// Adds the lines that follow the closing parenthesis of CREATE TABLE.
    virtual void addOptions(const SQLContext& /*out*/, const PWModelTable& /*table*/, ClauseList& /*lines*/) const {}
    /// Adds the statements that complete a new table.
    virtual void afterCreate(const SQLContext& /*out*/, const PWModelTable& /*table*/) const {}
    virtual void alterOptions(const SQLContext& out, const TableChange& change) const = 0;

protected:
    ~TableWriter() = default;
};

const TableWriter& mySQLTableWriter();
const TableWriter& postgreSQLTableWriter();
const TableWriter& oracleTableWriter();
const TableWriter& sqliteTableWriter();
const TableWriter& sqlServerTableWriter();
/// Null for a type that names no database.
const TableWriter* tableWriter(DatabaseType type);

/// Adds a statement for the table's comment, and for each column's, that is not empty.
void addTableAndColumnComments(const SQLContext& out, const PWModelTable& table);

/// The name to change an owner or a tablespace to: the wanted one or, when that is cleared, the server's default.
/// "" when that default is unknown or in place already.
std::string wantedOrDefault(const std::string& current, const std::string& wanted, const std::string& serverDefault);

}  // namespace plotweave
