#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plotweave/base/PWStatus.h"
#include "plotweave/base/PWStrings.h"
#include "plotweave/base/PWTypes.h"
#include "plotweave/dialect/PWIdentifier.h"
#include "plotweave/dialect/PWModelObjectProperty.h"
#include "plotweave/dialect/PWSQL.h"
#include "plotweave/model/PWModelObject.h"

class PWModelField;
class PWModelObjectPropertiesRelatedMaps;

namespace plotweave {

/// What every SQL writer needs: the buffer, the object being written, and the target. The database type and the level
/// are those of the object's model; the version and the edition are the buffer's.
///
/// It borrows everything and costs nothing to make, so each public operation starts with one on its stack.
class SQLContext {
public:
    /// `table` is the table that the statements name: the object's owner, or the object itself when that is a table or
    /// a view. Every statement is added for `object` and, in an ALTER, the `wanted` state it is compared with.
    SQLContext(PWSQL& sql, PWModelObject& object, const PWModelObject* table, PWModelObject* wanted = nullptr);

    // The target.

    PWSQL& sql() const { return m_sql; }
    DatabaseType type() const { return m_type; }
    bool isMySQLFamily() const { return plotweave::isMySQLFamily(m_type); }
    bool isPostgreSQL() const { return m_type == DatabaseTypePostgreSQL; }
    bool isOracle() const { return m_type == DatabaseTypeOracle; }
    bool isSQLite() const { return m_type == DatabaseTypeSQLite; }
    bool isSQLServer() const { return m_type == DatabaseTypeSQLServer; }
    bool isAzure() const { return m_sql.serverEdition == ServerEditionAzure; }
    /// Whether the target is at least that version.
    bool since(int major, int minor = 0, int patch = 0) const {
        return m_sql.databaseVersion >= version(major, minor, patch);
    }
    /// False for an object without a model.
    bool supports(PWModelObjectProperty property) const;
    /// Whether the model is for one of the six databases, and the target has objects of that kind.
    bool writes(PWModelObjectProperty kind) const;

    // Names and literals.

    std::string quote(TextView name) const { return pwFormatIdent(m_type, name); }
    /// Whether `name` is exactly one quoted identifier of this database.
    bool isQuoted(std::string_view name) const;
    /// A plain name as it is, so that the server folds its case; any other quoted.
    std::string plainOrQuoted(TextView name) const;
    /// Whether `name` is one name, plain (of letters, digits, underscores and `others`) or quoted.
    bool isName(std::string_view name, std::string_view others) const;
    /// Whether the text is nothing but names, plain (of letters, digits, underscores and `others`) or quoted, with dots
    /// and commas between them.
    bool isNameList(std::string_view text, std::string_view others) const;
    /// `plainOrQuoted` for a name that the user may have quoted already.
    std::string storedOrQuoted(TextView name) const { return isQuoted(name) ? std::string(name) : plainOrQuoted(name); }
    /// The escaped text between single quotes.
    std::string literal(const char* text) const;
    std::string literal(const std::string& text) const { return literal(text.c_str()); }
    /// The buffer's quoted schema and a dot, or "" when names are not qualified.
    std::string qualifier() const { return m_object.formatParentIdent(m_sql); }
    std::string qualified(TextView name) const { return qualifier() + quote(name); }
    /// The quoted name in a schema of its own, which may be empty.
    std::string inSchema(const std::string& schema, TextView name) const {
        return m_object.formatParentIdent(schema, true) + quote(name);
    }
    /// An object's own schema, quoted and with its dot; `qualifier` when that is empty.
    std::string qualifierFor(const std::string& schema) const {
        return schema.empty() ? qualifier() : quote(schema) + ".";
    }
    /// The quoted names, separated by ", ".
    std::string columnList(const std::vector<PWModelField*>& columns) const;

    /// A statement that has to name the object cannot be written for one without a name.
    bool isNamed() const { return !m_object.nameText().empty(); }
    /// The object's quoted name.
    std::string name() const { return quote(m_object.nameText()); }
    /// The quoted name and a blank, with which a definition begins; "" for an object without a name.
    std::string leadingName() const { return isNamed() ? name() + " " : ""; }
    /// Not quoted; "" without a table.
    const char* tableName() const {
        if (m_sql.tableNameOverride) return m_sql.tableNameOverride->c_str();
        return m_table ? m_table->nameText().c_str() : "";
    }
    std::string qualifiedTable() const { return qualified(tableName()); }
    /// "ALTER TABLE ", the qualified table and a blank.
    std::string alterTable() const { return "ALTER TABLE " + qualifiedTable() + " "; }
    /// " CASCADE" when the buffer asks for it.
    const char* cascade() const { return m_sql.dropCascade ? " CASCADE" : ""; }

    // Adding to the buffer.

