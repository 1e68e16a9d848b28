/*
 * Turns one model object, with its table and an optional wanted state, into SQL text and files
 * that text in a borrowed PWSQL buffer. Names and literals are quoted first; addClause,
 * addConstraint and addDrop then pick the buffer's prefix, main or suffix list from
 * standaloneConstraints and inCreateTable, so a caller sets those flags before it adds anything.
 * The database type is fixed when the context is made, while the version, edition and flags are
 * read from the buffer at each call. The methods for a changed comment read the wanted state
 * without a null test, so they need a context that was given one.
 */
#include "plotweave/sql/SQLContext.h"

#include <algorithm>

#include "plotweave/dialect/PropertySupport.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/properties/RelatedMaps.h"
#include "plotweave/sql/SQLText.h"

namespace plotweave {

SQLContext::SQLContext(PWSQL& sql, PWModelObject& object, const PWModelObject* table, PWModelObject* wanted)
    : m_sql(sql), m_object(object), m_table(table), m_wanted(wanted), m_type(object.getDatabaseType()) {}

bool SQLContext::supports(PWModelObjectProperty property) const {
    const PWModel* model = m_object.getModel();
    return model && pwSupportModelObjectProperty(model->getModelLevel(), m_type, m_sql.databaseVersion,
                                                 m_sql.serverEdition, property);
}

bool SQLContext::writes(PWModelObjectProperty kind) const {
    // The range test relies on the enumerators from MySQL to MariaDB standing next to each other;
    // a type added outside that range gets false here, whatever supports says.
    return m_type >= DatabaseTypeMySQL && m_type <= DatabaseTypeMariaDB && supports(kind);
}

// Takes off the outer characters, halves the doubled closing quotes, quotes the result again and
// compares. In double quotes, "a""b" becomes a"b and is quoted back to the same text, so it
// passes; "a"b" comes back as "a""b" and fails. Taking the closing quote from the name's end also
// covers brackets.
bool SQLContext::isQuoted(std::string_view name) const {
    // Two quotes with nothing between them are no name, and for shorter text the length minus 2
    // below would wrap around.
    if (name.size() <= 2) return false;
    const std::string closingQuote(1, name.back());
    return quote(pwReplaceString(name.substr(1, name.size() - 2), closingQuote + closingQuote, closingQuote)) == name;
}

bool SQLContext::isName(std::string_view name, std::string_view others) const {
    return isPlainName(name, others) || isQuoted(name);
}

// Cuts the text at dots and commas outside quotes and tests each trimmed part: "a.b, c" gives a, b
// and c. Empty text, or a separator at the end, leaves an empty last part, which is no name and
// makes the answer false. An unclosed quote hides the separators behind it, and the long part that
// results fails as well.
bool SQLContext::isNameList(std::string_view text, std::string_view others) const {
    const auto isTrimmedName = [&](std::string_view part) { return isName(pwTrimAsString(std::string(part)), others); };
    // A quote doubled inside a quoted name toggles twice, and so changes nothing.
    const char quoteCharacter = quote("")[0];
    std::size_t start = 0;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == quoteCharacter) inQuotes = !inQuotes;
        if (inQuotes || (text[i] != '.' && text[i] != ',')) continue;
        if (!isTrimmedName(text.substr(start, i - start))) return false;
        start = i + 1;
    }
    return isTrimmedName(text.substr(start));
}

std::string SQLContext::plainOrQuoted(TextView name) const {
    return isPlainName(name) ? std::string(name) : quote(name);
}

std::string SQLContext::literal(const char* text) const {
    const std::string escaped = m_object.escapeStr(text);
    if (isPostgreSQL() && !since(9, 1)) {
        // Whether a backslash escapes, and so can end the literal, depends on a setting; in these versions it
        // does by default, and after E always. A host that knows the setting may have doubled the backslashes already.
        const auto backslashes = std::ranges::count(escaped, '\\');
        // Equal counts mean that escapeStr left the backslashes alone, so they are doubled here; a
        // higher count means that they are doubled already, and doing it again would change the
        // value. For C:\x, one against one gives E'C:\\x' from 8.1 on, and the same without the E
        // before that.
        if (backslashes > 0 && backslashes == std::ranges::count(std::string_view(text), '\\'))
            return (since(8, 1) ? "E'" : "'") + pwReplaceString(escaped, "\\", "\\\\") + "'";
    }
    return "'" + escaped + "'";
}

std::string SQLContext::columnList(const std::vector<PWModelField*>& columns) const {
    return commaList(columns, [this](const PWModelField* column) { return quote(column->nameText()); });
}

std::string SQLContext::fragment(std::string_view text) const {
    return fragmentSQL(text, m_type);
}

std::string SQLContext::readyForTerminator(const std::string& statement) const {
    // SQL Server's batches end with GO on a line of its own.
    return isSQLServer() ? statement : fragment(statement);
}

void SQLContext::addRemark(const std::string& text) const {
    // The table's name goes through safeInComment together with the text, since either could hold
    // the characters that end a comment.
    const std::string subject = m_table ? "Table: " + (tableName() + (", " + text)) : text;
    m_sql.addSuffixSQL("/* " + safeInComment(subject) + " */", &m_object);
}

