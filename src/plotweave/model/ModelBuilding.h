#pragma once

#include <memory>
#include <utility>

#include "plotweave/model/PWModel.h"

namespace plotweave {

/// How the library's own builders put a new schema, table, view or relation into its model: past the rules of names
/// that a host's plain `addModelObject` asks, since each asks them itself where they apply. Creation asks them before
/// it makes the object, and may make it first outside the schema that it then moves to; load and paste ask them once
/// the entry has given the object its schema or tables.
class ModelBuilding {
public:
    /// Makes the object for `model`, which holds it from then on, and hands it out through `out`. Where the model
    /// refuses it (it names what the model does not hold), the object goes again, `out` is null and the refusal is
    /// the answer.
    template <class Object, class... Arguments>
    static PWStatus make(PWModel& model, Object** out, Arguments&&... arguments) {
        auto object = std::make_unique<Object>(&model, std::forward<Arguments>(arguments)...);
        *out = nullptr;
        if (auto status = model.joinModelObject(object.get(), -1, PWModel::NameRules::Asked); failed(status)) {
            return status;
        }
        *out = object.release();
        return PWStatusSuccess;
    }
};

}  // namespace plotweave
