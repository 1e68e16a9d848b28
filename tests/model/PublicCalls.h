#pragma once

// Random calls of the public entry points that change a model or a diagram, one row for each declaration: the row
// draws the object that it is called on from those that the model holds, and each argument from the values that its
// type may take, in range and out of it, or from the model's objects of its kind.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/dialect/PWModelObjectProperty.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/TableOptions.h"
#include "plotweave/model/view/FormerName.h"
#include "plotweave/model/view/ViewOptions.h"
#include "support/RandomEditor.h"
#include "support/TestHost.h"
#include "support/TestViewer.h"

namespace plotweave::test {

/// What a sequence of calls works on: the model, the draws, and what the calls took out and handed back, which stays
/// alive as long as the model, since the model may still point to it.
struct Calls {
    Calls(std::unique_ptr<PWModel> made, unsigned seed);
    Calls(const Calls&) = delete;
    Calls& operator=(const Calls&) = delete;

    /// Hands nothing taken out so far back, as what it names may be gone: the history frees what its steps took out
    /// when it lets them go.
    void letGoOfTakenOut();

    // Before the model, so that they outlive it.
    std::vector<std::shared_ptr<void>> letGo;
    std::vector<std::unique_ptr<PWModelObject>> takenOut;
    std::vector<std::unique_ptr<PWDiagram>> diagramsTakenOut;
    std::vector<std::unique_ptr<PWDiagramObject>> figuresTakenOut;
    /// The linked names that left with figures taken out, until those come back.
    std::vector<std::unique_ptr<PWDiagramObject>> namesTakenOut;
    TestHost host;
    /// The history's steps, oldest first, as a host hears of them.
    std::vector<CMDBase*> steps;
    /// The bytes of the last copy that the model sent, which a paste may hand back.
    std::string clipboard;
    /// The bytes of the last file that a save row wrote, which a load row may read back.
    std::string saved;
    /// What a row found wrong, which ends the sequence; empty while all is well.
    std::string fault;
    std::unique_ptr<PWModel> owned;
    PWModel& model;
    RandomEditor draw;
    /// The control that input comes through, attached to the model, showing its active diagram.
    TestViewer viewer{&model};

    /// What the input rows aim at: the object called on, or one of the diagram called on. The sheet point of the
    /// last event drawn.
    PWDiagramObject* aim = nullptr;
    _PWPoint lastPoint{};
    /// The viewer, or now and then none.
    PWControl* control();
    /// An event of any kind through `control`, at a point on or near `aim` or anywhere, with drawn modifiers and key:
    /// see `Argument<_PWEvent>`.
    _PWEvent event();

    /// Every object that the model holds, its children and the objects of its diagrams among them.
    std::vector<PWModelObject*> modelObjects() const;
    std::vector<PWDiagramObject*> diagramObjects() const;

    /// A name for a call to give: see `Argument<std::string>`.
    std::string name();

    /// The model's objects of class `T`.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        if constexpr (std::is_same_v<T, PWModel>) {
            found.push_back(&model);
        } else if constexpr (std::is_same_v<T, PWDiagram>) {
            for (PWDiagram* diagram : model.getDiagrams()) found.push_back(diagram);
        } else if constexpr (std::is_base_of_v<PWModelObject, T>) {
            for (PWModelObject* object : modelObjects()) {
                if (auto* kind = dynamic_cast<T*>(object)) found.push_back(kind);
            }
        } else if constexpr (std::is_base_of_v<PWDiagramObject, T>) {
            for (PWDiagramObject* object : diagramObjects()) {
                if (auto* kind = dynamic_cast<T*>(object)) found.push_back(kind);
            }
        } else {
            static_assert(sizeof(T) == 0, "no object of this class to draw");
        }
        return found;
    }

    /// One of the model's objects of class `T`, or none now and then.
    template <class T>
    T* some() {
        if (draw.below(12) == 0) return nullptr;
        return draw.pick(all<T>());
    }

    /// Makes the names of the siblings of `self`, the objects of its class in the same table, schema, model or
    /// diagram, those that `name` draws most, as a call on it is to be made: a clash is with one of them.
    template <class T>
    void callOn(const T& self) {
        peers.clear();
        if constexpr (!std::is_same_v<T, PWModel>) {
            for (T* object : all<T>()) {
                if (object != &self && sameHolder(*object, self)) peers.emplace_back(textOf(object->getName()));
            }
        }
    }
    std::vector<std::string> peers;

