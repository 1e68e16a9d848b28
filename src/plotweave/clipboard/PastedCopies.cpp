#include "plotweave/clipboard/PastedCopies.h"
#include "plotweave/undo/PWUndoManager.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/Children.h"
#include "plotweave/model/FirstFailure.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/RecordReading.h"
#include "plotweave/model/commands/RegistryCommands.h"
#include "plotweave/model/commands/TableCommands.h"
#include "plotweave/model/commands/ViewCommands.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {
namespace {

/// Loading leaves a constraint nameless when its name is taken, while indexes and triggers find a free one themselves.
template <class Entries>
void nameConstraints(PWModelTable& table, PWModelObjectType kind, const Entries& entries) {
    const PWModel& model = *table.getModel();
    const std::string schemaName = table.getModelDBSchemaName();
    auto entry = entries.begin();
    for (PWModelObject* constraint : childrenOf(table, kind)) {
        const NameRequest request{kind, (entry++)->name(), table.nameText(), schemaName, constraint};
        if (request.name.empty()) continue;
        // In Oracle a unique constraint loads under the name of an index, which is right only for its own table's.
        const PWModelObject* rival = findClash(model, request);
        if (constraint->nameText().empty() || (rival && ModelIndex::tableOf(*rival) != &table)) {
            constraint->rename(availableName(model, request, model.copySeparator()).c_str(), nullptr);
        }
    }
}

/// The model does not test the names of primary keys, but most servers do.
void nameKeyAfterTable(PWModelTable& table, const std::string& originalName) {
    const std::string& name = table.nameText();
    const std::string keyName = pwToString(table.getModelPrimaryKeyName());
    if (keyName.empty() || name.size() <= originalName.size()) return;
    table.setModelPrimaryKeyName((keyName + name.substr(originalName.size())).c_str());
}

/// One paste's copies. References are mapped from the names as they were on the clipboard, each once: a copy may well
/// be given the name that another pasted object had.
class Copies {
public:
    Copies(PWModel& model, CMDList* commands) : m_model(model), m_commands(commands) {}

    void addSchema(const GModelDBSchema& entry) {
        PWModelDBSchema* schema = nullptr;
        if (pwEmptyString(entry.name().c_str())) return;
        if (succeeded(m_model.cmdCreateModelDBSchema(&schema, entry.name().c_str(), m_commands))) schema->load(&entry);
    }

    /// Null for an entry without a name.
    PWModelTable* addTable(const GModelTable& entry) {
        PWModelTable* table = add<PWModelTable, CMDSetModelTableDBSchema>(entry);
        if (!table) return nullptr;
        nameKeyAfterTable(*table, entry.name());
        nameConstraints(*table, PWModelObjectTypeCheck, entry.checkconstraint());
        nameConstraints(*table, PWModelObjectTypeUnique, entry.unique());
        nameConstraints(*table, PWModelObjectTypeExclude, entry.exclude());
        return table;
    }

    void addView(const GModelView& entry) { add<PWModelView, CMDSetModelViewDBSchema>(entry); }

    void addRelation(GModelRelation& entry) {
        RelationKey key{entry.name(), entry.sourcetablename(), entry.sourcedbschemaname()};
        redirectEnds(entry);
        if (!PWModelRelation::hasTablesIn(m_model, entry)) return;
        std::string name = entry.name();
        if (!name.empty()) {
            name = m_model.getAvailableRelationName(name, m_model.copySeparator(), entry.sourcetablename(),
                                                    entry.sourcedbschemaname());
        }
        // The record names its tables, which the reading finds.
        PWModelRelation* relation = nullptr;
        if (failed(read(name, entry, &relation))) return;
        record<CMDCreateModelObject>(&m_model, m_commands, relation, nullptr);
        m_relationNames.emplace(std::move(key), std::move(name));
    }

    const FirstFailure& refusal() const { return m_refusal; }

    void redirect(GDiagram& diagram) {
        for (GDiagramShape& shape : *diagram.mutable_shape()) {
            if (shape.has_table()) {
                GDiagramTable& box = *shape.mutable_table();
                redirect(*box.mutable_modeltablename(), *box.mutable_modeldbschemaname());
            } else if (shape.has_view()) {
                GDiagramView& box = *shape.mutable_view();
                redirect(*box.mutable_modelviewname(), *box.mutable_modeldbschemaname());
            }
        }
        for (GDiagramRelation& connector : *diagram.mutable_relation()) redirect(connector);
        for (GDiagramViewRelation& connector : *diagram.mutable_viewrelation()) {
            redirect(*connector.mutable_sourceviewname(), *connector.mutable_sourcedbschemaname());
            redirect(*connector.mutable_targetobjectname(), *connector.mutable_targetdbschemaname());
        }
    }

private:
    /// The names of a table or view and of its schema.
    using ObjectKey = std::pair<std::string, std::string>;
    /// The names of a relation, of its source table and of that table's schema.
    using RelationKey = std::tuple<std::string, std::string, std::string>;

