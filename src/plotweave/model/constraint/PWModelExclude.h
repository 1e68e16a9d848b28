#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Records.h"
#include "plotweave/model/constraint/Constraint.h"
#include "plotweave/model/constraint/ConstraintEntry.h"
#include "plotweave/model/table/FieldOrder.h"

class PWModelExclude;

namespace plotweave {

struct ExcludeAttributes {
    std::string indexMethod;  ///< The word after USING, as entered.
    std::string indexTableSpace;
    std::string predicate;  ///< The WHERE condition, verbatim.
    std::string buffering;  ///< The GiST buffering word.
    int fillFactor = -1;    ///< -1: unset.
    bool deferrable = false;
    bool deferred = false;
};

struct ExcludeElementAttributes {
    std::string expression;    ///< Counts only while the element has no column.
    std::string withOperator;  ///< The operator after WITH.
    std::string opClassSchema;
    std::string opClass;
    PWModelFieldOrder order{};
    PWModelIndexFieldNullsOrder nullsOrder{};
};

}  // namespace plotweave

/// One element of an exclusion constraint: a column or an expression, and its operator.
class PWModelExcludeElement : public plotweave::ConstraintEntry {
public:
    explicit PWModelExcludeElement(PWModelExclude* exclude);

    const plotweave::ExcludeElementAttributes& attributes() const { return m_attributes; }
    std::string getExpression() const { return m_attributes.expression; }
    /// An empty expression is refused, like null in `setField`, for an element without a column.
    void setExpression(std::string value);
    std::string getOperator() const { return m_attributes.withOperator; }
    void setOperator(std::string value) { m_attributes.withOperator = std::move(value); }
    std::string getOpClassSchema() const { return m_attributes.opClassSchema; }
    void setOpClassSchema(std::string value) { m_attributes.opClassSchema = std::move(value); }
    std::string getOpClass() const { return m_attributes.opClass; }
    void setOpClass(std::string value) { m_attributes.opClass = std::move(value); }
    PWModelFieldOrder getOrder() const { return m_attributes.order; }
    void setOrder(PWModelFieldOrder value) { m_attributes.order = value; }
    PWModelIndexFieldNullsOrder getNullsOrder() const { return m_attributes.nullsOrder; }
    void setNullsOrder(PWModelIndexFieldNullsOrder value) { m_attributes.nullsOrder = value; }

    /// Takes over all of `source`, and refuses null with `PWStatusModelExcludeElementError`. A source whose column
    /// `setField` refuses is refused as there, before anything changes.
    PWStatus setModelExcludeField(const PWModelExcludeElement* source);
    /// The copy is not added to `exclude`; the caller owns it.
    [[nodiscard]] PWModelExcludeElement* copy(PWModelExclude* exclude) const;

    /// Fails with neither a column nor an expression.
    PWStatus save(GModelExcludeElement* record) const;
    /// An expression wins over a column. Fails, without a last status, when the record yields neither.
    PWStatus load(const GModelExcludeElement* record);

protected:
    const std::string& expressionText() const override;

private:
    plotweave::ExcludeElementAttributes m_attributes;
};

/// A PostgreSQL exclusion constraint of a table.
class PWModelExclude : public plotweave::ConstraintOf<plotweave::ExcludeAttributes> {
public:
    PWModelExclude(PWModel* model, std::string name, PWModelTable* table);

    std::string getIndexMethod() const { return m_attributes.indexMethod; }
    void setIndexMethod(std::string value) { m_attributes.indexMethod = std::move(value); }
    std::string getIndexTableSpace() const { return m_attributes.indexTableSpace; }
    void setIndexTableSpace(std::string value) { m_attributes.indexTableSpace = std::move(value); }
    std::string getPredicate() const { return m_attributes.predicate; }
    void setPredicate(std::string value) { m_attributes.predicate = std::move(value); }
    std::string getBuffering() const { return m_attributes.buffering; }
    void setBuffering(std::string value) { m_attributes.buffering = std::move(value); }
    int getFillFactor() const { return m_attributes.fillFactor; }
    void setFillFactor(int value) { m_attributes.fillFactor = value; }
    bool getDeferrable() const { return m_attributes.deferrable; }
    void setDeferrable(bool value) { m_attributes.deferrable = value; }
    bool getDeferred() const { return m_attributes.deferred; }
    void setDeferred(bool value) { m_attributes.deferred = value; }

    // The elements in clause order; the constraint owns them.
    // An index outside the list gives null, an absent entry the index -1. A column that is not in the table's list,
    // and an empty expression, are refused as in `PWModelIndex::addModelIndexField`.

    PWModelExcludeElement* addModelExcludeElement(PWModelField* field, std::string op);
    PWModelExcludeElement* addModelExcludeElement(std::string expression, std::string op);
    const PWList<PWModelExcludeElement>* getModelExcludeElements() const { return &m_elements.items(); }
    int numberOfModelExcludeElements() const { return m_elements.size(); }
    PWModelExcludeElement* modelExcludeElementAtIndex(int index) const { return m_elements.at(index); }
    int indexOfModelExcludeElement(const PWModelExcludeElement* entry) const { return m_elements.indexOf(entry); }
    /// The first column element of that name, in any letter case, with exactly that operator, which is not empty.
    int indexOfModelExcludeElement(const char* fieldName, const std::string& op) const;
    void delModelExcludeElement(int index) { m_elements.erase(index); }
    /// Deletes an entry of this one; any other is refused, recorded, and nothing changes.
    void delModelExcludeElement(const PWModelExcludeElement* entry);
    void clearModelExcludeElements() { m_elements.clear(); }

    PWStatus setModelExclude(const PWModelExclude* source);
    PWStatus cmdSetModelExclude(const PWModelExclude* definition, CMDList* commands = nullptr);
    [[nodiscard]] PWModelExclude* copy() const;

    PWStatus save(GModelExclude* record) const;
    /// Applies what the record holds, passing over a name that is taken and elements that do not load. Returns the
    /// status of the last element.
    PWStatus load(const GModelExclude* record);

    // SQL; defined in sql/constraint/. Only PostgreSQL from 9.0 gets anything. A constraint that cannot be written (see
    // `plotweave::writeDefect`) writes nothing and records why, in a text that names it.

    /// Appends the definition, without the word CONSTRAINT.
    PWStatus getSQL(PWSQL& sql, std::string& out);
    PWStatus getCreateSQL(PWSQL& sql);
    /// Nothing without a name.
    PWStatus getDropSQL(PWSQL& sql);
    /// Whether the constraint has to be dropped and added again to become `other`.
    bool getDiff(const PWSQL& sql, const PWModelExclude* other) const;
    PWStatus getAlterSQL(PWSQL& sql, PWModelExclude* wanted);

private:
    plotweave::EntryList<PWModelExcludeElement> m_elements;
};

// Comparing exclusion constraints; defined in sql/constraint/.

/// Position by position. An operator class that either side leaves out, or whose schema it leaves out, goes with any.
bool excludeElementsEqual(const PWList<PWModelExcludeElement>* a, const PWList<PWModelExcludeElement>* b,
                          bool caseSensitive);
/// The server's; "" when the buffer does not say.
std::string getExcludeTablespaceDefault(const PWSQL& sql);

namespace plotweave {

/// What keeps the constraint from being written: `PWStatusModelExcludeError` when it has no elements, or one with
/// neither an expression nor a column that its table has; `PWStatusSuccess` when nothing does. Defined in
/// sql/constraint/.
PWStatus writeDefect(const PWModelExclude& constraint);

}  // namespace plotweave
