// A plain call, which records nothing, leaves no record naming what the file would not hold: it keeps the records that
// follow its object true, or refuses and changes nothing. So what is saved after it loads whole.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"

namespace plotweave::test {
namespace {

/// What a file holds, kind by kind.
struct Counts {
    int schemas = 0, tables = 0, columns = 0, views = 0, relations = 0, diagrams = 0;
    int boxes = 0, connectors = 0, viewConnectors = 0;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << c.schemas << " schemas, " << c.tables << " tables, " << c.columns << " columns, " << c.views
               << " views, " << c.relations << " relations, " << c.diagrams << " diagrams, " << c.boxes << " boxes, "
               << c.connectors << " connectors, " << c.viewConnectors << " view connectors";
}

Counts countsOf(const GModel& record) {
    Counts counts{.schemas = record.dbschema_size(),
                  .tables = record.table_size(),
                  .views = record.view_size(),
                  .relations = record.relation_size(),
                  .diagrams = record.diagram_size()};
    for (const GModelTable& table : record.table()) counts.columns += table.field_size();
    for (const GDiagram& diagram : record.diagram()) {
        for (const GDiagramShape& shape : diagram.shape()) counts.boxes += shape.has_table() || shape.has_view();
        counts.connectors += diagram.relation_size();
        counts.viewConnectors += diagram.viewrelation_size();
    }
    return counts;
}

GModel saved(PWModel& model) {
    GModel record;
    EXPECT_EQ(model.save(record), PWStatusSuccess) << model.getLastStatusMessage();
    record.clear_activediagramindex();
    return record;
}

/// Loads what `model` saves: every object of the file is read, and a second save, load and save give the same bytes.
void expectLoadsWhole(PWModel& model) {
    GModel first = saved(model);
    auto reopened = makeModel(DatabaseTypeGeneric);
    ASSERT_EQ(reopened->load(first), PWStatusSuccess) << reopened->getLastStatusMessage();
    GModel second = saved(*reopened);
    EXPECT_EQ(countsOf(second), countsOf(first));
    EXPECT_EQ(second.SerializeAsString(), first.SerializeAsString()) << "the save after a load differs";
    auto again = makeModel(DatabaseTypeGeneric);
    ASSERT_EQ(again->load(second), PWStatusSuccess) << again->getLastStatusMessage();
    EXPECT_EQ(saved(*again).SerializeAsString(), second.SerializeAsString()) << "the second load and save differ";
}

class NamedRecords : public testing::Test {
public:
    std::unique_ptr<PWModel> model = makeModel(DatabaseTypePostgreSQL);
    Design design = buildDesign(*model);
    PWDiagram* diagram = drawAll(*model);
    PWDiagramTable* customerBox = diagram->findDiagramTableByModelTable(design.customer);
    PWDiagramTable* ordersBox = diagram->findDiagramTableByModelTable(design.orders);
    PWDiagramView* viewBox = diagram->findDiagramViewByModelView(design.view);
};

/// As a database keeps a table that a key references: the relation, box or connector that names the object stays,
/// and so does the object.
TEST_F(NamedRecords, APlainRemovalOfWhatAnotherRecordNamesIsRefusedAndChangesNothing) {
    const struct {
        const char* label;
        std::function<PWStatus(NamedRecords&)> remove;
        PWStatus refusal;
    } cases[] = {
        {"a table that a relation names and a diagram shows",
         [](NamedRecords& t) { return t.model->removeModelObject(t.design.customer); }, PWStatusModelObjectInUse},
        {"a view that a diagram shows", [](NamedRecords& t) { return t.model->removeModelObject(t.design.view); },
         PWStatusModelObjectInUse},
        {"a relation that a diagram shows",
         [](NamedRecords& t) { return t.model->removeModelObject(t.design.relation); }, PWStatusModelObjectInUse},
        {"the same, without a status",
         [](NamedRecords& t) {
             t.model->delModelRelation(t.design.relation);
             return t.model->getLastStatus();
         },
         PWStatusModelObjectInUse},
        {"a schema that tables and a view lie in",
         [](NamedRecords& t) { return t.model->removeModelObject(t.design.customer->getModelDBSchema()); },
         PWStatusModelDBSchemaNotEmpty},
        {"a column that a relation and an index list",
         [](NamedRecords& t) {
             return t.design.orders->removeModelField(t.design.orders->modelFieldWithName("customer_id"));
         },
         PWStatusModelObjectInUse},
        {"a column that the key lists, destroyed",
         [](NamedRecords& t) {
             t.design.customer->delModelField(t.design.customer->modelFieldWithName("id"));
             return t.model->getLastStatus();
         },
         PWStatusModelObjectInUse},
        {"a box that connectors end at", [](NamedRecords& t) { return t.diagram->removeDiagramObject(t.customerBox); },
         PWStatusModelObjectInUse},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        const std::string before = snapshot(*model);
        model->succeed();
        EXPECT_EQ(each.remove(*this), each.refusal);
        EXPECT_EQ(model->getLastStatus(), each.refusal);
        EXPECT_EQ(snapshot(*model), before);
        expectLoadsWhole(*model);
    }
}

TEST_F(NamedRecords, WhatNothingNamesAnyMoreIsTakenOut) {
    ASSERT_EQ(model->cmdDeleteDiagram(diagram), PWStatusSuccess);
    std::unique_ptr<PWModelObject> relation(design.relation);
    ASSERT_EQ(model->removeModelObject(design.relation), PWStatusSuccess);
    std::unique_ptr<PWModelObject> view(design.view);
    ASSERT_EQ(model->removeModelObject(design.view), PWStatusSuccess);
    PWModelField* name = design.customer->modelFieldWithName("name");
    ASSERT_EQ(design.customer->removeModelField(name), PWStatusSuccess);
    std::unique_ptr<PWModelObject> customer(design.customer);
    ASSERT_EQ(model->removeModelObject(design.customer), PWStatusSuccess);
    std::unique_ptr<PWModelObject> column(name);  // goes before its table
    EXPECT_EQ(model->numberOfModelTables(), 1);
    expectLoadsWhole(*model);
    model->resetHistory();  // before the objects that its steps point to go
}

/// What a view's text reads decides its connectors, as load makes them from the boxes: a plain change of the text, or
/// of the name or schema of what it reads, brings them along and records nothing.
TEST_F(NamedRecords, APlainChangeOfWhatAViewReadsBringsItsConnectorsAlong) {
    const struct {
        const char* label;
        std::function<void(NamedRecords&)> change;
        std::size_t viewConnectors;  ///< Of the view box, afterwards.
    } cases[] = {
        {"a text that no longer reads a shown table",
         [](NamedRecords& t) { t.design.view->setSelectSQL("SELECT name FROM customer"); }, 1},
        {"a text that reads nothing", [](NamedRecords& t) { t.design.view->setSelectSQL("SELECT 1"); }, 0},
        {"a rename of a table that the view reads",
         [](NamedRecords& t) { t.design.orders->rename("purchases", nullptr); }, 1},
        {"a rename back to what the view reads",
         [](NamedRecords& t) {
             t.design.orders->rename("purchases", nullptr);
             t.design.orders->rename("orders", nullptr);
         },
         2},
        {"a table that leaves the view's schema", [](NamedRecords& t) { t.design.orders->setModelDBSchema(nullptr); },
         1},
        {"the view leaving the schema of what it reads",
         [](NamedRecords& t) { t.design.view->setModelDBSchema(nullptr); }, 0},
        {"a rename of the schema that the text names",
         [](NamedRecords& t) {
             t.design.view->setSelectSQL("SELECT * FROM shop.orders");
             t.design.customer->getModelDBSchema()->rename("store", nullptr);
         },
         0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        model = makeModel(DatabaseTypePostgreSQL);
        design = buildDesign(*model);
        diagram = drawAll(*model);
        viewBox = diagram->findDiagramViewByModelView(design.view);
        ASSERT_EQ(diagram->getConnectorsOfBox(viewBox).size(), 2U);

        each.change(*this);
        EXPECT_EQ(diagram->getConnectorsOfBox(viewBox).size(), each.viewConnectors);
        EXPECT_EQ(model->getUndoCount(), 0);
        expectLoadsWhole(*model);
    }
}

/// A diagram has one view connector between two boxes, where the view reads what the target shows: load makes no
/// other.
TEST_F(NamedRecords, AViewConnectorThatLoadWouldNotReadIsRefused) {
    PWModelTable* other = nullptr;
    ASSERT_EQ(model->cmdCreateModelTable(&other, "other", "shop"), PWStatusSuccess);
    PWDiagramTable* otherBox = nullptr;
    ASSERT_EQ(diagram->cmdCreateDiagramTableFromModelTable(&otherBox, other, PWMakePoint(900, 900)), PWStatusSuccess);
    const std::string before = snapshot(*model);
    for (PWDiagramTable* target : {ordersBox, otherBox}) {
        SCOPED_TRACE(target == ordersBox ? "a second one" : "one to a table that the view does not read");
        auto connector = std::make_unique<PWDiagramViewRelation>(diagram, viewBox, target);
        EXPECT_EQ(diagram->insertDiagramObject(connector.get(), -1), PWStatusDiagramObjectNotExist);
        EXPECT_EQ(model->getLastStatus(), PWStatusDiagramObjectNotExist);
        PWDiagramViewRelation* made = nullptr;
        EXPECT_EQ(diagram->createDiagramViewRelation(&made, viewBox, target), PWStatusDiagramObjectNotExist);
        EXPECT_EQ(made, nullptr);
        EXPECT_EQ(snapshot(*model), before);
    }
    expectLoadsWhole(*model);
}

/// A connector's end stands for what its box shows, which is what a file names: a box of another object is refused.
TEST_F(NamedRecords, AConnectorEndTakesOnlyABoxOfWhatItStandsFor) {
    PWDiagramRelation* connector = design.relation->getActiveDiagramRelation();
    ASSERT_NE(connector, nullptr);
    PWDiagramRelationBase* viewConnector = nullptr;
    for (PWDiagramRelationBase* each : diagram->getConnectorsOfBox(viewBox)) {
        if (each->getTargetDTable() == ordersBox) viewConnector = each;
    }
    ASSERT_NE(viewConnector, nullptr);
    const std::string before = snapshot(*model);
    const struct {
        const char* label;
        std::function<void()> change;
    } cases[] = {
        {"a relation's source on its target's box", [&] { connector->setSourceDTable(customerBox); }},
        {"a relation's target on its source's box", [&] { connector->setTargetDTable(ordersBox); }},
        {"a view connector's view end on a table", [&] { viewConnector->setSourceDTable(ordersBox); }},
        {"a view connector's other end on another table", [&] { viewConnector->setTargetDTable(customerBox); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.label);
        model->succeed();
        each.change();
        EXPECT_EQ(model->getLastStatus(), PWStatusDiagramObjectNotExist);
        EXPECT_EQ(snapshot(*model), before);
    }
    model->succeed();
    connector->setSourceDTable(ordersBox);
    EXPECT_EQ(model->getLastStatus(), PWStatusSuccess);
    expectLoadsWhole(*model);
}

/// Load lays an end on its box's side; a plain placement there keeps the file as it is read.
TEST_F(NamedRecords, AConnectorEndIsPlacedOnItsBoxSide) {
    PWDiagramRelation* connector = design.relation->getActiveDiagramRelation();
    ASSERT_NE(connector, nullptr);
    for (const _PWPoint far : {PWMakePoint(-500, 40), PWMakePoint(40, 1 << 30), PWMakePoint(8592, 40)}) {
        SCOPED_TRACE(std::to_string(far.x) + ", " + std::to_string(far.y));
        connector->getSourceCardinalPlug()->placeEnd(far);
        const _PWPoint end = connector->getVertices().front();
        const _PWRect box = connector->getSourceCardinalPlug()->boxRect();
        EXPECT_TRUE(end.x >= box.origin.x - 40 && end.x <= box.origin.x + box.size.width + 40) << end.x;
        EXPECT_TRUE(end.y >= box.origin.y - 40 && end.y <= box.origin.y + box.size.height + 40) << end.y;
        expectLoadsWhole(*model);
    }
}

}  // namespace
}  // namespace plotweave::test
