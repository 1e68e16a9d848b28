#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/PWMessage.h"
#include "plotweave/base/PWMode.h"
#include "plotweave/base/PWStatus.h"
#include "plotweave/base/PWTypes.h"
#include "plotweave/base/Records.h"
#include "plotweave/base/VectorList.h"
#include "plotweave/dialect/PWModelObjectProperty.h"
#include "plotweave/model/OwningList.h"
#include "plotweave/model/view/FormerName.h"
#include "plotweave/undo/CMDBase.h"

class PWControl;
class PWDiagram;
class PWDiagramObject;
class PWDiagramRelation;
class PWModelDBSchema;
class PWModelField;
class PWModelRelation;
class PWModelTable;
class PWModelView;
class PWPaper;
class PWParsedObject;
class PWUndoManager;
class CMDSetModelCaseSensitivity;
class CMDSetPage;
class CMDStoreDatabaseType;

namespace plotweave {
class DiagramPresenceCommand;
class ModelBuilding;
class RegistryCommand;
}  // namespace plotweave

/// How one control shows one diagram, kept while the control shows another.
struct PWCoordinateMap {
    PWControl* control = nullptr;  ///< May have been detached and destroyed since.
    PWDiagram* diagram = nullptr;
    _PWPoint origin{};
    double zoom = 1.0;
    PWMode mode = PWModeSelect;
    PWModeShape shapeMode = PWModeShapeNone;
    PWModeShape previousShapeMode = PWModeShapeNone;
};

/// One database design, and the host's way in: it owns the schemas, tables, views, relations, diagrams, the paper
/// and the undo history. Use it from one thread only.
///
/// An operation whose name begins with `cmd` applies its change at once and records it: in `commands` when that
/// is given (the caller then owns the commands), else in the history. The others change the model without
/// history. A failure is returned and, unless said otherwise, kept as the last status with a localised text.
/// An `out` pointer may be null and is written only on success.
class PWModel {
public:
    /// A type that names none is taken as that of a design, and a level that names none as the physical one; the
    /// refusal is the new model's last status.
    PWModel(PWModelType type, PWModelLevel level);
    PWModel(const PWModel&) = delete;
    PWModel& operator=(const PWModel&) = delete;
    ~PWModel();

    // Settings. The setters of the design's level, database and case rule tell the host, but convert nothing, except
    // that a change of one of them renames apart, as the undoable forms do, the objects whose names the new rules make
    // share a namespace, so that a model never holds names that its load would refuse; no step is recorded for it,
    // and the history is let go, since its steps could put back names that the new rules forbid. A value that names
    // none is refused with `PWStatusModelInvalidFileFormat`, as a file that holds one is: the setters that answer no
    // status record the refusal as the last status and change nothing.

    PWModelType getModelType() const { return m_modelType; }
    void setModelType(PWModelType type);
    PWModelLevel getModelLevel() const { return m_modelLevel; }
    void setModelLevel(PWModelLevel level);
    DatabaseType getDatabaseType() const { return m_databaseType; }
    PWStatus setDatabaseType(DatabaseType type);
    int getDatabaseVersion() const { return m_databaseVersion; }
    void setDatabaseVersion(int version);
    ServerEdition getServerEdition() const { return m_serverEdition; }
    /// Kept only while the database type is SQL Server: set the type first.
    void setServerEdition(ServerEdition edition);
    PWModelCaseSensitivity getModelCaseSensitivity() const { return m_caseSensitivity; }
    void setModelCaseSensitivity(PWModelCaseSensitivity sensitivity);
    /// True only while a file from before the case rules is being read.
    bool getForceCaseSensitive() const { return m_forceCaseSensitive; }
    /// The format version of the file that the model came from.
    int getModelVersion() const { return m_modelVersion; }
    /// Whether the model's level and database offer `property`.
    bool supportProperty(PWModelObjectProperty property) const;

