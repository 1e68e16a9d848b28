// The model's public entry points, each handed what is not its own, or called on what its model no longer holds.

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>

#include "doors/Doors.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/FormerName.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave::test {
namespace {

/// A definition of one of this model's objects that names the stranger's column. The plain builders refuse that
/// column, so `add` names it in an entry that first named one of the model's.
template <class Object, class Add>
PWStatus setNaming(Object* target, const PWModelField* column, PWStatus (Object::*set)(const Object*, CMDList*),
                   Add add) {
    const std::unique_ptr<Object> definition(target->copy());
    add(*definition, const_cast<PWModelField*>(column));
    return (target->*set)(definition.get(), nullptr);
}

/// What a builder that answers the entry it made stands for: success, or the refusal that it recorded.
PWStatus built(Doors& d, const PWModelObject* entry) {
    return entry ? PWStatusSuccess : d.own->getLastStatus();
}

/// The same for a set-all called on the stranger itself, with a definition of its own.
template <class Object>
PWStatus setItself(Object* target, PWStatus (Object::*set)(const Object*, CMDList*)) {
    const std::unique_ptr<Object> definition(target->copy());
    return (target->*set)(definition.get(), nullptr);
}

/// Null names no column, and for a schema no schema.
const std::vector<Stranger> kNamedColumns = {Stranger::Foreign, Stranger::TakenOut, Stranger::NeverAdded};
/// What a plain builder takes over: one built for the model and never added is the caller's to hand over.
const std::vector<Stranger> kHandedOver = {Stranger::Null, Stranger::Foreign, Stranger::TakenOut};
constexpr bool kItself = false;

const std::vector<Door> kModelDoors = {
    // The model, handed an object.
    {"PWModel::cmdDeleteModelTable", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelTable(s.table); }},
    {"PWModel::cmdDeleteModelView", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelView(s.view); }},
    {"PWModel::cmdDeleteModelRelation", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelRelation(s.relation); }},
    {"PWModel::cmdDeleteModelDBSchema", PWStatusModelDBSchemaNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteModelDBSchema(s.schema); }},
    {"PWModel::cmdCreateModelRelation", PWStatusModelRelationTarTableNotExist,
     [](Doors& d, const Objects& s) {
         return d.own->cmdCreateModelRelation(nullptr, "fk9", nullptr, d.mine.table, s.table, false);
     }},
    {"PWModel::cmdConvertTableFieldsToDatabaseType", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         return d.own->cmdConvertTableFieldsToDatabaseType({d.mine.table, s.table}, DatabaseTypePostgreSQL,
                                                           DatabaseTypeSQLServer);
     }},
    {"PWModel::cmdConvertObjectsPropertiesToCurrentPWModelLevel", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         const std::vector<PWModelTable*> tables{s.table};
         return d.own->cmdConvertObjectsPropertiesToCurrentPWModelLevel(&tables, PWModelLevelPhysical,
                                                                        DatabaseTypeMySQL, 0, ServerEditionOrdinary);
     }},
    {"PWModel::cmdConvertViewToTable", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdConvertViewToTable(s.view); }},
    {"PWModel::cmdRemovePhysicalTableAttributes", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdRemovePhysicalTableAttributes(s.table); }},
    {"PWModel::cmdRemovePhysicalViewAttributes", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdRemovePhysicalViewAttributes(s.view); }},
    {"PWModel::cmdRemovePhysicalRelationAttributes", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdRemovePhysicalRelationAttributes(s.relation); }},
    {"PWModel::cmdUpdateModelViewFields", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdUpdateModelViewFields("x", "total", s.table); }},
    {"PWModel::cmdUpdateModelViewTables", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdUpdateModelViewTables(s.table, "customer"); }},
    {"PWModel::cmdUpdateModelViewSchemas", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdUpdateModelViewSchemas(s.table, "elsewhere"); }},
    {"PWModel::cmdUpdateModelViews", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         return d.own->cmdUpdateModelViews(s.table, {"customer", "shop", true});
     }},
    // The plain builders: what the caller holds may become the model's, what another model or a step holds may not.
    {"PWModel::addModelObject", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->addModelObject(s.table); }, true, kHandedOver},
    {"PWModel::insertModelObject", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->insertModelObject(s.table, 0); }, true, kHandedOver},
    {"PWModel::removeModelObject", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.own->removeModelObject(s.table); }},
    {"PWModelTable::insertModelField", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->insertModelField(s.column, 0); }, true, kHandedOver},

    // The plain builders of entries, given a column that is not in their table's list.
    {"PWModelIndex::addModelIndexField", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return built(d, d.mine.index->addModelIndexField(s.column)); }},
    {"PWModelUnique::addModelUniqueField", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return built(d, d.mine.unique->addModelUniqueField(s.column, PWModelFieldOrderNone, ""));
     }},
    {"PWModelExclude::addModelExcludeElement", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return built(d, d.mine.exclude->addModelExcludeElement(s.column, "=")); }},
    {"PWModelTrigger::addModelTriggerField", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return built(d, d.mine.trigger->addModelTriggerField(s.column)); }},
    {"PWModelRelation::addSourceField", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         d.mine.relation->addSourceField(s.column);
         d.mine.relation->addTargetField(s.column);
         return d.own->getLastStatus();
     }},
    {"PWModelPrimaryKey::setModelFieldPrimaryKey", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.table->getModelPrimaryKey()->setModelFieldPrimaryKey(s.column, 0, true);
     }},

    // A table, handed a child.
    {"PWModelTable::cmdDeleteModelField", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdDeleteModelField(s.column, true); }},
    {"PWModelTable::cmdMoveModelField", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdMoveModelField(s.column, 0); }},
    {"PWModelTable::cmdDeleteModelIndex", PWStatusModelIndexNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdDeleteModelIndex(s.index); }},
    {"PWModelTable::cmdDeleteModelUnique", PWStatusModelUniqueNotExist,
     [](Doors& d, const Objects& s) { return d.mine.unique->getModelTable()->cmdDeleteModelUnique(s.unique); }},
    {"PWModelTable::cmdDeleteModelCheck", PWStatusModelCheckNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdDeleteModelCheck(s.check); }},
    {"PWModelTable::cmdDeleteModelExclude", PWStatusModelExcludeNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdDeleteModelExclude(s.exclude); }},
    {"PWModelTable::cmdDeleteModelRule", PWStatusModelRuleNotExist,
     [](Doors& d, const Objects& s) { return d.mine.rule->getModelTable()->cmdDeleteModelRule(s.rule); }},
    {"PWModelTable::cmdDeleteModelTrigger", PWStatusModelTriggerNotExist,
     [](Doors& d, const Objects& s) { return d.mine.trigger->getModelTable()->cmdDeleteModelTrigger(s.trigger); }},
    {"PWModelTable::cmdSetModelDBSchema", PWStatusModelDBSchemaNotExist,
     [](Doors& d, const Objects& s) { return d.mine.table->cmdSetModelDBSchema(s.schema); }, true, kNamedColumns},
    {"PWModelPrimaryKey::cmdSetModelFieldPrimaryKey", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.table->getModelPrimaryKey()->cmdSetModelFieldPrimaryKey(s.column);
     }},
    {"PWModelView::cmdUpdateModelField", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdUpdateModelField("x", "total", s.table); }},
    {"PWModelView::cmdUpdateModelTable", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdUpdateModelTable(s.table, "customer"); }},
    {"PWModelView::cmdUpdateModelSchema", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdUpdateModelSchema(s.table, "elsewhere"); }},
    {"PWModelView::cmdDeleteModelRule", PWStatusModelRuleNotExist,
     [](Doors& d, const Objects& s) { return d.mine.view->cmdDeleteModelRule(s.rule); }},

    // A definition that names a column which the object's table does not hold.
    // A key takes only its table's columns, so one that names the stranger's is the key of the stranger's table; a
    // deleted column is in no table's key.
    {"PWModelPrimaryKey::cmdSetModelPrimaryKey",
     PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         const std::unique_ptr<PWModelPrimaryKey> definition(s.column->getModelTable()->getModelPrimaryKey()->copy());
         definition->setModelFieldPrimaryKey(s.column, 0, true);
         return d.mine.table->getModelPrimaryKey()->cmdSetModelPrimaryKey(definition.get(), nullptr);
     },
     true,
     {Stranger::Foreign, Stranger::NeverAdded}},
    {"PWModelIndex::cmdSetModelIndex", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return setNaming(d.mine.index, s.column, &PWModelIndex::cmdSetModelIndex,
                          [&](PWModelIndex& index, PWModelField* column) {
                              index.addModelIndexField(d.mine.column)->setField(column);
                          });
     },
     true, kNamedColumns},
    {"PWModelUnique::cmdSetModelUnique", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return setNaming(
             d.mine.unique, s.column, &PWModelUnique::cmdSetModelUnique,
             [&](PWModelUnique& unique, PWModelField* column) {
                 PWModelTable* table = d.mine.unique->getModelTable();
                 unique.addModelUniqueField(table->modelFieldAtIndex(0), PWModelFieldOrderNone, "")->setField(column);
             });
     },
     true, kNamedColumns},
    {"PWModelExclude::cmdSetModelExclude", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return setNaming(d.mine.exclude, s.column, &PWModelExclude::cmdSetModelExclude,
                          [&](PWModelExclude& exclude, PWModelField* column) {
                              exclude.addModelExcludeElement(d.mine.column, "=")->setField(column);
                          });
     },
     true, kNamedColumns},
    {"PWModelTrigger::cmdSetModelTrigger", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return setNaming(d.mine.trigger, s.column, &PWModelTrigger::cmdSetModelTrigger,
                          [&](PWModelTrigger& trigger, PWModelField* column) {
                              PWModelTable* table = d.mine.trigger->getModelTable();
                              trigger.addModelTriggerField(table->modelFieldAtIndex(0))->setField(column);
                          });
     },
     true, kNamedColumns},
    {"PWModelRelation::cmdSetModelRelation", PWStatusModelFieldNotExist,
     [](Doors& d, const Objects& s) {
         return setNaming(d.mine.relation, s.column, &PWModelRelation::cmdSetModelRelation,
                          [](PWModelRelation& relation, PWModelField* column) { relation.setSourceFields({column}); });
     },
     true, kNamedColumns},

    // Called on what the model does not hold.
    {"PWModelObject::cmdRename", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdRename("zz", nullptr); }, kItself},
    {"PWModelObject::cmdChangeComment", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return s.view->cmdChangeComment("gone"); }, kItself},
    {"PWModelIndexField::cmdRename", PWStatusModelIndexFieldError,
     [](Doors&, const Objects& s) { return s.indexColumn->cmdRename("zz", nullptr); }, kItself},
    {"PWModelField::cmdSetModelField", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return setItself(s.column, &PWModelField::cmdSetModelField); }, kItself},
    {"PWModelField::cmdSetModelFieldType", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdSetModelFieldType("text"); }, kItself},
    {"PWModelField::cmdSetModelFieldLength", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdSetModelFieldLength(7); }, kItself},
    {"PWModelField::cmdSetModelFieldDecimal", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdSetModelFieldDecimal(3); }, kItself},
    {"PWModelField::cmdRenameModelField", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdRenameModelField("zz"); }, kItself},
    {"PWModelField::cmdSetModelFieldPrimaryKey", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) { return s.column->cmdSetModelFieldPrimaryKey(true); }, kItself},
    {"PWModelField::cmdConvertModelFieldToDatabaseType", PWStatusModelFieldNotExist,
     [](Doors&, const Objects& s) {
         return s.column->cmdConvertModelFieldToDatabaseType(DatabaseTypePostgreSQL, DatabaseTypeSQLServer);
     },
     kItself},
    {"PWModelTable::cmdCreateModelField", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelField(nullptr, "zz"); }, kItself},
    {"PWModelTable::cmdCreateModelIndex", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelIndex(nullptr, "ix_zz"); }, kItself},
    {"PWModelTable::cmdCreateModelUnique", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelUnique(nullptr, "uq_zz"); }, kItself},
    {"PWModelTable::cmdCreateModelCheck", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelCheck(nullptr, "ck_zz"); }, kItself},
    {"PWModelTable::cmdCreateModelExclude", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelExclude(nullptr, "ex_zz"); }, kItself},
    {"PWModelTable::cmdCreateModelRule", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelRule(nullptr, "ru_zz"); }, kItself},
    {"PWModelTable::cmdCreateModelTrigger", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdCreateModelTrigger(nullptr, "tr_zz"); }, kItself},
    {"PWModelTable::cmdSetPrimaryKeyName", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetPrimaryKeyName("pk_zz"); }, kItself},
    {"PWModelTable::cmdSetTableOption", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetTableOption("fast", PropertyTableTablespace); }, kItself},
    {"PWModelTable::cmdAddTableOption", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdAddTableOption("base", PropertyTableInheritFrom); }, kItself},
    {"PWModelTable::cmdClearTableOption", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdClearTableOption(PropertyTableInheritFrom); }, kItself},
    {"PWModelTable::cmdSetTableType", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetTableType("heap"); }, kItself},
    {"PWModelTable::cmdSetCharset", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetCharset("latin1"); }, kItself},
    {"PWModelTable::cmdSetCollation", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetCollation("C"); }, kItself},
    {"PWModelTable::cmdSetAutoIncValue", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetAutoIncValue(9); }, kItself},
    {"PWModelTable::cmdSetIdentitySeed", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetIdentitySeed(9); }, kItself},
    {"PWModelTable::cmdSetIdentityInc", PWStatusModelTableNotExist,
     [](Doors&, const Objects& s) { return s.table->cmdSetIdentityInc(9); }, kItself},
    {"PWModelPrimaryKey::cmdSetModelPrimaryKey", PWStatusModelPrimaryKeyError,
     [](Doors&, const Objects&
                    s) { return setItself(s.table->getModelPrimaryKey(), &PWModelPrimaryKey::cmdSetModelPrimaryKey); },
     kItself},
    {"PWModelIndex::cmdSetModelIndex", PWStatusModelIndexNotExist,
     [](Doors&, const Objects& s) { return setItself(s.index, &PWModelIndex::cmdSetModelIndex); }, kItself},
    {"PWModelUnique::cmdSetModelUnique", PWStatusModelUniqueNotExist,
     [](Doors&, const Objects& s) { return setItself(s.unique, &PWModelUnique::cmdSetModelUnique); }, kItself},
    {"PWModelCheck::cmdSetModelCheck", PWStatusModelCheckNotExist,
     [](Doors&, const Objects& s) { return setItself(s.check, &PWModelCheck::cmdSetModelCheck); }, kItself},
    {"PWModelExclude::cmdSetModelExclude", PWStatusModelExcludeNotExist,
     [](Doors&, const Objects& s) { return setItself(s.exclude, &PWModelExclude::cmdSetModelExclude); }, kItself},
    {"PWModelRule::cmdSetModelRule", PWStatusModelRuleNotExist,
     [](Doors&, const Objects& s) { return setItself(s.rule, &PWModelRule::cmdSetModelRule); }, kItself},
    {"PWModelTrigger::cmdSetModelTrigger", PWStatusModelTriggerNotExist,
     [](Doors&, const Objects& s) { return setItself(s.trigger, &PWModelTrigger::cmdSetModelTrigger); }, kItself},
    {"PWModelRelation::cmdSetModelRelation", PWStatusModelRelationNotExist,
     [](Doors&, const Objects& s) { return setItself(s.relation, &PWModelRelation::cmdSetModelRelation); }, kItself},
    {"PWModelRelation::cmdSetCardinality", PWStatusModelRelationNotExist,
     [](Doors&, const Objects& s) { return s.relation->cmdSetCardinality(true, PWCardinalityMany); }, kItself},
    {"PWModelView::cmdSetModelDBSchema", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return s.view->cmdSetModelDBSchema("elsewhere"); }, kItself},
    {"PWModelView::cmdSetSelectSQL", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return s.view->cmdSetSelectSQL("SELECT 1"); }, kItself},
    {"PWModelView::cmdCreateModelRule", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return s.view->cmdCreateModelRule(nullptr, "ru_zz"); }, kItself},
    {"PWModelView::cmdUpdateReferences", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return s.view->cmdUpdateReferences(*d.mine.table, {"customer", "shop", true}); },
     kItself},
    {"PWModelView::cmdUpdateModelSchemaSelf", PWStatusModelViewNotExist,
     [](Doors&, const Objects& s) { return s.view->cmdUpdateModelSchemaSelf("elsewhere"); }, kItself},
};

