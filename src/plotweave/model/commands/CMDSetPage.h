/*
 * Switches a model between two papers by handing the chosen copy to putBackPaper.
 */
#pragma once

#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/CommandShapes.h"

/// Keeps copies of both papers.
class CMDSetPage : public plotweave::ValueCommand<PWPaper> {
public:
    // Both papers are dereferenced at once, so neither may be null.
    CMDSetPage(PWModel* model, const PWPaper* oldPaper, const PWPaper* newPaper)
        : ValueCommand(*oldPaper, *newPaper, model->getLocalizedString("PWCMDSetPage")), m_model(model) {}

private:
    bool apply(const PWPaper& paper) override {
        m_model->putBackPaper(paper);
        return true;
    }

    PWModel* m_model;
};
