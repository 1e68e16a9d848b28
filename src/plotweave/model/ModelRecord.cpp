// The model file: one GModel message, with nothing before or after it.

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/EarlierValues.h"
#include "plotweave/model/FileFormat.h"
#include "plotweave/model/ModelBuilding.h"
#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/RecordFields.h"
#include "plotweave/model/RecordReading.h"
#include "plotweave/model/RefusedRead.h"
#include "plotweave/model/SchemaMove.h"
#include "plotweave/model/ScratchRecord.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/platform/ReplaceFile.h"
#include "plotweave/undo/PWUndoManager.h"

using namespace plotweave;

namespace {

/// The server that files were written for before they named its version.
int assumedDatabaseVersion(DatabaseType type, int current) {
    switch (type) {
        case DatabaseTypeMySQL: return version(5, 6, 99);
        case DatabaseTypePostgreSQL: return version(9, 4);
        case DatabaseTypeOracle: return version(12, 1);
        case DatabaseTypeSQLite: return version(3);
        case DatabaseTypeSQLServer: return version(12);
        case DatabaseTypeMariaDB: return version(10, 0, 99);
        default: return current;
    }
}

template <class Object, class Entries>
PWStatus saveEach(const OwningList<Object>& objects, Entries* entries) {
    entries->Reserve(objects.size());
    for (Object* object : objects) {
        if (auto status = object->save(entries->Add()); failed(status)) return status;
    }
    return PWStatusSuccess;
}

/// Takes a schema, table, view or relation that was read, and refused, out of the model again.
template <class Object>
void leave(PWModel& model, Object* object) {
    // Its schema counted it when it was read. No view's connector shows it yet, and its name may be taken in no schema.
    if constexpr (requires { object->setModelDBSchema(nullptr); }) SchemaLink::store(*object, nullptr);
    model.removeModelObject(object);
    delete object;
}

/// Where a key, index, constraint or trigger of a table read before holds the name of a table or view, as earlier
/// versions' plain builders let a table take it, that child gets the copy separator and a number, as it would had it
/// been read after the table: a child's name is referred to by nothing else in the file, a table's by its relations,
/// boxes and views.
void renameChildrenApart(PWModel& model, const PWModelObject& object) {
    const std::string schema = object.getModelDBSchemaName();
    for (;;) {
        PWModelObject* child = findClash(model, {object.getObjectType(), object.nameText(), "", schema, &object});
        const PWModelTable* owner = child ? ModelIndex::tableOf(*child) : nullptr;
        if (!owner) return;
        const NameRequest request{child->getObjectType(), child->nameText(), owner->nameText(), schema, child};
        if (failed(child->rename(availableName(model, request, model.copySeparator()).c_str(), nullptr))) return;
    }
}

/// The rule of the plain builders for the name of what was read; where it refuses a table's or view's name, the
/// children of other tables in the way give way, and the rule is asked again.
PWStatus nameRefusal(PWModel& model, const PWModelObject& object) {
    const PWStatus refusal = rules::joiningName(model, object);
    if (refusal != PWStatusNameUsedByOtherObject || object.getObjectType() == PWModelObjectTypeDBSchema) return refusal;
    renameChildrenApart(model, object);
    return rules::joiningName(model, object);
}

/// A schema, table or view that its reading or its name refuses goes again, but for a schema that the rules take for
/// one read before, or for none: it goes alone, and what names it finds what the rules say it names (the schema of
/// that name in the rule's letter case, or no schema for the empty name), as the lookups of every earlier version did.
template <class Object, class Entry>
PWStatus read(PWModel& model, std::string name, const Entry& entry, Object** object) {
    // The name is asked once the entry has put the object into its schema.
    PWStatus status = ModelBuilding::make(model, object, std::move(name));
    if (failed(status)) return refuseRead(model, status);
    status = (*object)->load(&entry);
    if (succeeded(status)) {
        if (const PWStatus refusal = nameRefusal(model, **object); failed(refusal)) {
            if constexpr (std::is_same_v<Object, PWModelDBSchema>) {
                leave(model, *object);
                *object = nullptr;
                return model.succeed();
            }
            status = model.fail(refusal, entry.name().c_str());
        }
    }
    if (succeeded(status)) return status;
    refuseRead(model, status, [&] { leave(model, *object); });
    *object = nullptr;
    return status;
}

/// What was read before a refused object stays.
template <class Object, class Entries>
PWStatus loadEach(PWModel& model, const Entries& entries) {
    using Entry = typename Entries::value_type;
    for (const Entry& stored : entries) {
        std::optional<Entry> repaired;
        const Entry& entry = withEarlierValuesRead(stored, repaired);
        Object* object = nullptr;
        if (auto status = read(model, entry.name(), entry, &object); failed(status)) return status;
    }
    return PWStatusSuccess;
}

/// The stored name, unless the database would refuse it beside what has been read so far: then that name, "_" and a
/// number, as a relation made with a unique name gets. Where each table keeps its foreign keys' names apart, only
/// another of the same source table is in the way. The diagram of a live database takes any name, as its builders do:
/// it shows the names that the database holds.
std::string relationName(const PWModel& model, const GModelRelation& entry) {
    if (entry.name().empty() || model.getModelType() != PWModelTypeDocument) return entry.name();
    return model.getAvailableRelationName(entry.name(), "_", entry.sourcetablename(), entry.sourcedbschemaname());
}

/// What a connector's entry names its relation by, as the relation's entry has it.
using RelationEnds = std::tuple<std::string, std::string, std::string, std::string, std::string>;

RelationEnds endsOf(const GModelRelation& entry) {
    return {entry.name(), entry.sourcetablename(), entry.sourcedbschemaname(), entry.targettablename(),
            entry.targetdbschemaname()};
}

RelationEnds endsOf(const GDiagramRelation& entry) {
    return {entry.modelrelationname(), entry.sourcetablename(), entry.sourcedbschemaname(), entry.targettablename(),
            entry.targetdbschemaname()};
}

/// For the relation entries of the same ends, of which loading gave one another name, the names that they have after
/// loading, in the order of the file.
using GivenNames = std::map<RelationEnds, std::vector<std::string>>;

PWStatus loadRelations(PWModel& model, const GModel& record, GivenNames& given) {
    // The name that each entry got, in the order of the file; the ends are looked at only where one was renamed.
    std::vector<std::string> names;
    names.reserve(record.relation_size());
    std::set<RelationEnds> renamed;
    for (const GModelRelation& entry : record.relation()) {
        // As a box without its table is, so that the model can still be saved.
        if (!PWModelRelation::hasTablesIn(model, entry)) {
            names.push_back(entry.name());
            continue;
        }
        names.push_back(relationName(model, entry));
        if (names.back() != entry.name()) renamed.insert(endsOf(entry));
        std::optional<GModelRelation> repaired;
        PWModelRelation* relation = nullptr;
        if (auto status = readModelObject(model, names.back(), withEarlierValuesRead(entry, repaired), &relation);
            failed(status)) {
            return status;
        }
    }
    if (renamed.empty()) return PWStatusSuccess;
    for (int index = 0; index < record.relation_size(); ++index) {
        RelationEnds ends = endsOf(record.relation(index));
        if (renamed.contains(ends)) given[std::move(ends)].push_back(std::move(names[index]));
    }
    return PWStatusSuccess;
}

/// The connectors of a relation that loading gave another name name it so: the first entry of some ends goes to the
/// first relation of those ends, and so on. Answers the entries so renamed, each with the name that it had.
std::vector<std::pair<GDiagramRelation*, std::string>> nameConnectorsAsGiven(GModel& record, const GivenNames& given) {
    std::vector<std::pair<GDiagramRelation*, std::string>> stored;
    for (GDiagram& diagram : *record.mutable_diagram()) {
        std::map<RelationEnds, std::size_t> seen;
        for (GDiagramRelation& entry : *diagram.mutable_relation()) {
            const RelationEnds ends = endsOf(entry);
            const auto names = given.find(ends);
            if (names == given.end()) continue;
            const std::size_t index = seen[ends]++;
            if (index >= names->second.size()) continue;
            std::string name = names->second[index];
            entry.mutable_modelrelationname()->swap(name);
            stored.emplace_back(&entry, std::move(name));
        }
    }
    return stored;
}

/// The database type and level that their setters would refuse, or success: the objects are read by them.
PWStatus kindRefusal(const GModel& record) {
    PWStatus status = PWStatusSuccess;
    if (record.has_databasetype()) status = rules::databaseType(record.databasetype());
    if (succeeded(status) && record.has_modellevel()) status = rules::modelLevel(record.modellevel());
    return status;
}

}  // namespace

