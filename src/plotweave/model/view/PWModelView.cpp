/*
 * Keeps a view's name, schema, SELECT text and rules in step with the model's index, the schemas'
 * counts, the diagrams and the undo history. Plain methods change the view without recording a
 * command, while the cmd methods first require that the view is in the model and then record what
 * they did. Each new SELECT text passes through storeSelectSQL and parseSelectSQL, which renew the
 * analysis and the index's readings together. The comparison methods then decide, by database type
 * and quoting, whether a parsed reference means a given table.
 */
#include "plotweave/model/view/PWModelView.h"

#include <algorithm>

#include "plotweave/base/PWStrings.h"
#include "plotweave/dialect/PWIdentifier.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/PlainChanges.h"
#include "plotweave/model/Renaming.h"
#include "plotweave/model/SchemaMove.h"
#include "plotweave/model/commands/ChildCommands.h"
#include "plotweave/model/commands/ViewCommands.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/view/ViewConnectors.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

PWModelView::PWModelView(PWModel* model, std::string name)
    : PWModelObject(model, std::move(name), PWModelObjectTypeView), m_rules(this) {}

// Defined here because the header merely declares PWModelRule, and destroying the owned rules
// needs the complete type.
PWModelView::~PWModelView() = default;

PWStatus PWModelView::rename(const char* newName, const char* newSchemaName) {
    return RegistryRename::rename(*this, newName, newSchemaName);
}

PWStatus PWModelView::renameInPlace(const char* newName, const char* newSchemaName) {
    return RegistryRename::inPlace(*this, newName, newSchemaName);
}

// Also runs after a change of schema, through linkModelDBSchema, so the host gets
// PWUpdateViewRenamed for a move as well as for a rename.
void PWModelView::nameDidChange() {
    invalidateSurfaceInAllDiagrams();
    getModel()->notifyObjectListChanged({.kind = PWUpdateViewRenamed, .parent = this});
    notifySelectedBox();
}

void PWModelView::setAllSyncStatus(PWModelSyncStatus status) {
    PWModelObject::setAllSyncStatus(status);
    for (PWModelRule* rule : m_rules) rule->setAllSyncStatus(status);
}

std::string PWModelView::getModelDBSchemaName() const {
    return m_schema ? m_schema->nameText() : std::string();
}

PWStatus PWModelView::setModelDBSchema(PWModelDBSchema* schema) {
    return setSchemaOf(*this, schema);
}

// The check comes before any change, so a refused schema leaves the link, the counts and the index
// as they were.
PWStatus PWModelView::storeModelDBSchema(PWModelDBSchema* schema) {
    if (auto status = requireOwnReference(*this, schema, PWModelObjectTypeDBSchema, /*mayBeNull=*/true);
        failed(status)) {
        return status;
    }
    linkModelDBSchema(schema);
    return PWStatusSuccess;
}

void PWModelView::linkModelDBSchema(PWModelDBSchema* schema) {
    // The schema counts what the model holds in it; the index counts an object in as it enters and out as it leaves.
    if (ModelIndex::holds(*this)) {
        if (m_schema) m_schema->decTableCount();
        if (schema) schema->incTableCount();
    }
    // didMove is given just the view, so the new link has to be in place before the call.
    m_schema = schema;
    if (getModel()) ModelIndex::of(*getModel()).didMove(*this);
    nameDidChange();
}

PWStatus PWModelView::cmdSetModelDBSchema(PWModelDBSchema* schema, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdMoveToSchema(*this, schema, nameText(), commands);
}

PWStatus PWModelView::cmdSetModelDBSchema(const char* schemaName, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return cmdMoveToNamedSchema(*this, schemaName, nameText(), commands);
}

PWStatus PWModelView::setSelectSQL(std::string text) {
    storeSelectSQL(std::move(text));
    followViewTexts(*getModel(), {this});
    return PWStatusSuccess;
}

void PWModelView::storeSelectSQL(std::string text) {
    m_selectSQL = std::move(text);
    // The text must be stored first: parseSelectSQL refuses a text that differs from m_selectSQL.
    // Passing the member itself meets that check, which is why the status is not looked at.
    parseSelectSQL(m_selectSQL);
    invalidateSurfaceInAllDiagrams();
}

PWStatus PWModelView::cmdSetSelectSQL(std::string text, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // An unchanged text counts as success, but is neither parsed again nor recorded.
    if (text == m_selectSQL) return succeed();
    // Copied before the store overwrites it, since the command needs both the old and the new
    // text.
    std::string oldText = m_selectSQL;
    storeSelectSQL(text);
    // Gathers the connector changes that follow from the new text, so that they are committed
    // together with it as one CMDSetModelViewSelectSQL.
    CommandCollector connectors(getModel());
    getModel()->cmdUpdateDiagramViewRelations(this, connectors.list());
    connectors.commitAs<CMDSetModelViewSelectSQL>(commands, this, std::move(oldText), std::move(text));
    return succeed();
}

PWStatus PWModelView::parseSelectSQL(const std::string& text) {
    if (text != m_selectSQL) return fail(PWStatusModelViewNotExist);
    ModelIndex& index = ModelIndex::of(*getModel());
    // The old readings must go before the parse, which destroys the parsed objects that they stem
    // from; the new ones can be added once the analysis is renewed.
    index.removeReadings(*this);
    m_analysis.parseSQL(text, databaseTypeToParserServerType(getDatabaseType()));
    index.addReadings(*this);
    return PWStatusSuccess;
}

bool PWModelView::compareFieldName(const std::string& a, const std::string& b, bool quoted) const {
    const DatabaseType type = getDatabaseType();
    // The last argument asks for a case-sensitive comparison. A quoted "Orders" differs from
    // orders in PostgreSQL and Oracle but equals it in SQL Server; unquoted, the two are equal in
    // each of them.
    return pwEqualStrings(a, b, quoted && (type == DatabaseTypePostgreSQL || type == DatabaseTypeOracle));
}

