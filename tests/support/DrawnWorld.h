/*
 * Sets up a small drawn model whose parts a test reaches by pointer, and finds the same parts in a
 * record saved from it. The constructor builds the model's objects, draws them, adds the free
 * shapes and then empties the history. The functions at the end edit a record in place, and look
 * only at its first diagram.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramShape.h"
#include "plotweave/diagram/text/PWDiagramNote.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "support/Design.h"
#include "support/SmallDesign.h"

namespace plotweave::test {

/// Two tables joined by a relation, drawn on a diagram with a figure, an arrow and a note.
struct DrawnWorld {
    // The relation has to exist before `drawAll`, which draws its connector, and the second
    // diagram is created after it, so that the drawn one is the first.
    DrawnWorld() {
        t = design.addTable("t");
        u = design.addTable("u");
        design.model.cmdCreateModelRelation(&relation, "fk", nullptr, t, u, false);
        t->cmdCreateModelRule(&rule, "r", nullptr);
        diagram = drawAll(design.model);
        design.model.createDiagram(&second, "Second");
        diagram->cmdCreateDiagramShape(&figure, {40, 40}, PWDiagramShapeTypeRectangle);
        std::vector<_PWPoint> points = {{40, 400}, {300, 400}};
        diagram->cmdCreateDiagramArrow(&arrow, &points);
        diagram->createDiagramNote(&note, {400, 40}, "Note");
        // `front()` needs at least one connector, which the relation between the two drawn tables
        // gives. The cast is unchecked.
        connector = static_cast<PWDiagramRelationBase*>(diagram->getRelations()->toVector().front());
        design.model.resetHistory();
    }

    PWModel& model() { return design.model; }
    // The first column of `t`, so it counts on `addTable` giving the table one.
    PWModelField* column() { return t->modelFieldAtIndex(0); }

    // Holds the model that the pointers below lead into, so they are of use only as long as this
    // object lives.
    SmallDesign design;
    PWModelTable* t = nullptr;
    PWModelTable* u = nullptr;
    PWModelRelation* relation = nullptr;
    PWModelRule* rule = nullptr;
    PWDiagram* diagram = nullptr;
    PWDiagram* second = nullptr;
    PWDiagramShape* figure = nullptr;
    PWDiagramArrow* arrow = nullptr;
    PWDiagramNote* note = nullptr;
    PWDiagramRelationBase* connector = nullptr;
};

// Takes the first custom shape, whatever its kind, so the figure has to come before the arrow in
// the record. The test comes first because a `mutable_` call would create what is absent.
inline GDiagramShapeRectangle& figureOf(GModel& record) {
    for (GDiagramShape& shape : *record.mutable_diagram(0)->mutable_shape()) {
        if (shape.has_customshape()) return *shape.mutable_customshape()->mutable_rectangle();
    }
    throw std::logic_error("no figure");
}

// Tests for the arrow as well, since the figure is a custom shape too.
inline GDiagramShapeArrow& arrowOf(GModel& record) {
    for (GDiagramShape& shape : *record.mutable_diagram(0)->mutable_shape()) {
        if (shape.has_customshape() && shape.customshape().has_arrow())
            return *shape.mutable_customshape()->mutable_arrow();
    }
    throw std::logic_error("no arrow");
}

// Counts on shape 0 being a table's box; `drawAll` draws the tables first.
inline GDiagramTable& boxOf(GModel& record) {
    return *record.mutable_diagram(0)->mutable_shape(0)->mutable_table();
}

}  // namespace plotweave::test
