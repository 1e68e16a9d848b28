/*
 * Finds which properties of an index entry matter, such as its order, prefix length, collation or
 * operator class, and when a difference between two entries is only one of spelling. An entry is
 * looked up by the type of its column, or by a fixed name if it indexes an expression, together
 * with the server edition. The builders fill one map per database with groups of types, and the
 * group found supplies the properties. PostgreSQL and SQL Server attach conditions to their
 * groups, which can drop a property after looking at both entries.
 */
#include "plotweave/properties/IndexFieldMaps.h"

#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/properties/MapBuilding.h"

using namespace plotweave;

namespace {

using Entries = ObjectPair<PWModelIndexField, PWModelObjectTypeIndexField>;

// Stands in for a type name where an entry has no column. The PostgreSQL builder lists it among
// the types with a collation; the other builders do not name it.
constexpr const char* kExpressionType = "(expression)";

const char* dataTypeOf(const PWModelIndexField& entry) {
    // An entry without a column is taken to be an expression, so the column pointer is not
    // followed in that case.
    return entry.getField() ? textOrEmpty(entry.getField()->getType()) : kExpressionType;
}

/// Whether `a` leaves to the server what `b` spells out: the operator class, or only its schema.
bool impliesOperatorClass(const PWModelIndexField* a, const PWModelIndexField* b) {
    // With no schema in `a`, either no class or the class of `b` will do. An `a` with "int4_ops"
    // matches a `b` with that class in any schema, but not one with "int8_ops". The names are
    // compared exactly, case included.
    return a->getOpClassSchema().empty() && (a->getOpClass().empty() || a->getOpClass() == b->getOpClass());
}

/// Whether `a` takes its column's collation, and `b` names that one.
bool impliesCollation(const PWModelIndexField* a, const PWModelIndexField* b) {
    // If the column has the collation "de_DE", an entry with "" or "default" implies one with
    // "de_DE". Equal collations are left out, as there is no difference to excuse, and an
    // expression has no column to take a collation from.
    return !pwEqualStringsCI(a->getCollation(), b->getCollation()) && isOneOf(a->getCollation(), {"", "default"}) &&
           a->getField() && pwEqualStringsCI(a->getField()->getCollation(), b->getCollation());
}

bool isUnordered(const PWModelIndex* index) {
    // An entry that belongs to no index counts as ordered.
    return index && (index->getType() == PWModelIndexTypeSpatial || index->getType() == PWModelIndexTypePrimaryXML);
}

}  // namespace

PWModelObjectPropertiesIndexFieldGroup::PWModelObjectPropertiesIndexFieldGroup(DatabaseType type, ServerEdition edition,
                                                                               std::string name)
    : PWModelObjectPropertiesIndexFieldGroup(type, edition, &name, 1) {}

PWModelObjectPropertiesIndexFieldGroup::PWModelObjectPropertiesIndexFieldGroup(DatabaseType type, ServerEdition edition,
                                                                               const std::string* names, int count)
    : GroupKey(type, edition,
               {.edition = type != DatabaseTypeOracle && type != DatabaseTypeSQLite,
                .names = type != DatabaseTypeOracle && type != DatabaseTypeSQLite && type != DatabaseTypeSQLServer},
               {names, names + count}) {}

void PWModelObjectPropertiesRelatedMapsIndexField::setupModelObjectPropertiesRelatedMaps() {
    // As in the map of columns, the position in this list ties a builder to its database.
    const Builders<PWModelObjectPropertiesRelatedMapsIndexField> builders{
        pwSetupModelObjectPropertiesRelatedMapsIndexField_MySQL,
        pwSetupModelObjectPropertiesRelatedMapsIndexField_PostgreSQL,
        pwSetupModelObjectPropertiesRelatedMapsIndexField_Oracle,
        pwSetupModelObjectPropertiesRelatedMapsIndexField_SQLite,
        pwSetupModelObjectPropertiesRelatedMapsIndexField_SQLServer,
        pwSetupModelObjectPropertiesRelatedMapsIndexField_MariaDB,
    };
    builders.run(this, databaseType());
}

