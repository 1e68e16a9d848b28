// The input that concerns the window rather than the diagram: tool keys, zooming, scrolling and preview pages.
// The host's callback may switch or delete the diagram, so it is asked for anew after every message.

#include <algorithm>
#include <iterator>

#include "plotweave/control/PWViewer.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/output/Renderer.h"

using namespace plotweave;

namespace {

// Each handler stops whatever the viewer was waiting for where that matters, does the window's own
// part of the work and passes the event to the active diagram; the wheel alone is dealt with
// entirely here. Presses and moves meet in the pointed page: moving with Shift in the preview sets
// it, and the next press opens it. The space key borrows the hand tool and shows the page numbers,
// and its release undoes both. The borrowed hand relies on the former tool being saved before the
// switch.
constexpr int kSheetUnitsPerWheelStep = 4;
// MySQL got views in 5.0; versions are compared in the server's numeric form, where 50000 is
// 5.0.0.
constexpr int kFirstMySQLWithViews = 50000;

struct ToolKey {
    char letter;
    PWMode tool;
};

constexpr ToolKey kToolKeys[] = {
    {'H', PWModeHand},  {'R', PWModeRelation}, {'T', PWModeTable},     {'L', PWModeLayer}, {'N', PWModeNote},
    {'A', PWModeLabel}, {'I', PWModeImage},    {'S', PWModeDrawShape}, {'V', PWModeView},
};

// Hand and relation go with any model, the rest need a document. Views also need the physical
// level and, on MySQL, version 5.0: a physical MySQL model at 40100 refuses V, while one for
// another database takes it whatever its version.
bool offersTool(const PWModel& model, PWMode tool) {
    if (tool == PWModeHand || tool == PWModeRelation) return true;
    if (model.getModelType() != PWModelTypeDocument) return false;
    if (tool != PWModeView) return true;
    return model.getModelLevel() == PWModelLevelPhysical &&
           (model.getDatabaseType() != DatabaseTypeMySQL || model.getDatabaseVersion() >= kFirstMySQLWithViews);
}

bool isHand(PWMode mode) {
    return mode == PWModeHand || mode == PWModeTemporaryHand;
}

void handOn(const PWViewer& viewer, void (PWDiagram::*handler)(_PWEvent), _PWEvent event) {
    if (PWDiagram* diagram = viewer.getActiveDiagram()) (diagram->*handler)(event);
}

void zoomByKey(PWViewer& viewer, int key) {
    if (key == PWKeyPlus || key == PWKeyKeypadPlus) viewer.zoomIn();
    if (key == PWKeyMinus || key == PWKeyKeypadMinus) viewer.zoomOut();
    if (key == PWKeyZero || key == PWKeyKeypadZero) viewer.zoomReset();
}

}  // namespace

void PWViewer::mouseDown(_PWEvent event) {
    interruptWaiting();
    notePress();
    if (!getActiveDiagram()) return;
    // The diagram sees the press while the preview is still on; opening the page below switches it
    // off.
    handOn(*this, &PWDiagram::mouseDown, event);
    if (isHand(getPWMode())) notifyCursorChanged(PWCursorClosedHand);
    if (isInPreview() && m_pointedPage >= 0) openPointedPage();
}

void PWViewer::openPointedPage() {
    // Copied first, because the callback and the change of mode below may move the pointed page.
    const int page = m_pointedPage;
    DoCallback(PWMessagePreviewPageClicked);
    if (PWModel* model = getModel()) model->setPreviewMode(false);
    const PWDiagram* diagram = getActiveDiagram();
    if (!diagram) return;
    // Rounding toward zero stops one unit short of every page but those of the first row and column.
    const _PWPoint corner = pageCorner(*diagram, page);
    // The origin is the negated corner: a corner at 780 gives truncated(-779.5), which is -779,
    // and a corner at 0 gives 0.
    setSheetOrigin({truncated(0.5 - corner.x), truncated(0.5 - corner.y)});
}

void PWViewer::mouseMove(_PWEvent event) {
    handOn(*this, &PWDiagram::mouseMove, event);
    if (!getActiveDiagram() || !isInPreview()) return;
    // Without Shift, or with another modifier beside it, the move clears the pointed page.
    pointAtPage(event.modifiers == PWModifierShift ? getPreviewPageWithPoint(event.point) : kNoPage);
}

