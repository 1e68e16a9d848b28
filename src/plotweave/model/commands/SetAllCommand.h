#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/CommandShapes.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {

/// The localised text of `key`, filled with the names of `owner` (which may be null) and `object`.
std::string describeChild(const char* key, const PWModelObject* owner, const PWModelObject& object);

/// Replaces all properties of a model object, by way of its own copies of the old and the new state. `setter` is a
/// member of `Object`, or a function of (target, source), and returns a status. A named command is its constructor:
///
///     CMDSetModelRule::CMDSetModelRule(PWModelRule* rule, const PWModelRule* before, const PWModelRule* after)
///         : SetAllCommand(rule, before, after, describeChild("PWCMDSetModelRule", rule->getModelObject(), *rule)) {}
template <class Object, auto setter>
class SetAllCommand : public ValueCommand<std::unique_ptr<Object>> {
public:
    template <class Source>
    static PWStatus assign(Object* target, Source* source) {
        return std::invoke(setter, target, source);
    }

protected:
    SetAllCommand(Object* target, const Object* oldState, const Object* newState, std::string description)
        : ValueCommand<State>(State(oldState->copy()), State(newState->copy()), std::move(description)),
          m_target(target) {}

private:
    using State = std::unique_ptr<Object>;

    bool apply(const State& state) override {
        assign(m_target, state.get());
        return true;
    }

    Object* m_target;
};

/// The whole of a `cmdSetModel...` operation: gives `target` the properties of `source` and records a `Command`, also
/// when nothing changes. When the setter refuses, nothing is recorded.
template <class Command, class Object, class Source>
PWStatus cmdSetAll(Object* target, Source* source, CMDList* commands) {
    const std::unique_ptr<Object> before(target->copy());
    if (const PWStatus status = Command::assign(target, source); failed(status)) return status;
    PWModel* model = target->getModel();
    record<Command>(model, commands, target, before.get(), target);
    return model ? model->succeed() : PWStatusSuccess;
}

}  // namespace plotweave