PWModelObjectPropertiesRelatedMapsIndexField* pwGetModelObjectPropertiesRelatedMapsIndexField(DatabaseType type) {
    return sharedMap<PWModelObjectPropertiesRelatedMapsIndexField>(type);
}

int PWModelObjectPropertiesRelatedMapsIndexField::getIndexOfEquivalentIndexFieldGroups(ConditionParam param) const {
    const auto [a, b] = Entries(param);
    if (!a) return kNoGroup;
    // The edition comes from the parameter, but the database from the map, the same source that
    // addIndexFieldGroup uses when it makes the groups.
    const int group = findGroup(databaseType(), param.edition, dataTypeOf(*a));
    // Two entries must fall into the same group. On PostgreSQL "int4" and "bigint" do, while
    // "int4" and "text" do not and give kNoGroup.
    return !b || findGroup(databaseType(), param.edition, dataTypeOf(*b)) == group ? group : kNoGroup;
}

void PWModelObjectPropertiesRelatedMapsIndexField::getRelatedProperties(Properties& out, ConditionParam param) const {
    appendProperties(out, getIndexOfEquivalentIndexFieldGroups(param), param);
}

void PWModelObjectPropertiesRelatedMapsIndexField::addIndexFieldGroup(ServerEdition edition, const std::string* names,
                                                                      int count) {
    // The new group receives the map's own database type, so a group cannot be filed under another
    // one.
    appendGroup<PWModelObjectPropertiesMapIndexField>().addIndexFieldGroup(databaseType(), edition, names, count);
}

void PWModelObjectPropertiesRelatedMapsIndexField::addIndexFieldGroupAndProperties(ServerEdition edition,
                                                                                   const std::string* names, int count,
                                                                                   const Property* properties,
                                                                                   int propertyCount) {
    // The group has to exist first, because the properties go to whichever group is last.
    addIndexFieldGroup(edition, names, count);
    setLastItemRelatedProperties(properties, propertyCount);
}

// Uses just the edition and the names of a row. Its properties and its condition are not set here.
static void openGroup(PWModelObjectPropertiesRelatedMapsIndexField& map, const GroupRow& row) {
    map.addIndexFieldGroup(row.edition, row.names.data(), countOf(row.names));
}

void pwSetupModelObjectPropertiesRelatedMapsIndexField_MySQL(PWModelObjectPropertiesRelatedMapsIndexField* map) {
    // Only character and byte strings can be indexed on a prefix.
    const Properties withPrefix = {PropertyIndexFieldOrder, PropertyIndexFieldSubpart};
    // The first group lacks the prefix length, so a difference in it is not looked at for numbers,
    // dates, enumerations and spatial types.
    install(map, withPrefix,
            {{{"bit",          "tinyint",           "boolean",  "bool",     "smallint",   "mediumint",
               "int",          "integer",           "bigint",   "real",     "double",     "double precision",
               "float",        "decimal",           "numeric",  "dec",      "fixed",      "date",
               "time",         "timestamp",         "datetime", "year",     "enum",       "set",
               "point",        "linestring",        "polygon",  "geometry", "multipoint", "multilinestring",
               "multipolygon", "geometrycollection"},
              {PropertyIndexFieldOrder}},
             {{"char", "varchar", "text", "tinytext", "mediumtext", "longtext", "binary", "char byte", "varbinary",
               "blob", "tinyblob", "mediumblob", "longblob"},
              withPrefix}});
}

void pwSetupModelObjectPropertiesRelatedMapsIndexField_MariaDB(PWModelObjectPropertiesRelatedMapsIndexField* map) {
    // Both databases share these rows, so a change for MySQL changes MariaDB as well.
    pwSetupModelObjectPropertiesRelatedMapsIndexField_MySQL(map);
}

