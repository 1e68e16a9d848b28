#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/Records.h"
#include "plotweave/model/PWModelObject.h"

class PWDiagramRelation;
class PWModelDBSchema;
class PWModelField;
class PWModelTable;

namespace plotweave {

struct RelationAttributes {
    std::vector<PWModelField*> sourceFields;  ///< The referencing columns in key order.
    std::vector<PWModelField*> targetFields;  ///< Paired with `sourceFields` by position.
    PWCardinality sourceTableCardinality = PWCardinalityNone;
    PWCardinality targetTableCardinality = PWCardinalityNone;
    bool enable = true;      ///< Oracle, SQL Server.
    bool matchFull = false;  ///< PostgreSQL.
    bool deferrable = false;
    bool deferred = false;
    bool notForReplication = false;  ///< SQL Server.
    /// "CASCADE", "SET NULL", "NO ACTION", "RESTRICT" or "DEFAULT" (for SET DEFAULT), in any letter case. Any other
    /// text writes no clause.
    std::string onDelete;
    std::string onUpdate;
};

struct RelationSteps;
}  // namespace plotweave

/// A foreign key: columns of the source table refer to columns of the target table. The model owns it; it owns neither
/// tables nor columns, and lies in the schema of its source table. Either table may be null until a file or the
/// clipboard fills it in; it then cannot be saved.
class PWModelRelation : public PWModelObject {
public:
    PWModelRelation(PWModel* model, std::string name, PWModelTable* sourceTable, PWModelTable* targetTable);

    /// Refuses an empty name and one that another object holds. The second argument is ignored.
    PWStatus rename(const char* newName, const char* newSchemaName) override;
    bool setName(const char* name) { return plotweave::succeeded(rename(name, nullptr)); }
    bool setComment(const char* comment) { return plotweave::succeeded(changeComment(comment)); }
    PWModelDBSchema* getModelDBSchema() const;
    std::string getModelDBSchemaName() const override;
    /// "" without a source table.
    std::string sourceTableName() const;

    // Plain accessors: no history, redraw or message but where said. What they refuse is recorded as the last status.

    PWModelTable* getSourceTable() const { return m_sourceTable; }
    /// These two take a table made for the relation's model that it may keep (`plotweave::mayKeep`): for a relation
    /// that the model holds, one that the model holds. Null is taken only by a relation that neither the model nor a
    /// step holds. Any other changes nothing, and `PWStatusModelTableNotExist` is recorded. Another table makes the end
    /// list that table's columns of the same names, letting go of the names that it lacks, and, for a relation that
    /// the model holds, makes the connectors anew between the boxes of its tables, recording nothing: the old ones live
    /// until the history, which lets its steps go, is next cleared. A source table where the relation's name is taken,
    /// as a rename there would find it, changes nothing either, and `PWStatusModelRelationAlreadyExist` is recorded.
    void setSourceTable(PWModelTable* table) { setEnd(/*sourceEnd=*/true, table); }
    PWModelTable* getTargetTable() const { return m_targetTable; }
    void setTargetTable(PWModelTable* table) { setEnd(/*sourceEnd=*/false, table); }

    const plotweave::RelationAttributes& attributes() const { return m_attributes; }
    /// Refuses as `setSourceFields` does, for either end, and a cardinality as `setCardinality` does, before it changes
    /// anything.
    void setAttributes(plotweave::RelationAttributes attributes);

    /// The lists themselves, to read: they change only through the setters below, which ask the rules.
    const std::vector<PWModelField*>* getSourceFields() const { return &m_attributes.sourceFields; }
    /// These two take columns made for the source or the target table (for an end of no table, columns made for the
    /// relation's model) that the relation may keep (`plotweave::mayKeep`): for a relation that the model holds, those
    /// in the table's list. A null entry, or any other column, changes nothing, and `PWStatusModelFieldNotExist` is
    /// recorded.
    void setSourceFields(std::vector<PWModelField*> fields) {
        setFields(m_sourceTable, m_attributes.sourceFields, fields);
    }
    /// These two refuse, and record, a column that is not in the list of the source or the target table, or for an end
    /// of no table one not made for the relation's model.
    void addSourceField(PWModelField* field) { addField(m_sourceTable, m_attributes.sourceFields, field); }
    /// Lets go of a column that the list names; any other is refused, recorded, and nothing changes.
    void delSourceField(const PWModelField* field) { delField(m_attributes.sourceFields, field); }

