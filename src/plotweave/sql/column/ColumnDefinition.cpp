// What the definitions of all dialects share, and the definition of a column without a database.

#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/SQLText.h"
#include "plotweave/sql/column/ColumnWriters.h"

using namespace plotweave;

namespace {

const PWModelDBSchema* schemaOf(const PWModelField& column) {
    return column.getModelTable() ? column.getModelTable()->getModelDBSchema() : nullptr;
}

// Decides whether encodingClause may write a name bare. A dollar sign is allowed inside but not in
// front, and neither is a digit, so utf8mb4 passes and 8bit does not. The name must not be empty,
// since front() is read; encodingClause returns before that.
bool isWord(std::string_view name) {
    return isPlainName(name, "$") && !isAsciiDigit(name.front()) && name.front() != '$';
}

}  // namespace

// Only the types listed here keep a size, so an integer of length 11 stays a plain integer. The
// zoned types take it in the middle: length 3 gives TIME(3) WITH TIME ZONE.
std::string plotweave::standardType(const ColumnSource& source) {
    const TypeName& type = source.type;
    if (source.attributes.length <= 0) return type.text();
    if (type.is("time with time zone")) return "TIME" + source.size() + " WITH TIME ZONE";
    if (type.is("timestamp with time zone")) return "TIMESTAMP" + source.size() + " WITH TIME ZONE";
    if (type.isAny({"time", "timestamp", "character", "char", "character varying", "char varying", "varchar",
                    "national character", "national char", "nchar", "national character varying",
                    "national char varying", "nchar varying", "bit", "bit varying", "float"})) {
        return type.text() + source.size();
    }
    // A least scale of 1 leaves out a zero scale: numeric with length 10 gives numeric(10,2) for
    // scale 2, but numeric(10) for scale 0.
    return type.isAny({"numeric", "decimal", "dec"}) ? type.text() + source.sizeAndScale(1) : type.text();
}

namespace {

// The two writers of one dialect: `definition` gives all that follows the column name, `type` the
// type alone. getWrittenType and writesOtherSize need the second without the clauses around it.
struct Writer {
    std::string (*definition)(const ColumnSource&);
    std::string (*type)(const ColumnSource&);
};

Writer writerFor(DatabaseType type) {
    switch (type) {
        case DatabaseTypeMySQL:
        case DatabaseTypeMariaDB: return {mysqlDefinition, mysqlType};
        case DatabaseTypePostgreSQL: return {postgresqlDefinition, postgresqlType};
        case DatabaseTypeOracle: return {oracleDefinition, oracleType};
        case DatabaseTypeSQLite: return {sqliteDefinition, sqliteType};
        case DatabaseTypeSQLServer: return {sqlServerDefinition, sqlServerType};
        default: return {standardDefinition, standardType};
    }
}

}  // namespace

// Describes `compared` if there is one, else this column, so that an ALTER carries the wanted name
// and type. `out` is replaced, not appended to, and is left as it was when the dialect does not
// support columns.
PWStatus PWModelField::getSQL(PWSQL& sql, std::string& out, PWModelField* compared) {
    const SQLContext context(sql, *this, m_table, compared);
    if (!context.supports(PropertyTableField)) return PWStatusSuccess;
    const ColumnSource source(context, *this, compared);
    if (!source.type.isWritten())
        context.addLeftOut("Column: " + context.quote(source.described.nameText()) + ", type", source.type.stored());
    out = context.quote(source.described.nameText()) + " " + writerFor(context.type()).definition(source);
    // The clauses of a definition each bring a trailing space, so the last one is cut off here. A
    // writer whose text ended otherwise would lose a character of its own.
    out.pop_back();
    return PWStatusSuccess;
}

// Gives the type in the form for reading, through the same writer as the scripts. Without a model
// there is no dialect to write for, so the stored type is returned, or an empty text.
std::string PWModelField::getWrittenType() const {
    const PWModel* model = getModel();
    if (!model) return m_attributes.type.value_or("");
    // The writers take the column as they take one that they write a statement for, but only read it, and only into
    // a buffer of their own.
    auto& column = const_cast<PWModelField&>(*this);
    PWSQL sql(model->getDatabaseVersion(), model->getServerEdition(), {});
    const SQLContext context(sql, column, m_table);
    // The Box reader only changes spacing: innerSize puts a space before the size, and
    // sizeAndScale gives (10, 2) where a script has (10,2).
    const ColumnSource source(context, column, nullptr, TypeReader::Box);
    return source.type.isWritten() ? writerFor(context.type()).type(source) : std::string(source.type.stored());
}