    bool getIncludeSheetBorder() const { return m_includeSheetBorder; }
    void setIncludeSheetBorder(bool include);
    bool getIncludeGridlines() const { return m_includeGridlines; }
    void setIncludeGridlines(bool include);
    bool getSnapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool snap) { m_snapToGrid = snap; }
    bool getHighlight() const { return m_highlight; }
    void setHighlight(bool highlight) { m_highlight = highlight; }
    bool getHighlightWithRelation() const { return m_highlightWithRelation; }
    void setHighlightWithRelation(bool highlight) { m_highlightWithRelation = highlight; }
    /// Whether a new column gets a type guessed from its name.
    bool getGuessField() const { return m_guessField; }
    void setGuessField(bool guess) { m_guessField = guess; }

    /// The model's own paper, valid until the next `setPaper`. It is read only: a host changes the paper by handing a
    /// changed copy to `setPaper` or `cmdSetPage`, which check its margins and that the diagrams' objects stay on it.
    const PWPaper* getPaper() const { return m_paper.get(); }
    /// Takes a copy of `paper`, unless the rules of papers refuse it (`PWStatusPaperMarginsTooLarge`: its margins
    /// exceed it, or it is none of the supported ones) or a diagram's objects would not fit on its pages
    /// (`PWStatusObjectsOutsideDiagram`). A null paper is refused as one whose margins do not fit. Another paper taken
    /// lets the history go, as a step recorded before could put back a diagram that the new sheet does not hold;
    /// `cmdSetPage` keeps it.
    PWStatus setPaper(const PWPaper* paper);
    /// `setPaper` that answers nothing: it refuses what `setPaper` refuses, a paper whose pages the diagrams' objects
    /// pass too, and records the refusal as the last status.
    void restorePaper(const PWPaper& paper);
    PWStatus cmdSetPage(const PWPaper* paper);

    // History. While a macro of the undo manager is open, `undo`, `redo` and `gotoCommand` change nothing and record
    // `PWStatusMacroAlreadyStarted`.

    PWUndoManager* getUndoManager() const { return m_undoManager.get(); }
    void undo();
    void redo();
    /// Undoes or redoes until `command` is the last one done; null, or a command that the history does not hold,
    /// undoes everything.
    void gotoCommand(CMDBase* command);
    /// Empties the history; the current state counts as saved.
    void resetHistory();
    int getUndoCount() const;
    int getRedoCount() const;
    bool getModified() const;

    // Status and localised texts.

    PWStatus getLastStatus() const { return m_lastStatus; }
    /// Valid until the next status is recorded.
    const char* getLastStatusMessage() const { return m_lastStatusText.c_str(); }
    /// Records `status` with a copy of `text` (null: none) and returns it.
    PWStatus setLastStatus(PWStatus status, const char* text);
    /// Records success and returns it.
    PWStatus succeed();
    /// Records `status` with the localised text of its own key and returns it:
    /// `return model.fail(PWStatusNameUsedByOtherObject, name);`. The status decides what fills the text: `argument`
    /// for a key that takes a text, as `docs/localisation-keys.md` lists them, and otherwise what its key takes.
    PWStatus fail(PWStatus status, const char* argument = "");
    /// Records `status` with the text of the key that names `what` was refused, and returns it.
    PWStatus refuse(PWStatus status, plotweave::Refused what);
    /// `function` answers a key with a printf format, or with null when it has none.
    void registerLocalizedFormatFunction(const char* (*function)(const char* key)) { m_formatFunction = function; }
    /// The host's format for `key`, filled with the further arguments; `key` itself when there is no format.
    /// All models share the buffer of the result: copy it before the next call.
    const char* getLocalizedString(const char* key, ...) const;

    // Messages to the host. They are sent synchronously, and an address in them holds only during the call.

    /// Replaces the function that receives the messages of the model and its history; null stops them.
    void registerCallback(void* context, PWCallback function);
    void DoCallback(PWMessage message, unsigned long p1, long p2) const;
    void notifyObjectListChanged(PWMsgUpdateObject update) const;
    void notifySelectionChanged(PWDiagramObject* object, bool selected) const;
    void notifyCopy(void* data, int length, const char* text) const;
    void notifyPaste(PWControl* control) const;
    void notifyDatabaseInfoChanged() const;
    void notifyBeforeMacro() const;
    void notifyAfterMacro() const;
    /// While set, `notifyPropertiesChanged` sends nothing.
    bool getIgnoreNotifyPropertiesChanged() const { return m_ignoreNotifyPropertiesChanged; }
    void setIgnoreNotifyPropertiesChanged(bool ignore) { m_ignoreNotifyPropertiesChanged = ignore; }

    // Messages that concern diagram objects or go to every control; defined in diagram/ and control/.

    /// `object` may be null. Another model's object is refused with `PWStatusDiagramObjectNotExist`, recorded; for one
    /// of this model's that no diagram holds, nothing is sent.
    void notifyPropertiesChanged(PWDiagramObject* object);
    void notifyDirtyRect(_PWRect rect);
    void notifyFullScreenDirtyRect();
    void notifyCursorChanged(PWCursor cursor);
    void repaint();
    void repaintNavigator(_PWRect rect);
    /// Has the controls repaint what changed on the active diagram, if there is one.
    void flushActiveDiagram();

    // The model file.

    /// Writes the model to `path`, replacing the file only once the new one is complete.
    /// On failure the old file is untouched and the model still counts as modified.
    PWStatus save(const char* path);
    /// Replaces the settings, objects and history by those of the file. A file that does not parse or is too new
    /// leaves the model as it was; one whose objects are refused leaves what was read until then. A value or a name
    /// that earlier versions took and the rules now refuse costs only that value, or is read under a derived name.
    PWStatus load(const char* path);
    /// Fills an empty record.
    PWStatus save(GModel& record);
    PWStatus load(GModel& record);

    // The SQL script; defined in sql/.

    /// Writes the script that creates the tables and views marked for export, after dropping them if `withDrop`, and
    /// then marks every table for export again. A `databaseVersion` of 0 is the model's; `defaultSchemaName` is for
    /// objects in no schema. The other flags are those of `PWSQLParams`. A file that cannot be opened gives
    /// `PWStatusModelInvalidFileFormat`, one that cannot be written `PWStatusFileAccessError`; the marks then stay.
    /// An object that cannot be written, such as a relation without its target table, is left out of the script, which
    /// is written all the same; the call then fails with the first such object's status and text, which name it.
    PWStatus exportSQL(const char* path, int databaseVersion, ServerEdition serverEdition,
                       const std::string& defaultSchemaName, bool useDBSchemaName, bool withDrop, bool dropCascade,
                       bool withPrimaryKey, bool withForeignKeys, bool withUniques, bool withIndexes,
                       bool withCharsetCollation, bool withAutoIncValue, bool withTriggers, bool withChecks,
                       bool withExcludes, bool withRules);

    // The clipboard, which is the host's; defined in clipboard/.

    /// Sends the selection of the active diagram as `PWMessageCopy`. With `commands` it also takes the selection off
    /// the diagram; the design keeps its objects. If one of those cannot be saved, nothing is sent or taken.
    PWStatus copy(CMDList* commands = nullptr);
    PWStatus cut(CMDList* commands);
    PWStatus cmdCut();
    /// Takes back the bytes of a `PWMessageCopy`, of this model or another. Tables, views and relations that are all
    /// here unchanged, and not on the active diagram, only get boxes and connectors; otherwise all are added as copies,
    /// under free names. Then the whole model is brought to its level. `point` is in the pixels of `control`; a
    /// negative x means none. Bytes that do not parse change nothing. Fails only for a control that is not attached to
    /// the model, and for no `commands`, with `PWStatusDiagramNotExist`, before anything changes; no control is no
    /// fault.
    PWStatus paste(CMDList* commands, const void* data, int length, _PWPoint point, PWControl* control);
    PWStatus cmdPaste(const void* data, int length, _PWPoint point, PWControl* control);

    /// These point a record's references at a new name, comparing exactly: those of the first box or connector that
    /// matches, or those of every relation.
    static void replaceGDiagramTableName(GModel& record, std::string oldName, std::string newName,
                                         std::string schemaName);
    static void replaceGDiagramViewName(GModel& record, std::string oldName, std::string newName,
                                        std::string schemaName);
    static void replaceGDiagramRelationName(GModel& record, std::string oldName, std::string newName);
    static void replaceGModelRelationTableName(GModel& record, std::string oldName, std::string newName,
                                               std::string schemaName);

    // Registries, in the order of insertion. An index outside a list gives null, an absent object the index -1.
    // A list returned here is the registry itself, as it is at each moment (see `PWList`).

    const PWList<PWModelTable>& getModelTables() const { return m_tables.items(); }
    int numberOfModelTables() const { return m_tables.size(); }
    PWModelTable* modelTableAtIndex(int index) const { return m_tables.at(index); }
    int indexOfModelTable(const PWModelTable* table) const;

    const PWList<PWModelView>& getModelViews() const { return m_views.items(); }
    int numberOfModelViews() const { return m_views.size(); }
    PWModelView* ModelViewAtIndex(int index) const { return m_views.at(index); }
    int indexOfModelView(const PWModelView* view) const;

    const PWList<PWModelRelation>& getModelRelations() const { return m_relations.items(); }
    int numberOfModelRelations() const { return m_relations.size(); }
    PWModelRelation* modelRelationAtIndex(int index) const { return m_relations.at(index); }
    int indexOfModelRelation(const PWModelRelation* relation) const;

    const PWList<PWModelDBSchema>& getModelDBSchemas() const { return m_schemas.items(); }
    int numberOfModelDBSchema() const { return m_schemas.size(); }
    PWModelDBSchema* modelDBSchemaAtIndex(int index) const { return m_schemas.at(index); }
    int indexOfModelDBSchema(const PWModelDBSchema* schema) const;

    /// Appends a table, view, relation or schema, which the model then owns. Null is refused with
    /// `PWStatusModelTableNotExist`, and another kind, such as a column, with its kind's "does not exist", since no
    /// list of the model would own it; so is an object of another model, or one that a step holds. Its name is asked
    /// through `rules::registryName`, as the `cmd` creators and load ask it: a schema, table or view of an empty name,
    /// a schema named as another and a table or view named as an object of its schema's namespace
    /// (`isAvailableTableName`) are refused with `PWStatusNewNameCannotBeEmpty` or `PWStatusNameUsedByOtherObject`; in
    /// a design document, a relation named as another object of its namespace with `PWStatusModelRelationAlreadyExist`,
    /// as creation refuses it. A relation without a table at either end is refused with `PWStatusModelTableNotExist`,
    /// as its setters refuse to let go of one. A refused object stays the caller's. One taken lets the history go, as
    /// a step recorded before could take out what it names, or put back an object of its name.
    PWStatus addModelObject(PWModelObject* object);
    /// The same at `position` of its list, or at the end when that is outside the list.
    PWStatus insertModelObject(PWModelObject* object, int position);
    /// Where the object stands in its list; -1 when the model does not hold it.
    int indexOfModelObject(const PWModelObject* object) const;
    /// Takes the object out, and nothing that hangs on it; the caller then owns it. What another record names stays,
    /// as a database keeps a table that a key references, since the file would name what it no longer holds: a table
    /// that a relation names, or a table, view or relation that a diagram shows, is refused with
    /// `PWStatusModelObjectInUse`, and a schema that holds a table or view with `PWStatusModelDBSchemaNotEmpty`, each
    /// recorded with the object's name. The `cmd` deletions take all that along. An object of a kind that the model
    /// holds in none of its lists, such as a column, is refused with `PWStatusModelTableNotExist`.
    PWStatus removeModelObject(PWModelObject* object);
    /// The same for a relation, without message; a refusal is recorded.
    void delModelRelation(int index);
    void delModelRelation(PWModelRelation* relation);
    /// Keeps a deleted schema, which tables or views still point to, alive for as long as they can be.
    void retireModelDBSchema(std::unique_ptr<PWModelObject> schema);

    // Lookups. They go through indexes and answer as a walk in list order would. Names compare by the case rule
    // of the stored object; a null or empty schema name stands for "in no schema".

    PWModelDBSchema* modelDBSchemaWithName(const char* name) const;
    PWModelTable* modelTableWithNameAndSchema(const char* name, const char* schemaName) const;
    PWModelView* modelViewWithNameAndSchema(const char* name, const char* schemaName) const;
    /// `tableName` counts only where foreign keys are named per table: in PostgreSQL and, unless empty, in SQLite.
    PWModelRelation* modelRelationWithNameTableAndSchema(const char* name, const char* tableName,
                                                         const char* schemaName) const;
    /// The relation of that name between those tables whose column lists begin with the given ones.
    PWModelRelation* modelRelationWithAllAttributes(const char* name, PWModelTable* source,
                                                    const std::vector<PWModelField*>& sourceFields,
                                                    PWModelTable* target,
                                                    const std::vector<PWModelField*>& targetFields) const;
    /// Appends each relation that uses the column at either end.
    void getModelRelationsWithField(const PWModelField* field, std::vector<PWModelRelation*>& out) const;
    /// Replaces the contents of `out`.
    void getModelRelationsWithSourceTable(const PWModelTable* table, std::vector<PWModelRelation*>& out) const;
    /// The relations whose source, or target, is `table`; valid until a relation comes, goes or changes an end. None
    /// for null or a table of another model, even where a relation of this model reaches it.
    const std::vector<PWModelRelation*>& relationsFrom(const PWModelTable* table) const;
    const std::vector<PWModelRelation*>& relationsTo(const PWModelTable* table) const;
    /// Each relation with `table` at either end, once.
    std::vector<PWModelRelation*> relationsOf(const PWModelTable* table) const;
    /// A relation that the model holds calls this after storing another source or target table. Null, another model's,
    /// and one that the model does not hold (taken out by a step, or never added) change nothing, and
    /// `PWStatusModelRelationNotExist` is recorded.
    void relationEndsDidChange(PWModelRelation* relation);

    // Whether a new object of the kind may take the name in the owner named by `table` and `schema`: the rule that
    // the creators and renames ask, under the namespace rules of the database. So the empty name is free only for a
    // kind that may be nameless (a relation, index, unique, check or exclusion constraint). When the name is refused,
    // `found` receives the first object that clashes, if one does; otherwise it is left alone.

    bool isAvailableTableName(const std::string& name, const std::string& schema,
                              PWModelObject** found = nullptr) const;
    bool isAvailableViewName(const std::string& name, const std::string& schema, PWModelObject** found = nullptr) const;
    bool isAvailableRelationName(const std::string& name, const std::string& table, const std::string& schema,
                                 PWModelObject** found = nullptr) const;
    bool isAvailableCheckName(const std::string& name, const std::string& table, const std::string& schema,
                              PWModelObject** found = nullptr) const;
    bool isAvailableExcludeName(const std::string& name, const std::string& table, const std::string& schema,
                                PWModelObject** found = nullptr) const;
    bool isAvailableIndexName(const std::string& name, const std::string& table, const std::string& schema,
                              PWModelObject** found = nullptr) const;
    bool isAvailableRuleName(const std::string& name, const std::string& table, const std::string& schema,
                             PWModelObject** found = nullptr) const;
    bool isAvailableTriggerName(const std::string& name, const std::string& table, const std::string& schema,
                                PWModelObject** found = nullptr) const;
    bool isAvailableUniqueName(const std::string& name, const std::string& table, const std::string& schema,
                               PWModelObject** found = nullptr) const;

    // `name` when it is free, else `name`, `separator` and the first free number from 1.

    std::string getAvailableTableName(const std::string& name, const std::string& separator,
                                      const std::string& schema) const;
    std::string getAvailableViewName(const std::string& name, const std::string& separator,
                                     const std::string& schema) const;
    std::string getAvailableRelationName(const std::string& name, const std::string& separator,
                                         const std::string& table, const std::string& schema) const;
    std::string getAvailableCheckName(const std::string& name, const std::string& separator, const std::string& table,
                                      const std::string& schema) const;
    std::string getAvailableExcludeName(const std::string& name, const std::string& separator, const std::string& table,
                                        const std::string& schema) const;
    std::string getAvailableIndexName(const std::string& name, const std::string& separator, const std::string& table,
                                      const std::string& schema) const;
    std::string getAvailableRuleName(const std::string& name, const std::string& separator, const std::string& table,
                                     const std::string& schema) const;
    std::string getAvailableTriggerName(const std::string& name, const std::string& separator, const std::string& table,
                                        const std::string& schema) const;
    std::string getAvailableUniqueName(const std::string& name, const std::string& separator, const std::string& table,
                                       const std::string& schema) const;
    /// The separator that sets a copy apart from its original: " Copy ", "_COPY_" or "_copy_".
    const char* copySeparator() const;

    // Default names: a prefix that suits the level and database, and the first free number from 1.

    std::string getNewDiagramName() const;
    std::string getNewTableName(const std::string& schema) const;
    std::string getNewViewName(const std::string& schema) const;
    std::string getNewRelationName(const std::string& schema, const PWModelTable* source,
                                   const PWModelTable* target) const;

    /// Renames apart, one command each, the objects whose names clash under the case rule now in force.
    PWStatus cmdConvertObjectNamingToCurrentCaseSensitivity(CMDList* commands = nullptr);

    // Creation.

    /// These three ask the name as `addModelObject` does, in no schema, and give `out` null for a refused one. Like it,
    /// they let the history go.
    PWStatus createModelTable(PWModelTable** out, std::string name);
    PWStatus createModelView(PWModelView** out, std::string name);
    PWStatus createModelDBSchema(PWModelDBSchema** out, std::string name);
    /// Creates a relation, and a connector on each diagram that shows both tables; the connectors are appended to
    /// `connectors` and their commands to `commands`, where given. A null name gives the default one; with
    /// `uniqueName` a taken name gets a number instead of being refused with `PWStatusModelRelationAlreadyExist`.
    /// Taken means what `isAvailableRelationName` says, the test that rename and load ask too; a model of a live
    /// database takes any name. Both tables must be the model's:
    /// `PWStatusModelRelationSrcTableNotExist` or `PWStatusModelRelationTarTableNotExist` refuses another. Without
    /// `commands`, a relation made lets the history go, as a step recorded before could take out one of its tables.
    PWStatus createModelAndDiagramRelations(PWModelRelation** out, const char* name,
                                            std::vector<PWDiagramRelation*>* connectors, PWModelTable* source,
                                            PWModelTable* target, bool uniqueName, CMDList* commands);
    /// A null name gives the default one, and a schema that does not exist is created. The name is asked as
    /// `addModelObject` asks it, in the named schema: an empty one is refused as it refuses it, and one that is taken
    /// with `PWStatusModelObjectAlreadyExist`, without a last status.
    PWStatus cmdCreateModelTable(PWModelTable** out, const char* name, const char* schemaName,
                                 CMDList* commands = nullptr);
    PWStatus cmdCreateModelView(PWModelView** out, const char* name, const char* schemaName,
                                CMDList* commands = nullptr);
    /// A null or taken name is refused with `PWStatusModelDBSchemaAlreadyExist`, without a last status; an empty one as
    /// `addModelObject` refuses it.
    PWStatus cmdCreateModelDBSchema(PWModelDBSchema** out, const char* name, CMDList* commands = nullptr);
    /// Refuses a null source table with `PWStatusModelRelationSrcTableNotExist`, and a null target table with
    /// `PWStatusModelRelationTarTableNotExist`.
    PWStatus cmdCreateModelRelation(PWModelRelation** out, const char* name,
                                    std::vector<PWDiagramRelation*>* connectors, PWModelTable* source,
                                    PWModelTable* target, bool uniqueName, CMDList* commands = nullptr);

    // Deletion takes the object out with all that hangs on it: relations, boxes and connectors.

    /// After these four the caller owns the object. What hung on it goes to commands appended to `commands`; when that
    /// is null, it is never put back, the history lets its steps go, and it lives until the history is next cleared.
    PWStatus deleteModelTable(PWModelTable* table, CMDList* commands);
    PWStatus deleteModelView(PWModelView* view, CMDList* commands);
    PWStatus removeModelAndDiagramRelations(PWModelRelation* relation, CMDList* commands);
    PWStatus deleteModelDBSchema(PWModelDBSchema* schema, CMDList* commands);
    /// A schema goes with its last table or view. The SELECT texts of other views stay as they are. Each of these four
    /// refuses null, and an object that is not in this model, with the kind's "does not exist".
    PWStatus cmdDeleteModelTable(PWModelTable* table, CMDList* commands = nullptr);
    PWStatus cmdDeleteModelView(PWModelView* view, CMDList* commands = nullptr);
    PWStatus cmdDeleteModelRelation(PWModelRelation* relation, CMDList* commands = nullptr);
    /// Only an empty schema: one that still holds a table or view is refused with `PWStatusModelDBSchemaNotEmpty`, as
    /// `deleteModelDBSchema` refuses it.
    PWStatus cmdDeleteModelDBSchema(PWModelDBSchema* schema, CMDList* commands = nullptr);

    // Rewriting the SELECT text of the views that read a table or view, after it has changed.

    /// The tables and views that one FROM item of `view` names.
    std::vector<PWModelObject*> objectsReadBy(const PWModelView& view, const PWParsedObject& item) const;
    /// The views whose SELECT has that table or view as a FROM item, in list order.
    std::vector<PWModelView*> viewsReading(const std::string& name, const std::string& schemaName) const;
    /// A column of `owner` has a new name. The new name comes first.
    PWStatus cmdUpdateModelViewFields(std::string newFieldName, std::string oldFieldName, PWModelObject* owner,
                                      CMDList* commands = nullptr);
    PWStatus cmdUpdateModelViewTables(PWModelObject* object, std::string oldName, CMDList* commands = nullptr);
    PWStatus cmdUpdateModelViewSchemas(PWModelObject* object, std::string oldSchemaName, CMDList* commands = nullptr);
    /// For a new name, a new schema or both: exactly the references to `former` get the object's present ones.
    PWStatus cmdUpdateModelViews(PWModelObject* object, const plotweave::FormerName& former,
                                 CMDList* commands = nullptr);

    // Changing the design's settings; defined in convert/. None of these fails but for a value that names none, which
    // is refused as the plain setters refuse it. Below the physical level the type is always the generic one and the
    // version 1.0.0, whatever is asked for.

    /// Converts the column types and renames apart the objects whose names come to clash. Attributes that the new
    /// database lacks stay, unused. Records a step even for the present type.
    PWStatus cmdSetDatabaseType(DatabaseType type, CMDList* commands = nullptr);
    /// Cannot be undone, nor can the change of type and version that it brings about; `commands` is not used. A change
    /// clears the history, so that no undo reaches back across it, and counts as unsaved.
    PWStatus cmdSetModelLevel(PWModelLevel level, CMDList* commands = nullptr);
    PWStatus cmdSetDatabaseVersion(int version, CMDList* commands = nullptr);
    /// Also renames apart the objects whose names come to clash.
    PWStatus cmdSetModelCaseSensitivity(PWModelCaseSensitivity sensitivity, CMDList* commands = nullptr);

    // Conversion; defined in convert/. Each `cmd` operation records one step at most, and passes over an object that it
    // cannot change. Defaults, expressions and SELECT texts stay as they are written.

    /// Makes `target` a copy of this model, converted to the given settings and with an empty history. Fails only as
    /// `save` or `load` does; null, or this model itself, is refused as a load would be.
    PWStatus saveLoadToModel(PWModel* target, PWModelLevel level, DatabaseType type, ServerEdition edition,
                             int version);
    /// Converts all columns or, on a failure, none. MySQL and MariaDB count as one database.
    PWStatus cmdConvertTableFieldsToDatabaseType(const std::vector<PWModelTable*>& tables, DatabaseType from,
                                                 DatabaseType to, CMDList* commands = nullptr);
    /// Takes from the whole model what its level, database and version do not offer, so set those first. Views that it
    /// cannot hold are deleted or, below the physical level, become tables. One that cannot stays, the rest is
    /// converted all the same, and the first such failure is returned and recorded.
    PWStatus cmdConvertObjectsToCurrentPWModelLevel(CMDList* commands = nullptr);
    /// Replaces the view, also in the diagrams, by a table of its name with a typeless column for each of its own. On a
    /// failure, a view that is not the model's own among them, nothing changes.
    PWStatus cmdConvertViewToTable(PWModelView* view, CMDList* commands = nullptr);
    /// Translates the properties of the tables' children from the given settings to the model's; see
    /// `pwConvertModelObjectProperty`. `tables` may be null.
    PWStatus cmdConvertObjectsPropertiesToCurrentPWModelLevel(const std::vector<PWModelTable*>* tables,
                                                              PWModelLevel sourceLevel, DatabaseType sourceType,
                                                              int sourceVersion, ServerEdition sourceEdition,
                                                              CMDList* commands = nullptr);
    /// These three reset the attributes, and delete the children, that the model does not offer. A table in a schema
    /// that has to go is named "schema.table". Null, and an object of another model, are refused with the kind's "does
    /// not exist".
    PWStatus cmdRemovePhysicalTableAttributes(PWModelTable* table, CMDList* commands = nullptr);
    PWStatus cmdRemovePhysicalViewAttributes(PWModelView* view, CMDList* commands = nullptr);
    PWStatus cmdRemovePhysicalRelationAttributes(PWModelRelation* relation, CMDList* commands = nullptr);

    /// Begins an import: pass the returned list to the `cmd` operations that create the objects, then to `endImport`.
    [[nodiscard]] CMDList* startImport();
    /// Converts the tables added since `startImport` from `sourceType` to the model's settings, and records the whole
    /// import as one step, even an empty one. Frees `commands`. `description` is shown as it is, and may be null.
    /// A list that the last `startImport` of this model did not give, such as another model's, is refused with
    /// `PWStatusModelTableNotExist`, recorded, and freed with its commands, whose changes are then in no step: its
    /// commands act on objects that this model's history may outlive.
    void endImport(DatabaseType sourceType, CMDList* commands, const char* description);

    // Diagrams; defined in diagram/.

    const PWList<PWDiagram>& getDiagrams() const { return m_diagrams.list(); }
    /// One of the diagrams, or null.
    PWDiagram* getActiveDiagram() const { return m_activeDiagram; }
    int numberOfDiagrams() const { return static_cast<int>(m_diagrams.size()); }
    PWDiagram* diagramAtIndex(int index) const;
    int indexOfDiagram(const PWDiagram* diagram) const;
    /// Names of diagrams are always compared exactly.
    PWDiagram* diagramWithName(const char* name) const;
    /// Whether a new diagram may take the name: the rule that `createDiagram`, `addDiagram` and a rename ask, which
    /// takes no empty name.
    bool isAvailableDiagramName(std::string name) const;

    /// Refuses an empty name, or one that another diagram has, as a rename does, and makes nothing; `out` is then
    /// left alone. Like every way of adding a diagram, it leaves the active one as it is.
    PWStatus createDiagram(PWDiagram** out, std::string name);
    /// Takes ownership. An index outside the list appends. Refuses null, and a diagram made for another model, that the
    /// list holds already or that a step holds, with `PWStatusDiagramNotExist`; a diagram of an empty name, or of one
    /// that another diagram has, as `createDiagram` refuses it (load reads such a diagram under a derived name); one
    /// with a box or connector of what the model does not hold with the kind's "does not exist", and one with a view
    /// connector of what its view does not read with `PWStatusDiagramObjectNotExist`, as a plain insertion refuses
    /// them. A refused diagram stays the caller's. A diagram taken lets the history go, as `createDiagram`'s does,
    /// since a step recorded before could bring back one of the same name.
    PWStatus addDiagram(PWDiagram* diagram, int index);
    /// Hands ownership to the caller. When it was the active diagram, its neighbour becomes active. Lets the history
    /// go, since a step recorded before could change the diagram or put it back.
    PWStatus removeDiagram(PWDiagram* diagram);
    /// A null diagram changes nothing, and is no failure. A diagram that is not in the list, and an index outside it,
    /// are refused with `PWStatusDiagramNotExist`. So are they by `cmdSetIndexOfDiagram`, which records a step only for
    /// another index; `cmdDeleteDiagram` refuses null too, as `removeDiagram` does.
    PWStatus setIndexOfDiagram(PWDiagram* diagram, int index);
    PWStatus cmdCreateDiagram(PWDiagram** out);
    PWStatus cmdDeleteDiagram(PWDiagram* diagram);
    PWStatus cmdSetIndexOfDiagram(PWDiagram* diagram, int index);
    /// Brings the connectors of the view's boxes in line with what its SELECT reads, in every diagram. Refuses null,
    /// and a view that is not the model's own, with `PWStatusModelViewNotExist`.
    PWStatus cmdUpdateDiagramViewRelations(PWModelView* view, CMDList* commands = nullptr);
    /// Whether a diagram has a box of the table or view, or a connector of the relation.
    bool isShownOnDiagram(const PWModelObject& object) const;

    // The controls and their views of the diagrams; defined in control/.

    /// Stores each control's view of the old diagram and restores its view of the new one, which may be null. With
    /// `force` it does so even for the diagram that is active already. A diagram that is not in the list is refused,
    /// as the last status, and changes nothing.
    void setActiveDiagram(PWDiagram* diagram, bool force = false);
    void setActiveDiagram(int index);

    /// The attached controls, in the order of attaching. Not owned.
    const PWList<PWControl>& getControls() const { return m_controls.list(); }
    /// Safe against a host that attaches or detaches controls from its callback.
    void forEachControl(const std::function<void(PWControl&)>& visit) const;
    /// Called by `PWControl::setModel`. A detached control's maps stay, so attaching it again restores its views. A
    /// control that is null or set to another model is refused, as the last status.
    void addControl(PWControl* control);
    void removeControl(PWControl* control);
    /// For a control that is being destroyed: drops its maps too, lest a new control at its address inherit them.
    void forgetControl(const PWControl* control);
    /// That of the first attached viewer; 1 when there is none.
    double getScalingFactor() const;

    /// Null when the pair has no map. Valid until a diagram or control comes or goes.
    PWCoordinateMap* getCoordinateMap(const PWControl* control, const PWDiagram* diagram);
    PWCoordinateMap* getPreviewCoordinateMap(const PWControl* control, const PWDiagram* diagram);
    /// Stores each attached control's view of the active diagram into its map among `maps`.
    void saveActiveDiagramControlInfoToMaps(std::vector<PWCoordinateMap>& maps) const;

    bool getPreviewMode() const { return m_previewMode; }
    /// Restores the controls' views of the mode that it enters. Those of the mode that it leaves are kept only if
    /// `backUpForPreview` was called first.
    void setPreviewMode(bool on);
    void backUpForPreview();
    void recalPreviewDimension();

