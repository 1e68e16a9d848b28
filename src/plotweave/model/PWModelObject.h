#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "plotweave/base/PWStatus.h"
#include "plotweave/base/PWTypes.h"
#include "plotweave/dialect/PWModelObjectProperty.h"
#include "plotweave/undo/CMDBase.h"

class PWModel;
class PWModelObject;
class PWSQL;

namespace plotweave {
struct InPlaceRename;
struct ModelObjectAccess;
struct RegistryRename;
class ModelIndex;
struct NameEntry;
struct PlaceEntry;
template <class T>
class OwningList;
}  // namespace plotweave

/// What a comparison or a lookup of related properties is asked about.
struct PWModelObjectConditionParam {
    int version = 0;
    ServerEdition edition{};
    PWModelObject* object = nullptr;
    PWModelObject* otherObject = nullptr;  ///< Of the same kind as `object`; null when there is none.
};

/// The base of everything in a database design: a name, a comment and the result of the last comparison with a
/// live database. An object belongs to its container (the model, a table, an index...) or to the command that
/// took it out.
class PWModelObject {
public:
    PWModelObject(PWModel* model, std::string name, PWModelObjectType type);
    PWModelObject(const PWModelObject&) = delete;
    PWModelObject& operator=(const PWModelObject&) = delete;
    virtual ~PWModelObject();

    /// Null for an object without a name, which is not the same as "". Valid until the next rename.
    const char* getName() const { return m_name ? m_name->c_str() : nullptr; }
    /// The name, "" for an object without one.
    const std::string& nameText() const;
    /// Null for an object without a comment, which is not the same as "". Valid until the next change.
    const char* getComment() const { return m_comment ? m_comment->c_str() : nullptr; }
    PWModel* getModel() const { return m_model; }
    /// The object whose list holds this one; null for an object of a registry and for one that no list holds.
    PWModelObject* getContainer() const { return m_container; }
    /// Whether the model holds the object: it is in one of the model's registries, or is held by an object that is
    /// (a table holds its key outside any list). Constant time: it follows the containers up to the table, view,
    /// relation or schema.
    bool isInModel() const;
    /// Whether a step of the history holds the object, which it took out: only that step puts it back, and no list
    /// takes it from anyone else.
    bool isHeldByStep() const { return m_heldByStep; }
    PWModelObjectType getObjectType() const { return m_objectType; }
    /// The model's database type; -1 for an object without a model.
    DatabaseType getDatabaseType() const;
    /// The name of the schema that the object or its owner lies in; "" for none.
    virtual std::string getModelDBSchemaName() const = 0;

    /// Whether this object's name is compared exactly, or ignoring letter case.
    bool getIsCaseSensitive() const;
    /// Whether `name` is this object's name under its case rule. Null counts as "".
    bool hasName(const char* name) const;

    /// Changes the name without history, after the checks of the object's kind. Tables and views stay in their schema
    /// (`cmdRename` moves them): the name has to be free there, and also in the schema `newSchemaName` where one is
    /// named. A refusal is recorded and leaves the name as it was. The connectors of the views that read a renamed
    /// table, view or schema follow, as the file's would on loading. A new name of a schema, table, view or relation
    /// that the model holds, or of a child of such a table, lets the history go, since a step recorded before could
    /// bring back the name given up, now another's.
    virtual PWStatus rename(const char* newName, const char* newSchemaName) = 0;
    /// `rename` in the object's own schema, for a host that puts a name back: it asks the same rules, so that an empty
    /// or missing name, or one that another object has, is refused and recorded, whatever `shared` says, and the
    /// connectors of the views that read the object follow as they do a rename.
    PWStatus restoreName(const char* name, bool shared = false);
    /// Replaces the comment without history; null removes it.
    PWStatus changeComment(const char* comment);
    /// Called after the comment has changed.
    virtual void notifyPropertiesChange() {}

    /// Renames the object and moves a table or view to `newSchemaName`, rewriting the views that read it, all as
    /// one step. Null stands for the current name or schema. A column is renamed as `cmdRenameModelField` does it,
    /// but not to the empty name. An object without a model has no history to record in, and is refused with its
    /// kind's error status.
    PWStatus cmdRename(const char* newName, const char* newSchemaName, CMDList* commands = nullptr);
    PWStatus cmdChangeComment(const char* comment, CMDList* commands = nullptr);

