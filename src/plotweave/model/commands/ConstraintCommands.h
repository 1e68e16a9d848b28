#pragma once

#include "plotweave/model/commands/SetAllCommand.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/undo/CommandShapes.h"

// The commands that change a constraint, rule, trigger or relation. Each copies the two states that it is given.

class CMDSetModelUnique : public plotweave::SetAllCommand<PWModelUnique, &PWModelUnique::setModelUnique> {
public:
    CMDSetModelUnique(PWModelUnique* unique, const PWModelUnique* oldState, const PWModelUnique* newState);
};

class CMDSetModelCheck : public plotweave::SetAllCommand<PWModelCheck, &PWModelCheck::setModelCheck> {
public:
    CMDSetModelCheck(PWModelCheck* check, const PWModelCheck* oldState, const PWModelCheck* newState);
};

class CMDSetModelExclude : public plotweave::SetAllCommand<PWModelExclude, &PWModelExclude::setModelExclude> {
public:
    CMDSetModelExclude(PWModelExclude* exclude, const PWModelExclude* oldState, const PWModelExclude* newState);
};

class CMDSetModelTrigger : public plotweave::SetAllCommand<PWModelTrigger, &PWModelTrigger::setModelTrigger> {
public:
    CMDSetModelTrigger(PWModelTrigger* trigger, const PWModelTrigger* oldState, const PWModelTrigger* newState);
};

class CMDSetModelRule : public plotweave::SetAllCommand<PWModelRule, &PWModelRule::setModelRule> {
public:
    CMDSetModelRule(PWModelRule* rule, const PWModelRule* oldState, const PWModelRule* newState);
};

namespace plotweave {
/// `setModelRelation` for a caller that does not ask whether the tables changed, connectors apart.
PWStatus assignRelation(PWModelRelation* relation, const PWModelRelation* source);
}  // namespace plotweave

/// Leaves the connectors alone: replacing them takes commands of their own.
class CMDSetModelRelation : public plotweave::SetAllCommand<PWModelRelation, &plotweave::assignRelation> {
public:
    CMDSetModelRelation(PWModelRelation* relation, const PWModelRelation* oldState, const PWModelRelation* newState);
};

class CMDSetModelRelationCardinality : public plotweave::ValueCommand<PWCardinality> {
public:
    CMDSetModelRelationCardinality(PWModelRelation* relation, bool sourceEnd, PWCardinality oldValue,
                                   PWCardinality newValue);

private:
    bool apply(const PWCardinality& value) override;

    PWModelRelation* m_relation;
    bool m_sourceEnd;
};
