/*
 * Gives tests a model with one active diagram and a viewer, helpers that create objects on that
 * diagram, and helpers that send mouse and key events to an object or paint it. The add helpers go
 * through make, which checks the status and returns the object. A simulated drag is press, dragTo,
 * release, in this order and on the same object.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramFigure.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/Printers.h"
#include "support/TempFolder.h"
#include "support/TestViewer.h"

namespace plotweave::test {

using Points = std::vector<_PWPoint>;

inline constexpr PWColor kRed = {1, 0, 0, 1};

// Tests that loop over this list, such as the record tests, take in a type as soon as it is added
// here.
inline constexpr PWDiagramShapeType kFigureTypes[] = {
    PWDiagramShapeTypeRectangle, PWDiagramShapeTypeEllipse, PWDiagramShapeTypeUser,
    PWDiagramShapeTypeDatabase,  PWDiagramShapeTypeCloud,   PWDiagramShapeTypeTrigger,
    PWDiagramShapeTypeServer,    PWDiagramShapeTypeDesktop, PWDiagramShapeTypeMobile,
};

/// One diagram without grid snapping, in a viewer. Events go straight to the object under test.
class SheetFixture : public ::testing::Test {
protected:
    // Snapping is turned off before a test places anything, so coordinates stay as given.
    SheetFixture() {
        model.setDatabaseType(DatabaseTypeMySQL);
        model.setSnapToGrid(false);
        model.setHighlight(true);
        model.createDiagram(&diagram, "Sheet");
        model.setActiveDiagram(diagram);
        viewer.setModel(&model);
    }

    _PWSize sheet() const { return diagram->getRealSheetSize(); }
    int undoSteps() const { return model.getUndoManager()->getUndoCount(); }

    // Calls a create method of the diagram through a member pointer, with the new object's address
    // as first argument. Default arguments do not work through such a pointer, so callers pass
    // each parameter. If creation fails without setting the object, the result is null.
    template <class Object, class Create, class... Arguments>
    Object* make(Create create, const Arguments&... arguments) {
        Object* object = nullptr;
        EXPECT_EQ((diagram->*create)(&object, arguments...), PWStatusSuccess);
        return object;
    }

    PWDiagramNote* addNote(_PWPoint at) { return make<PWDiagramNote>(&PWDiagram::createDiagramNote, at, "Note"); }
    PWDiagramLabel* addLabel(_PWPoint at) { return make<PWDiagramLabel>(&PWDiagram::createDiagramLabel, at, "Label"); }
    PWDiagramLayer* addLayer(_PWRect at) { return make<PWDiagramLayer>(&PWDiagram::createDiagramLayer, at, "Layer"); }
    // The points are passed by address and live until this helper returns.
    PWDiagramLine* addLine(Points at) { return make<PWDiagramLine>(&PWDiagram::createDiagramLine, &at, "Line"); }
    PWDiagramArrow* addArrow(Points at) { return make<PWDiagramArrow>(&PWDiagram::createDiagramArrow, &at, "Arrow"); }
    PWDiagramShape* addFigure(PWDiagramShapeType type, _PWPoint at) {
        return make<PWDiagramShape>(&PWDiagram::createDiagramShape, at, "Figure", type);
    }
    PWDiagramImage* addImage(_PWPoint at, _PWSize size) {
        return make<PWDiagramImage>(&PWDiagram::createDiagramImageFromStream, at, "Picture", redPNG(size));
    }

    /// A named connector between two new table boxes.
    PWDiagramRelation* addConnectedBoxes(_PWPoint source, _PWPoint target) {
        PWModelTable* child = addTable("child", source);
        PWModelTable* parent = addTable("parent", target);
        PWModelRelation* relation = nullptr;
        model.createModelAndDiagramRelations(&relation, "fk", nullptr, child, parent, false, nullptr);
        // Both boxes must be on the diagram before the relation is made, since the connector is
        // looked up there by its relation.
        PWDiagramRelation* connector = diagram->findDiagramRelationByModelRelation(relation);
        connector->getLinkedName()->setVisible(true);
        return connector;
    }

    static std::string redPNG(_PWSize size) {
        const TempFolder folder;
        Picture(size, kRed).savePNG(folder.file("red.png"));
        // The bytes are read into the result before the folder goes out of scope.
        return readFile(folder.file("red.png"));
    }

    /// A press as the diagram forwards it: it asks for the action again afterwards.
    void press(PWDiagramObject* object, _PWPoint at, std::uint32_t modifiers = 0) {
        // The first press on an unselected object passes PWObjectActionPressed. Once selected, the
        // object is asked what lies at the point, so a second press there can mean, for example, a
        // resize.
        object->mouseDown(viewer.eventAt(PWEventLeftMouseDown, at, modifiers),
                          object->getSelected() ? object->actionInPt(at) : PWObjectActionPressed);
        object->setSelected(true);
        object->actionInPt(at);
    }
    void dragTo(PWDiagramObject* object, _PWPoint at, std::uint32_t modifiers = 0) {
        object->mouseMove(viewer.eventAt(PWEventLeftMouseDragged, at, modifiers));
    }
    void release(PWDiagramObject* object, _PWPoint at) { object->mouseUp(viewer.eventAt(PWEventLeftMouseUp, at)); }

    _PWEvent keyEvent(std::uint16_t key, _PWPoint at = {}, std::uint32_t modifiers = 0) const {
        _PWEvent event = viewer.eventAt(PWEventKeyDown, at, modifiers);
        event.key = key;
        return event;
    }

    /// The object alone, on white.
    static Picture render(PWDiagramObject* object, PWPaintType type = PWPaintTypePNG) {
        Picture picture(PWMakeSize(500, 400));
        object->paint({.type = type, .context = picture.context()}, picture.bounds());
        // A cairo context keeps its first error, so one look after painting covers the whole paint
        // call.
        EXPECT_EQ(cairo_status(picture.context()), CAIRO_STATUS_SUCCESS);
        return picture;
    }

    // The viewer points to the model and is declared after it, so it is destroyed first.
    PWModel model{PWModelTypeDocument, PWModelLevelPhysical};
    PWDiagram* diagram = nullptr;
    TestViewer viewer;

private:
    PWModelTable* addTable(const char* name, _PWPoint at) {
        PWModelTable* table = nullptr;
        model.createModelTable(&table, name);
        diagram->createDiagramTableFromModelTable(nullptr, nullptr, table, at, true, true);
        return table;
    }
};

}  // namespace plotweave::test
