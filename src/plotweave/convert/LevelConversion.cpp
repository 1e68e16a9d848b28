// Bringing the objects of a model in line with its level and database.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/convert/ChildConversion.h"
#include "plotweave/convert/InternalStep.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/model/Children.h"
#include "plotweave/model/FirstFailure.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/model/view/PWParsedObject.h"

using namespace plotweave;

namespace {

// Three conversions fit a model to its level and database: one strips what the level does not
// hold, one turns a view into a table, and one translates index and unique properties from the
// settings they came with. Each gathers its changes in a collector and commits them as a single
// step. The first calls the second for views that the model cannot keep, passing its own
// collector's list, so that nested changes land in the same step.
std::string columnName(const PWParsedObject& item) {
    if (!item.getAlias().empty()) return item.getAlias();
    return item.getName().empty() ? item.getWholeString() : item.getName();
}

void cmdAddColumnsOf(const PWModelView& view, PWModelTable& table, CMDList* steps) {
    for (const PWParsedObject* item : *view.getParsedFields()) {
        // Asked for one column at a time, after the previous one was added, so that the search for
        // a free name takes the earlier columns into account.
        const std::string name = table.getAvailableFieldName(columnName(*item), table.getModel()->copySeparator());
        table.cmdCreateModelField(nullptr, name.empty() ? nullptr : name.c_str(), steps);
    }
}

void cmdAddBoxLike(const PWDiagramView& viewBox, PWDiagram& diagram, PWModelTable* table, CMDList* steps) {
    PWDiagramTable* box = nullptr;
    // A diagram that cannot take the box is passed over, and the conversion goes on without it.
    if (failed(diagram.cmdCreateDiagramTableFromModelTable(&box, table, {}, steps))) return;
    box->cmdSetObjectRect(viewBox.getRect(), steps);
    box->cmdSetBold(viewBox.getBold(), steps);
    box->cmdSetObjectColor(viewBox.getObjectColor(), steps);
    // Set directly, with no command: the selection is not part of the recorded step.
    box->setSelected(viewBox.getSelected());
}

// One kind of child is enough, but its property must be supported by the table's model. A table
// with nothing but triggers, in a model without triggers, counts as having none.
bool hasSupportedChild(PWModelTable* table) {
    constexpr std::pair<PWModelObjectProperty, PWModelObjectType> kKinds[] = {
        {PropertyTableField, PWModelObjectTypeField}, {PropertyUnique, PWModelObjectTypeUnique},
        {PropertyIndex, PWModelObjectTypeIndex},      {PropertyRelation, PWModelObjectTypeRelation},
        {PropertyCheck, PWModelObjectTypeCheck},      {PropertyExclude, PWModelObjectTypeExclude},
        {PropertyRule, PWModelObjectTypeRule},        {PropertyTrigger, PWModelObjectTypeTrigger},
    };
    return std::ranges::any_of(kKinds, [table](const auto& kind) {
        return table->getModel()->supportProperty(kind.first) && !childrenOf(*table, kind.second).empty();
    });
}

}  // namespace

PWStatus PWModel::cmdConvertObjectsToCurrentPWModelLevel(CMDList* commands) {
    // Returns before the commit, which would record a step even without changes.
    if (m_tables.empty() && m_views.empty() && m_relations.empty()) return PWStatusSuccess;
    CommandCollector steps(this);
    // A view that cannot go stays, and the rest is converted all the same; the first failure is what is told.
    FirstFailure failure;
    if (!supportProperty(PropertyView)) {
        // Works on a copy, since both branches remove the view from the list being walked.
        for (PWModelView* view : getModelViews().toVector()) {
            // At the physical level an unsupported view is dropped; at the others its columns live
            // on in a table.
            const PWStatus status = m_modelLevel == PWModelLevelPhysical ? cmdDeleteModelView(view, steps.list())
                                                                         : cmdConvertViewToTable(view, steps.list());
            failure.note(status, *this);
        }
    }
    // Relations first: one that still used a column would be deleted with it.
    for (PWModelRelation* relation : m_relations) cmdRemovePhysicalRelationAttributes(relation, steps.list());
    for (PWModelView* view : m_views) cmdRemovePhysicalViewAttributes(view, steps.list());
    // Includes the tables just made from views, as the member list is read after that conversion.
    for (PWModelTable* table : m_tables) cmdRemovePhysicalTableAttributes(table, steps.list());
    // Committed before any failure is reported, so a failed status does not mean that the model is
    // unchanged.
    commitInternalStep(*this, steps, commands);
    return failed(failure.status()) ? failure.report(*this) : PWStatusSuccess;
}

PWStatus PWModel::cmdConvertViewToTable(PWModelView* view, CMDList* commands) {
    if (auto status = requireOwn(*this, view, PWModelObjectTypeView); failed(status)) return status;
    CommandCollector steps(this);
    PWModelTable* table = nullptr;
    const std::string schemaName = view->getModelDBSchemaName();
    // Created without a name, because the view still holds the one that the table is to have; the
    // rename at the end supplies it.
    if (auto status = cmdCreateModelTable(&table, nullptr, schemaName.c_str(), steps.list()); failed(status)) {
        return status;
    }
    cmdAddColumnsOf(*view, *table, steps.list());
    // Each diagram that shows the view gets a table box with the same rectangle, weight and
    // colour. This has to come before the deletion, while the view's boxes can still be looked up
    // and read.
    for (PWDiagram* diagram : m_diagrams) {
        if (const PWDiagramView* box = diagram->findDiagramViewByModelView(view)) {
            cmdAddBoxLike(*box, *diagram, table, steps.list());
        }
    }
    // The name is free only once the view has gone.
    const std::string name = view->nameText();
    // The name was copied above because the view may no longer be read after this. A failure here
    // or in the rename returns before the commit.
    if (auto status = cmdDeleteModelView(view, steps.list()); failed(status)) return status;
    if (auto status = table->cmdRename(name.c_str(), nullptr, steps.list()); failed(status)) return status;
    return commitInternalStep(*this, steps, commands);
}

PWStatus PWModel::cmdConvertObjectsPropertiesToCurrentPWModelLevel(const std::vector<PWModelTable*>* tables,
                                                                   PWModelLevel sourceLevel, DatabaseType sourceType,
                                                                   int sourceVersion, ServerEdition sourceEdition,
                                                                   CMDList* commands) {
    if (tables) {
        // All tables are checked before the first is converted, so a foreign one is refused with
        // nothing changed.
        if (auto status = requireOwnEach(*this, *tables, PWModelObjectTypeTable); failed(status)) return status;
    }
    // Without tables, or with none that has a supported child, this succeeds and records no step.
    if (!tables || std::ranges::none_of(*tables, hasSupportedChild)) return PWStatusSuccess;
    CommandCollector steps(this);
    // Holds the source side alone; the target settings are read from each child's model.
    const ChildConversion conversion{sourceLevel, sourceType, sourceVersion, sourceEdition};
    // No other property has a translation, so no other child is worth copying.
    for (const PWModelTable* table : *tables) {
        conversion.cmdKeepUniqueness(*table, steps.list());
        // Runs on the indexes as the previous call left them, since each conversion starts from a
        // fresh copy of the child. Both changes to one index therefore add up instead of the
        // second undoing the first.
        conversion.cmdConvert(*table->getIndexes(), PropertyIndexMethod, &PWModelIndex::cmdSetModelIndex, steps.list());
    }
    return commitInternalStep(*this, steps, commands);
}
