#pragma once

#include <string>
#include <utility>

#include "plotweave/base/PWStatus.h"
#include "plotweave/model/PWModel.h"

namespace plotweave {

/// What loading does with an object of the file that it refuses, so that the model holds what was read before the
/// object and nothing of it, and the refusal is the model's last status.
///
/// An object joins its model or diagram before it is read, since reading finds names among what is there already. A
/// refused one therefore leaves again, through `leave`, with all that came with it: a table with its columns and
/// constraints, a box with its connectors. The refusal is then recorded with the text that its reader recorded, or
/// else with that of its kind, whatever the leaving recorded.
template <class Leave>
PWStatus refuseRead(PWModel& model, PWStatus refusal, Leave&& leave) {
    const std::string text = model.getLastStatus() == refusal ? model.getLastStatusMessage() : std::string();
    std::forward<Leave>(leave)();
    return text.empty() ? model.fail(refusal) : model.setLastStatus(refusal, text.c_str());
}

/// The same for an object refused before it joined, as a picture that cannot be read.
inline PWStatus refuseRead(PWModel& model, PWStatus refusal) {
    return refuseRead(model, refusal, [] {});
}

}  // namespace plotweave
