#pragma once

#include <cstdint>
#include <string>
#include <utility>

enum PWParsedObjectType : std::int32_t {
    PWParsedObjectTypeField = 0,  ///< An item of the select list, GROUP BY or ORDER BY, or a name in a condition.
    PWParsedObjectTypeTable = 1,  ///< A FROM item.
};

/// One reference in the SELECT text of a view, written parent0.parent1.parent2.name; a shorter one fills the parts from
/// the right. Starts are byte offsets from the SELECT keyword, and -1 for what is absent.
class PWParsedObject {
public:
    /// One part of the name, or the alias.
    struct Part {
        std::string text;     ///< Unquoted, and case-folded as the database folds unquoted names.
        std::string written;  ///< As it stands in the SELECT.
        int start = -1;
        int length = 0;
        std::string quote;  ///< The opening quote, if any.

        bool present() const { return !text.empty(); }
        bool quoted() const { return !quote.empty(); }
    };

    explicit PWParsedObject(PWParsedObjectType type) : m_type(type) {}

    PWParsedObjectType getObjectType() const { return m_type; }
    /// The caller owns the copy.
    [[nodiscard]] PWParsedObject* copy() const { return new PWParsedObject(*this); }
    /// The reference as written, with " AS " before its alias.
    std::string toString() const;
    /// Whether `a` stands before `b`, going by the expression where there is one and else by the name.
    static bool compareParsedObject(const PWParsedObject* a, const PWParsedObject* b);

    // The parts by position. "Whole" means as written.

    std::string getParent0() const { return m_parent0.text; }
    std::string getWholeParent0() const { return m_parent0.written; }
    int getWholeParent0Start() const { return m_parent0.start; }
    int getWholeParent0Length() const { return m_parent0.length; }
    std::string getWholeParent0Quote() const { return m_parent0.quote; }
    void setParent0(std::string text) { m_parent0.text = std::move(text); }
    void setWholeParent0(std::string written) { m_parent0.written = std::move(written); }
    void setWholeParent0Start(int start) { m_parent0.start = start; }
    void setWholeParent0Length(int length) { m_parent0.length = length; }
    void setWholeParent0Quote(std::string quote) { m_parent0.quote = std::move(quote); }
    void setWholeParent0(std::string text, std::string written, int start, int length, std::string quote);

    std::string getParent1() const { return m_parent1.text; }
    std::string getWholeParent1() const { return m_parent1.written; }
    int getWholeParent1Start() const { return m_parent1.start; }
    int getWholeParent1Length() const { return m_parent1.length; }
    std::string getWholeParent1Quote() const { return m_parent1.quote; }
    void setParent1(std::string text) { m_parent1.text = std::move(text); }
    void setWholeParent1(std::string written) { m_parent1.written = std::move(written); }
    void setWholeParent1Start(int start) { m_parent1.start = start; }
    void setWholeParent1Length(int length) { m_parent1.length = length; }
    void setWholeParent1Quote(std::string quote) { m_parent1.quote = std::move(quote); }
    void setWholeParent1(std::string text, std::string written, int start, int length, std::string quote);

    std::string getParent2() const { return m_parent2.text; }
    std::string getWholeParent2() const { return m_parent2.written; }
    int getWholeParent2Start() const { return m_parent2.start; }
    int getWholeParent2Length() const { return m_parent2.length; }
    std::string getWholeParent2Quote() const { return m_parent2.quote; }
    void setParent2(std::string text) { m_parent2.text = std::move(text); }
    void setWholeParent2(std::string written) { m_parent2.written = std::move(written); }
    void setWholeParent2Start(int start) { m_parent2.start = start; }
    void setWholeParent2Length(int length) { m_parent2.length = length; }
    void setWholeParent2Quote(std::string quote) { m_parent2.quote = std::move(quote); }
    void setWholeParent2(std::string text, std::string written, int start, int length, std::string quote);

