// The statements that create, alter and drop an index.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/properties/IndexMaps.h"
#include "plotweave/sql/SQLContext.h"
#include "plotweave/sql/SQLText.h"
#include "plotweave/sql/table/IndexDefinition.h"

using namespace plotweave;

namespace {

using Properties = std::vector<PWModelObjectProperty>;

void createMySQL(const SQLContext& out, const PWModelIndex& index) {
    std::string text = indexDefinition(out, index);
    if (out.since(5, 5, 3) && !pwEmptyString(index.getComment())) {
        // The comment is part of the definition here, which is why getCreateSQL returns for the
        // MySQL family before reaching addFirstComment.
        text += " COMMENT " + out.literal(index.getComment()) + " ";
    }
    if (out.sql().inCreateTable) {
        // Inside CREATE TABLE the index is one item of the table's list, hence the comma and no
        // leading word.
        out.addMain(text + ",");
    } else {
        // CREATE begins a statement of its own, for which mySQLDefinition has added the ON clause;
        // ADD begins a part of an ALTER TABLE, which already names the table.
        out.addMain((out.sql().standaloneIndexesAndViews ? "CREATE " : "ADD ") + text);
    }
}

/// What follows DROP INDEX.
std::string dropTarget(const SQLContext& out, const PWModelIndex& index) {
    const std::string onItsTable = out.name() + " ON " + out.qualifiedTable();
    if (out.isMySQLFamily()) return out.sql().standaloneIndexesAndViews ? onItsTable : out.name();
    // From version 9 on the form is i ON t; older servers take t.i.
    if (out.isSQLServer()) return out.since(9) ? onItsTable : out.quote(out.tableName()) + "." + out.name();
    if (out.isOracle()) return out.qualifierFor(index.attributes().schema) + out.name();
    return out.qualifier() + out.name() + (out.isPostgreSQL() ? out.cascade() : "");
}

// Applies the changes Oracle can make without a drop, in a single ALTER INDEX at most. It runs
// after getDiff has found no reason to recreate the index.
void alterOracle(const SQLContext& out, const IndexAttributes& current, const PWModelIndex& target,
                 const Properties& properties) {
    const IndexAttributes& wanted = target.attributes();
    const bool comparesDegree = contains(properties, PropertyIndexParallelDegree);
    const auto parallelism = [&](const IndexAttributes& index) {
        const std::string clause = comparesDegree ? oracleParallelClause(index.parallelDegree) : "";
        // Degree 4 gives "PARALLEL 4 " and degree 1 gives "NOPARALLEL ". When the degree is not
        // among the properties, both sides come out as NOPARALLEL and so never look changed.
        return clause.empty() ? "NOPARALLEL " : clause + " ";
    };

    std::string change;
    if (contains(properties, PropertyIndexType) && wanted.type != PWModelIndexTypeWithoutTablespace &&
        !pwEqualStrings(current.tablespace, wanted.tablespace, tableIsCaseSensitive(target))) {
        // Another tablespace needs a REBUILD, which also carries the degree, so one statement
        // covers both. With no wanted tablespace the REBUILD names none.
        change = "REBUILD " + parallelism(wanted);
        if (contains(properties, PropertyIndexTablespace) && !wanted.tablespace.empty()) {
            change += "TABLESPACE " + out.quote(wanted.tablespace);
        }
    } else if (parallelism(current) != parallelism(wanted)) {
        // A change of degree alone needs no REBUILD: going from 1 to 4 writes ALTER INDEX i
        // PARALLEL 4.
        change = parallelism(wanted);
    }
    // The index still lives in its current schema, so that is the one used to address it.
    if (!change.empty()) out.addMain("ALTER INDEX " + out.qualifierFor(current.schema) + out.name() + " " + change);
}

void alterStorageParameters(const SQLContext& out, const IndexAttributes& current, const IndexAttributes& wanted,
                            const Properties& properties) {
    ClauseList set;
    ClauseList reset;
    for (const PWModelObjectProperty property : kStorageProperties) {
        // Both sides are looked up with the wanted method, so a parameter is either present on
        // both or missing on both, and just the values are compared.
        const auto before = storageParameter(out, wanted.method, current, property);
        const auto after = storageParameter(out, wanted.method, wanted, property);
        if (!contains(properties, property) || !before || !after || before->value == after->value) continue;
        if (after->value.empty()) {
            // A value that is now unset goes back to the server's default: from 70 to -1 gives
            // RESET (fillfactor), while from -1 to 90 gives SET (fillfactor = 90).
            reset.add(after->name);
        } else {
            set.add(after->name + (" = " + after->value));
        }
    }
    const std::string head = "ALTER INDEX " + out.qualifier() + out.name();
    // SET and RESET are separate statements, and each is written only when its list has something
    // in it.
    if (!set.empty()) out.addSuffix(head + " SET (" + set.text() + ")");
    if (!reset.empty()) out.addSuffix(head + " RESET (" + reset.text() + ")");
}

void alterClustering(const SQLContext& out, const PWModelIndex& target) {
    if (target.getClustered()) return addClusterOn(out);
    // When another index takes over, its own CLUSTER ON ends this one's turn, whichever of the two comes first.
    const PWModelTable* table = target.getModelTable();
    // The target is known not to be clustered at this point, so a match is another index of the
    // same table. Without a table nothing is taken to stay clustered.
    const bool staysClustered = table && std::ranges::any_of(*table->getIndexes(), &PWModelIndex::getClustered);
    if (out.since(8) && !staysClustered) out.addSuffix(out.alterTable() + "SET WITHOUT CLUSTER");
}

void alterPostgreSQL(const SQLContext& out, const PWModelIndex& current, const PWModelIndex& target,
                     const Properties& properties) {
    alterStorageParameters(out, current.attributes(), target.attributes(), properties);
    if (contains(properties, PropertyIndexClustered) && current.getClustered() != target.getClustered()) {
        alterClustering(out, target);
    }
}

/// Records that the index cannot be written, in a text that names it.
PWStatus refuse(const PWModelIndex& index) {
    PWModel* model = index.getModel();
    // The status is returned even when the index belongs to no model; there is then just no place
    // to record the text.
    return model ? model->fail(PWStatusModelIndexError, indexLabel(index).c_str()) : PWStatusModelIndexError;
}

}  // namespace