INSTANTIATE_TEST_SUITE_P(Model, DoorTest, testing::ValuesIn(casesOf(registerDoors(kModelDoors))), nameOfCase);

// The commands of the model's headers that take no object. Those that take a diagram, a box or a control have their
// rows with the diagram's doors.
const std::set<std::string> kWithoutObject = {
    "PWModel::cmdSetPage",
    "PWModel::cmdCut",
    "PWModel::cmdConvertObjectNamingToCurrentCaseSensitivity",
    "PWModel::cmdCreateModelTable",
    "PWModel::cmdCreateModelView",
    "PWModel::cmdCreateModelDBSchema",
    "PWModel::cmdSetDatabaseType",
    "PWModel::cmdSetModelLevel",
    "PWModel::cmdSetDatabaseVersion",
    "PWModel::cmdSetModelCaseSensitivity",
    "PWModel::cmdConvertObjectsToCurrentPWModelLevel",
    "PWModel::cmdCreateDiagram",
};

TEST(ModelDoors, EveryCommandOfTheModelHasARow) {
    const std::vector<std::string> doors = namesOfDoors();
    std::vector<std::string> missing;
    for (const std::string& name : publicCommandNames("model")) {
        if (kWithoutObject.contains(name)) continue;
        if (std::ranges::find(doors, name) == doors.end()) missing.push_back(name);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(ModelDoors, AGetterAnswersNoneForAStranger) {
    Doors doors;
    for (Stranger stranger : {Stranger::Null, Stranger::Foreign, Stranger::TakenOut, Stranger::NeverAdded}) {
        const Objects& s = doors.of(stranger);
        EXPECT_EQ(doors.own->indexOfModelObject(s.table), -1);
        EXPECT_EQ(doors.own->indexOfModelObject(s.view), -1);
        EXPECT_EQ(doors.mine.table->indexOfModelField(s.column), -1);
    }
}

TEST(ModelDoors, ARefusalOfAnObjectItHoldsIsRecordedWithoutAStep) {
    Doors doors;
    const int steps = doors.own->getUndoCount();
    const auto expectRefused = [&](PWStatus refusal, PWStatus status) {
        EXPECT_EQ(status, refusal);
        EXPECT_EQ(doors.own->getLastStatus(), refusal);
        EXPECT_EQ(doors.own->getUndoCount(), steps);
        doors.own->succeed();
    };
    // An index column has no name of its own to change.
    expectRefused(PWStatusModelIndexFieldError, doors.mine.indexColumn->cmdRename("zz", nullptr));
    const int columns = doors.mine.table->numberOfModelFields();
    for (int place : {columns, 99, -1}) {
        expectRefused(PWStatusModelFieldError, doors.mine.table->cmdMoveModelField(doors.mine.column, place));
    }
}

TEST(ModelDoors, ACopyIntoNoModelIsRefused) {
    Doors doors;
    for (PWModel* target : {static_cast<PWModel*>(nullptr), doors.own.get()}) {
        doors.own->succeed();
        EXPECT_EQ(doors.own->saveLoadToModel(target, PWModelLevelPhysical, DatabaseTypeMySQL, ServerEditionOrdinary, 0),
                  PWStatusModelInvalidFileFormat);
        EXPECT_EQ(doors.own->getLastStatus(), PWStatusModelInvalidFileFormat);
        EXPECT_EQ(doors.own->getDatabaseType(), DatabaseTypePostgreSQL);
    }
}

}  // namespace
}  // namespace plotweave::test
