/*
 * Implements the steps that add children to a table or view and take them out again. A ChildList
 * supplies the insert and remove calls for one kind of child, and ChildCommand runs them from
 * attach and detach, so most concrete commands merely choose a list and a description key.
 * Deleting a column is different: it is a macro that moves the column itself and then runs the
 * sub-commands for whatever used it.
 */
#include "plotweave/model/commands/ChildCommands.h"

#include "plotweave/model/ModelObjectAccess.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

using namespace plotweave;

namespace {

// Turns two typed member functions into the untyped pair that ChildList holds. The casts are
// unchecked, so a list must only be used with the owner and child types it was made for. The lists
// have static storage, which lets ChildCommand keep a reference to one.
template <class Owner, class Child, auto insert, auto remove>
constexpr ChildList kList = {
    [](PWModelObject* owner, PWModelObject* child, int position) {
        return (static_cast<Owner*>(owner)->*insert)(static_cast<Child*>(child), position);
    },
    [](PWModelObject* owner, PWModelObject* child) {
        return (static_cast<Owner*>(owner)->*remove)(static_cast<Child*>(child));
    },
};

using Table = PWModelTable;
using View = PWModelView;
constexpr auto& kFields = kList<Table, PWModelField, &Table::insertModelField, &Table::removeModelField>;
constexpr auto& kIndexes = kList<Table, PWModelIndex, &Table::insertModelIndex, &Table::removeModelIndex>;
constexpr auto& kUniques = kList<Table, PWModelUnique, &Table::insertModelUnique, &Table::removeModelUnique>;
constexpr auto& kChecks = kList<Table, PWModelCheck, &Table::insertModelCheck, &Table::removeModelCheck>;
constexpr auto& kExcludes = kList<Table, PWModelExclude, &Table::insertModelExclude, &Table::removeModelExclude>;
constexpr auto& kTriggers = kList<Table, PWModelTrigger, &Table::insertModelTrigger, &Table::removeModelTrigger>;
constexpr auto& kTableRules = kList<Table, PWModelRule, &Table::insertModelRule, &Table::removeModelRule>;
constexpr auto& kViewRules = kList<View, PWModelRule, &View::insertModelRule, &View::removeModelRule>;

// Whatever is not a view is taken for a table, and the table list then casts it to one. An owner
// of a third kind would need a case here.
const ChildList& rulesOf(const PWModelObject* owner) {
    return owner->getObjectType() == PWModelObjectTypeView ? kViewRules : kTableRules;
}

// A null key returns before the owner, its model or the child is touched.
std::string describeChild(const char* key, const PWModelObject* owner, const PWModelObject* child) {
    if (!key) return {};
    return owner->getModel()->getLocalizedString(key, owner->nameText().c_str(), child->nameText().c_str());
}

}  // namespace

// Leaves m_position at -1, so attaching the child again appends it to the list.
ChildCommand::ChildCommand(const ChildList& list, PWModelObject* owner, PWModelObject* child, const char* key)
    : PresenceCommand(Presence::Added, child, describeChild(key, owner, child)), m_list(list), m_owner(owner) {}

// Remembers the old place: a child deleted from position 2 is inserted at 2 again when the step is
// undone.
ChildCommand::ChildCommand(const ChildList& list, PWModelObject* owner, PWModelObject* child, int position,
                           const char* key)
    : PresenceCommand(Presence::Removed, child, describeChild(key, owner, child)),
      m_list(list),
      m_owner(owner),
      m_position(position) {}

// Drops the result of the base call on purpose; CMDCreateModelRule overrides this to pass it on.
bool ChildCommand::Execute() {
    PresenceCommand::Execute();
    return true;
}

bool ChildCommand::UnExecute() {
    PresenceCommand::UnExecute();
    return true;
}

// Turns the list's status into the bool that PresenceCommand works with.
bool ChildCommand::attach() {
    return succeeded(m_list.insert(m_owner, object(), m_position));
}

bool ChildCommand::detach() {
    return succeeded(m_list.remove(m_owner, object()));
}

// The null key skips the description here; makeDescription builds it later from the names of that
// time.
CMDCreateModelField::CMDCreateModelField(PWModelTable* table, PWModelField* field)
    : ChildCommand(kFields, table, field, nullptr) {
    describeWhenAsked();
}

