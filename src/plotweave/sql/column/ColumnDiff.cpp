/*
 * Decides whether one column differs from another in a way that a script has to act on. getDiff
 * first asks the dialect's map whether the data types are equivalent, then tests the related
 * properties one by one through differs, and its answer tells the ALTER writers whether to
 * redefine the column. Defaults, character sets and collations have their own comparisons, which
 * fill in what a column inherits before they compare, so that a value left out and the same value
 * spelled out count as equal. The inherited values come from maps in the SQL buffer, which have to
 * be filled beforehand; a missing entry reads as unknown.
 */
#include "plotweave/sql/column/ColumnDiff.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "plotweave/dialect/Collations.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/properties/FieldConditions.h"
#include "plotweave/properties/FieldMaps.h"
#include "plotweave/sql/column/ColumnOrder.h"
#include "plotweave/sql/column/ColumnWriters.h"

using namespace plotweave;

namespace {

// Null means that nothing is known: no map was collected, the column has no table, or the map has
// no entry for that schema and table.
const std::string* tableDefault(const PWTableNameMap* defaults, const PWSQL& sql, const PWModelField& column) {
    if (!defaults || !column.getModelTable()) return nullptr;
    return findDefault(defaults, {lookupSchema(sql, column), column.getModelTable()->nameText()});
}

// MySQL and MariaDB columns inherit from their table, SQL Server columns from a server-wide entry.
// For other databases nothing is known, which fieldCollationDiff counts as a difference once it
// gets that far.
const std::string* inheritedCollation(DatabaseType type, const PWSQL& sql, const PWModelField& column) {
    if (isMySQLFamily(type)) return tableDefault(sql.columnCollationDefaults, sql, column);
    return type == DatabaseTypeSQLServer ? findDefault(sql.serverCollationDefaults, "") : nullptr;
}

// A default of kind DefaultValue without a text counts as NULL here. DefaultNone does not;
// isNullableWithoutValue covers it for MySQL.
bool defaultsToNull(const PWModelField& column) {
    return column.getDefaultType() == DefaultNull ||
           (column.getDefaultType() == DefaultValue && pwEmptyString(column.getDefault()));
}

// MySQL gives a nullable column without a default an implicit DEFAULT NULL, so the two kinds mean
// the same there. For a NOT NULL column they do not, hence the first test.
bool isNullableWithoutValue(const PWModelField& column) {
    return !column.getNotNull() && (column.getDefaultType() == DefaultNone || column.getDefaultType() == DefaultNull);
}

bool typeNamesAreCaseSensitive(const PWModelField& column) {
    return column.getModelTable() && column.getModelTable()->getIsCaseSensitive();
}

/// Whether the property differs in a way that needs the column redefined.
bool differs(const SQLContext& out, PWModelObjectProperty property, PWModelField& column, PWModelField& wanted) {
    const PWSQL& sql = out.sql();
    const ColumnAttributes& a = column.attributes();
    const ColumnAttributes& b = wanted.attributes();
    // Takes a pointer to a text member and compares that member on both sides without regard to
    // case.
    const auto wordsDiffer = [&](auto text) { return !pwEqualStringsCI(column.texts().*text, wanted.texts().*text); };
    switch (property) {
        // Only the MySQL family carries the comment in the definition. PostgreSQL, Oracle and SQL
        // Server get theirs from alterComment, without a redefinition.
        case PropertyTableFieldComment: return out.isMySQLFamily() && commentsDiffer(column, wanted);
        // Different numbers are not enough: the size must also change the written type, or a
        // redefinition would repeat the type that is there.
        case PropertyTableFieldLength: return a.length != b.length && writesOtherSize(out, column, wanted);
        case PropertyTableFieldDecimal: return a.decimal != b.decimal && writesOtherSize(out, column, wanted);
        // PostgreSQL changes the null rule through its own SET or DROP action, in
        // alterNullRuleAndDefault.
        case PropertyTableFieldNotNull: return !out.isPostgreSQL() && a.notNull != b.notNull;
        case PropertyTableFieldDefault:
            // On SQL Server a default is a constraint, which alterDefaultConstraint drops and
            // adds. PostgreSQL has separate actions for it.
            return !out.isPostgreSQL() && !out.isSQLServer() && fieldDefaultDiff(out.type(), &column, &wanted);
        case PropertyTableFieldCharset:
            // A column that names none has its table's, on either side.
            return sql.withCharsetCollation &&
                   !sameCharset(out.type(), getFieldCharsetDefault(sql, &column), getFieldCharsetDefault(sql, &wanted));
        case PropertyTableFieldCollation:
            return sql.withCharsetCollation && fieldCollationDiff(out.type(), sql, &column, &wanted);
        // Enum values are data, so a change of case alone counts, unlike in the words compared
        // below.
        case PropertyTableFieldEnumValue: return !pwEqualStringsCS(column.getEnumValue(), wanted.getEnumValue());
        case PropertyTableFieldUnsigned: return a.isUnsigned != b.isUnsigned;
        case PropertyTableFieldAutoInc: return a.autoInc != b.autoInc;
        case PropertyTableFieldBinary: return a.binary != b.binary;
        case PropertyTableFieldZeroFill: return a.zeroFill != b.zeroFill;
        case PropertyTableFieldOnUpdateTimestamp: return a.onUpdateTimestamp != b.onUpdateTimestamp;
        case PropertyTableFieldVirtual: return a.isVirtual != b.isVirtual;
        case PropertyTableFieldGeneratedAlways: return a.generatedAlways != b.generatedAlways;
        case PropertyTableFieldVirtualType:
            // Two different words still count as equal when hasStoredKind holds for both columns.
            return wordsDiffer(&ColumnTexts::virtualType) && !(hasStoredKind(column) && hasStoredKind(wanted));
        case PropertyTableFieldVirtualExpr: return wordsDiffer(&ColumnTexts::virtualExpr);
        case PropertyTableFieldUnit: return wordsDiffer(&ColumnTexts::unit);
        case PropertyTableFieldObjSchema: return userTypeSchemaDiffers(sql, column, wanted);
        case PropertyTableFieldObjType: return userTypeNameDiffers(column, wanted);
        case PropertyTableFieldDimension: return a.dimension != b.dimension;
        // A property without a case here never causes a redefinition.
        default: return false;
    }
}

}  // namespace

