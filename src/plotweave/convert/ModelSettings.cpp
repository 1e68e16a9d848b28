// Changing the level, database and case rule of a design, in place or in a copy.

#include "plotweave/convert/ChildConversion.h"
#include "plotweave/convert/SettingsCommands.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/ScratchRecord.h"
#include "plotweave/model/view/ViewConnectors.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// That of a model without a database.
constexpr int kGenericVersion = version(1);

// Every level other than conceptual and logical counts as having a database. The setters below use
// this to decide whether a requested type or version applies at all, or gives way to the generic
// one.
bool hasDatabase(PWModelLevel level) {
    return level != PWModelLevelConceptual && level != PWModelLevelLogical;
}

/// A conceptual model offers only the notations of entity-relationship diagrams.
PWDiagramNotation notationAfterLevelChange(PWDiagramNotation notation, PWModelLevel from, PWModelLevel to) {
    // Only a step across the conceptual boundary changes the notation, so going from logical to
    // physical keeps whatever the diagram had. Leaving the conceptual level always yields the
    // default notation; entering it turns the three unoffered ones into crow's foot and keeps the
    // rest.
    if ((from == PWModelLevelConceptual) == (to == PWModelLevelConceptual)) return notation;
    if (from == PWModelLevelConceptual) return PWDiagramNotationDefault;
    const bool unoffered = notation == PWDiagramNotationDefault || notation == PWDiagramNotationSimple ||
                           notation == PWDiagramNotationClassic;
    return unoffered ? PWDiagramNotationCrowsFoot : notation;
}

}  // namespace

// Without a database at the current level, the requested type is replaced by the generic one, so
// the stored type and the recorded steps may differ from what was asked for.
PWStatus PWModel::cmdSetDatabaseType(DatabaseType type, CMDList* commands) {
    if (auto status = rules::ask(*this, rules::databaseType(type)); failed(status)) return status;
    const DatabaseType oldType = m_databaseType;
    const DatabaseType newType = hasDatabase(m_modelLevel) ? type : DatabaseTypeGeneric;
    CommandCollector steps(this);
    cmdConvertTableFieldsToDatabaseType(getModelTables().toVector(), oldType, newType, steps.list());
    // Takes the settings as they are before the new type is stored below, because the children are
    // later converted from the old database to the new one.
    const ChildConversion conversion{m_modelLevel, oldType, m_databaseVersion, m_serverEdition};
    storeDatabaseType(newType);
    steps.add<CMDStoreDatabaseType>(this, oldType, newType);
    // Asking for the type that the model already has skips the work on indexes, constraints and
    // names, but still commits a command.
    if (newType != oldType) {
        for (PWModelTable* table : m_tables) {
            conversion.cmdKeepUniqueness(*table, steps.list());
            cmdCarryUniquesAsIndexes(*table, steps.list());
        }
        cmdRenameApart(steps.list());
    }
    notifyFullScreenDirtyRect();
    return steps.commitAs<CMDSetDatabaseType>(commands, this, newType);
}

// This change cannot be undone, which is why the command list is ignored and the history is
// cleared at the end. Setting the level first matters: the call that sets the type then finds no
// database and stores the generic type.
PWStatus PWModel::cmdSetModelLevel(PWModelLevel level, CMDList* /*commands*/) {
    if (auto status = rules::ask(*this, rules::modelLevel(level)); failed(status)) return status;
    if (level == m_modelLevel) return PWStatusSuccess;
    succeed();
    setModelLevel(level);
    // Catches the command of the type change so that it reaches neither the caller nor the
    // history. The loop below hands it to the undo manager for disposal.
    CMDList unrecorded;
    if (!hasDatabase(level)) cmdSetDatabaseType(DatabaseTypeGeneric, &unrecorded);
    for (CMDBase* command : unrecorded) m_undoManager->retireCommand(command);
    // Follows the change of type, which still reads the old version when it converts the children.
    if (!hasDatabase(level)) setDatabaseVersion(kGenericVersion);
    // The steps before were made on other types and names, and no step leads back.
    m_undoManager->clearAllCommands();
    m_undoManager->forgetSavePoint();
    return PWStatusSuccess;
}