void PWViewer::pointAtPage(int page) {
    if (page == m_pointedPage) return;
    // The pointed page shows its number, so both the page left and the page entered need painting.
    // The old one must be measured before it is overwritten.
    const _PWRect changed = PWUnionRect(getPreviewPageRectOfPage(m_pointedPage), getPreviewPageRectOfPage(page));
    m_pointedPage = page;
    notifyDirtyRect(controlToSheet(changed));
    notifyCursorChanged(page >= 0 ? PWCursorPointingHand : PWCursorOpenHand);
}

void PWViewer::mouseUp(_PWEvent event) {
    handOn(*this, &PWDiagram::mouseUp, event);
    // The diagram has already handled the release with the hand still in force. Whichever comes
    // first, this or the release of the space key, gives the former tool back.
    if (event.type == PWEventLeftMouseUp) endTemporaryHand();
    if (isHand(getPWMode())) notifyCursorChanged(PWCursorOpenHand);
}

void PWViewer::endTemporaryHand() {
    if (!isInPreview() && getPWMode() == PWModeTemporaryHand) setPWMode(getPWOrigMode());
}

void PWViewer::mouseEnter(_PWEvent event) {
    handOn(*this, &PWDiagram::mouseEnter, event);
}

void PWViewer::mouseLeave(_PWEvent event) {
    handOn(*this, &PWDiagram::mouseLeave, event);
}

void PWViewer::mouseDoubleClick(_PWEvent event) {
    interruptWaiting();
    handOn(*this, &PWDiagram::mouseDoubleClick, event);
    noteDoubleClick();
}

void PWViewer::mouseWheel(_PWEvent event) {
    interruptWaiting();
    if (event.modifiers != PWModifierCommand) {
        // Deltas of 2 across and 3 down move the origin by -8 and +12 sheet units, so the distance
        // on screen grows with the zoom.
        setSheetOrigin(getSheetOrigin() +
                       _PWPoint{-kSheetUnitsPerWheelStep * event.deltaX, kSheetUnitsPerWheelStep * event.deltaY});
    } else if (event.deltaY > 0) {
        zoomIn();
    } else if (event.deltaY < 0) {
        zoomOut();
    }
}

void PWViewer::keyDown(_PWEvent event) {
    interruptWaiting();
    if (!getActiveDiagram()) return;
    if (event.type == PWEventKeyDown) {
        if (event.modifiers == PWModifierNone) chooseTool(event.key);
        // Equality means Command alone; with a second modifier held, the key does not zoom.
        if (event.modifiers == PWModifierCommand) zoomByKey(*this, event.key);
        if (event.key == PWKeySpace) showPageNumbers(true);
    }
    handOn(*this, &PWDiagram::keyDown, event);
}

void PWViewer::chooseTool(int key) {
    if (key == PWKeyEscape) return setPWMode(PWModeSelect);
    // A held space key repeats. Without this, the repeat would save the temporary hand as the tool
    // to return to.
    if (getPWMode() == PWModeTemporaryHand) return;
    if (key == PWKeySpace) {
        setPWOrigMode(getPWMode());
        return setPWMode(PWModeTemporaryHand);
    }
    // Folds ASCII letters to the capitals of the table: 'h' is 104 - 97 + 65 = 72, 'H'.
    const int capital = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    const auto* match = std::ranges::find(kToolKeys, capital, &ToolKey::letter);
    if (match == std::end(kToolKeys) || !offersTool(*getModel(), match->tool)) return;
    setPWMode(match->tool);
    setPWModeShape(getPreviousPWModeShape());
}

void PWViewer::showPageNumbers(bool show) {
    // Repeats of a held key end here, so they do not repaint the window.
    if (!isInPreview() || show == m_showPageNumbers) return;
    m_showPageNumbers = show;
    notifyDirtyRect(controlToSheet(PWIntersectionRect(getSheetRect(), getControlRect())));
}

void PWViewer::keyUp(_PWEvent event) {
    if (!getActiveDiagram()) return;
    if (event.type == PWEventKeyUp) {
        if (event.key == PWKeySpace && event.modifiers == PWModifierNone) endTemporaryHand();
        // Unlike the temporary hand, the numbers go whatever modifiers are held.
        if (event.key == PWKeySpace) showPageNumbers(false);
        if (event.key == PWKeyConstrain && isInPreview()) pointAtPage(kNoPage);
    }
    handOn(*this, &PWDiagram::keyUp, event);
}
