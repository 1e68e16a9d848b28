#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "plotweave/model/view/PWParsedObject.h"

struct QExpr;
struct QSelectCol;
struct QSelectStmt;
struct QSelectTab;

enum PWParsedObjectList : std::int32_t {
    PWParsedObjectListFields = 0,  ///< The select list.
    PWParsedObjectListTables = 1,  ///< The FROM items.
    PWParsedObjectListJoins = 2,   ///< The names in the ON conditions.
    PWParsedObjectListWhere = 3,
    PWParsedObjectListGroupBy = 4,
    PWParsedObjectListHaving = 5,
    PWParsedObjectListOrderBy = 6,
    PWParsedObjectListOthers = 7,   ///< All but the select list and the FROM items, in text order.
    PWParsedObjectListOrdered = 8,  ///< Everything, in text order.
};

/// Finds the tables and columns that a SELECT names. It does not look into subqueries, function calls other than
/// aggregates, NOT, CASE, IN, BETWEEN, or the compound expressions of the select list.
class PWParserSelectSQL {
public:
    using List = std::vector<PWParsedObject*>;

    PWParserSelectSQL() = default;
    PWParserSelectSQL(const PWParserSelectSQL&) = delete;
    PWParserSelectSQL& operator=(const PWParserSelectSQL&) = delete;
    virtual ~PWParserSelectSQL();

    /// Replaces the lists by what the last SELECT of `text` names, destroying the objects of the previous analysis.
    /// They stay empty unless the last statement is a SELECT that parses. `dialect` is a code of the SQL parser.
    void parseSQL(const std::string& text, int dialect);
    void deleteParsedObjects();
    /// Where in the text the SELECT keyword stands, from which the objects' starts count.
    int selectOffset() const { return m_selectOffset; }

    /// Null, 0 and -1 for a value that names no list.
    const List* getParsedObjects(PWParsedObjectList list) const;
    int numberOfParsedObjects(PWParsedObjectList list) const;
    int indexOfObjectInParsedObjects(PWParsedObjectList list, const PWParsedObject* object) const;

    // The steps of the analysis. The caller owns the objects made; a null argument makes none.

    static PWParsedObject* parseQSelectColToParsedObject(QSelectStmt* select, QSelectCol* column);
    static PWParsedObject* parseQSelectTabToParsedObject(QSelectStmt* select, QSelectTab* item);
    /// Appends an object for each name in the condition, from left to right.
    static void parseQExprToParsedObjects(QSelectStmt* select, QExpr* condition, List* list);
    void generateParsedOtherObjects();
    void generateOrderedParsedObjects();

    // The sort into text order, which is not stable. Positions count from 1.

    static void quickSort(List* list, int low, int high);
    static int partition(List* list, int low, int high);
    static void swap(List* list, int i, int j);

private:
    void analyse(QSelectStmt* select);
    void merge(PWParsedObjectList target, std::initializer_list<PWParsedObjectList> sources);

    /// The last two only borrow the objects, which the others own.
    std::array<List, PWParsedObjectListOrdered + 1> m_lists;
    int m_selectOffset = 0;
};
