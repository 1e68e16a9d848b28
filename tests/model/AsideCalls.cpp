// The rows of what a host reaches beside the records of a model and its diagrams: what a gesture keeps while it is
// under way (the line being drawn, the rubber band, the dragged column, the objects that a layer carries), a viewer's
// pointed page, and a comparison made over the model.

#include <memory>
#include <string>
#include <vector>

#include "model/PublicCalls.h"
#include "plotweave/control/PWViewer.h"
#include "plotweave/diagram/boxes/PWDiagramDragField.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/input/InputState.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramCreateLine.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/sync/PWSyncModel.h"

namespace plotweave::test {

namespace {

/// Calls `call` on the line that a gesture of one of the model's diagrams is drawing, or else on one that the row
/// begins at a drawn point, as the line tool does; that one is now and then completed as the tool completes it: its
/// vertices become a line or an arrow of the diagram.
template <class Call>
void onLineBeingDrawn(Calls& c, Call call) {
    PWDiagram* diagram = c.some<PWDiagram>();
    if (!diagram) return c.draw.note("(nothing to call on)");
    if (PWDiagramCreateLine* drawing = diagram->inputState().lineBeingDrawn.get()) {
        c.draw.note("(under way)");
        return call(*drawing);
    }
    const auto kind = c.draw.flag() ? PWDiagramShapeTypeArrow : PWDiagramShapeTypeLine;
    PWDiagramCreateLine line(diagram, c.draw.point(), kind);
    if (c.draw.flag()) line.ChangeLastPt(c.draw.point());
    call(line);
    if (!c.draw.flag()) return;
    c.draw.note("(completed)");
    line.mouseUp(c.event());
    std::vector<_PWPoint> vertices = *line.getVertices();
    if (kind == PWDiagramShapeTypeArrow) {
        static_cast<void>(diagram->cmdCreateDiagramArrow(nullptr, &vertices));
    } else {
        static_cast<void>(diagram->cmdCreateDiagramLine(nullptr, &vertices));
    }
}

/// A row of a member of the line being drawn that takes an event.
Call lineInput(std::string key, void (PWDiagramCreateLine::*member)(_PWEvent)) {
    return {std::move(key),
            [member](Calls& c) { onLineBeingDrawn(c, [&](PWDiagramCreateLine& line) { (line.*member)(c.event()); }); }};
}

}  // namespace

std::vector<Call> asideCalls() {
    using L = PWDiagramCreateLine;
    return {
        lineInput("PWDiagramCreateLine::mouseMove(_PWEvent)", &L::mouseMove),
        lineInput("PWDiagramCreateLine::mouseUp(_PWEvent)", &L::mouseUp),
        lineInput("PWDiagramCreateLine::keyDown(_PWEvent)", &L::keyDown),
        lineInput("PWDiagramCreateLine::keyUp(_PWEvent)", &L::keyUp),
        {"PWDiagramCreateLine::addVertex(bool)",
         [](Calls& c) { onLineBeingDrawn(c, [&](L& line) { c.draw.logged(line.addVertex(c.draw.flag())); }); }},
        {"PWDiagramCreateLine::removeLastVertex()",
         [](Calls& c) { onLineBeingDrawn(c, [&](L& line) { c.draw.logged(line.removeLastVertex()); }); }},
        {"PWDiagramCreateLine::ChangeLastPt(_PWPoint)",
         [](Calls& c) { onLineBeingDrawn(c, [&](L& line) { line.ChangeLastPt(c.draw.point()); }); }},
        {"PWDiagramCreateLine::invalidateLine()",
         [](Calls& c) { onLineBeingDrawn(c, [&](L& line) { line.invalidateLine(); }); }},
        {"PWDiagramCreateLine::storeObjectColor(PWColor)",
         [](Calls& c) {
             onLineBeingDrawn(c, [&](L& line) { static_cast<void>(line.storeObjectColor(c.draw.color())); });
         }},
        // The rubber band, cleared whether or not it is being drawn.
        {"PWDiagram::MultipleSelection::clear()",
         [](Calls& c) {
             PWDiagram* diagram = c.some<PWDiagram>();
             if (!diagram) return c.draw.note("(nothing to call on)");
             diagram->inputState().rubberBand.clear();
         }},
        // The column being dragged out of a box, or one that the row drags out of a drawn box while none is.
        {"PWDiagramDragField::storeObjectColor(PWColor)",
         [](Calls& c) {
             PWDiagramTable* box = c.some<PWDiagramTable>();
             if (!box) return c.draw.note("(nothing to call on)");
             if (PWDiagramDragField* dragged = box->getDiagram()->getDragField()) {
                 c.draw.note("(under way)");
                 static_cast<void>(dragged->storeObjectColor(c.draw.color()));
                 return;
             }
             PWDiagramDragField dragged(box, box->getDiagram(), c.draw.point());
             static_cast<void>(dragged.storeObjectColor(c.draw.color()));
         }},
        // What a layer's drag carries, which is then without the object: one that it carries, or any, or none.
        {"PWDiagramLayer::forgetObject(PWDiagramObject*)",
         [](Calls& c) {
             const std::vector<PWDiagramObject*>& carried = PWDiagramLayer::m_relatedObjects;
             PWDiagramObject* object =
                 !carried.empty() && c.draw.flag() ? c.draw.pick(carried) : c.some<PWDiagramObject>();
             PWDiagramLayer::forgetObject(object);
         }},
        {"ViewerAccess::forgetPointedPage(PWViewer&)", [](Calls& c) { ViewerAccess::forgetPointedPage(c.viewer); }},
        // A comparison of the design, with a target that the host has left empty, now and then run.
        {"createSyncModel(PWModel*, DatabaseType, int, ServerEdition, const std::string&)",
         [](Calls& c) {
             const Argument<std::string> schema(c);
             const std::unique_ptr<PWSyncModel, void (*)(PWSyncModel*)> sync(
                 createSyncModel(&c.model, c.model.getDatabaseType(), c.draw.number(30),
                                 Argument<ServerEdition>(c).get(), schema.get()),
                 &freeSyncModel);
             if (sync && c.draw.flag()) {
                 c.draw.note("(compared)");
                 static_cast<void>(sync->compare());
             }
         },
         true},
    };
}

}  // namespace plotweave::test
