/*
 * Builds a table of calls, each a text key with a function that runs it on a model with drawn
 * arguments, and checks the keys against the public declarations that can change a saved file. The
 * rows share the state in Calls: the model, the draws, the history's steps, the last copied bytes
 * and the objects taken out earlier. A row picks from the model as it then stands, makes its call,
 * and moves ownership by the status that comes back. Messages from the model keep the steps and
 * copied bytes current. makeCalls gathers the rows once, and missingCalls lists the mismatches.
 */
#include "model/PublicCalls.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <regex>
#include <set>

#include "plotweave/base/PWHash.h"
#include "plotweave/base/PWStrings.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/designer/PWDesignModelTable.h"
#include "plotweave/designer/PWDesignModelView.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramFigure.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/shapes/PWDiagramShape.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/diagram/text/PWDiagramNote.h"
#include "plotweave/diagram/text/TextObject.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/DataTypes.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/Constraint.h"
#include "plotweave/model/constraint/ConstraintEntry.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/Declarations.h"

namespace plotweave::test {

namespace {

// Takes a list of pointers to a class derived from PWModelObject. Each pointer is converted to the
// base as it is pushed, so that columns, checks and rules can share one vector. The list's order
// is kept, and an empty list adds nothing.
template <class List>
void addAll(std::vector<PWModelObject*>& objects, const List& list) {
    for (auto* object : list) objects.push_back(object);
}

}  // namespace

// Takes over `made`, which must not be null, since it is dereferenced at once to bind `model`.
// Members are initialised in the order of their declaration in the class, whatever the order
// written here, so `owned` has to be declared before `model`, and `model` before `draw`, which is
// built on it.
Calls::Calls(std::unique_ptr<PWModel> made, unsigned seed)
    : owned(std::move(made)), model(*owned), draw(model, seed, RandomEditor::Draws::AlsoOutOfRange) {
    host.listenTo(model);
    // The handler captures `this`, so the Calls object has to stay at the address where it was
    // made. It answers a delete question by writing into the sender's own int through `p2`, so the
    // answer has to be in place before the handler returns.
    host.onMessage = [this](const TestHost::Message& message) {
        host.clear();
        // The user agrees to what a key deletes.
        if (message.code == PWMessageConfirmDelete) recordAt<int>(message.p2) = 1;
        if (message.code == PWMessageCopy) {
            const auto& copied = recordAt<PWMsgCopyParam>(message.p1);
            // The bytes are copied by their stated length and not up to a terminator, so zero
            // bytes inside them survive. The string is a copy of its own, which the paste rows can
            // still read long after the message and its data are gone.
            clipboard.assign(static_cast<const char*>(copied.data), static_cast<std::size_t>(copied.length));
            return;
        }
        // From here on `steps` is made to mirror the model's history, so that the gotoCommand rows
        // can name a step by its pointer. A step that the history had dropped but that stayed in
        // this list could be handed back to the model as a stale pointer.
        if (message.code != PWMessageHistoryChanged) return;
        const auto& change = recordAt<PWMsgHistoryChanged>(message.p1);
        // Two types of change touch the list: an added step and a cleared history. For another
        // type it stays as it is, so steps that were undone remain in it and can still be drawn as
        // a target until a new step cuts them off.
        if (change.type == HistoryCommandAdded) {
            // The new step follows `first`, and what could have been redone after it is gone.
            const auto after = std::find(steps.begin(), steps.end(), change.first);
            // With steps A, B, C and the history moved back to A, a new step D arrives with
            // `first` = A: `after` points at A, B and C are erased, and D is pushed, which gives
            // A, D. When `first` is not in the list, as when the history stands before its first
            // step, the whole list is erased and D becomes the only entry. The test for `end()` is
            // needed because `after + 1` would run past the end.
            steps.erase(after == steps.end() ? steps.begin() : after + 1, steps.end());
            steps.push_back(change.second);
        } else if (change.type == HistoryCleared) {
            steps.clear();
            // What was taken out before the history was cleared is moved aside here, so later rows
            // no longer put it back into the model.
            letGoOfTakenOut();
        }
    };
}

// Moves the objects from the four lists of taken out objects into `letGo`. They are not destroyed
// here: they live on for as long as `letGo` holds them, but putBack, which searches the four
// lists, no longer finds them.
void Calls::letGoOfTakenOut() {
    // The lambda is generic because the lists hold pointers to different base classes. Moving from
    // a unique_ptr leaves a null behind, so the list is cleared afterwards; otherwise it would
    // keep one empty slot for each object moved.
    const auto keep = [this](auto& held) {
        for (auto& object : held) letGo.emplace_back(std::move(object));
        held.clear();
    };
    keep(takenOut);
    keep(diagramsTakenOut);
    keep(figuresTakenOut);
    keep(namesTakenOut);
}

// Walks the model anew on each call, since the rows add and remove objects between two calls. The
// pointers are borrowed from the model and hold only until the next change to it. Diagrams and
// what they show are not in the result; diagramObjects gives the latter.
std::vector<PWModelObject*> Calls::modelObjects() const {
    std::vector<PWModelObject*> objects;
    addAll(objects, model.getModelDBSchemas());
    addAll(objects, model.getModelRelations());
    for (PWModelTable* table : model.getModelTables()) {
        objects.push_back(table);
        // The primary key is an object of the table and not a member of a list, so it is pushed by
        // itself. name() reads the name of each entry without a test for null, so nothing null may
        // get into this vector.
        objects.push_back(table->getModelPrimaryKey());
        addAll(objects, *table->getFields());
        addAll(objects, *table->getChecks());
        addAll(objects, *table->getRules());
        // Indexes, uniques, excludes and triggers have entries of their own, so each is pushed
        // first and its entries right after it. Checks and rules are added as flat lists above. A
        // new kind of child with entries needs a loop like these, or its entries will not be
        // offered as names or picks.
        for (PWModelIndex* index : *table->getIndexes()) {
            objects.push_back(index);
            addAll(objects, *index->getModelIndexFields());
        }
        for (PWModelUnique* unique : *table->getUniques()) {
            objects.push_back(unique);
            addAll(objects, *unique->getModelUniqueFields());
        }
        for (PWModelExclude* exclude : *table->getExcludes()) {
            objects.push_back(exclude);
            addAll(objects, *exclude->getModelExcludeElements());
        }
        for (PWModelTrigger* trigger : *table->getTriggers()) {
            objects.push_back(trigger);
            addAll(objects, *trigger->getModelTriggerFields());
        }
    }
    // Of a view's children, its rules are added here. The tables that a view has parsed from its
    // text are not model objects; the argument for a former name reads those separately.
    for (PWModelView* view : model.getModelViews()) {
        objects.push_back(view);
        addAll(objects, *view->getRules());
    }
    return objects;
}

// Gathers the objects of each diagram, from its shapes, groups and relations in that order. An
// object shown in two diagrams has a figure in each, and so two entries here. Like modelObjects,
// it returns borrowed pointers that hold until the next change.
std::vector<PWDiagramObject*> Calls::diagramObjects() const {
    std::vector<PWDiagramObject*> objects;
    for (PWDiagram* diagram : model.getDiagrams()) {
        for (const auto* list : {diagram->getShapes(), diagram->getGroups(), diagram->getRelations()}) {
            for (PWDiagramObject* object : *list) {
                objects.push_back(object);
                // Connectors are told apart by their class and not by the list they came from.
                // Their two plugs are in none of the three lists, so they would be missed without
                // this step.
                if (auto* connector = dynamic_cast<PWDiagramRelationBase*>(object)) {
                    // The casts give both ends the one type that the braced list needs. A
                    // connector may lack a plug, so a null end is skipped and the callers can read
                    // each entry without a test.
                    for (PWDiagramObject* plug : {static_cast<PWDiagramObject*>(connector->getSourceCardinalPlug()),
                                                  static_cast<PWDiagramObject*>(connector->getTargetCardinalPlug())}) {
                        if (plug) objects.push_back(plug);
                    }
                }
            }
        }
    }
    return objects;
}

// Gives a name for a call's argument: either a plain one from the draws, or one that something in
// the model already bears, so that calls also meet names that are taken. Half of the work is
// choosing where the taken name comes from.
std::string Calls::name() {
    if (draw.flag()) return draw.plainName();
    // A kind first, so that the few diagrams are named as often as the many columns.
    std::vector<std::string> names;
    // The draw gives 0 to 3. 0 takes the names of model objects, 1 those of diagrams, 3 those of
    // the called object's peers, and 2 those of figures and plugs. When there are no peers, 3
    // falls through to the last branch as well, so that branch then serves two of the four values.
    const int kind = draw.below(4);
    if (kind == 3 && !peers.empty()) {
        names = peers;  // Those of the called object's kind: its siblings.
    } else if (kind == 0) {
        // Model objects hand out their names as C strings, which textOrEmpty turns into text here;
        // the names of diagrams and figures are used directly.
        for (PWModelObject* object : modelObjects()) names.emplace_back(textOrEmpty(object->getName()));
    } else if (kind == 1) {
        for (PWDiagram* diagram : model.getDiagrams()) names.emplace_back(diagram->getName());
    } else {
        for (PWDiagramObject* object : diagramObjects()) names.emplace_back(object->getName());
    }
    std::string name = draw.pick(names);
    // Swaps the case of the letters, so "Orders" becomes "oRDERS". The result differs from an
    // existing name in case alone, which is the case where a model that ignores case and one that
    // respects it have to decide differently. The cast to unsigned char is needed because isupper
    // is undefined for negative values, which the bytes of non-ASCII text have where char is
    // signed.
    if (draw.flag()) {
        for (char& c : name) c = std::isupper(static_cast<unsigned char>(c)) ? toAsciiLower(c) : toAsciiUpper(c);
    }
    // Noted after the swap of case, so the log shows the name exactly as the call receives it.
    draw.note("\"" + name + "\"");
    return name;
}

// Draws the name that an object is said to have had before. It is either a table reference that
// some view has really parsed, which an update of references can find, or a free name and schema,
// which may match nothing.
Argument<const plotweave::FormerName&>::Argument(Calls& c) {
    std::vector<const PWParsedObject*> read;
    // A view without parsed tables may give null instead of a list, so the pointer is tested
    // before its items are added. The items stay the property of their views; only name and schema
    // are copied out of them below.
    for (PWModelView* view : c.model.getModelViews()) {
        if (const auto* items = view->getParsedTables()) read.insert(read.end(), items->begin(), items->end());
    }
    // The test covers two cases at once: the flag was not set, or nothing could be picked since no
    // view has a parsed table. Both lead to the branch that makes up the name.
    if (const PWParsedObject* item = c.draw.flag() ? c.draw.pick(read) : nullptr) {
        value.name = item->getName();
        value.schemaName = item->getSchemaName();
        c.draw.note("(read: \"" + value.schemaName + "\".\"" + value.name + "\")");
    } else {
        value.name = c.name();
        // The two fixed entries keep the list from being empty when the model has no schemas, so
        // the pick below has something to choose from. The model's own schemas follow them.
        std::vector<std::string> schemas = {"", "other"};
        for (PWModelDBSchema* schema : c.model.getModelDBSchemas())
            schemas.emplace_back(textOrEmpty(schema->getName()));
        value.schemaName = c.draw.logged(c.draw.pick(schemas));
    }
    // Drawn for both branches, so a name read from a view may also be compared without regard to
    // case, and a made-up one with it.
    value.exactCase = c.draw.flag();
}

// Yields a model object that is not null, because it stands for a reference. Tables and views each
// get one value in four of their own, and the two values left pick among the objects at large,
// where they would otherwise be outnumbered by columns.
Argument<const PWModelObject&>::Argument(Calls& c) {
    switch (c.draw.below(4)) {
        case 0: value = c.some<PWModelTable>(); break;
        case 1: value = c.some<PWModelView>(); break;
        default: value = c.some<PWModelObject>(); break;
    }
    // Reached when the model has no object of the drawn class. The stray table names the model as
    // its own but is not added to it, so the call meets an object that no registry knows. `stray`
    // owns it, so this argument has to outlive the call that uses `value`.
    if (!value) {
        c.draw.note("(a table that the model does not hold)");
        stray = std::make_unique<PWModelTable>(&c.model, c.name());
        value = stray.get();
    }
}

// Draws one of the forms that a table option can take: text, set or unset, a number, a flag, or a
// list of names. The form does not look at which property the option is for, so a call may well
// get a number where the property wants text.
Argument<const plotweave::TableOptionValue&>::Argument(Calls& c) {
    switch (c.draw.below(4)) {
        case 0:
            if (c.draw.flag()) {
                value = c.name();
            } else {
                c.draw.note("(unset)");
                value = OptionalText();
            }
            break;
        // The cast settles the type that is assigned, since a number and a flag are both possible
        // values here and a plain int is neither long long nor bool.
        case 1: value = static_cast<long long>(c.draw.number(30)); break;
        case 2: value = c.draw.logged(c.draw.flag()); break;
        default: {
            std::vector<std::string> names;
            // The draw gives 0 to 2 names, so the empty list comes up too. Each name is drawn
            // separately, and the same one may occur twice.
            for (int i = c.draw.below(3); i > 0; --i) names.push_back(c.name());
            value = std::move(names);
        }
    }
}

// Hands out one of a diagram's own lists and not a copy. A call that deletes what the list holds
// is therefore given a list that can shrink while it is being read, which is what a host does when
// it passes the result of a getter straight on. Without a diagram in the model, `value` stays as
// it was declared.
Argument<const PWList<PWDiagramObject>*>::Argument(Calls& c) {
    if (PWDiagram* diagram = c.some<PWDiagram>()) {
        const std::pair<const char*, const PWList<PWDiagramObject>*> lists[] = {
            {"shapes", diagram->getShapes()},
            {"groups", diagram->getGroups()},
            {"connectors", diagram->getRelations()}};
        const auto& [kind, list] = lists[c.draw.below(3)];
        c.draw.note(std::string("(the ") + kind + " of \"" + diagram->getName() + "\")");
        value = list;
    }
}

namespace {

/// Takes `object` back out of the objects that the calls took out, when there is one of its class there.
template <class Object, class Base>
std::unique_ptr<Object> putBack(std::vector<std::unique_ptr<Base>>& takenOut, RandomEditor& draw) {
    // The positions of the matches are gathered first, so that the pick is made among objects of
    // the wanted class and not among the whole list. When Object is the base class itself, as for
    // registryObject, each object in the list matches. The dynamic_cast also passes over null
    // slots, as it gives null for them.
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < takenOut.size(); ++i) {
        if (dynamic_cast<Object*>(takenOut[i].get())) found.push_back(i);
    }
    // Null tells the caller to make a new object instead. The flag is drawn only when there is a
    // match, so the number of draws used depends on what is held, which is still the same from run
    // to run for one seed.
    if (found.empty() || draw.flag()) return nullptr;
    const std::size_t at = draw.pick(found);
    draw.note("(taken out before)");
    // The static_cast is sound because the dynamic_cast above accepted this very entry. release()
    // leaves a null in the slot, which the erase then removes; the order matters, since erasing
    // first would destroy the object.
    std::unique_ptr<Object> object(static_cast<Object*>(takenOut[at].release()));
    takenOut.erase(takenOut.begin() + static_cast<std::ptrdiff_t>(at));
    return object;
}

/// Hands `object` over with `add`; a refused one stays with the others taken out, which the calls may hand over again.
template <class Object, class Base, class Add>
void handOver(std::unique_ptr<Object> object, std::vector<std::unique_ptr<Base>>& takenOut, Add add) {
    // A null object means that there was nothing to make, for example no table to show, and then
    // the call is not made at all.
    if (!object) return;
    // The object is passed as a bare pointer while the unique_ptr still owns it. If `add` fails,
    // ownership is still here and goes to `takenOut`; if it succeeds, the receiver owns the object
    // and release() gives up this side's claim. Releasing before the status is known would leak a
    // refused object, and not releasing after success would destroy one that the model holds. This
    // relies on `add` leaving a refused object alive.
    if (failed(add(object.get()))) {
        takenOut.emplace_back(std::move(object));
    } else {
        static_cast<void>(object.release());
    }
}

/// Puts a figure back with `add`; its linked name, which left with it, comes back with it.
template <class Add>
PWStatus putFigureBack(Calls& c, PWDiagramObject* object, Add add) {
    // Works inside handOver, which takes care of the figure itself; this function settles the name
    // that is linked to it. After a refusal the name stays in `namesTakenOut`, just as handOver
    // keeps the figure, so the two stay together for a later attempt.
    const PWStatus status = add(object);
    if (PWDiagramObject* name = object->getLinkedName(); name && succeeded(status)) {
        // The name is looked up by its address. It may be absent, since a new figure can have a
        // linked name that was not taken out before, and then there is nothing to give up.
        const auto kept = std::find_if(c.namesTakenOut.begin(), c.namesTakenOut.end(),
                                       [&](const auto& each) { return each.get() == name; });
        if (kept != c.namesTakenOut.end()) {
            // The name is released and not destroyed, because it is in the diagram again with its
            // figure. Erasing the slot without this would delete a name that the diagram still
            // uses.
            static_cast<void>(kept->release());
            c.namesTakenOut.erase(kept);
        }
    }
    return status;
}

/// The model's object of one of the kinds that it holds in its registries, made with a drawn name, or one taken out.
std::unique_ptr<PWModelObject> registryObject(Calls& c) {
    // The list of taken out objects also holds columns, indexes and other children of tables, and
    // all of them match the base class. So the model may be offered an object here that does not
    // belong in its registries, and the status then decides where it stays.
    if (auto object = putBack<PWModelObject>(c.takenOut, c.draw)) return object;
    // The name is drawn before the kind, so each kind takes its name from the same point in the
    // sequence of draws.
    const std::string name = c.name();
    switch (c.draw.below(4)) {
        case 0: return std::make_unique<PWModelTable>(&c.model, name);
        case 1: return std::make_unique<PWModelView>(&c.model, name);
        case 2: return std::make_unique<PWModelDBSchema>(&c.model, name);
        // The two tables are picked independently, so both ends may be the same table, and both
        // are null when the model has no tables.
        default: {
            // Now and then without a table, which the model refuses.
            return std::make_unique<PWModelRelation>(&c.model, name, c.some<PWModelTable>(), c.some<PWModelTable>());
        }
    }
}

/// A new figure for `diagram`, of a kind that the file holds, or one taken out.
std::unique_ptr<PWDiagramObject> figure(Calls& c, PWDiagram& diagram) {
    // The figure may have been taken out of another diagram than `diagram`, since there is one
    // list for the whole model. The call then has to deal with a figure that was made for a
    // different diagram.
    if (auto object = putBack<PWDiagramObject>(c.figuresTakenOut, c.draw)) return object;
    switch (c.draw.below(4)) {
        case 0:
            // A model without tables gives null, which handOver treats as nothing to do. The case
            // for views works in the same way.
            if (PWModelTable* table = c.some<PWModelTable>())
                return std::make_unique<PWDiagramTable>(table, &diagram, c.draw.point());
            return nullptr;
        case 1:
            if (PWModelView* view = c.some<PWModelView>())
                return std::make_unique<PWDiagramView>(view, &diagram, c.draw.point());
            return nullptr;
        case 2: {
            // Both ends are picked from the shapes at large and then tested for their class, so
            // many draws find no pair and give null. The source has to be the figure of a view,
            // while the target may be any figure built on PWDiagramTableBase. No check keeps the
            // relation from being a second one between the same two figures.
            auto* source = dynamic_cast<PWDiagramView*>(c.draw.pick(*diagram.getShapes()));
            auto* target = dynamic_cast<PWDiagramTableBase*>(c.draw.pick(*diagram.getShapes()));
            if (!source || !target) return nullptr;
            return std::make_unique<PWDiagramViewRelation>(&diagram, source, target);
        }
        // A note needs nothing from the model but a place and a text, so this case gives a figure
        // even in an empty model.
        default: return std::make_unique<PWDiagramNote>(&diagram, c.draw.point(), c.name());
    }
}

/// The rows that add, insert and take out one kind of child of a table or view: a new child under a drawn name, or one
/// taken out before, and a child of the owner's list.
template <class Owner, class Child>
void childCalls(std::vector<Call>& calls, const std::string& owner, const std::string& kind,
                const PWList<Child>* (Owner::*children)() const, PWStatus (Owner::*insert)(Child*, int),
                PWStatus (Owner::*remove)(Child*)) {
    // Prefers a child of the same class that was taken out, whoever its owner was: a rule removed
    // from a table can so be handed to a view, as both use PWModelRule and share `takenOut`.
    // Otherwise a new one is made for `parent`, but it is not yet in the parent's list.
    const auto made = [](Calls& c, Owner& parent) -> std::unique_ptr<Child> {
        if (auto child = putBack<Child>(c.takenOut, c.draw)) return child;
        const std::string name = c.name();
        // The child classes have two shapes of constructor: model, name and owner, or owner and
        // name. The test picks the one that exists while the template is compiled, and `if
        // constexpr` is needed because the branch not taken would not compile.
        if constexpr (std::is_constructible_v<Child, PWModel*, std::string, Owner*>) {
            return std::make_unique<Child>(&c.model, name, &parent);
        } else {
            return std::make_unique<Child>(&parent, name);
        }
    };
    // Makes the function for the add row or the insert row. Both go through the `insert` pointer,
    // the add row with -1 as its position. The captures are by value, since the functions are kept
    // in the table long after childCalls has returned.
    const auto added = [=](bool at) {
        return [=](Calls& c) {
            Owner* parent = c.some<Owner>();
            if (!parent) return;
            // Drawn before the child is made, so the position does not depend on whether the child
            // is new or put back. It is not checked against the length of the list, and may lie
            // beyond its end.
            const int position = at ? c.draw.number(5) : -1;
            handOver(made(c, *parent), c.takenOut, [&](Child* child) { return (parent->*insert)(child, position); });
        };
    };
    // The key is put together from the arguments: "PWModelTable" and "ModelField" give
    // "PWModelTable::addModelField(PWModelField*)". It must match the text of the declaration to
    // the letter, or missingCalls reports the row as unknown and the declaration as without a row.
    calls.push_back({owner + "::add" + kind + "(PW" + kind + "*)", added(false), true});
    calls.push_back({owner + "::insert" + kind + "(PW" + kind + "*, int)", added(true), true});
    calls.push_back({owner + "::remove" + kind + "(PW" + kind + "*)", [=](Calls& c) {
                         Owner* parent = c.some<Owner>();
                         // Null when there is no owner or when its list has nothing to pick. The
                         // test below then stops before `remove` is called.
                         Child* child = parent ? c.draw.pick(*(parent->*children)()) : nullptr;
                         // Success means that the owner has let go of the child, so `takenOut`
                         // takes it over. After a refusal it must not be added, since the owner
                         // still holds it and it would be destroyed twice.
                         if (child && succeeded((parent->*remove)(child))) c.takenOut.emplace_back(child);
                     }});
}

/// Up to two of the table's columns, or of none.
std::vector<PWModelField*> columnsOf(Calls& c, const PWModelTable* table) {
    std::vector<PWModelField*> columns;
    // The draws are independent, so one column may come up twice, and the calls that take the list
    // also meet duplicates. A null table gives an empty list without using a draw.
    for (int i = table ? c.draw.below(3) : 0; i > 0; --i) columns.push_back(c.draw.pick(*table->getFields()));
    return columns;
}

/// The rows that hand over whole values: former names, and sets of options and attributes drawn field by field.
void valueCalls(std::vector<Call>& calls) {
    using namespace plotweave;
    calls.push_back(
        PW_CALL(PWModelView, cmdUpdateReferences, const PWModelObject&, const plotweave::FormerName&, CMDList*));
    calls.push_back(PW_CALL(PWModelView, setOptions, plotweave::ViewOptions));
    calls.push_back(
        PW_CALL(PWModelTable, setTableOptionValue, const plotweave::TableOptionValue&, PWModelObjectProperty));
    calls.push_back(PW_CALL(PWDiagram, cmdDeleteDiagramObjects, const PWList<PWDiagramObject>*, CMDList*));
    // Written out by hand because the first parameter is a pointer while its value is drawn as a
    // reference, which brings in the stray table as well. Both arguments are named locals, so a
    // stray table and the texts of the former name live until the call has returned.
    calls.push_back({"PWModel::cmdUpdateModelViews(PWModelObject*, const plotweave::FormerName&, CMDList*)",
                     [](Calls& c) {
                         Argument<const PWModelObject&> object(c);
                         Argument<const FormerName&> former(c);
                         c.model.cmdUpdateModelViews(object.value, former.get());
                     },
                     true});
    // The columns of the relation's own tables now and then, as those are the ones that it may take.
    const Call relation = PW_CALL(PWModelRelation, setAttributes, plotweave::RelationAttributes);
    // Of the generated row only the key is used, which keeps its text in the same form as the
    // other rows; the function is replaced by the one here.
    calls.push_back({relation.key, [](Calls& c) {
                         PWModelRelation* self = c.some<PWModelRelation>();
                         if (!self) return c.draw.note("(nothing to call on)");
                         c.callOn(*self);
                         // The attributes are drawn in full first, with columns from wherever the
                         // draw finds them. When the flag is set, the two lists of columns are
                         // replaced by ones from the relation's own tables, and the other
                         // attributes stay as drawn.
                         RelationAttributes attributes = Argument<RelationAttributes>(c).get();
                         if (c.draw.flag()) {
                             c.draw.note("(the columns of its tables)");
                             // A relation without a source table gets an empty list here, as
                             // columnsOf takes null. Both lists are drawn separately, so they may
                             // differ in length, for example two source columns against one target
                             // column.
                             attributes.sourceFields = columnsOf(c, self->getSourceTable());
                             attributes.targetFields = columnsOf(c, self->getTargetTable());
                         }
                         self->setAttributes(std::move(attributes));
                     }});
    // One declaration for every kind of constraint whose attributes are one set.
    const std::vector<Call> constraints = {
        callOf("", &ConstraintOf<CheckAttributes>::setAttributes),
        callOf("", &ConstraintOf<ExcludeAttributes>::setAttributes),
        callOf("", &ConstraintOf<RuleAttributes>::setAttributes),
        callOf("", &ConstraintOf<TriggerAttributes>::setAttributes),
        callOf("", &ConstraintOf<UniqueAttributes>::setAttributes),
    };
    // The five instances share one declaration and so one key, and the row picks one of them each
    // time it runs. They are captured by value because the local vector is gone by then. Their own
    // keys are not used, as they are not rows of the table.
    calls.push_back(
        {"ConstraintOf::setAttributes(Attributes)", [constraints](Calls& c) { c.draw.pick(constraints).make(c); }});
}

/// The rows of the plain deletions of one kind of child, by position and by pointer, of a child of the owner's list or
/// of none (a position outside it, or null). What the list lets go is kept with the others taken out when the caller
/// then owns it; otherwise the call destroys it.
template <class Owner, class Child, class Pointer>
void deletionCalls(std::vector<Call>& calls, const std::string& name, const std::string& pointer,
                   int (Owner::*count)() const, Child* (Owner::*at)(int) const, void (Owner::*byPosition)(int),
                   void (Owner::*byPointer)(Pointer), bool callerOwns) {
    // Makes the function for one of the two forms. Both read the child at the drawn position
    // first, so the form by pointer is given a child of this owner, or null when the position is
    // outside the list.
    const auto deleted = [=](bool atPosition) {
        return [=](Calls& c) {
            Owner* owner = c.some<Owner>();
            if (!owner) return c.draw.note("(nothing to call on)");
            // The count is raised to at least 1 so that the draw has a usable bound when the list
            // is empty. With no children, the position then leads to no child, and the deletion is
            // tried on an empty list.
            const int position = c.draw.number(std::max((owner->*count)(), 1));
            // Read before the deletion, because afterwards the same position holds the next child
            // or nothing, and there would be no way to learn what the list let go.
            Child* child = (owner->*at)(position);
            if (atPosition) {
                (owner->*byPosition)(position);
            } else {
                (owner->*byPointer)(child);
            }
            // When the list destroys what it deletes, `child` may already be dangling here and
            // must not be stored. Without a child there is nothing to keep either.
            if (!callerOwns || !child) return;
            // The deletions return nothing, so the outcome is read from the list: a child that is
            // still in it was refused. With children A, B, C and position 1, a list that
            // afterwards holds A and C no longer contains B, and B goes to `takenOut`. Without
            // this search a refused child would have two owners.
            for (int i = 0; i < (owner->*count)(); ++i) {
                if ((owner->*at)(i) == child) return;  // refused: the list keeps it
            }
            c.takenOut.emplace_back(child);
        };
    };
    // One name gives two rows, such as "PWModel::delModelRelation(int)" and
    // "PWModel::delModelRelation(PWModelRelation*)". The text of the pointer type is passed in by
    // the caller, because some of these overloads take a pointer to const and others do not.
    calls.push_back({name + "(int)", deleted(true)});
    calls.push_back({name + "(" + pointer + ")", deleted(false)});
}

/// The row of a deletion from the model that hands the caller the object, and the history what hung on it.
template <class Object>
Call modelDeletion(const std::string& key, PWStatus (PWModel::*remove)(Object*, CMDList*)) {
    // When the model has no object of this class, null is handed on as it is, so the call is made
    // in that case too. The status then decides: the object goes to `takenOut` after a success,
    // and stays with the model after a refusal.
    return {key, [=](Calls& c) {
                Object* object = c.some<Object>();
                if (succeeded((c.model.*remove)(object, nullptr))) c.takenOut.emplace_back(object);
            }};
}

/// Runs `steps` with a list of steps that the model then records as one, as an import does.
template <class Steps>
void asOneStep(Calls& c, Steps steps) {
    // The list from startImport has to go back through endImport, which ends its life here, so
    // `steps` must not keep the pointer. The pair is complete even when `steps` adds nothing. The
    // database type is read after `steps` has run, so it is the one that the model has at the end
    // of the import.
    CMDList* commands = c.model.startImport();
    steps(commands);
    c.model.endImport(c.model.getDatabaseType(), commands, nullptr);
}

/// The rows of the calls that bring what depends on an object in line with it, select, filter, lay out, cut, copy
/// and paste, convert, and bracket steps.
void upkeepCalls(std::vector<Call>& calls) {
    using namespace plotweave;
    // Where the text of the key and the C++ type differ, the row is written with callOf and its
    // key is spelled out: the key has to say VertexList&&, as the declaration does, while the code
    // out here needs PWDiagramRelationBase::VertexList&&. `Of<...>::in` names the parameter types,
    // which also picks one overload of a method that has several.
    const std::vector<Call> rows = {
        PW_CALL(PWDiagram, connectorBoxesDidChange, PWDiagramRelationBase*),
        PW_CALL(PWDiagram, sheetDidResize),
        PW_CALL(PWDiagram, zoomRatioDidChange, double),
        PW_CALL(PWDiagram, recreateGridPattern, double),
        PW_CALL(PWDiagram, invalidateDiagramObjects),
        PW_CALL(PWDiagram, loadDiagramObjectsToTree),
        PW_CALL(PWDiagram, flushDirtyRect),
        PW_CALL(PWDiagram, selectAll),
        PW_CALL(PWDiagram, selectAll, PWDiagramObjectType),
        PW_CALL(PWDiagram, selectObject, PWDiagramObject*),
        PW_CALL(PWDiagram, unselectObject, PWDiagramObject*),
        PW_CALL(PWDiagram, unselectAll),
        PW_CALL(PWDiagram, selectionFilter, PWDiagramObjectType),
        PW_CALL(PWDiagram, filterObject, PWControl*, const std::string&, int),
        PW_CALL(PWDiagram, nextFilteredObject, PWControl*),
        PW_CALL(PWDiagram, previousFilteredObject, PWControl*),
        PW_CALL(PWDiagramCardinalPlug, updateDirection, PWDirection),
        PW_CALL(PWDiagramCardinalPlug, updatePosition),
        PW_CALL(PWDiagramCardinalPlug, followSheet),
        PW_CALL(PWDiagramCardinalPlug, followBox),
        PW_CALL(PWDiagramCardinalPlug, saveOriginalPointingDirection),
        PW_CALL(PWDiagramRelationBase, initVertices),
        PW_CALL(PWDiagramRelationBase, followSheet),
        PW_CALL(PWDiagramRelationBase, followBoxSides, CMDList*),
        PW_CALL(PWDiagramRelationBase, saveOriginalVertices),
        PW_CALL(PWDiagramRelationBase, registerCmdChangeVertices, CMDList*),
        PW_CALL(PWDiagramRelationBase, takeChangeOfVertices, plotweave::Described),
        PW_CALL(PWDiagramRelationBase, updateVerticeOnTableMove, PWDiagramTableBase*, int, int, bool),
        PW_CALL(PWDiagramRelationBase, updateVerticeOnTableResize, PWDiagramTableBase*),
        callOf("PWDiagramRelation::makeChangeOfVertices(VertexList&&, plotweave::Described)",
               Of<PWDiagramRelationBase::VertexList&&, Described>::in(&PWDiagramRelation::makeChangeOfVertices)),
        callOf("PWDiagramViewRelation::makeChangeOfVertices(VertexList&&, plotweave::Described)",
               Of<PWDiagramRelationBase::VertexList&&, Described>::in(&PWDiagramViewRelation::makeChangeOfVertices)),
        PW_CALL(PWDiagramRelation, highlightRelationFields),
        PW_CALL(PWDiagramViewRelation, highlightRelationFields),
        PW_CALL(PWDiagramLine, saveOriginalVertices),
        PW_CALL(PWDiagramTable, highlightColumn, PWModelField*),
        PW_CALL(PWDiagramTableBase, highlightColumn, PWModelField*),
        PW_CALL(PWDiagramTableBase, redistributeBorderSpaceToRelationships, _PWPoint*, _PWPoint*),
        PW_CALL(PWModel, relationEndsDidChange, PWModelRelation*),
        PW_CALL(PWModel, flushActiveDiagram),
        PW_CALL(PWModel, forgetControl, const PWControl*),
        PW_CALL(PWModel, backUpForPreview),
        PW_CALL(PWModel, recalPreviewDimension),
        PW_CALL(PWModelObject, notifyPropertiesChange),
        PW_CALL(PWModelRelation, recreateDiagramRelation, CMDList*),
        PW_CALL(PWModelTable, handleFieldInIndex),
        PW_CALL(PWModelView, parseSelectSQL, const std::string&),
        callOf("PWModelField::convertFromQorFieldTypeStruct(DatabaseType, QuorbelTypeStruct)",
               Of<DatabaseType, PWModelField::QuorbelTypeStruct>::in(&PWModelField::convertFromQorFieldTypeStruct)),
    };
    calls.insert(calls.end(), rows.begin(), rows.end());
    // What asks for a list of steps is handed one that the model then records, as a host does with an import's.
    calls.push_back({"PWModel::copy(CMDList*)", [](Calls& c) {
                         // Without a list, copy runs outside an import. The cast drops its result,
                         // since both ways out of the lambda have to return void.
                         if (c.draw.flag()) return static_cast<void>(c.model.copy());
                         asOneStep(c, [&](CMDList* steps) { c.model.copy(steps); });
                     }});
    calls.push_back({"PWModel::cut(CMDList*)", [](Calls& c) {
                         // An import is opened in either case, and the flag decides whether cut
                         // gets its list or null. With null the import ends with a list to which
                         // this row has added nothing.
                         asOneStep(c, [&](CMDList* steps) { c.model.cut(c.draw.flag() ? steps : nullptr); });
                     }});
    calls.push_back({"PWModel::paste(CMDList*, const void*, int, _PWPoint, PWControl*)", [](Calls& c) {
                         // The last copy, or a part of it now and then, as bytes that do not parse.
                         std::string bytes = c.clipboard;
                         // One draw in six cuts the bytes to half, so 100 bytes become 50. The cut
                         // is made on a copy, so `clipboard` stays whole for the next paste.
                         // Before the first copy the bytes are empty and stay so, and paste is
                         // called with a length of 0.
                         if (c.draw.below(6) == 0) bytes.resize(bytes.size() / 2);
                         const _PWPoint point = c.draw.point();
                         asOneStep(c, [&](CMDList* steps) {
                             // The length is passed along with the pointer because the bytes are
                             // not text and may contain zeros. `bytes` is a local of the row and
                             // outlives the import that reads it.
                             c.model.paste(steps, bytes.data(), static_cast<int>(bytes.size()), point, nullptr);
                         });
                     }});
    calls.push_back({"PWModel::cmdPaste(const void*, int, _PWPoint, PWControl*)", [](Calls& c) {
                         // The last copy, or a part of it now and then, as one step of the history.
                         std::string bytes = c.clipboard;
                         if (c.draw.below(6) == 0) bytes.resize(bytes.size() / 2);
                         const _PWPoint point = c.draw.point();
                         // Unlike the row above, this one opens no import, because the call makes
                         // its own step, and it passes a control where that one passes null.
                         c.model.cmdPaste(bytes.data(), static_cast<int>(bytes.size()), point, c.control());
                     }});
    // Serves both the copy row and the paste row, since a paste needs a record that a copy has
    // filled. The two diagrams are picked independently, so a diagram may also get a paste of
    // itself.
    const auto diagramCopy = [](Calls& c, bool pasted) {
        PWDiagram* from = c.some<PWDiagram>();
        PWDiagram* to = c.some<PWDiagram>();
        if (!from || !to) return c.draw.note("(nothing to call on)");
        GDiagram record;
        // For the copy row the flag decides whether copy is handed the list of steps. For the
        // paste row it is not, so the objects that are pasted are still in the diagram they came
        // from.
        const bool cut = !pasted && c.draw.flag();
        // The copy is closed as an import of its own before the paste opens another, so one run of
        // the paste row leads to two imports in turn and not to one inside the other.
        asOneStep(c, [&](CMDList* steps) { from->copy(&record, cut ? steps : nullptr); });
        if (!pasted) return;
        // The paste gets either 0 or the hash of the record that was just filled, so both a hash
        // that fits the record and a plain zero are tried.
        const long hash = c.draw.flag() ? 0 : static_cast<long>(PWHash(&record));
        const _PWPoint point = c.draw.point();
        asOneStep(c, [&](CMDList* steps) { to->paste(&record, steps, hash, point, nullptr); });
    };
    calls.push_back({"PWDiagram::copy(GDiagram*, CMDList*)", [=](Calls& c) { diagramCopy(c, false); }});
    calls.push_back({"PWDiagram::paste(const GDiagram*, CMDList*, long, _PWPoint, PWControl*)",
                     [=](Calls& c) { diagramCopy(c, true); }});
    // An import with nothing in it would say little about startImport, so this row creates a table
    // while the import is open. The name is held in a local string, which keeps its c_str() valid
    // through the call.
    calls.push_back({"PWModel::startImport()",
                     [](Calls& c) {
                         asOneStep(c, [&](CMDList* steps) {
                             PWModelTable* table = nullptr;
                             const std::string name = c.name();
                             c.model.cmdCreateModelTable(&table, name.c_str(), "", steps);
                         });
                     },
                     true});
    calls.push_back({"PWModel::endImport(DatabaseType, CMDList*, const char*)", [](Calls& c) {
                         // A list that no import of this model gave: the model frees it, and records nothing.
                         const auto type = Argument<DatabaseType>(c).get();
                         // The list comes from `new` and is not kept here, so its ownership passes
                         // with the call. Null is the other case that the flag gives.
                         c.model.endImport(type, c.draw.flag() ? new CMDList : nullptr, "import");
                     }});
    calls.push_back(
        {"PWModel::saveLoadToModel(PWModel*, PWModelLevel, DatabaseType, ServerEdition, int)", [](Calls& c) {
             // Into a model of its own, or into itself, which is refused.
             auto other = std::make_unique<PWModel>(c.model.getModelType(), c.model.getModelLevel());
             // `other` is made and destroyed by this row, whichever target is drawn, so nothing of
             // it remains for later rows.
             PWModel* target = c.draw.flag() ? other.get() : &c.model;
             // Each value is drawn in a statement of its own, which fixes the order of the draws.
             // C++ leaves open in which order the arguments of one call are evaluated, so draws
             // made inside the call could differ between compilers for one seed.
             const auto level = Argument<PWModelLevel>(c).get();
             const auto type = Argument<DatabaseType>(c).get();
             const auto edition = Argument<ServerEdition>(c).get();
             c.model.saveLoadToModel(target, level, type, edition, c.draw.number(30));
         }});
    calls.push_back(
        {"pwGuessFieldType(PWModelField*, CMDList*)", [](Calls& c) { pwGuessFieldType(c.some<PWModelField>()); }});
    // The key names the call that makes the design table, and its result goes straight into
    // cmdDesignModelTable, so one row runs the whole way from the model's table and back. The row
    // below does the same for views. In a model without tables, null is handed on.
    calls.push_back({"createDesignModelTable(PWModelTable*)", [](Calls& c) {
                         static_cast<void>(
                             cmdDesignModelTable(createDesignModelTable(c.some<PWModelTable>()), c.draw.flag()));
                     }});
    calls.push_back({"createDesignModelView(PWModelView*)", [](Calls& c) {
                         static_cast<void>(
                             cmdDesignModelView(createDesignModelView(c.some<PWModelView>()), c.draw.flag()));
                     }});
}

/// The row of a setter of the paper. The model hands out its own paper read only, so that a host changes a copy and
/// hands it back through the calls that check it, as this does: margins of up to some 30 cm, which do not all fit.
template <class Result, class Value>
Call paperSetter(std::string key, Result (PWPaper::*set)(Value)) {
    // Changes a copy of the model's paper with one setter and hands the copy back. The result of
    // the setter is dropped and the paper is handed back in either case, so after a refusal the
    // model gets its paper as the setter left it.
    return {std::move(key), [set](Calls& c) {
                PWPaper paper = *c.model.getPaper();
                // Margins are doubles and are scaled by hand, so a fraction of 0.5 gives 15. Other
                // types go through the usual drawn argument. The choice is made while the template
                // is compiled, because the two branches need different code for `Value`.
                if constexpr (std::is_same_v<Value, double>) {
                    static_cast<void>((paper.*set)(c.draw.fraction() * 30));
                } else {
                    static_cast<void>((paper.*set)(Argument<Value>(c).get()));
                }
                // The flag chooses between the command and the plain setter, so a changed paper
                // reaches the model by both ways.
                if (c.draw.flag()) {
                    c.model.cmdSetPage(&paper);
                } else {
                    c.model.setPaper(&paper);
                }
            }};
}

// Turns one method and one type into a row: setLeftMargin with double gives the key
// "PWPaper::setLeftMargin(double)" and a pointer to that very overload. The type is used both as
// text and as code, so it has to be written as the declaration spells it.
#define PW_PAPER_SETTER(name, Value) paperSetter("PWPaper::" #name "(" #Value ")", Of<Value>::in(&PWPaper::name))

// Builds the whole table: first the rows that are written out, then those made by the templates
// above, then those from the other functions that return rows. It is costly and is meant to run
// once, through everyCall. The keys have to be unique across all of these sources, since
// missingCalls reports a second row with the same key.
std::vector<Call> makeCalls() {
    // Each row stands for one declaration. Overloads have a row each, as setActiveDiagram has for
    // a diagram and for an index, and so has a method that several classes declare:
    // setHighlight(bool) appears for PWDiagramObject, PWDiagramTableBase, PWDiagramImage and
    // PWDiagramLinkedName. A new public method that changes the model needs a row here, or an
    // entry among those that are not drawn.
    std::vector<Call> calls = {
        PW_CALL(PWDiagram, rename, const char*),
        PW_CALL(PWDiagram, cmdRename, const char*),
        PW_CALL(PWDiagram, restoreName, const std::string&),
        PW_CALL(PWDiagram, setIndexOfDiagramObject, PWDiagramObject*, int),
        PW_CALL(PWDiagram, setSheetDimension, _PWSize),
        PW_CALL(PWDiagram, restoreSheetDimension, _PWSize),
        PW_CALL(PWDiagram, setPreviewDimension, _PWSize),
        PW_CALL(PWDiagram, clearObjectSelection),
        PW_CALL(PWDiagram, setDiagramTableFont, const std::string&),
        PW_CALL(PWDiagram, setDiagramTableFontSize, int),
        PW_CALL(PWDiagram, setDiagramNotation, PWDiagramNotation),
        PW_CALL(PWDiagram, setBlackWhite, bool),
        PW_CALL(PWDiagram, setShowDBSchemaName, bool),
        PW_CALL(PWDiagram, setShowViewRelations, bool),
        PW_CALL(PWDiagram, setSkipPaint, bool),
        PW_CALL(PWDiagram, setPWSourceCardinality, PWCardinality),
        PW_CALL(PWDiagram, setPWTargetCardinality, PWCardinality),
        PW_CALL(PWDiagram, cmdSetDiagramTableFont, const std::string&),
        PW_CALL(PWDiagram, cmdSetDiagramTableFontSize, int),
        PW_CALL(PWDiagram, cmdSetDiagramTableFontNameAndSize, const std::string&, int),
        PW_CALL(PWDiagram, cmdSetDiagramNotation, PWDiagramNotation, CMDList*),
        PW_CALL(PWDiagram, cmdSetBlackWhite, bool),
        PW_CALL(PWDiagram, cmdSetShowDBSchemaName, bool, CMDList*),
        PW_CALL(PWDiagram, cmdSetShowViewRelations, bool, CMDList*),
        PW_CALL(PWDiagram, clearFilter, PWControl*),
        PW_CALL(PWDiagram, createDiagramNote, PWDiagramNote**, _PWPoint, const std::string&),
        PW_CALL(PWDiagram, createDiagramLabel, PWDiagramLabel**, _PWPoint, const std::string&),
        PW_CALL(PWDiagram, createDiagramLine, PWDiagramLine**, std::vector<_PWPoint>*, const std::string&),
        PW_CALL(PWDiagram, createDiagramArrow, PWDiagramArrow**, std::vector<_PWPoint>*, const std::string&),
        PW_CALL(PWDiagram, createDiagramLayer, PWDiagramLayer**, _PWRect, const std::string&),
        PW_CALL(PWDiagram, createDiagramShape, PWDiagramShape**, _PWPoint, const std::string&, PWDiagramShapeType),
        PW_CALL(PWDiagram, createDiagramImageFromStream, PWDiagramImage**, _PWPoint, const std::string&, const std::string&),
        PW_CALL(PWDiagram, createDiagramImageFromFile, PWDiagramImage**, _PWPoint, const char*),
        callOf("PWDiagram::createDiagramTableFromModelTable(PWDiagramTable**, Objects*, PWModelTable*, _PWPoint, bool, bool)",
               Of<PWDiagramTable**, PWDiagram::Objects*, PWModelTable*, _PWPoint, bool, bool>::in(
                   &PWDiagram::createDiagramTableFromModelTable)),
        callOf("PWDiagram::createDiagramViewFromModelView(PWDiagramView**, Objects*, PWModelView*, _PWPoint, bool)",
               Of<PWDiagramView**, PWDiagram::Objects*, PWModelView*, _PWPoint, bool>::in(
                   &PWDiagram::createDiagramViewFromModelView)),
        PW_CALL(PWDiagram, createDiagramRelationFromModelRelation, PWDiagramRelation**, PWModelRelation*),
        PW_CALL(PWDiagram, createDiagramRelationFromModelRelation, PWDiagramRelation**, PWModelRelation*, PWDiagramTable*, PWDiagramTable*),
        PW_CALL(PWDiagram, createDiagramViewRelation, PWDiagramViewRelation**, PWDiagramView*, PWDiagramTableBase*),
        PW_CALL(PWDiagram, cmdCreateDiagramViewRelation, PWDiagramViewRelation**, PWDiagramView*, PWDiagramTableBase*, CMDList*),
        PW_CALL(PWDiagram, cmdUpdateDiagramViewRelation, PWDiagramView*, CMDList*),
        callOf("PWDiagram::cmdDeleteDiagramObjects(const Objects*, CMDList*)",
               Of<const PWDiagram::Objects*, CMDList*>::in(&PWDiagram::cmdDeleteDiagramObjects)),
        PW_CALL(PWDiagram, cmdDeleteDiagramObject, PWDiagramObject*, CMDList*),
        PW_CALL(PWDiagram, cmdSetSelectedObjectsColor, PWColor),
        PW_CALL(PWDiagram, cmdSetSelectedObjectsToDefaultColor),
        PW_CALL(PWDiagram, cmdSetSelectedShapesBorderColor, PWColor),
        PW_CALL(PWDiagram, cmdSetSelectedShapesBorderToDefaultColor),
        PW_CALL(PWDiagram, cmdCreateDiagramTable, PWDiagramTable**, _PWPoint, CMDList*),
        PW_CALL(PWDiagram, cmdCreateDiagramView, PWDiagramView**, _PWPoint, CMDList*),
        PW_CALL(PWDiagram, cmdCreateDiagramNote, PWDiagramNote**, _PWPoint),
        PW_CALL(PWDiagram, cmdCreateDiagramLabel, PWDiagramLabel**, _PWPoint),
        PW_CALL(PWDiagram, cmdCreateDiagramShape, PWDiagramShape**, _PWPoint, PWDiagramShapeType),
        PW_CALL(PWDiagram, cmdCreateDiagramLayer, PWDiagramLayer**, _PWRect),
        PW_CALL(PWDiagram, cmdCreateDiagramLine, PWDiagramLine**, std::vector<_PWPoint>*),
        PW_CALL(PWDiagram, cmdCreateDiagramArrow, PWDiagramArrow**, std::vector<_PWPoint>*),
        PW_CALL(PWDiagram, cmdCreateDiagramImage, PWDiagramImage**, _PWPoint),
        PW_CALL(PWDiagram, cmdCreateDiagramImageFromFile, PWDiagramImage**, _PWPoint, const char*),
        PW_CALL(PWDiagram, cmdCreateDiagramTableFromModelTable, PWDiagramTable**, PWModelTable*, _PWPoint, CMDList*),
        PW_CALL(PWDiagram, cmdCreateDiagramViewFromModelView, PWDiagramView**, PWModelView*, _PWPoint, CMDList*),
        PW_CALL(PWDiagram, cmdDeleteSelectedDiagramObjects),
        PW_CALL(PWDiagram, cmdDeleteSelectedDiagramModelObjects),
        PW_CALL(PWDiagram, deleteObjectsOnERView),
        PW_CALL(PWDiagram, cmdToggleBoldSelectedObjects),
        PW_CALL(PWDiagram, cmdSendSelectedObjectsToBack),
        PW_CALL(PWDiagram, cmdBringSelectedObjectsToFront),
        PW_CALL(PWDiagram, cmdAlignSelectedObjects, PWObjectAlignDirection),
        PW_CALL(PWDiagram, cmdDistributeSelectedObjects, PWDirection, int),
        PW_CALL(PWDiagram, cmdDeleteSelectedDiagramRelationAllVertices),
        PW_CALL(PWDiagram, cmdSetDiagramDimension, _PWSize),
        PW_CALL(PWDiagram, cmdDiagramObjectsSizeToFit),
        PW_CALL(PWDiagram, cmdSelectedTableBaseAddRelatedObjects),
        PW_CALL(PWDiagram, cmdAutoLayout, bool, bool, int, int),
        PW_CALL(PWDiagram, cmdAutoLayoutSimple, bool, bool, int, int),
        PW_CALL(PWDiagram, cmdRearrangeObjects, bool),
        PW_CALL(PWDiagramObject, rename, const std::string&),
        PW_CALL(PWDiagramObject, restoreName, const std::string&),
        PW_CALL(PWDiagramObject, setLinkedName, PWDiagramLinkedName*),
        PW_CALL(PWDiagramObject, setMovingLayer, PWDiagramLayer*),
        PW_CALL(PWDiagramObject, setRect, _PWRect),
        PW_CALL(PWDiagramObject, restoreRect, _PWRect),
        PW_CALL(PWDiagramObject, setOrigin, _PWPoint),
        PW_CALL(PWDiagramObject, setSize, _PWSize),
        PW_CALL(PWDiagramObject, moveObject, int, int),
        PW_CALL(PWDiagramObject, moveFrame, int, int),
        PW_CALL(PWDiagramObject, resizeObject, int, int, int, int),
        PW_CALL(PWDiagramObject, setObjectColor, PWColor),
        PW_CALL(PWDiagramObject, setBold, bool),
        PW_CALL(PWDiagramObject, setOpacity, double),
        PW_CALL(PWDiagramObject, setVisible, bool),
        PW_CALL(PWDiagramObject, setSelected, bool),
        PW_CALL(PWDiagramObject, setFiltered, bool),
        PW_CALL(PWDiagramObject, setHighlight, bool),
        PW_CALL(PWDiagramObject, moveObject, _PWPoint),
        PW_CALL(PWDiagramObject, resizeObject, _PWPoint),
        PW_CALL(PWDiagramObject, cmdRenameDiagramObject, const std::string&, CMDList*),
        PW_CALL(PWDiagramObject, cmdSetObjectColor, PWColor, CMDList*),
        PW_CALL(PWDiagramObject, cmdSetBold, bool, CMDList*),
        PW_CALL(PWDiagramObject, cmdSetOpacity, double, CMDList*),
        PW_CALL(PWDiagramObject, cmdSetVisible, bool, CMDList*),
        PW_CALL(PWDiagramObject, cmdSetObjectRect, _PWRect, CMDList*),
        PW_CALL(PWDiagramObject, cmdSizeToFit, CMDList*),
        PW_CALL(PWDiagramObject, cmdResetAspectRatio, CMDList*),
        PW_CALL(PWDiagramTable, clearHighlightColumns),
        PW_CALL(PWDiagramTable, setSelected, bool),
        PW_CALL(PWDiagramTable, cmdInsertField, PWControl*, int),
        PW_CALL(PWDiagramTable, cmdAddField, PWControl*),
        PW_CALL(PWDiagramTable, cmdSizeToDisplay, CMDList*),
        PW_CALL(PWDiagramTable, cmdAddRelatedObjects),
        PW_CALL(PWDiagramTable, createMissingDiagramRelations, CMDList*),
        PW_CALL(PWDiagramTable, cmdSetDBSchema, const char*, CMDList*),
        PW_CALL(PWDiagramTableBase, rename, const std::string&),
        PW_CALL(PWDiagramTableBase, setInnerRect, _PWRect),
        PW_CALL(PWDiagramTableBase, storeObjectColor, PWColor),
        PW_CALL(PWDiagramTableBase, setHighlight, bool),
        PW_CALL(PWDiagramTableBase, setHighlight, bool, bool, PWColor),
        PW_CALL(PWDiagramTableBase, clearHighlightColumns),
        PW_CALL(PWDiagramTableBase, cmdSetObjectRect, _PWRect, CMDList*),
        PW_CALL(PWDiagramTableBase, cmdSizeToFit, CMDList*),
        PW_CALL(PWDiagramTableBase, cmdExpandColumns, CMDList*),
        PW_CALL(PWDiagramView, cmdAddRelatedObjects),
        PW_CALL(PWDiagramView, cmdSetDBSchema, const char*, CMDList*),
        PW_CALL(PWDiagramCardinalPlug, placeEnd, _PWPoint),
        PW_CALL(PWDiagramCardinalPlug, clearOriginalPointingDirection),
        PW_CALL(PWDiagramCardinalPlug, storeObjectColor, PWColor),
        PW_CALL(PWDiagramCardinalPlug, setVisible, bool),
        PW_CALL(PWDiagramRelation, rename, const std::string&),
        PW_CALL(PWDiagramRelation, cmdSetCardinality, bool, PWCardinality, CMDList*),
        PW_CALL(PWDiagramRelationBase, setSourceDTable, PWDiagramTableBase*),
        PW_CALL(PWDiagramRelationBase, setTargetDTable, PWDiagramTableBase*),
        PW_CALL(PWDiagramRelationBase, setVertices, std::vector<_PWPoint>),
        PW_CALL(PWDiagramRelationBase, setVertices, std::vector<_PWPoint>, int, int, bool),
        PW_CALL(PWDiagramRelationBase, restoreVertices, std::span<const _PWPoint>),
        PW_CALL(PWDiagramRelationBase, insertVertice, _PWPoint, int),
        PW_CALL(PWDiagramRelationBase, deleteVertice, int),
        PW_CALL(PWDiagramRelationBase, deleteAllMiddleVertices),
        PW_CALL(PWDiagramRelationBase, offset, int, int),
        PW_CALL(PWDiagramRelationBase, cmdAddVertice, _PWPoint, int),
        PW_CALL(PWDiagramRelationBase, cmdDeleteVertice, int),
        PW_CALL(PWDiagramRelationBase, cmdDeleteAllMiddleVertices, CMDList*),
        PW_CALL(PWDiagramRelationBase, cmdOffset, int, int, CMDList*),
        PW_CALL(PWDiagramRelationBase, clearOriginalVertices),
        PW_CALL(PWDiagramRelationBase, storeObjectColor, PWColor),
        PW_CALL(PWDiagramRelationBase, setLineWidth, int),
        PW_CALL(PWDiagramRelationBase, setBold, bool),
        PW_CALL(PWDiagramRelationBase, setVisible, bool),
        PW_CALL(PWDiagramRelationBase, setSelected, bool),
        PW_CALL(PWDiagramRelationBase, setHighlight, bool, bool, PWColor),
        PW_CALL(PWDiagramViewRelation, setVisible, bool),
        PW_CALL(PWDiagramViewRelation, cmdSetCardinality, bool, PWCardinality, CMDList*),
        PW_CALL(PWDiagramArrow, setBeginArrowStyle, PWArrowStyle),
        PW_CALL(PWDiagramArrow, cmdSetBeginArrowStyle, PWArrowStyle),
        PW_CALL(PWDiagramArrow, setEndArrowStyle, PWArrowStyle),
        PW_CALL(PWDiagramArrow, cmdSetEndArrowStyle, PWArrowStyle),
        PW_CALL(PWDiagramFigure, cmdResetAspectRatio, CMDList*),
        PW_CALL(PWDiagramImage, storeObjectColor, PWColor),
        PW_CALL(PWDiagramImage, setHighlight, bool),
        PW_CALL(PWDiagramImage, cmdResetSize),
        PW_CALL(PWDiagramImage, cmdResetAspectRatio, CMDList*),
        PW_CALL(PWDiagramLayer, storeObjectColor, PWColor),
        PW_CALL(PWDiagramLayer, setSelected, bool),
        PW_CALL(PWDiagramLayer, cmdSetFontName, const std::string&),
        PW_CALL(PWDiagramLayer, cmdSetFontSize, int),
        PW_CALL(PWDiagramLayer, cmdSetFontColor, PWColor),
        PW_CALL(PWDiagramLayer, cmdSetFont, const std::string&, int),
        PW_CALL(PWDiagramLayer, cmdSizeToFit, CMDList*),
        PW_CALL(PWDiagramLine, setRect),
        PW_CALL(PWDiagramLine, clearOriginalVertices),
        PW_CALL(PWDiagramLine, setVertexPointAtIndex, int, _PWPoint),
        PW_CALL(PWDiagramLine, assignVertices, const std::vector<_PWPoint>*),
        PW_CALL(PWDiagramLine, addVertex, _PWPoint, int),
        PW_CALL(PWDiagramLine, addVertex, _PWPoint),
        PW_CALL(PWDiagramLine, deleteVertex, int),
        PW_CALL(PWDiagramLine, deleteVertex, _PWPoint),
        PW_CALL(PWDiagramLine, deleteAllVertices),
        PW_CALL(PWDiagramLine, cmdAddVertex, _PWPoint),
        PW_CALL(PWDiagramLine, cmdDeleteVertex, _PWPoint),
        PW_CALL(PWDiagramLine, cmdDeleteAllVertices),
        PW_CALL(PWDiagramLine, setBold, bool),
        PW_CALL(PWDiagramLine, setLineWidth, int),
        PW_CALL(PWDiagramLine, setLineDashStyle, PWLineDashStyle),
        PW_CALL(PWDiagramLine, cmdSetLineDashStyle, PWLineDashStyle),
        PW_CALL(PWDiagramLine, setLineCapStyle, PWLineCapStyle),
        PW_CALL(PWDiagramLine, cmdSetLineCapStyle, PWLineCapStyle),
        PW_CALL(PWDiagramLine, setLineJoinStyle, PWLineJoinStyle),
        PW_CALL(PWDiagramLine, cmdSetLineJoinStyle, PWLineJoinStyle),
        PW_CALL(PWDiagramLine, moveObject, int, int),
        PW_CALL(PWDiagramShape, storeObjectColor, PWColor),
        PW_CALL(PWDiagramShape, setObjectBorderColor, PWColor),
        PW_CALL(PWDiagramShape, cmdSetShapeBorderColor, PWColor, CMDList*),
        PW_CALL(PWDiagramLabel, setNoteStyle, PWNoteStyle),
        PW_CALL(PWDiagramLinkedName, setLinkedObject, PWDiagramObject*),
        PW_CALL(PWDiagramLinkedName, cmdSetNoteText, const std::string&, CMDList*),
        PW_CALL(PWDiagramLinkedName, setHighlight, bool),
        PW_CALL(PWDiagramNote, setText, const std::string&),
        PW_CALL(PWDiagramNote, setTextAlign, PWTextAlign),
        PW_CALL(PWDiagramNote, setNoteStyle, PWNoteStyle),
        PW_CALL(PWDiagramNote, setFontBold, bool),
        PW_CALL(PWDiagramNote, setFontItalic, bool),
        PW_CALL(PWDiagramNote, storeObjectColor, PWColor),
        PW_CALL(PWDiagramNote, cmdSetNoteText, const std::string&, CMDList*),
        PW_CALL(PWDiagramNote, cmdSetNoteStyle, PWNoteStyle),
        PW_CALL(PWDiagramNote, cmdSetFontName, const std::string&),
        PW_CALL(PWDiagramNote, cmdSetFontSize, int),
        PW_CALL(PWDiagramNote, cmdSetFontColor, PWColor),
        PW_CALL(PWDiagramNote, cmdSetFontBold, bool),
        PW_CALL(PWDiagramNote, cmdSetFontItalic, bool),
        PW_CALL(PWDiagramNote, cmdSetFont, const std::string&, int),
        PW_CALL(PWDiagramNote, cmdSetObjectRect, _PWRect, CMDList*),
        PW_CALL(PWDiagramNote, cmdSizeToFit, CMDList*),
        PW_CALL(TextObject, setFontName, const std::string&),
        PW_CALL(TextObject, setFontSize, int),
        PW_CALL(TextObject, setFontColor, PWColor),
        PW_CALL(PWModel, setModelType, PWModelType),
        PW_CALL(PWModel, setModelLevel, PWModelLevel),
        PW_CALL(PWModel, setDatabaseType, DatabaseType),
        PW_CALL(PWModel, setDatabaseVersion, int),
        PW_CALL(PWModel, setServerEdition, ServerEdition),
        PW_CALL(PWModel, setModelCaseSensitivity, PWModelCaseSensitivity),
        PW_CALL(PWModel, setIncludeSheetBorder, bool),
        PW_CALL(PWModel, setIncludeGridlines, bool),
        PW_CALL(PWModel, setSnapToGrid, bool),
        PW_CALL(PWModel, setHighlight, bool),
        PW_CALL(PWModel, setHighlightWithRelation, bool),
        PW_CALL(PWModel, setGuessField, bool),
        PW_CALL(PWModel, setPaper, const PWPaper*),
        PW_CALL(PWModel, restorePaper, const PWPaper&),
        PW_CALL(PWModel, cmdSetPage, const PWPaper*),
        PW_PAPER_SETTER(setLeftMargin, double),
        PW_PAPER_SETTER(setRightMargin, double),
        PW_PAPER_SETTER(setTopMargin, double),
        PW_PAPER_SETTER(setBottomMargin, double),
        PW_PAPER_SETTER(setPaperOrientation, PWPaperOrientation),
        PW_CALL(PWModel, setLastStatus, PWStatus, const char*),
        PW_CALL(PWModel, setIgnoreNotifyPropertiesChanged, bool),
        PW_CALL(PWModel, cmdCut),
        PW_CALL(PWModel, cmdConvertObjectNamingToCurrentCaseSensitivity, CMDList*),
        PW_CALL(PWModel, createModelTable, PWModelTable**, std::string),
        PW_CALL(PWModel, createModelView, PWModelView**, std::string),
        PW_CALL(PWModel, createModelDBSchema, PWModelDBSchema**, std::string),
        PW_CALL(PWModel, createModelAndDiagramRelations, PWModelRelation**, const char*, std::vector<PWDiagramRelation*>*, PWModelTable*, PWModelTable*, bool, CMDList*),
        PW_CALL(PWModel, cmdCreateModelTable, PWModelTable**, const char*, const char*, CMDList*),
        PW_CALL(PWModel, cmdCreateModelView, PWModelView**, const char*, const char*, CMDList*),
        PW_CALL(PWModel, cmdCreateModelDBSchema, PWModelDBSchema**, const char*, CMDList*),
        PW_CALL(PWModel, cmdCreateModelRelation, PWModelRelation**, const char*, std::vector<PWDiagramRelation*>*, PWModelTable*, PWModelTable*, bool, CMDList*),
        PW_CALL(PWModel, cmdDeleteModelTable, PWModelTable*, CMDList*),
        PW_CALL(PWModel, cmdDeleteModelView, PWModelView*, CMDList*),
        PW_CALL(PWModel, cmdDeleteModelRelation, PWModelRelation*, CMDList*),
        PW_CALL(PWModel, cmdDeleteModelDBSchema, PWModelDBSchema*, CMDList*),
        PW_CALL(PWModel, cmdUpdateModelViewFields, std::string, std::string, PWModelObject*, CMDList*),
        PW_CALL(PWModel, cmdUpdateModelViewTables, PWModelObject*, std::string, CMDList*),
        PW_CALL(PWModel, cmdUpdateModelViewSchemas, PWModelObject*, std::string, CMDList*),
        PW_CALL(PWModel, cmdSetDatabaseType, DatabaseType, CMDList*),
        PW_CALL(PWModel, cmdSetModelLevel, PWModelLevel, CMDList*),
        PW_CALL(PWModel, cmdSetDatabaseVersion, int, CMDList*),
        PW_CALL(PWModel, cmdSetModelCaseSensitivity, PWModelCaseSensitivity, CMDList*),
        PW_CALL(PWModel, cmdConvertTableFieldsToDatabaseType, const std::vector<PWModelTable*>&, DatabaseType, DatabaseType, CMDList*),
        PW_CALL(PWModel, cmdConvertObjectsToCurrentPWModelLevel, CMDList*),
        PW_CALL(PWModel, cmdConvertViewToTable, PWModelView*, CMDList*),
        PW_CALL(PWModel, cmdConvertObjectsPropertiesToCurrentPWModelLevel, const std::vector<PWModelTable*>*, PWModelLevel, DatabaseType, int, ServerEdition, CMDList*),
        PW_CALL(PWModel, cmdRemovePhysicalTableAttributes, PWModelTable*, CMDList*),
        PW_CALL(PWModel, cmdRemovePhysicalViewAttributes, PWModelView*, CMDList*),
        PW_CALL(PWModel, cmdRemovePhysicalRelationAttributes, PWModelRelation*, CMDList*),
        PW_CALL(PWModel, createDiagram, PWDiagram**, std::string),
        PW_CALL(PWModel, setIndexOfDiagram, PWDiagram*, int),
        PW_CALL(PWModel, cmdCreateDiagram, PWDiagram**),
        PW_CALL(PWModel, cmdDeleteDiagram, PWDiagram*),
        PW_CALL(PWModel, cmdSetIndexOfDiagram, PWDiagram*, int),
        PW_CALL(PWModel, cmdUpdateDiagramViewRelations, PWModelView*, CMDList*),
        PW_CALL(PWModel, setActiveDiagram, PWDiagram*, bool),
        PW_CALL(PWModel, setActiveDiagram, int),
        PW_CALL(PWModel, addControl, PWControl*),
        PW_CALL(PWModel, removeControl, PWControl*),
        PW_CALL(PWModel, setPreviewMode, bool),
        PW_CALL(PWModelDBSchema, rename, const char*, const char*),
        PW_CALL(PWModelObject, restoreName, const char*, bool),
        PW_CALL(PWModelObject, changeComment, const char*),
        PW_CALL(PWModelObject, cmdRename, const char*, const char*, CMDList*),
        PW_CALL(PWModelObject, cmdChangeComment, const char*, CMDList*),
        PW_CALL(PWModelObject, setSyncStatus, PWModelSyncStatus),
        PW_CALL(PWModelObject, setAllSyncStatus, PWModelSyncStatus),
        PW_CALL(PWModelObject, setSyncSelected, bool),
        PW_CALL(PWModelField, rename, const char*, const char*),
        PW_CALL(PWModelField, setName, const char*),
        PW_CALL(PWModelField, setComment, const char*),
        PW_CALL(PWModelField, setModelField, const PWModelField*),
        PW_CALL(PWModelField, setType, const char*),
        PW_CALL(PWModelField, setDefault, const char*),
        PW_CALL(PWModelField, setDefaultType, PWDefaultType),
        PW_CALL(PWModelField, setLength, int),
        PW_CALL(PWModelField, setDecimal, int),
        PW_CALL(PWModelField, setKeyLength, int),
        PW_CALL(PWModelField, setDimension, int),
        PW_CALL(PWModelField, setNotNull, bool),
        PW_CALL(PWModelField, setUnsigned, bool),
        PW_CALL(PWModelField, setAutoInc, bool),
        PW_CALL(PWModelField, setBinary, bool),
        PW_CALL(PWModelField, setZeroFill, bool),
        PW_CALL(PWModelField, setOnUpdateTimestamp, bool),
        PW_CALL(PWModelField, setVirtual, bool),
        PW_CALL(PWModelField, setGeneratedAlways, bool),
        PW_CALL(PWModelField, setDefaultWithValues, bool),
        PW_CALL(PWModelField, setSparse, bool),
        PW_CALL(PWModelField, setRowGUID, bool),
        PW_CALL(PWModelField, setXMLColumnSet, bool),
        PW_CALL(PWModelField, setFileStream, bool),
        PW_CALL(PWModelField, setPersisted, bool),
        PW_CALL(PWModelField, setCharset, const char*),
        PW_CALL(PWModelField, setCollation, const char*),
        PW_CALL(PWModelField, setEnumValue, const char*),
        PW_CALL(PWModelField, setColumnFormat, std::string),
        PW_CALL(PWModelField, setStorage, std::string),
        PW_CALL(PWModelField, setVirtualType, std::string),
        PW_CALL(PWModelField, setVirtualExpr, std::string),
        PW_CALL(PWModelField, setObjSchema, std::string),
        PW_CALL(PWModelField, setObjType, std::string),
        PW_CALL(PWModelField, setUnit, std::string),
        PW_CALL(PWModelField, setNotNullOnConflict, std::string),
        PW_CALL(PWModelField, setComputedExpr, std::string),
        PW_CALL(PWModelField, setPrimaryKey, int),
        PW_CALL(PWModelField, setModelFieldPrimaryKey, int, bool),
        PW_CALL(PWModelField, setModelFieldPrimaryKey, bool),
        PW_CALL(PWModelField, setContainInIndex, int),
        PW_CALL(PWModelField, setDisplayType),
        PW_CALL(PWModelField, cmdSetModelField, const PWModelField*, CMDList*),
        PW_CALL(PWModelField, cmdSetModelFieldType, const char*, CMDList*),
        PW_CALL(PWModelField, cmdSetModelFieldLength, int, CMDList*),
        PW_CALL(PWModelField, cmdSetModelFieldDecimal, int, CMDList*),
        PW_CALL(PWModelField, cmdRenameModelField, const char*, CMDList*),
        PW_CALL(PWModelField, cmdSetModelFieldPrimaryKey, CMDList*),
        PW_CALL(PWModelField, cmdSetModelFieldPrimaryKey, bool, CMDList*),
        PW_CALL(PWModelField, cmdConvertModelFieldToDatabaseType, DatabaseType, DatabaseType, CMDList*),
        PW_CALL(Constraint, rename, const char*, const char*),
        PW_CALL(Constraint, setName, const char*),
        PW_CALL(Constraint, setComment, const char*),
        PW_CALL(ConstraintEntry, rename, const char*, const char*),
        PW_CALL(ConstraintEntry, setField, PWModelField*),
        PW_CALL(PWModelCheck, setExpression, std::string),
        PW_CALL(PWModelCheck, setEnabled, bool),
        PW_CALL(PWModelCheck, setNotForReplication, bool),
        PW_CALL(PWModelCheck, setNoInherit, bool),
        PW_CALL(PWModelCheck, setModelCheck, const PWModelCheck*),
        PW_CALL(PWModelCheck, cmdSetModelCheck, const PWModelCheck*, CMDList*),
        PW_CALL(PWModelExcludeElement, setExpression, std::string),
        PW_CALL(PWModelExcludeElement, setOperator, std::string),
        PW_CALL(PWModelExcludeElement, setOpClassSchema, std::string),
        PW_CALL(PWModelExcludeElement, setOpClass, std::string),
        PW_CALL(PWModelExcludeElement, setOrder, PWModelFieldOrder),
        PW_CALL(PWModelExcludeElement, setNullsOrder, PWModelIndexFieldNullsOrder),
        PW_CALL(PWModelExcludeElement, setModelExcludeField, const PWModelExcludeElement*),
        PW_CALL(PWModelExclude, setIndexMethod, std::string),
        PW_CALL(PWModelExclude, setIndexTableSpace, std::string),
        PW_CALL(PWModelExclude, setPredicate, std::string),
        PW_CALL(PWModelExclude, setBuffering, std::string),
        PW_CALL(PWModelExclude, setFillFactor, int),
        PW_CALL(PWModelExclude, setDeferrable, bool),
        PW_CALL(PWModelExclude, setDeferred, bool),
        PW_CALL(PWModelExclude, addModelExcludeElement, PWModelField*, std::string),
        PW_CALL(PWModelExclude, addModelExcludeElement, std::string, std::string),
        PW_CALL(PWModelExclude, clearModelExcludeElements),
        PW_CALL(PWModelExclude, setModelExclude, const PWModelExclude*),
        PW_CALL(PWModelExclude, cmdSetModelExclude, const PWModelExclude*, CMDList*),
        PW_CALL(PWModelRelation, rename, const char*, const char*),
        PW_CALL(PWModelRelation, setName, const char*),
        PW_CALL(PWModelRelation, setComment, const char*),
        PW_CALL(PWModelRelation, setSourceTable, PWModelTable*),
        PW_CALL(PWModelRelation, setTargetTable, PWModelTable*),
        PW_CALL(PWModelRelation, setSourceFields, std::vector<PWModelField*>),
        PW_CALL(PWModelRelation, addSourceField, PWModelField*),
        PW_CALL(PWModelRelation, delSourceField, const PWModelField*),
        PW_CALL(PWModelRelation, setTargetFields, std::vector<PWModelField*>),
        PW_CALL(PWModelRelation, addTargetField, PWModelField*),
        PW_CALL(PWModelRelation, delTargetField, const PWModelField*),
        PW_CALL(PWModelRelation, setSourceTableCardinality, PWCardinality),
        PW_CALL(PWModelRelation, setTargetTableCardinality, PWCardinality),
        PW_CALL(PWModelRelation, setEnable, bool),
        PW_CALL(PWModelRelation, setMatchFull, bool),
        PW_CALL(PWModelRelation, setDeferrable, bool),
        PW_CALL(PWModelRelation, setDeferred, bool),
        PW_CALL(PWModelRelation, setNotForReplication, bool),
        PW_CALL(PWModelRelation, setOnDelete, std::string),
        PW_CALL(PWModelRelation, setOnUpdate, std::string),
        PW_CALL(PWModelRelation, setCardinality, bool, PWCardinality),
        PW_CALL(PWModelRelation, cmdSetCardinality, bool, PWCardinality, CMDList*),
        PW_CALL(PWModelRelation, setModelRelationCardinality, PWCardinality, PWCardinality),
        PW_CALL(PWModelRelation, setValidTableCardinality),
        PW_CALL(PWModelRelation, setModelRelation, const PWModelRelation*, bool&, CMDList*),
        PW_CALL(PWModelRelation, cmdSetModelRelation, const PWModelRelation*, CMDList*),
        PW_CALL(PWModelRule, setEventType, std::string),
        PW_CALL(PWModelRule, setDoInstead, bool),
        PW_CALL(PWModelRule, setCondition, std::string),
        PW_CALL(PWModelRule, setCommands, std::string),
        PW_CALL(PWModelRule, setModelRule, const PWModelRule*),
        PW_CALL(PWModelRule, cmdSetModelRule, const PWModelRule*, CMDList*),
        PW_CALL(PWModelTriggerField, setModelTriggerField, const PWModelTriggerField*),
        PW_CALL(PWModelTrigger, setFiresTiming, std::string),
        PW_CALL(PWModelTrigger, setIsInsert, bool),
        PW_CALL(PWModelTrigger, setIsUpdate, bool),
        PW_CALL(PWModelTrigger, setIsDelete, bool),
        PW_CALL(PWModelTrigger, setIsForEachStatement, bool),
        PW_CALL(PWModelTrigger, setEnabled, bool),
        PW_CALL(PWModelTrigger, setWhen, std::string),
        PW_CALL(PWModelTrigger, setStatement, std::string),
        PW_CALL(PWModelTrigger, setIsTruncate, bool),
        PW_CALL(PWModelTrigger, setFunctionSchema, std::string),
        PW_CALL(PWModelTrigger, setFunction, std::string),
        PW_CALL(PWModelTrigger, setArguments, std::string),
        PW_CALL(PWModelTrigger, setIsConstraint, bool),
        PW_CALL(PWModelTrigger, setIsDeferrable, bool),
        PW_CALL(PWModelTrigger, setIsDeferred, bool),
        PW_CALL(PWModelTrigger, setRefTableSchema, std::string),
        PW_CALL(PWModelTrigger, setRefTable, std::string),
        PW_CALL(PWModelTrigger, setSchema, std::string),
        PW_CALL(PWModelTrigger, setIsCompound, bool),
        PW_CALL(PWModelTrigger, setOldReference, std::string),
        PW_CALL(PWModelTrigger, setNewReference, std::string),
        PW_CALL(PWModelTrigger, setFollows, std::string),
        PW_CALL(PWModelTrigger, setIsEncrypted, bool),
        PW_CALL(PWModelTrigger, setIsNotForReplication, bool),
        PW_CALL(PWModelTrigger, setIsAppend, bool),
        PW_CALL(PWModelTrigger, setExecuteAs, PWModelMSTriggerExecuteAs),
        PW_CALL(PWModelTrigger, setExecuteAsPrincipal, std::string),
        PW_CALL(PWModelTrigger, setDefinitionType, PWModelMSTriggerType),
        PW_CALL(PWModelTrigger, addModelTriggerField, PWModelField*),
        PW_CALL(PWModelTrigger, clearModelTriggerFields),
        PW_CALL(PWModelTrigger, setModelTrigger, const PWModelTrigger*),
        PW_CALL(PWModelTrigger, cmdSetModelTrigger, const PWModelTrigger*, CMDList*),
        PW_CALL(PWModelUniqueField, setOrder, PWModelFieldOrder),
        PW_CALL(PWModelUniqueField, setCollation, std::string),
        PW_CALL(PWModelUniqueField, setModelUniqueField, const PWModelUniqueField*),
        PW_CALL(PWModelUnique, setFillFactor, int),
        PW_CALL(PWModelUnique, setEnabled, bool),
        PW_CALL(PWModelUnique, setClustered, bool),
        PW_CALL(PWModelUnique, setDeferrable, bool),
        PW_CALL(PWModelUnique, setDeferred, bool),
        PW_CALL(PWModelUnique, setTablespace, std::string),
        PW_CALL(PWModelUnique, setOnConflict, std::string),
        PW_CALL(PWModelUnique, addModelUniqueField, PWModelField*, PWModelFieldOrder, std::string),
        PW_CALL(PWModelUnique, clearModelUniqueFields),
        PW_CALL(PWModelUnique, setModelUnique, const PWModelUnique*),
        PW_CALL(PWModelUnique, cmdSetModelUnique, const PWModelUnique*, CMDList*),
        PW_CALL(PWModelIndex, rename, const char*, const char*),
        PW_CALL(PWModelIndex, setName, const char*),
        PW_CALL(PWModelIndex, setComment, const char*),
        PW_CALL(PWModelIndex, setType, PWModelIndexType),
        PW_CALL(PWModelIndex, setFillFactor, int),
        PW_CALL(PWModelIndex, setParallelDegree, int),
        PW_CALL(PWModelIndex, setBuffering, std::string),
        PW_CALL(PWModelIndex, setFastUpdate, std::string),
        PW_CALL(PWModelIndex, setTablespace, std::string),
        PW_CALL(PWModelIndex, setMethod, std::string),
        PW_CALL(PWModelIndex, setConstraint, std::string),
        PW_CALL(PWModelIndex, setSchema, std::string),
        PW_CALL(PWModelIndex, setUnique, bool),
        PW_CALL(PWModelIndex, setClustered, bool),
        PW_CALL(PWModelIndex, setConcurrently, bool),
        PW_CALL(PWModelIndex, addModelIndexField, PWModelField*, PWModelFieldOrder, int, std::string, PWModelIndexFieldNullsOrder),
        PW_CALL(PWModelIndex, addModelIndexField, std::string, PWModelFieldOrder, int, std::string, PWModelIndexFieldNullsOrder),
        PW_CALL(PWModelIndex, clearModelIndexFields),
        PW_CALL(PWModelIndex, setModelIndex, const PWModelIndex*),
        PW_CALL(PWModelIndex, cmdSetModelIndex, const PWModelIndex*, CMDList*),
        PW_CALL(PWModelIndexField, rename, const char*, const char*),
        PW_CALL(PWModelIndexField, setField, PWModelField*),
        PW_CALL(PWModelIndexField, setFieldExpr, std::string),
        PW_CALL(PWModelIndexField, setOrder, PWModelFieldOrder),
        PW_CALL(PWModelIndexField, setSubpart, int),
        PW_CALL(PWModelIndexField, setCollation, std::string),
        PW_CALL(PWModelIndexField, setOpClassSchema, std::string),
        PW_CALL(PWModelIndexField, setOpClass, std::string),
        PW_CALL(PWModelIndexField, setNullsOrder, PWModelIndexFieldNullsOrder),
        PW_CALL(PWModelIndexField, setModelIndexField, const PWModelIndexField*),
        PW_CALL(PWModelPrimaryKey, rename, const char*, const char*),
        PW_CALL(PWModelPrimaryKey, setName, const char*),
        PW_CALL(PWModelPrimaryKey, setModelFieldPrimaryKey, PWModelField*, int, bool),
        PW_CALL(PWModelPrimaryKey, cmdSetModelFieldPrimaryKey, PWModelField*, bool, CMDList*),
        PW_CALL(PWModelPrimaryKey, cmdSetModelFieldPrimaryKey, PWModelField*, CMDList*),
        PW_CALL(PWModelPrimaryKey, setTablespace, std::string),
        PW_CALL(PWModelPrimaryKey, setFillFactor, int),
        PW_CALL(PWModelPrimaryKey, setDeferrable, bool),
        PW_CALL(PWModelPrimaryKey, setDeferred, bool),
        PW_CALL(PWModelPrimaryKey, setModelPrimaryKey, const PWModelPrimaryKey*),
        PW_CALL(PWModelPrimaryKey, cmdSetModelPrimaryKey, const PWModelPrimaryKey*, CMDList*),
        PW_CALL(PWModelTable, rename, const char*, const char*),
        PW_CALL(PWModelTable, setAllSyncStatus, PWModelSyncStatus),
        PW_CALL(PWModelTable, setExportSQL, bool),
        PW_CALL(PWModelTable, setModelDBSchema, PWModelDBSchema*),
        PW_CALL(PWModelTable, cmdSetModelDBSchema, PWModelDBSchema*, CMDList*),
        PW_CALL(PWModelTable, cmdSetModelDBSchema, const char*, CMDList*),
        PW_CALL(PWModelTable, createModelField, PWModelField**, const char*),
        PW_CALL(PWModelTable, cmdCreateModelField, PWModelField**, const char*, CMDList*),
        PW_CALL(PWModelTable, createModelIndex, PWModelIndex**, const char*),
        PW_CALL(PWModelTable, cmdCreateModelIndex, PWModelIndex**, const char*, CMDList*),
        PW_CALL(PWModelTable, cmdDeleteModelIndex, PWModelIndex*, CMDList*),
        PW_CALL(PWModelTable, createModelUnique, PWModelUnique**, const char*),
        PW_CALL(PWModelTable, cmdCreateModelUnique, PWModelUnique**, const char*, CMDList*),
        PW_CALL(PWModelTable, cmdDeleteModelUnique, PWModelUnique*, CMDList*),
        PW_CALL(PWModelTable, createModelCheck, PWModelCheck**, const char*),
        PW_CALL(PWModelTable, cmdCreateModelCheck, PWModelCheck**, const char*, CMDList*),
        PW_CALL(PWModelTable, cmdDeleteModelCheck, PWModelCheck*, CMDList*),
        PW_CALL(PWModelTable, createModelExclude, PWModelExclude**, const char*),
        PW_CALL(PWModelTable, cmdCreateModelExclude, PWModelExclude**, const char*, CMDList*),
        PW_CALL(PWModelTable, cmdDeleteModelExclude, PWModelExclude*, CMDList*),
        PW_CALL(PWModelTable, createModelRule, PWModelRule**, const char*),
        PW_CALL(PWModelTable, cmdCreateModelRule, PWModelRule**, const char*, CMDList*),
        PW_CALL(PWModelTable, cmdDeleteModelRule, PWModelRule*, CMDList*),
        PW_CALL(PWModelTable, createModelTrigger, PWModelTrigger**, const char*),
        PW_CALL(PWModelTable, cmdCreateModelTrigger, PWModelTrigger**, const char*, CMDList*),
        PW_CALL(PWModelTable, cmdDeleteModelTrigger, PWModelTrigger*, CMDList*),
        PW_CALL(PWModelTable, moveModelField, PWModelField*, int),
        PW_CALL(PWModelTable, cmdMoveModelField, PWModelField*, int, CMDList*),
        PW_CALL(PWModelTable, retireModelField, PWModelField*),
        PW_CALL(PWModelTable, cmdDeleteModelField, PWModelField*, bool, CMDList*),
        PW_CALL(PWModelTable, setModelPrimaryKeyName, const char*),
        PW_CALL(PWModelTable, cmdSetPrimaryKeyName, const char*, CMDList*),
        PW_CALL(PWModelTable, reorderModelFieldPrimaryKey, PWModelField*, CMDList*),
        PW_CALL(PWModelTable, cmdSetTableType, const char*, CMDList*),
        PW_CALL(PWModelTable, cmdSetCharset, const char*, CMDList*),
        PW_CALL(PWModelTable, cmdSetCollation, const char*, CMDList*),
        PW_CALL(PWModelTable, cmdSetAutoIncValue, long long, CMDList*),
        PW_CALL(PWModelTable, cmdSetIdentitySeed, long long, CMDList*),
        PW_CALL(PWModelTable, cmdSetIdentityInc, long long, CMDList*),
        PW_CALL(PWModelTable, setTableType, const char*),
        PW_CALL(PWModelTable, setCharset, const char*),
        PW_CALL(PWModelTable, setCollation, const char*),
        PW_CALL(PWModelTable, setTablespace, std::string),
        PW_CALL(PWModelTable, setStorage, std::string),
        PW_CALL(PWModelTable, setInsertMethod, std::string),
        PW_CALL(PWModelTable, setConnection, std::string),
        PW_CALL(PWModelTable, setRowFormat, std::string),
        PW_CALL(PWModelTable, setPackKeys, std::string),
        PW_CALL(PWModelTable, setDataDirectory, std::string),
        PW_CALL(PWModelTable, setIndexDirectory, std::string),
        PW_CALL(PWModelTable, setStatsAutoRecalc, std::string),
        PW_CALL(PWModelTable, setStatsPersistent, std::string),
        PW_CALL(PWModelTable, setStatsSamplePages, std::string),
        PW_CALL(PWModelTable, setUnions, std::string),
        PW_CALL(PWModelTable, setOwner, std::string),
        PW_CALL(PWModelTable, setLogging, std::string),
        PW_CALL(PWModelTable, setCompressionOption, std::string),
        PW_CALL(PWModelTable, setCache, std::string),
        PW_CALL(PWModelTable, setOnConflict, std::string),
        PW_CALL(PWModelTable, setLockEscalation, std::string),
        PW_CALL(PWModelTable, setAutoIncValue, long long),
        PW_CALL(PWModelTable, setIdentitySeed, long long),
        PW_CALL(PWModelTable, setIdentityInc, long long),
        PW_CALL(PWModelTable, setAvgRowLength, long long),
        PW_CALL(PWModelTable, setMaxRows, long long),
        PW_CALL(PWModelTable, setMinRows, long long),
        PW_CALL(PWModelTable, setKeyBlockSize, long long),
        PW_CALL(PWModelTable, setFillFactor, long long),
        PW_CALL(PWModelTable, setParallelDegree, long long),
        PW_CALL(PWModelTable, setChecksum, bool),
        PW_CALL(PWModelTable, setDelayKeyWrite, bool),
        PW_CALL(PWModelTable, setPageChecksum, bool),
        PW_CALL(PWModelTable, setTransactional, bool),
        PW_CALL(PWModelTable, setUnlogged, bool),
        PW_CALL(PWModelTable, setHasOids, bool),
        PW_CALL(PWModelTable, setCompression, bool),
        PW_CALL(PWModelTable, setParallel, bool),
        PW_CALL(PWModelTable, setRowMovement, bool),
        PW_CALL(PWModelTable, setWithoutRowID, bool),
        PW_CALL(PWModelTable, setNotForReplication, bool),
        PW_CALL(PWModelTable, setChangeTracking, bool),
        PW_CALL(PWModelTable, setTrackColumnUpdated, bool),
        PW_CALL(PWModelTable, addInheritFrom, std::string),
        PW_CALL(PWModelTable, clearInheritFrom),
        PW_CALL(PWModelTable, setInheritFrom, const std::vector<std::string>*),
        PW_CALL(PWModelView, rename, const char*, const char*),
        PW_CALL(PWModelView, setAllSyncStatus, PWModelSyncStatus),
        PW_CALL(PWModelView, setExportSQL, bool),
        PW_CALL(PWModelView, setViewOwner, std::string),
        PW_CALL(PWModelView, setAlgorithm, std::string),
        PW_CALL(PWModelView, setSecurity, std::string),
        PW_CALL(PWModelView, setDefiner, std::string),
        PW_CALL(PWModelView, setCheckOption, std::string),
        PW_CALL(PWModelView, setSchemaBound, bool),
        PW_CALL(PWModelView, setEncrypted, bool),
        PW_CALL(PWModelView, setViewMetadata, bool),
        PW_CALL(PWModelView, setWithCheckOption, bool),
        PW_CALL(PWModelView, setForceOnCreate, bool),
        PW_CALL(PWModelView, setRestrictQuery, bool),
        PW_CALL(PWModelView, setReadOnly, bool),
        PW_CALL(PWModelView, setCheckOptionORA, bool),
        PW_CALL(PWModelView, setConstraintName, std::string),
        PW_CALL(PWModelView, setModelDBSchema, PWModelDBSchema*),
        PW_CALL(PWModelView, cmdSetModelDBSchema, PWModelDBSchema*, CMDList*),
        PW_CALL(PWModelView, cmdSetModelDBSchema, const char*, CMDList*),
        PW_CALL(PWModelView, setSelectSQL, std::string),
        PW_CALL(PWModelView, cmdSetSelectSQL, std::string, CMDList*),
        PW_CALL(PWModelView, cmdUpdateModelField, std::string, std::string, PWModelObject*, CMDList*),
        PW_CALL(PWModelView, cmdUpdateModelTable, PWModelObject*, std::string, CMDList*),
        PW_CALL(PWModelView, cmdUpdateModelSchema, PWModelObject*, std::string, CMDList*),
        PW_CALL(PWModelView, cmdUpdateModelSchemaSelf, std::string, CMDList*),
        PW_CALL(PWModelView, createModelRule, PWModelRule**, const char*),
        PW_CALL(PWModelView, cmdCreateModelRule, PWModelRule**, const char*, CMDList*),
        PW_CALL(PWModelView, cmdDeleteModelRule, PWModelRule*, CMDList*),

        PW_CALL(PWModelTable, cmdAddTableOption, std::string, PWModelObjectProperty, CMDList*),
        PW_CALL(PWModelTable, cmdClearTableOption, PWModelObjectProperty, CMDList*),
        PW_CALL(PWModelTable, cmdSetTableOption, bool, PWModelObjectProperty, CMDList*),
        PW_CALL(PWModelTable, cmdSetTableOption, bool, long long, std::string, bool, PWModelObjectProperty, CMDList*),
        PW_CALL(PWModelTable, cmdSetTableOption, const char*, PWModelObjectProperty, CMDList*),
        PW_CALL(PWModelTable, cmdSetTableOption, int, PWModelObjectProperty, CMDList*),
        PW_CALL(PWModelTable, cmdSetTableOption, long long, PWModelObjectProperty, CMDList*),
        PW_CALL(PWModelTable, cmdSetTableOption, std::string, PWModelObjectProperty, CMDList*),
        PW_CALL(PWModelTable, setTableOption, bool, PWModelObjectProperty),
        PW_CALL(PWModelTable, setTableOption, bool, long long, std::string, const std::vector<std::string>*, PWModelObjectProperty),
        PW_CALL(PWModelTable, setTableOption, const char*, PWModelObjectProperty),
        PW_CALL(PWModelTable, setTableOption, const std::vector<std::string>*, PWModelObjectProperty),
        PW_CALL(PWModelTable, setTableOption, int, PWModelObjectProperty),
        PW_CALL(PWModelTable, setTableOption, long long, PWModelObjectProperty),
        PW_CALL(PWModelTable, setTableOption, std::string, PWModelObjectProperty),
        // Moves through the history, a few steps at a time, and lets it go.
        {"PWModel::undo()",
         [](Calls& c) {
             // Moves 1 to 3 steps, as the draw gives 0 to 2. The number is drawn and logged once,
             // in the loop's start. It is not held against the length of the history, so undo is
             // also called when nothing is left to undo.
             for (int i = c.draw.logged(1 + c.draw.below(3)); i > 0; --i) c.model.undo();
         }},
        {"PWModel::redo()",
         [](Calls& c) {
             for (int i = c.draw.logged(1 + c.draw.below(3)); i > 0; --i) c.model.redo();
         }},
        {"PWModel::gotoCommand(CMDBase*)",
         [](Calls& c) {
             // One draw in six asks for null on purpose, the place before the first step. The pick
             // gives the same when no step has been recorded yet. Otherwise the pointer comes from
             // the list that the constructor's handler keeps in line with the history.
             CMDBase* step = c.draw.below(6) == 0 ? nullptr : c.draw.pick(c.steps);
             // The position in the note counts from zero: with steps A, B, C, the target B is
             // logged as "(step 1 of 3)". A position is the same from run to run, while an address
             // is not. The search finds the step, since it was picked from this list.
             c.draw.note(step ? "(step " + std::to_string(std::ranges::find(c.steps, step) - c.steps.begin()) + " of " +
                                    std::to_string(c.steps.size()) + ")"
                              : "(before the first step)");
             c.model.gotoCommand(step);
         }},
        {"PWModel::resetHistory()", [](Calls& c) { c.model.resetHistory(); }},
        // The history itself, as a host reaches it through the model: a macro may stay open across the calls after it.
        {"PWUndoManager::undo()", [](Calls& c) { c.model.getUndoManager()->undo(); }},
        {"PWUndoManager::redo()", [](Calls& c) { c.model.getUndoManager()->redo(); }},
        {"PWUndoManager::gotoCommand(CMDBase*)",
         [](Calls& c) { c.model.getUndoManager()->gotoCommand(c.draw.below(6) == 0 ? nullptr : c.draw.pick(c.steps)); }},
        {"PWUndoManager::forgetSteps()", [](Calls& c) { c.model.getUndoManager()->forgetSteps(); }},
        {"PWUndoManager::forgetStepsAfterPlainChange()",
         [](Calls& c) { c.model.getUndoManager()->forgetStepsAfterPlainChange(); }},
        {"PWUndoManager::setModifiedToFalse()", [](Calls& c) { c.model.getUndoManager()->setModifiedToFalse(); }},
        {"PWUndoManager::forgetSavePoint()", [](Calls& c) { c.model.getUndoManager()->forgetSavePoint(); }},
        {"PWUndoManager::clearAllCommands()", [](Calls& c) { c.model.getUndoManager()->clearAllCommands(); }},
        {"PWUndoManager::reset(PWDiagram*)", [](Calls& c) { c.model.getUndoManager()->reset(c.some<PWDiagram>()); }},
        {"PWUndoManager::startMacro()", [](Calls& c) { c.model.getUndoManager()->startMacro(); }},
        {"PWUndoManager::endMacro(bool, PWDiagram*, std::string)",
         [](Calls& c) {
             // Drawn and logged before the diagram and the name, so its place in the sequence of
             // draws is fixed. The row does not look for an open macro, so endMacro is also called
             // without a startMacro before it.
             const bool cancel = c.draw.logged(c.draw.flag());
             c.model.getUndoManager()->endMacro(cancel, c.some<PWDiagram>(), c.name());
         },
         true},
        {"PWUndoManager::setActiveDiagram(PWDiagram*)",
         [](Calls& c) { c.model.getUndoManager()->setActiveDiagram(c.some<PWDiagram>()); }},
        // Hand over and take out, which moves ownership.
        {"PWModel::addModelObject(PWModelObject*)",
         [](Calls& c) {
             // registryObject gives a new or a taken out object, and handOver leaves it with the
             // model or in `takenOut`, so the row has no case in which the object is lost or owned
             // twice.
             handOver(registryObject(c), c.takenOut, [&](PWModelObject* o) { return c.model.addModelObject(o); });
         },
         true},
        {"PWModel::insertModelObject(PWModelObject*, int)",
         [](Calls& c) {
             // The position is drawn before the object and without a look at the registry's
             // length. It is kept in a local, because the lambda may not be the place for a draw
             // that has to come first.
             const int position = c.draw.number(5);
             handOver(registryObject(c), c.takenOut,
                      [&](PWModelObject* o) { return c.model.insertModelObject(o, position); });
         },
         true},
        {"PWModel::removeModelObject(PWModelObject*)",
         [](Calls& c) {
             // The pick runs over the model's objects of each kind, children of tables included,
             // so the model is also asked to remove things that are not in its registries. Only
             // after a success does the object belong to `takenOut`.
             PWModelObject* object = c.some<PWModelObject>();
             if (object && succeeded(c.model.removeModelObject(object))) c.takenOut.emplace_back(object);
         }},
        {"PWModel::addDiagram(PWDiagram*, int)",
         [](Calls& c) {
             std::unique_ptr<PWDiagram> diagram = putBack<PWDiagram>(c.diagramsTakenOut, c.draw);
             // Diagrams that were taken out have a list of their own, as they are neither model
             // objects nor figures. When that list gives nothing, a new diagram is made under a
             // drawn name.
             if (!diagram) diagram = std::make_unique<PWDiagram>(&c.model, c.name());
             // -1 and a drawn index are both tried. The index is not limited to the number of
             // diagrams, so it may lie past the end.
             const int index = c.draw.flag() ? -1 : c.draw.number(4);
             handOver(std::move(diagram), c.diagramsTakenOut,
                      [&](PWDiagram* d) { return c.model.addDiagram(d, index); });
         },
         true},
        {"PWModel::removeDiagram(PWDiagram*)",
         [](Calls& c) {
             PWDiagram* diagram = c.some<PWDiagram>();
             // From here the diagram belongs to `diagramsTakenOut`, together with what it still
             // holds, and the addDiagram row can hand it over again.
             if (diagram && succeeded(c.model.removeDiagram(diagram))) c.diagramsTakenOut.emplace_back(diagram);
         }},
        {"PWDiagram::addDiagramObject(PWDiagramObject*)",
         [](Calls& c) {
             if (PWDiagram* diagram = c.some<PWDiagram>()) {
                 handOver(figure(c, *diagram), c.figuresTakenOut,
                          [&](PWDiagramObject* o) {
                              // Two layers settle two objects. putFigureBack makes the call and,
                              // on success, gives up the hold on the figure's linked name;
                              // handOver then looks at the same status for the figure itself.
                              // Calling addDiagramObject directly would leave the name in
                              // `namesTakenOut` while the diagram has it too.
                              return putFigureBack(c, o, [&](PWDiagramObject* f) { return diagram->addDiagramObject(f); });
                          });
             }
         },
         true},
        {"PWDiagram::insertDiagramObject(PWDiagramObject*, int)",
         [](Calls& c) {
             if (PWDiagram* diagram = c.some<PWDiagram>()) {
                 const int index = c.draw.number(5);
                 handOver(figure(c, *diagram), c.figuresTakenOut,
                          [&](PWDiagramObject* o) {
                              return putFigureBack(
                                  c, o, [&](PWDiagramObject* f) { return diagram->insertDiagramObject(f, index); });
                          });
             }
         },
         true},
        {"PWDiagram::removeDiagramObject(PWDiagramObject*)",
         [](Calls& c) {
             PWDiagram* diagram = c.some<PWDiagram>();
             PWDiagramObject* object = nullptr;
             // The flag chooses between connectors and shapes; groups are not picked by this row.
             // The object comes from the diagram that is asked to remove it, so the call meets a
             // member of its own.
             if (diagram) object = c.draw.pick(c.draw.flag() ? *diagram->getRelations() : *diagram->getShapes());
             // A null object stops the row before the call is made, as the second test is not
             // reached. After a refusal the diagram still owns the object, so nothing is kept.
             if (!object || failed(diagram->removeDiagramObject(object))) return;
             c.figuresTakenOut.emplace_back(object);
             // The linked name leaves the diagram together with its figure, but the figure does
             // not own it, so it needs an owner of its own here. Without this line it would belong
             // to nobody. putFigureBack finds it again by the pointer that the figure still has.
             if (PWDiagramObject* name = object->getLinkedName()) c.namesTakenOut.emplace_back(name);
         }},
    };
    using T = PWModelTable;
    // The types of childCalls' parameters pick the right overloads of the three methods, so a
    // wrong pairing of child and method does not compile. The two texts are not checked by the
    // compiler; a slip in them shows up in missingCalls.
    childCalls<T, PWModelField>(calls, "PWModelTable", "ModelField", &T::getFields, &T::insertModelField,
                                &T::removeModelField);
    childCalls<T, PWModelIndex>(calls, "PWModelTable", "ModelIndex", &T::getIndexes, &T::insertModelIndex,
                                &T::removeModelIndex);
    childCalls<T, PWModelUnique>(calls, "PWModelTable", "ModelUnique", &T::getUniques, &T::insertModelUnique,
                                 &T::removeModelUnique);
    childCalls<T, PWModelCheck>(calls, "PWModelTable", "ModelCheck", &T::getChecks, &T::insertModelCheck,
                                &T::removeModelCheck);
    childCalls<T, PWModelExclude>(calls, "PWModelTable", "ModelExclude", &T::getExcludes, &T::insertModelExclude,
                                  &T::removeModelExclude);
    childCalls<T, PWModelRule>(calls, "PWModelTable", "ModelRule", &T::getRules, &T::insertModelRule,
                               &T::removeModelRule);
    childCalls<T, PWModelTrigger>(calls, "PWModelTable", "ModelTrigger", &T::getTriggers, &T::insertModelTrigger,
                                  &T::removeModelTrigger);
    // Views have one kind of child that is handed over in this way. Rules taken from tables and
    // from views end up in the same list, so they can change sides between the two.
    childCalls<PWModelView, PWModelRule>(calls, "PWModelView", "ModelRule", &PWModelView::getRules,
                                         &PWModelView::insertModelRule, &PWModelView::removeModelRule);
    valueCalls(calls);
    upkeepCalls(calls);
    // The same method name is passed twice, and the parameter types choose the overload by
    // position first and the one by pointer second. The last argument says who owns a deleted
    // relation: with true, the row keeps it in `takenOut`, so passing true for a list that
    // destroys its children would store a dangling pointer.
    deletionCalls<PWModel, PWModelRelation, PWModelRelation*>(
        calls, "PWModel::delModelRelation", "PWModelRelation*", &PWModel::numberOfModelRelations,
        &PWModel::modelRelationAtIndex, &PWModel::delModelRelation, &PWModel::delModelRelation, true);
    // The overload is chosen by the type of modelDeletion's parameter, which also fixes the class
    // of the object that is picked.
    calls.push_back(modelDeletion("PWModel::deleteModelTable(PWModelTable*, CMDList*)", &PWModel::deleteModelTable));
    calls.push_back(modelDeletion("PWModel::deleteModelView(PWModelView*, CMDList*)", &PWModel::deleteModelView));
    calls.push_back(modelDeletion("PWModel::removeModelAndDiagramRelations(PWModelRelation*, CMDList*)",
                                  &PWModel::removeModelAndDiagramRelations));
    calls.push_back(
        modelDeletion("PWModel::deleteModelDBSchema(PWModelDBSchema*, CMDList*)", &PWModel::deleteModelDBSchema));
    // The entries of a constraint or index are destroyed.
    using E = PWModelExclude;
    deletionCalls<E, PWModelExcludeElement, const PWModelExcludeElement*>(
        calls, "PWModelExclude::delModelExcludeElement", "const PWModelExcludeElement*",
        &E::numberOfModelExcludeElements, &E::modelExcludeElementAtIndex, &E::delModelExcludeElement,
        &E::delModelExcludeElement, false);
    using G = PWModelTrigger;
    deletionCalls<G, PWModelTriggerField, const PWModelTriggerField*>(
        calls, "PWModelTrigger::delModelTriggerField", "const PWModelTriggerField*", &G::numberOfModelTriggerFields,
        &G::modelTriggerFieldAtIndex, &G::delModelTriggerField, &G::delModelTriggerField, false);
    using U = PWModelUnique;
    deletionCalls<U, PWModelUniqueField, const PWModelUniqueField*>(
        calls, "PWModelUnique::delModelUniqueField", "const PWModelUniqueField*", &U::numberOfModelUniqueFields,
        &U::modelUniqueFieldAtIndex, &U::delModelUniqueField, &U::delModelUniqueField, false);
    using I = PWModelIndex;
    // The overload by pointer takes a plain pointer for index fields, while those of excludes,
    // triggers and uniques take a pointer to const. The template argument and the text have to
    // follow each declaration, as the one selects the overload and the other becomes part of the
    // key.
    deletionCalls<I, PWModelIndexField, PWModelIndexField*>(
        calls, "PWModelIndex::delModelIndexField", "PWModelIndexField*", &I::numberOfModelIndexFields,
        &I::modelIndexFieldAtIndex, &I::delModelIndexField, &I::delModelIndexField, false);
    // A table's and a view's children go to the caller.
    deletionCalls<T, PWModelField, PWModelField*>(calls, "PWModelTable::delModelField", "PWModelField*",
                                                  &T::numberOfModelFields, &T::modelFieldAtIndex, &T::delModelField,
                                                  &T::delModelField, true);
    // A child that one of these rows takes out goes to the same list that the remove rows fill, so
    // the add and insert rows may put it back, even into another table.
    deletionCalls<T, PWModelIndex, PWModelIndex*>(calls, "PWModelTable::delModelIndex", "PWModelIndex*",
                                                  &T::numberOfModelIndexes, &T::modelIndexAtIndex, &T::delModelIndex,
                                                  &T::delModelIndex, true);
    deletionCalls<T, PWModelUnique, PWModelUnique*>(calls, "PWModelTable::delModelUnique", "PWModelUnique*",
                                                    &T::numberOfModelUniques, &T::modelUniqueAtIndex,
                                                    &T::delModelUnique, &T::delModelUnique, true);
    deletionCalls<T, PWModelCheck, PWModelCheck*>(calls, "PWModelTable::delModelCheck", "PWModelCheck*",
                                                  &T::numberOfModelChecks, &T::modelCheckAtIndex, &T::delModelCheck,
                                                  &T::delModelCheck, true);
    deletionCalls<T, PWModelExclude, PWModelExclude*>(calls, "PWModelTable::delModelExclude", "PWModelExclude*",
                                                      &T::numberOfModelExcludes, &T::modelExcludeAtIndex,
                                                      &T::delModelExclude, &T::delModelExclude, true);
    deletionCalls<T, PWModelRule, PWModelRule*>(calls, "PWModelTable::delModelRule", "PWModelRule*",
                                                &T::numberOfModelRules, &T::modelRuleAtIndex, &T::delModelRule,
                                                &T::delModelRule, true);
    deletionCalls<T, PWModelTrigger, PWModelTrigger*>(calls, "PWModelTable::delModelTrigger", "PWModelTrigger*",
                                                      &T::numberOfModelTriggers, &T::modelTriggerAtIndex,
                                                      &T::delModelTrigger, &T::delModelTrigger, true);
    using V = PWModelView;
    deletionCalls<V, PWModelRule, PWModelRule*>(calls, "PWModelView::delModelRule", "PWModelRule*",
                                                &V::numberOfModelRules, &V::modelRuleAtIndex, &V::delModelRule,
                                                &V::delModelRule, true);
    // The returned vectors are temporaries that nobody else needs, so their rows are moved and not
    // copied. They live until the end of each statement, which is long enough for the move.
    std::ranges::move(gestureCalls(), std::back_inserter(calls));
    std::ranges::move(fileCalls(), std::back_inserter(calls));
    std::ranges::move(layoutCalls(), std::back_inserter(calls));
    std::ranges::move(asideCalls(), std::back_inserter(calls));
    std::ranges::move(designerCalls(), std::back_inserter(calls));
    return calls;
}

/// The single declarations that no sequence draws, each with why; the kinds of them are below.
const std::set<std::string> kNotDrawn = {
    // A paper reads its record as the model's load does, which each sequence ends with; what a host reads into a paper
    // reaches the model only through the paper calls, which are drawn.
    "PWPaper::load(const GPaper*)",
    // The model's own: a step hands it the schema that it retires.
    "PWModel::retireModelDBSchema(std::unique_ptr<PWModelObject>)",
    // The gesture that creates a figure hands it the steps that it applied, to be linked with the first edit.
    "PWDiagramObject::setTempCmds(const CMDList*)",
    "PWDiagram::setDragField(PWDiagramDragField*)",
    // Fills the host's record of a right click from the diagram.
    "PWDiagram::configRightClickParam(PWMsgRightClickObjectParam*, _PWPoint, bool)",
    // The order of columns that a synchronisation or an ALTER script works out, which no file holds.
    "PWModelTable::getTempOrderedFields()",
    "addFieldIntoTempOrderedFields(PWModelTable*, PWModelField*)",
    // What a viewer keeps of a diagram: its scroll and zoom, which no file holds.
    "PWModel::getCoordinateMap(const PWControl*, const PWDiagram*)",
    "PWModel::getPreviewCoordinateMap(const PWControl*, const PWDiagram*)",
    // An event value for a control, which the gestures hand on.
    "PWNewEvent(PWControl*)",
    // Take over a command whose change a call of the model or a diagram has just made, which are drawn: a host has
    // none of its own to hand.
    "PWUndoManager::linkCommand(CMDBase*)",
    "PWUndoManager::retireCommand(CMDBase*)",
};

/// The kinds of declaration that no sequence draws, by a pattern of their keys, each with why. None of them changes
/// a value that a file holds; some are not const because they fill a cache or a buffer of the object's.
struct NotDrawnKind {
    const char* kind;
    // Matched against the whole key and not a part of it, so a pattern that is to cover the
    // parameters as well has to end in something like `.*`. This is the one field that isNotDrawn
    // reads; the two texts beside it are for people.
    std::regex keys;
    const char* why;
};

const std::vector<NotDrawnKind>& notDrawnKinds() {
    // Built on the first call and kept, because compiling a regular expression is slow and
    // isNotDrawn may be asked once or twice for each declaration. A pattern added here takes a
    // whole family of declarations out of the check, including ones declared later, so it should
    // be as narrow as its reason.
    static const std::vector<NotDrawnKind> kinds = {
        {"painting and printing", std::regex(R"(^PWDiagram\w*::(paint|print)\w*\(.*)"),
         "draws a picture of the diagram, or writes one to a file, and changes no record"},
        {"script writers",
         std::regex(
             R"(^PWModel\w*::(get(Create|Alter|Drop)?SQL(_Options)?|getDiff|needDrop(MSSQL|MariaDB))\(PWSQL&.*|^PWModel::exportSQL\(.*)"),
         "writes SQL into a buffer or a file, which the script tests read"},
        {"readers of one record", std::regex(R"(^PW(Model|Diagram)\w*::load\(const G\w+\*(, PWModel\*)?\)$)"),
         "reads what a record holds into a new object, as the model's load does, which each sequence ends with and "
         "the fuzzers draw"},
        {"status recording", std::regex(R"(^PWModel::(fail|succeed|refuse)\(.*)"),
         "records the last status, which no file holds"},
        {"repaints",
         std::regex(
             R"(^PWModel::(notify(DirtyRect|FullScreenDirtyRect|CursorChanged|PropertiesChanged)|repaint\w*)\(.*|^PW(Model|Diagram)\w*::invalidateSurface\w*\(\)$|^PWDiagram::(add(Object)?DirtyRect\(_PWRect\)|clearDirtyRect\(\))$)"),
         "tells the host what to paint again, or what the cursor is"},
        {"host hooks", std::regex(R"(^PW(Model|UndoManager)::register(Callback|LocalizedFormatFunction)\(.*)"),
         "hands the model the host's functions"},
        {"steps", std::regex(R"(^CMD(Base|Macro)::(Execute|UnExecute)\(\)$)"),
         "runs a step forwards or back, which the history alone does, in order, as it moves: a host hears of each step "
         "to name one to `gotoCommand`, which is drawn, and a step run out of that order would not find things as it "
         "left them"},
        {"step texts", std::regex(R"(^CMDBase::(getDescription|getActiveDiagram)\(\)$)"),
         "reads a step's text, made once on the first ask, or its diagram, neither of which a file holds"},
        {"comparisons", std::regex(R"(^same(Fields|SetOfFields|SetOfRelationFields)\(.*)"),
         "compares lists of columns, which it is handed as they are kept"},
    };
    return kinds;
}

// Tells whether a declaration is excused from having a row, either by its exact key or by a
// pattern. The exact lookup comes first and is cheap; the patterns are tried in turn until one
// matches. "CMDBase::Execute()", for example, is not in the set but matches the pattern for steps.
bool isNotDrawn(const std::string& key) {
    return kNotDrawn.contains(key) || std::ranges::any_of(notDrawnKinds(), [&](const NotDrawnKind& kind) {
               return std::regex_match(key, kind.keys);
           });
}

}  // namespace