PWStatus plotweave::settingsRefusal(const GModel& record) {
    PWStatus status = kindRefusal(record);
    if (succeeded(status) && record.has_serveredition()) status = rules::serverEdition(record.serveredition());
    if (succeeded(status)) status = rules::caseSensitivity(record.modelcasesensitivity());
    return status;
}

PWStatus plotweave::readModelObject(PWModel& model, std::string name, const GModelTable& entry, PWModelTable** object) {
    return read(model, std::move(name), entry, object);
}

PWStatus plotweave::readModelObject(PWModel& model, std::string name, const GModelView& entry, PWModelView** object) {
    return read(model, std::move(name), entry, object);
}

PWStatus plotweave::readModelObject(PWModel& model, std::string name, const GModelRelation& entry,
                                    PWModelRelation** object) {
    // The name is asked once the entry has given the relation its tables.
    PWModelRelation* relation = nullptr;
    if (auto status = ModelBuilding::make(model, &relation, std::move(name), nullptr, nullptr); failed(status)) {
        *object = nullptr;
        return refuseRead(model, status);
    }
    PWStatus status = relation->load(&entry, &model);
    if (succeeded(status)) {
        if (const PWStatus refusal = rules::joiningName(model, *relation); failed(refusal)) {
            status = model.fail(refusal, relation->nameText().c_str());
        }
    }
    if (failed(status)) {
        refuseRead(model, status, [&] { leave(model, relation); });
        relation = nullptr;
    }
    *object = relation;
    return status;
}

