/*
 * Runs one editing session on a view, in two ways. The SELECT text, comment and rules change the
 * view at once and leave their commands in the designer's list, while the options are edited in
 * `m_options`, which starts as a copy of the view's. OK adds a command for the options to that
 * list, applies them and commits everything as one macro; Cancel rolls the list back and drops the
 * options.
 */
#include "plotweave/designer/PWDesignModelView.h"

#include <memory>
#include <utility>

#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/commands/CMDSetModelViewDesign.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

PWDesignModelView* createDesignModelView(PWModelView* view) {
    if (!view || failed(requireInModel(*view))) return nullptr;
    return new PWDesignModelView(view);
}

PWStatus cmdDesignModelView(PWDesignModelView* designer, bool ok, CMDList* commands) {
    const std::unique_ptr<PWDesignModelView> closing(designer);
    if (!closing) return PWStatusSuccess;
    return ok ? closing->cmdDesignModelView(commands) : closing->cancelDesignModelView();
}

PWDesignModelView::PWDesignModelView(PWModelView* view) : m_view(view), m_options(view->options()) {}

PWStatus PWDesignModelView::cancelDesignModelView() {
    return cancel(m_view->getModel());
}

PWStatus PWDesignModelView::cmdDesignModelView(CMDList* commands) {
    // Its edits were refused one by one; the step that OK always records would be one for nothing.
    if (auto status = requireInModel(*m_view); failed(status)) {
        // Takes back the edits already made; the status saved before it is what the host receives.
        cancelDesignModelView();
        return status;
    }
    // The step for nothing would only hide the refusal from the host.
    if (m_refused && ownCommands()->empty() && m_options == m_view->options()) return PWStatusSuccess;
    PWModel* model = m_view->getModel();
    // Must precede `setOptions`, which overwrites the old options read here for undo, and
    // `commit`, which empties the list this command joins.
    record<CMDSetModelViewDesign>(model, ownCommands(), m_view, m_view->options(), m_options);
    m_view->setOptions(m_options);
    commit(*m_view, "PWCMDMacroDesignView", commands);
    return m_refused ? PWStatusSuccess : model->succeed();
}

PWStatus PWDesignModelView::noted(PWStatus status) {
    // Overwritten by each edit, so a success after a refusal clears it.
    m_refused = failed(status);
    return status;
}

void PWDesignModelView::setSelectSQL(std::string text) {
    // Returns nothing, but a refusal still reaches OK through `m_refused`.
    noted(m_view->cmdSetSelectSQL(std::move(text), ownCommands()));
}

PWStatus PWDesignModelView::setComment(std::string comment) {
    return noted(m_view->cmdChangeComment(comment.c_str(), ownCommands()));
}

PWStatus PWDesignModelView::addRule(PWModelRule** out, const char* name) {
    return noted(m_view->cmdCreateModelRule(out, name, ownCommands()));
}

PWStatus PWDesignModelView::setRule(PWModelRule* rule, const PWModelRule* edited) {
    // Checked before `rule` is dereferenced, as it may be null.
    if (auto status = requireRule(rule); failed(status)) return noted(status);
    return noted(rule->cmdSetModelRule(edited, ownCommands()));
}

PWStatus PWDesignModelView::renameRule(PWModelRule* rule, const char* name) {
    if (auto status = requireRule(rule); failed(status)) return noted(status);
    return noted(renameChild(*rule, name));
}

PWStatus PWDesignModelView::requireRule(const PWModelRule* rule) const {
    return requireOwn(*m_view, rule, PWModelObjectTypeRule);
}

PWStatus PWDesignModelView::deleteRule(PWModelRule* rule) {
    return noted(m_view->cmdDeleteModelRule(rule, ownCommands()));
}