// The table is built on the first call, and the later ones return the same vector, so its rows
// keep their order and addresses for the rest of the run. The initialisation of a local static is
// safe even when two threads arrive at once.
const std::vector<Call>& everyCall() {
    static const std::vector<Call> calls = makeCalls();
    return calls;
}

// Decides whether a declaration has to be accounted for by missingCalls. It goes by the form of
// the declaration alone, so it errs on the side of asking: a method that is not const counts even
// when it only fills a cache, and is then excused by a pattern in notDrawnKinds.
bool changesWhatAFileHolds(const Declaration& d) {
    // Every class whose objects a host reaches through the model, a diagram or a designer, and the classes nested in
    // them.
    static const std::regex owners(
        R"(^(PW(Model|Diagram|DesignModel|AutoLayout)\w*|PWPaper|PWUndoManager|CMDBase|CMDMacro|TextObject|Constraint\w*|Designer)(::\w+)*$)");
    // A const method is out before its owner is looked at. So when a getter has a const and a
    // plain form, the plain form alone has to be accounted for.
    if (d.isConst) return false;
    // A static member or a free function changes only what it is handed.
    if (d.owner.empty() || d.isStatic) return d.handsChangeable;
    // The whole owner has to match. "PWModelTable" and a class nested in it both do, and so does
    // "ConstraintEntry"; "PWPaper" matches as it stands, while a longer name that merely begins
    // with it does not. A class outside this pattern is not asked about, so a new family of
    // classes has to be added to it first.
    return std::regex_match(d.owner, owners);
}

