#include "plotweave/model/view/PWParserSelectSQL.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <utility>

#include "plotweave/base/PWStrings.h"
#include "quillet/quillet.h"

namespace {

/// The parser's five accessors for one part of the name of an `Item`.
template <class Item>
struct PartReader {
    const char* (*text)(const Item*);
    const char* (*written)(const Item*);
    std::uint32_t (*start)(const QSelectStmt*, const Item*);
    std::uint32_t (*length)(const Item*);
    const char* (*quote)(const Item*);
    void (*store)(PWParsedObject&, const PWParsedObject::Part&);
};

template <void (PWParsedObject::*setter)(std::string, std::string, int, int, std::string)>
void storePart(PWParsedObject& object, const PWParsedObject::Part& part) {
    (object.*setter)(part.text, part.written, part.start, part.length, part.quote);
}

void storeName(PWParsedObject& object, const PWParsedObject::Part& part) {
    object.setWholeName(part.text, part.written, part.start, part.length, part.quote, /*isObjectName=*/true);
}

constexpr PartReader<QSelectCol> kColumnParts[] = {
    {quillet_select_column_parent0, quillet_select_column_formatted_parent0,
     quillet_select_column_formatted_parent0_start, quillet_select_column_formatted_parent0_length,
     quillet_select_column_formatted_parent0_quote, storePart<&PWParsedObject::setWholeParent0>},
    {quillet_select_column_parent1, quillet_select_column_formatted_parent1,
     quillet_select_column_formatted_parent1_start, quillet_select_column_formatted_parent1_length,
     quillet_select_column_formatted_parent1_quote, storePart<&PWParsedObject::setWholeParent1>},
    {quillet_select_column_parent2, quillet_select_column_formatted_parent2,
     quillet_select_column_formatted_parent2_start, quillet_select_column_formatted_parent2_length,
     quillet_select_column_formatted_parent2_quote, storePart<&PWParsedObject::setWholeParent2>},
    {quillet_select_column_name, quillet_select_column_formatted_name, quillet_select_column_formatted_name_start,
     quillet_select_column_formatted_name_length, quillet_select_column_formatted_name_quote, storeName},
    {quillet_select_column_alias, quillet_select_column_formatted_alias, quillet_select_column_formatted_alias_start,
     quillet_select_column_formatted_alias_length, quillet_select_column_formatted_alias_quote,
     storePart<&PWParsedObject::setWholeAlias>},
};

constexpr PartReader<QSelectTab> kTableParts[] = {
    {quillet_select_tab_parent0, quillet_select_tab_formatted_parent0, quillet_select_tab_formatted_parent0_start,
     quillet_select_tab_formatted_parent0_length, quillet_select_tab_formatted_parent0_quote,
     storePart<&PWParsedObject::setWholeParent0>},
    {quillet_select_tab_parent1, quillet_select_tab_formatted_parent1, quillet_select_tab_formatted_parent1_start,
     quillet_select_tab_formatted_parent1_length, quillet_select_tab_formatted_parent1_quote,
     storePart<&PWParsedObject::setWholeParent1>},
    {quillet_select_tab_parent, quillet_select_tab_formatted_parent, quillet_select_tab_formatted_parent_start,
     quillet_select_tab_formatted_parent_length, quillet_select_tab_formatted_parent_quote,
     storePart<&PWParsedObject::setWholeParent2>},
    {quillet_select_tab_name, quillet_select_tab_formatted_name, quillet_select_tab_formatted_name_start,
     quillet_select_tab_formatted_name_length, quillet_select_tab_formatted_name_quote, storeName},
    {quillet_select_tab_alias, quillet_select_tab_formatted_alias, quillet_select_tab_formatted_alias_start,
     quillet_select_tab_formatted_alias_length, quillet_select_tab_formatted_alias_quote,
     storePart<&PWParsedObject::setWholeAlias>},
};

constexpr PartReader<QExpr> kOperandParts[] = {
    {quillet_expr_parent1, quillet_expr_formatted_parent1, quillet_expr_formatted_parent1_start,
     quillet_expr_formatted_parent1_length, quillet_expr_formatted_parent1_quote,
     storePart<&PWParsedObject::setWholeParent1>},
    {quillet_expr_parent2, quillet_expr_formatted_parent2, quillet_expr_formatted_parent2_start,
     quillet_expr_formatted_parent2_length, quillet_expr_formatted_parent2_quote,
     storePart<&PWParsedObject::setWholeParent2>},
    {quillet_expr_name, quillet_expr_formatted_name, quillet_expr_formatted_name_start,
     quillet_expr_formatted_name_length, quillet_expr_formatted_name_quote, storeName},
};

/// The parser's QUILLET_NO_START becomes -1.
int position(std::uint32_t start) {
    return static_cast<int>(start);
}

template <class Readers, class Item>
std::unique_ptr<PWParsedObject> readParts(PWParsedObjectType type, const Readers& readers, const QSelectStmt* select,
                                          const Item* item) {
    auto object = std::make_unique<PWParsedObject>(type);
    for (const PartReader<Item>& reader : readers) {
        const char* text = reader.text(item);
        const char* written = reader.written(item);
        if (!text || !written) continue;
        reader.store(*object, {text, written, position(reader.start(select, item)),
                               static_cast<int>(reader.length(item)), plotweave::textOrEmpty(reader.quote(item))});
    }
    return object;
}

void storeWholeText(PWParsedObject& object, const char* text, std::uint32_t start, bool isExpression) {
    if (!text) return;
    const int length = static_cast<int>(std::strlen(text));
    object.setWholeString(text, position(start), length);
    if (isExpression) object.setWholeExpression(text, position(start), length);
}

void appendColumns(QSelectStmt* select, QSelectCol* first, PWParserSelectSQL::List& list) {
    for (QSelectCol* column = first; column; column = quillet_select_column_next(column)) {
        list.push_back(PWParserSelectSQL::parseQSelectColToParsedObject(select, column));
    }
}

}  // namespace

