#include <unordered_set>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/sql/DependencyOrder.h"
#include "plotweave/sync/OwnerComparison.h"
#include "plotweave/sync/PWSyncModel.h"
#include "plotweave/sync/SyncScript.h"

using namespace plotweave;

namespace {

/// The views of `model` that are not among `dropped`, and all that they read, directly or through other views.
std::unordered_set<const PWModelView*> viewsInUse(const PWModel& model, const std::vector<PWModelView*>& dropped) {
    const std::unordered_set<const PWModelView*> going(dropped.begin(), dropped.end());
    std::vector<PWModelView*> pending = model.getModelViews();
    std::erase_if(pending, [&](const PWModelView* view) { return going.contains(view); });
    std::unordered_set<const PWModelView*> inUse;
    while (!pending.empty()) {
        const PWModelView* view = pending.back();
        pending.pop_back();
        if (!inUse.insert(view).second) continue;
        for (PWModelView* read : viewsReadBy(*view)) pending.push_back(read);
    }
    return inUse;
}

}  // namespace

void PWSyncModel::DoCompareViews() {
    OwnerComparison<PWModelView> views(*this, m_target->getModelViews(), m_progress);
    views.compare(
        orderViews(m_source->getModelViews()).create, [this](PWModelView* view) { createView(view); },
        [this](PWModelView* source, PWModelView* target) { alterView(source, target); });
    dropViews(orderViews(views.leftOver()).drop);
}

void PWSyncModel::createView(PWModelView* view) {
    PWSQL sql = bufferFor(view);
    sql.createNewView = true;
    sql.standaloneIndexesAndViews = true;
    sql.withViewDefiner = m_options.definer;
    sql.withViewRules = m_options.viewRule;
    view->getCreateSQL(sql);
    m_script->add(Phase::Views, sql);
}

void PWSyncModel::alterView(PWModelView* source, PWModelView* target) {
    PWSQL sql = bufferFor(source);
    sql.withViewDefiner = m_options.definer;
    sql.withViewRules = m_options.viewRule;
    sql.ownerDefaults = &m_defaults.serverUserValues;
    target->getAlterSQL(sql, source);
    m_script->add(Phase::Views, sql);
    const bool rulesDiffer = DoCompareRules(source, target) != PWModelSyncStatusIdentical;
    markPair(*source, *target, rulesDiffer || !sql.empty());
}

void PWSyncModel::dropViews(const std::vector<PWModelView*>& views) {
    // These two may refuse to drop a view that another one reads, so it stays until its readers have been altered.
    std::unordered_set<const PWModelView*> inUse;
    if (m_type == DatabaseTypePostgreSQL || m_type == DatabaseTypeSQLServer) inUse = viewsInUse(*m_target, views);
    for (PWModelView* view : views) {
        PWSQL sql = bufferFor(view);
        view->getDropSQL(sql);
        m_script->add(inUse.contains(view) ? Phase::LateViewDrops : Phase::ViewDrops, sql);
    }
}
