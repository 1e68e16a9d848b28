// Selecting by dragging over the sheet.

#include <memory>
#include <unordered_set>
#include <utility>

#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramFilter.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/input/Gesture.h"
#include "plotweave/diagram/input/InputState.h"

namespace plotweave {
namespace {

// Flipping twice restores the object, which is how `toggleCaught` and `cancel` take back an
// earlier toggle.
void flipSelection(PWDiagramObject* object) {
    object->setSelected(!object->getSelected());
}

// The band's state is kept in the diagram's input state and is only referred to here. The
// constructor therefore clears what an earlier gesture left, and `release` and `cancel` must leave
// it empty. A plain band replaces the selection, while an additive one toggles what it catches.
class RubberBand : public Gesture {
public:
    RubberBand(PWDiagram& diagram, const _PWEvent& press) : Gesture(diagram), m_band(diagram.inputState().rubberBand) {
        m_band.clear();
        // The band is only armed until the first `drag`. In that state it has no rectangle yet, so
        // `repaint` does nothing, and a press without a move leaves no trace on the sheet.
        m_band.state = Band::Armed;
        m_band.startPoint = press.getMousePoint();
        m_band.additive = press.has(PWModifierCommand);
        if (m_band.additive) {
            m_band.selectionKindAtStart = diagram.getSelectedArrayType();
        } else {
            // This happens at the press already, so a plain click on the sheet deselects
            // everything even if no drag follows.
            diagram.clearObjectSelection();
        }
    }

    bool drag(const _PWEvent& event) override {
        const _PWSize sheet = m_diagram.getRealSheetSize();
        const _PWPoint corners[] = {polyline::clampToSheet(m_band.startPoint, sheet),
                                    polyline::clampToSheet(event.getMousePoint(), sheet)};
        // Called once with the old rectangle and again with the new one, so that the place the
        // band has left is redrawn too. On the first step this call does nothing, since the state
        // is still armed.
        repaint();
        m_band.state = Band::Dragging;
        m_band.rect = polyline::bounds(corners);
        repaint();
        if (m_band.additive) {
            toggleCaught();
        } else {
            selectCaught();
        }
        return true;
    }

    void release(const _PWEvent& /*event*/) override {
        // Must come before the clearing, which would lose the rectangle to redraw.
        repaint();
        m_band.clear();
    }

    void cancel() override {
        repaint();
        // The state is emptied before any selection changes, and the rest works on the copy. A
        // plain band ends with nothing selected, and what was selected before the press does not
        // come back. An additive band flips its toggled objects once more, which restores them.
        // For a plain band that list is empty.
        const Band band = std::exchange(m_band, {});
        if (band.state == Band::Dragging && !band.additive) m_diagram.clearObjectSelection();
        for (PWDiagramObject* object : band.toggledObjects) flipSelection(object);
    }

private:
    using Band = PWDiagram::MultipleSelection;

    void repaint() {
        if (m_band.state == Band::Dragging) m_diagram.addDirtyRect(PWInsetRect(m_band.rect, -1, -1));
    }

    /// Layers come last, since the band takes them only when it has caught nothing else.
    PWDiagram::Objects candidates() const {
        PWDiagram::Objects objects =
            joined({*m_diagram.getShapes(), *m_diagram.getRelations(), *m_diagram.getGroups()});
        // Dimmed objects are left out altogether, so the band neither selects nor deselects them.
        std::erase_if(objects, [](const PWDiagramObject* object) { return isDimmedByFilter(*object); });
        return objects;
    }

    // Every step judges all candidates anew, so an object that the band has left is deselected
    // again. If the band first catches just a layer and then a table too, the table sets
    // `hasShapes`, and the layer, which comes later, is deselected. Connectors count for
    // `hasShapes` as well.
    void selectCaught() {
        bool hasShapes = false;
        for (PWDiagramObject* object : candidates()) {
            const bool isLayer = object->getObjectType() == PWDiagramObjectTypeLayer;
            const bool caught = object->inRect(m_band.rect) && !(isLayer && hasShapes);
            // An invisible object inside the band keeps its state and does not set `hasShapes`, so
            // it cannot keep a layer from being caught.
            if (caught && !object->getVisible()) continue;
            if (caught != object->getSelected()) object->setSelected(caught);
            hasShapes = hasShapes || (caught && !isLayer);
        }
    }

    // Compares what the band catches now with what it had toggled in the step before, and flips
    // only the difference. An object that enters in step 2, stays in step 3 and leaves in step 4
    // is flipped in steps 2 and 4, and so ends as it began.
    void toggleCaught() {
        const PWDiagram::Objects before = std::exchange(m_band.toggledObjects, {});
        const std::unordered_set<const PWDiagramObject*> toggled(before.begin(), before.end());
        int kind = m_band.selectionKindAtStart;
        // If nothing was selected at the press, the kind comes from what earlier steps have
        // selected, if anything.
        if (kind == PWArrayTypeNone) kind = m_diagram.getSelectedArrayType();

        for (PWDiagramObject* object : candidates()) {
            const bool wasToggled = toggled.contains(object);
            // An object toggled in the step before stays toggled while the band touches it,
            // whatever its kind. The kind is checked only for newcomers.
            const bool toggles = object->inRect(m_band.rect) &&
                                 (wasToggled || kind == PWArrayTypeNone || kind == m_diagram.getArrayType(object));
            if (toggles) m_band.toggledObjects.push_back(object);
            if (toggles == wasToggled) continue;
            flipSelection(object);
            // The first object to become selected settles the kind for those after it in the same
            // step. As layers come last, a band over a table and a layer takes the table.
            if (toggles && object->getSelected()) kind = m_diagram.getArrayType(object);
        }
    }

    Band& m_band;
};

}  // namespace

std::unique_ptr<Gesture> pressOnEmptySheet(PWDiagram& diagram, const _PWEvent& press) {
    return std::make_unique<RubberBand>(diagram, press);
}

}  // namespace plotweave