    const std::vector<PWModelField*>* getTargetFields() const { return &m_attributes.targetFields; }
    void setTargetFields(std::vector<PWModelField*> fields) {
        setFields(m_targetTable, m_attributes.targetFields, fields);
    }
    void addTargetField(PWModelField* field) { addField(m_targetTable, m_attributes.targetFields, field); }
    void delTargetField(const PWModelField* field) { delField(m_attributes.targetFields, field); }

    PWCardinality getSourceTableCardinality() const { return m_attributes.sourceTableCardinality; }
    /// These two only store, without redrawing. A value that names no cardinality changes nothing, and
    /// `PWStatusModelRelationError` is recorded.
    void setSourceTableCardinality(PWCardinality value) {
        storeCardinality(m_attributes.sourceTableCardinality, value);
    }
    PWCardinality getTargetTableCardinality() const { return m_attributes.targetTableCardinality; }
    void setTargetTableCardinality(PWCardinality value) {
        storeCardinality(m_attributes.targetTableCardinality, value);
    }
    bool getEnable() const { return m_attributes.enable; }
    void setEnable(bool value) { m_attributes.enable = value; }
    bool getMatchFull() const { return m_attributes.matchFull; }
    void setMatchFull(bool value) { m_attributes.matchFull = value; }
    bool getDeferrable() const { return m_attributes.deferrable; }
    void setDeferrable(bool value) { m_attributes.deferrable = value; }
    bool getDeferred() const { return m_attributes.deferred; }
    void setDeferred(bool value) { m_attributes.deferred = value; }
    bool getNotForReplication() const { return m_attributes.notForReplication; }
    void setNotForReplication(bool value) { m_attributes.notForReplication = value; }
    std::string getOnDelete() const { return m_attributes.onDelete; }
    void setOnDelete(std::string value) { m_attributes.onDelete = std::move(value); }
    std::string getOnUpdate() const { return m_attributes.onUpdate; }
    void setOnUpdate(std::string value) { m_attributes.onUpdate = std::move(value); }

    // Cardinalities. These record only a refusal: a value that names no cardinality changes nothing, and is answered
    // with `PWStatusModelRelationError`.

    /// Sets one end, redraws the connectors and tells the host when the active diagram's is selected.
    PWStatus setCardinality(bool sourceEnd, PWCardinality value);
    PWStatus cmdSetCardinality(bool sourceEnd, PWCardinality value, CMDList* commands = nullptr);
    /// Sets both ends and redraws the connectors. Neither changes unless both are taken.
    PWStatus setModelRelationCardinality(PWCardinality source, PWCardinality target);
    /// Silently derives both ends from whether the source columns are unique, and whether they are mandatory.
    void setValidTableCardinality();
    /// Every combination of cardinalities is accepted.
    bool isValidTableCardinality() const { return true; }

    // The whole relation.

    /// Takes over everything but the name, and redraws the tables whose foreign-key columns change. `structural` tells
    /// whether either table is now another one; then, for a relation that the model holds, the connectors are made anew
    /// between the boxes of its tables, recording nothing, as `setSourceTable` makes them. `commands` is not used. A
    /// source table where the relation's name is taken is refused as `setSourceTable` refuses it. A
    /// source with a table that `setSourceTable` would refuse is refused with `PWStatusModelTableNotExist`, one with a
    /// column that `setSourceFields` would refuse with `PWStatusModelFieldNotExist` (but for null entries, which a
    /// recorded state may hold and `save` and the scripts answer for), and one with a cardinality that `setCardinality`
    /// would refuse with `PWStatusModelRelationError`, before anything changes.
    PWStatus setModelRelation(const PWModelRelation* source, bool& structural, CMDList* commands = nullptr);
    /// Also replaces connectors that no longer fit. Records a command even when nothing changes. A definition whose
    /// tables are not both the model's own, or whose columns are not theirs, is refused with their "does not exist",
    /// and one that `setModelRelation` refuses as it refuses it, with no command.
    PWStatus cmdSetModelRelation(const PWModelRelation* definition, CMDList* commands = nullptr);
    /// The copy is not in the model; the caller owns it.
    [[nodiscard]] PWModelRelation* copy() const;

    /// Fails without a name or a table and, above the conceptual level, for a null or nameless column.
    PWStatus save(GModelRelation* record) const;
    /// Reads all but the name, which the constructor took. Tables and columns that `model` lacks are passed over.
    /// `model` must be the relation's own: any other, null among them, is refused with
    /// `PWStatusModelInvalidFileFormat`, and nothing is read.
    PWStatus load(const GModelRelation* record, PWModel* model);
    /// Whether `model` holds both tables that the record names. A relation without them could not be saved again.
    static bool hasTablesIn(const PWModel& model, const GModelRelation& record);

