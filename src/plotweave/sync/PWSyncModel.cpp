/*
 * Compares a design, the source model, with the target model of a database, and turns the
 * differences into the statements of a script. The setters and the recorded server defaults have
 * to be in place before compare(), which refuses to run while the defaults that its server type
 * needs are missing. The comparisons of tables and views then add to one shared script, ordered by
 * phase when it is assembled at the end. The small helpers at the end give those comparisons their
 * buffers and schema names.
 */
#include "plotweave/sync/PWSyncModel.h"

#include <algorithm>
#include <utility>

#include "plotweave/dialect/PropertySupport.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/table/TableChildren.h"
#include "plotweave/sync/ChildComparison.h"
#include "plotweave/sync/NameMatching.h"
#include "plotweave/sync/SyncScript.h"

using namespace plotweave;

namespace {

// The value comes first and the parts of the key last, the reverse of the callers' own parameters.
// An empty value or an empty part of the key drops the entry, so hasRequiredDefaults() can take a
// filled map as proof of a usable value.
template <class Map, class... Names>
void record(Map& map, std::string value, Names... key) {
    if (value.empty() || (key.empty() || ...)) return;
    map.emplace(typename Map::key_type{std::move(key)...}, std::move(value));
}

bool hasColumnDefault(const PWModelTable* table) {
    return std::ranges::any_of(*table->getFields(),
                               [](const PWModelField* column) { return column->getDefaultType() != DefaultNone; });
}

// The cast is unchecked: Object must be the real class of the object, which getObjectInfo()
// ensures by switching on its type first.
template <class Object>
std::string definitionOf(PWModelObject* object, PWSQL& sql) {
    std::string text;
    static_cast<Object*>(object)->getSQL(sql, text);
    return text;
}

}  // namespace

// Returns null for a null model. The caller owns the result and hands it back to freeSyncModel().
PWSyncModel* createSyncModel(PWModel* model, DatabaseType type, int version, ServerEdition edition,
                             const std::string& defaultSchema) {
    return model ? new PWSyncModel(model, type, version, edition, defaultSchema) : nullptr;
}

void freeSyncModel(PWSyncModel* sync) {
    delete sync;
}

PWSyncModel::PWSyncModel(PWModel* model, DatabaseType type, int version, ServerEdition edition,
                         const std::string& defaultSchema)
    : m_source(model),
      m_type(type),
      m_version(version),
      m_edition(edition),
      m_defaultSchema(defaultSchema),
      m_script(std::make_unique<SyncScript>(type)) {
    // Stays in the body because it reads the type, version and edition, which the initialisers
    // have to set first.
    recreateTargetModel();
}

// Reads the type from the model, which therefore must not be null here.
PWSyncModel::PWSyncModel(PWModel* model) : PWSyncModel(model, model->getDatabaseType(), 0, ServerEditionOrdinary, "") {}

// Defaulted here, where PWModel and SyncScript are complete types, as destroying what the members
// hold requires.
PWSyncModel::~PWSyncModel() = default;

// Replaces the target with an empty model, which has to be filled again before a comparison. The
// setters get the values already stored, to pass them on to the new model.
void PWSyncModel::recreateTargetModel() {
    m_target = std::make_unique<PWModel>(m_source->getModelType(), m_source->getModelLevel());
    setDatabaseType(m_type);
    setServerVersion(m_version);
}

void PWSyncModel::setDatabaseType(DatabaseType type) {
    m_type = type;
    m_target->setDatabaseType(type);
    m_target->setServerEdition(m_edition);  // A model keeps the edition for one type only.
}

void PWSyncModel::setServerVersion(int version) {
    m_version = version;
    m_target->setDatabaseVersion(version);
}

void PWSyncModel::setServerEdition(ServerEdition edition) {
    m_edition = edition;
    m_target->setServerEdition(edition);
}

