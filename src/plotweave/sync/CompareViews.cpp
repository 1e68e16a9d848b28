#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/model/view/PWParsedObject.h"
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

/// Whether `item`, a FROM item of `view`, names `object`. A name without a schema lies in the view's schema, and an
/// object that lies in none in the synchronisation's default one, as a qualified name in the view may say.
bool reads(const PWSyncModel& sync, const PWModelView& view, const PWParsedObject& item, const PWModelObject& object) {
    const std::string schema = sync.getSchemaName(&object);
    if (item.schemaPart().present()) return view.refersTo(item, object.nameText(), schema);
    const std::string own = sync.getSchemaName(&view);
    const bool sameSchema = sync.getCompareIdentCaseSensitive() ? own == schema : pwEqualStringsCI(own, schema);
    return sameSchema && view.refersTo(item, object.nameText(), view.getModelDBSchemaName());
}

/// Those of `candidates` that read a table that the script drops or one of the `dropped` views, directly or through
/// other candidates.
std::unordered_set<const PWModelView*> readersOfDropped(const PWSyncModel& sync, const PWModel& model,
                                                        const std::vector<PWModelView*>& candidates,
                                                        const std::vector<PWModelView*>& dropped) {
    std::vector<const PWModelObject*> going(dropped.begin(), dropped.end());
    for (const PWModelTable* table : model.getModelTables()) {
        if (table->getSyncStatus() == PWModelSyncStatusOneSideOnly) going.push_back(table);
    }
    std::unordered_set<const PWModelView*> readers;
    // A view comes after those that it reads, so that a reader of a reader is found too.
    for (PWModelView* view : orderViews(candidates).create) {
        const auto readsGoing = [&](const PWParsedObject* item) {
            return std::ranges::any_of(going,
                                       [&](const PWModelObject* object) { return reads(sync, *view, *item, *object); });
        };
        if (std::ranges::none_of(*view->getParsedTables(), readsGoing)) continue;
        readers.insert(view);
        going.push_back(view);
    }
    return readers;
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
    if (readersHoldOn(m_type)) inTheWay = readersOfDropped(*this, *m_target, altered, dropped);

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
