/*
 * Implements the steps that change uniques, checks, excludes, triggers, rules and relations in
 * place. Most hand an old and a new state to SetAllCommand along with a description that names the
 * owner and the object. Relations add two things: assignRelation, which reaches a takeover that is
 * not public through RelationSteps, and a smaller step that changes the cardinality of one end.
 */
#include "plotweave/model/commands/ConstraintCommands.h"

#include "plotweave/model/table/PWModelTable.h"

using plotweave::describeChild;

namespace {

// The wording depends on the model's level: a physical model speaks of foreign keys, any other
// level of relations. The relation must therefore belong to a model.
const char* cardinalityKey(const PWModelRelation& relation, bool sourceEnd) {
    if (relation.getModel()->getModelLevel() == PWModelLevelPhysical) {
        return sourceEnd ? "PWCMDSetModelForeignKeyCardinalitySource" : "PWCMDSetModelForeignKeyCardinalityTarget";
    }
    return sourceEnd ? "PWCMDSetModelRelationCardinalitySource" : "PWCMDSetModelRelationCardinalityTarget";
}

}  // namespace

/// What the relation's steps may do that its public calls do not.
struct plotweave::RelationSteps {
    // takeOver also reports through a flag, which is not passed on here; the caller gets the
    // status alone.
    static PWStatus takeOver(PWModelRelation& relation, const PWModelRelation* source) {
        bool structural = false;
        return relation.takeOver(source, structural);
    }
};

// A free function, so that code outside the relation can use the takeover without being given
// access itself. The relation must not be null.
PWStatus plotweave::assignRelation(PWModelRelation* relation, const PWModelRelation* source) {
    return RelationSteps::takeOver(*relation, source);
}

CMDSetModelUnique::CMDSetModelUnique(PWModelUnique* unique, const PWModelUnique* oldState,
                                     const PWModelUnique* newState)
    : SetAllCommand(unique, oldState, newState,
                    describeChild("PWCMDSetModelUnique", unique->getModelTable(), *unique)) {}

CMDSetModelCheck::CMDSetModelCheck(PWModelCheck* check, const PWModelCheck* oldState, const PWModelCheck* newState)
    : SetAllCommand(check, oldState, newState, describeChild("PWCMDSetModelCheck", check->getModelTable(), *check)) {}

CMDSetModelExclude::CMDSetModelExclude(PWModelExclude* exclude, const PWModelExclude* oldState,
                                       const PWModelExclude* newState)
    : SetAllCommand(exclude, oldState, newState,
                    describeChild("PWCMDSetModelExclude", exclude->getModelTable(), *exclude)) {}

CMDSetModelTrigger::CMDSetModelTrigger(PWModelTrigger* trigger, const PWModelTrigger* oldState,
                                       const PWModelTrigger* newState)
    : SetAllCommand(trigger, oldState, newState,
                    describeChild("PWCMDSetModelTrigger", trigger->getModelTable(), *trigger)) {}

// A rule asks for its model object instead of a table, since a view can own rules too.
CMDSetModelRule::CMDSetModelRule(PWModelRule* rule, const PWModelRule* oldState, const PWModelRule* newState)
    : SetAllCommand(rule, oldState, newState, describeChild("PWCMDSetModelRule", rule->getModelObject(), *rule)) {}

// A relation joins two tables; the description names the source table as its owner.
CMDSetModelRelation::CMDSetModelRelation(PWModelRelation* relation, const PWModelRelation* oldState,
                                         const PWModelRelation* newState)
    : SetAllCommand(relation, oldState, newState,
                    describeChild("PWCMDSetModelRelation", relation->getSourceTable(), *relation)) {}

// The end is fixed for the life of the step and selects both the description and the side that
// apply changes. Only the cardinality differs between undo and redo.
CMDSetModelRelationCardinality::CMDSetModelRelationCardinality(PWModelRelation* relation, bool sourceEnd,
                                                               PWCardinality oldValue, PWCardinality newValue)
    : ValueCommand(oldValue, newValue,
                   describeChild(cardinalityKey(*relation, sourceEnd), relation->getSourceTable(), *relation)),
      m_relation(relation),
      m_sourceEnd(sourceEnd) {}

// Unlike the column steps, this one can fail: a status that is not a success from setCardinality
// becomes false.
bool CMDSetModelRelationCardinality::apply(const PWCardinality& value) {
    return plotweave::succeeded(m_relation->setCardinality(m_sourceEnd, value));
}
