// Bringing imported tables in line with the model, and recording the import as one step.

#include <memory>
#include <unordered_set>
#include <vector>

#include "plotweave/base/PWStrings.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/CMDMacro.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

// Starting an import notes the tables already there and hands out a command list; ending it takes
// the list back and treats every table not noted as imported. The whole model is then fitted to
// its level, and the imported tables have their column types and lastly their properties
// translated.
CMDList* PWModel::startImport() {
    m_tablesBeforeImport = getModelTables().toVector();
    auto* commands = new CMDList;
    m_importCommands = commands;
    return commands;
}

void PWModel::endImport(DatabaseType sourceType, CMDList* commands, const char* description) {
    // Owns the list from here on, even if it is refused below; a null list is replaced by an empty
    // one.
    const std::unique_ptr<CMDList> steps(commands ? commands : new CMDList);
    // A refused list leaves this model's own import open.
    if (commands && commands != m_importCommands) {
        // The list holds plain pointers, so its commands must be deleted one by one.
        for (const CMDBase* command : *steps) delete command;
        fail(PWStatusModelTableNotExist);
        return;
    }
    m_importCommands = nullptr;
    const std::unordered_set<PWModelTable*> before(m_tablesBeforeImport.begin(), m_tablesBeforeImport.end());
    m_tablesBeforeImport.clear();
    std::vector<PWModelTable*> imported = getModelTables().toVector();
    std::erase_if(imported, [&](PWModelTable* table) { return before.contains(table); });

    constexpr int kUnknownVersion = 0;
    cmdConvertObjectsToCurrentPWModelLevel(steps.get());
    cmdConvertTableFieldsToDatabaseType(imported, sourceType, m_databaseType, steps.get());
    cmdConvertObjectsPropertiesToCurrentPWModelLevel(&imported, PWModelLevelPhysical, sourceType, kUnknownVersion,
                                                     ServerEditionOrdinary, steps.get());
    record<CMDMacro>(this, nullptr, steps.get(), m_activeDiagram, textOrEmpty(description));
}
