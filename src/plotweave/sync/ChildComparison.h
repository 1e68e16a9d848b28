#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/dialect/PWSQL.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/sync/NameMatching.h"
#include "plotweave/sync/SyncScript.h"

namespace plotweave {

/// Where the statements about one kind of child go.
struct Placement {
    Phase drop;         ///< The drop of a child that only the database has.
    Phase replacement;  ///< The drop of a changed child that is then created again.
    Phase rest;
    /// For a child that its writer replaces in place: a changed one is dropped in `replacement` as well, since what
    /// the old one names may go before `rest`, and what the new one names may come only then.
    bool dropsBeforeReplacing = false;
};

constexpr Placement allIn(Phase phase) {
    return {phase, phase, phase};
}

/// Whether an object of the database has been matched with one of the design.
inline bool isPaired(const PWModelObject& object) {
    return object.getSyncStatus() == PWModelSyncStatusIdentical || object.getSyncStatus() == PWModelSyncStatusDifferent;
}

/// Gives both objects the status of a pair, and returns it.
inline PWModelSyncStatus markPair(PWModelObject& wanted, PWModelObject& existing, bool differs) {
    const PWModelSyncStatus status = differs ? PWModelSyncStatusDifferent : PWModelSyncStatusIdentical;
    wanted.setSyncStatus(status);
    existing.setSyncStatus(status);
    return status;
}

/// Compares the children of one kind that a table or view of the design wants with those that exist in the database:
/// sets their statuses and adds their statements to the script. The writers decide what differs, by writing something.
class ChildComparison {
public:
    /// `blank` is the buffer that each child gets a copy of; drops name `existingSchema` instead of its schema.
    ChildComparison(SyncScript& script, const Placement& placement, PWSQL blank, std::string existingSchema,
                    bool caseSensitive)
        : m_script(script),
          m_placement(placement),
          m_blank(std::move(blank)),
          m_existingSchema(std::move(existingSchema)),
          m_caseSensitive(caseSensitive) {}

    PWSQLParams& params() { return m_blank; }
    PWSQL buffer() const { return m_blank; }
    /// Whether anything compared so far differs.
    PWModelSyncStatus result() const { return m_differs ? PWModelSyncStatusDifferent : PWModelSyncStatusIdentical; }

    template <class List>
    auto counterpartOf(const PWModelObject* child, const List& others) const {
        return pwFindModelObjectByName(&others, child, m_caseSensitive, {});
    }

    void markOneSided(PWModelObject& child) {
        child.setSyncStatus(PWModelSyncStatusOneSideOnly);
        m_differs = true;
    }
    void mark(PWModelObject& wanted, PWModelObject& existing, bool differs) {
        markPair(wanted, existing, differs);
        m_differs |= differs;
    }

    template <class T>
    void create(T* wanted) {
        markOneSided(*wanted);
        PWSQL sql = buffer();
        noteFailure(wanted->getCreateSQL(sql), *wanted);
        m_script.add(m_placement.rest, sql);
    }

    /// A wanted child that cannot be written differs from the one that exists.
    template <class T>
    void alter(T* existing, T* wanted) {
        PWSQL sql = buffer();
        const PWStatus status = existing->getAlterSQL(sql, wanted);
        noteFailure(status, *wanted);
        mark(*wanted, *existing, !sql.empty() || failed(status));
        std::vector<PWSQLQuery> statements = m_script.statementsOf(sql);
        // A creation belongs to the wanted object, and a change in place to both.
        const auto isCreation = [&](const PWSQLQuery& statement) {
            return statement.object == wanted && !statement.secondObject;
        };
        if (m_placement.dropsBeforeReplacing && std::ranges::any_of(statements, isCreation)) {
            writeDrop(*existing, m_placement.replacement);
        }
        for (PWSQLQuery& statement : statements) {
            const bool isDrop = statement.object == existing && !statement.secondObject;
            m_script.add(isDrop ? m_placement.replacement : m_placement.rest, std::move(statement));
        }
    }

    /// Returns whether the drop wrote anything.
    template <class T>
    bool drop(T* existing) {
        markOneSided(*existing);
        return writeDrop(*existing, m_placement.drop);
    }

    /// Pairs each child with the one of the same name. Then one without a name, on either side, pairs with the first
    /// child of the other side that is not paired yet and that the alteration would leave as it is, named or not: the
    /// design leaves the name to the server. Where the database names nothing itself, as SQLite, a name that one side
    /// has is part of the definition, and one without a name pairs only with another without.
    template <class Wanted, class Existing>
    PWModelSyncStatus byName(const Wanted& wanted, const Existing& existing) {
        using E = std::remove_pointer_t<std::ranges::range_value_t<Existing>>;
        std::vector<E*> counterparts;
        for (auto* child : wanted) counterparts.push_back(counterpartOf(child, existing));
        for (std::size_t i = 0; auto* child : wanted) {
            if (!counterparts[i]) counterparts[i] = likeOf(child, existing, counterparts);
            ++i;
        }
        for (std::size_t i = 0; auto* child : wanted) {
            if (E* counterpart = counterparts[i++]) {
                alter(counterpart, child);
            } else {
                create(child);
            }
        }
        for (auto* child : existing) {
            if (!isPaired(*child)) drop(child);
        }
        return result();
    }

