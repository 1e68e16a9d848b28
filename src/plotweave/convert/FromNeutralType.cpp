// Giving a column the type that stands for a neutral one in some database.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "plotweave/model/column/PWModelField.h"

using namespace plotweave;

namespace {

using NeutralType = PWModelField::QuorbelTypeStruct;

/// A type name with the length and decimal that go with it; the column keeps those that are not given.
struct Type {
    const char* name;
    std::optional<int> length = {};
    std::optional<int> decimal = {};

    Type operator()(const NeutralType&) const { return *this; }
};

/// Takes the neutral length.
struct Sized {
    const char* name;

    Type operator()(const NeutralType& from) const { return {name, from.length}; }
};

/// A character type that gives way to a large one when the length is beyond it or, unless `defaultLength` is there,
/// missing.
struct Text {
    const char* name;
    int maxLength;
    const char* large;
    std::optional<int> defaultLength = {};
    /// MySQL has one more step on the way to the large type.
    const char* medium = nullptr;
    int maxMediumLength = 0;

    Type operator()(const NeutralType& from) const {
        if (from.length <= 0) return {defaultLength ? name : large, defaultLength};
        if (from.length <= maxLength) return {name, from.length};
        return {from.length <= maxMediumLength ? medium : large};
    }
};

/// An exact number that takes any precision and scale, or none.
struct Scaled {
    const char* name;

    Type operator()(const NeutralType& from) const {
        const auto given = [](int digits) { return digits == NeutralType::kUnspecified ? 0 : digits; };
        return {name, given(from.length), given(from.decimal)};
    }
};

/// An exact number whose scale lies between 0 and its precision.
struct Exact {
    const char* name;
    int maxPrecision;
    int maxScale;

    Type operator()(const NeutralType& from) const {
        const std::int64_t scale = std::max(from.decimal, 0);
        const std::int64_t precision = std::max(std::int64_t{from.length} - std::min(from.decimal, 0), scale);
        return {name, static_cast<int>(std::min<std::int64_t>(precision, maxPrecision)),
                static_cast<int>(std::min<std::int64_t>(scale, maxScale))};
    }
};

/// A length without a decimal counted bits at the source. Here it would count digits, and leave none for fractions.
struct Floating {
    const char* name;

    Type operator()(const NeutralType& from) const { return from.decimal > 0 ? Type{name} : Type{name, 0, 0}; }
};

/// A time type of a server that refuses more digits of a second than it can keep.
struct Clock {
    const char* name;
    int maxDigits;

    Type operator()(const NeutralType& from) const {
        return from.length > maxDigits ? Type{name, maxDigits} : Type{name};
    }
};

/// SQL Server's float, whose length counts bits. A length that counted digits would make it single precision, or
/// invalid.
struct DoubleByBits {
    const char* name;