private:
    static std::string textOf(const char* name) { return textOrEmpty(name); }
    static std::string textOf(std::string name) { return name; }
    template <class T>
    static bool sameHolder(const T& one, const T& other) {
        if constexpr (std::is_base_of_v<PWModelObject, T>) {
            return one.getContainer() == other.getContainer();
        } else if constexpr (std::is_base_of_v<PWDiagramObject, T>) {
            return one.getDiagram() == other.getDiagram();
        } else {
            return true;
        }
    }
};

/// An argument of type `T`, drawn as the call is made and alive until it returns.
template <class T, class = void>
struct Argument {
    static_assert(sizeof(T) == 0, "give the row a call of its own, or the type a draw");
};

template <>
struct Argument<bool> {
    explicit Argument(Calls& c) : value(c.draw.flag()) {}
    bool get() const { return value; }
    bool value;
};

template <class Number>
struct Argument<Number, std::enable_if_t<std::is_integral_v<Number> && !std::is_same_v<Number, bool>>> {
    explicit Argument(Calls& c) : value(c.draw.number(30)) {}
    Number get() const { return value; }
    Number value;
};

template <>
struct Argument<double> {
    explicit Argument(Calls& c) : value(c.draw.fraction()) {}
    double get() const { return value; }
    double value;
};

template <class Enum>
struct Argument<Enum, std::enable_if_t<std::is_enum_v<Enum>>> {
    explicit Argument(Calls& c) : value(c.draw.kind<Enum>(6)) {}
    Enum get() const { return value; }
    Enum value;
};

/// A table's option, or a value beyond them.
template <>
struct Argument<PWModelObjectProperty> {
    explicit Argument(Calls& c)
        : value(c.draw.outOfRange() ? c.draw.kind<PWModelObjectProperty>(1)
                                    : static_cast<PWModelObjectProperty>(
                                          PropertyTableType + c.draw.below(PropertyTableEnd - PropertyTableType))) {}
    PWModelObjectProperty get() const { return value; }
    PWModelObjectProperty value;
};

/// A name: that of one of the model's objects or diagrams, as it is or in the other letter case, or one of few others,
/// so that they collide, the empty one as often as any.
template <>
struct Argument<std::string> {
    explicit Argument(Calls& c) : value(c.name()) {}
    std::string get() const { return value; }
    std::string value;
};

template <>
struct Argument<const char*> : Argument<std::string> {
    using Argument<std::string>::Argument;
    const char* get() const { return value.c_str(); }
};

template <>
struct Argument<const std::string&> : Argument<std::string> {
    using Argument<std::string>::Argument;
    const std::string& get() const { return value; }
};

template <>
struct Argument<_PWPoint> {
    explicit Argument(Calls& c) : value(c.draw.point()) {}
    _PWPoint get() const { return value; }
    _PWPoint value;
};

template <>
struct Argument<_PWRect> {
    explicit Argument(Calls& c) : value(c.draw.rect()) {}
    _PWRect get() const { return value; }
    _PWRect value;
};

/// A size, and a sheet's pages, some beyond the most that a sheet may have.
template <>
struct Argument<_PWSize> {
    explicit Argument(Calls& c) : value{c.draw.number(25), c.draw.number(25)} {}
    _PWSize get() const { return value; }
    _PWSize value;
};

template <>
struct Argument<PWColor> {
    explicit Argument(Calls& c) : value(c.draw.color()) {}
    PWColor get() const { return value; }
    PWColor value;
};