std::string CMDCreateModelField::makeDescription() {
    return describeChild("PWCMDCreateModelField", owner(), object());
}

CMDDeleteModelField::CMDDeleteModelField(PWModelTable* table, PWModelField* field, int position,
                                         const CMDList* commands)
    : CMDMacro(commands, nullptr, describeChild("PWCMDDeleteModelField", table, field)),
      m_table(table),
      m_field(field),
      m_position(position) {
    // The column has already left the table when this command is built, so it is marked as held
    // from the start, not only after a redo.
    ModelObjectAccess::setHeldByStep(*field, true);
}

// Takes the column out first and then runs the sub-commands. It reports success whatever they
// return.
bool CMDDeleteModelField::Execute() {
    // Lives until the function returns, so it spans both the move of the column and the
    // sub-commands.
    const PWModelTable::IndexMarksHold hold(*m_table);
    m_table->shelveModelField(m_field);
    ModelObjectAccess::setHeldByStep(*m_field, true);
    CMDMacro::Execute();
    return true;
}

// Puts the column back before the sub-commands are undone, because what they restore may refer to
// it and expects it in the table. This is the same order as in Execute, not its mirror image.
bool CMDDeleteModelField::UnExecute() {
    const PWModelTable::IndexMarksHold hold(*m_table);
    // The mark is cleared before the column returns to the table, just as Execute sets it after
    // the column has left.
    ModelObjectAccess::setHeldByStep(*m_field, false);
    m_table->placeModelField(m_field, m_position);
    CMDMacro::UnExecute();
    return true;
}

CMDCreateModelIndex::CMDCreateModelIndex(PWModelTable* table, PWModelIndex* index)
    : ChildCommand(kIndexes, table, index, "PWCMDCreateModelIndex") {}

CMDDeleteModelIndex::CMDDeleteModelIndex(PWModelTable* table, PWModelIndex* index, int position)
    : ChildCommand(kIndexes, table, index, position, "PWCMDDeleteModelIndex") {}

CMDCreateModelUnique::CMDCreateModelUnique(PWModelTable* table, PWModelUnique* unique)
    : ChildCommand(kUniques, table, unique, "PWCMDCreateModelUnique") {}

CMDDeleteModelUnique::CMDDeleteModelUnique(PWModelTable* table, PWModelUnique* unique, int position)
    : ChildCommand(kUniques, table, unique, position, "PWCMDDeleteModelUnique") {}

CMDCreateModelCheck::CMDCreateModelCheck(PWModelTable* table, PWModelCheck* check)
    : ChildCommand(kChecks, table, check, "PWCMDCreateModelCheck") {}

CMDDeleteModelCheck::CMDDeleteModelCheck(PWModelTable* table, PWModelCheck* check, int position)
    : ChildCommand(kChecks, table, check, position, "PWCMDDeleteModelCheck") {}

CMDCreateModelExclude::CMDCreateModelExclude(PWModelTable* table, PWModelExclude* exclude)
    : ChildCommand(kExcludes, table, exclude, "PWCMDCreateModelExclude") {}

CMDDeleteModelExclude::CMDDeleteModelExclude(PWModelTable* table, PWModelExclude* exclude, int position)
    : ChildCommand(kExcludes, table, exclude, position, "PWCMDDeleteModelExclude") {}

CMDCreateModelTrigger::CMDCreateModelTrigger(PWModelTable* table, PWModelTrigger* trigger)
    : ChildCommand(kTriggers, table, trigger, "PWCMDCreateModelTrigger") {}

CMDDeleteModelTrigger::CMDDeleteModelTrigger(PWModelTable* table, PWModelTrigger* trigger, int position)
    : ChildCommand(kTriggers, table, trigger, position, "PWCMDDeleteModelTrigger") {}

// The owner's kind is read once, here, and the list chosen then serves every later undo and redo.
CMDCreateModelRule::CMDCreateModelRule(PWModelObject* owner, PWModelRule* rule)
    : ChildCommand(rulesOf(owner), owner, rule, "PWCMDCreateModelRule") {}

CMDDeleteModelRule::CMDDeleteModelRule(PWModelObject* owner, PWModelRule* rule, int position)
    : ChildCommand(rulesOf(owner), owner, rule, position, "PWCMDDeleteModelRule") {}