// `compared` must not be null, since it is read without a test. `properties` limits the
// comparison: a property that the caller leaves out is not tested, even if it differs.
bool PWModelField::getDiff(PWSQL& sql, PWModelField* compared, PWModelObjectConditionParam param,
                           const std::vector<PWModelObjectProperty>& properties) {
    const SQLContext out(sql, *this, m_table, compared);
    const auto* maps = pwGetModelObjectPropertiesRelatedMapsField(out.type());
    if (!maps) return false;
    const auto changes = [&](PWModelObjectProperty property) { return differs(out, property, *this, *compared); };
    if (!maps->isDataTypeEquivalent(param) || std::any_of(properties.begin(), properties.end(), changes)) return true;
    // No group of PostgreSQL's map covers a user-defined type, so `properties` never names these two.
    if (out.isPostgreSQL() && isUserType(TypeName(*compared)))
        return changes(PropertyTableFieldObjSchema) || changes(PropertyTableFieldObjType);
    // MySQL moves a column by redefining it, so a changed position counts there even if all else
    // is equal.
    return out.isMySQLFamily() && fieldOrderDiff(this, compared, getIsCaseSensitive());
}

// The first two tests let through different spellings of one default: DefaultNull equals a
// DefaultValue without text, and in the MySQL family DefaultNone equals DefaultNull on nullable
// columns. After that the kind and the exact text both have to match, case included.
bool fieldDefaultDiff(DatabaseType type, const PWModelField* column, const PWModelField* compared) {
    if (defaultsToNull(*column) && defaultsToNull(*compared)) return false;
    if (isMySQLFamily(type) && isNullableWithoutValue(*column) && isNullableWithoutValue(*compared)) return false;
    return column->getDefaultType() != compared->getDefaultType() ||
           !pwEqualStringsCS(column->getDefault(), compared->getDefault());
}

bool fieldDefaultDiffMSSQL(DatabaseType type, const PWModelField* column, const PWModelField* compared) {
    const auto hasKind = [](const PWModelField* field, PWDefaultType kind) { return field->getDefaultType() == kind; };
    // With no text on either side, only the empty string is a value of its own. DefaultNone and
    // DefaultNull thus count as equal, and no constraint is dropped or added for them.
    if (!column->getDefault() && !compared->getDefault())
        return hasKind(column, DefaultEmptyString) != hasKind(compared, DefaultEmptyString);
    if (!fieldDefaultDiff(type, column, compared)) return false;
    if (!hasKind(column, DefaultValue) || !hasKind(compared, DefaultValue)) return true;
    // SQL Server stores a default expression in parentheses of its own, so both texts are compared
    // after removeBracketsMSSQL.
    return removeBracketsMSSQL(textOrEmpty(column->getDefault())) !=
           removeBracketsMSSQL(textOrEmpty(compared->getDefault()));
}

std::string removeBracketsMSSQL(const std::string& text) {
    return remove_brackets(text);
}

