// A column in the model file.

#include <cstdint>
#include <string>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/RecordFields.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/Constraint.h"
#include "plotweave/model/table/PWModelTable.h"

using namespace plotweave;

namespace {

/// A number or flag, which is written only when it is not zero.
template <class Value>
struct Scalar {
    // Each row ties one attribute to the accessors of its record field. Rows of one table share
    // their types, so the compiler accepts an accessor of the wrong field; all four entries must
    // name the same one.
    Value ColumnAttributes::*member;
    bool (GModelField::*has)() const;
    Value (GModelField::*get)() const;
    void (GModelField::*set)(Value);

    void save(const ColumnAttributes& attributes, GModelField& record) const {
        // Zero and false leave the field absent. Loading such a record into a column with default
        // attributes gives zero again, but a column that already had length 20 keeps 20.
        if (attributes.*member) (record.*set)(attributes.*member);
    }
    void load(const GModelField& record, ColumnAttributes& attributes) const {
        // Presence decides, not the value, so a record that does hold a zero still overwrites the
        // attribute.
        if ((record.*has)()) attributes.*member = (record.*get)();
    }
};

// The counterpart of Scalar for texts. Value is OptionalText or std::string, which is why the two
// tables below are separate and save and load loop over each in its own way.
template <class Value>
struct Text {
    Value ColumnTexts::*member;
    bool (GModelField::*has)() const;
    const std::string& (GModelField::*get)() const;
    // The protobuf mutable accessor marks the field as present and returns the string to assign
    // to. Even an empty text assigned through it is therefore written.
    std::string* (GModelField::*edit)();
};

// Save and load both walk these tables, so a new attribute of the same kind needs one row here and
// no change in either method.
constexpr Scalar<std::int32_t> kNumbers[] = {
    {&ColumnAttributes::length, &GModelField::has_length, &GModelField::length, &GModelField::set_length},
    {&ColumnAttributes::decimal, &GModelField::has_decimal, &GModelField::decimal, &GModelField::set_decimal},
    {&ColumnAttributes::keyLength, &GModelField::has_keylength, &GModelField::keylength, &GModelField::set_keylength},
    {&ColumnAttributes::dimension, &GModelField::has_dimension, &GModelField::dimension, &GModelField::set_dimension},
};

// Protobuf appends an underscore to field names that are C++ keywords, hence `unsigned_`,
// `virtual_` and, in save and load, `default_`.
constexpr Scalar<bool> kFlags[] = {
    {&ColumnAttributes::notNull, &GModelField::has_notnull, &GModelField::notnull, &GModelField::set_notnull},
    {&ColumnAttributes::isUnsigned, &GModelField::has_unsigned_, &GModelField::unsigned_, &GModelField::set_unsigned_},
    {&ColumnAttributes::autoInc, &GModelField::has_autoinc, &GModelField::autoinc, &GModelField::set_autoinc},
    {&ColumnAttributes::binary, &GModelField::has_binary, &GModelField::binary, &GModelField::set_binary},
    {&ColumnAttributes::zeroFill, &GModelField::has_zerofill, &GModelField::zerofill, &GModelField::set_zerofill},
    {&ColumnAttributes::onUpdateTimestamp, &GModelField::has_onupdatetimestamp, &GModelField::onupdatetimestamp,
     &GModelField::set_onupdatetimestamp},
    {&ColumnAttributes::isVirtual, &GModelField::has_virtual_, &GModelField::virtual_, &GModelField::set_virtual_},
    {&ColumnAttributes::generatedAlways, &GModelField::has_generatedalways, &GModelField::generatedalways,
     &GModelField::set_generatedalways},
    {&ColumnAttributes::defaultWithValues, &GModelField::has_defaultwithvalues, &GModelField::defaultwithvalues,
     &GModelField::set_defaultwithvalues},
    {&ColumnAttributes::sparse, &GModelField::has_sparse, &GModelField::sparse, &GModelField::set_sparse},
    {&ColumnAttributes::rowGUID, &GModelField::has_rowguid, &GModelField::rowguid, &GModelField::set_rowguid},
    {&ColumnAttributes::xmlColumnSet, &GModelField::has_xmlcolumnset, &GModelField::xmlcolumnset,
     &GModelField::set_xmlcolumnset},
    {&ColumnAttributes::fileStream, &GModelField::has_filestream, &GModelField::filestream,
     &GModelField::set_filestream},
    {&ColumnAttributes::persisted, &GModelField::has_persisted, &GModelField::persisted, &GModelField::set_persisted},
};

/// Written when they are set.
constexpr Text<OptionalText> kOptionalTexts[] = {
    {&ColumnTexts::charset, &GModelField::has_charset, &GModelField::charset, &GModelField::mutable_charset},
    {&ColumnTexts::collation, &GModelField::has_collation, &GModelField::collation, &GModelField::mutable_collation},
    {&ColumnTexts::enumValue, &GModelField::has_enumvalue, &GModelField::enumvalue, &GModelField::mutable_enumvalue},
};

/// Written always, even when empty.
constexpr Text<std::string> kTexts[] = {
    {&ColumnTexts::columnFormat, &GModelField::has_columnformat, &GModelField::columnformat,
     &GModelField::mutable_columnformat},
    {&ColumnTexts::storage, &GModelField::has_storage, &GModelField::storage, &GModelField::mutable_storage},
    {&ColumnTexts::virtualType, &GModelField::has_virtualtype, &GModelField::virtualtype,
     &GModelField::mutable_virtualtype},
    {&ColumnTexts::virtualExpr, &GModelField::has_virtualexpr, &GModelField::virtualexpr,
     &GModelField::mutable_virtualexpr},
    {&ColumnTexts::objSchema, &GModelField::has_objschema, &GModelField::objschema, &GModelField::mutable_objschema},
    {&ColumnTexts::objType, &GModelField::has_objtype, &GModelField::objtype, &GModelField::mutable_objtype},
    {&ColumnTexts::unit, &GModelField::has_unit, &GModelField::unit, &GModelField::mutable_unit},
    {&ColumnTexts::notNullOnConflict, &GModelField::has_notnullonconflict, &GModelField::notnullonconflict,
     &GModelField::mutable_notnullonconflict},
    {&ColumnTexts::computedExpr, &GModelField::has_computedexpr, &GModelField::computedexpr,
     &GModelField::mutable_computedexpr},
};

}  // namespace

