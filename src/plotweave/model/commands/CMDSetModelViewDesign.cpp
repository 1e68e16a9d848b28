/*
 * Builds the undoable step that exchanges a view's whole set of options. Both constructors end in
 * the same SetterCommand base, which gets the view, the old and new ViewOptions and a description;
 * the long one first packs its separate values into two such structs and delegates to the short
 * one. The work of applying a set is left to PWModelView::setOptions, named in the header as the
 * base's setter.
 */
#include "plotweave/model/commands/CMDSetModelViewDesign.h"

#include <utility>

#include "plotweave/model/PWModel.h"

using namespace plotweave;

// The view must already belong to a model, since the description is fetched through it. The text
// is built here, with the name that the view has at this moment.
CMDSetModelViewDesign::CMDSetModelViewDesign(PWModelView* view, ViewOptions oldOptions, ViewOptions newOptions)
    : SetterCommand(view, std::move(oldOptions), std::move(newOptions),
                    view->getModel()->getLocalizedString("PWCMDSetModelViewDesign", view->nameText().c_str())) {}

// Old and new values alternate in the parameters, and neighbours share a type, so two swapped
// arguments still compile. The initializers below must keep the order in which ViewOptions
// declares its members, which differs from the parameter order: the definer comes late in the
// parameters but fourth in the struct. An option that is added needs a line in both structs.
CMDSetModelViewDesign::CMDSetModelViewDesign(
    PWModelView* view, std::string oldViewOwner, std::string newViewOwner, std::string oldAlgorithm,
    std::string newAlgorithm, std::string oldSecurity, std::string newSecurity, std::string oldCheckOption,
    std::string newCheckOption, bool oldSchemaBound, bool newSchemaBound, bool oldEncrypted, bool newEncrypted,
    bool oldForceOnCreate, bool newForceOnCreate, bool oldViewMetadata, bool newViewMetadata, bool oldRestrictQuery,
    bool newRestrictQuery, std::string oldDefiner, std::string newDefiner, bool oldWithCheckOption,
    bool newWithCheckOption, std::string oldConstraintName, std::string newConstraintName, bool oldCheckOptionORA,
    bool newCheckOptionORA, bool oldReadOnly, bool newReadOnly)
    : CMDSetModelViewDesign(view,
                            {.viewOwner = std::move(oldViewOwner),
                             .algorithm = std::move(oldAlgorithm),
                             .security = std::move(oldSecurity),
                             .definer = std::move(oldDefiner),
                             .checkOption = std::move(oldCheckOption),
                             .schemaBound = oldSchemaBound,
                             .encrypted = oldEncrypted,
                             .viewMetadata = oldViewMetadata,
                             .withCheckOption = oldWithCheckOption,
                             .forceOnCreate = oldForceOnCreate,
                             .restrictQuery = oldRestrictQuery,
                             .readOnly = oldReadOnly,
                             .checkOptionORA = oldCheckOptionORA,
                             .constraintName = std::move(oldConstraintName)},
                            {.viewOwner = std::move(newViewOwner),
                             .algorithm = std::move(newAlgorithm),
                             .security = std::move(newSecurity),
                             .definer = std::move(newDefiner),
                             .checkOption = std::move(newCheckOption),
                             .schemaBound = newSchemaBound,
                             .encrypted = newEncrypted,
                             .viewMetadata = newViewMetadata,
                             .withCheckOption = newWithCheckOption,
                             .forceOnCreate = newForceOnCreate,
                             .restrictQuery = newRestrictQuery,
                             .readOnly = newReadOnly,
                             .checkOptionORA = newCheckOptionORA,
                             .constraintName = std::move(newConstraintName)}) {}