void pwSetupModelObjectPropertiesRelatedMapsIndexField_PostgreSQL(PWModelObjectPropertiesRelatedMapsIndexField* map) {
    // The full list, used again for the second group. The first group repeats it without the
    // collation, so the two have to be kept in step by hand.
    const Properties withCollation = {PropertyIndexFieldOrder, PropertyIndexFieldCollation,
                                      PropertyIndexFieldNullsOrder, PropertyIndexFieldOpClassSchema,
                                      PropertyIndexFieldOpClass};
    // clang-format off
    const std::vector<std::string> uncollatedTypes = {
        "bigserial", "serial8", "bigint", "int8", "serial", "serial4", "int", "int4", "integer", "smallserial",
        "serial2", "smallint", "int2", "float", "double precision", "float8", "real", "float4", "numeric", "decimal",
        "bit varying", "varbit", "boolean", "bool", "time", "time without time zone", "timetz", "time with time zone",
        "timestamp", "timestamp without time zone", "timestamptz", "timestamp with time zone", "bit", "box", "bytea",
        "cidr", "circle", "date", "inet", "interval", "json", "jsonb", "line", "lseg", "macaddr", "money", "path",
        "pg_lsn", "point", "polygon", "tsquery", "tsvector", "txid_snapshot", "uuid", "xml",
    };
    // clang-format on
    install(map, withCollation,
            {{uncollatedTypes,
              {PropertyIndexFieldOrder, PropertyIndexFieldNullsOrder, PropertyIndexFieldOpClassSchema,
               PropertyIndexFieldOpClass},
              pgsql_conditional_index_field_without_collation},
             {{"character", "char", "character varying", "char varying", "varchar", "text", "domain", "type",
               kExpressionType},
              withCollation,
              pgsql_conditional_index_field_with_collation}});
}

void pwSetupModelObjectPropertiesRelatedMapsIndexField_Oracle(PWModelObjectPropertiesRelatedMapsIndexField* map) {
    // One group serves whatever type the column has.
    installOneGroup(map, {PropertyIndexFieldOrder});
}

void pwSetupModelObjectPropertiesRelatedMapsIndexField_SQLite(PWModelObjectPropertiesRelatedMapsIndexField* map) {
    // Here the collation is compared for a column of any type, not just for character types as on
    // PostgreSQL.
    installOneGroup(map, {PropertyIndexFieldOrder, PropertyIndexFieldCollation});
}

void pwSetupModelObjectPropertiesRelatedMapsIndexField_SQLServer(PWModelObjectPropertiesRelatedMapsIndexField* map) {
    // The two halves are given the same property and the same condition.
    installEditions(map, {PropertyIndexFieldOrder}, mssql_conditional_related_order, {PropertyIndexFieldOrder},
                    mssql_conditional_related_order);
}

bool pgsql_conditional_index_field_without_collation(Property property, ConditionParam param) {
    const bool aboutClass = property == PropertyIndexFieldOpClassSchema || property == PropertyIndexFieldOpClass;
    // A schema or class that one entry leaves out and the other spells out is no difference,
    // whichever of the two leaves it out. Other properties pass untouched.
    return !aboutClass || !Entries(param).eitherWay(impliesOperatorClass);
}

bool pgsql_conditional_index_field_with_collation(Property property, ConditionParam param) {
    // The collation is settled here; the rest follows the rules of the types without one, so the
    // operator class is treated alike in both groups.
    if (property == PropertyIndexFieldCollation) return !Entries(param).eitherWay(impliesCollation);
    return pgsql_conditional_index_field_without_collation(property, param);
}

bool mssql_conditional_related_order(Property property, ConditionParam param) {
    const auto [a, b] = Entries(param);
    // The order is dropped only if both entries belong to a spatial or primary XML index. If just
    // one does, or there is only one entry, it still counts.
    return !a || !b || property != PropertyIndexFieldOrder || !isUnordered(a->getModelIndex()) ||
           !isUnordered(b->getModelIndex());
}