/// An input event that does something: mostly at a point where a press begins a gesture, on a box's title or row, a
/// side, a handle, a connector's bend or plug, a line's vertex, and now and then anywhere or far off, in the control's
/// pixels; with drawn modifiers and a drawn key.
template <>
struct Argument<_PWEvent> {
    explicit Argument(Calls& c) : value(c.event()) {}
    _PWEvent get() const { return value; }
    _PWEvent value;
};

/// The steps of a call join the history.
template <>
struct Argument<CMDList*> {
    explicit Argument(Calls&) {}
    CMDList* get() const { return nullptr; }
};

template <>
struct Argument<const CMDList*> : Argument<CMDList*> {
    using Argument<CMDList*>::Argument;
};

/// Whether `Calls::some` draws objects of this class.
template <class Object>
constexpr bool kDrawn = std::is_same_v<Object, PWModel> || std::is_same_v<Object, PWDiagram> ||
                        std::is_base_of_v<PWModelObject, Object> || std::is_base_of_v<PWDiagramObject, Object>;

/// An object of the model's, of the parameter's class.
template <class Object>
struct Argument<Object*, std::enable_if_t<kDrawn<Object> && !std::is_const_v<Object>>> {
    explicit Argument(Calls& c) : value(c.template some<Object>()) {}
    Object* get() const { return value; }
    Object* value;
};

/// A definition: a copy of one of the model's objects of its class, or the object itself where it has no copy.
template <class Object>
struct Argument<const Object*, std::enable_if_t<kDrawn<Object>>> {
    explicit Argument(Calls& c) : object(c.template some<Object>()) {
        if constexpr (requires { object->copy(); }) {
            if (object) copied.reset(object->copy());
        }
    }
    const Object* get() const { return copied ? copied.get() : object; }
    Object* object;
    std::unique_ptr<Object> copied;
};

/// Where a builder puts what it made.
template <class Object>
struct Argument<Object**> {
    explicit Argument(Calls&) {}
    Object** get() { return &value; }
    Object* value = nullptr;
};

template <>
struct Argument<std::vector<_PWPoint>> {
    explicit Argument(Calls& c) : value{c.draw.point(), c.draw.point()} {
        if (c.draw.flag()) value.push_back(c.draw.point());
    }
    std::vector<_PWPoint> get() const { return value; }
    std::vector<_PWPoint> value;
};

/// A point that the callee reads and may move.
template <>
struct Argument<_PWPoint*> : Argument<_PWPoint> {
    using Argument<_PWPoint>::Argument;
    _PWPoint* get() { return &value; }
};

template <>
struct Argument<PWDiagramRelationBase::VertexList&&> : Argument<std::vector<_PWPoint>> {
    explicit Argument(Calls& c) : Argument<std::vector<_PWPoint>>(c), list(value.begin(), value.end()) {}
    PWDiagramRelationBase::VertexList&& get() { return std::move(list); }
    PWDiagramRelationBase::VertexList list;
};

template <>
struct Argument<std::vector<_PWPoint>*> : Argument<std::vector<_PWPoint>> {
    using Argument<std::vector<_PWPoint>>::Argument;
    std::vector<_PWPoint>* get() { return &value; }
};

template <>
struct Argument<std::span<const _PWPoint>> : Argument<std::vector<_PWPoint>> {
    using Argument<std::vector<_PWPoint>>::Argument;
    std::span<const _PWPoint> get() const { return value; }
};

template <>
struct Argument<std::vector<PWModelField*>> {
    explicit Argument(Calls& c) : value{c.some<PWModelField>()} {}
    std::vector<PWModelField*> get() const { return value; }
    std::vector<PWModelField*> value;
};

template <>
struct Argument<const PWPaper&> {
    explicit Argument(Calls& c)
        : value(c.draw.flag() ? "A4" : "A3", c.draw.fraction(), c.draw.fraction(), c.draw.fraction(), c.draw.fraction(),
                c.draw.kind<PWPaperOrientation>(2)) {}
    const PWPaper& get() const { return value; }
    PWPaper value;
};

