#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "plotweave/undo/CMDBase.h"

// The shapes that the named commands are made of. A named command adds its constructor, which gives the description,
// and at most one or two short overrides.

namespace plotweave {

/// Switches between an old and a new value. A snapshot of a whole object is a value too.
template <class Value>
class ValueCommand : public CMDBase {
public:
    bool Execute() override { return apply(m_newValue); }
    bool UnExecute() override { return apply(m_oldValue); }

protected:
    ValueCommand(Value oldValue, Value newValue, std::string description, PWDiagram* diagram = nullptr)
        : CMDBase(std::move(description), diagram), m_oldValue(std::move(oldValue)), m_newValue(std::move(newValue)) {}

    virtual bool apply(const Value& value) = 0;

    /// What `Execute` puts in place, which a command may still settle before it first runs.
    Value& newValue() { return m_newValue; }

private:
    Value m_oldValue;
    Value m_newValue;
};

/// A value that one call puts in place: `setter` is a member of `Target`, or a function of (target, value). It succeeds
/// whatever the setter reports.
template <class Target, class Value, auto setter>
class SetterCommand : public ValueCommand<Value> {
protected:
    SetterCommand(Target* target, Value oldValue, Value newValue, std::string description, PWDiagram* diagram = nullptr)
        : ValueCommand<Value>(std::move(oldValue), std::move(newValue), std::move(description), diagram),
          m_target(target) {}

private:
    bool apply(const Value& value) override {
        std::invoke(setter, m_target, value);
        return true;
    }

    Target* m_target;
};

enum class Presence { Added, Removed };

/// Adds an object to its container or removes it, and owns it while it is out. `holdByStep`, a function of (object,
/// held), marks the object as the command's while it owns it, for a kind that keeps that mark.
template <class Object, auto holdByStep = nullptr>
class PresenceCommand : public CMDBase {
public:
    bool Execute() override { return m_change == Presence::Added ? putIn() : takeOut(); }
    bool UnExecute() override { return m_change == Presence::Added ? takeOut() : putIn(); }

protected:
    /// The change has been made: a removed object belongs to the command from here on.
    PresenceCommand(Presence change, Object* object, std::string description, PWDiagram* diagram = nullptr)
        : CMDBase(std::move(description), diagram),
          m_change(change),
          m_object(object),
          m_owned(change == Presence::Removed ? object : nullptr) {
        if (m_owned) hold(true);
    }

    Object* object() const { return m_object; }

    /// Hand the object to its container, or take it back. On false it stays with its present owner.
    virtual bool attach() = 0;
    virtual bool detach() = 0;

private:
    bool putIn() {
        if (!m_owned) return true;
        hold(false);
        if (!attach()) {
            hold(true);
            return false;
        }
        static_cast<void>(m_owned.release());
        return true;
    }

    bool takeOut() {
        if (m_owned) return true;
        if (!detach()) return false;
        m_owned.reset(m_object);
        hold(true);
        return true;
    }

    void hold(bool held) {
        if constexpr (!std::is_null_pointer_v<decltype(holdByStep)>) holdByStep(*m_object, held);
    }

    Presence m_change;
    Object* m_object;
    std::unique_ptr<Object> m_owned;
};

}  // namespace plotweave
