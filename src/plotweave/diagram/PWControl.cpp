/*
 * Links a model's active diagram to the host's window: requests go out as callback messages, and
 * coordinates pass between sheet units and control pixels through the viewport. Attaching a model
 * registers the control with it, and destroying the control removes it there, so neither list nor
 * stored views keep its address. Tool changes store the new state first and then tell the host,
 * which may read it back during the call. Painting wraps the host's context in a canvas before it
 * reaches `paint`.
 */
#include "plotweave/diagram/PWControl.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "plotweave/base/Ranges.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/HostCanvas.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/platform/PWPlatform.h"

using namespace plotweave;

namespace {

/// Pixels around a dirty rectangle, before scaling, for what antialiasing and rounding spill over it.
constexpr double kRepaintMargin = 3;

/// Indexed by `PWMode`.
constexpr PWCursor kToolCursors[] = {
    PWCursorArrow, PWCursorOpenHand, PWCursorOpenHand, PWCursorTable, PWCursorLayer, PWCursorNote,
    PWCursorLabel, PWCursorRelation, PWCursorImage,    PWCursorShape, PWCursorView,
};

/// Indexed by `PWModeShape`.
constexpr PWCursor kShapeCursors[] = {
    PWCursorArrow,         PWCursorShapeRectangle, PWCursorShapeEllipse, PWCursorShapeUser,
    PWCursorShapeDatabase, PWCursorShapeCloud,     PWCursorShapeTrigger, PWCursorShapeLine,
    PWCursorShapeArrow,    PWCursorShapeServer,    PWCursorShapeDesktop, PWCursorShapeMobile,
};

PWCursor cursorAt(std::span<const PWCursor> cursors, std::size_t index) {
    // An index past the table falls back to the arrow. A negative value does too, as it becomes a
    // huge number when converted to `std::size_t`.
    return index < cursors.size() ? cursors[index] : PWCursorArrow;
}

/// A stretch of one axis.
struct Span {
    int start;
    int length;
};

/// Where the view has to start to show `target`.
int viewStart(Span view, Span target, bool centre) {
    if (view.length <= target.length) return target.start;
    // Positive from here on, which `std::clamp` needs for its bounds to be in order. For a view of
    // 0 to 100 and a target of 120 to 150 the slack is 70: the view moves just to 50, or to 120 -
    // 35 = 85 when centred.
    const int slack = view.length - target.length;
    return centre ? target.start - slack / 2 : std::clamp(view.start, target.start - slack, target.start);
}

}  // namespace

_PWPoint _PWEvent::getMousePoint() const {
    // Without a control, the point comes as the host gave it.
    return control ? control->controlToSheet(point) : reached(point);
}

void PWModel::forgetControl(const PWControl* control) {
    const auto isOfControl = [control](const PWCoordinateMap& map) { return map.control == control; };
    // The control is matched by address alone and never read, so this also works for one that no
    // longer exists.
    std::erase(m_controls.items(), control);
    std::erase_if(m_coordinateMaps, isOfControl);
    std::erase_if(m_previewCoordinateMaps, isOfControl);
}

PWControl::~PWControl() {
    if (m_model) m_model->forgetControl(this);
}

_PWSize PWControl::getControlSize() const {
    _PWSize size;
    DoCallback(PWMessageGetControlSize, asParam1(&size));
    return size;
}

_PWRect PWControl::getControlRect() const {
    return {{}, getControlSize()};
}

void PWControl::setScalingFactor(double factor) {
    if (factor != 0) m_scalingFactor = factor;
}

void PWControl::beep() {
    pwBeep();
}

void PWControl::setModel(PWModel* model) {
    killEditTimer();
    // The old model lets go while `m_model` still points to it. The refresh at the end comes after
    // the new model is in place, so it works with that one.
    if (m_model) m_model->removeControl(this);
    m_model = model;
    if (model && !contains(m_knownModels, model)) {
        // Views kept under this address are those of an earlier control, which was detached and then destroyed.
        model->forgetControl(this);
        m_knownModels.push_back(model);
    }
    if (m_model) m_model->addControl(this);
    notifyResetScroller();
    screenDidResize();
    notifyFullScreenDirtyRect();
}

PWDiagram* PWControl::getActiveDiagram() const {
    // Asks the virtual `getModel` and not the member, so that an override decides which model
    // counts.
    const PWModel* model = getModel();
    return model ? model->getActiveDiagram() : nullptr;
}

bool PWControl::isInPreview() const {
    const PWModel* model = getModel();
    return model && model->getPreviewMode();
}

void PWControl::notifyDirtyRect(_PWRect sheetRect) {
    // The margin is added after the conversion to control pixels, so it grows with the screen's
    // scale but not with the zoom: 3 at scale 1, and 5 at scale 1.5. The negative inset widens the
    // rectangle.
    const int margin = truncated(std::ceil(kRepaintMargin * m_scalingFactor));
    _PWRect rect = PWInsetRect(sheetToControl(sheetRect), -margin, -margin);
    DoCallback(PWMessageDirtyRect, asParam1(&rect));
}

void PWControl::notifyFullScreenDirtyRect() {
    _PWRect rect = getControlRect();
    DoCallback(PWMessageDirtyRect, asParam1(&rect));
}

void PWControl::notifyRightClickMenu(PWMsgRightClickObjectParam /*menu*/) {}

void PWControl::notifyCursorChanged(PWCursor cursor) {
    DoCallback(PWMessageCursorChanged, 0, cursor);
}

void PWControl::scrollToVisible(_PWRect asked, bool centre) {
    const _PWRect sheetRect = reached(asked);
    const _PWRect view = controlToSheet(getControlRect());
    // The origin is the view's start with its sign turned: to show the sheet from 50 on, it has to
    // be -50.
    setSheetOrigin({-viewStart({PWMinX(view), PWWidth(view)}, {PWMinX(sheetRect), PWWidth(sheetRect)}, centre),
                    -viewStart({PWMinY(view), PWHeight(view)}, {PWMinY(sheetRect), PWHeight(sheetRect)}, centre)});
}

_PWRect PWControl::getSheetRect() const {
    const PWDiagram* diagram = getActiveDiagram();
    return diagram ? sheetToControl(diagram->getSheetRect()) : _PWRect{};
}

void PWControl::setPWMode(PWMode mode) {
    // Replaced before the comparison, so asking for another tool in preview sends nothing if the
    // hand is already chosen.
    if (isInPreview()) mode = PWModeHand;
    if (mode == m_mode) return;
    m_mode = mode;
    DoCallback(PWMessageModeChanged, 0, mode);
    notifyCursorChanged(cursorAt(kToolCursors, mode));
}

void PWControl::setPWModeShape(PWModeShape shape) {
    if (m_mode != PWModeDrawShape) return;
    m_shape = shape;
    // Choosing no shape leaves the previous one remembered, so there is still a shape to return
    // to.
    if (shape != PWModeShapeNone) m_previousShape = shape;
    DoCallback(PWMessageModeShapeChanged, 0, shape);
    notifyCursorChanged(cursorAt(kShapeCursors, shape));
}

void PWControl::paintMacOSX(CGContext* context, _PWRect rect, PWPaintConfig config) {
    if (!context) return;
    // The context handed to `paint` comes from this local canvas, which therefore has to live
    // until the call returns.
    const HostCanvas canvas(*context, getControlSize());
    config.context = canvas.cairo();
    paint(config, rect);
}

void PWControl::paint(PWPaintConfig config, _PWRect rect) {
    if (config.context && !getActiveDiagram())
        FillRect(config.context, visiblePart(config.context, rect), kSurroundColor);
}