template <>
struct Argument<const PWPaper*> : Argument<const PWPaper&> {
    using Argument<const PWPaper&>::Argument;
    const PWPaper* get() const { return &value; }
};

/// A list that the callee fills, or reads.
template <class Element>
struct Argument<std::vector<Element>*, std::enable_if_t<!std::is_same_v<Element, _PWPoint>>> {
    explicit Argument(Calls& c) {
        if constexpr (std::is_pointer_v<Element>) {
            if (c.draw.flag()) value.push_back(c.some<std::remove_pointer_t<Element>>());
        } else {
            value.push_back(c.draw.plainName());
        }
    }
    std::vector<Element>* get() { return &value; }
    std::vector<Element> value;
};

template <class Element>
struct Argument<const std::vector<Element>*> : Argument<std::vector<Element>*> {
    using Argument<std::vector<Element>*>::Argument;
};

template <class Element>
struct Argument<const std::vector<Element>&> : Argument<std::vector<Element>*> {
    using Argument<std::vector<Element>*>::Argument;
    const std::vector<Element>& get() const { return this->value; }
};

template <>
struct Argument<const std::vector<_PWPoint>*> : Argument<std::vector<_PWPoint>*> {
    using Argument<std::vector<_PWPoint>*>::Argument;
};

/// What the callee answers through a reference.
template <>
struct Argument<bool&> {
    explicit Argument(Calls&) {}
    bool& get() { return value; }
    bool value = false;
};

/// A control is the host's: none is attached.
template <>
struct Argument<PWControl*> {
    explicit Argument(Calls&) {}
    PWControl* get() const { return nullptr; }
};

template <>
struct Argument<const PWControl*> : Argument<PWControl*> {
    using Argument<PWControl*>::Argument;
};

/// A whole set of options or attributes, each field drawn in turn as an argument of its type would be.
template <class Whole>
constexpr bool kFieldByField =
    std::is_same_v<Whole, plotweave::ViewOptions> || std::is_same_v<Whole, plotweave::RelationAttributes> ||
    std::is_same_v<Whole, plotweave::CheckAttributes> || std::is_same_v<Whole, plotweave::ExcludeAttributes> ||
    std::is_same_v<Whole, plotweave::RuleAttributes> || std::is_same_v<Whole, plotweave::TriggerAttributes> ||
    std::is_same_v<Whole, plotweave::UniqueAttributes> || std::is_same_v<Whole, PWModelField::QuorbelTypeStruct>;

/// Becomes a drawn value of whatever field it initialises.
struct AnyField {
    Calls& c;
    template <class Field>
    operator Field() const {
        return Argument<Field>(c).get();
    }
};

/// The number of fields of the aggregate `Whole`: the most values that it may be initialised with.
template <class Whole, class... Fields>
constexpr std::size_t fieldCount() {
    if constexpr (requires(Calls & c) { Whole{Fields{c}..., AnyField{c}}; }) {
        return fieldCount<Whole, Fields..., AnyField>();
    } else {
        return sizeof...(Fields);
    }
}

template <class Whole>
struct Argument<Whole, std::enable_if_t<kFieldByField<Whole>>> {
    explicit Argument(Calls& c) : value(drawn(c, std::make_index_sequence<fieldCount<Whole>()>())) {}
    Whole get() const { return value; }
    Whole value;

private:
    // A braced list is evaluated in order, so that a seed draws the same fields.
    template <std::size_t... Field>
    static Whole drawn(Calls& c, std::index_sequence<Field...>) {
        return Whole{(static_cast<void>(Field), AnyField{c})...};
    }
};

