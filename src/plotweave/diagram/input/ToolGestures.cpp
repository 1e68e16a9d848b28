// The hand, and the tools that make one object and then give way to the select tool.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Polyline.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/input/Gesture.h"
#include "plotweave/diagram/input/InputState.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramCreateLine.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/graphics/Viewport.h"
#include "plotweave/model/PWModel.h"

namespace plotweave {
namespace {

// The creation commands of PWDiagram as member pointers. Object is deduced from the command that
// pressWithTool passes, and the new object comes back through the first argument.
template <class Object>
using Creator = PWStatus (PWDiagram::*)(Object**, _PWPoint);
template <class Box>
using BoxCreator = PWStatus (PWDiagram::*)(Box**, _PWPoint, CMDList*);

// Callers set their pointer to null before the creation command, so null here means that nothing
// was made.
void selectIfMade(PWDiagramObject* object) {
    if (object) object->setSelected(true);
}

// Moves the sheet origin while the pointer is held. It derives from Gesture and not from Creation,
// so its release does not change the tool.
class Pan : public Gesture {
public:
    Pan(PWDiagram& diagram, const _PWEvent& press)
        : Gesture(diagram), m_pressPoint(press.point), m_origin(press.control->getSheetOrigin()) {}

    bool drag(const _PWEvent& event) override {
        // The pointer may lie anywhere that an int reaches, and so its way from the press may not fit in one.
        const double zoom = event.control->getZoomRatio();
        // Counts from the press, not from the last drag, so rounding does not add up over a long
        // pan. With origin 100, press 400, pointer 300 and zoom 2 the result is 100 - 100 / 2 =
        // 50.
        const auto along = [&](int origin, int pointer, int press) {
            return truncated(origin + (static_cast<double>(pointer) - press) / zoom);
        };
        event.control->setSheetOrigin(
            {along(m_origin.x, event.point.x, m_pressPoint.x), along(m_origin.y, event.point.y, m_pressPoint.y)});
        return false;
    }

private:
    _PWPoint m_pressPoint;  ///< In control pixels, since the sheet moves under the pointer.
    _PWPoint m_origin;
};

/// By itself, the rest of a press that has already made its object.
class Creation : public Gesture {
public:
    explicit Creation(PWDiagram& diagram) : Gesture(diagram) {}

    // Final, so that a derived tool puts its work into complete() and cannot lose the return to
    // the select tool. The object is made first, while the creating tool is still set.
    void release(const _PWEvent& event) final {
        complete(event);
        event.control->setPWMode(PWModeSelect);
    }

private:
    virtual void complete(const _PWEvent& /*event*/) {}
};

// Draws a rectangle that lives in the diagram's input state. It has a value from the constructor
// until cancel(), and drag(), repaint() and complete() read it without a test in that span.
class LayerDrawing : public Creation {
public:
    LayerDrawing(PWDiagram& diagram, _PWPoint point) : Creation(diagram), m_rect(diagram.inputState().layerBeingDrawn) {
        m_rect = {point, {}};
    }

    bool drag(const _PWEvent& event) override {
        // The size may be negative: from origin (100, 100) to pointer (60, 130) it is (-40, 30).
        // Hence repaint() and complete() pass the rectangle through PWFlipRect.
        const _PWPoint way =
            polyline::clampToSheet(event.getMousePoint(), m_diagram.getRealSheetSize()) - m_rect->origin;
        // Marks the old outline before the size changes, and the call below marks the new one.
        // Without this one, a shrinking rectangle would leave its old edge on the screen.
        repaint();
        m_rect->size = {way.x, way.y};
        repaint();
        return true;
    }

    void cancel() override {
        // Must come before the reset, since it reads the rectangle.
        repaint();
        m_rect.reset();
    }

    bool showsAtPress() const override { return true; }

private:
    void complete(const _PWEvent& /*event*/) override {
        // The frame lies this far outside the border that was drawn.
        constexpr int kMargin = 4;
        // A copy, because cancel() empties the shared rectangle on the next line.
        _PWRect frame = PWFlipRect(*m_rect);
        cancel();
        // Grows only where the corner stays above zero: a left edge at 5 goes to 1, while one at 4
        // leaves the frame as drawn. A press without a drag gives an empty frame, which goes to
        // the command unchanged.
        if (PWMinX(frame) > kMargin && PWMinY(frame) > kMargin && !PWIsEmptyRect(frame)) {
            frame = PWInsetRect(frame, -kMargin, -kMargin);
        }
        PWDiagramLayer* layer = nullptr;
        m_diagram.cmdCreateDiagramLayer(&layer, frame);
        selectIfMade(layer);
    }

    /// The outline shows even while the rectangle has no area.
    void repaint() { m_diagram.addDirtyRect(PWInsetRect(PWFlipRect(*m_rect), -1, -1)); }

    std::optional<_PWRect>& m_rect;
};

// Builds a line or arrow in the input state's slot. The slot is filled by the constructor and
// emptied by takeLine(), after which no other method here may use it.
class LineDrawing : public Creation {
public:
    LineDrawing(PWDiagram& diagram, _PWPoint point, PWDiagramShapeType kind)
        : Creation(diagram), m_line(diagram.inputState().lineBeingDrawn) {
        m_line = std::make_unique<PWDiagramCreateLine>(&diagram, point, kind);
    }

    bool drag(const _PWEvent& event) override {
        m_line->mouseMove(event);
        return true;
    }

    void key(const _PWEvent& event) override {
        if (event.type == PWEventKeyDown) {
            m_line->keyDown(event);
        } else {
            m_line->keyUp(event);
        }
    }

