#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Records.h"
#include "plotweave/model/OwningList.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/model/view/FormerName.h"
#include "plotweave/model/view/PWParserSelectSQL.h"
#include "plotweave/model/view/ViewOptions.h"

class PWDiagramView;
class PWModelDBSchema;

namespace plotweave {
struct SchemaLink;
}  // namespace plotweave
class PWModelRule;

/// A database view: a SELECT text with its analysis, the options of each database, and PostgreSQL's rules. The text is
/// kept as written, whether or not it parses. The model owns the view, and the view its rules.
class PWModelView : public PWModelObject {
public:
    PWModelView(PWModel* model, std::string name);
    ~PWModelView() override;

    /// Refuses an empty name and one that another object of the schema holds. Only `cmdRename` rewrites the views that
    /// read this one.
    PWStatus rename(const char* newName, const char* newSchemaName) override;
    void setAllSyncStatus(PWModelSyncStatus status) override;

    /// Whether the SQL export includes the view. Not saved.
    bool getExportSQL() const { return m_exportSQL; }
    void setExportSQL(bool exportSQL) { m_exportSQL = exportSQL; }

    // Options. The setters only store: no history, status, redraw or message.

    const plotweave::ViewOptions& options() const { return m_options; }
    void setOptions(plotweave::ViewOptions options) { m_options = std::move(options); }
    std::string getViewOwner() const { return m_options.viewOwner; }
    void setViewOwner(std::string value) { m_options.viewOwner = std::move(value); }
    std::string getAlgorithm() const { return m_options.algorithm; }
    void setAlgorithm(std::string value) { m_options.algorithm = std::move(value); }
    std::string getSecurity() const { return m_options.security; }
    void setSecurity(std::string value) { m_options.security = std::move(value); }
    std::string getDefiner() const { return m_options.definer; }
    void setDefiner(std::string value) { m_options.definer = std::move(value); }
    std::string getCheckOption() const { return m_options.checkOption; }
    void setCheckOption(std::string value) { m_options.checkOption = std::move(value); }
    bool getSchemaBound() const { return m_options.schemaBound; }
    void setSchemaBound(bool value) { m_options.schemaBound = value; }
    bool getEncrypted() const { return m_options.encrypted; }
    void setEncrypted(bool value) { m_options.encrypted = value; }
    bool getViewMetadata() const { return m_options.viewMetadata; }
    void setViewMetadata(bool value) { m_options.viewMetadata = value; }
    bool getWithCheckOption() const { return m_options.withCheckOption; }
    void setWithCheckOption(bool value) { m_options.withCheckOption = value; }
    bool getForceOnCreate() const { return m_options.forceOnCreate; }
    void setForceOnCreate(bool value) { m_options.forceOnCreate = value; }
    bool getRestrictQuery() const { return m_options.restrictQuery; }
    void setRestrictQuery(bool value) { m_options.restrictQuery = value; }
    bool getReadOnly() const { return m_options.readOnly; }
    void setReadOnly(bool value) { m_options.readOnly = value; }
    bool getCheckOptionORA() const { return m_options.checkOptionORA; }
    void setCheckOptionORA(bool value) { m_options.checkOptionORA = value; }
    std::string getConstraintName() const { return m_options.constraintName; }
    void setConstraintName(std::string value) { m_options.constraintName = std::move(value); }

    // The schema; null, or a null or empty name, stands for none.

    PWModelDBSchema* getModelDBSchema() const { return m_schema; }
    std::string getModelDBSchemaName() const override;
    /// Changes only the link and the schemas' counts, and tells the host; the connectors of the views that read it
    /// there, or read it no longer, and its own, follow, and where one changes the history lets its steps go. A schema
    /// that the view may not keep (`plotweave::mayKeep`: for a view of the model, one in the model's list) is refused
    /// with `PWStatusModelDBSchemaNotExist`; null stands for none. A view of the model is refused, as
    /// `cmdSetModelDBSchema` refuses it, where its name or that of one of its rules is taken there.
    PWStatus setModelDBSchema(PWModelDBSchema* schema);
    /// Moves the view so that every SELECT still means what it meant: its own unqualified tables get the schema that it
    /// leaves, and the views that read it follow. A schema left empty is deleted in the same step. Refuses a schema of
    /// another model with `PWStatusModelDBSchemaNotExist`.
    PWStatus cmdSetModelDBSchema(PWModelDBSchema* schema, CMDList* commands = nullptr);
    /// Also creates the schema if need be. Refused when this view's name is taken there, as a new view's would be.
    PWStatus cmdSetModelDBSchema(const char* schemaName, CMDList* commands = nullptr);