    Type operator()(const NeutralType& from) const {
        constexpr int kMinBits = 25;
        constexpr int kMaxBits = 53;
        return kMinBits <= from.length && from.length <= kMaxBits ? Type{name} : Type{name, 0, 0};
    }
};

using Spelling = std::variant<Type, Sized, Text, Scaled, Exact, Floating, Clock, DoubleByBits>;

struct Row {
    PWNeutralType code;
    Spelling spelling;
};
using Spellings = std::array<Row, PWNeutralTypeNone>;

constexpr int kUUIDLength = 36;

constexpr Spellings kGeneric{{
    {PWNeutralTypeChar, Sized{"CHAR"}},
    {PWNeutralTypeNChar, Sized{"NCHAR"}},
    {PWNeutralTypeVarChar, Sized{"VARCHAR"}},
    {PWNeutralTypeNVarChar, Sized{"NCHAR VARYING"}},
    {PWNeutralTypeTinyInt, Type{"SMALLINT"}},
    {PWNeutralTypeSmallInt, Type{"SMALLINT"}},
    {PWNeutralTypeMediumInt, Type{"INT"}},
    {PWNeutralTypeInt, Type{"INT"}},
    {PWNeutralTypeBigInt, Type{"DECIMAL", 19, 0}},
    {PWNeutralTypeFloat, Type{"FLOAT"}},
    {PWNeutralTypeDouble, Type{"DOUBLE PRECISION"}},
    {PWNeutralTypeDecimal, Scaled{"DECIMAL"}},
    {PWNeutralTypeTimestamp, Type{"TIMESTAMP"}},
    {PWNeutralTypeDate, Type{"DATE"}},
    {PWNeutralTypeTime, Type{"TIME"}},
    {PWNeutralTypeClob, Type{"CLOB", 0, 0}},
    {PWNeutralTypeNClob, Type{"NCLOB", 0, 0}},
    {PWNeutralTypeBlob, Type{"BLOB", 0, 0}},
    {PWNeutralTypeUUID, Type{"CHAR", kUUIDLength}},
}};

// The limits are in bytes, of which a national character takes three in MySQL and four in Oracle.
constexpr Spellings kMySQL{{
    {PWNeutralTypeChar, Text{"char", 255, "longtext", 1, "text", 65535}},
    {PWNeutralTypeNChar, Text{"char", 255, "longtext", 1, "text", 65535 / 3}},
    {PWNeutralTypeVarChar, Text{"varchar", 255, "longtext", {}, "text", 65535}},
    {PWNeutralTypeNVarChar, Text{"varchar", 255, "longtext", {}, "text", 65535 / 3}},
    {PWNeutralTypeTinyInt, Type{"tinyint"}},
    {PWNeutralTypeSmallInt, Type{"smallint"}},
    {PWNeutralTypeMediumInt, Type{"mediumint"}},
    {PWNeutralTypeInt, Type{"int"}},
    {PWNeutralTypeBigInt, Type{"bigint"}},
    {PWNeutralTypeFloat, Floating{"float"}},
    {PWNeutralTypeDouble, Floating{"double"}},
    {PWNeutralTypeDecimal, Exact{"decimal", 65, 30}},
    {PWNeutralTypeTimestamp, Clock{"datetime", 6}},
    {PWNeutralTypeDate, Type{"date"}},
    {PWNeutralTypeTime, Clock{"time", 6}},
    {PWNeutralTypeClob, Type{"longtext"}},
    {PWNeutralTypeNClob, Type{"longtext"}},
    {PWNeutralTypeBlob, Type{"longblob"}},
    {PWNeutralTypeUUID, Type{"char", kUUIDLength}},
}};

constexpr Spellings kPostgreSQL{{
    {PWNeutralTypeChar, Sized{"char"}},          {PWNeutralTypeNChar, Sized{"char"}},
    {PWNeutralTypeVarChar, Sized{"varchar"}},    {PWNeutralTypeNVarChar, Sized{"varchar"}},
    {PWNeutralTypeTinyInt, Type{"int2"}},        {PWNeutralTypeSmallInt, Type{"int2"}},
    {PWNeutralTypeMediumInt, Type{"int4"}},      {PWNeutralTypeInt, Type{"int4"}},
    {PWNeutralTypeBigInt, Type{"int8"}},         {PWNeutralTypeFloat, Type{"float4"}},
    {PWNeutralTypeDouble, Type{"float8"}},       {PWNeutralTypeDecimal, Exact{"numeric", 1000, 53}},
    {PWNeutralTypeTimestamp, Type{"timestamp"}}, {PWNeutralTypeDate, Type{"date"}},
    {PWNeutralTypeTime, Type{"time"}},           {PWNeutralTypeClob, Type{"text"}},
    {PWNeutralTypeNClob, Type{"text"}},          {PWNeutralTypeBlob, Type{"bytea"}},
    {PWNeutralTypeUUID, Type{"uuid"}},
}};

/// PostgreSQL has no unsigned integers, so they take the next larger type.
constexpr Row kPostgreSQLUnsigned[] = {
    {PWNeutralTypeSmallInt, Type{"int4"}},
    {PWNeutralTypeInt, Type{"int8"}},
    {PWNeutralTypeBigInt, Type{"numeric", 20}},
};

constexpr Spellings kOracle{{
    {PWNeutralTypeChar, Text{"CHAR", 2000, "CLOB"}},
    {PWNeutralTypeNChar, Text{"NCHAR", 2000 / 4, "NCLOB"}},
    {PWNeutralTypeVarChar, Text{"VARCHAR2", 4000, "CLOB"}},
    {PWNeutralTypeNVarChar, Text{"NVARCHAR2", 4000 / 4, "NCLOB"}},
    {PWNeutralTypeTinyInt, Type{"NUMBER", 4}},
    {PWNeutralTypeSmallInt, Type{"NUMBER", 6}},
    {PWNeutralTypeMediumInt, Type{"NUMBER", 9}},
    {PWNeutralTypeInt, Type{"NUMBER", 11}},
    {PWNeutralTypeBigInt, Type{"NUMBER", 20}},
    {PWNeutralTypeFloat, Floating{"NUMBER"}},
    {PWNeutralTypeDouble, Floating{"NUMBER"}},
    {PWNeutralTypeDecimal, Type{"NUMBER", 0, 0}},
    {PWNeutralTypeTimestamp, Type{"DATE"}},
    {PWNeutralTypeDate, Type{"DATE"}},
    {PWNeutralTypeTime, Type{"VARCHAR2", 255}},
    {PWNeutralTypeClob, Type{"CLOB"}},
    {PWNeutralTypeNClob, Type{"NCLOB"}},
    {PWNeutralTypeBlob, Type{"BLOB"}},
    {PWNeutralTypeUUID, Type{"CHAR", kUUIDLength}},
}};

constexpr Spellings kSQLite{{
    {PWNeutralTypeChar, Sized{"TEXT"}},
    {PWNeutralTypeNChar, Sized{"TEXT"}},
    {PWNeutralTypeVarChar, Sized{"TEXT"}},
    {PWNeutralTypeNVarChar, Sized{"TEXT"}},
    {PWNeutralTypeTinyInt, Sized{"INTEGER"}},
    {PWNeutralTypeSmallInt, Sized{"INTEGER"}},
    {PWNeutralTypeMediumInt, Sized{"INTEGER"}},
    {PWNeutralTypeInt, Sized{"INTEGER"}},
    {PWNeutralTypeBigInt, Sized{"INTEGER"}},
    {PWNeutralTypeFloat, Sized{"REAL"}},
    {PWNeutralTypeDouble, Sized{"REAL"}},
    {PWNeutralTypeDecimal, Scaled{"REAL"}},
    {PWNeutralTypeTimestamp, Sized{"TEXT"}},
    {PWNeutralTypeDate, Sized{"TEXT"}},
    {PWNeutralTypeTime, Sized{"TEXT"}},
    {PWNeutralTypeClob, Sized{"TEXT"}},
    {PWNeutralTypeNClob, Sized{"TEXT"}},
    {PWNeutralTypeBlob, Sized{"BLOB"}},
    {PWNeutralTypeUUID, Type{"TEXT", kUUIDLength}},
}};

constexpr Spellings kSQLServer{{
    {PWNeutralTypeChar, Text{"char", 8000, "varchar(MAX)", 0}},
    {PWNeutralTypeNChar, Text{"nchar", 4000, "nvarchar(MAX)", 0}},
    {PWNeutralTypeVarChar, Text{"varchar", 8000, "varchar(MAX)"}},
    {PWNeutralTypeNVarChar, Text{"nvarchar", 4000, "nvarchar(MAX)"}},
    {PWNeutralTypeTinyInt, Type{"tinyint"}},
    {PWNeutralTypeSmallInt, Type{"smallint"}},
    {PWNeutralTypeMediumInt, Type{"int"}},
    {PWNeutralTypeInt, Type{"int"}},
    {PWNeutralTypeBigInt, Type{"bigint"}},
    {PWNeutralTypeFloat, Type{"real"}},
    {PWNeutralTypeDouble, DoubleByBits{"float"}},
    {PWNeutralTypeDecimal, Exact{"decimal", 38, 30}},
    {PWNeutralTypeTimestamp, Clock{"datetime2", 7}},
    {PWNeutralTypeDate, Type{"date"}},
    {PWNeutralTypeTime, Type{"time"}},
    {PWNeutralTypeClob, Type{"varchar(MAX)"}},
    {PWNeutralTypeNClob, Type{"nvarchar(MAX)"}},
    {PWNeutralTypeBlob, Type{"varbinary(MAX)"}},
    {PWNeutralTypeUUID, Type{"uniqueidentifier"}},
}};

const Spellings* spellingsOf(DatabaseType target) {
    switch (target) {
        case DatabaseTypeGeneric: return &kGeneric;
        case DatabaseTypeMySQL:
        case DatabaseTypeMariaDB: return &kMySQL;
        case DatabaseTypePostgreSQL: return &kPostgreSQL;
        case DatabaseTypeOracle: return &kOracle;
        case DatabaseTypeSQLite: return &kSQLite;
        case DatabaseTypeSQLServer: return &kSQLServer;
        default: return nullptr;
    }
}

template <class Rows>
std::optional<Type> spell(const Rows& rows, const NeutralType& from) {
    const auto row = std::ranges::find(rows, from.code, &Row::code);
    if (row == std::end(rows)) return std::nullopt;
    return std::visit([&](const auto& spelling) { return spelling(from); }, row->spelling);
}

/// Most converted columns have no other rare text, and can all share these.
const std::shared_ptr<const ColumnTexts>& onlyEmptyCollation() {
    static const std::shared_ptr<const ColumnTexts> kTexts = [] {
        auto texts = std::make_shared<ColumnTexts>();
        texts->collation = "";
        return texts;
    }();
    return kTexts;
}

}  // namespace

PWStatus PWModelField::convertFromQorFieldTypeStruct(DatabaseType target, QuorbelTypeStruct record) {
    if (!m_texts) m_texts = onlyEmptyCollation();
    setCollation("");
    if (!isMySQLFamily(target)) setUnsigned(false);

    const Spellings* spellings = spellingsOf(target);
    if (!spellings) return succeed();
    std::optional<Type> type;
    if (target == DatabaseTypePostgreSQL && record.isUnsigned) type = spell(kPostgreSQLUnsigned, record);
    if (!type) type = spell(*spellings, record);
    if (!type) return fail(PWStatusModelFieldConversionError, nameText().c_str());

    setType(type->name);
    setLength(type->length.value_or(getLength()));
    setDecimal(type->decimal.value_or(getDecimal()));
    // A user-defined type of the former database would be written in place of the new type.
    setObjSchema({});
    setObjType({});
    return succeed();
}
