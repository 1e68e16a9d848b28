// The model's public entry points, each handed what is not its own.

#include <algorithm>

#include "doors/Doors.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"

namespace plotweave::test {
namespace {

const std::vector<Door> kModelDoors = {
    {"PWModel::cmdDeleteModelTable", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelTable(s.table); }},
    {"PWModel::cmdDeleteModelView", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelView(s.view); }},
    {"PWModel::cmdDeleteModelRelation", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelRelation(s.relation); }},
    {"PWModel::cmdDeleteModelDBSchema", PWStatusModelDBSchemaNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelDBSchema(s.schema); }},
    {"PWModelTable::cmdDeleteModelField", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdDeleteModelField(s.column, true); }},
};

INSTANTIATE_TEST_SUITE_P(Model, DoorTest, testing::ValuesIn(casesOf(registerDoors(kModelDoors))), nameOfCase);

}  // namespace
}  // namespace plotweave::test