void PWSyncModel::setCompareOptions(bool tables, bool views, bool identCaseSensitive, bool primaryKey, bool foreignKey,
                                    bool unique, bool index, bool check, bool exclude, bool rule, bool trigger,
                                    bool charset, bool autoIncValue, bool definer, bool viewRule, bool toBeCreated,
                                    bool toBeAltered, bool toBeDropped, bool existInSourceOnly) {
    // Filled by position, so the order must be that of the struct's members. As all parameters are
    // bool, two swapped ones would still compile.
    m_options = {tables,
                 views,
                 identCaseSensitive,
                 primaryKey,
                 foreignKey,
                 unique,
                 index,
                 check,
                 exclude,
                 rule,
                 trigger,
                 charset,
                 autoIncValue,
                 definer,
                 viewRule,
                 toBeCreated,
                 toBeAltered,
                 toBeDropped,
                 existInSourceOnly};
}

void PWSyncModel::addSchemaCharsetValue(std::string schema, std::string charset) {
    record(m_defaults.schemaCharsetValues, std::move(charset), std::move(schema));
}

void PWSyncModel::addSchemaCollationValue(std::string schema, std::string collation) {
    record(m_defaults.schemaCollationValues, std::move(collation), std::move(schema));
}

void PWSyncModel::addTableCharsetValue(std::string schema, std::string table, std::string charset) {
    record(m_defaults.tableCharsetValues, std::move(charset), std::move(schema), std::move(table));
}

void PWSyncModel::addTableCollationValue(std::string schema, std::string table, std::string collation) {
    record(m_defaults.tableCollationValues, std::move(collation), std::move(schema), std::move(table));
}

void PWSyncModel::addServerUserValue(std::string user) {
    // Without parts of a key the fold in record() is false, so only an empty user is turned away.
    record(m_defaults.serverUserValues, std::move(user));
}

void PWSyncModel::addCatalogTablespaceValue(std::string catalog, std::string tablespace) {
    // Does not go through record(), since an empty catalog is accepted as a key here; only an
    // empty tablespace is skipped.
    if (!tablespace.empty()) m_defaults.catalogTablespaceValues.emplace(std::move(catalog), std::move(tablespace));
}

void PWSyncModel::addSchemaTablespaceValue(std::string schema, std::string tablespace) {
    record(m_defaults.schemaTablespaceValues, std::move(tablespace), std::move(schema));
}

void PWSyncModel::addFieldDefaultNameValue(std::string schema, std::string table, std::string column,
                                           std::string name) {
    record(m_defaults.fieldDefaultNameValues, std::move(name), std::move(schema), std::move(table), std::move(column));
}

void PWSyncModel::addCatalogCollationValue(std::string collation) {
    record(m_defaults.catalogCollationValues, std::move(collation));
}

// Afterwards compare() refuses the server types that need defaults until these are recorded again.
void PWSyncModel::clearAllDefaultMaps() {
    m_defaults = {};
}

bool PWSyncModel::isPair(const PWModelObject* source, const PWModelObject* target, PWModelObjectType kind) const {
    if (plotweave::isOwn(*m_source, source, kind) && plotweave::isOwn(*m_target, target, kind)) return true;
    // The failure is set on the source model even when it is the target object that does not
    // belong.
    m_source->fail(plotweave::missingStatus(kind));
    return false;
}

bool PWSyncModel::hasRequiredDefaults() const {
    const ServerDefaults& known = m_defaults;
    const PWList<PWModelTable>& tables = m_target->getModelTables();
    switch (m_type) {
        case DatabaseTypeMySQL:
        case DatabaseTypeMariaDB: {
            // What is needed depends on what the database holds. With no tables or views the user
            // is enough, with views alone the two maps of schemas are needed too, and with a table
            // all four maps.
            const bool ofSchemas = !known.schemaCharsetValues.empty() && !known.schemaCollationValues.empty();
            const bool ofTables = !known.tableCharsetValues.empty() && !known.tableCollationValues.empty();
            return !known.serverUserValues.empty() && (tables.empty() || (ofSchemas && ofTables)) &&
                   (m_target->getModelViews().empty() || ofSchemas);
        }
        case DatabaseTypePostgreSQL:
            // The version asked for is that of the source model; below 8 no tablespace has to be
            // known.
            return !known.serverUserValues.empty() &&
                   (m_source->getDatabaseVersion() < version(8) || !known.catalogTablespaceValues.empty());
        case DatabaseTypeOracle: return !known.schemaTablespaceValues.empty();
        case DatabaseTypeSQLServer:
            // The names of defaults matter only once some column of the database has a default, so
            // a database without tables needs just the collation.
            return !known.catalogCollationValues.empty() &&
                   (!known.fieldDefaultNameValues.empty() || std::ranges::none_of(tables, hasColumnDefault));
        default: return true;
    }
}

