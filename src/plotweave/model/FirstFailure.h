#pragma once

#include <string>

#include "plotweave/base/PWStatus.h"
#include "plotweave/model/PWModel.h"

namespace plotweave {

/// The first failure that a pass over a design meets, such as an object that a script has to leave out, with the text
/// that the model recorded for it. The pass goes on; its caller reports this at the end.
class FirstFailure {
public:
    /// Keeps `status`, unless a failure came before, with the text of `model` when that is the status it recorded.
    void note(PWStatus status, const PWModel& model) {
        if (succeeded(status) || failed(m_status)) return;
        m_status = status;
        m_text = model.getLastStatus() == status ? model.getLastStatusMessage() : "";
    }

    PWStatus status() const { return m_status; }

    /// Records the failure, or success, as the last status of `model`, and returns it.
    PWStatus report(PWModel& model) const {
        return failed(m_status) ? model.setLastStatus(m_status, m_text.c_str()) : model.succeed();
    }

private:
    PWStatus m_status = PWStatusSuccess;
    std::string m_text;
};

}  // namespace plotweave
