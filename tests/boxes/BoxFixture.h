/*
 * Gives box and connector tests a model with one active diagram and a viewer, with helpers to fill
 * them and to play mouse and key events. Tables and views are made in the model first and then
 * shown as boxes, and a foreign key between two shown tables brings its connector. The helpers
 * that make model objects clear the undo history afterwards, so a test counts its own steps.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"
#include "support/Printers.h"
#include "support/TestViewer.h"

namespace plotweave::test {

/// An empty MySQL diagram in a viewer. Events go straight to the object under test, as the diagram forwards them.
class BoxFixture : public testing::Test {
protected:
    using Names = std::vector<std::string>;
    using Points = std::vector<_PWPoint>;

    // The host listens before the diagram is made, so it is in place for that too. It hears the
    // model; what a control is told is counted by the viewer's own host.
    BoxFixture() {
        host.listenTo(*model);
        model->createDiagram(&diagram, "main");
        model->setActiveDiagram(diagram);
        viewer.setModel(model.get());
    }

    PWModelTable* addTable(const char* name, const Names& columns = {}, const char* schema = "") {
        PWModelTable* table = nullptr;
        model->cmdCreateModelTable(&table, name, schema);
        for (const std::string& column : columns) {
            PWModelField* field = nullptr;
            table->createModelField(&field, column.c_str());
            field->setType("int");
        }
        // Setup must not count as a step: tests expect an undo count of 1 after their first
        // command.
        model->resetHistory();
        return table;
    }

    PWDiagramTable* show(PWModelTable* table, _PWPoint origin) {
        PWDiagramTable* box = nullptr;
        diagram->createDiagramTableFromModelTable(&box, nullptr, table, origin, true, true);
        return box;
    }

    PWDiagramTable* addBox(const char* name, _PWPoint origin = {100, 100}, const Names& columns = {"a", "b", "c"}) {
        return show(addTable(name, columns), origin);
    }

    PWDiagramView* addViewBox(const char* name, const char* select, _PWPoint origin, const char* schema = "") {
        PWModelView* view = nullptr;
        model->cmdCreateModelView(&view, name, schema);
        view->cmdSetSelectSQL(select);
        model->resetHistory();
        PWDiagramView* box = nullptr;
        diagram->createDiagramViewFromModelView(&box, nullptr, view, origin, true);
        return box;
    }

    /// A foreign key between the first columns of the two tables.
    PWModelRelation* relate(PWModelTable* source, PWModelTable* target) {
        PWModelRelation* relation = nullptr;
        model->cmdCreateModelRelation(&relation, nullptr, nullptr, source, target, true);
        relation->addSourceField(source->modelFieldAtIndex(0));
        relation->addTargetField(target->modelFieldAtIndex(0));
        model->resetHistory();
        return relation;
    }

    // Both tables need boxes before this call: the connector is looked up here, not made, so it
    // has to have come with the new relation.
    PWDiagramRelation* connect(PWDiagramTable* source, PWDiagramTable* target) {
        return diagram->findDiagramRelationByModelRelation(relate(source->getModelTable(), target->getModelTable()));
    }

    static Names columnsOf(const PWDiagramTable* box) {
        Names names;
        for (const PWModelField* column : *box->getModelTable()->getFields()) names.push_back(column->nameText());
        return names;
    }

    static _PWPoint middleOf(_PWRect rect) { return {PWMidX(rect), PWMidY(rect)}; }
    // The row may lie past the last column: with three columns, row 4 gives a point in the blank
    // space below them.
    static _PWPoint onRow(const PWDiagramTable* box, int row) { return middleOf(box->getRectAtColumIndex(row)); }

    void press(PWDiagramObject* object, _PWPoint point, unsigned modifiers = 0) {
        object->mouseDown(viewer.eventAt(PWEventLeftMouseDown, point, modifiers), object->actionInPt(point));
        // This second query sees the state that the press left, such as a new bend under the
        // pointer; its result is dropped.
        object->actionInPt(point);
    }
    void drag(PWDiagramObject* object, _PWPoint point, unsigned modifiers = 0) {
        // Dragging and hovering both arrive through mouseMove, and the type of the event tells
        // them apart.
        object->mouseMove(viewer.eventAt(PWEventLeftMouseDragged, point, modifiers));
    }
    void hover(PWDiagramObject* object, _PWPoint point, unsigned modifiers = 0) {
        object->mouseMove(viewer.eventAt(PWEventMouseMoved, point, modifiers));
    }
    void release(PWDiagramObject* object, _PWPoint point) {
        object->mouseUp(viewer.eventAt(PWEventLeftMouseUp, point));
    }
    void pressKey(PWDiagramObject* object, PWKey key, _PWPoint pointer = {}) {
        _PWEvent event = viewer.eventAt(PWEventKeyDown, pointer);
        event.key = key;
        object->keyDown(event);
    }

    // Members are destroyed in reverse order, so the viewer ends before the model it shows, and
    // the model before the host that listens to it.
    TestHost host;
    std::unique_ptr<PWModel> model = makeModel(DatabaseTypeMySQL);
    PWDiagram* diagram = nullptr;
    TestViewer viewer;
};

}  // namespace plotweave::test