PWStatus plotweave::writeDefect(const PWModelIndex& index) {
    // The server finds a column by its name, so a column deleted from the design that another of the same name has
    // replaced still counts.
    const PWModelTable* table = index.getModelTable();
    const auto isWritable = [&](const PWModelIndexField* entry) {
        const PWModelField* column = entry->getField();
        // An entry without a column must at least have an expression.
        if (!column) return !entry->getFieldExpr().empty();
        // An index without a table accepts any column, as there is nothing to look the name up in.
        return !table || table->modelFieldWithName(column->getName()) != nullptr;
    };
    const PWList<PWModelIndexField>& entries = *index.getModelIndexFields();
    // Emptiness is tested separately because all_of accepts an empty list.
    const bool writable = !entries.empty() && std::ranges::all_of(entries, isWritable);
    return writable ? PWStatusSuccess : PWStatusModelIndexError;
}

PWStatus PWModelIndex::getSQL(PWSQL& sql, std::string& text) {
    const SQLContext out(sql, *this, m_table);
    if (!out.writes(PropertyIndex)) return PWStatusSuccess;
    // On refusal the text is returned unchanged, since the definition is appended afterwards.
    if (failed(writeDefect(*this))) return refuse(*this);
    text += indexDefinition(out, *this);
    return PWStatusSuccess;
}

PWStatus PWModelIndex::getCreateSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, m_table);
    if (!out.writes(PropertyIndex)) return PWStatusSuccess;
    if (failed(writeDefect(*this))) return refuse(*this);
    if (out.isMySQLFamily()) {
        createMySQL(out, *this);
        return PWStatusSuccess;
    }
    std::string statement = "CREATE " + indexDefinition(out, *this);
    if (sql.inCreateTable) {
        // When the index is written along with CREATE TABLE, its statement goes to the suffix,
        // because the table must exist first.
        out.addSuffix(std::move(statement));
    } else {
        out.addMain(std::move(statement));
    }
    // CLUSTER ON refers to the index by name, so it has to come after the CREATE.
    if (out.isPostgreSQL() && m_attributes.clustered) addClusterOn(out);
    out.addFirstComment();
    return PWStatusSuccess;
}

PWStatus PWModelIndex::getDropSQL(PWSQL& sql) {
    const SQLContext out(sql, *this, m_table);
    // An index without a name cannot be addressed by DROP INDEX, so nothing is written. The
    // entries are not checked, as a drop does not use them.
    if (!out.writes(PropertyIndex) || !out.isNamed()) return PWStatusSuccess;
    std::string text = "DROP INDEX " + dropTarget(out, *this);
    if ((out.isMySQLFamily() || out.isPostgreSQL()) && !sql.standaloneIndexesAndViews) {
        out.addMain(text + ",");
    } else {
        out.addPrefix(std::move(text));
    }
    return PWStatusSuccess;
}

PWStatus PWModelIndex::getAlterSQL(PWSQL& sql, PWModelIndex* target) {
    const SQLContext out(sql, *this, m_table, target);
    if (!target || !out.writes(PropertyIndex)) return PWStatusSuccess;
    // The target is checked before the comparison, so an index that cannot be created again is not
    // dropped.
    if (failed(writeDefect(*target))) return refuse(*target);
    // Collected once and then used by both getDiff and the in-place steps, so they agree on which
    // properties count for this database and server.
    const Properties properties =
        relatedProperties(pwGetModelObjectPropertiesRelatedMapsIndex(out.type()), sql, target, this);
    if (getDiff(sql, target, {}, properties)) return recreate(sql, *this, *target);
    // The steps that follow address the index by name, so an unnamed one can be recreated but not
    // altered in place.
    if (!out.isNamed()) return PWStatusSuccess;
    if (out.isPostgreSQL()) alterPostgreSQL(out, *this, *target, properties);
    if (out.isOracle()) alterOracle(out, m_attributes, *target, properties);
    if (contains(properties, PropertyIndexComment)) out.addChangedCommentOrNull();
    return PWStatusSuccess;
}
