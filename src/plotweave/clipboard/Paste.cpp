// Paste: whether the clipboard's objects are shown again or copied, and where they go.

#include <algorithm>
#include <cstdint>

#include "plotweave/base/PWHash.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/clipboard/PastedCopies.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/RecordReading.h"
#include "plotweave/model/ScratchRecord.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWMacroNotifier.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

constexpr _PWPoint kNoPoint = {-1, -1};

/// Empty bytes hold no clipboard, although they would parse as an empty one.
bool parse(const void* data, int length, GModel& record) {
    if (!data || length <= 0) return false;
    // The partial form, because the other writes to the host's standard error about a missing field.
    return record.ParsePartialFromArray(data, length) && record.IsInitialized();
}

/// Whether `object` is still what `entry` says, and the active diagram has room for it.
template <class Object, class Entry, class Shown>
bool canStandFor(const Object* object, const Entry& entry, Shown* (PWDiagram::*findShown)(const Object*) const) {
    if (!object) return false;
    const PWDiagram* diagram = object->getModel()->getActiveDiagram();
    if (diagram && (diagram->*findShown)(object)) return false;
    Entry present;
    return succeeded(object->save(&present)) && PWHash(&present) == PWHash(&entry);
}

bool isReusable(const PWModel& model, const GModelTable& entry) {
    return canStandFor(model.modelTableWithNameAndSchema(entry.name().c_str(), entry.dbschemaname().c_str()), entry,
                       &PWDiagram::findDiagramTableByModelTable);
}

bool isReusable(const PWModel& model, const GModelView& entry) {
    return canStandFor(model.modelViewWithNameAndSchema(entry.name().c_str(), entry.dbschemaname().c_str()), entry,
                       &PWDiagram::findDiagramViewByModelView);
}

/// Every relation of that name is tried, since any number of them may be nameless. One whose tables the model
/// lacks is left out whatever happens, and calls for no copies.
bool isReusable(const PWModel& model, const GModelRelation& entry) {
    if (!PWModelRelation::hasTablesIn(model, entry)) return true;
    const PWModelTable* source =
        model.modelTableWithNameAndSchema(entry.sourcetablename().c_str(), entry.sourcedbschemaname().c_str());
    return source && std::ranges::any_of(model.relationsFrom(source), [&entry](const PWModelRelation* relation) {
               return relation->nameText() == entry.name() &&
                      canStandFor(relation, entry, &PWDiagram::findDiagramRelationByModelRelation);
           });
}

bool isAllReusable(const PWModel& model, const GModel& record) {
    const auto reusable = [&model](const auto& entry) { return isReusable(model, entry); };
    const auto all = [&](const auto& entries) { return std::all_of(entries.begin(), entries.end(), reusable); };
    return all(record.table()) && all(record.view()) && all(record.relation());
}

}  // namespace

PWStatus PWModel::paste(CMDList* commands, const void* data, int length, _PWPoint point, PWControl* control) {
    // Without a list, each change would be a step of its own.
    if (!commands) return fail(PWStatusDiagramNotExist);
    // Another model's control would place and scroll by its own sheet.
    if (control) {
        if (auto status = requireOwn(*this, control); failed(status)) return status;
    }
    const PWMacroNotifier bracket(this);
    const ScratchRecord record;
    if (!parse(data, length, *record)) return PWStatusSuccess;
    // The objects are read from the record's database and level, so settings that load refuses leave all of them out.
    if (auto refusal = settingsRefusal(*record); failed(refusal)) {
        fail(refusal);
        return PWStatusSuccess;
    }
    if (m_activeDiagram) m_activeDiagram->cancelObjectDrag();

    // The diagram knows its last copy by this hash, so it is taken before any name changes.
    const bool hasDiagram = record->diagram_size() > 0;
    const std::int64_t hash = hasDiagram ? PWHash(&record->diagram(0)) : 0;
    const FirstFailure refusal =
        isAllReusable(*this, *record) ? FirstFailure() : cmdAddCopies(*this, *record, commands);

    if (hasDiagram && m_activeDiagram) {
        const _PWPoint target = control && point.x >= 0 ? control->controlToSheet(point) : kNoPoint;
        m_activeDiagram->paste(&record->diagram(0), commands, hash, target, control);
    }
    cmdConvertObjectsToCurrentPWModelLevel(commands);
    // What comes after a refused object would leave no word of it.
    if (failed(refusal.status())) refusal.report(*this);
    return PWStatusSuccess;
}

PWStatus PWModel::cmdPaste(const void* data, int length, _PWPoint point, PWControl* control) {
    CommandCollector steps(this);
    if (auto status = paste(steps.list(), data, length, point, control); failed(status)) return status;
    return steps.commit(nullptr, getLocalizedString("PWCMDMacroPaste"));
}
