#pragma once

#include <string>
#include <utility>

#include "plotweave/designer/Designer.h"
#include "plotweave/model/view/ViewOptions.h"

class PWModelRule;
class PWModelView;

/// One opening of the host's view editor. The SELECT text, the comment and the rules change at once, through the `cmd`
/// operations of the same meaning; the options wait in the designer until OK.
class PWDesignModelView : public plotweave::Designer {
public:
    /// `view` must not be null.
    explicit PWDesignModelView(PWModelView* view);

    /// Applies the options and records all edits as one step, even when nothing has changed; but after a refused edit
    /// with nothing changed it records nothing, and after any refused edit it leaves that refusal as the last status,
    /// for the host to show. Only OK fails, for a view that its model does not hold (one that a step took out, or built
    /// and never added): it records nothing.
    PWStatus cmdDesignModelView(CMDList* commands = nullptr);
    PWStatus cancelDesignModelView();

    void setSelectSQL(std::string text);
    PWStatus setComment(std::string comment);

    PWStatus addRule(PWModelRule** out, const char* name);
    /// `edited` is a working copy, which stays the caller's. These two refuse a rule that is not the view's, null
    /// included, with `PWStatusModelRuleNotExist`.
    PWStatus setRule(PWModelRule* rule, const PWModelRule* edited);
    PWStatus renameRule(PWModelRule* rule, const char* name);
    PWStatus deleteRule(PWModelRule* rule);

    void setViewOwner(std::string value) { m_options.viewOwner = std::move(value); }
    void setAlgorithm(std::string value) { m_options.algorithm = std::move(value); }
    void setSecurity(std::string value) { m_options.security = std::move(value); }
    void setCheckOption(std::string value) { m_options.checkOption = std::move(value); }
    void setSchemaBound(bool value) { m_options.schemaBound = value; }
    void setEncrypted(bool value) { m_options.encrypted = value; }
    void setForceOnCreate(bool value) { m_options.forceOnCreate = value; }
    void setViewMetadata(bool value) { m_options.viewMetadata = value; }
    void setRestrictQuery(bool value) { m_options.restrictQuery = value; }
    void setDefiner(std::string value) { m_options.definer = std::move(value); }
    void setWithCheckOption(bool value) { m_options.withCheckOption = value; }
    void setConstraintName(std::string value) { m_options.constraintName = std::move(value); }
    void setCheckOptionORA(bool value) { m_options.checkOptionORA = value; }
    void setReadOnly(bool value) { m_options.readOnly = value; }

private:
    /// Refuses a rule that is not the view's own.
    PWStatus requireRule(const PWModelRule* rule) const;
    /// Passes on the status of an edit, remembering whether it was refused.
    PWStatus noted(PWStatus status);

    PWModelView* m_view;
    plotweave::ViewOptions m_options;
    /// Whether the latest edit was refused.
    bool m_refused = false;
};

/// Opens a designer, which `cmdDesignModelView` must close. Null for a null view, and for one that its model does not
/// hold, with `PWStatusModelViewNotExist` recorded.
[[nodiscard]] PWDesignModelView* createDesignModelView(PWModelView* view);
/// Closes the designer with OK or Cancel, and destroys it. Null is accepted.
PWStatus cmdDesignModelView(PWDesignModelView* designer, bool ok, CMDList* commands = nullptr);