PWParserSelectSQL::~PWParserSelectSQL() {
    deleteParsedObjects();
}

void PWParserSelectSQL::deleteParsedObjects() {
    for (int list = PWParsedObjectListFields; list < PWParsedObjectListOthers; ++list) {
        for (PWParsedObject* object : m_lists[list]) delete object;
    }
    for (List& list : m_lists) list.clear();
    m_selectOffset = 0;
}

void PWParserSelectSQL::parseSQL(const std::string& text, int dialect) {
    deleteParsedObjects();
    const bool doubleQuotesMakeNames = dialect == QuilletDialectMSSQL;
    const std::unique_ptr<QuilletHandle, decltype(&quillet_free)> handle(
        quillet_create(dialect, text.c_str(), doubleQuotesMakeNames), &quillet_free);
    QSelectStmt* select = quillet_select(handle.get());
    if (!select || quillet_last_stmt_type(handle.get()) != QuilletStatementSelect) return;
    // After an error the records hold what was read up to it, and a rename that went by them would miss the rest.
    if (quillet_number_of_error(handle.get()) > 0) return;
    if (select->selectStart) m_selectOffset = static_cast<int>(select->selectStart - text.c_str());
    analyse(select);
}

void PWParserSelectSQL::analyse(QSelectStmt* select) {
    appendColumns(select, quillet_select_column_at(select, 0), m_lists[PWParsedObjectListFields]);
    const QSelectTab* previous = nullptr;
    for (QSelectTab* item = quillet_select_tab_first(select); item; item = quillet_select_tab_next(item)) {
        m_lists[PWParsedObjectListTables].push_back(parseQSelectTabToParsedObject(select, item));
        parseQExprToParsedObjects(select, quillet_select_tab_on_expr_lr(previous, item),
                                  &m_lists[PWParsedObjectListJoins]);
        previous = item;
    }
    parseQExprToParsedObjects(select, quillet_select_where_expr(select), &m_lists[PWParsedObjectListWhere]);
    appendColumns(select, quillet_select_group_by_column_at(select, 0), m_lists[PWParsedObjectListGroupBy]);
    parseQExprToParsedObjects(select, quillet_select_having_expr(select), &m_lists[PWParsedObjectListHaving]);
    appendColumns(select, quillet_select_order_by_column_at(select, 0), m_lists[PWParsedObjectListOrderBy]);
    generateParsedOtherObjects();
    generateOrderedParsedObjects();
}

PWParsedObject* PWParserSelectSQL::parseQSelectColToParsedObject(QSelectStmt* select, QSelectCol* column) {
    if (!select || !column) return nullptr;
    auto object = readParts(PWParsedObjectTypeField, kColumnParts, select, column);
    storeWholeText(*object, quillet_select_column_complex(column), quillet_select_column_complex_start(select, column),
                   quillet_select_column_aggre_func(column) || !quillet_select_column_name(column));
    return object.release();
}

