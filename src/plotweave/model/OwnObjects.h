#pragma once

#include <ranges>
#include <type_traits>
#include <vector>

#include "plotweave/base/PWStatus.h"
#include "plotweave/base/PWTypes.h"

struct _PWEvent;
class PWControl;
class PWDiagram;
class PWDiagramObject;
class PWModel;
class PWModelField;
class PWModelObject;
class PWModelTable;

// A command takes the objects that it is handed to change or to work from only from their owner, and acts only on an
// object that its model holds. Another model's object, one that a step has taken out, one built and never added, and
// null are refused with their kind's "does not exist", recorded as the last status, before anything is changed. Each
// check is constant time: an object knows its container, and the registry object at the top knows whether the model
// holds it (`PWModelObject::isInModel`) or a step does (`PWModelObject::isHeldByStep`).
//
// A plain setter that stores a reference asks `mayKeep` of it too: what the model holds keeps references only to what
// the model holds, as a step that takes an object out frees it once the history lets the step go.

namespace plotweave {

/// The status with which an object of `kind` that is not there is refused.
PWStatus missingStatus(PWModelObjectType kind);

/// Records `status` in the model of `object`, or else of its outermost container, and returns it.
PWStatus refuse(const PWModelObject& object, PWStatus status);

/// Whether a plain builder of `table`'s entries, keys or relations may name `field`: a column in the table's list,
/// whether or not the model holds the table yet; for a definition of no table, any column. Never null, another
/// table's column, or one that a step took out.
bool isEntryColumn(const PWModelTable* table, const PWModelField* field);
/// Whether an entry of an index, constraint or trigger stands for something that the file can name: a column, or else
/// an expression that is not empty. Builders, setters and load keep no other.
inline bool isEntry(const PWModelField* field, const std::string& expression) {
    return field || !expression.empty();
}

/// Whether `holder` may keep a reference to `object`, by where each stands. An object that the model holds may name
/// only what the model holds; one that a step took out, what the model or a step holds, as the history puts each back
/// before or after what it names; one built for the model that neither holds, not yet added or let go, anything but
/// what a step holds, which the history frees with the step while the model may have taken the holder over; a
/// definition of no model, anything.
bool mayKeep(const PWModelObject& holder, const PWModelObject& object);

/// What the model asks of a table, view, relation or schema that it is to take over: each object that it names, one
/// that the model holds, as it would once it holds the other (`mayKeep`): a table's or a view's schema, a relation's
/// tables and columns; and a table's key and entries only the columns in its own list. Null names none. Otherwise the
/// refusal of what is named, recorded, before anything changes.
PWStatus requireJoinable(PWModel& model, const PWModelObject& object);

/// Whether `field` is a column made for `holder`'s model that a relation's end of no table may name (`mayKeep`). Never
/// null.
bool isModelColumn(const PWModelObject& holder, const PWModelField* field);

/// Whether `child` may join a list of `container`'s children: made for the container itself, which it names for life
/// (`PWModelField::getModelTable`, `PWModelRule::getModelObject`...), and held by no list or step, since another's
/// would be owned twice. Never null.
bool isFreeChild(const PWModelObject& container, const PWModelObject* child);

/// What a plain removal of one of `owner`'s children asks of the child that it is handed: one at `position` of the
/// owner's list, not -1. Null, another's and one that a step took out are at none: the refusal of `kind`, recorded, and
/// nothing changes.
PWStatus requireListed(const PWModelObject& owner, int position, PWModelObjectType kind);

/// What a builder of entries answers for a column that it may not name: null, with the refusal recorded.
template <class Entry>
Entry* refuseEntry(const PWModelObject& owner) {
    refuse(owner, missingStatus(PWModelObjectTypeField));
    return nullptr;
}

/// Success, not recorded, when the model holds `object` itself, or when it belongs to no model: the door of a
/// command called on it.
PWStatus requireInModel(const PWModelObject& object);

/// Whether `object` is in the model's registries as one of `kind`, without a status.
bool isOwn(const PWModel& model, const PWModelObject* object, PWModelObjectType kind);
/// Success, not recorded, when `object` is in the model's registries as one of `kind`: a table, view, relation or
/// schema. Otherwise the refusal.
PWStatus requireOwn(PWModel& model, const PWModelObject* object, PWModelObjectType kind);
/// What a plain setter of `receiver` asks of the table, view, relation, schema or column that it is to store: one of
/// `kind` made for `receiver`'s model that it may keep (`mayKeep`), or null where `mayBeNull`. Another model's, which
/// may go before this one, never passes. Otherwise the refusal, recorded.
PWStatus requireOwnReference(const PWModelObject& receiver, const PWModelObject* object, PWModelObjectType kind,
                             bool mayBeNull = false);
/// The same for a table or, where that is what `object` is, a view. No model holds none.
PWStatus requireOwnTableOrView(PWModel* model, const PWModelObject* object);
/// The same for each of `objects`.
template <class Objects>
PWStatus requireOwnEach(PWModel& model, const Objects& objects, PWModelObjectType kind) {
    for (const PWModelObject* object : objects) {
        if (auto status = requireOwn(model, object, kind); failed(status)) return status;
    }
    return PWStatusSuccess;
}
/// The same for a child of `kind` in a list of `container`, which the model holds.
PWStatus requireOwn(const PWModelObject& container, const PWModelObject* child, PWModelObjectType kind);
/// The same for a column in the table's list.
PWStatus requireOwn(const PWModelTable& table, const PWModelField* field);

/// Asks `check` of each column of a key's list, or named by an index's or constraint's entries, up to the first
/// refusal. An entry of an expression names none.
template <class Entries, class Check>
PWStatus requireOfEachColumn(const Entries& entries, Check check) {
    using Entry = std::remove_pointer_t<std::ranges::range_value_t<Entries>>;
    for (const Entry* entry : entries) {
        if constexpr (std::is_same_v<Entry, PWModelField>) {
            if (auto status = check(entry); failed(status)) return status;
        } else if (entry->getField()) {
            if (auto status = check(entry->getField()); failed(status)) return status;
        }
    }
    return PWStatusSuccess;
}

/// The same as `requireOwn` for every column of `entries` that `table` is to hold. A definition of no table holds any.
template <class Entries>
PWStatus requireOwnColumns(const PWModelTable* table, const Entries& entries) {
    if (!table) return PWStatusSuccess;
    return requireOfEachColumn(entries, [table](const PWModelField* field) { return requireOwn(*table, field); });
}

/// Whether `holder`, a key, index, constraint or relation, may take over `field` as a column of `table`: one made for
/// the table that it may keep (`mayKeep`), which for a holder of the model is one in the table's list; for a
/// definition of no table, any column. Never null. The states that undo and redo put back pass.
bool isColumnOf(const PWModelObject& holder, const PWModelTable* table, const PWModelField* field);

/// Whether an entry of `owner`, an index, constraint or trigger of `table`, may name `field`: none, for an entry of an
/// expression; a column of the table (`isColumnOf`); for an entry of no table, a column of the model
/// (`isModelColumn`), or any where there is no owner or no model either.
bool isEntryColumnOf(const PWModelObject* owner, const PWModelTable* table, const PWModelField* field);

/// What a plain set-all of `receiver`, a key, index, constraint or relation, asks of the columns of `entries` that it
/// is to take over for `table`: each one a column of it (`isColumnOf`). Otherwise the refusal, recorded, before
/// anything changes.
template <class Entries>
PWStatus requireColumnsOf(const PWModelObject& receiver, const PWModelTable* table, const Entries& entries) {
    return requireOfEachColumn(entries, [&](const PWModelField* field) {
        return isColumnOf(receiver, table, field) ? PWStatusSuccess
                                                  : refuse(receiver, missingStatus(PWModelObjectTypeField));
    });
}

// The same for what a diagram door is handed; defined in diagram/. Null is refused like the rest, with
// `PWStatusDiagramNotExist` for a diagram or a control and `PWStatusDiagramObjectNotExist` for an object.

/// Success, not recorded, when the model holds the diagram: the door of a command called on it. A diagram that a step
/// took out, or built and never added, is refused with `PWStatusDiagramNotExist`.
PWStatus requireInModel(const PWDiagram& diagram);
/// The same for an object on its diagram, which the model holds: `PWStatusDiagramObjectNotExist` for one that a step
/// took off, one built and never added, and one on a diagram that the model does not hold.
PWStatus requireInModel(const PWDiagramObject& object);
/// Whether the model holds `object` on one of its diagrams, as `requireInModel` asks, without a status.
bool isInModel(const PWDiagramObject& object);
/// A diagram in the model's list.
PWStatus requireOwn(PWModel& model, const PWDiagram* diagram);
/// An object in one of the diagram's lists.
PWStatus requireOwn(const PWDiagram& diagram, const PWDiagramObject* object);
/// An object that the model holds on one of its diagrams (`requireInModel`).
PWStatus requireOwn(PWModel& model, const PWDiagramObject* object);
/// A control attached to the model.
PWStatus requireOwn(PWModel& model, const PWControl* control);
/// Whether an event comes from a control attached to the model, as one that a diagram's pointer and keys act on. An
/// event of no control is passed over; one of another model's control, or of a detached one, is refused.
bool isOwnEvent(PWModel& model, const _PWEvent& event);
/// A diagram made for the model that is in no list of it, nor held by a step, as one that the model is to take over.
PWStatus requireNew(PWModel& model, const PWDiagram* diagram);
/// The same for an object made for the diagram.
PWStatus requireNew(const PWDiagram& diagram, const PWDiagramObject* object);
/// What the diagram asks of an object that it is to take over from the caller: that it shows only what the model holds,
/// a box's table or view and a connector's relation (refused with that kind's "does not exist"), and joins only boxes
/// on the diagram. Null shows none. A step that puts back what it took out is not asked: it may do so before or
/// after what the object shows.
PWStatus requireShown(const PWDiagram& diagram, const PWDiagramObject& object);

}  // namespace plotweave
