#pragma once

#include <memory>
#include <vector>

#include "plotweave/convert/PropertyConversion.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"

namespace plotweave {

/// In a model that holds indexes but no unique constraints, replaces each unique constraint of the table with a unique
/// index of its columns, named like it where that name is free.
void cmdCarryUniquesAsIndexes(PWModelTable& table, CMDList* steps);

/// Translates properties of a table's children from the settings that they were made for to those of their model, and
/// records a command for each child that this changes.
struct ChildConversion {
    PWModelLevel level;
    DatabaseType type;
    int version;
    ServerEdition edition;

    /// What keeps the table's unique indexes and constraints enforced.
    void cmdKeepUniqueness(const PWModelTable& table, CMDList* steps) const {
        cmdConvert(*table.getUniques(), PropertyUniqueEnabled, &PWModelUnique::cmdSetModelUnique, steps);
        cmdConvert(*table.getIndexes(), PropertyIndexUnique, &PWModelIndex::cmdSetModelIndex, steps);
    }

    template <class Child>
    void cmdConvert(const PWList<Child>& children, PWModelObjectProperty property,
                    PWStatus (Child::*cmdSetAll)(const Child*, CMDList*), CMDList* steps) const {
        for (Child* child : children) {
            const PWModel& model = *child->getModel();
            const std::unique_ptr<Child> copy(child->copy());
            pwConvertModelObjectProperty(copy.get(), property, level, type, version, edition, model.getModelLevel(),
                                         model.getDatabaseType(), model.getDatabaseVersion(), model.getServerEdition(),
                                         nullptr);
            if (differ(*copy, *child)) (child->*cmdSetAll)(copy.get(), steps);
        }
    }

private:
    static bool differ(const PWModelIndex& a, const PWModelIndex& b) { return a.attributes() != b.attributes(); }
    static bool differ(const PWModelUnique& a, const PWModelUnique& b) { return a.getEnabled() != b.getEnabled(); }
};

}  // namespace plotweave
