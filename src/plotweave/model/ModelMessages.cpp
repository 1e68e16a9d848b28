// What a model tells its host: statuses, localised texts and messages.

#include <cstdarg>
#include <cstdio>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/PWUndoManager.h"

using namespace plotweave;

PWStatus PWModel::setLastStatus(PWStatus status, const char* text) {
    m_lastStatus = status;
    m_lastStatusText = textOrEmpty(text);
    return status;
}

PWStatus PWModel::succeed() {
    m_lastStatusText.clear();
    return m_lastStatus = PWStatusSuccess;
}

namespace {

/// The text of `message`, filled with what its key takes. The one place that hands a host's format its arguments, so
/// that a format never reads an argument of another kind than the key's list gives it.
const char* textOf(const PWModel& model, StatusMessage message, const char* argument) {
    if (!message.key) return nullptr;
    switch (message.argument) {
        case StatusArgument::Text: return model.getLocalizedString(message.key, textOrEmpty(argument));
        case StatusArgument::MostPages: return model.getLocalizedString(message.key, kMostSheetPages);
        // An empty text still goes along, for a host whose format reads one where the key has none.
        case StatusArgument::None: break;
    }
    return model.getLocalizedString(message.key, "");
}

}  // namespace

PWStatus PWModel::fail(PWStatus status, const char* argument) {
    StatusMessage message = statusMessage(status);
    if (status == PWStatusModelRelationAlreadyExist && m_modelLevel == PWModelLevelPhysical) {
        message.key = "PWModelForeignKeyAlreadyExist";
    }
    return setLastStatus(status, textOf(*this, message, argument));
}

PWStatus PWModel::refuse(PWStatus status, Refused what) {
    return setLastStatus(status, textOf(*this, statusMessage(status, what), nullptr));
}

const char* PWModel::getLocalizedString(const char* key, ...) const {
    constexpr std::size_t kCapacity = 65535;
    static char buffer[kCapacity];

    const char* format = m_formatFunction ? m_formatFunction(key) : nullptr;
    if (!format) return key;
    std::va_list arguments;
    va_start(arguments, key);
    if (std::vsnprintf(buffer, kCapacity, format, arguments) < 0) buffer[0] = '\0';
    va_end(arguments);
    return buffer;
}

void PWModel::registerCallback(void* context, PWCallback function) {
    m_callback = {context, function};
    m_undoManager->registerCallback(context, function);
}

void PWModel::DoCallback(PWMessage message, unsigned long p1, long p2) const {
    m_callback.send(message, p1, p2);
}

void PWModel::notifyObjectListChanged(PWMsgUpdateObject update) const {
    m_callback.send(PWMessageObjectListChanged, asParam1(&update));
}

void PWModel::notifySelectionChanged(PWDiagramObject* object, bool selected) const {
    m_callback.send(PWMessageSelectionChanged, asParam1(object), selected);
}

void PWModel::notifyCopy(void* data, int length, const char* text) const {
    PWMsgCopyParam contents{length, data, text};
    m_callback.send(PWMessageCopy, asParam1(&contents));
}

void PWModel::notifyPaste(PWControl* control) const {
    m_callback.send(PWMessagePaste, asParam1(control));
}

void PWModel::notifyDatabaseInfoChanged() const {
    m_callback.send(PWMessageDatabaseInfoChanged, static_cast<unsigned long>(m_databaseType), m_databaseVersion);
}

void PWModel::notifyBeforeMacro() const {
    m_callback.send(PWMessageBeforeMacro);
}

void PWModel::notifyAfterMacro() const {
    m_callback.send(PWMessageAfterMacro);
}
