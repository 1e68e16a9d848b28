/*
 * Builds the fixture that diagram tests derive from: a model holding a small design, the diagram
 * drawn from it, and direct pointers to its boxes and one connector. The member initialisers do
 * the building, in the order of their declaration, and the constructor body then sizes the sheet
 * and attaches the host. The helpers put further objects on that diagram, and `expectOneStep`
 * wraps a change in text snapshots of the whole model to prove that undo and redo are exact.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"
#include "support/Printers.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"
#include "support/TestViewer.h"

namespace plotweave::test {

/// The small shop design on a diagram of 2 x 2 pages: two table boxes, a view box that reads both, and their three
/// connectors. All of it lies above y = 400.
class DrawnDesign : public testing::Test {
protected:
    // The host starts to listen last, so what building and drawing the design announces does not
    // land in its records. The members below are already initialised when this body runs.
    explicit DrawnDesign(DatabaseType database = DatabaseTypePostgreSQL) : model(makeModel(database)) {
        diagram->setSheetDimension({2, 2});
        diagram->clearDirtyRect();
        host.listenTo(*model);
    }

    // The create call takes a position but no size, so the whole frame is set afterwards.
    PWDiagramNote* addNote(_PWRect frame, const std::string& name = "note") {
        PWDiagramNote* note = nullptr;
        diagram->createDiagramNote(&note, frame.origin, name);
        note->setRect(frame);
        return note;
    }

    PWDiagramShape* addFigure(_PWPoint origin, PWDiagramShapeType kind = PWDiagramShapeTypeRectangle) {
        PWDiagramShape* figure = nullptr;
        diagram->createDiagramShape(&figure, origin, diagram->getNewDiagramShapeName(kind), kind);
        return figure;
    }

    PWDiagramLayer* addLayer(_PWRect frame = PWMakeRect(20, 420, 500, 300)) {
        PWDiagramLayer* layer = nullptr;
        diagram->createDiagramLayer(&layer, frame, "layer");
        return layer;
    }

    PWDiagramArrow* addArrow(std::vector<_PWPoint> points = {{600, 500}, {700, 560}, {800, 500}}) {
        PWDiagramArrow* arrow = nullptr;
        diagram->createDiagramArrow(&arrow, &points, "arrow");
        return arrow;
    }

    /// A red square of 40 x 40.
    PWDiagramImage* addPicture(_PWPoint origin) {
        // The folder lives until the method returns, so the picture is still on disk while the
        // diagram reads it.
        const TempFolder folder;
        Picture({40, 40}, {1, 0, 0, 1}).savePNG(folder.file("red.png"));
        PWDiagramImage* picture = nullptr;
        diagram->createDiagramImageFromFile(&picture, origin, folder.file("red.png").c_str());
        return picture;
    }

    /// A table without columns, and its box.
    PWDiagramTable* addBox(const char* name, const char* schema = "shop", _PWPoint origin = {100, 900}) {
        PWModelTable* table = nullptr;
        // EXPECT, as ASSERT returns without a value and so cannot stand in a method that returns a
        // pointer.
        EXPECT_EQ(model->cmdCreateModelTable(&table, name, schema), PWStatusSuccess);
        PWDiagramTable* box = nullptr;
        diagram->createDiagramTableFromModelTable(&box, nullptr, table, origin, true, true);
        return box;
    }

    // Replaces the selection rather than adding to it. The objects are selected in the order
    // given; an empty list just clears the selection.
    void select(const PWDiagram::Objects& objects) {
        diagram->unselectAll();
        for (PWDiagramObject* object : objects) diagram->selectObject(object);
    }

    static GDiagram recordOf(const PWDiagram& saved) {
        GDiagram record;
        EXPECT_EQ(saved.save(&record), PWStatusSuccess);
        return record;
    }

    /// Runs a change that must record one step, and checks that undo and redo go exactly back and forth. The change is
    /// left in place. Returns the step's description, which is its localisation key.
    template <class Change>
    std::string expectOneStep(Change change) {
        const std::string before = snapshot(*model);
        // With 3 steps before the change, 4 must follow it: a change that records nothing leaves
        // 3, one that records two commands leaves 5, and both fail.
        const int steps = model->getUndoCount();
        change();
        EXPECT_EQ(model->getUndoCount(), steps + 1);
        // Read before undo and redo run, while the last entry is still that of the change. The
        // test for an empty list matters because `back()` of an empty vector is undefined.
        const std::string description = host.historyChanges.empty() ? "" : host.historyChanges.back().text;
        const std::string after = snapshot(*model);
        // Without this check a change that does nothing would pass the two comparisons below.
        EXPECT_NE(after, before);
        model->undo();
        EXPECT_EQ(snapshot(*model), before) << "after undo";
        model->redo();
        EXPECT_EQ(snapshot(*model), after) << "after redo";
        return description;
    }

    // The order of these members matters. Each initialiser uses the ones above it: the design
    // fills the model, the drawing needs the filled model, and the lookups need both. Destruction
    // runs the other way, so the host outlives the model that it listens to.
    TestHost host;
    std::unique_ptr<PWModel> model;
    Design design = buildDesign(*model);
    PWDiagram* diagram = drawAll(*model);
    PWDiagramTable* customer = diagram->findDiagramTableByModelTable(design.customer);
    PWDiagramTable* orders = diagram->findDiagramTableByModelTable(design.orders);
    PWDiagramView* viewBox = diagram->findDiagramViewByModelView(design.view);
    PWDiagramRelation* connector = diagram->findDiagramRelationByModelRelation(design.relation);
};

}  // namespace plotweave::test
