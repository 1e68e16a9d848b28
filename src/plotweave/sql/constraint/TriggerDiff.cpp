/*
 * Decides whether two triggers differ in a way that matters to the target database. The name and
 * the insert, update and delete flags count for every server type; after that, each known type has
 * its own list of attributes, some of them tied to a server version. getDiff runs this through a
 * temporary Comparison.
 */
#include <algorithm>
#include <vector>

#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/sql/constraint/ConstraintSQL.h"

using namespace plotweave;

namespace {

/// Two triggers under comparison for one target.
class Comparison {
public:
    Comparison(const PWSQL& sql, const PWModelTrigger& current, const PWModelTrigger& wanted)
        : m_sql(sql), m_current(current), m_wanted(wanted) {}

    bool differs() const {
        if (!sameName(&m_current, &m_wanted) || in(&T::isUpdate, &T::isDelete, &T::isInsert)) return true;
        switch (m_current.getDatabaseType()) {
            case DatabaseTypeMySQL:
            case DatabaseTypeMariaDB: return in(&T::firesTiming, &T::statement);
            case DatabaseTypePostgreSQL: return inPostgreSQL();
            case DatabaseTypeOracle: return inOracle();
            case DatabaseTypeSQLite:
                // The columns are written only as part of UPDATE OF, so they do not matter if the
                // wanted trigger ignores updates.
                return in(&T::firesTiming, &T::statement, &T::when) || (m_wanted.getIsUpdate() && inColumns());
            case DatabaseTypeSQLServer:
                return in(&T::firesTiming, &T::statement, &T::executeAs, &T::executeAsPrincipal, &T::definitionType,
                          &T::isEncrypted, &T::isAppend, &T::isNotForReplication);
            // No attributes are listed for other types, so even equal triggers count as different.
            default: return true;
        }
    }

private:
    using T = TriggerAttributes;

    /// Whether the triggers differ in any of these attributes.
    template <class... Members>
    bool in(Members... members) const {
        // Stops at the first difference. Values are compared exactly, so a change of case in a
        // string counts.
        return (... || (m_current.attributes().*members != m_wanted.attributes().*members));
    }

    bool since(int major, int minor = 0) const { return m_sql.databaseVersion >= version(major, minor); }

    bool inColumns() const {
        return !triggerFieldsEqual(m_wanted.getModelTriggerFields(), m_current.getModelTriggerFields());
    }

    bool inPostgreSQL() const {
        return in(&T::firesTiming, &T::isForEachStatement, &T::functionSchema, &T::function, &T::arguments) ||
               inColumns() || (since(8, 4) && in(&T::isTruncate)) || (since(9) && in(&T::when)) || inConstraint();
    }

    bool inConstraint() const {
        // If the target rules out the constraint form for either trigger, these attributes are not
        // compared at all.
        if (!m_current.allowUseConstraint(m_sql) || !m_wanted.allowUseConstraint(m_sql)) return false;
        if (in(&T::isConstraint, &T::refTableSchema, &T::refTable)) return true;
        // The initial mode has a meaning only for a deferrable trigger. If neither is deferrable,
        // a different `isDeferred` is ignored.
        return m_wanted.getIsConstraint() &&
               (in(&T::isDeferrable) || (m_wanted.getIsDeferrable() && in(&T::isDeferred)));
    }

    bool inOracle() const {
        // oracleDefinition writes the timing in upper case, so its case must not count here.
        return !pwEqualStringsCI(m_current.getFiresTiming(), m_wanted.getFiresTiming()) || inColumns() ||
               in(&T::isForEachStatement, &T::enabled, &T::statement, &T::oldReference, &T::newReference, &T::when,
                  &T::schema) ||
               (since(11) && in(&T::isCompound, &T::follows));
    }

    // These are references, so a Comparison must not outlive the settings and triggers passed to
    // it.
    const PWSQL& m_sql;
    const PWModelTrigger& m_current;
    const PWModelTrigger& m_wanted;
};

}  // namespace

bool triggerFieldsEqual(const PWList<PWModelTriggerField>* a, const PWList<PWModelTriggerField>* b) {
    // Order and length both count: (a, b) differs from (b, a) and from (a). Neither list may be
    // null.
    return std::equal(a->begin(), a->end(), b->begin(), b->end(), sameColumn);
}

bool PWModelTrigger::getDiff(const PWSQL& sql, const PWModelTrigger* other) const {
    return other && Comparison(sql, *this, *other).differs();
}
