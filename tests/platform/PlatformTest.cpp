/*
 * Runs one-shot timers on GLib's default main context to check that a replaced, stopped or
 * destroyed one never calls its action, and that the host's beep function is used.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <chrono>

#include "plotweave/platform/OneShotTimer.h"
#include "plotweave/platform/PWPlatform.h"

using namespace plotweave;
using namespace std::chrono_literals;

namespace {

void runWhilePending(const OneShotTimer& timer) {
    while (timer.isPending()) g_main_context_iteration(nullptr, TRUE);
}

TEST(OneShotTimer, OnlyTheLatestActionRunsAndItMayStartTheNext) {
    OneShotTimer timer;
    int calls = 0;
    timer.start(1ms, [] { FAIL() << "replaced"; });
    timer.start(5ms, [&] { timer.start(1ms, [&] { ++calls; }); });
    runWhilePending(timer);
    // Nothing is pending now, so firing by hand must not raise the count.
    timer.fire();
    EXPECT_EQ(calls, 1);
}

TEST(OneShotTimer, AStoppedOrDestroyedTimerNeverFires) {
    OneShotTimer stopped;
    stopped.start(0ms, [] { FAIL() << "stopped"; });
    stopped.stop();
    OneShotTimer().start(0ms, [] { FAIL() << "destroyed"; });

    OneShotTimer later;
    // Waiting for this timer gives the two earlier ones time to fire wrongly.
    later.start(5ms, [] {});
    runWhilePending(later);
}

TEST(Platform, TheHostReplacesTheBeep) {
    int beeps = 0;
    pwSetBeepFunction([&] { ++beeps; });
    pwBeep();
    pwSetBeepFunction(nullptr);
    EXPECT_EQ(beeps, 1);
}

}  // namespace
