/*
 * Compares where a MySQL or MariaDB column stands with where it is wanted, and keeps the table's
 * temporary order in step with the script. The present place is read from that order and the
 * wanted one from the table of `compared`; `fieldOrderDiff` sets the two against each other.
 * Columns are matched by name throughout, not by pointer. The two reorder functions change the
 * list that the lookups read, so each has to run as its statement is written, or later answers
 * rest on an outdated order.
 */
#include "plotweave/sql/column/ColumnOrder.h"

#include <algorithm>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"

namespace {

// The predicate keeps a reference to `name`, so it must not outlive that string. Sizes have to
// agree even when letter case is ignored.
auto equalTo(const std::string& name, bool caseSensitive) {
    return [&name, caseSensitive](const std::string& other) {
        return other.size() == name.size() && pwEqualStrings(other, name, caseSensitive);
    };
}

void removeFirst(std::vector<std::string>& order, const std::string& name, bool caseSensitive) {
    const auto found = std::find_if(order.begin(), order.end(), equalTo(name, caseSensitive));
    if (found != order.end()) order.erase(found);
}

bool haveTables(const PWModelField* column, const PWModelField* compared) {
    return column && compared && column->getModelTable() && compared->getModelTable();
}

/// By name, since the column may be a copy that its table does not list. -1 when the table lacks the name.
int positionOfName(const PWModelField& column, bool caseSensitive) {
    const PWList<PWModelField>& columns = *column.getModelTable()->getFields();
    const auto matches = equalTo(column.nameText(), caseSensitive);
    const auto found = std::find_if(columns.rbegin(), columns.rend(),
                                    [&](const PWModelField* other) { return matches(other->nameText()); });
    // With no match `found` is `rend()`, so the result is 0 - 1 = -1. A match on the last of three
    // columns gives 3 - 1 = 2.
    return static_cast<int>(columns.rend() - found) - 1;
}

}  // namespace

bool foundInTempOrderedFields(const std::vector<std::string>* list, const std::string& name, bool caseSensitive) {
    return list && std::any_of(list->begin(), list->end(), equalTo(name, caseSensitive));
}

void reorderFieldInTempOrderedFieldsAtFirst(PWModelTable* table, const std::string& name, bool caseSensitive) {
    if (!table) return;
    std::vector<std::string>& order = *table->getTempOrderedFields();
    std::string moved = name;  // `name` may be the very entry that is removed.
    removeFirst(order, moved, caseSensitive);
    order.insert(order.begin(), std::move(moved));
}

void reorderFieldInTempOrderedFieldsAfterField(PWModelTable* table, const std::string& name, const std::string& after,
                                               bool caseSensitive) {
    if (!table || name.empty() || after.empty()) return;
    std::vector<std::string>& order = *table->getTempOrderedFields();
    // Either name may be an entry, and the entries shift.
    std::string moved = name;
    const std::string previousName = after;  // NOLINT(performance-unnecessary-copy-initialization)
    removeFirst(order, moved, caseSensitive);
    // Searched only after the removal, since erasing shifts the entries: moving a behind c in a,
    // b, c leaves b, c and then b, c, a.
    const auto previous = std::find_if(order.begin(), order.end(), equalTo(previousName, caseSensitive));
    if (previous != order.end()) order.insert(previous + 1, std::move(moved));
}

int findPrevComparingFieldIndex(const PWModelField* column, const PWModelField* compared, bool caseSensitive) {
    if (!haveTables(column, compared)) return -1;
    const std::vector<std::string>* order = column->getModelTable()->getTempOrderedFields();
    // A `compared` that its own table lacks has position -1, so the loop starts at -2 and is
    // skipped.
    for (int position = positionOfName(*compared, caseSensitive) - 1; position >= 0; --position) {
        const PWModelField* previous = compared->getModelTable()->modelFieldAtIndex(position);
        // Names that the order lacks are passed over, because AFTER can only name a column that
        // the table has at that point of the script.
        if (foundInTempOrderedFields(order, previous->nameText(), caseSensitive)) return position;
    }
    return -1;
}

PWModelField* findPrevComparingField(const PWModelField* column, const PWModelField* compared, bool caseSensitive) {
    if (!haveTables(column, compared)) return nullptr;
    // The index is -1 for the first column and -2 for a name not found, so `modelFieldAtIndex` has
    // to accept negative values.
    return compared->getModelTable()->modelFieldAtIndex(positionOfName(*compared, caseSensitive) - 1);
}

std::string findPrevField(const PWModelField* column, const PWModelField* compared, bool caseSensitive) {
    if (!haveTables(column, compared)) return "";
    const std::vector<std::string>& order = *column->getModelTable()->getTempOrderedFields();
    const auto own = std::find_if(order.rbegin(), order.rend(), equalTo(column->nameText(), caseSensitive));
    if (own == order.rend()) return "";
    // On a reverse iterator `own + 1` is the entry before. In the order a, x, b, with x unknown to
    // the table of `compared`, the answer for b is a.
    const auto previous = std::find_if(own + 1, order.rend(), [compared](const std::string& name) {
        return compared->getModelTable()->modelFieldWithName(name.c_str()) != nullptr;
    });
    return previous == order.rend() ? "" : *previous;
}

bool fieldOrderDiff(const PWModelField* column, const PWModelField* compared, bool caseSensitive) {
    const std::string previous = findPrevField(column, compared, caseSensitive);
    const PWModelField* wanted = findPrevComparingField(column, compared, caseSensitive);
    if (!wanted) return !previous.empty();
    // `wanted` is the direct neighbour, even one that the order does not hold yet. With the order
    // a, b and the wanted columns a, n, b, column b counts as misplaced until n has been entered
    // between them.
    return previous.empty() || !pwEqualStrings(previous, wanted->nameText(), caseSensitive);
}