    // The SELECT text.

    std::string getSelectSQL() const { return m_selectSQL; }
    /// Stores and analyses the text, redraws the view's boxes and brings their connectors in line with it, recording
    /// nothing; where that changes a connector, the history lets its steps go.
    PWStatus setSelectSQL(std::string text);
    /// Also brings the connectors of the view's boxes in line.
    PWStatus cmdSetSelectSQL(std::string text, CMDList* commands = nullptr);
    /// Analyses the stored text again, `text`, in the model's dialect, as after a change of the database type. What
    /// the view reads is what its stored text names, so another text changes nothing and is refused with
    /// `PWStatusModelViewNotExist`, recorded.
    PWStatus parseSelectSQL(const std::string& text);

    // What the SELECT names; see `PWParsedObjectList`. The objects are destroyed by the next analysis.

    const std::vector<PWParsedObject*>* getParsedFields() const {
        return m_analysis.getParsedObjects(PWParsedObjectListFields);
    }
    int numberOfParsedFields() const { return m_analysis.numberOfParsedObjects(PWParsedObjectListFields); }
    int indexOfParsedField(const PWParsedObject* object) const {
        return m_analysis.indexOfObjectInParsedObjects(PWParsedObjectListFields, object);
    }
    const std::vector<PWParsedObject*>* getParsedTables() const {
        return m_analysis.getParsedObjects(PWParsedObjectListTables);
    }
    int numberOfParsedTables() const { return m_analysis.numberOfParsedObjects(PWParsedObjectListTables); }
    int indexOfParsedTable(const PWParsedObject* object) const {
        return m_analysis.indexOfObjectInParsedObjects(PWParsedObjectListTables, object);
    }
    const std::vector<PWParsedObject*>* getParsedOthers() const {
        return m_analysis.getParsedObjects(PWParsedObjectListOthers);
    }
    int numberOfParsedOthers() const { return m_analysis.numberOfParsedObjects(PWParsedObjectListOthers); }
    int indexOfParsedOther(const PWParsedObject* object) const {
        return m_analysis.indexOfObjectInParsedObjects(PWParsedObjectListOthers, object);
    }
    const std::vector<PWParsedObject*>* getOrderedParsedObjects() const {
        return m_analysis.getParsedObjects(PWParsedObjectListOrdered);
    }
    int numberOfOrderedParsedObjects() const { return m_analysis.numberOfParsedObjects(PWParsedObjectListOrdered); }
    int indexOfOrderedParsedObject(const PWParsedObject* object) const {
        return m_analysis.indexOfObjectInParsedObjects(PWParsedObjectListOrdered, object);
    }
    const PWParserSelectSQL& analysis() const { return m_analysis; }

    // Whether a name in the SELECT, written with or without quotes, means an object's name.

    /// Letter case counts only for quoted names of PostgreSQL and Oracle.
    bool compareFieldName(const std::string& a, const std::string& b, bool quoted) const;
    /// Letter case also counts in a case-sensitive MySQL or MariaDB model.
    bool compareSchemaTableName(const std::string& a, const std::string& b, bool quoted) const;
    /// A reference without a schema lies in the view's own.
    bool isTableSchemaMatchParsedObject(const PWParsedObject* table, const std::string& schemaName) const;
    /// Whether `reference` names the table or view `tableName` of that schema.
    bool refersTo(const PWParsedObject& reference, const std::string& tableName, const std::string& schemaName) const;
    /// Whether any FROM item does.
    bool isReferencingModelObject(const std::string& tableName, const std::string& schemaName) const;

    // Rewriting the SELECT after `object`, a table or view that it reads, has changed. Only the names are replaced, and
    // a text that stays the same records nothing. An `object` that the model does not hold is refused.

    /// A column has a new name, which comes first. Where that renames a column of this view, its readers follow.
    PWStatus cmdUpdateModelField(std::string newName, std::string oldName, PWModelObject* object,
                                 CMDList* commands = nullptr);
    PWStatus cmdUpdateModelTable(PWModelObject* object, std::string oldName, CMDList* commands = nullptr);
    PWStatus cmdUpdateModelSchema(PWModelObject* object, std::string oldSchemaName, CMDList* commands = nullptr);
    /// Both at once: the references to `former` get the object's present name and schema. An object that is not a
    /// table or view of the model is refused with its kind's "does not exist".
    PWStatus cmdUpdateReferences(const PWModelObject& object, const plotweave::FormerName& former,
                                 CMDList* commands = nullptr);
    /// This view has left a schema: its unqualified tables get that schema's name.
    PWStatus cmdUpdateModelSchemaSelf(std::string oldSchemaName, CMDList* commands = nullptr);
    /// Replaces a range of `text` by `name`, quoted always or else as the host sees fit. A range outside the text is
    /// ignored.
    void replaceString(std::string& text, int start, int length, const std::string& name, bool quoted) const;