// Compares what the existing column has with what the wanted one would end up with. A collation
// named by the wanted column decides at once; otherwise its character set does, and then the table
// or server.
bool fieldCollationDiff(DatabaseType type, const PWSQL& sql, const PWModelField* column, const PWModelField* compared) {
    const TextView collation = column->getCollation();
    // A collation that names no character set takes the one that the column has.
    const std::string wantedCharset = isMySQLFamily(type) ? getFieldCharsetDefault(sql, compared) : "";
    if (sameCollation(type, collation, compared->getCollation(), wantedCharset)) return false;
    if (!pwEmptyString(compared->getCollation())) return true;
    if (isMySQLFamily(type) && !pwEmptyString(compared->getCharset())) {
        // A character set of the column's own comes with its default collation, not with the table's.
        const TextView charset = compared->getCharset();
        // The default collation of a character set depends on the server version: utf8mb4 has
        // utf8mb4_general_ci in MySQL 5.7 and utf8mb4_0900_ai_ci in 8.0.
        if (const auto fallback = defaultCollation(type, sql.databaseVersion, charset))
            return !sameCollation(type, collation, *fallback);
        // Of a character set whose default is not known here, any collation will do.
        return !sameCharset(type, charsetOfCollation(collation), charset);
    }
    const std::string* inherited = inheritedCollation(type, sql, *compared);
    // Without a known inherited collation, equality cannot be shown, so the columns count as
    // different.
    return !inherited || !sameCollation(type, collation, *inherited);
}

bool sameDataType_Length(int serverVersion, const PWModelField* column, const PWModelField* compared) {
    const TypeName type(*column);
    const TypeName wanted(*compared);
    // The (max) types came with version 9, so an older server has to keep text, ntext or image for
    // them. The match works in one direction only: `column` holds the old type and `compared` the
    // (max) one.
    if (serverVersion < version(9) &&
        ((type.is("text") && wanted.is("varchar(max)")) || (type.is("ntext") && wanted.is("nvarchar(max)")) ||
         (type.is("image") && wanted.is("varbinary(max)")))) {
        return true;
    }
    // Only the type name and the length are compared; a different scale does not show here.
    return pwEqualStringsCI(column->getType(), compared->getType()) && column->getLength() == compared->getLength();
}

// Looks in order at the column's own character set, the one its collation names, and the table's
// default. A MySQL column with only the collation utf8mb4_bin thus has utf8mb4. An empty result
// means that none is known.
std::string getFieldCharsetDefault(const PWSQL& sql, const PWModelField* column) {
    if (!column) return "";
    if (!pwEmptyString(column->getCharset())) return column->getCharset();
    // A collation of the column's own brings its character set, if it names one.
    if (isMySQLFamily(column->getDatabaseType())) {
        const std::string_view charset = charsetOfCollation(TextView(column->getCollation()));
        if (!charset.empty()) return std::string(charset);
    }
    const std::string* inherited = tableDefault(sql.columnCharsetDefaults, sql, *column);
    return inherited ? *inherited : "";
}

// Looks the constraint up by schema, table and column name. An empty result makes
// dropDefaultConstraint write nothing.
std::string getFieldDefaultValueName_MSSQL(const PWSQL& sql, const PWModelField* column) {
    if (!column || !column->getModelTable()) return "";
    const std::string* name =
        findDefault(sql.defaultConstraintNames,
                    {lookupSchema(sql, *column), column->getModelTable()->nameText(), column->nameText()});
    return name ? *name : "";
}

namespace plotweave {

// A type without a schema is taken to be in the default one: with the default public, an empty
// schema equals public. If no default is set, an empty schema cannot be resolved, so no difference
// is reported.
bool userTypeSchemaDiffers(const PWSQL& sql, const PWModelField& column, const PWModelField& wanted) {
    if (sql.defaultSchemaName.empty()) return false;
    const auto schemaOf = [&sql](const PWModelField& field) -> const std::string& {
        return field.texts().objSchema.empty() ? sql.defaultSchemaName : field.texts().objSchema;
    };
    return !pwEqualStrings(schemaOf(column), schemaOf(wanted), typeNamesAreCaseSensitive(column));
}

// A name missing on either side is not a difference. Whether case counts is decided by the table
// of the existing column, not of the wanted one.
bool userTypeNameDiffers(const PWModelField& column, const PWModelField& wanted) {
    const std::string& name = column.texts().objType;
    const std::string& wantedName = wanted.texts().objType;
    return !name.empty() && !wantedName.empty() && !pwEqualStrings(name, wantedName, typeNamesAreCaseSensitive(column));
}

}  // namespace plotweave
