// Whether an index has to be dropped and created again to become another.

#include <algorithm>
#include <string>
#include <vector>

#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/properties/IndexFieldMaps.h"
#include "plotweave/sql/IndexMethodSQL.h"
#include "plotweave/sql/SQLContext.h"
#include "plotweave/sql/SQLText.h"
#include "plotweave/sql/table/IndexDefinition.h"

using namespace plotweave;

namespace {

// A linked column takes precedence over the expression. Since only the text is returned, a column
// a and an expression spelled a compare as the same entry.
const std::string& entryName(const IndexFieldAttributes& entry) {
    return entry.field ? entry.field->nameText() : entry.fieldExpr;
}

/// Unless told otherwise, nulls sort as if they were the largest values.
PWModelIndexFieldNullsOrder effectiveNullsOrder(const IndexFieldAttributes& entry) {
    // Descending with no nulls order therefore equals descending with nulls first, and ascending
    // with none equals nulls last, so spelling out the default does not force a rebuild.
    if (entry.nullsOrder != PWModelIndexFieldNullsOrderNone) return entry.nullsOrder;
    return entry.order == PWModelFieldOrderDescending ? PWModelIndexFieldNullsOrderFirst
                                                      : PWModelIndexFieldNullsOrderLast;
}

bool entriesAgree(PWModelObjectProperty property, const IndexFieldAttributes& a, const IndexFieldAttributes& b) {
    switch (property) {
        case PropertyIndexFieldOrder: return orAscending(a.order) == orAscending(b.order);
        case PropertyIndexFieldSubpart: return a.subpart == b.subpart;
        case PropertyIndexFieldCollation: return a.collation == b.collation;
        case PropertyIndexFieldOpClassSchema: return a.opClassSchema == b.opClassSchema;
        case PropertyIndexFieldOpClass: return a.opClass == b.opClass;
        case PropertyIndexFieldNullsOrder: return effectiveNullsOrder(a) == effectiveNullsOrder(b);
        // A property not listed above does not set two entries apart; the names are compared in
        // indexFieldsEqual before this is called.
        default: return true;
    }
}

// Answers for one property whether a change to it forces a drop and create. A property that
// getAlterSQL can change in place must give false here, or the in-place step would not be reached.
bool needsRebuild(PWModelObjectProperty property, const PWSQL& sql, const PWModelIndex& index,
                  const PWModelIndex& target) {
    const DatabaseType type = index.getDatabaseType();
    const IndexAttributes& current = index.attributes();
    const IndexAttributes& wanted = target.attributes();
    switch (property) {
        // In the MySQL family the comment is part of the index definition, so changing it means
        // rebuilding the index. Elsewhere getAlterSQL writes it as a separate change.
        case PropertyIndexComment: return isMySQLFamily(type) && commentsDiffer(index, target);
        case PropertyIndexType: {
            const bool isAzure = type == DatabaseTypeSQLServer && sql.serverEdition == ServerEditionAzure;
            const bool eitherIsXML =
                current.type == PWModelIndexTypePrimaryXML || wanted.type == PWModelIndexTypePrimaryXML;
            // On Azure a change of type to or from primary XML is not counted; other changes of
            // type are.
            return current.type != wanted.type && !(isAzure && eitherIsXML);
        }
        case PropertyIndexTablespace: return indexTablespaceDiffers(sql, current.tablespace, wanted.tablespace);
        case PropertyIndexMethod:
            // As the server reports it: the same index may be named "", "B-Tree" or "btree", and "R-Tree" or "gist".
            if (type == DatabaseTypePostgreSQL)
                return postgreSQLMethodOnServer(sql.databaseVersion, current.method) !=
                       postgreSQLMethodOnServer(sql.databaseVersion, wanted.method);
            return !pwEqualStringsCI(current.method, wanted.method);
        case PropertyIndexUnique: return current.unique != wanted.unique;
        case PropertyIndexConstraint: return current.constraint != wanted.constraint;
        case PropertyIndexSchema:
            // An empty schema on either side is not a difference; names are compared only when
            // both are given, by the case rule of the target's table.
            return !current.schema.empty() && !wanted.schema.empty() &&
                   !pwEqualStrings(current.schema, wanted.schema, tableIsCaseSensitive(target));
        case PropertyIndexConcurrently:
            // The version limit matches postgreSQLDefinition, which writes CONCURRENTLY from 8.2
            // on; before that the flag changes nothing in the statement.
            return type == DatabaseTypePostgreSQL && sql.databaseVersion >= version(8, 2) &&
                   current.concurrently != wanted.concurrently;
        // Storage parameters, clustering and the parallel degree end up here and are altered in
        // place.
        default: return false;
    }
}

}  // namespace

bool PWModelIndex::getDiff(const PWSQL& sql, const PWModelIndex* target, PWModelObjectConditionParam /*param*/,
                           const std::vector<PWModelObjectProperty>& properties) const {
    // A missing target counts as different, the opposite of what PWModelUnique::getDiff answers.
    if (!target) return true;
    const auto differs = [&](PWModelObjectProperty property) { return needsRebuild(property, sql, *this, *target); };
    // Just the properties the caller passes are compared, but the entries are compared whatever
    // the list holds. An empty list therefore still detects a changed column.
    return std::ranges::any_of(properties, differs) ||
           !indexFieldsEqual(target->getModelIndexFields(), getModelIndexFields(), getDatabaseType(),
                             sql.databaseVersion, sql.serverEdition, this);
}

// Compares two lists of index entries. The index must not be null, since its case rule is read at
// once. Length and position both count: (a, b) differs from (b, a) and from (a).
bool indexFieldsEqual(const PWList<PWModelIndexField>* targetEntries, const PWList<PWModelIndexField>* currentEntries,
                      DatabaseType type, int version, ServerEdition edition, const PWModelIndex* index) {
    const auto* maps = pwGetModelObjectPropertiesRelatedMapsIndexField(type);
    const bool caseSensitive = index->getIsCaseSensitive();
    return std::ranges::equal(
        *targetEntries, *currentEntries, [&](PWModelIndexField* target, PWModelIndexField* current) {
            const IndexFieldAttributes& a = target->attributes();
            const IndexFieldAttributes& b = current->attributes();
            // Without property maps for the database no pair of entries can be judged equal, so
            // any non-empty list is reported as changed.
            if (!maps || !pwEqualStrings(entryName(a), entryName(b), caseSensitive)) return false;
            std::vector<PWModelObjectProperty> properties;
            // The properties worth comparing depend on the server version and edition and on both
            // entries, so they are collected anew for each pair.
            maps->getRelatedProperties(properties, {version, edition, target, current});
            return std::ranges::all_of(properties,
                                       [&](PWModelObjectProperty property) { return entriesAgree(property, a, b); });
        });
}

std::string getIndexTablespaceDefault(const PWSQL& sql) {
    // Reads the same defaults as getUniqueTablespaceDefault, so indexes and unique constraints
    // agree on them.
    return serverDefault(sql.indexTablespaceDefaults);
}