PWStatus PWModelDBSchema::save(GModelDBSchema* record) const {
    if (!getName()) return fail(PWStatusModelSaveError, "model DBSchema name cannot be null.");
    saveNameAndComment(*this, *record);
    return succeed();
}

PWStatus PWModelDBSchema::load(const GModelDBSchema* record) {
    if (auto status = plotweave::requireRecord(getModel(), record); failed(status)) return status;
    loadComment(*this, *record);
    return PWStatusSuccess;
}

PWStatus PWModel::save(GModel& record) {
    if (failed(m_paper->save(record.mutable_paper()))) {
        return fail(PWStatusModelSaveError, "paper name cannot be null.");
    }
    succeed();
    if (auto status = saveEach(m_schemas, record.mutable_dbschema()); failed(status)) return status;
    if (auto status = saveEach(m_tables, record.mutable_table()); failed(status)) return status;
    if (auto status = saveEach(m_views, record.mutable_view()); failed(status)) return status;
    if (auto status = saveEach(m_relations, record.mutable_relation()); failed(status)) return status;
    if (auto status = saveDiagrams(record); failed(status)) return status;

    record.set_activediagramindex(indexOfDiagram(m_activeDiagram));
    record.set_databasetype(m_databaseType);
    record.set_modelversion(kFileVersion);
    record.set_modellevel(m_modelLevel);
    record.set_databaseversion(m_databaseVersion);
    record.set_serveredition(m_serverEdition);
    record.set_modelcasesensitivity(m_caseSensitivity);
    return PWStatusSuccess;
}

PWStatus PWModel::save(const char* path) {
    const ScratchRecord record;
    if (auto status = save(*record); failed(status)) return status;
    std::string bytes;
    if (!record->IsInitialized() || !record->SerializePartialToString(&bytes) || !replaceFile(path, bytes)) {
        return fail(PWStatusModelSaveError, "unable to write the output file.");
    }
    m_undoManager->setModifiedToFalse();
    return succeed();
}

