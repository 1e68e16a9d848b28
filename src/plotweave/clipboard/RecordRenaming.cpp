// Pointing the references in a model record at one new name.

#include <string>
#include <utility>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/model/PWModel.h"

namespace {

/// The first entry of one list, through all diagrams, that `matches`; null when there is none.
template <class Entry, class Predicate>
Entry* findEntry(GModel& record, google::protobuf::RepeatedPtrField<Entry>* (GDiagram::*list)(), Predicate matches) {
    // Diagrams are searched in order, and each one's list in order. The result points into the
    // record, so the caller changes the entry in place.
    for (GDiagram& diagram : *record.mutable_diagram()) {
        for (Entry& entry : *(diagram.*list)()) {
            if (matches(entry)) return &entry;
        }
    }
    return nullptr;
}

}  // namespace

void PWModel::replaceGDiagramTableName(GModel& record, std::string oldName, std::string newName,
                                       std::string schemaName) {
    auto* shape = findEntry<GDiagramShape>(record, &GDiagram::mutable_shape, [&](const GDiagramShape& each) {
        // `has_table` comes first because `table()` on a shape without one yields a default entry
        // with empty names, which empty arguments would match.
        return each.has_table() && each.table().modeltablename() == oldName &&
               each.table().modeldbschemaname() == schemaName;
    });
    // The name is used once and can be moved. Without a match the record stays as it was.
    if (shape) shape->mutable_table()->set_modeltablename(std::move(newName));
}

void PWModel::replaceGDiagramViewName(GModel& record, std::string oldName, std::string newName,
                                      std::string schemaName) {
    auto* shape = findEntry<GDiagramShape>(record, &GDiagram::mutable_shape, [&](const GDiagramShape& each) {
        return each.has_view() && each.view().modelviewname() == oldName &&
               each.view().modeldbschemaname() == schemaName;
    });
    if (shape) shape->mutable_view()->set_modelviewname(std::move(newName));
}

// Relations are matched by name alone, through all diagrams, so among several of the same name the
// first is renamed.
void PWModel::replaceGDiagramRelationName(GModel& record, std::string oldName, std::string newName) {
    const auto hasOldName = [&](const GDiagramRelation& each) { return each.modelrelationname() == oldName; };
    auto* connector = findEntry<GDiagramRelation>(record, &GDiagram::mutable_relation, hasOldName);
    if (connector) connector->set_modelrelationname(std::move(newName));
}

void PWModel::replaceGModelRelationTableName(GModel& record, std::string oldName, std::string newName,
                                             std::string schemaName) {
    // All relations are visited, and the two ends are tested apart. When "staff" refers to itself,
    // a rename to "people" changes both source and target. `newName` is therefore copied, not
    // moved: later ends still need it.
    for (GModelRelation& relation : *record.mutable_relation()) {
        if (relation.sourcetablename() == oldName && relation.sourcedbschemaname() == schemaName) {
            relation.set_sourcetablename(newName);
        }
        if (relation.targettablename() == oldName && relation.targetdbschemaname() == schemaName) {
            relation.set_targettablename(newName);
        }
    }
}
