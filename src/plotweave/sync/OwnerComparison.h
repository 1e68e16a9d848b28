#pragma once

#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/sync/ChildComparison.h"
#include "plotweave/sync/NameMatching.h"
#include "plotweave/sync/PWSyncModel.h"

namespace plotweave {

/// What the comparisons of tables and of views share: which of them take part, which belong together, and what the
/// options allow to be created, altered and dropped.
template <class Owner>
class OwnerComparison {
public:
    /// `existing` must outlive the comparison; `progress` may be null. `foldsNames`: the server takes two names that
    /// differ only in their letter case for one, so that an owner whose name the design writes in other letters is
    /// the same, renamed.
    OwnerComparison(const PWSyncModel& sync, const PWList<Owner>& existing, int* progress, bool foldsNames = false)
        : m_sync(sync),
          m_existing(existing),
          m_defaultSchema(sync.getSchemaName(nullptr)),
          m_index(existing, sync.getCompareIdentCaseSensitive(), m_defaultSchema),
          m_progress(progress),
          m_foldsNames(foldsNames && sync.getCompareIdentCaseSensitive()) {}

    /// Calls `create(wanted)` or `alter(wanted, existing)` for each owner of the design that takes part, in turn.
    template <class Create, class Alter>
    void compare(const std::vector<Owner*>& wanted, Create create, Alter alter) {
        select(wanted);
        const std::span<Owner* const> folded =
            m_foldsNames ? std::span<Owner* const>(wanted) : std::span<Owner* const>();
        const CounterpartIndex<Owner> named(folded, true, m_defaultSchema);
        for (Owner* owner : wanted) {
            Owner* counterpart = m_index.find(owner);
            if (!counterpart && m_foldsNames) counterpart = foldedCounterpart(owner, named);
            m_kept.insert(counterpart);
            if (owner->getSyncSelected()) {
                if (!counterpart) {
                    const bool creates = m_sync.getSyncObjectsToBeCreated();
                    owner->setAllSyncStatus(creates ? PWModelSyncStatusOneSideOnly : PWModelSyncStatusIdentical);
                    if (creates) create(owner);
                } else {
                    counterpart->setSyncSelected(true);
                    if (m_sync.getSyncObjectsToBeAltered()) {
                        alter(owner, counterpart);
                    } else {
                        markPair(*owner, *counterpart, false);
                    }
                }
            }
            count();
        }
    }

    /// After `compare`: marks and returns the owners of the database that are to be dropped.
    std::vector<Owner*> leftOver() {
        const bool drops = m_sync.getSyncObjectsToBeDropped() && !m_sync.getSyncExistInSourceOnly();
        std::vector<Owner*> owners;
        for (Owner* owner : m_existing) {
            if (drops && !m_kept.contains(owner) && !isPaired(*owner) && designKnowsSchemaOf(owner)) {
                owner->setAllSyncStatus(PWModelSyncStatusOneSideOnly);
                owners.push_back(owner);
            }
            count();
        }
        return owners;
    }

private:
    /// One of the database whose name differs only in its letter case, which no other owner of the design has as it is,
    /// and which no other owner of the design took.
    Owner* foldedCounterpart(const Owner* owner, const CounterpartIndex<Owner>& named) const {
        Owner* candidate = m_index.findFolded(owner);
        if (!candidate || named.find(candidate) || m_kept.contains(candidate)) return nullptr;
        return candidate;
    }

    /// All at once, since a foreign key asks whether a table further down the list is selected.
    void select(const std::vector<Owner*>& wanted) const {
        for (Owner* owner : m_existing) owner->setSyncSelected(!m_sync.getSyncExistInSourceOnly());
        for (Owner* owner : wanted) {
            owner->setAllSyncStatus(PWModelSyncStatusNotCompared);
            if (!m_sync.getTargetModel()->modelDBSchemaWithName(m_sync.getSchemaName(owner).c_str())) {
                owner->setSyncSelected(false);
            }
        }
    }

    bool designKnowsSchemaOf(const Owner* owner) const {
        const std::string schema = m_sync.getSchemaName(owner);
        return schema == m_defaultSchema || m_sync.getSourceModel()->modelDBSchemaWithName(schema.c_str());
    }

    void count() const {
        if (m_progress) ++*m_progress;
    }

    const PWSyncModel& m_sync;
    const PWList<Owner>& m_existing;
    std::string m_defaultSchema;
    CounterpartIndex<Owner> m_index;
    int* m_progress;
    bool m_foldsNames;
    std::unordered_set<const Owner*> m_kept;  ///< Those that the design has too, whether or not they take part.
};

}  // namespace plotweave
