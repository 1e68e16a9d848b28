#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/sql/DependencyOrder.h"
#include "plotweave/sync/OwnerComparison.h"
#include "plotweave/sync/PWSyncModel.h"
#include "plotweave/sync/SyncScript.h"

using namespace plotweave;

namespace {

/// Whether the server refuses to drop a table or view while a view reads it.
bool readersHoldOn(DatabaseType type) {
    return type == DatabaseTypePostgreSQL || type == DatabaseTypeSQLServer;
}

/// Those of `candidates` whose text or rules name a table that the script drops, one of the `dropped` views, or another
/// of them. A word that means the name is enough, wherever it stands and whatever schema it lies in: to drop
/// and make a view again for nothing costs little, and to miss one leaves the server refusing the script halfway.
std::unordered_set<const PWModelView*> readersOfDropped(const std::vector<PWModelView*>& candidates,
                                                        const std::vector<PWModelView*>& dropped) {
    const std::unordered_set<const PWModelObject*> isCandidate(candidates.begin(), candidates.end());
    const std::unordered_set<const PWModelObject*> isDropped(dropped.begin(), dropped.end());
    const auto goes = [&](const PWModelObject* object) {
        if (object->getObjectType() == PWModelObjectTypeTable) {
            return object->getSyncStatus() == PWModelSyncStatusOneSideOnly;
        }
        return isDropped.contains(object);
    };
    std::vector<const PWModelView*> readers;
    std::unordered_map<const PWModelObject*, std::vector<const PWModelView*>> namers;  ///< Of each candidate.
    for (const PWModelView* view : candidates) {
        bool namesWhatGoes = false;
        for (const PWModelObject* object : objectsNamedIn(*view)) {
            if (isCandidate.contains(object)) {
                if (object != view) namers[object].push_back(view);
            } else {
                namesWhatGoes = namesWhatGoes || goes(object);
            }
        }
        if (namesWhatGoes) readers.push_back(view);
    }
    std::unordered_set<const PWModelView*> found(readers.begin(), readers.end());
    while (!readers.empty()) {
        const PWModelView* view = readers.back();
        readers.pop_back();
        const auto named = namers.find(view);
        if (named == namers.end()) continue;
        for (const PWModelView* namer : named->second) {
            if (found.insert(namer).second) readers.push_back(namer);
        }
    }
    return found;
}

}  // namespace

void PWSyncModel::DoCompareViews() {
    OwnerComparison<PWModelView> views(*this, m_target->getModelViews(), m_progress);
    std::vector<std::pair<PWModelView*, PWModelView*>> pairs;  ///< The existing view is null for a new one.
    views.compare(
        orderViews(m_source->getModelViews()).create, [&](PWModelView* view) { pairs.emplace_back(view, nullptr); },
        [&](PWModelView* source, PWModelView* target) { pairs.emplace_back(source, target); });
    std::vector<PWModelView*> dropped = views.leftOver();

    std::vector<PWModelView*> altered;
    for (const auto& [source, target] : pairs) {
        if (target) altered.push_back(target);
    }
    std::unordered_set<const PWModelView*> inTheWay;
    if (readersHoldOn(m_type)) inTheWay = readersOfDropped(altered, dropped);

    for (const auto& [source, target] : pairs) {
        if (!target) {
            createView(source);
        } else if (inTheWay.contains(target)) {
            remakeView(source, target);
            dropped.push_back(target);
        } else {
            alterView(source, target);
        }
    }
    dropViews(orderViews(dropped).drop);
    remakeRulesInTheWay(dropped);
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

void PWSyncModel::remakeView(PWModelView* source, PWModelView* target) {
    createView(source);
    if (m_options.viewRule) {
        // The new view has the rules of the design already.
        childrenOf(source, target, allIn(Phase::Never)).byName(*source->getRules(), *target->getRules());
    } else {
        for (PWModelRule* rule : *target->getRules()) {
            PWSQL sql = bufferFor(target);
            rule->getCreateSQL(sql);
            m_script->add(Phase::Views, sql);
        }
    }
    markPair(*source, *target, true);
}

void PWSyncModel::dropViews(const std::vector<PWModelView*>& views) {
    for (PWModelView* view : views) {
        PWSQL sql = bufferFor(view);
        view->getDropSQL(sql);
        m_script->add(Phase::ViewDrops, sql);
    }
}
