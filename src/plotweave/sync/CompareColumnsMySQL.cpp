// MySQL and MariaDB place each column that they add or change, and allow AUTO_INCREMENT only on a column with a key.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/model/Renaming.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/column/ColumnOrder.h"
#include "plotweave/sync/ChildComparison.h"
#include "plotweave/sync/PWSyncModel.h"

using namespace plotweave;

namespace {

void startTempOrder(PWModelTable& table) {
    std::vector<std::string>& order = *table.getTempOrderedFields();
    order.clear();
    for (const PWModelField* column : *table.getFields()) order.push_back(column->nameText());
}

class MySQLColumns {
public:
    /// `keyGoes`: the database's primary key is dropped, for good or to be added again.
    MySQLColumns(ChildComparison columns, SyncScript& script, std::vector<std::unique_ptr<PWModelField>>& copies,
                 PWModelTable& source, PWModelTable& target, bool keyGoes)
        : m_columns(std::move(columns)),
          m_script(script),
          m_copies(copies),
          m_source(source),
          m_target(target),
          m_keyGoes(keyGoes),
          m_renames(m_columns.params().renamesColumns) {}

    PWModelSyncStatus compare() {
        startTempOrder(m_source);
        startTempOrder(m_target);
        // Each placement counts on those before it, so once a column moves they all run in turn.
        m_additions = hasMovedColumn() ? Phase::ColumnChanges : Phase::ColumnAdditions;
        for (PWModelField* wanted : *m_source.getFields()) {
            if (PWModelField* existing = counterpartOf(wanted, m_target, m_source)) {
                change(existing, wanted);
            } else {
                add(wanted);
            }
        }
        m_source.getTempOrderedFields()->clear();
        m_target.getTempOrderedFields()->clear();

        for (PWModelField* existing : *m_target.getFields()) {
            if (!isPaired(*existing)) drop(existing);
        }
        if (m_keyGoes || keyWidthChanges()) suspendAutoIncrement();
        return m_columns.result();
    }

private:
    /// The column of `other` that `column` pairs with: the one of its name, or else, where a rename can give a column
    /// other letters, one whose name differs only in its letter case and that no column of `own` has as it is.
    PWModelField* counterpartOf(const PWModelField* column, const PWModelTable& other, const PWModelTable& own) const {
        if (PWModelField* same = m_columns.counterpartOf(column, *other.getFields())) return same;
        if (!m_renames) return nullptr;
        const auto isRenamed = [&](const PWModelField* candidate) {
            return pwEqualStringsCI(candidate->nameText(), column->nameText()) &&
                   !m_columns.counterpartOf(candidate, *own.getFields());
        };
        const auto found = std::ranges::find_if(*other.getFields(), isRenamed);
        return found == other.getFields()->end() ? nullptr : *found;
    }

    bool hasMovedColumn() const {
        std::vector<int> positions;
        for (const PWModelField* wanted : *m_source.getFields()) {
            const PWModelField* existing = counterpartOf(wanted, m_target, m_source);
            if (existing) positions.push_back(m_target.indexOfModelField(existing));
        }
        return !std::ranges::is_sorted(positions);
    }

    bool keyWidthChanges() const {
        const auto width = [](const PWModelTable& table) {
            return table.getModelPrimaryKey()->getModelFields()->size();
        };
        return width(m_source) > 0 && width(m_source) != width(m_target);
    }

    void add(PWModelField* wanted) {
        m_columns.markOneSided(*wanted);
        PWSQL sql = m_columns.buffer();
        sql.withAutoIncrement = false;
        wanted->getCreateSQL(sql);
        m_script.add(m_additions, sql);
        if (wanted->getAutoInc())
            modify(Phase::ColumnChangesAfterKey, m_columns.buffer(), copyOf(wanted, false), wanted);
        addFieldIntoTempOrderedFields(&m_target, wanted);
    }