    /// A stored piece of SQL that more SQL follows, with a line break behind it where a line comment might otherwise
    /// swallow that.
    std::string fragment(std::string_view text) const;
    /// For a statement that ends in the user's own text: `fragment`, for the semicolon that the script puts behind it.
    std::string readyForTerminator(const std::string& statement) const;

    void addPrefix(std::string text) const { m_sql.addPrefixSQL(std::move(text), &m_object, m_wanted); }
    void addMain(std::string text) const { m_sql.addSQL(std::move(text), &m_object, m_wanted); }
    void addSuffix(std::string text) const { m_sql.addSuffixSQL(std::move(text), &m_object, m_wanted); }

    /// Tells the reader of the script, in a comment that names the table if there is one, of a change that cannot be
    /// made in place.
    void addRemark(const std::string& text) const;
    /// Tells that a word from the design is not written, since it is not one that the clause takes.
    void addLeftOut(const std::string& what, std::string_view word) const;
    /// A word from the design, for a clause that takes one of the words `known`: the word as it is when it is one of
    /// them, letter case aside. Any other could end the clause and add SQL of its own, so it gives "" and a remark
    /// that `what` is left out. "" without a remark for no word.
    std::string knownWord(std::string_view word, std::span<const std::string_view> known,
                          const std::string& what) const;
    /// Places a clause of an ALTER TABLE: in a statement of its own, or for the caller's.
    void addClause(const std::string& clause) const;

    /// "CONSTRAINT " when the object has a name, which its definition then begins with.
    const char* constraintWord() const { return isNamed() ? "CONSTRAINT " : ""; }
    /// Places a constraint's whole definition as the buffer's options say: as an item of the CREATE TABLE, as an ADD
    /// clause of the caller's ALTER TABLE, or as a statement of its own.
    void addConstraint(const std::string& definition) const;
    /// `addClause` for the drop of a key or constraint, which PostgreSQL puts ahead of the caller's other clauses.
    void addDrop(const std::string& clause) const;
    /// `addDrop` of DROP CONSTRAINT, with CASCADE where the database takes it. Nothing for an object without a name.
    void dropConstraint() const;

    /// Adds the statement that sets the object's comment, also an empty one: COMMENT ON for PostgreSQL and Oracle, an
    /// extended property for SQL Server. Nothing for the other databases, or for an object without a name. Whether the
    /// target keeps comments for objects of the kind is the caller's to know.
    void addComment(const char* comment) const;
    /// Adds COMMENT ON the object, with `value`, a literal or NULL.
    void addCommentOn(const std::string& value) const;

    // For keys, indexes, constraints, rules and triggers: only PostgreSQL, and SQL Server outside Azure, comment on
    // them.

    /// Sets the comment of a new object, if it has one.
    void addFirstComment() const;
    /// Sets the comment of `wanted`, which the context must have, if that is another one.
    void addChangedComment() const;
    /// The same, but PostgreSQL's comment is removed by setting it to NULL.
    void addChangedCommentOrNull() const;

private:
    bool commentsOnChildren() const { return isPostgreSQL() || (isSQLServer() && !isAzure()); }
    /// What follows COMMENT ON.
    std::string commentTarget() const;

    PWSQL& m_sql;
    PWModelObject& m_object;
    const PWModelObject* m_table;
    PWModelObject* m_wanted;
    DatabaseType m_type;
};

/// Drops `current` and creates `wanted`.
template <class Object>
PWStatus recreate(PWSQL& sql, Object& current, Object& wanted) {
    current.getDropSQL(sql);
    return wanted.getCreateSQL(sql);
}

/// The properties that `maps` names for a pair of objects, at the buffer's version and edition. None for null maps.
std::vector<PWModelObjectProperty> relatedProperties(const PWModelObjectPropertiesRelatedMaps* maps, const PWSQL& sql,
                                                     PWModelObject* object, PWModelObject* otherObject);

/// Exactly; a missing comment equals an empty one.
inline bool commentsDiffer(const PWModelObject& a, const PWModelObject& b) {
    return !pwEqualStringsCS(a.getComment(), b.getComment());
}

/// Whether two PostgreSQL keys are checked at different times, where the target has the choice.
template <class Attributes>
bool deferralDiffers(const PWSQL& sql, const Attributes& a, const Attributes& b) {
    return sql.databaseVersion >= version(9) &&
           (a.deferrable != b.deferrable || (a.deferrable && a.deferred != b.deferred));
}

/// The schema under which the server's defaults for the object are kept: its own, or else the buffer's.
std::string lookupSchema(const PWSQL& sql, const PWModelObject& object);

/// The entry of a table of server defaults; "" when the table or the entry is missing.
std::string serverDefault(const PWNameMap* defaults, const std::string& key = {});

/// Whether the tablespace of an index, key or constraint has to change. A database reports none for its default one.
bool indexTablespaceDiffers(const PWSQL& sql, const std::string& current, const std::string& wanted);

}  // namespace plotweave
