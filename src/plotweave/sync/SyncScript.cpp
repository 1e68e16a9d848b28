/*
 * Files statements by phase, folds the per-table phases into a running list as each table is
 * finished, and joins everything into one script in `assemble`.
 */
#include "plotweave/sync/SyncScript.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace plotweave {

void SyncScript::add(Phase phase, PWSQLQuery statement) {
    // `Never` equals the size of `m_phases`, so as an index it would run past the end.
    if (phase != Phase::Never) in(phase).push_back(std::move(statement));
}

void SyncScript::add(Phase phase, const PWSQL& sql) {
    if (phase != Phase::Never) sql.getAllSQLsTo(in(phase), m_type);
}

std::vector<PWSQLQuery> SyncScript::statementsOf(const PWSQL& sql) const {
    Statements statements;
    sql.getAllSQLsTo(statements, m_type);
    return statements;
}

// Must follow each table's statements, the last one's too: `assemble` takes the table phases only
// from what this has set aside.
void SyncScript::finishTable() {
    m_dropsOfFinishedTables.push_back(std::exchange(in(Phase::IndexAndTriggerDrops), {}));
    drain(Phase::ConstraintDrops, Phase::Table, m_finishedTables);
}

std::vector<PWSQLQuery> SyncScript::assemble() {
    Statements script;
    drain(Phase::ForeignKeyDrops, Phase::ViewDrops, script);
    // Tables finished as A, B, C give the drops of C, B, A; their changes below keep the order A,
    // B, C.
    for (; !m_dropsOfFinishedTables.empty(); m_dropsOfFinishedTables.pop_back()) {
        std::ranges::move(m_dropsOfFinishedTables.back(), std::back_inserter(script));
    }
    std::ranges::move(std::exchange(m_finishedTables, {}), std::back_inserter(script));
    drain(Phase::TableDrops, Phase::ForeignKeys, script);

    if (isMySQLFamily(m_type) && !script.empty()) {
        // Copied before the insert, which shifts the elements.
        PWModelObject* object = script.front().object;
        PWModelObject* secondObject = script.front().secondObject;
        script.insert(script.begin(), {object, secondObject, "set FOREIGN_KEY_CHECKS=0"});
        script.push_back({object, secondObject, "set FOREIGN_KEY_CHECKS=1"});
    }
    return script;
}

void SyncScript::drain(Phase first, Phase last, Statements& out) {
    for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase) {
        std::ranges::move(m_phases[phase], std::back_inserter(out));
        // Moved-from statements still count as elements, and the next drain would pass them on.
        m_phases[phase].clear();
    }
}

}  // namespace plotweave
