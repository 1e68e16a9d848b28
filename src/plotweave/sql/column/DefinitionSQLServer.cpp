// The definition of a column in SQL Server.

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/column/ColumnWriters.h"

namespace plotweave {
namespace {

// These types are written bare even when the design holds a length for them, as it may after a
// change of type: an int with length 11 stays "int". A type missing from this list falls through
// to the sized branches of typeArguments.
bool takesNoSize(const TypeName& type) {
    return type.isAny({"bigint", "int", "smallint", "tinyint", "bit", "money", "smallmoney", "real"}) ||
           type.isAny({"image", "text", "ntext", "xml", "varbinary(max)", "varchar(max)", "nvarchar(max)"}) ||
           type.isAny({"date", "datetime", "smalldatetime", "timestamp", "uniqueidentifier"}) ||
           type.isAny({"hierarchyid", "sql_variant", "sysname", "geography", "geometry"});
}

std::string typeArguments(const ColumnSource& source) {
    const TypeName& type = source.type;
    const int length = source.attributes.length;
    // Zero is a real precision for these types, so datetime2 with length 0 keeps its size, while a
    // negative length means none was given. This test has to come before the next one, which drops
    // a length of 0.
    if (type.isAny({"datetime2", "datetimeoffset", "time"})) return length >= 0 ? source.size() : "";
    if (length <= 0 || takesNoSize(type)) return "";
    if (type.isAny({"float", "binary", "varbinary", "char", "varchar", "nchar", "nvarchar"})) return source.size();
    // What is left, such as decimal and numeric, may carry a scale as well as a length.
    return source.sizeAndScale(1);
}

std::string dataType(const ColumnSource& source) {
    const SQLContext& out = source.out;
    const ColumnTexts& texts = source.texts;
    // A computed column has no declared type: its expression stands in the type's place, so this
    // case is decided before the type is looked at.
    if (out.since(8) && isComputed(source.described)) return "AS " + out.fragment(texts.computedExpr);
    if (source.attributes.xmlColumnSet && source.type.is("xml") && !out.isAzure()) {
        // Column sets and sparse columns came with version 10. Version 9 still has the xml type,
        // and older servers have neither, so the column falls back to ntext.
        if (out.since(10)) return source.type.text() + " COLUMN_SET FOR ALL_SPARSE_COLUMNS";
        return out.since(9) ? source.type.text() : "ntext";
    }
    if (!texts.objSchema.empty())
        return source.userTypeQualifier() + (texts.objType.empty() ? "" : out.quote(texts.objType));
    return sqlServerType(source);
}

/// Only a computed column that is stored can refuse nulls.
const char* computedOptions(const ColumnSource& source) {
    if (!source.out.since(9) || !source.attributes.persisted) return "";
    return source.options.withNullability && source.attributes.notNull ? "PERSISTED NOT NULL " : "PERSISTED ";
}

void addStorage(std::string& clause, const ColumnSource& source) {
    // SPARSE and FILESTREAM are both unknown before version 10.
    if (!source.out.since(10) || source.out.isAzure()) return;
    // The server refuses a sparse column that is NOT NULL, so NOT NULL wins and SPARSE is dropped.
    if (source.attributes.sparse && !source.attributes.notNull) clause += "SPARSE ";
    if (source.attributes.fileStream && source.type.is("varbinary(max)")) clause += "FILESTREAM ";
}

std::string identity(const ColumnSource& source) {
    // Seed and increment belong to the table, not the column, so a column without a table gets no
    // IDENTITY. With seed 100 and increment 5 the result is "IDENTITY(100,5) ".
    const PWModelTable* table = source.described.getModelTable();
    if (!source.attributes.autoInc || !source.options.withAutoIncrement || !table ||
        !source.type.isAny({"tinyint", "smallint", "int", "bigint", "decimal", "numeric"})) {
        return "";
    }
    return "IDENTITY(" + pwToString(table->getIdentitySeed()) + "," + pwToString(table->getIdentityInc()) + ") ";
}

/// WITH VALUES fills the rows that exist, so it belongs to a column that is added to a table.
std::string defaultClause(const ColumnSource& source) {
    const std::string words = source.defaultClause();
    const bool added = source.options.standaloneConstraints && !source.options.inCreateTable;
    return !words.empty() && added && source.attributes.defaultWithValues ? words + "WITH VALUES " : words;
}

}  // namespace

// Covers the type by its own name; computed columns, column sets and types with a schema are
// settled in dataType before it gets here.
std::string sqlServerType(const ColumnSource& source) {
    return source.type.text() + typeArguments(source);
}

// The clause is built from left to right, and the pieces bring their own trailing blank, so one
// that does not apply can be empty without leaving a gap.
std::string sqlServerDefinition(const ColumnSource& source) {
    std::string clause = dataType(source) + " ";
    // A computed column takes its collation and type from its expression, so none of the clauses
    // below may follow it.
    if (isComputed(source.described)) return clause + computedOptions(source);

    // COLLATE is refused on a column that holds no characters.
    if (source.type.isAny(
            {"char", "varchar", "nchar", "nvarchar", "text", "ntext", "varchar(max)", "nvarchar(max)", "sysname"})) {
        clause += source.encodingClause("COLLATE", source.texts.collation);
    }
    addStorage(clause, source);
    // ALTER COLUMN makes a column nullable unless it is told otherwise, and takes neither IDENTITY nor ROWGUIDCOL.
    clause += source.nullClause();
    if (!source.altering) clause += identity(source);
    clause += defaultClause(source);
    if (!source.altering && source.attributes.rowGUID && source.type.is("uniqueidentifier") && !source.out.isAzure())
        clause += "ROWGUIDCOL ";
    return clause;
}

}  // namespace plotweave
