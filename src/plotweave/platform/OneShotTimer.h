#pragma once

#include <chrono>
#include <functional>

using GSource = struct _GSource;

namespace plotweave {

/// Calls a function once, later, from the GLib main context of the thread that started it. A host that runs no GLib
/// main loop iterates that context from its own.
class OneShotTimer {
public:
    OneShotTimer() = default;
    ~OneShotTimer() { stop(); }
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;

    /// Replaces a pending call. The action may stop or start this timer.
    void start(std::chrono::milliseconds delay, std::function<void()> action);
    void stop();
    bool isPending() const { return m_source != nullptr; }

    /// Makes the pending call, if there is one, without waiting.
    void fire();

private:
    GSource* m_source = nullptr;
    std::function<void()> m_action;
};

}  // namespace plotweave