    // Rules. An index outside the list gives null, an absent rule the index -1.

    const PWList<PWModelRule>* getRules() const { return &m_rules.items(); }
    int numberOfModelRules() const { return m_rules.size(); }
    PWModelRule* modelRuleAtIndex(int index) const { return m_rules.at(index); }
    int indexOfModelRule(const PWModelRule* rule) const;
    PWModelRule* modelRuleWithName(const char* name) const;
    /// Refuses an empty name, and one that the database's rules find taken, as a rule's rename does
    /// (`rules::childName`: in PostgreSQL, that of another of the view's rules). Null makes the rule under the first
    /// free `Rule N`.
    PWStatus createModelRule(PWModelRule** out, const char* name);
    PWStatus cmdCreateModelRule(PWModelRule** out, const char* name, CMDList* commands = nullptr);
    PWStatus cmdDeleteModelRule(PWModelRule* rule, CMDList* commands = nullptr);
    /// These take ownership, and refuse a new rule of a name that `createModelRule` refuses. An index outside the list
    /// appends.
    PWStatus addModelRule(PWModelRule* rule) { return insertModelRule(rule, -1); }
    PWStatus insertModelRule(PWModelRule* rule, int index);
    /// These hand ownership to the caller. The first records its status, and the last a refusal of a rule that the
    /// list does not hold.
    PWStatus removeModelRule(PWModelRule* rule);
    void delModelRule(int index);
    void delModelRule(PWModelRule* rule);

    PWStatus save(GModelView* record) const;
    /// Reads all but the name, which the constructor took. An unknown schema counts as none.
    PWStatus load(const GModelView* record);

    // SQL; defined in sql/view/. None of these fails.

    /// The bare SELECT, unless the buffer has `standaloneIndexesAndViews`.
    PWStatus getCreateSQL(PWSQL& sql);
    PWStatus getDropSQL(PWSQL& sql);
    /// Whether one of `properties` differs so that the view has to be defined anew. `param` is not read.
    bool getDiff(const PWSQL& sql, const PWModelView* other, PWModelObjectConditionParam param,
                 const std::vector<PWModelObjectProperty>& properties) const;
    /// The view keeps its name, and its rules are not compared.
    PWStatus getAlterSQL(PWSQL& sql, PWModelView* wanted);

    // The view's boxes; defined in diagram/.

    /// Null when there is no active diagram, or no box on it.
    PWDiagramView* getActiveDiagramView() const;
    void invalidateSurfaceInActiveDiagram();
    void invalidateSurfaceInAllDiagrams();

private:
    PWStatus ruleName(const char* name) const;
    void nameDidChange() override;
    /// `setModelDBSchema` once the schema has passed, and for the history, which puts back the link that it recorded.
    void linkModelDBSchema(PWModelDBSchema* schema);
    /// `setModelDBSchema` and `setSelectSQL` without the connectors, for load and for the undoable edits, which
    /// renew them themselves.
    PWStatus storeModelDBSchema(PWModelDBSchema* schema);
    void storeSelectSQL(std::string text);
    PWStatus renameInPlace(const char* newName, const char* newSchemaName) override;

    /// Tells the host of changed properties if the active diagram's box is selected; defined in diagram/.
    void notifySelectedBox();

    friend class CMDSetModelViewDBSchema;
    friend class CMDSetModelViewSelectSQL;
    friend struct plotweave::SchemaLink;

    PWModelDBSchema* m_schema = nullptr;
    bool m_exportSQL = true;
    std::string m_selectSQL;
    PWParserSelectSQL m_analysis;
    plotweave::ViewOptions m_options;
    plotweave::OwningList<PWModelRule> m_rules;
    /// The rules that `load` replaced. Commands in the history may still point at them.
    std::vector<std::unique_ptr<PWModelRule>> m_replacedRules;
};

/// The server's default owner or definer, "" when the buffer does not say; defined in sql/view/.
std::string getViewOwnerDefault(const PWSQL& sql);