// The name and type are checked before anything is written, so a refused column leaves the record
// as it was. The message adds the column's name only when the type is what is missing.
PWStatus PWModelField::save(GModelField* record) const {
    if (!getName() || !getType()) {
        const std::string fault =
            getName() ? "model field type cannot be null at field " + nameText() : "model field name cannot be null";
        return fail(PWStatusModelSaveError, (fault + placeInSaveError(m_table) + ".").c_str());
    }
    saveNameAndComment(*this, *record);
    record->set_type(*m_attributes.type);
    // Like the zero numbers, DefaultNone is left out, and load then keeps the default type that
    // the column has.
    if (getDefaultType() != DefaultNone) record->set_defaulttype(getDefaultType());
    if (m_attributes.defaultValue) record->set_default_(*m_attributes.defaultValue);
    for (const auto& number : kNumbers) number.save(m_attributes, *record);
    for (const auto& flag : kFlags) flag.save(m_attributes, *record);

    // For a column that has no texts of its own this is a shared empty set, so the loops need no
    // null test.
    const ColumnTexts& values = texts();
    for (const auto& text : kOptionalTexts) {
        // The condition asks whether the optional is set, not whether its text is empty.
        if (const OptionalText& value = values.*text.member) *(record->*text.edit)() = *value;
    }
    for (const auto& text : kTexts) *(record->*text.edit)() = values.*text.member;
    return succeed();
}

// Fields absent from the record leave the column's values alone. The numbers and flags are stored
// straight into the attributes, past setLength and setDecimal, so their rules are applied
// afterwards.
PWStatus PWModelField::load(const GModelField* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    // An unchanged name skips the name check and the redraw of setName. When setName refuses a
    // name, its result is dropped and the old name stays.
    if (record->has_name() && (!getName() || record->name() != nameText())) setName(record->name().c_str());
    if (record->has_type()) setType(record->type().c_str());
    loadComment(*this, *record);
    if (record->has_defaulttype()) setDefaultType(static_cast<PWDefaultType>(record->defaulttype()));
    if (record->has_default_()) setDefault(record->default_().c_str());
    for (const auto& number : kNumbers) number.load(*record, m_attributes);
    for (const auto& flag : kFlags) flag.load(*record, m_attributes);
    // This tests the value that the column ends up with, whether or not the record held one.
    // Length comes first, so when both numbers break their rules the status is the one for the
    // length.
    PWStatus status = rules::columnLength(m_attributes.length);
    if (succeeded(status)) status = rules::columnDecimal(m_attributes.decimal);
    if (failed(status)) return fail(status);

    for (const auto& text : kOptionalTexts) {
        // The texts may be shared with copies of this column, so they go through setText, which
        // replaces the whole set and leaves the copies' values as they were.
        if ((record->*text.has)()) setText(text.member, optionalText((record->*text.get)().c_str()));
    }
    for (const auto& text : kTexts) {
        // Save writes these texts even when empty. setText returns early for a text equal to the
        // present one, so a column whose texts are all empty still allocates no set of its own.
        if ((record->*text.has)()) setText(text.member, (record->*text.get)());
    }
    return PWStatusSuccess;
}
