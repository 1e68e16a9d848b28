#pragma once

/// The handle and the records that describe a SELECT. Field order and widths are part of the interface.
///
/// Records are made only by the builders, and own their strings. Tokens and starts point into the caller's SQL text.
/// Lists are linked through `previous` and `next`, null at both ends.
///
/// A name part is kept in five forms: normalised (unquoted, and case-folded as the dialect folds unquoted names),
/// formatted (as written), and its start, length and opening quote. An absent part is null and 0 in all of them.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QuilletToken QuilletToken;
typedef struct QuilletToken3 QuilletToken3;
typedef struct QToken QToken;
typedef struct QQorParam QQorParam;
typedef struct QExpr QExpr;
typedef struct QSelectCol QSelectCol;
typedef struct QSelectTab QSelectTab;
typedef struct QSelectWhere QSelectWhere;
typedef struct QSelectHaving QSelectHaving;
typedef struct QSelectOrderBy QSelectOrderBy;
typedef struct QSelectGroupBy QSelectGroupBy;
typedef struct QSelectLimit QSelectLimit;
typedef struct QSelectStmt QSelectStmt;
typedef struct QuilletHandle QuilletHandle;

enum QuilletDialect {
    QuilletDialectMySQL = 1,
    QuilletDialectPostgreSQL = 2,
    QuilletDialectOracle = 3,
    QuilletDialectSQLite = 4,
    QuilletDialectMSSQL = 5,
    QuilletDialectMariaDB = 6
};

enum QuilletMode {
    QuilletModeParse = 0,
    QuilletModeTokensOnly = 1,
    QuilletModeAny = 2  ///< Every token is fed as ANY; this is how the body of a stored program is passed over.
};

enum QuilletStatementKind { QuilletStatementNone = 0, QuilletStatementCreate = 1, QuilletStatementSelect = 2 };
enum QuilletSelectKind { QuilletSelectKindPlain = 1 };
enum QuilletDistinct { QuilletDistinctNone = 0, QuilletDistinctValues = 1, QuilletDistinctRow = 2 };
enum QuilletSortOrder { QuilletSortAscending = 0, QuilletSortDescending = 1 };
enum QuilletNullsOrder { QuilletNullsDefault = 0, QuilletNullsFirst = 1, QuilletNullsLast = 2 };

/// The slots of QSelectStmt::partTexts.
enum QuilletSelectPart {
    QuilletPartSelect,
    QuilletPartInto,
    QuilletPartFrom,
    QuilletPartWhere,
    QuilletPartGroupBy,
    QuilletPartHaving,
    QuilletPartOrderBy,
    QuilletPartLimit,
    QuilletPartCount
};

/// A stretch of the SQL text; length 0 means absent.
struct QuilletToken {
    const char* text;
    uint32_t length;
};

/// The words of an operator or the parts of a name, filled from the right.
struct QuilletToken3 {
    QuilletToken tokens[4];
};

/// A node of a token list.
struct QToken {
    QuilletToken token;
    QuilletToken span;  ///< In the head: from the first node to the end of the last.
    QToken *previous, *next;
};

/// A parameter marker, brackets included.
struct QQorParam {
    uint32_t start;
    uint32_t length;
    QQorParam *previous, *next;
};

/// A node of an expression tree. Names are written parent0.parent1.parent2.name and filled from the right.
struct QExpr {
    QuilletToken token;
    QuilletToken complexToken;
    char *parent0, *parent1, *parent2, *name;
    char* complex;  ///< The complete text, made on first request: read it with quillet_expr_complex.
    char* aggreFunc;
    char* aggreFuncParam;
    QSelectCol* listItem;  ///< The bounds of BETWEEN or the values of IN.
    char *formattedParent0, *formattedParent1, *formattedParent2, *formattedName;
    const char *parent0Start, *parent1Start, *parent2Start, *nameStart, *complexStart;
    uint32_t parent0Length, parent1Length, parent2Length, nameLength;
    const char *parent0Quote, *parent1Quote, *parent2Quote, *nameQuote;
    QExpr* parentExpr;
    QExpr *left, *right;
    char* op;
    uint32_t parens;
    uint32_t aggregate;
};