    bool stepBack(const _PWEvent& event) override {
        // With no vertex to take back, the mode stays untouched and the caller gets false.
        if (!m_line->removeLastVertex()) return false;
        // The viewer has taken Escape for a return to the select tool.
        const auto shape = static_cast<PWModeShape>(m_line->getShapeType());
        // The shape is read from the line itself, so that drawing goes on with the kind it began
        // with.
        event.control->setPWMode(PWModeDrawShape);
        event.control->setPWModeShape(shape);
        return true;
    }

    // The returned pointer is dropped at once, which destroys the unfinished line.
    void cancel() override { takeLine(); }
    bool showsAtPress() const override { return true; }

private:
    void complete(const _PWEvent& event) override {
        // The slot is already empty while the release and the creation command run; the line
        // itself lives until this method returns.
        const std::unique_ptr<PWDiagramCreateLine> drawn = takeLine();
        drawn->mouseUp(event);
        // Copied after mouseUp, so that whatever the release does to the vertices is included.
        std::vector<_PWPoint> vertices = *drawn->getVertices();
        if (drawn->getShapeType() == PWDiagramShapeTypeArrow) {
            PWDiagramArrow* arrow = nullptr;
            m_diagram.cmdCreateDiagramArrow(&arrow, &vertices);
            selectIfMade(arrow);
        } else {
            PWDiagramLine* line = nullptr;
            m_diagram.cmdCreateDiagramLine(&line, &vertices);
            selectIfMade(line);
        }
    }

    // Invalidates first, because the move leaves the slot null.
    std::unique_ptr<PWDiagramCreateLine> takeLine() {
        m_line->invalidateSurface();
        return std::move(m_line);
    }

    std::unique_ptr<PWDiagramCreateLine>& m_line;
};

/// The creation is linked together with the name that the edit gives.
template <class Box>
void placeBox(PWDiagram& diagram, const _PWEvent& press, BoxCreator<Box> create) {
    Box* box = nullptr;
    CMDList commands;
    (diagram.*create)(&box, press.getMousePoint(), &commands);
    // When creation fails there is nothing to select or edit, yet pressWithTool still returns a
    // Creation, so the release goes back to the select tool.
    if (!box) return;
    box->setTempCmds(&commands);
    box->setSelected(true);
    box->editField(press.control, PWBoxRowTitle, false);
}

// Like placeBox, but these commands take no list, so the creation is not handed on to the edit.
template <class Note>
void placeText(PWDiagram& diagram, const _PWEvent& press, Creator<Note> create) {
    Note* note = nullptr;
    (diagram.*create)(&note, press.getMousePoint());
    if (!note) return;
    note->setSelected(true);
    note->editNote(press.control, false);
}

/// The host's file dialog may swallow the release, so this tool ends at the press.
void placeImage(PWDiagram& diagram, const _PWEvent& press) {
    PWDiagramImage* image = nullptr;
    const PWStatus status = diagram.cmdCreateDiagramImage(&image, press.getMousePoint());
    // The status and the pointer are looked at separately: the status decides on the message, the
    // pointer on the selection.
    if (failed(status)) diagram.getModel()->DoCallback(PWMessageOperationFailed, 0, status);
    selectIfMade(image);
    press.control->setPWMode(PWModeSelect);
}

// Lines and arrows take shape during the drag and are created at the release. Other kinds are
// created here at the press, and the plain Creation is left only to change the tool.
std::unique_ptr<Gesture> pressWithShapeTool(PWDiagram& diagram, const _PWEvent& press) {
    const auto kind = static_cast<PWDiagramShapeType>(press.control->getPWModeShape());
    if (kind == PWDiagramShapeTypeLine || kind == PWDiagramShapeTypeArrow) {
        return std::make_unique<LineDrawing>(diagram, press.getMousePoint(), kind);
    }
    PWDiagramShape* figure = nullptr;
    diagram.cmdCreateDiagramShape(&figure, press.getMousePoint(), kind);
    selectIfMade(figure);
    return std::make_unique<Creation>(diagram);
}

}  // namespace

// Starts the gesture for a press with `tool`. Null means that the rest of the press has no
// gesture, either because the work is done, as with an image, or because the mode has no tool
// here.
std::unique_ptr<Gesture> pressWithTool(PWDiagram& diagram, const _PWEvent& press, PWMode tool) {
    // The hand and the relation tool branch off before the selection is cleared, so panning keeps
    // it.
    if (tool == PWModeHand || tool == PWModeTemporaryHand) return std::make_unique<Pan>(diagram, press);
    if (tool == PWModeRelation) return pressWithRelationTool(diagram, press);

    diagram.clearObjectSelection();
    switch (tool) {
        case PWModeTable: placeBox(diagram, press, &PWDiagram::cmdCreateDiagramTable); break;
        case PWModeView: placeBox(diagram, press, &PWDiagram::cmdCreateDiagramView); break;
        case PWModeNote: placeText(diagram, press, &PWDiagram::cmdCreateDiagramNote); break;
        case PWModeLabel: placeText(diagram, press, &PWDiagram::cmdCreateDiagramLabel); break;
        case PWModeImage: placeImage(diagram, press); return nullptr;
        case PWModeLayer: return std::make_unique<LayerDrawing>(diagram, press.getMousePoint());
        case PWModeDrawShape: return pressWithShapeTool(diagram, press);
        default: return nullptr;
    }
    return std::make_unique<Creation>(diagram);
}

}  // namespace plotweave