    /// `byName` for the children that the writers write, as `isWritten` tells. Any other, on either side, is no
    /// difference: no server has it, and the design's only leaves the writers' remarks, in `phase`.
    template <class T, class IsWritten>
    PWModelSyncStatus byNameOfWritten(const PWList<T>& wanted, const PWList<T>& existingList, IsWritten isWritten,
                                      Phase phase) {
        std::vector<T*> existing = existingList.toVector();
        std::vector<T*> written;
        for (T* child : wanted) {
            if (isWritten(*child)) {
                written.push_back(child);
                continue;
            }
            child->setSyncStatus(PWModelSyncStatusOneSideOnly);
            PWSQL sql = buffer();
            child->getCreateSQL(sql);
            m_script.add(phase, sql);
        }
        std::erase_if(existing, [&](const T* child) { return !isWritten(*child); });
        return byName(written, existing);
    }

    /// For SQLite, which alters no child: all children of one name are compared as a whole, by the text that creates
    /// them under `textParams`, and replaced when that differs. One without a name is a group of its own, which pairs
    /// with the first such group of the same text that is not paired yet.
    template <class Wanted, class Existing>
    PWModelSyncStatus byText(const Wanted& wanted, const Existing& existing, const PWSQLParams& textParams = {}) {
        using T = std::remove_pointer_t<std::ranges::range_value_t<Wanted>>;
        const std::vector<NameGroup<T>> existingGroups = group<T>(existing, textParams, false);
        for (const NameGroup<T>& own : group<T>(wanted, textParams, true)) {
            if (const NameGroup<T>* counterpart = groupPairedWith(own, existingGroups)) {
                compareGroups(own, *counterpart);
            } else {
                for (T* child : own.members) create(child);
            }
        }
        for (const NameGroup<T>& other : existingGroups) {
            if (isPaired(*other.members.front())) continue;
            for (T* child : other.members) drop(child);
        }
        return result();
    }

private:
    template <class T>
    bool writeDrop(T& existing, Phase phase) {
        PWSQL sql = buffer();
        sql.defaultSchemaName = m_existingSchema;
        existing.getDropSQL(sql);
        m_script.add(phase, sql);
        return !sql.empty();
    }

    /// Whether the alteration of `existing` into `wanted` succeeds and writes nothing.
    template <class T>
    bool isAsWanted(T* existing, T* wanted) const {
        PWSQL sql = buffer();
        return succeeded(existing->getAlterSQL(sql, wanted)) && sql.empty();
    }

    /// The first child of `existing` outside `taken` that pairs with `wanted` by its definition, as `byName` tells.
    template <class T, class List, class E>
    E* likeOf(T* wanted, const List& existing, const std::vector<E*>& taken) const {
        for (E* child : existing) {
            const bool wantedNameless = wanted->nameText().empty();
            const bool childNameless = child->nameText().empty();
            const bool mayPair = child->getDatabaseType() == DatabaseTypeSQLite ? wantedNameless && childNameless
                                                                                : wantedNameless || childNameless;
            if (!mayPair || isPaired(*child) || std::ranges::find(taken, child) != taken.end()) continue;
            if (isAsWanted(child, wanted)) return child;
        }
        return nullptr;
    }

    /// The group of `existing` that `own` pairs with, or null.
    template <class T>
    const NameGroup<T>* groupPairedWith(const NameGroup<T>& own, const std::vector<NameGroup<T>>& existing) const {
        const T& first = *own.members.front();
        if (!first.nameText().empty()) {
            const int position = findGroupByName(&existing, first.getName(), m_caseSensitive);
            return position < 0 ? nullptr : &existing[position];
        }
        const auto found = std::ranges::find_if(existing, [&](const NameGroup<T>& other) {
            const T& candidate = *other.members.front();
            return candidate.nameText().empty() && !isPaired(candidate) && other.text == own.text;
        });
        return found == existing.end() ? nullptr : &*found;
    }

    /// Those that cannot be written count as failures where they are `wanted`.
    template <class T>
    std::vector<NameGroup<T>> group(std::span<T* const> children, const PWSQLParams& textParams, bool wanted) {
        std::vector<NameGroup<T>> groups;
        for (T* child : children) {
            PWSQL sql = buffer();
            static_cast<PWSQLParams&>(sql) = textParams;
            const PWStatus status = child->getCreateSQL(sql);
            if (wanted) noteFailure(status, *child);
            const int position = findGroupByName(&groups, child->getName(), m_caseSensitive);
            NameGroup<T>& own = position < 0 ? groups.emplace_back() : groups[position];
            own.members.push_back(child);
            own.text += comparable(sql.getAllSQLs(DatabaseTypeSQLite));
        }
        return groups;
    }

    /// The text with the letter case of its names folded, where that is no difference. A literal keeps its case.
    std::string comparable(std::string text) const {
        if (m_caseSensitive) return text;
        char quote = 0;  // That of the literal or name being read.
        for (char& c : text) {
            if (quote == 0 && (c == '\'' || c == '"' || c == '`')) {
                quote = c;
            } else if (c == quote) {
                quote = 0;
            }
            if (quote != '\'') c = toAsciiLower(c);
        }
        return text;
    }

    template <class T>
    void compareGroups(const NameGroup<T>& wanted, const NameGroup<T>& existing) {
        const bool differs = wanted.text != existing.text;
        if (differs) {
            for (T* child : existing.members) drop(child);
            for (T* child : wanted.members) create(child);
        }
        for (T* child : wanted.members) mark(*child, *existing.members.front(), differs);
        for (T* child : existing.members) mark(*wanted.members.front(), *child, differs);
    }

    /// Keeps the first failure of the design's objects, whose model holds the text.
    void noteFailure(PWStatus status, const PWModelObject& wanted) {
        if (const PWModel* model = wanted.getModel()) m_script.failure().note(status, *model);
    }

    SyncScript& m_script;
    Placement m_placement;
    PWSQL m_blank;
    std::string m_existingSchema;
    bool m_caseSensitive;
    bool m_differs = false;
};

}  // namespace plotweave
