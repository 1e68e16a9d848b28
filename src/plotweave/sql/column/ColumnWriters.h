#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/Ranges.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/sql/SQLContext.h"
#include "plotweave/sql/SQLText.h"

// The writers of a column's definition, one for each dialect, and what they share with its statements.

namespace plotweave {

/// A column's type name: written as it is stored, and recognised whatever its letter case. A stored text that is no
/// type name is written as "", since it could add SQL of its own.
class TypeName {
public:
    explicit TypeName(const PWModelField& column) : m_stored(column.attributes().type), m_folded(m_stored) {
        for (char& c : m_folded) c = toAsciiLower(c);
    }

    std::string text() const { return isWritten() ? std::string(m_stored) : std::string(); }
    /// False for a stored text that `text` leaves out.
    bool isWritten() const { return isTypeName(m_stored); }
    std::string_view stored() const { return m_stored; }
    /// The names must be in lower case.
    bool is(std::string_view name) const { return m_folded == name; }
    bool isAny(std::initializer_list<std::string_view> names) const {
        return contains(names, std::string_view(m_folded));
    }

private:
    TextView m_stored;
    std::string m_folded;
};

/// Where a type is written: in a script, or in a table box, which spaces its sizes for the eye and leaves out the
/// length's unit.
enum class TypeReader : bool { Script, Box };

/// What one definition is written from. `column` is the one that exists and names the statements; `described` is the
/// one whose attributes are written: what `column` is to become in an ALTER, and otherwise `column` itself.
struct ColumnSource {
    ColumnSource(const SQLContext& context, PWModelField& existing, PWModelField* compared,
                 TypeReader reader = TypeReader::Script);
    /// What `existing` is to become in an ALTER, written with the attributes given in place of its own.
    ColumnSource(const SQLContext& context, PWModelField& existing, PWModelField& described,
                 const ColumnAttributes& attributes);

    /// "(length)".
    std::string size() const;
    /// `size` for a precision that stands inside a type's name, as in TIMESTAMP(3) WITH TIME ZONE; the box puts a
    /// blank before it.
    std::string innerSize() const;
    /// "(length,decimal)"; only "(length)" when the decimal is below `leastScale`, unless it is a negative scale (one
    /// below -1, which stands for none given) that the server keeps as `negativeScales` says, and nothing without a
    /// length. The box puts a blank after the comma.
    std::string sizeAndScale(int leastScale, bool negativeScales = false) const;
    /// The quoted schema of the user-defined type and a dot. A type that lies beside its table follows that table into
    /// the buffer's schema.
    std::string userTypeQualifier() const;
    /// The DEFAULT words and a blank; nothing without a default, or when the buffer wants none.
    std::string defaultClause() const;
    /// "NOT NULL " or "NULL "; nothing when the buffer wants neither.
    const char* nullClause() const;
    /// `keyword`, the name of a character set or collation, and blanks; nothing without a name, or when the buffer
    /// wants none.
    std::string encodingClause(const char* keyword, TextView name) const;
    /// `SQLContext::knownWord` for a word of the described column; the remark names the column and `what`.
    std::string knownWord(std::string_view word, std::span<const std::string_view> known, const char* what) const;

    const SQLContext& out;
    const PWSQL& options;
    PWModelField& column;
    PWModelField& described;
    const bool altering;
    const TypeReader reader;
    const ColumnAttributes& attributes;  ///< Of `described`, like the two below.
    const ColumnTexts& texts;
    const TypeName type;

private:
    ColumnSource(const SQLContext& context, PWModelField& existing, PWModelField& described,
                 const ColumnAttributes& attributes, TypeReader reader, bool altering);
};

// Each gives what follows the column's name, ending in a blank.
std::string mysqlDefinition(const ColumnSource& source);  ///< Also for MariaDB.
std::string postgresqlDefinition(const ColumnSource& source);
std::string oracleDefinition(const ColumnSource& source);
std::string sqliteDefinition(const ColumnSource& source);
std::string sqlServerDefinition(const ColumnSource& source);
std::string standardDefinition(const ColumnSource& source);

// Each gives the type's name and its size as the definition writes them, which is also what a table box shows. A
// definition may write the type otherwise: with MySQL's list of values, a user-defined type by its schema and name, a
// computed column by its expression.
std::string mysqlType(const ColumnSource& source);
std::string postgresqlType(const ColumnSource& source);
std::string oracleType(const ColumnSource& source);
std::string sqliteType(const ColumnSource& source);
std::string sqlServerType(const ColumnSource& source);
std::string standardType(const ColumnSource& source);

/// "(number)".
std::string inParentheses(int number);

/// Whether the script writes `wanted`'s type otherwise with the length and scale of `column`. Where it writes the two
/// sizes alike, as PostgreSQL's numeric(10) for a scale of none and for one of 0, the server holds them alike too, and
/// writing the column again would change nothing.
bool writesOtherSize(const SQLContext& out, PWModelField& column, PWModelField& wanted);

/// "DEFAULT " and the value; "" for a column without a default.
std::string defaultWords(const PWModelField& column);

/// "ALTER COLUMN ", the quoted name and a blank.
inline std::string alterColumn(const SQLContext& out) {
    return "ALTER COLUMN " + out.name() + " ";
}

/// MySQL's long types, which take no default and are indexed only by a prefix.
bool isTextOrBlob(const TypeName& type);

/// PostgreSQL's serial names are shorthands that only a new column may use. Null for every other type.
const char* integerBehindSerial(const TypeName& type);

/// PostgreSQL's actions for ALTER COLUMN that turn `column` into `wanted`; "" when the two are already alike in that.
std::string nullAction(const PWModelField& column, const PWModelField& wanted);
std::string defaultAction(const PWModelField& column, const PWModelField& wanted);
/// "SET DEFAULT" and the wanted value; "" for a column without a default.
std::string setDefaultAction(const PWModelField& wanted);

/// SQL Server refuses to drop a column, or to give it another default, while the constraint of its default exists.
void dropDefaultConstraint(const SQLContext& out, const PWModelField& column);

/// Whether a PostgreSQL column is of a type or domain that `objSchema` and `objType` name.
inline bool isUserType(const TypeName& type) {
    return type.isAny({"(type)", "(domain)"});
}

/// Whether two user-defined types differ in schema, where none stands for the buffer's, or in name.
bool userTypeSchemaDiffers(const PWSQL& sql, const PWModelField& column, const PWModelField& wanted);
bool userTypeNameDiffers(const PWModelField& column, const PWModelField& wanted);

/// The type that marks a computed column of SQL Server.
inline bool isComputed(const PWModelField& column) {
    return pwEqualStringsCI(column.attributes().type, "Computed Column");
}

/// Whether the kind of a generated column keeps the values: MySQL calls that STORED, and MariaDB PERSISTENT.
inline bool hasStoredKind(const PWModelField& column) {
    const std::string& kind = column.texts().virtualType;
    return pwEqualStringsCI(kind, "STORED") || pwEqualStringsCI(kind, "PERSISTENT");
}

/// Whether MySQL cannot make the change in place; a remark in the suffix list then says why.
bool needDropMySQL(PWSQL& sql, PWModelField& column, const PWModelField& wanted);

}  // namespace plotweave