    // SQL; defined in sql/constraint/. A relation that cannot be a foreign key (see `plotweave::writeDefect`) writes
    // nothing and records why, in a text that names it. No statement that has to name the key is written for a
    // nameless one.

    /// Appends the definition, without the word CONSTRAINT.
    PWStatus getSQL(PWSQL& sql, std::string& out);
    /// SQLite takes the key only inside CREATE TABLE; Oracle always gets a statement of its own.
    PWStatus getCreateSQL(PWSQL& sql);
    /// Nothing for SQLite.
    PWStatus getDropSQL(PWSQL& sql);
    /// Whether one of `properties` differs so that the key has to be dropped and added again. `param` is not read.
    bool getDiff(const PWSQL& sql, const PWModelRelation* other, PWModelObjectConditionParam param,
                 const std::vector<PWModelObjectProperty>& properties) const;
    /// Fails for a `wanted` relation that cannot be written, and then drops this one only where `wanted`'s tables
    /// lack a column that it uses. This one needs only its table, since it is dropped for any difference.
    PWStatus getAlterSQL(PWSQL& sql, PWModelRelation* wanted);

    // The relation's connectors; defined in diagram/.

    /// Null when there is no active diagram, or no connector on it.
    PWDiagramRelation* getActiveDiagramRelation() const;
    void invalidateSurfaceInActiveDiagram();
    void invalidateSurfaceInAllDiagrams();
    /// In each diagram, removes the connector with its linked name and makes a new one if both tables are shown. The
    /// commands go to `commands`; without a list nothing is recorded and the old connectors are destroyed.
    PWStatus recreateDiagramRelation(CMDList* commands);

private:
    void addField(const PWModelTable* table, std::vector<PWModelField*>& fields, PWModelField* field);
    void delField(std::vector<PWModelField*>& fields, const PWModelField* field);
    void setFields(const PWModelTable* table, std::vector<PWModelField*>& fields, std::vector<PWModelField*>& from);
    void nameDidChange() override;
    void setEnd(bool sourceEnd, PWModelTable* table);
    /// Refuses, with `PWStatusModelRelationAlreadyExist`, a source table among whose foreign keys (or in whose schema,
    /// as the database says) the relation's name is taken, as a rename there would refuse it. A relation that the model
    /// does not hold, one of a live database's diagram and a nameless one take any.
    PWStatus nameRefusalFrom(const PWModelTable* source) const;
    /// `setModelRelation` without the connectors, for the undoable form and its step, which replace them by commands.
    PWStatus takeOver(const PWModelRelation* source, bool& structural);
    /// The connectors made anew between the boxes of the relation's tables, recording nothing: the old ones live until
    /// the history, which lets its steps go, is next cleared.
    void remakeConnectors();
    PWStatus storeCardinality(PWCardinality& end, PWCardinality value);
    void setTables(PWModelTable* source, PWModelTable* target);

    /// Tells the host of changed properties if the active diagram's connector is selected; defined in diagram/.
    void notifySelectedConnector(bool alsoLinkedName);

    friend class plotweave::ModelIndex;
    friend struct plotweave::RelationSteps;

    PWModelTable* m_sourceTable;
    PWModelTable* m_targetTable;
    /// The ends whose lists the model's index filed the relation in, which its own fields no longer tell once they
    /// change: those of its tables that are in its model, null for the others.
    PWModelTable* m_filedSource = nullptr;
    PWModelTable* m_filedTarget = nullptr;
    plotweave::RelationAttributes m_attributes;
};

/// Whether the lists name the same columns in the same order; defined in sql/constraint/.
bool sameSetOfRelationFields(const std::vector<PWModelField*>* a, const std::vector<PWModelField*>* b);

namespace plotweave {

/// How a status text names a relation: by its name, or by its tables as "source -> target" when it has none. A missing
/// table is an empty name.
std::string relationLabel(const std::string& name, const std::string& sourceName, const std::string& targetName);
std::string relationLabel(const PWModelRelation& relation);

/// What keeps the relation from being written as a foreign key: `PWStatusModelRelationSrcTableNotExist` without its
/// source table, `PWStatusModelRelationTarTableNotExist` without its target table, and, above the conceptual level,
/// `PWStatusModelRelationError` when it has no key columns, not as many on both ends, or one that its table lacks.
/// `PWStatusSuccess` when nothing does. Defined in sql/constraint/.
PWStatus writeDefect(const PWModelRelation& relation);

}  // namespace plotweave
