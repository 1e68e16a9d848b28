// Copy and cut: the selection as a model record, and as SQL for the host's text editors.

#include <string>
#include <unordered_set>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/dialect/PWSQL.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/ScratchRecord.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWMacroNotifier.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// Writes the tables, views, schemas and relations behind a selection.
class SelectionWriter {
public:
    explicit SelectionWriter(GModel& record) : m_record(record) {}

    /// Stops at the first object that cannot be saved.
    PWStatus write(const PWDiagram& diagram) {
        // Entries join the record in selection order. A failure here ends the whole copy, since
        // PWModel::copy returns before it hands anything to the host.
        for (PWDiagramObject* object : diagram.getSelectedDiagramObjects()) {
            if (auto status = writeObject(*object); failed(status)) return status;
        }
        return PWStatusSuccess;
    }

    const std::string& script() const { return m_script; }

private:
    // Tables, views and relations have model objects to write. Any other selected object succeeds
    // without adding to the record or the script.
    PWStatus writeObject(PWDiagramObject& object) {
        switch (object.getObjectType()) {
            case PWDiagramObjectTypeTable:
                return writeBoxed(*static_cast<PWDiagramTable&>(object).getModelTable(), m_record.add_table(),
                                  &PWSQL::inCreateTable);
            case PWDiagramObjectTypeView:
                return writeBoxed(*static_cast<PWDiagramView&>(object).getModelView(), m_record.add_view(),
                                  &PWSQL::createNewView);
            case PWDiagramObjectTypeRelation: return writeRelation(static_cast<PWDiagramRelation&>(object));
            default: return PWStatusSuccess;
        }
    }

    // `createOption` names the flag that makes `getCreateSQL` write a creation: `inCreateTable`
    // for tables, `createNewView` for views. The entry is already part of the record when `save`
    // fills it.
    template <class TableOrView, class Entry>
    PWStatus writeBoxed(TableOrView& object, Entry* entry, bool PWSQLParams::*createOption) {
        if (auto status = object.save(entry); failed(status)) return status;
        if (auto status = writeSchema(object.getModelDBSchema()); failed(status)) return status;

        // Each object gets a fresh PWSQL, so options and statements of one don't carry over to the
        // next; `m_script` gathers the results.
        const PWModel& model = *object.getModel();
        PWSQL sql(model.getDatabaseVersion(), model.getServerEdition(), object.getModelDBSchemaName());
        sql.*createOption = true;
        sql.standaloneIndexesAndViews = true;
        object.getCreateSQL(sql);
        // Semicolons for every database, SQL Server too.
        m_script += sql.getAllSQLs(DatabaseTypeGeneric);
        m_script += '\n';
        return PWStatusSuccess;
    }

    // Paste creates schemas from these entries, so a schema shared by several objects is written
    // once. The key is the name as it stands, or in lower case when case doesn't matter: then
    // "Sales" and "SALES" both give "sales", and the second insertion fails.
    PWStatus writeSchema(const PWModelDBSchema* schema) {
        if (!schema) return PWStatusSuccess;
        const std::string& name = schema->nameText();
        const bool isNew = m_schemaNames.insert(schema->getIsCaseSensitive() ? name : pwToLower(name)).second;
        return isNew ? schema->save(m_record.add_dbschema()) : PWStatusSuccess;
    }

    // A relation is written when both its end tables are selected; with one end left out it is
    // skipped as a success. `add_relation` runs only in the chosen branch, so a skipped relation
    // leaves no empty entry.
    PWStatus writeRelation(const PWDiagramRelation& connector) {
        const bool isWhole = connector.getSourceDTable()->getSelected() && connector.getTargetDTable()->getSelected();
        return isWhole ? connector.getModelRelation()->save(m_record.add_relation()) : PWStatusSuccess;
    }

    // Held by reference, so the record has to outlive the writer.
    GModel& m_record;
    std::unordered_set<std::string> m_schemaNames;
    std::string m_script;
};

}  // namespace

// `cut` passes its command list through here, while null makes a plain copy. Without an active
// diagram the host is still notified, with an empty script.
PWStatus PWModel::copy(CMDList* commands) {
    const PWMacroNotifier bracket(this);
    const ScratchRecord record;
    SelectionWriter writer(*record);
    if (PWDiagram* diagram = m_activeDiagram) {
        if (commands) diagram->cancelObjectDrag();
        // The model objects are saved before `commands` reaches the diagram, so a failed save
        // returns with no step collected by it.
        if (auto status = writer.write(*diagram); failed(status)) return status;
        // Paste checks these settings first and converts the copied tables from them.
        record->set_modellevel(m_modelLevel);
        record->set_databasetype(m_databaseType);
        record->set_serveredition(m_serverEdition);
        record->set_databaseversion(m_databaseVersion);
        diagram->copy(record->add_diagram(), commands);
    }
    // The partial form doesn't check required fields; `parse` does so on paste.
    std::string bytes = record->SerializePartialAsString();
    notifyCopy(bytes.data(), static_cast<int>(bytes.size()), writer.script().c_str());
    return PWStatusSuccess;
}

PWStatus PWModel::cut(CMDList* commands) {
    return copy(commands);
}

PWStatus PWModel::cmdCut() {
    CommandCollector steps(this);
    if (auto status = cut(steps.list()); failed(status)) return status;
    return steps.commit(nullptr, getLocalizedString("PWCMDMacroCut"));
}
