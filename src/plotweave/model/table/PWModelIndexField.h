#pragma once

#include <string>
#include <utility>

#include "plotweave/base/Records.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/model/table/FieldOrder.h"

class PWModelField;
class PWModelIndex;

namespace plotweave {

/// An entry has either a column or an expression.
struct IndexFieldAttributes {
    PWModelField* field = nullptr;  ///< Borrowed from the index's table.
    std::string fieldExpr;
    PWModelFieldOrder order = PWModelFieldOrderNone;
    int subpart = 0;  ///< The length of an indexed prefix; 0 or less for the whole column.
    std::string collation;
    std::string opClassSchema;
    std::string opClass;
    PWModelIndexFieldNullsOrder nullsOrder = PWModelIndexFieldNullsOrderNone;

    friend bool operator==(const IndexFieldAttributes&, const IndexFieldAttributes&) = default;
};

}  // namespace plotweave

/// One entry of an index. It has no name, and no model of its own: it records statuses in that of its index.
class PWModelIndexField : public PWModelObject {
public:
    explicit PWModelIndexField(PWModelIndex* index);

    PWModelIndex* getModelIndex() const { return m_index; }
    std::string getModelDBSchemaName() const override { return {}; }
    PWStatus rename(const char*, const char*) override { return PWStatusModelIndexFieldError; }

    const plotweave::IndexFieldAttributes& attributes() const { return m_attributes; }
    PWModelField* getField() const { return m_attributes.field; }
    /// Takes a column that the entry may name: one of the index's table, or for an index of no table one of its model
    /// (`plotweave::isEntryColumnOf`); and null for an entry that has an expression (`plotweave::isEntry`). Any other
    /// changes nothing, and `PWStatusModelFieldNotExist` is recorded.
    void setField(PWModelField* field);
    std::string getFieldExpr() const { return m_attributes.fieldExpr; }
    /// An empty expression is refused, like null in `setField`, for an entry without a column.
    void setFieldExpr(std::string expression);
    PWModelFieldOrder getOrder() const { return m_attributes.order; }
    void setOrder(PWModelFieldOrder order) { m_attributes.order = order; }
    int getSubpart() const { return m_attributes.subpart; }
    void setSubpart(int length) { m_attributes.subpart = length; }
    std::string getCollation() const { return m_attributes.collation; }
    void setCollation(std::string name) { m_attributes.collation = std::move(name); }
    std::string getOpClassSchema() const { return m_attributes.opClassSchema; }
    void setOpClassSchema(std::string name) { m_attributes.opClassSchema = std::move(name); }
    std::string getOpClass() const { return m_attributes.opClass; }
    void setOpClass(std::string name) { m_attributes.opClass = std::move(name); }
    PWModelIndexFieldNullsOrder getNullsOrder() const { return m_attributes.nullsOrder; }
    void setNullsOrder(PWModelIndexFieldNullsOrder order) { m_attributes.nullsOrder = order; }

    /// Takes over all of `source`, and refuses null with `PWStatusModelIndexFieldError`. A source whose column
    /// `setField` refuses is refused as there, before anything changes.
    PWStatus setModelIndexField(const PWModelIndexField* source);
    /// An entry for `owner`, not yet in its list. The caller owns it.
    [[nodiscard]] PWModelIndexField* copy(PWModelIndex* owner) const;

    /// Fails for an entry with neither a column nor an expression.
    PWStatus save(GModelIndexField* record) const;
    /// An expression wins over a column. Fails, without recording it, when the record gives neither.
    PWStatus load(const GModelIndexField* record);

private:
    /// Success, not recorded, when the entry may name `field` beside `expression`; otherwise the refusal, recorded.
    PWStatus requireNameable(const PWModelField* field, const std::string& expression) const;
    /// Records `status` in the model of the index, if there is one, and returns it.
    PWStatus report(PWStatus status, const char* argument = "") const;

    PWModelIndex* m_index;
    plotweave::IndexFieldAttributes m_attributes;
};
