/*
 * Keeps the command list that a designer's edits fill, and ends it either as one recorded macro or
 * by rolling it back.
 */
#include "plotweave/designer/Designer.h"

#include <utility>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelObject.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {

PWStatus Designer::renameChild(PWModelObject& child, const char* name) {
    return child.cmdRename(name, nullptr, &m_commands);
}

PWStatus Designer::commit(const PWModelObject& designed, const char* key, CMDList* commands) {
    PWModel* model = designed.getModel();
    // Emptied before recording, so that a later commit or cancel on this designer finds nothing
    // left to act on.
    const CMDList edits = std::exchange(m_commands, {});
    return record<CMDMacro>(model, commands, &edits, nullptr,
                            model->getLocalizedString(key, designed.nameText().c_str()));
}

PWStatus Designer::cancel(PWModel* model) {
    rollBack(model, m_commands);
    return PWStatusSuccess;
}

}  // namespace plotweave
