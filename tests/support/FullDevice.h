#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "plotweave/base/PWStatus.h"

namespace plotweave::test {

/// While it lives, no file can grow beyond a few bytes, as on a full device: a write fails with EFBIG.
class FullDevice {
public:
    static constexpr rlim_t kLargestFile = 16;

    FullDevice();
    ~FullDevice();
    FullDevice(const FullDevice&) = delete;
    FullDevice& operator=(const FullDevice&) = delete;

private:
    rlimit m_limit{};
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Runs `work` on a full device in a child process, so that nothing it does, the limit included, reaches the tests
/// that follow, and returns the status that it returned. -1 if the child did not end normally.
int statusOnFullDevice(const std::function<PWStatus()>& work);

}  // namespace plotweave::test
