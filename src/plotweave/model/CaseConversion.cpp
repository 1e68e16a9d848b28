// Renaming apart the objects whose names have come to clash, after the rule by which names compare has changed.

#include <string>
#include <vector>

#include "plotweave/model/Children.h"
#include "plotweave/model/NameRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/Renaming.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

using namespace plotweave;

namespace {

constexpr PWModelObjectType kChildKinds[] = {PWModelObjectTypeField, PWModelObjectTypeCheck, PWModelObjectTypeExclude,
                                             PWModelObjectTypeIndex, PWModelObjectTypeRule,  PWModelObjectTypeTrigger,
                                             PWModelObjectTypeUnique};

/// A table gives way only to a table, and a view only to a table or view; the other kinds, schemas among them, to
/// anything.
bool yields(PWModelObjectType kind, PWModelObjectType rival) {
    if (kind == PWModelObjectTypeTable) return rival == PWModelObjectTypeTable;
    return kind != PWModelObjectTypeView || rival == PWModelObjectTypeTable || rival == PWModelObjectTypeView;
}

/// Lists are visited from the end, so that of two objects the later one gets the new name.
template <class Object, class Visit>
void visitBackwards(std::vector<Object*> objects, Visit visit) {
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) visit(**object);
}

/// Renames apart, taking the numbers of one run.
class Renamer {
public:
    explicit Renamer(CMDList* commands) : m_commands(commands) {}

    void renameIfClashing(PWModelObject& object, const std::string& ownerName) {
        if (object.nameText().empty()) return;
        const PWModel& model = *object.getModel();
        const std::string schemaName = object.getModelDBSchemaName();
        const NameRequest request{object.getObjectType(), object.nameText(), ownerName, schemaName, &object};
        // Tables and views in the way are met before anything else, so any rival tells whether this one yields.
        const PWModelObject* rival = findAnyClash(model, request);
        if (!rival || !yields(request.kind, rival->getObjectType())) return;
        // A view that spells the name in another letter case meant the rival.
        cmdRenameObject(object, m_taken.availableName(model, request, model.copySeparator()), schemaName,
                        NameMatch::Exact, m_commands);
    }

    void convertChildren(PWModelObject& owner) {
        for (const PWModelObjectType kind : kChildKinds) {
            visitBackwards(childrenOf(owner, kind),
                           [&](PWModelObject& child) { renameIfClashing(child, owner.nameText()); });
        }
    }

private:
    CMDList* m_commands;
    TakenNumbers m_taken;
};

}  // namespace

PWStatus PWModel::cmdConvertObjectNamingToCurrentCaseSensitivity(CMDList* commands) {
    Renamer renamer(commands);
    // The host hears of each object leaving and coming back, so that it can sort its lists by the new rule.
    const auto convert = [&](PWModelObject& object, const std::string& ownerName, PWUpdateKind removed,
                             PWUpdateKind added) {
        PWModelObject* subject = object.getObjectType() == PWModelObjectTypeRelation ? nullptr : &object;
        notifyObjectListChanged({removed, subject});
        renamer.renameIfClashing(object, ownerName);
        notifyObjectListChanged({added, subject});
    };
    // Schemas first: a table or view of either of two schemas that come to share a name then keeps its own, and what
    // names a schema finds the one that it names.
    visitBackwards(getModelDBSchemas().toVector(),
                   [&](PWModelDBSchema& schema) { renamer.renameIfClashing(schema, ""); });
    visitBackwards(getModelTables().toVector(),
                   [&](PWModelTable& table) { convert(table, "", PWUpdateTableRemoved, PWUpdateTableAdded); });
    visitBackwards(getModelViews().toVector(),
                   [&](PWModelView& view) { convert(view, "", PWUpdateViewRemoved, PWUpdateViewAdded); });
    visitBackwards(getModelRelations().toVector(), [&](PWModelRelation& relation) {
        convert(relation, relation.sourceTableName(), PWUpdateRelationRemoved, PWUpdateRelationAdded);
    });
    // Tables too from the last, so that of two children that a schema's tables share the later table's yields.
    visitBackwards(getModelTables().toVector(), [&](PWModelTable& table) { renamer.convertChildren(table); });
    for (PWModelView* view : m_views) renamer.convertChildren(*view);
    return succeed();
}