bool PWModelView::compareSchemaTableName(const std::string& a, const std::string& b, bool quoted) const {
    // Quoting plays no part in this case: in a case-sensitive MySQL model, Orders and orders are
    // different tables even without quotes. Other models fall back to the rule for fields.
    const bool exact =
        isMySQLFamily(getDatabaseType()) && getModel()->getModelCaseSensitivity() == PWModelCaseSensitive;
    return exact ? a == b : compareFieldName(a, b, quoted);
}

bool PWModelView::isTableSchemaMatchParsedObject(const PWParsedObject* table, const std::string& schemaName) const {
    const PWParsedObject::Part& schema = table->schemaPart();
    // Without a written schema two stored names are compared, so they are treated as quoted and
    // letter case counts in PostgreSQL and Oracle. If the view lies in Sales, its unqualified
    // tables match Sales there, not sales. A view without a schema matches just the empty schema
    // name.
    return schema.present() ? compareSchemaTableName(schemaName, schema.text, schema.quoted())
                            : compareSchemaTableName(schemaName, getModelDBSchemaName(), /*quoted=*/true);
}

bool PWModelView::refersTo(const PWParsedObject& reference, const std::string& tableName,
                           const std::string& schemaName) const {
    // Table and schema are judged separately, each by its own quotes. In PostgreSQL,
    // sales."Orders" means Orders in a schema SALES, but not a table orders.
    const PWParsedObject::Part& table = reference.tablePart();
    return compareSchemaTableName(tableName, table.text, table.quoted()) &&
           isTableSchemaMatchParsedObject(&reference, schemaName);
}

bool PWModelView::isReferencingModelObject(const std::string& tableName, const std::string& schemaName) const {
    return std::ranges::any_of(*getParsedTables(),
                               [&](const PWParsedObject* item) { return refersTo(*item, tableName, schemaName); });
}

PWModelRule* PWModelView::modelRuleWithName(const char* name) const {
    return m_rules.withName(name);
}

/// The rule of a table's rules, which a rule's rename asks too.
PWStatus PWModelView::ruleName(const char* name) const {
    const PWStatus status =
        rules::childName(getModel(), PWModelObjectTypeRule, name, nameText(), getModelDBSchemaName(), nullptr);
    return failed(status) ? fail(status, textOrEmpty(name)) : status;
}

PWStatus PWModelView::createModelRule(PWModelRule** out, const char* name) {
    // Null asks for a generated name, while an empty string is kept as given and left for ruleName
    // to judge. The generated name goes through the same check.
    const std::string given =
        name ? name : NewChildNames(*getModel(), PWModelObjectTypeRule).next(nameText(), getModelDBSchemaName());
    if (auto status = ruleName(given.c_str()); failed(status)) return status;
    // The list owns the rule from here on; the caller's pointer is borrowed, and out may be null.
    PWModelRule* rule = m_rules.append(std::make_unique<PWModelRule>(getModel(), given, this));
    letStepsGoAfterPlainChange(*this);
    if (out) *out = rule;
    return succeed();
}

PWStatus PWModelView::cmdCreateModelRule(PWModelRule** out, const char* name, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // Has to be alive while createModelRule runs, because that ends in letStepsGoAfterPlainChange,
    // and this change is a recorded step, not a plain one.
    const PWUndoManager::StepInProgress step(getModel());
    PWModelRule* rule = nullptr;
    if (auto status = createModelRule(&rule, name); failed(status)) return status;
    record<CMDCreateModelRule>(getModel(), commands, this, rule);
    if (out) *out = rule;
    return succeed();
}

PWStatus PWModelView::cmdDeleteModelRule(PWModelRule* rule, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // Read before the removal, after which the rule has no position left to record. For a rule
    // that is not listed, the removal fails and nothing is recorded.
    const int index = indexOfModelRule(rule);
    if (auto status = removeModelRule(rule); failed(status)) return status;
    return record<CMDDeleteModelRule>(getModel(), commands, this, rule, index);
}

// Ownership passes once both checks have succeeded; after a refusal the rule still belongs to the
// caller.
PWStatus PWModelView::insertModelRule(PWModelRule* rule, int index) {
    if (!plotweave::isFreeChild(*this, rule)) return fail(PWStatusModelRuleNotExist);
    if (auto status = ruleName(rule->getName()); failed(status)) return status;
    m_rules.insert(std::unique_ptr<PWModelRule>(rule), index);
    letStepsGoAfterPlainChange(*this);
    return PWStatusSuccess;
}

PWStatus PWModelView::removeModelRule(PWModelRule* rule) {
    // take yields null for a rule that is not in the list. Otherwise release gives up ownership
    // without destroying the rule, so the caller's pointer stays valid and the caller must see to
    // its deletion.
    return m_rules.take(rule).release() ? succeed() : fail(PWStatusModelRuleNotExist);
}

int PWModelView::indexOfModelRule(const PWModelRule* rule) const {
    return m_rules.indexOf(rule);
}

void PWModelView::delModelRule(int index) {
    // The released pointer is dropped, not deleted: whoever calls this must already hold the rule,
    // for instance from modelRuleAtIndex.
    static_cast<void>(m_rules.takeAt(index).release());
}

void PWModelView::delModelRule(PWModelRule* rule) {
    const int position = indexOfModelRule(rule);
    // An unlisted rule has position -1, which requireListed turns into a recorded refusal before
    // anything is removed.
    if (succeeded(plotweave::requireListed(*this, position, PWModelObjectTypeRule))) delModelRule(position);
}