private:
    friend class plotweave::ModelIndex;
    // They replay the change with the renames that were recorded with it.
    friend class ::CMDStoreDatabaseType;
    friend class ::CMDSetModelCaseSensitivity;
    friend class ::CMDSetPage;

    /// Puts back a paper that the model had, for undo and redo: it refuses margins that exceed the paper as
    /// `setPaper` does, and records the refusal as the last status, but leaves out the check that the diagrams fit,
    /// since undo and redo restore a whole state, in which they did.
    void putBackPaper(const PWPaper& paper);

    /// The setting alone, without the renames: for loading, and for the steps that replay a change.
    void storeModelLevel(PWModelLevel level);
    PWStatus storeDatabaseType(DatabaseType type);
    void storeModelCaseSensitivity(PWModelCaseSensitivity sensitivity);
    /// `cmdRenameApart` for a plain setter, whose commands are made, and let go, outside the history; then
    /// `forgetStepsOfOtherRules`.
    void renameApartUnrecorded();
    /// Lets the history go, as a plain change of the rules of names leaves no step that leads back across it.
    void forgetStepsOfOtherRules();
    /// Renames apart the objects whose names the rules now in force make share a namespace, and brings the view
    /// connectors in line with what the texts now read; defined in convert/. A change of the database type, the level
    /// or the case rule does this, through the `cmd` operation or the plain setter, which records nothing.
    void cmdRenameApart(CMDList* commands);

    friend class plotweave::RegistryCommand;
    friend class plotweave::ModelBuilding;
    friend class plotweave::DiagramPresenceCommand;

    /// `addDiagram` for a step that puts back a diagram that it took out, under the name that the diagram had; defined
    /// in diagram/.
    PWStatus restoreDiagram(PWDiagram* diagram, int index);

    /// Whether `joinModelObject` asks the object's name, or leaves it to a builder that asks it itself.
    enum class NameRules : bool { Ask, Asked };
    /// `insertModelObject`, which may leave the name to the caller.
    PWStatus joinModelObject(PWModelObject* object, int position, NameRules names);

    /// `insertModelObject` for a step that puts back an object of this model that it took out and no longer holds,
    /// which is not asked what the object names: the step may put that back after the object.
    PWStatus restoreModelObject(PWModelObject* object, int position);
    /// `removeModelObject` for a step, or a deletion, that takes out what names the object as well, in its own order.
    PWStatus takeModelObject(PWModelObject* object);
    /// Refuses, and records, what a plain removal would leave another record naming.
    PWStatus requireUnnamed(const PWModelObject& object);

    /// Silently destroys the diagrams and every object of the design.
    void destroyContents();
    /// Refuses, as `setPaper` does, a paper whose margins leave less than nothing of it.
    PWStatus checkPaper(const PWPaper* paper);
    void loadSettings(const GModel& record);
    PWStatus loadContents(GModel& record);

    // How the model reaches its diagrams and controls; defined in diagram/ and control/.

    /// Makes the attached controls forget the model, which is about to be destroyed.
    void releaseControls();
    /// Gives the pair a new map in each of the two lists.
    void addCoordinateMaps(PWControl* control, PWDiagram* diagram);
    /// Silently destroys every diagram, empties both lists of coordinate maps and leaves no diagram active.
    void destroyDiagrams();
    /// Adds an entry to `record` for each diagram; stops at the first failure.
    PWStatus saveDiagrams(GModel& record);
    /// Creates the record's diagrams, the first one active; stops at the first failure. The diagrams of a live
    /// database then get the connectors that they lack.
    PWStatus loadDiagrams(GModel& record);
    /// Whether every diagram's objects lie within its pages, were each page's drawable area `pageSize`.
    bool diagramsFit(_PWSize pageSize) const;
    /// Puts the connector ends of every diagram on the sides of their boxes, and appends the moves to `commands`: a
    /// table box of a conceptual model draws in the Simple notation, whatever its diagram's, so a change of level may
    /// move its sides.
    void followBoxSides(CMDList& commands);
    /// Takes a copy of a paper that has been checked.
    void storePaper(const PWPaper& paper);
    /// Brings the diagrams' sheets, and the controls' origin, scrollers and preview if a diagram is active, in line
    /// with a new paper.
    void paperDidChange();
    /// Gives `relation` a connector with fresh vertices on each diagram that shows both of its tables. Appends
    /// each to `connectors` and its creation command to `commands`, where given.
    PWStatus createConnectors(PWModelRelation* relation, std::vector<PWDiagramRelation*>* connectors,
                              CMDList* commands);
    /// These take out of every diagram what shows the object (its box with the connectors attached to it, or its
    /// connector, and their linked names), and append the commands that now own all that to `commands`.
    void removeBoxes(PWModelTable* table, CMDList& commands);
    void removeBoxes(PWModelView* view, CMDList& commands);
    void removeConnectors(PWModelRelation* relation, CMDList& commands);

    PWModelType m_modelType;
    PWModelLevel m_modelLevel;
    DatabaseType m_databaseType = DatabaseTypeGeneric;
    int m_databaseVersion;
    ServerEdition m_serverEdition{};
    PWModelCaseSensitivity m_caseSensitivity{};
    int m_modelVersion;
    bool m_forceCaseSensitive = false;

    bool m_includeSheetBorder = true;
    bool m_includeGridlines = true;
    bool m_snapToGrid = false;
    bool m_highlight = true;
    bool m_highlightWithRelation = true;
    bool m_guessField = true;

    plotweave::HostCallback m_callback;
    bool m_ignoreNotifyPropertiesChanged = false;
    const char* (*m_formatFunction)(const char* key) = nullptr;
    PWStatus m_lastStatus = PWStatusSuccess;
    std::string m_lastStatusText;

    std::unique_ptr<PWPaper> m_paper;
    std::unique_ptr<PWUndoManager> m_undoManager;
    std::unique_ptr<plotweave::ModelIndex> m_index;
    plotweave::OwningList<PWModelDBSchema> m_schemas;
    plotweave::OwningList<PWModelTable> m_tables;
    plotweave::OwningList<PWModelView> m_views;
    plotweave::OwningList<PWModelRelation> m_relations;
    std::vector<std::unique_ptr<PWModelObject>> m_retiredSchemas;
    std::vector<PWModelTable*> m_tablesBeforeImport;  ///< Only compared: some may be gone.
    const CMDList* m_importCommands = nullptr;        ///< What the last `startImport` gave; only compared.

    plotweave::VectorList<PWDiagram> m_diagrams;  ///< Owned.
    PWDiagram* m_activeDiagram = nullptr;
    plotweave::VectorList<PWControl> m_controls;
    std::vector<PWCoordinateMap> m_coordinateMaps;
    std::vector<PWCoordinateMap> m_previewCoordinateMaps;
    bool m_previewMode = false;
};