    std::string getName() const { return m_name.text; }
    std::string getWholeName() const { return m_name.written; }
    int getWholeNameStart() const { return m_name.start; }
    int getWholeNameLength() const { return m_name.length; }
    std::string getWholeNameQuote() const { return m_name.quote; }
    void setName(std::string text) { m_name.text = std::move(text); }
    void setWholeName(std::string written) { m_name.written = std::move(written); }
    void setWholeNameStart(int start) { m_name.start = start; }
    void setWholeNameLength(int length) { m_name.length = length; }
    void setWholeNameQuote(std::string quote) { m_name.quote = std::move(quote); }
    void setWholeName(std::string text, std::string written, int start, int length, std::string quote,
                      bool isObjectName);
    bool getIsObjectName() const { return m_isObjectName; }
    void setIsObjectName(bool isObjectName) { m_isObjectName = isObjectName; }

    std::string getAlias() const { return m_alias.text; }
    std::string getWholeAlias() const { return m_alias.written; }
    int getWholeAliasStart() const { return m_alias.start; }
    int getWholeAliasLength() const { return m_alias.length; }
    std::string getWholeAliasQuote() const { return m_alias.quote; }
    void setAlias(std::string text) { m_alias.text = std::move(text); }
    void setWholeAlias(std::string written) { m_alias.written = std::move(written); }
    void setWholeAliasStart(int start) { m_alias.start = start; }
    void setWholeAliasLength(int length) { m_alias.length = length; }
    void setWholeAliasQuote(std::string quote) { m_alias.quote = std::move(quote); }
    void setWholeAlias(std::string text, std::string written, int start, int length, std::string quote);

    /// The item's complete text when it is an aggregate or has no plain name; otherwise empty.
    std::string getWholeExpression() const { return m_expression.text; }
    int getWholeExpressionStart() const { return m_expression.start; }
    int getWholeExpressionLength() const { return m_expression.length; }
    void setWholeExpression(std::string text) { m_expression.text = std::move(text); }
    void setWholeExpressionStart(int start) { m_expression.start = start; }
    void setWholeExpressionLength(int length) { m_expression.length = length; }
    void setWholeExpression(std::string text, int start, int length) {
        m_expression = {std::move(text), start, length};
    }

    /// The item's complete text.
    std::string getWholeString() const { return m_string.text; }
    int getWholeStringStart() const { return m_string.start; }
    int getWholeStringLength() const { return m_string.length; }
    void setWholeString(std::string text) { m_string.text = std::move(text); }
    void setWholeStringStart(int start) { m_string.start = start; }
    void setWholeStringLength(int length) { m_string.length = length; }
    void setWholeString(std::string text, int start, int length) { m_string = {std::move(text), start, length}; }

    /// Where the outermost qualifier stands, or -1. A name in a condition may have one although it keeps no parent0.
    int qualifiersStart() const;
    void setUnrecordedQualifierStart(int start) { m_unrecordedQualifierStart = start; }

    // The parts by meaning, which depends on the type. One that the type lacks has the start and length -1.

    const Part& schemaPart() const;
    std::string getSchemaName() const { return schemaPart().text; }
    std::string getWholeSchemaName() const { return schemaPart().written; }
    int getWholeSchemaStart() const { return schemaPart().start; }
    int getWholeSchemaLength() const { return schemaPart().length; }
    std::string getWholeSchemaQuote() const { return schemaPart().quote; }

    const Part& tablePart() const;
    std::string getTableName() const { return tablePart().text; }
    std::string getWholeTableName() const { return tablePart().written; }
    int getWholeTableStart() const { return tablePart().start; }
    int getWholeTableLength() const { return tablePart().length; }
    std::string getWholeTableQuote() const { return tablePart().quote; }

    const Part& fieldPart() const;
    std::string getFieldName() const { return fieldPart().text; }
    std::string getWholeFieldName() const { return fieldPart().written; }
    int getWholeFieldStart() const { return fieldPart().start; }
    int getWholeFieldLength() const { return fieldPart().length; }
    std::string getWholeFieldQuote() const { return fieldPart().quote; }

private:
    struct Span {
        std::string text;
        int start = -1;
        int length = 0;
    };

    PWParsedObjectType m_type;
    Part m_parent0;
    Part m_parent1;
    Part m_parent2;
    Part m_name;
    Part m_alias;
    bool m_isObjectName = false;
    int m_unrecordedQualifierStart = -1;
    Span m_expression;
    Span m_string;
};