PWStatus PWModel::load(const char* path) {
    const ScratchRecord record;
    std::ifstream file(textOrEmpty(path), std::ios::binary);
    // The partial forms, because the others write to the host's standard error about a missing field.
    if (!file || !record->ParsePartialFromIstream(&file) || !record->IsInitialized()) {
        return fail(PWStatusModelInvalidFileFormat);
    }
    return load(*record);
}

PWStatus PWModel::load(GModel& record) {
    const int fileVersion = record.has_modelversion() ? record.modelversion() : kUnversionedFileVersion;
    if (fileVersion > kLastReadableFileVersion) return fail(PWStatusModelVersionNotSupported);
    // Earlier versions' setters took any server edition and case sensitivity: `loadSettings` reads them as the rules
    // take them.
    if (auto status = rules::ask(*this, kindRefusal(record)); failed(status)) return status;
    // Every diagram is laid out on the paper, so one that the setter would refuse leaves the model as it was.
    if (record.has_paper()) {
        std::optional<GPaper> repaired;
        PWPaper paper = *m_paper;
        paper.load(&withEarlierValuesRead(record.paper(), repaired));
        if (auto status = checkPaper(&paper); failed(status)) return status;
        *m_paper = paper;
    }
    m_modelVersion = fileVersion;
    loadSettings(record);
    // The history points to the objects that are about to go.
    if (getUndoCount() + getRedoCount() > 0 || getModified()) resetHistory();
    destroyContents();

    // In an old file, names that differ only in letter case are different names, whatever the database.
    const bool predatesCaseRules = fileVersion < kFileVersion;
    m_forceCaseSensitive = predatesCaseRules;
    const PWStatus status = loadContents(record);
    m_forceCaseSensitive = false;
    m_index->forgetNumbering();
    if (failed(status)) return status;
    if (predatesCaseRules) cmdConvertObjectNamingToCurrentCaseSensitivity();
    return succeed();
}

/// The objects that the settings are stored beside are about to go: nothing of them is renamed.
void PWModel::loadSettings(const GModel& record) {
    if (record.has_databasetype()) storeDatabaseType(static_cast<DatabaseType>(record.databasetype()));
    if (record.has_serveredition()) {
        setServerEdition(static_cast<ServerEdition>(rules::readableServerEdition(record.serveredition())));
    }
    const PWModelLevel assumedLevel =
        m_databaseType == DatabaseTypeGeneric ? PWModelLevelLogical : PWModelLevelPhysical;
    storeModelLevel(record.has_modellevel() ? static_cast<PWModelLevel>(record.modellevel()) : assumedLevel);
    setDatabaseVersion(record.has_databaseversion() ? record.databaseversion()
                                                    : assumedDatabaseVersion(m_databaseType, m_databaseVersion));
    storeModelCaseSensitivity(
        static_cast<PWModelCaseSensitivity>(rules::readableCaseSensitivity(record.modelcasesensitivity())));
}

// Each kind finds what it refers to, by name, among the kinds before it.
PWStatus PWModel::loadContents(GModel& record) {
    PWStatus status = loadEach<PWModelDBSchema>(*this, record.dbschema());
    if (succeeded(status)) status = loadEach<PWModelTable>(*this, record.table());
    if (succeeded(status)) status = loadEach<PWModelView>(*this, record.view());
    GivenNames given;
    if (succeeded(status)) status = loadRelations(*this, record, given);
    if (failed(status)) return status;
    if (given.empty()) return loadDiagrams(record);
    // The connectors' entries bear the given names while the diagrams are read, and then their own again: the record
    // is handed back as it came, and no diagram of it is copied.
    auto stored = nameConnectorsAsGiven(record, given);
    status = loadDiagrams(record);
    for (auto& [entry, name] : stored) entry->mutable_modelrelationname()->swap(name);
    return status;
}
