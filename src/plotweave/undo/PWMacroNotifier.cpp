/*
 * Sends each message through the bracket's own model, if any, and only when that bracket moves the
 * shared count between 0 and 1.
 */
#include "plotweave/undo/PWMacroNotifier.h"

#include "plotweave/undo/ModelAccess.h"

namespace {
int openBrackets = 0;
}

PWMacroNotifier::PWMacroNotifier(PWModel* model) : m_model(model) {
    if (++openBrackets == 1 && m_model) plotweave::model_access::notifyBeforeMacro(*m_model);
}

PWMacroNotifier::~PWMacroNotifier() {
    if (--openBrackets == 0 && m_model) plotweave::model_access::notifyAfterMacro(*m_model);
}
