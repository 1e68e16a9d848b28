/*
 * Turns the messages that a sender delivers through a plain callback into lists that a test can
 * read afterwards. The callback gets the host's own address back as its context, stores the
 * message and copies its record, and runs the test's hook last, so that the hook finds the lists
 * up to date.
 */
#include "support/TestHost.h"

#include <algorithm>

namespace plotweave::test {

std::vector<PWMessage> TestHost::codes() const {
    std::vector<PWMessage> result;
    result.reserve(messages.size());
    for (const Message& message : messages) result.push_back(message.code);
    return result;
}

int TestHost::count(PWMessage code) const {
    return static_cast<int>(std::ranges::count(messages, code, &Message::code));
}

std::vector<PWUpdateKind> TestHost::updateKinds() const {
    std::vector<PWUpdateKind> result;
    result.reserve(updates.size());
    for (const PWMsgUpdateObject& update : updates) result.push_back(update.kind);
    return result;
}

void TestHost::clear() {
    messages.clear();
    updates.clear();
    historyChanges.clear();
}

void TestHost::receive(unsigned long context, PWMessage code, unsigned long p1, long p2) {
    auto& host = recordAt<TestHost>(context);
    host.messages.push_back({code, p1, p2});
    // The parameter is only an address, so the record is copied while the callback still runs.
    if (code == PWMessageObjectListChanged) host.updates.push_back(recordAt<PWMsgUpdateObject>(p1));
    if (code == PWMessageHistoryChanged) {
        const auto& change = recordAt<PWMsgHistoryChanged>(p1);
        host.historyChanges.push_back({change.type, change.first, change.second, change.text});
    }
    if (host.onMessage) host.onMessage({code, p1, p2});
}

}  // namespace plotweave::test