/// An item of a select list, of ORDER BY or GROUP BY, or of a value list.
struct QSelectCol {
    QuilletToken token;
    char *parent2, *name;  ///< Set for items that have no expression, such as t.*.
    char* alias;
    char* wholeName;
    char* funcName;
    uint32_t desc;
    uint32_t nullsOrder;  ///< A QuilletNullsOrder.
    QExpr* expr;
    char *formattedParent2, *formattedName, *formattedAlias;
    const char *parent2Start, *nameStart, *aliasStart, *wholeStart;
    uint32_t parent2Length, nameLength, aliasLength;
    const char *parent2Quote, *nameQuote, *aliasQuote;
    QSelectCol *previous, *next;
};

/// A node of the left-deep join tree: a FROM item (no children), a join (both), or the parentheses around a single
/// item (left only).
struct QSelectTab {
    QuilletToken token;
    char *parent, *name, *alias;
    char* complex;  ///< The complete text. A join's is made on first request: read it with quillet_select_tab_complex.
    QExpr* nameExpr;  ///< SQL Server's FROM items are expressions.
    char *formattedParent, *formattedName, *formattedAlias;
    const char *parentStart, *nameStart, *aliasStart, *complexStart;
    uint32_t parentLength, nameLength, aliasLength;
    const char *parentQuote, *nameQuote, *aliasQuote;
    QSelectTab* parentTab;
    QSelectTab *left, *right;
    char* joinOp;
    QExpr* onExpr;
    uint32_t parens;
};

struct QSelectWhere {
    QuilletToken token;
    QExpr* expr;
};

struct QSelectHaving {
    QuilletToken token;
    QExpr* expr;
};

struct QSelectOrderBy {
    QuilletToken token;
    char* text;  ///< With the keywords.
    QSelectCol* items;
};

struct QSelectGroupBy {
    QuilletToken token;
    char* text;  ///< The items only.
    QSelectCol* items;
};

struct QSelectLimit {
    QuilletToken token;
    char *limitValue, *offsetValue;
    char* text;
};

struct QSelectStmt {
    uint32_t kind;      ///< A QuilletSelectKind.
    uint32_t distinct;  ///< A QuilletDistinct.
    QSelectCol* columns;
    QSelectTab* from;
    QSelectWhere* where;
    QSelectHaving* having;
    QSelectOrderBy* orderBy;
    QSelectGroupBy* groupBy;
    QSelectLimit* limit;
    QSelectStmt *previous, *next;
    const char* selectStart;  ///< The SELECT keyword; the start accessors count from here.
    const char* part2Start;   ///< SQL Server's INTO clause.
    const char *fromStart, *whereStart, *groupByStart, *havingStart, *orderByStart, *limitStart;
    const char* end;  ///< One past the last clause; null when that runs to the end of the text.
    char* partTexts[QuilletPartCount];
};

/// One parse and all that it produced.
struct QuilletHandle {
    uint32_t dialect;  ///< A QuilletDialect.
    uint32_t lowerCaseTableNames;
    void* context;  ///< The dialect's context, such as a QuilletSQLiteContext, with its own results.
    int (*run)(void* context, const char* text);
    void (*free)(void* context);
    const char* text;
    uint32_t textLength;
    char* errorMessage;  ///< The last one only.
    uint32_t errorCount;
    uint32_t mode;  ///< A QuilletMode.
    uint32_t paramCount;
    QQorParam* params;
    uint32_t statementCount;
    uint32_t lastStatementKind;  ///< A QuilletStatementKind.
    QSelectStmt* selects;        ///< In the order they were finished: subqueries first.
};

#ifdef __cplusplus
}
#endif