PWStatus PWModel::cmdSetDatabaseVersion(int version, CMDList* commands) {
    const int oldVersion = m_databaseVersion;
    // At a level without a database any requested version becomes the generic one. If that is
    // already stored, the call succeeds and records nothing.
    const int newVersion = hasDatabase(m_modelLevel) ? version : kGenericVersion;
    if (newVersion == oldVersion) return PWStatusSuccess;
    succeed();
    setDatabaseVersion(newVersion);
    return record<CMDSetDatabaseVersion>(this, commands, this, oldVersion, newVersion);
}

PWStatus PWModel::cmdSetModelCaseSensitivity(PWModelCaseSensitivity sensitivity, CMDList* commands) {
    if (auto status = rules::ask(*this, rules::caseSensitivity(sensitivity)); failed(status)) return status;
    const PWModelCaseSensitivity oldSensitivity = m_caseSensitivity;
    if (sensitivity == oldSensitivity) return PWStatusSuccess;
    succeed();
    storeModelCaseSensitivity(sensitivity);
    // The rule is the first step, so that the renames are redone and undone under the rule that made them.
    CommandCollector steps(this);
    steps.add<CMDSetModelCaseSensitivity>(this, oldSensitivity, sensitivity);
    cmdRenameApart(steps.list());
    // Reading the front of the list relies on the rule having been added above. The whole group,
    // renames included, thus carries the description of the rule change.
    return steps.commit(commands, steps.list()->front()->getDescription());
}

// The renames come first, since the texts of the views have to follow the names that result from
// them.
void PWModel::cmdRenameApart(CMDList* commands) {
    cmdConvertObjectNamingToCurrentCaseSensitivity(commands);
    cmdFollowAllViewTexts(*this, commands);
}

// Fills the target by saving this model to a scratch record and loading it there, then converts
// the copy from the settings of this model to the requested ones. This model keeps its own
// settings, so its members serve as the source side of each conversion.
PWStatus PWModel::saveLoadToModel(PWModel* target, PWModelLevel level, DatabaseType type, ServerEdition edition,
                                  int version) {
    if (!target || target == this) return fail(PWStatusModelInvalidFileFormat);
    const ScratchRecord record;
    if (auto status = save(*record); failed(status)) return status;
    if (auto status = target->load(*record); failed(status)) return status;

    const bool physical = level == PWModelLevelPhysical;
    // The names are renamed apart below, once the copy has all its settings.
    target->storeModelLevel(level);
    target->storeDatabaseType(physical ? type : DatabaseTypeGeneric);
    target->setServerEdition(edition);
    target->setDatabaseVersion(physical ? version : kGenericVersion);

    target->cmdConvertObjectNamingToCurrentCaseSensitivity();
    const std::vector<PWModelTable*> tables = target->getModelTables().toVector();
    target->cmdConvertTableFieldsToDatabaseType(tables, m_databaseType, target->m_databaseType);
    target->cmdConvertObjectsToCurrentPWModelLevel();
    target->cmdConvertObjectsPropertiesToCurrentPWModelLevel(&tables, m_modelLevel, m_databaseType, m_databaseVersion,
                                                             m_serverEdition);
    cmdFollowAllViewTexts(*target, nullptr);
    for (PWDiagram* diagram : target->getDiagrams()) {
        diagram->cmdSetDiagramNotation(notationAfterLevelChange(diagram->getDiagramNotation(), m_modelLevel, level));
    }
    // Drops the history that the conversions may have left in the copy, so that its undo starts
    // from the finished result.
    target->resetHistory();
    return PWStatusSuccess;
}
