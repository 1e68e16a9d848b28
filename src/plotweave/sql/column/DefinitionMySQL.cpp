// The definition of a column in MySQL and MariaDB.

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/column/ColumnOrder.h"
#include "plotweave/sql/column/ColumnWriters.h"

namespace plotweave {
namespace {

bool isInteger(const TypeName& type) {
    return type.isAny({"tinyint", "smallint", "mediumint", "int", "integer", "bigint"});
}
bool isFloatingPoint(const TypeName& type) {
    return type.isAny({"real", "double", "double precision", "float"});
}
bool hasScale(const TypeName& type) {
    return isFloatingPoint(type) || type.isAny({"decimal", "numeric", "dec", "fixed"});
}
bool isText(const TypeName& type) {
    return type.isAny({"tinytext", "text", "mediumtext", "longtext"});
}
bool hasValueList(const TypeName& type) {
    return type.isAny({"enum", "set"});
}

bool isMariaDB(const ColumnSource& source) {
    return source.out.type() == DatabaseTypeMariaDB;
}

/// The digits of a second. The server wants them repeated wherever the column takes the current time.
std::string fraction(const ColumnSource& source) {
    constexpr int kMostDigits = 6;
    const int digits = source.attributes.length;
    // A timestamp of length 3 gives "(3)" on a server that keeps fractions; a length of 0 or 7
    // gives nothing, as does any other type.
    if (digits < 1 || digits > kMostDigits || !source.type.isAny({"time", "timestamp", "datetime"})) return "";
    return (isMariaDB(source) ? source.out.since(5, 3) : source.out.since(5, 6, 4)) ? source.size() : "";
}

std::string sizeArguments(const ColumnSource& source) {
    const TypeName& type = source.type;
    // Without a size the server takes its own, or refuses the type: a size of 0 would be taken as one.
    if (isInteger(type) || type.isAny({"bit", "char", "varchar", "binary", "varbinary"}))
        return source.attributes.length > 0 ? source.size() : "";
    // A least scale of 0 keeps an explicit zero: length 10 with scale 0 gives "(10,0)", and with
    // scale -1 only "(10)".
    if (hasScale(type)) return source.sizeAndScale(0);
    return fraction(source);
}

// Kept apart from `mysqlType`, so that a table box shows the type without its values.
std::string valueList(const ColumnSource& source) {
    if (!hasValueList(source.type) || !source.texts.enumValue) return "";
    return "(" + source.out.fragment(*source.texts.enumValue) + ")";
}

void addTypeOptions(std::string& clause, const ColumnSource& source) {
    const TypeName& type = source.type;
    const bool isString = type.isAny({"char", "varchar"}) || isText(type);
    if (isString && source.attributes.binary) clause += "BINARY ";
    // ENUM and SET hold text as well, so they take a character set and collation, but not BINARY.
    if (isString || hasValueList(type)) {
        clause += source.encodingClause("CHARACTER SET", source.texts.charset);
        if (!source.attributes.isVirtual) clause += source.encodingClause("COLLATE", source.texts.collation);
    } else if (isInteger(type) || hasScale(type)) {
        if (source.attributes.isUnsigned) clause += "UNSIGNED ";
        if (source.attributes.zeroFill) clause += "ZEROFILL ";
    }
}

/// MariaDB takes a default for TEXT and BLOB from 10.2.1; MySQL takes none.
bool takesDefault(const ColumnSource& source) {
    return !isTextOrBlob(source.type) || (isMariaDB(source) && source.out.since(10, 2, 1));
}

std::string defaultClause(const ColumnSource& source) {
    const ColumnAttributes& attributes = source.attributes;
    // MySQL refuses a default on an AUTO_INCREMENT column. The attribute alone decides, so the
    // default is left out even when the buffer wants no AUTO_INCREMENT written.
    if (!source.options.withDefaultValue || attributes.autoInc || !takesDefault(source)) return "";
    // Recognised in any letter case and written as the bare keyword. The digits must match the
    // column's: a datetime(3) needs CURRENT_TIMESTAMP(3), or the server rejects the default.
    if (pwEqualStringsCI(attributes.defaultValue, "CURRENT_TIMESTAMP"))
        return "DEFAULT CURRENT_TIMESTAMP" + fraction(source) + " ";
    // DEFAULT NULL contradicts NOT NULL and would be refused, so that pair is written without a
    // default.
    return attributes.defaultType == DefaultNull && attributes.notNull ? "" : source.defaultClause();
}

// In MySQL, datetime takes the clause only from 5.6.5, whereas timestamp has it from 4.1 on.
bool takesTimeOfUpdate(const ColumnSource& source) {
    if (!source.out.since(4, 1)) return false;
    return source.type.is("timestamp") ||
           (source.type.is("datetime") && (isMariaDB(source) || source.out.since(5, 6, 5)));
}

bool canCount(const TypeName& type) {
    return isInteger(type) || isFloatingPoint(type) || type.is("bit");
}

constexpr std::string_view kColumnFormats[] = {"FIXED", "DYNAMIC", "DEFAULT"};
constexpr std::string_view kStorages[] = {"DISK", "MEMORY", "DEFAULT"};

/// The options of the cluster engine, which only MySQL has.
std::string clusterClause(const ColumnSource& source) {
    // The engine is read from the table of the described column, so in an ALTER the one that the
    // table is to have decides.
    const PWModelTable* table = source.described.getModelTable();
    if (isMariaDB(source) || !table || !pwEqualStringsCI(table->options().tableType, "NDB")) return "";
    const ColumnTexts& texts = source.texts;
    if (source.out.since(5, 7)) {
        // A word that comes back empty drops the whole clause; the keyword on its own would be a
        // syntax error.
        const std::string format = source.knownWord(texts.columnFormat, kColumnFormats, "COLUMN_FORMAT");
        return format.empty() ? "" : "COLUMN_FORMAT " + format + " ";
    }
    if (!source.out.since(5, 1)) return "";
    const std::string storage = source.knownWord(texts.storage, kStorages, "STORAGE");
    return storage.empty() ? "" : "STORAGE " + storage + " ";
}

void addOrdinaryOptions(std::string& clause, const ColumnSource& source) {
    clause += source.nullClause();
    clause += defaultClause(source);
    if (source.attributes.onUpdateTimestamp && takesTimeOfUpdate(source))
        clause += "ON UPDATE CURRENT_TIMESTAMP" + fraction(source) + " ";
    if (source.attributes.autoInc && source.options.withAutoIncrement && canCount(source.type))
        clause += "AUTO_INCREMENT ";
    clause += clusterClause(source);
}

void addGeneration(std::string& clause, const ColumnSource& source) {
    // A server without generated columns gets neither the expression nor the kind.
    if (!source.out.supports(PropertyTableFieldVirtual)) return;
    if (source.attributes.generatedAlways) clause += "GENERATED ALWAYS ";
    if (!source.texts.virtualExpr.empty()) clause += "AS (" + source.out.fragment(source.texts.virtualExpr) + ") ";
    // The kind is translated to the server's own word, so a column stored as PERSISTENT is written
    // as STORED for MySQL. An empty kind adds no word, and the server then takes VIRTUAL.
    if (hasStoredKind(source.described))
        clause += isMariaDB(source) ? "PERSISTENT " : "STORED ";
    else if (pwEqualStringsCI(source.texts.virtualType, "VIRTUAL"))
        clause += "VIRTUAL ";
}

/// FIRST or AFTER. The table's temporary order follows, so that it stays the order which the server will have.
std::string place(const ColumnSource& source) {
    const SQLContext& out = source.out;
    // In CREATE TABLE the sequence of the definitions already sets the order, so nothing is
    // written and the temporary order stays untouched.
    if (source.options.inCreateTable || !(source.altering ? out.since(4, 0, 1) : out.since(3, 22, 1))) return "";

    PWModelTable* table = source.column.getModelTable();
    const std::string& name = source.described.nameText();
    const bool caseSensitive = source.column.getIsCaseSensitive();
    const int previous = findPrevComparingFieldIndex(&source.column, &source.described, caseSensitive);
    // Also reached when either column has no table, since the lookup returns -1 for that too; the
    // reorder function ignores a null table.
    if (previous < 0) {
        reorderFieldInTempOrderedFieldsAtFirst(table, name, caseSensitive);
        return "FIRST ";
    }
    // From here on both columns are known to have tables, so these are used unchecked. An ALTER
    // that describes the column by itself, or under a name that the order does not hold, leaves
    // the column where it is. A column being added always gets its place.
    if (source.altering && (&source.described == &source.column ||
                            !foundInTempOrderedFields(table->getTempOrderedFields(), name, caseSensitive))) {
        return "";
    }
    const std::string& after = source.described.getModelTable()->modelFieldAtIndex(previous)->nameText();
    // With the order a, b, c and c wanted behind a, the script gets AFTER with a, and the order
    // becomes a, c, b for the columns that follow.
    reorderFieldInTempOrderedFieldsAfterField(table, name, after, caseSensitive);
    return "AFTER " + out.quote(after) + " ";
}

}  // namespace

bool isTextOrBlob(const TypeName& type) {
    return isText(type) || type.isAny({"tinyblob", "blob", "mediumblob", "longblob"});
}

std::string mysqlType(const ColumnSource& source) {
    return source.type.text() + sizeArguments(source);
}

std::string mysqlDefinition(const ColumnSource& source) {
    std::string clause = mysqlType(source) + valueList(source) + " ";
    // These options belong to the type in MySQL's grammar, so they have to come before NOT NULL
    // and DEFAULT.
    addTypeOptions(clause, source);
    // The branches exclude each other: a generated column gets no null clause, default or
    // AUTO_INCREMENT.
    if (source.attributes.isVirtual)
        addGeneration(clause, source);
    else
        addOrdinaryOptions(clause, source);
    const char* comment = source.described.getComment();
    if (!pwEmptyString(comment)) clause += "COMMENT " + source.out.literal(comment) + " ";
    // FIRST or AFTER has to end the definition. This call also changes the temporary order, so
    // build the definition once for each statement and in script order; `mysqlType` has no such
    // effect.
    clause += place(source);
    return clause;
}

}  // namespace plotweave