PWParsedObject* PWParserSelectSQL::parseQSelectTabToParsedObject(QSelectStmt* select, QSelectTab* item) {
    if (!select || !item) return nullptr;
    auto object = readParts(PWParsedObjectTypeTable, kTableParts, select, item);
    storeWholeText(*object, quillet_select_tab_complex(item), quillet_select_tab_complex_start(select, item),
                   !quillet_select_tab_name(item));
    return object.release();
}

void PWParserSelectSQL::parseQExprToParsedObjects(QSelectStmt* select, QExpr* condition, List* list) {
    if (!select || !list) return;
    // Not recursive: a long chain of AND is a tree as deep as the chain is long.
    std::vector<const QExpr*> ancestors;
    for (const QExpr* node = condition; node || !ancestors.empty(); node = quillet_expr_right(node)) {
        for (; node; node = quillet_expr_left(node)) ancestors.push_back(node);
        node = ancestors.back();
        ancestors.pop_back();
        if (!quillet_expr_name(node) || !quillet_expr_formatted_name(node)) continue;
        auto object = readParts(PWParsedObjectTypeField, kOperandParts, select, node);
        storeWholeText(*object, quillet_expr_complex(node), quillet_expr_complex_start(select, node), false);
        if (node->parent0Start && select->selectStart)
            object->setUnrecordedQualifierStart(static_cast<int>(node->parent0Start - select->selectStart));
        list->push_back(object.release());
    }
}

void PWParserSelectSQL::generateParsedOtherObjects() {
    merge(PWParsedObjectListOthers, {PWParsedObjectListJoins, PWParsedObjectListWhere, PWParsedObjectListGroupBy,
                                     PWParsedObjectListHaving, PWParsedObjectListOrderBy});
}

void PWParserSelectSQL::generateOrderedParsedObjects() {
    merge(PWParsedObjectListOrdered, {PWParsedObjectListFields, PWParsedObjectListTables, PWParsedObjectListOthers});
}

void PWParserSelectSQL::merge(PWParsedObjectList target, std::initializer_list<PWParsedObjectList> sources) {
    List& merged = m_lists[target];
    merged.clear();
    for (const PWParsedObjectList source : sources) {
        merged.insert(merged.end(), m_lists[source].begin(), m_lists[source].end());
    }
    quickSort(&merged, 1, static_cast<int>(merged.size()));
}

void PWParserSelectSQL::quickSort(List* list, int low, int high) {
    // Recursing only into the shorter side keeps the stack shallow when many keys are equal.
    while (low < high) {
        const int pivot = partition(list, low, high);
        if (pivot - low < high - pivot) {
            quickSort(list, low, pivot - 1);
            low = pivot + 1;
        } else {
            quickSort(list, pivot + 1, high);
            high = pivot - 1;
        }
    }
}

int PWParserSelectSQL::partition(List* list, int low, int high) {
    const auto keyAt = [list](int at) { return (*list)[at - 1]->getWholeStringStart(); };
    swap(list, std::midpoint(low, high), high);
    const int pivotKey = keyAt(high);
    int store = low;
    for (int at = low; at < high; ++at) {
        if (keyAt(at) <= pivotKey) swap(list, at, store++);
    }
    swap(list, store, high);
    return store;
}

void PWParserSelectSQL::swap(List* list, int i, int j) {
    std::swap((*list)[i - 1], (*list)[j - 1]);
}

const PWParserSelectSQL::List* PWParserSelectSQL::getParsedObjects(PWParsedObjectList list) const {
    return list >= PWParsedObjectListFields && list <= PWParsedObjectListOrdered ? &m_lists[list] : nullptr;
}

int PWParserSelectSQL::numberOfParsedObjects(PWParsedObjectList list) const {
    const List* objects = getParsedObjects(list);
    return objects ? static_cast<int>(objects->size()) : 0;
}

int PWParserSelectSQL::indexOfObjectInParsedObjects(PWParsedObjectList list, const PWParsedObject* object) const {
    const List* objects = getParsedObjects(list);
    if (!objects) return -1;
    const auto found = std::ranges::find(*objects, object);
    return found == objects->end() ? -1 : static_cast<int>(found - objects->begin());
}