    PWModelSyncStatus getSyncStatus() const { return m_syncStatus; }
    void setSyncStatus(PWModelSyncStatus status) { m_syncStatus = status; }
    /// Sets the status of the object and of its parts.
    virtual void setAllSyncStatus(PWModelSyncStatus status) { m_syncStatus = status; }
    /// Whether the object takes part in the synchronisation script.
    bool getSyncSelected() const { return m_syncSelected; }
    void setSyncSelected(bool selected) { m_syncSelected = selected; }

    // Pieces of SQL in the dialect of the object's model. A null text counts as "".

    std::string formatIdent(const std::string& name) const;
    std::string formatIdent(const char* name) const;
    /// The quoted schema name and a dot; "" when `qualify` is false or the name is empty.
    std::string formatParentIdent(const std::string& name, bool qualify) const;
    std::string formatParentIdent(const char* name, bool qualify) const;
    /// The qualifier for the buffer's default schema.
    std::string formatParentIdent(const PWSQL& sql) const;
    /// The name as the host would quote it, or `formatIdent` when the host does not answer.
    std::string formatIdentSmart(const std::string& name) const;
    /// The text as it must stand between the quotes of a string literal. The host is asked first.
    std::string escapeStr(const std::string& text) const;
    std::string escapeStr(const char* text) const;
    /// The SQL Server statement that adds or updates the comment of an object of `kind`.
    std::string getCommentSQL_MSSQL(DatabaseType type, int version, PWModelObjectType kind,
                                    const std::string& schemaName, const std::string& tableName,
                                    const std::string& objectName, const std::string& comment) const;

protected:
    /// `rename` without what follows the name, for the undoable rename, which records that itself.
    virtual PWStatus renameInPlace(const char* newName, const char* newSchemaName) {
        return rename(newName, newSchemaName);
    }
    /// The one way for a kind to change its name: unchecked, silent, and keeping the model's name index true.
    /// `name` may be null, and may be the object's own `getName()`.
    void storeName(const char* name);
    /// Redraws and tells the host of a new name. A kind that has to do so overrides this and calls it from `rename`.
    virtual void nameDidChange() {}
    /// A list of the object's children tells it of each child that has joined it or left it.
    virtual void childDidJoin(const PWModelObject& /*child*/) {}
    virtual void childDidLeave(const PWModelObject& /*child*/) {}

    /// Record a status in the model, if there is one, and return it; see `PWModel::succeed` and `PWModel::fail`.
    PWStatus succeed() const;
    PWStatus fail(PWStatus status, const char* argument = "") const;

private:
    friend class plotweave::ModelIndex;
    template <class T>
    friend class plotweave::OwningList;
    friend struct plotweave::InPlaceRename;
    friend struct plotweave::RegistryRename;
    friend struct plotweave::ModelObjectAccess;

    /// For the steps that take objects out, as they take one over and hand it back.
    void setHeldByStep(bool held) { m_heldByStep = held; }
    /// What undo and redo put back, which a state of the model held: also an empty or missing name and, with
    /// `shared`, one that another object has too.
    PWStatus putBackName(const char* name, bool shared);

    void didJoin(PWModelObject& container);
    void didLeave();

    PWModelObjectType m_objectType;
    std::uint32_t m_indexRank = 0;  ///< Its order in the model's index, kept after it leaves for its return.
    bool m_indexed = false;         ///< Whether the model's index holds the object.
    bool m_syncSelected = true;
    bool m_heldByStep = false;
    PWModelSyncStatus m_syncStatus{};
    /// Where the index filed the object's name, kept after it leaves as well: while `m_nameStamp` is the index's, the
    /// entry still stands and the object can come back to it without a search. Null once the name changes.
    plotweave::NameEntry* m_nameEntry = nullptr;
    std::optional<std::string> m_name;
    std::uint64_t m_nameStamp = 0;
    /// Where the index filed the object under its schema's name, while it is filed there, and null otherwise.
    plotweave::PlaceEntry* m_placeEntry = nullptr;
    PWModel* m_model;
    PWModelObject* m_container = nullptr;  ///< Whose child list holds the object.
    std::int64_t m_listKey = 0;            ///< Orders the object within the list that holds it; see KeyedList.
    std::optional<std::string> m_comment;
};
