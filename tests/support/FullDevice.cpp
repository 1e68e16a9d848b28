/*
 * Lowers the process's file size limit for a scope, and runs work under it in a forked child whose
 * exit code carries the status back.
 */
#include "support/FullDevice.h"

#include <sys/wait.h>
#include <unistd.h>

namespace plotweave::test {

FullDevice::FullDevice() {
    getrlimit(RLIMIT_FSIZE, &m_limit);
    const rlimit small{kLargestFile, m_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
}

FullDevice::~FullDevice() {
    // The limit goes first: while it is low, the default SIGXFSZ action would end the process.
    setrlimit(RLIMIT_FSIZE, &m_limit);
    std::signal(SIGXFSZ, m_handler);
}

int statusOnFullDevice(const std::function<PWStatus()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        const FullDevice full;
        // An exit code holds a byte; the statuses lie just above success.
        _exit(work() - PWStatusSuccess);
    }
    int result = 0;
    if (child < 0 || waitpid(child, &result, 0) != child || !WIFEXITED(result)) return -1;
    return PWStatusSuccess + WEXITSTATUS(result);
}

}  // namespace plotweave::test