    void change(PWModelField* existing, PWModelField* wanted) {
        const bool gainsAutoIncrement = !existing->getAutoInc() && wanted->getAutoInc();
        // The server keeps a column NOT NULL for as long as it is in the key.
        const bool leavesKeyForNull = m_keyGoes && m_target.isOneOfPrimaryKey(existing) && existing->getNotNull() &&
                                      !wanted->getNotNull() && !wanted->getAutoInc();
        if (!gainsAutoIncrement && !leavesKeyForNull) {
            m_columns.mark(*wanted, *existing, modify(Phase::ColumnChanges, m_columns.buffer(), existing, wanted));
            return;
        }
        if (existing->getAutoInc() || fieldOrderDiff(existing, wanted, existing->getIsCaseSensitive())) {
            PWSQL interim = m_columns.buffer();
            interim.withAutoIncrement = false;
            interim.withNullability = interim.withDefaultValue = !leavesKeyForNull;
            modify(Phase::ColumnChanges, std::move(interim), existing, wanted);
        }
        m_columns.mark(*wanted, *existing, modify(Phase::ColumnChangesAfterKey, m_columns.buffer(), existing, wanted));
    }

    void drop(PWModelField* existing) {
        m_columns.drop(existing);
        if (!existing->getAutoInc()) return;
        PWModelField* before = copyOf(existing, true);
        existing->setAutoInc(false);
        modifyInPlace(Phase::ColumnChanges, before, existing, false);
    }

    /// Takes AUTO_INCREMENT from the columns of the database's key before that changes, and gives it back afterwards.
    void suspendAutoIncrement() {
        for (PWModelField* existing : *m_target.getModelPrimaryKey()->getModelFields()) {
            PWModelField* wanted = counterpartOf(existing, m_source, m_target);
            if (!wanted || !wanted->getAutoInc() || !existing->getAutoInc()) continue;
            PWModelField* without = copyOf(existing, false);
            modifyInPlace(Phase::ColumnChanges, without, wanted, false);
            modifyInPlace(Phase::ColumnChangesAfterKey, without, wanted, true);
        }
    }

    /// Whether there was anything to write.
    bool modify(Phase phase, PWSQL sql, PWModelField* from, PWModelField* to) {
        from->getAlterSQL(sql, to);
        m_script.add(phase, sql);
        return !sql.empty();
    }

    void modifyInPlace(Phase phase, PWModelField* from, PWModelField* to, bool withAutoIncrement) {
        PWSQL sql = m_columns.buffer();
        sql.inCreateTable = true;  // No FIRST or AFTER.
        sql.withAutoIncrement = withAutoIncrement;
        modify(phase, std::move(sql), from, to);
    }

    PWModelField* copyOf(const PWModelField* column, bool autoIncrement) {
        PWModelField* copy = m_copies.emplace_back(column->copy()).get();
        plotweave::InPlaceRename::putBack(*copy, column->getName(), true);
        copy->setAutoInc(autoIncrement);
        return copy;
    }

    ChildComparison m_columns;
    SyncScript& m_script;
    std::vector<std::unique_ptr<PWModelField>>& m_copies;
    PWModelTable& m_source;
    PWModelTable& m_target;
    bool m_keyGoes;
    bool m_renames;
    Phase m_additions = Phase::ColumnAdditions;
};

}  // namespace

PWModelSyncStatus PWSyncModel::DoCompareFieldsForMySQL(PWModelTable* source, PWModelTable* target) {
    if (!isPair(source, target, PWModelObjectTypeTable)) return PWModelSyncStatusNotCompared;
    ChildComparison columns = childrenOf(source, target, allIn(Phase::ColumnDrops));
    // The server takes two names of columns that differ only in their letter case for one: where the case counts, a
    // column that the design names in other letters is the same, renamed.
    columns.params().renamesColumns = m_options.identCaseSensitive;
    columns.params().withCharsetCollation = m_options.charset;
    columns.params().columnCharsetDefaults = &m_defaults.tableCharsetValues;
    columns.params().columnCollationDefaults = &m_defaults.tableCollationValues;
    const bool keyGoes = m_options.primaryKey && target->hasPrimaryKeyConstraint() &&
                         target->getModelPrimaryKey()->getDiff(bufferFor(source), source->getModelPrimaryKey());
    return MySQLColumns(std::move(columns), *m_script, m_tempFields, *source, *target, keyGoes).compare();
}

void addFieldIntoTempOrderedFields(PWModelTable* table, PWModelField* field) {
    if (!table || !field) return;
    std::vector<std::string>& order = *table->getTempOrderedFields();
    const PWList<PWModelField>* siblings = field->getModelTable() ? field->getModelTable()->getFields() : nullptr;
    auto place = order.begin();
    if (const long position = pwVectorFindObject(siblings, field); position > 0) {
        place = std::ranges::find(order, (*siblings)[position - 1]->nameText());
        if (place != order.end()) ++place;
    }
    order.insert(place, field->nameText());
}