PWStatus PWSyncModel::compare() {
    // Clears what an earlier run left, before anything can return, so that a refused run ends with
    // no statements instead of the former ones. The script is made anew with the current type,
    // which may have been set since construction.
    m_syncSQLs.clear();
    *m_script = SyncScript(m_type);
    m_tempFields.clear();
    m_droppedTables.clear();
    m_alteredTables.clear();
    if (!hasRequiredDefaults()) return m_source->setLastStatus(PWStatusSyncDefaultsMissing, nullptr);

    // Tables go before views, because DoCompareViews() recognises a dropped table by the status
    // that this step gives it and remakes the views that read it.
    if (m_options.tables) DoCompareTables();
    if (m_options.views) {
        DoCompareViews();
    } else {
        // DoCompareViews() ends with this call too; without it no view is dropped, hence the empty
        // list.
        remakeRulesInTheWay({});
    }
    // Assembled even if a failure was noted, so statements may be there although the returned
    // status reports a problem.
    m_syncSQLs = m_script->assemble();
    return m_script->failure().report(*m_source);
}

std::string PWSyncModel::getObjectInfo(PWModelObject* object) const {
    if (!object) return "";
    // With no owner the buffer gets the default schema, whichever schema the object's table lies
    // in.
    PWSQL sql = bufferFor(nullptr);
    sql.withCharsetCollation = m_options.charset;
    switch (object->getObjectType()) {
        case PWModelObjectTypeField:
            sql.inCreateTable = true;  // Or MySQL's column would end in FIRST or AFTER.
            return definitionOf<PWModelField>(object, sql);
        case PWModelObjectTypePrimaryKey: return definitionOf<PWModelPrimaryKey>(object, sql);
        case PWModelObjectTypeRelation: return definitionOf<PWModelRelation>(object, sql);
        case PWModelObjectTypeIndex: return definitionOf<PWModelIndex>(object, sql);
        case PWModelObjectTypeUnique: return definitionOf<PWModelUnique>(object, sql);
        case PWModelObjectTypeCheck: return definitionOf<PWModelCheck>(object, sql);
        case PWModelObjectTypeTrigger: return definitionOf<PWModelTrigger>(object, sql);
        case PWModelObjectTypeExclude: return definitionOf<PWModelExclude>(object, sql);
        case PWModelObjectTypeRule: return definitionOf<PWModelRule>(object, sql);
        // Kinds without a case above, tables and views among them, are shown by their name alone.
        default: return object->nameText();
    }
}

// Null stands for the default schema. So does an object that is neither table nor view: with the
// default "public", a trigger yields "public" even if its table lies in "sales".
std::string PWSyncModel::getSchemaName(const PWModelObject* object) const {
    return object ? matchingSchema(*object, m_defaultSchema) : m_defaultSchema;
}

PWSQL PWSyncModel::bufferFor(const PWModelObject* owner) const {
    PWSQL sql(m_version, m_edition, getSchemaName(owner));
    sql.fallbackSchemaName = m_defaultSchema;
    return sql;
}

// The buffer takes the schema of the source, while that of the target is passed separately, as the
// two may differ. For a table that is only created or dropped, callers pass the same table twice.
ChildComparison PWSyncModel::childrenOf(const PWModelObject* source, const PWModelObject* target,
                                        const Placement& placement) const {
    PWSQL blank = bufferFor(source);
    blank.standaloneConstraints = true;
    return {*m_script, placement, std::move(blank), getSchemaName(target), m_options.identCaseSensitive};
}

// The level and type come from the target model, the version and edition from the members that the
// setters keep in step with it.
bool PWSyncModel::targetSupports(PWModelObjectProperty kind) const {
    return pwSupportModelObjectProperty(m_target->getModelLevel(), m_target->getDatabaseType(), m_version, m_edition,
                                        kind);
}
