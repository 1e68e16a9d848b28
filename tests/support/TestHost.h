#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plotweave/base/PWMessage.h"

namespace plotweave::test {

/// A host that records what a model or a control tells it. Declare it before the sender, which may send until its end.
class TestHost {
public:
    struct Message {
        PWMessage code;
        unsigned long p1;
        long p2;
    };

    /// A copy of a `PWMsgHistoryChanged`.
    struct HistoryChange {
        HistoryChangedType type;
        CMDBase* first;
        CMDBase* second;
        std::string text;

        friend bool operator==(const HistoryChange&, const HistoryChange&) = default;
    };

    /// Registers with a model, an undo manager or a control.
    template <class Sender>
    void listenTo(Sender& sender) {
        sender.registerCallback(this, &TestHost::receive);
    }

    std::vector<PWMessage> codes() const;
    int count(PWMessage code) const;
    /// The kinds of the recorded `PWMessageObjectListChanged` messages.
    std::vector<PWUpdateKind> updateKinds() const;
    void clear();

    std::vector<Message> messages;
    std::vector<PWMsgUpdateObject> updates;
    std::vector<HistoryChange> historyChanges;
    /// Runs inside the callback: the place to answer a question, read a record, or call back in.
    std::function<void(const Message&)> onMessage;

private:
    static void receive(unsigned long context, PWMessage code, unsigned long p1, long p2);
};

/// The record whose address is a message's parameter.
template <class Record, class Word>
Record& recordAt(Word parameter) {
    return *reinterpret_cast<Record*>(parameter);
}

}  // namespace plotweave::test