/// What a table or view was called: now and then a name that a view still reads, which may have been the object's
/// before a plain rename, and else a name as any is drawn, in one of the model's schemas or another.
template <>
struct Argument<const plotweave::FormerName&> {
    explicit Argument(Calls& c);
    const plotweave::FormerName& get() const { return value; }
    plotweave::FormerName value;
};

/// One of the model's objects, or now and then one made for the model that it does not hold.
template <>
struct Argument<const PWModelObject&> {
    explicit Argument(Calls& c);
    const PWModelObject& get() const { return *value; }
    PWModelObject* value;
    std::unique_ptr<PWModelObject> stray;
};

/// A value of any of an option's kinds: an unset or a drawn text, a number, a flag or a list of names.
template <>
struct Argument<const plotweave::TableOptionValue&> {
    explicit Argument(Calls& c);
    const plotweave::TableOptionValue& get() const { return value; }
    plotweave::TableOptionValue value;
};

/// One of the lists of one of the model's diagrams, which may be that of the diagram called, or none.
template <>
struct Argument<const PWList<PWDiagramObject>*> {
    explicit Argument(Calls& c);
    const PWList<PWDiagramObject>* get() const { return value; }
    const PWList<PWDiagramObject>* value = nullptr;
};

/// A call of one public declaration.
struct Call {
    /// The declaration, as `publicDeclarations` keys it.
    std::string key;
    std::function<void(Calls&)> make;
    /// Whether it is handed a name, which the sequences draw more often, as names collide only among few calls.
    bool named = false;
};

template <class Parameter>
constexpr bool kNamed = std::is_same_v<std::remove_cvref_t<Parameter>, std::string> ||
                        std::is_same_v<std::remove_cvref_t<Parameter>, const char*> ||
                        std::is_same_v<std::remove_cvref_t<Parameter>, plotweave::FormerName>;

/// The member of these parameter types, among the overloads of its name.
template <class... Parameters>
struct Of {
    template <class Result, class Class>
    static constexpr auto in(Result (Class::*member)(Parameters...)) {
        return member;
    }
};

/// Calls `member` on one of the model's objects of its class, with arguments drawn for its parameter types.
template <class Result, class Class, class... Parameters>
Call callOf(std::string key, Result (Class::*member)(Parameters...)) {
    return {std::move(key),
            [member](Calls& c) {
                Class* self = c.some<Class>();
                if (!self) return c.draw.note("(nothing to call on)");
                c.callOn(*self);
                std::tuple<Argument<Parameters>...> arguments{Argument<Parameters>(c)...};
                std::apply([&](auto&... argument) { static_cast<void>((self->*member)(argument.get()...)); },
                           arguments);
            },
            (kNamed<Parameters> || ...)};
}

/// The row of a member by its class, name and parameter types, as the header declares them.
#define PW_CALL(Class, name, ...) callOf(#Class "::" #name "(" #__VA_ARGS__ ")", Of<__VA_ARGS__>::in(&Class::name))

/// The rows of the input entry points of the diagram and its objects: the pointer, the keys and the in-place editor.
std::vector<Call> gestureCalls();

/// The rows that save the model and load into it a file that it saved, or one of an earlier version's.
std::vector<Call> fileCalls();

/// The rows of the layout engines that a diagram hands out.
std::vector<Call> layoutCalls();

/// The rows of what a host reaches beside the records: a gesture's state under way, the viewer, a comparison.
std::vector<Call> asideCalls();

/// The rows of the table and view designers: an opening of one, with edits, closed with OK or Cancel.
std::vector<Call> designerCalls();

/// One row for each public entry point that changes a model or a diagram.
const std::vector<Call>& everyCall();

/// Whether the declaration is one of those: a member of the model, a diagram or one of their objects that is neither
/// const nor static, whatever its name, or a free function handed one of them to change.
bool changesWhatAFileHolds(const struct Declaration& declaration);

/// The declarations of `changesWhatAFileHolds` that have no row and are not among those that no sequence draws, and
/// the rows that name no such declaration.
std::vector<std::string> missingCalls();

}  // namespace plotweave::test
