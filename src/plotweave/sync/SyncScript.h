#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "plotweave/base/PWTypes.h"
#include "plotweave/dialect/PWSQL.h"
#include "plotweave/model/FirstFailure.h"

namespace plotweave {

/// The parts of a synchronisation script, in the order in which they run. What stands in the way of a change goes
/// before it, and what is built on a change comes after it.
enum class Phase {
    ForeignKeyDrops,
    RuleDrops,  ///< The server holds a rule to what its text names, so those go before any view or table.
    ViewDrops,
    IndexAndTriggerDrops,  ///< Those of the last table first.

    // These run table by table.
    ConstraintDrops,
    ColumnAdditions,  ///< This and the next four are for MySQL, where AUTO_INCREMENT needs the key.
    ColumnChanges,
    KeyChanges,
    ColumnChangesAfterKey,
    ColumnDrops,
    Table,

    TableDrops,
    Views,
    /// Rules, and PostgreSQL's triggers, whose texts may name any table or view: the server looks those up as it
    /// makes each one.
    Rules,
    PrimaryKeys,
    ForeignKeys,

    Never,  ///< For the statements that only show that there is a difference.
};

/// Takes statements in any order, each with its phase, and puts them in the order in which a server accepts them.
class SyncScript {
public:
    explicit SyncScript(DatabaseType type) : m_type(type) {}

    void add(Phase phase, PWSQLQuery statement);
    void add(Phase phase, const PWSQL& sql);
    std::vector<PWSQLQuery> statementsOf(const PWSQL& sql) const;
    /// What is added from now on belongs to another table.
    void finishTable();
    /// Moves the statements out.
    std::vector<PWSQLQuery> assemble();
    /// The first object of the design whose statements could not be written, and which the script lacks.
    FirstFailure& failure() { return m_failure; }

private:
    using Statements = std::vector<PWSQLQuery>;

    Statements& in(Phase phase) { return m_phases[static_cast<std::size_t>(phase)]; }
    /// Moves the phases from `first` to `last` to the end of `out`.
    void drain(Phase first, Phase last, Statements& out);

    DatabaseType m_type;
    std::array<Statements, static_cast<std::size_t>(Phase::Never)> m_phases;
    std::vector<Statements> m_dropsOfFinishedTables;
    Statements m_finishedTables;
    FirstFailure m_failure;
};

}  // namespace plotweave