std::string SQLContext::knownWord(std::string_view word, std::span<const std::string_view> known,
                                  const std::string& what) const {
    if (word.empty()) return {};
    if (std::ranges::any_of(known, [word](std::string_view name) { return pwEqualStringsCI(word, name); }))
        return std::string(word);
    addLeftOut(what, word);
    return {};
}

void SQLContext::addLeftOut(const std::string& what, std::string_view word) const {
    addRemark(what + " left out, unknown: " + std::string(word));
}

void SQLContext::addClause(const std::string& clause) const {
    if (m_sql.standaloneConstraints)
        addSuffix(alterTable() + clause);
    else  // Oracle puts no commas between the clauses of an ALTER TABLE.
        addMain(isOracle() ? clause : clause + ",");
}

void SQLContext::addConstraint(const std::string& definition) const {
    if (!m_sql.inCreateTable)
        addClause("ADD " + definition);
    else if (m_sql.standaloneConstraints)
        addSuffix(definition);
    else
        addMain(definition + ",");
}

void SQLContext::addDrop(const std::string& clause) const {
    if (isPostgreSQL() && !m_sql.standaloneConstraints)
        addPrefix(clause + ",");
    else
        addClause(clause);
}

void SQLContext::dropConstraint() const {
    if (isNamed()) addDrop("DROP CONSTRAINT " + name() + (isPostgreSQL() || isOracle() ? cascade() : ""));
}

std::string SQLContext::commentTarget() const {
    switch (m_object.getObjectType()) {
        case PWModelObjectTypeTable: return "TABLE " + qualifiedTable();
        // Oracle has no COMMENT ON VIEW and takes a view's comment in the TABLE form.
        case PWModelObjectTypeView: return (isOracle() ? "TABLE " : "VIEW ") + qualifier() + name();
        case PWModelObjectTypeIndex: return "INDEX " + qualifier() + name();
        case PWModelObjectTypeField: return "COLUMN " + qualifiedTable() + "." + name();
        case PWModelObjectTypeRule: return "RULE " + name() + " ON " + qualifiedTable();
        case PWModelObjectTypeTrigger: return "TRIGGER " + name() + " ON " + qualifiedTable();
        default: return "CONSTRAINT " + name() + " ON " + qualifiedTable();
    }
}

void SQLContext::addComment(const char* comment) const {
    if (!isNamed()) return;
    if (isPostgreSQL() || isOracle()) {
        addCommentOn(literal(comment));
    } else if (isSQLServer()) {
        const PWModelObjectType kind = m_object.getObjectType();
        // A table goes by tableName(), so that tableNameOverride counts for it too; any other kind
        // goes by its own name, with the table beside it.
        addSuffix(m_object.getCommentSQL_MSSQL(
            m_type, m_sql.databaseVersion, kind, m_sql.defaultSchemaName, tableName(),
            kind == PWModelObjectTypeTable ? tableName() : m_object.nameText(), textOrEmpty(comment)));
    }
}

void SQLContext::addCommentOn(const std::string& value) const {
    addSuffix("COMMENT ON " + commentTarget() + " IS " + value);
}

void SQLContext::addFirstComment() const {
    if (commentsOnChildren() && !pwEmptyString(m_object.getComment())) addComment(m_object.getComment());
}

void SQLContext::addChangedComment() const {
    // The statement names the current object and takes nothing but the comment from the wanted
    // one.
    if (commentsOnChildren() && commentsDiffer(m_object, *m_wanted)) addComment(m_wanted->getComment());
}

void SQLContext::addChangedCommentOrNull() const {
    // PostgreSQL with an emptied comment is the one case for the NULL branch: "note" changed to ""
    // gives IS NULL there, while SQL Server is sent the empty text through addChangedComment.
    if (!isPostgreSQL() || !pwEmptyString(m_wanted->getComment()))
        addChangedComment();
    else if (commentsDiffer(m_object, *m_wanted))
        addCommentOn("NULL");
}

std::vector<PWModelObjectProperty> relatedProperties(const PWModelObjectPropertiesRelatedMaps* maps, const PWSQL& sql,
                                                     PWModelObject* object, PWModelObject* otherObject) {
    std::vector<PWModelObjectProperty> properties;
    if (maps) maps->getRelatedProperties(properties, {sql.databaseVersion, sql.serverEdition, object, otherObject});
    return properties;
}

std::string lookupSchema(const PWSQL& sql, const PWModelObject& object) {
    const std::string schema = object.getModelDBSchemaName();
    return schema.empty() ? sql.defaultSchemaName : schema;
}

std::string serverDefault(const PWNameMap* defaults, const std::string& key) {
    const std::string* entry = findDefault(defaults, key);
    return entry ? *entry : "";
}

bool indexTablespaceDiffers(const PWSQL& sql, const std::string& current, const std::string& wanted) {
    // An empty current value stands for the default: with "fast" as the default, "" against "fast"
    // is no change, while "slow" against "fast" is one.
    return current != wanted && !(current.empty() && wanted == serverDefault(sql.indexTablespaceDefaults));
}

}  // namespace plotweave
