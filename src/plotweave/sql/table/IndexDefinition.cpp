/*
 * Builds the text of an index after the word CREATE, with one function per database family behind
 * indexDefinition. Each puts together the kind, the name, the table and the entry list, and passes
 * entryList a callback for what follows a column in its dialect. storageParameter is shared with
 * the code that alters an index, so creating and altering apply the same version and method rules.
 */
#include "plotweave/sql/table/IndexDefinition.h"

#include <span>
#include <string_view>

#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/sql/IndexMethodSQL.h"
#include "plotweave/sql/SQLText.h"

namespace plotweave {
namespace {

/// The entries in parentheses: each its column or expression, followed by what `details` gives for it.
template <class Details>
std::string entryList(const SQLContext& out, const PWModelIndex& index, Details details) {
    // An entry without a linked column is written from its expression text. The callback's text is
    // appended directly, so it has to bring its own leading blank where one is needed.
    const auto entryText = [&](const PWModelIndexField* item) {
        const IndexFieldAttributes& entry = item->attributes();
        return (entry.field ? out.quote(entry.field->nameText()) : out.fragment(entry.fieldExpr)) + details(entry);
    };
    return "(" + commaList(*index.getModelIndexFields(), entryText) + ")";
}

std::string onTable(const SQLContext& out, const PWModelIndex& index) {
    // Without a table the word ON remains with nothing after it, and the entry list follows
    // directly.
    if (!index.getModelTable()) return "ON ";
    // SQLite qualifies the index instead.
    return "ON " + (out.isSQLite() ? out.quote(out.tableName()) : out.qualifiedTable()) + " ";
}

std::string_view mySQLKind(const SQLContext& out, const PWModelIndex& index) {
    // Uniqueness wins over the type: a unique index of type full text is written as UNIQUE. On a
    // server too old for FULLTEXT or SPATIAL the index becomes an ordinary one.
    if (index.isUnique()) return "UNIQUE ";
    if (index.getType() == PWModelIndexTypeFullText && out.since(3, 23, 23)) return "FULLTEXT ";
    return index.getType() == PWModelIndexTypeSpatial && out.since(4, 1) ? "SPATIAL " : "";
}

std::string mySQLDefinition(const SQLContext& out, const PWModelIndex& index) {
    const std::string_view kind = mySQLKind(out, index);
    const std::string method = pwToUpper(index.attributes().method);
    // The kinds are compared with their trailing blank, so these literals must stay the same as
    // those in mySQLKind. The spatial test looks at the type instead, so a spatial index gets no
    // method even where its kind is empty or UNIQUE. A method other than the three listed is
    // dropped.
    const bool hasMethod = out.since(4, 1) && kind != "FULLTEXT " && index.getType() != PWModelIndexTypeSpatial &&
                           (method == "RTREE" || method == "BTREE" || method == "HASH");
    const bool isUnordered = kind == "FULLTEXT " || kind == "SPATIAL " || (hasMethod && method == "HASH");
    // MariaDB and older MySQL servers ignore an order that means nothing.
    const bool refusesOrder = isUnordered && out.type() == DatabaseTypeMySQL && out.since(8);

    std::string text = std::string(kind) + "INDEX " + out.leadingName();
    // The place of USING depends on the version: before 5.4 it follows the name, as in INDEX i
    // USING BTREE (a), and from 5.4 on it follows the entries, as in INDEX i (a) USING BTREE. The
    // two conditions exclude each other, so it is written once at most.
    if (hasMethod && !out.since(5, 4)) text += "USING " + method + " ";
    // The table is named only in a CREATE INDEX of its own; inside CREATE TABLE or ALTER TABLE it
    // is already known. createMySQL picks its leading word from the same two flags.
    if (!out.sql().inCreateTable && out.sql().standaloneIndexesAndViews) text += onTable(out, index);
    text += entryList(out, index, [&](const IndexFieldAttributes& entry) {
        // A subpart of 10 turns column a into a(10), which indexes just a prefix; zero or less
        // indexes the whole column.
        return (entry.subpart > 0 ? "(" + pwToString(entry.subpart) + ")" : "") +
               (refusesOrder ? "" : sortOrderSQL(orAscending(entry.order)));
    });
    if (hasMethod && out.since(5, 4)) text += " USING " + method;
    return text;
}

std::string postgreSQLEntry(const SQLContext& out, const IndexFieldAttributes& entry, bool isOrdered) {
    std::string text;
    // The parts must come in this order for PostgreSQL: collation, operator class, sort order,
    // nulls order. The collation named default is left out, as it is what the server uses anyway.
    if (out.since(9, 1) && !entry.collation.empty() && entry.collation != "default") {
        text += " COLLATE " + out.quote(entry.collation);
    }
    if (!entry.opClass.empty()) text += " " + out.inSchema(entry.opClassSchema, entry.opClass);
    if (isOrdered) text.append(sortOrderSQL(orAscending(entry.order))).append(nullsOrderSQL(entry.nullsOrder));
    return text;
}

std::string postgreSQLDefinition(const SQLContext& out, const PWModelIndex& index) {
    const IndexAttributes& attributes = index.attributes();
    const std::string method = postgreSQLMethodSQL(out, attributes.method);
    // Index methods that do not sort their entries reject ASC, DESC and NULLS, so both the version
    // and the method decide.
    const bool isOrdered = out.since(8, 3) && sortsEntries(out, attributes.method);

    std::string text = index.isUnique() ? "UNIQUE INDEX " : "INDEX ";
    if (out.since(8, 2) && attributes.concurrently) text += "CONCURRENTLY ";
    text += out.leadingName() + onTable(out, index);
    if (!method.empty()) text += "USING " + method + " ";
    text += entryList(out, index,
                      [&](const IndexFieldAttributes& entry) { return postgreSQLEntry(out, entry, isOrdered); });

    ClauseList parameters;
    for (const PWModelObjectProperty property : kStorageProperties) {
        const auto parameter = storageParameter(out, attributes.method, attributes, property);
        // A parameter can be missing for this server or method, or present but unset; both are
        // left out. The parentheses join the literal to a std::string first, because name is a
        // plain char pointer.
        if (parameter && !parameter->value.empty()) parameters.add(parameter->name + (" = " + parameter->value));
    }
    if (!parameters.empty()) text += " WITH (" + parameters.text() + ")";
    if (out.since(8) && !attributes.tablespace.empty()) text += " TABLESPACE " + out.quote(attributes.tablespace);
    // The condition must be the last clause, after WITH and TABLESPACE. Before 7.2 it is left out,
    // and the index then covers all rows.
    if (!out.since(7, 2) || attributes.constraint.empty()) return text;
    return text + out.readyForTerminator(" WHERE " + attributes.constraint);
}

std::string oracleDefinition(const SQLContext& out, const PWModelIndex& index) {
    const IndexAttributes& attributes = index.attributes();
    // Uniqueness is tested first, so a unique index of type bitmap is written as UNIQUE.
    std::string text = index.isUnique()                            ? "UNIQUE INDEX "
                       : attributes.type == PWModelIndexTypeBitmap ? "BITMAP INDEX "
                                                                   : "INDEX ";
    if (out.isNamed()) text += out.qualifierFor(attributes.schema) + out.leadingName();
    text += onTable(out, index);
    text += entryList(out, index, [](const IndexFieldAttributes& entry) { return sortOrderSQL(entry.order); });
    if (const std::string parallel = oracleParallelClause(attributes.parallelDegree); !parallel.empty()) {
        text += " " + parallel;
    }
    // The type without tablespace suppresses the clause even when a tablespace name is still
    // stored.
    if (attributes.type != PWModelIndexTypeWithoutTablespace && !attributes.tablespace.empty()) {
        text += " TABLESPACE " + out.quote(attributes.tablespace);
    }
    return text;
}

std::string sqliteDefinition(const SQLContext& out, const PWModelIndex& index) {
    std::string text = index.isUnique() ? "UNIQUE INDEX " : "INDEX ";
    // The schema goes before the index name here, because onTable gives SQLite the bare table
    // name.
    if (out.isNamed()) text += out.qualifier() + out.leadingName();
    return text + onTable(out, index) + entryList(out, index, [&](const IndexFieldAttributes& entry) {
               const bool collates = out.since(3) && !entry.collation.empty();
               return (collates ? " COLLATE " + out.plainOrQuoted(entry.collation) : "") + sortOrderSQL(entry.order);
           });
}

const char* sqlServerKind(const SQLContext& out, const IndexAttributes& index) {
    switch (index.type) {
        case PWModelIndexTypeUnique: return "UNIQUE ";
        // Uniqueness is a flag beside the type, so a clustered index can be unique as well. The
        // type Unique above gives UNIQUE whatever the flag says.
        case PWModelIndexTypeClustered: return index.unique ? "UNIQUE CLUSTERED " : "CLUSTERED ";
        case PWModelIndexTypeNonClustered: return index.unique ? "UNIQUE " : "";
        // On an older server the type yields no keyword, and the statement becomes that of a plain
        // index.
        case PWModelIndexTypePrimaryXML: return out.since(9) ? "PRIMARY XML " : "";
        case PWModelIndexTypeSpatial: return out.since(10) ? "SPATIAL " : "";
        default: return "";
    }
}

std::string sqlServerDefinition(const SQLContext& out, const PWModelIndex& index) {
    const bool isOrdered = index.getType() != PWModelIndexTypeSpatial && index.getType() != PWModelIndexTypePrimaryXML;
    // The parentheses make a std::string before the kind is joined on; two char pointers could not
    // be added. Spatial and primary XML indexes take no sort order, so theirs is ignored.
    return sqlServerKind(out, index.attributes()) + ("INDEX " + out.leadingName()) + onTable(out, index) +
           entryList(out, index,
                     [&](const IndexFieldAttributes& entry) { return isOrdered ? sortOrderSQL(entry.order) : ""; });
}

}  // namespace

std::string indexDefinition(const SQLContext& out, const PWModelIndex& index) {
    switch (out.type()) {
        case DatabaseTypeMySQL:
        case DatabaseTypeMariaDB: return mySQLDefinition(out, index);
        case DatabaseTypePostgreSQL: return postgreSQLDefinition(out, index);
        case DatabaseTypeOracle: return oracleDefinition(out, index);
        case DatabaseTypeSQLite: return sqliteDefinition(out, index);
        case DatabaseTypeSQLServer: return sqlServerDefinition(out, index);
        default: return {};
    }
}

bool tableIsCaseSensitive(const PWModelIndex& index) {
    // An index that belongs to no table falls back on its own case rule.
    return index.getModelTable() ? index.getModelTable()->getIsCaseSensitive() : index.getIsCaseSensitive();
}

std::string oracleParallelClause(int degree) {
    if (degree == 0) return "PARALLEL";
    // A degree of 4 gives PARALLEL 4, while 1 or a negative degree gives the empty string, which
    // alterOracle turns into NOPARALLEL.
    return degree > 1 ? "PARALLEL " + pwToString(degree) : "";
}

namespace {

constexpr std::string_view kBooleans[] = {"on", "off", "true", "false", "yes", "no", "1", "0"};

/// The value of a parameter that takes one of the words `known`; "" and a remark for any other.
std::string parameterWord(const SQLContext& out, const std::string& stored, std::span<const std::string_view> known,
                          const char* name) {
    return pwToLower(out.knownWord(stored, known, "Index " + out.name() + ", " + name));
}

}  // namespace

// An empty optional means that the parameter does not apply; a parameter with an empty value
// applies but is unset. Callers rely on the difference, since an unset one can be reset. Whether a
// result is present depends on the server, method and property, not on the values in the index.
std::optional<StorageParameter> storageParameter(const SQLContext& out, const std::string& method,
                                                 const IndexAttributes& index, PWModelObjectProperty property) {
    // One that the server is too old for makes a B-tree; one that is not built in takes what the design gives it.
    const PostgreSQLIndexMethod* builtIn = builtInMethod(out, method);
    const int serverVersion = out.sql().databaseVersion;
    const bool isOn = builtIn && builtIn->isOn(serverVersion);
    if (property == PropertyIndexFillFactor && out.since(8, 2) && (!isOn || builtIn->takesFillFactor)) {
        // Any negative fill factor means unset; 70 is written as 70.
        return StorageParameter{"fillfactor", index.fillFactor < 0 ? "" : pwToString(index.fillFactor)};
    }
    // Unlike the fill factor, this one and the next require a built-in method that the server has,
    // so an unknown method gets neither.
    if (property == PropertyIndexBuffering && isOn && builtIn->takesBuffering(serverVersion)) {
        return StorageParameter{"buffering", parameterWord(out, index.buffering, kGistBufferings, "buffering")};
    }
    if (property == PropertyIndexFastUpdate && isOn && builtIn->takesFastUpdate(serverVersion)) {
        return StorageParameter{"fastupdate", parameterWord(out, index.fastUpdate, kBooleans, "fastupdate")};
    }
    return std::nullopt;
}

void addClusterOn(const SQLContext& out) {
    // The statement refers to the index by name, so an unnamed index writes nothing.
    if (out.isNamed()) out.addSuffix(out.alterTable() + "CLUSTER ON " + out.name());
}

}  // namespace plotweave
