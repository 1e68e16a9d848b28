/*
 * Declares one command that carries a view's options as two complete values, old and new, and
 * relies on SetterCommand to pass one or the other to the view.
 */
#pragma once

#include <string>

#include "plotweave/model/view/PWModelView.h"
#include "plotweave/model/view/ViewOptions.h"
#include "plotweave/undo/CommandShapes.h"

/// Sets all options of a view at once.
class CMDSetModelViewDesign
    : public plotweave::SetterCommand<PWModelView, plotweave::ViewOptions, &PWModelView::setOptions> {
public:
    // Takes both sets by value, so a caller may move them in.
    CMDSetModelViewDesign(PWModelView* view, plotweave::ViewOptions oldOptions, plotweave::ViewOptions newOptions);
    // For callers that hold the options one by one. Each pair is old first, then new, and the
    // sequence is not that of the fields in ViewOptions.
    CMDSetModelViewDesign(PWModelView* view, std::string oldViewOwner, std::string newViewOwner,
                          std::string oldAlgorithm, std::string newAlgorithm, std::string oldSecurity,
                          std::string newSecurity, std::string oldCheckOption, std::string newCheckOption,
                          bool oldSchemaBound, bool newSchemaBound, bool oldEncrypted, bool newEncrypted,
                          bool oldForceOnCreate, bool newForceOnCreate, bool oldViewMetadata, bool newViewMetadata,
                          bool oldRestrictQuery, bool newRestrictQuery, std::string oldDefiner, std::string newDefiner,
                          bool oldWithCheckOption, bool newWithCheckOption, std::string oldConstraintName,
                          std::string newConstraintName, bool oldCheckOptionORA, bool newCheckOptionORA,
                          bool oldReadOnly, bool newReadOnly);
};
