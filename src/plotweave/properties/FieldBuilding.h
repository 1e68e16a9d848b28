#pragma once

#include "plotweave/model/column/PWModelField.h"
#include "plotweave/properties/FieldConditions.h"
#include "plotweave/properties/FieldMaps.h"
#include "plotweave/properties/MapBuilding.h"

// What the column maps of the dialects share.

namespace plotweave {

using Columns = ObjectPair<const PWModelField, PWModelObjectTypeField>;

inline void openGroup(PWModelObjectPropertiesRelatedMapsField& map, const GroupRow& row) {
    map.addDataTypes(row.names.data(), countOf(row.names));
}

/// The value that stands for a length that is not given; for a precision of time 0 is a value, and this is -1.
inline constexpr int kNoLength = 0;
inline constexpr int kNoPrecision = -1;

/// Whether neither size is given, or `a` is not given and `b` is what the server then takes.
constexpr bool impliesSize(int a, int b, int unset, int defaultSize) {
    return (a <= unset && b <= unset) || (a == unset && b == defaultSize);
}

inline bool impliesLength(Property property, const PWModelField* a, const PWModelField* b, int unset,
                          int defaultLength) {
    return property == PropertyTableFieldLength && a && b &&
           impliesSize(a->getLength(), b->getLength(), unset, defaultLength);
}

/// Keeps every property but a length that one column leaves unset and the other has at its default.
inline bool lengthRule(Property property, ConditionParam param, int unset, int defaultLength) {
    return !Columns(param).eitherWay(
        [&](auto* a, auto* b) { return impliesLength(property, a, b, unset, defaultLength); });
}

/// Short names, so that a group's properties fit on a line.
namespace column_properties {
inline constexpr Property kComment = PropertyTableFieldComment;
inline constexpr Property kDefaultType = PropertyTableFieldDefaultType;
inline constexpr Property kLength = PropertyTableFieldLength;
inline constexpr Property kDecimal = PropertyTableFieldDecimal;
inline constexpr Property kNotNull = PropertyTableFieldNotNull;
inline constexpr Property kDefault = PropertyTableFieldDefault;
inline constexpr Property kCharset = PropertyTableFieldCharset;
inline constexpr Property kCollation = PropertyTableFieldCollation;
inline constexpr Property kEnumValue = PropertyTableFieldEnumValue;
inline constexpr Property kUnsigned = PropertyTableFieldUnsigned;
inline constexpr Property kAutoInc = PropertyTableFieldAutoInc;
inline constexpr Property kBinary = PropertyTableFieldBinary;
inline constexpr Property kZeroFill = PropertyTableFieldZeroFill;
inline constexpr Property kOnUpdateTimestamp = PropertyTableFieldOnUpdateTimestamp;
inline constexpr Property kColumnFormat = PropertyTableFieldColumnFormat;
inline constexpr Property kStorage = PropertyTableFieldStorage;
inline constexpr Property kVirtual = PropertyTableFieldVirtual;
inline constexpr Property kVirtualType = PropertyTableFieldVirtualType;
inline constexpr Property kVirtualExpr = PropertyTableFieldVirtualExpr;
inline constexpr Property kGeneratedAlways = PropertyTableFieldGeneratedAlways;
inline constexpr Property kObjSchema = PropertyTableFieldObjSchema;
inline constexpr Property kObjType = PropertyTableFieldObjType;
inline constexpr Property kDimension = PropertyTableFieldDimension;
inline constexpr Property kUnit = PropertyTableFieldUnit;
inline constexpr Property kDefaultWithValues = PropertyTableFieldDefaultWithValues;
inline constexpr Property kSparse = PropertyTableFieldSparse;
inline constexpr Property kRowGUID = PropertyTableFieldRowGUID;
inline constexpr Property kXMLColumnSet = PropertyTableFieldXMLColumnSet;
inline constexpr Property kFileStream = PropertyTableFieldFileStream;
inline constexpr Property kComputedExpr = PropertyTableFieldComputedExpr;
inline constexpr Property kPersisted = PropertyTableFieldPersisted;
}  // namespace column_properties

}  // namespace plotweave