namespace plotweave {

// Without `compared` the column describes itself and `altering` is false. With it, the names,
// texts and attributes come from the wanted column, while `column` remains the existing one.
ColumnSource::ColumnSource(const SQLContext& context, PWModelField& existing, PWModelField* compared, TypeReader reader)
    : ColumnSource(context, existing, compared ? *compared : existing, (compared ? *compared : existing).attributes(),
                   reader, compared != nullptr) {}

// Takes the attributes apart from the described column, so that writesOtherSize can try another
// size without changing the model. It always counts as altering and writes for a script.
ColumnSource::ColumnSource(const SQLContext& context, PWModelField& existing, PWModelField& described,
                           const ColumnAttributes& attributes)
    : ColumnSource(context, existing, described, attributes, TypeReader::Script, true) {}

ColumnSource::ColumnSource(const SQLContext& context, PWModelField& existing, PWModelField& described,
                           const ColumnAttributes& attributes, TypeReader reader, bool altering)
    : out(context),
      options(context.sql()),
      column(existing),
      described(described),
      altering(altering),
      reader(reader),
      attributes(attributes),
      texts(described.texts()),
      type(described) {}

// Writes the wanted type twice, once with the existing size and once with its own, and compares
// the texts. A size that the dialect does not write therefore makes no difference: in the standard
// writer, integer with length 10 and with 11 are the same text.
bool writesOtherSize(const SQLContext& out, PWModelField& column, PWModelField& wanted) {
    // A buffer of its own, since a writer may leave a remark in it, which belongs in the script.
    PWSQL scratch(out.sql().databaseVersion, out.sql().serverEdition, {});
    const SQLContext context(scratch, column, column.getModelTable(), &wanted);
    const auto written = [&](const ColumnAttributes& attributes) {
        return writerFor(out.type()).type(ColumnSource(context, column, wanted, attributes));
    };
    ColumnAttributes sized = wanted.attributes();
    // Length and scale are replaced together, so the answer is the same whichever of the two
    // properties led here.
    sized.length = column.getLength();
    sized.decimal = column.getDecimal();
    return written(sized) != written(wanted.attributes());
}

// Does not test the length: 0 would give (0), so callers check for a positive one first, as
// standardType does.
std::string ColumnSource::size() const {
    return inParentheses(attributes.length);
}

std::string ColumnSource::innerSize() const {
    return reader == TypeReader::Box ? " " + size() : size();
}

// A length of 0 or less gives no text at all, whatever the scale. A scale below `leastScale` is
// dropped and the length kept.
std::string ColumnSource::sizeAndScale(int leastScale, bool negativeScales) const {
    constexpr int kNoScale = -1;
    if (attributes.length <= 0) return "";
    // -1 stands for no scale, so negative scales start at -2. With `negativeScales`, length 10 and
    // scale -2 give (10,-2), while -1 still gives (10) if `leastScale` is 0.
    const bool negative = negativeScales && attributes.decimal < kNoScale;
    if (attributes.decimal < leastScale && !negative) return size();
    return "(" + pwToString(attributes.length) + (reader == TypeReader::Box ? ", " : ",") +
           pwToString(attributes.decimal) + ")";
}

// A user type in the schema of the column's table is qualified like the table, so that it follows
// the script's default schema. A type from another schema, or a column whose schema is not known
// on either side, gets the type's own schema written out.
std::string ColumnSource::userTypeQualifier() const {
    const PWModelDBSchema* schema = schemaOf(column);
    if (!schema || !schemaOf(described) || !pwEqualStringsCI(texts.objSchema, schema->nameText()))
        return out.quote(texts.objSchema) + ".";
    return options.defaultSchemaName.empty() ? out.quote(schema->nameText()) + "." : out.qualifier();
}

std::string ColumnSource::defaultClause() const {
    std::string words = options.withDefaultValue ? defaultWords(described) : "";
    if (!words.empty()) words += ' ';
    return words;
}

// A nullable column gets an explicit NULL, not silence. Only switching off `withNullability`
// leaves the rule out.
const char* ColumnSource::nullClause() const {
    if (!options.withNullability) return "";
    return attributes.notNull ? "NOT NULL " : "NULL ";
}

// A name that is quoted already is kept as it is, since quoting it again would make the quotes
// part of the name. Other names that are not plain words are quoted here.
std::string ColumnSource::encodingClause(const char* keyword, TextView name) const {
    if (!options.withCharsetCollation || name.empty()) return "";
    return std::string(keyword) + " " + (isWord(name) || out.isQuoted(name) ? std::string(name) : out.quote(name)) +
           " ";
}

std::string ColumnSource::knownWord(std::string_view word, std::span<const std::string_view> known,
                                    const char* what) const {
    return out.knownWord(word, known, "Column: " + out.quote(described.nameText()) + ", " + what);
}

std::string inParentheses(int number) {
    return "(" + pwToString(number) + ")";
}

// An empty result means that there is no default to write, and callers test for it before they add
// SET or ADD. A default of kind DefaultValue with an empty text gives that result too, while
// DefaultNull is written out.
std::string defaultWords(const PWModelField& column) {
    switch (column.getDefaultType()) {
        case DefaultNull: return "DEFAULT NULL";
        case DefaultEmptyString: return "DEFAULT ''";
        case DefaultValue:
            return pwEmptyString(column.getDefault())
                       ? ""
                       : "DEFAULT " + fragmentSQL(column.getDefault(), column.getDatabaseType());
        default: return "";
    }
}

// Each clause is either empty or ends in a space, so they can be joined without separators. getSQL
// removes the final space.
std::string standardDefinition(const ColumnSource& source) {
    return standardType(source) + " " + source.encodingClause("CHARACTER SET", source.texts.charset) +
           source.nullClause() + source.defaultClause();
}

}  // namespace plotweave