    /// A copy that its reading refuses is left out, and so is all that names it.
    template <class TableOrView, class SchemaCommand, class Entry>
    TableOrView* add(const Entry& entry) {
        // Such a table or view would be none that the model can hold: load refuses it.
        if (pwEmptyString(entry.name().c_str())) {
            m_refusal.note(m_model.fail(PWStatusNewNameCannotBeEmpty), m_model);
            return nullptr;
        }
        // An object whose schema is unknown loads into none, and its name has to be free there.
        const PWModelDBSchema* schema = m_model.modelDBSchemaWithName(entry.dbschemaname().c_str());
        const std::string name = m_model.getAvailableTableName(entry.name(), m_model.copySeparator(),
                                                               schema ? schema->nameText() : std::string());
        TableOrView* copy = nullptr;
        if (failed(read(name, entry, &copy))) {
            m_objects.try_emplace({entry.name(), entry.dbschemaname()}, nullptr);
            return nullptr;
        }
        record<CMDCreateModelObject>(&m_model, m_commands, copy, nullptr);
        // Undoing the creation alone would leave the copy counted in its schema.
        if (PWModelDBSchema* joined = copy->getModelDBSchema()) {
            record<SchemaCommand>(&m_model, m_commands, copy, nullptr, joined);
        }
        m_objects.try_emplace({entry.name(), entry.dbschemaname()}, copy);
        return copy;
    }

    template <class Entry, class Object>
    PWStatus read(const std::string& name, const Entry& entry, Object** object) {
        const PWStatus status = readModelObject(m_model, name, entry, object);
        m_refusal.note(status, m_model);
        return status;
    }

    /// The names of a refused copy become none, which nothing in the model has.
    void redirect(std::string& name, std::string& schemaName) const {
        const auto found = m_objects.find({name, schemaName});
        if (found == m_objects.end()) return;
        name = found->second ? found->second->nameText() : std::string();
        schemaName = found->second ? found->second->getModelDBSchemaName() : std::string();
    }

    template <class RelationOrConnector>
    void redirectEnds(RelationOrConnector& entry) const {
        redirect(*entry.mutable_sourcetablename(), *entry.mutable_sourcedbschemaname());
        redirect(*entry.mutable_targettablename(), *entry.mutable_targetdbschemaname());
    }

    /// Where one table repeats a name, relations and connectors pair off in the order in which they were copied.
    void redirect(GDiagramRelation& connector) {
        const RelationKey key{connector.modelrelationname(), connector.sourcetablename(),
                              connector.sourcedbschemaname()};
        if (const auto first = m_relationNames.lower_bound(key);
            first != m_relationNames.end() && first->first == key) {
            connector.set_modelrelationname(first->second);
            m_relationNames.erase(first);
        }
        redirectEnds(connector);
    }

    PWModel& m_model;
    CMDList* m_commands;
    /// Null for a copy that its reading refused.
    std::map<ObjectKey, const PWModelObject*> m_objects;
    std::multimap<RelationKey, std::string> m_relationNames;
    FirstFailure m_refusal;
};

void cmdConvertTables(PWModel& model, const std::vector<PWModelTable*>& tables, const GModel& source,
                      CMDList* commands) {
    const auto type = static_cast<DatabaseType>(source.databasetype());
    model.cmdConvertTableFieldsToDatabaseType(tables, type, model.getDatabaseType(), commands);
    model.cmdConvertObjectsPropertiesToCurrentPWModelLevel(
        &tables, static_cast<PWModelLevel>(source.modellevel()), type, source.databaseversion(),
        static_cast<ServerEdition>(source.serveredition()), commands);
}

}  // namespace

FirstFailure cmdAddCopies(PWModel& model, GModel& record, CMDList* commands) {
    // The copies take free names as they join: steps of the paste, whatever records them.
    const PWUndoManager::StepInProgress step(&model);
    Copies copies(model, commands);
    for (const GModelDBSchema& entry : record.dbschema()) copies.addSchema(entry);

    std::vector<PWModelTable*> tables;
    for (const GModelTable& entry : record.table()) {
        if (PWModelTable* table = copies.addTable(entry)) tables.push_back(table);
    }
    cmdConvertTables(model, tables, record, commands);

    for (const GModelView& entry : record.view()) copies.addView(entry);
    for (GModelRelation& entry : *record.mutable_relation()) copies.addRelation(entry);
    if (record.diagram_size() > 0) copies.redirect(*record.mutable_diagram(0));
    return copies.refusal();
}

}  // namespace plotweave
