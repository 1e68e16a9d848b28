/*
 * Shared by the table map sources: it reads a condition as a pair of tables, and opens a group
 * from a row's edition and engine names.
 */
#pragma once

#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/properties/MapBuilding.h"
#include "plotweave/properties/TableMaps.h"

namespace plotweave {

using Tables = ObjectPair<PWModelTable, PWModelObjectTypeTable>;

inline void openGroup(PWModelObjectPropertiesRelatedMapsTable& map, const GroupRow& row) {
    map.addTableGroup(row.edition, row.names.data(), countOf(row.names));
}

}  // namespace plotweave
