/*
 * Runs an action once after a delay, on the GLib main loop. A source in `m_source` means that the
 * timer is pending; starting it again replaces the pending action.
 */
#include "plotweave/platform/OneShotTimer.h"

#include <glib.h>

#include <utility>

namespace plotweave {

void OneShotTimer::start(std::chrono::milliseconds delay, std::function<void()> action) {
    stop();
    m_action = std::move(action);
    m_source = g_timeout_source_new(static_cast<guint>(delay.count()));
    const GSourceFunc onTimeout = [](gpointer timer) -> gboolean {
        static_cast<OneShotTimer*>(timer)->fire();
        return G_SOURCE_REMOVE;
    };
    // The source holds a bare pointer to the timer, which must therefore outlive it.
    g_source_set_callback(m_source, onTimeout, this, nullptr);
    g_source_attach(m_source, g_main_context_get_thread_default());
}

void OneShotTimer::stop() {
    if (!m_source) return;
    g_source_destroy(m_source);
    g_source_unref(std::exchange(m_source, nullptr));
    m_action = nullptr;
}

void OneShotTimer::fire() {
    // The action is taken out first, since `stop` clears `m_action`. Nothing touches the timer
    // after the call, so the action may start it again.
    const auto action = std::exchange(m_action, nullptr);
    stop();
    if (action) action();
}

}  // namespace plotweave