// Compares the table with the declarations in both directions and returns one line of text for
// each mismatch, so an empty result means that they agree. Rows are looked at in the order of the
// table, and declarations in the order of their keys, as they are kept in a sorted set.
std::vector<std::string> missingCalls() {
    std::set<std::string> keys;
    std::vector<std::string> missing;
    std::set<std::string> declared;
    for (const Declaration& declaration : publicDeclarations()) {
        // A set, so a declaration that is listed twice under one key counts once. The declarations
        // that do not change a file are left out here, which is why a row for a const method is
        // reported below as unknown.
        if (changesWhatAFileHolds(declaration)) declared.insert(declaration.key);
    }
    for (const Call& call : everyCall()) {
        // Catches a row whose method was renamed, removed or made const, or whose parameters
        // changed, since the key holds the parameter types as text. The row may still compile in
        // such a case, for instance when its key is spelled out by hand.
        if (!declared.contains(call.key)) missing.push_back(call.key + ": no such declaration that changes a file");
        // insert reports false when the key is already there. The first row with a key passes and
        // each later one is reported, so three rows with one key give two messages.
        if (!keys.insert(call.key).second) missing.push_back(call.key + ": a second row");
    }
    for (const std::string& key : declared) {
        // A declaration needs either a row or a reason for having none. This is the message that a
        // newly added public method leads to until one of the two is written.
        if (!keys.contains(key) && !isNotDrawn(key)) missing.push_back(key + ": no row");
        // The opposite case: a row exists although the key is also excused. It is reported so that
        // the reasons stay true; whoever adds the row has to take the key out of the set, or
        // narrow the pattern that covers it.
        if (keys.contains(key) && isNotDrawn(key)) missing.push_back(key + ": has a row, and is not drawn");
    }
    return missing;
}

}  // namespace plotweave::test
