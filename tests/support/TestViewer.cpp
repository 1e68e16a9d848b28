/*
 * Drives a control as a host window would, and keeps what the control sends back. The input
 * methods turn a sheet point into an event in control coordinates and hand it straight to the
 * control. Replies arrive through the host's hook in receive, which answers questions for the size
 * and copies records into the public fields before the test's own hook runs.
 */
#include "support/TestViewer.h"

#include "plotweave/diagram/PendingEdit.h"
#include "plotweave/platform/CGContext.h"

namespace plotweave::test {

TestWindow::TestWindow(PWControl& control, _PWSize windowSize) : m_control(control), m_size(windowSize) {
    host.listenTo(control);
    // The hook holds this window's address, so the window has to stay where it was built.
    host.onMessage = [this](const TestHost::Message& message) { receive(message); };
}

void TestWindow::receive(const TestHost::Message& message) {
    if (message.code == PWMessageGetControlSize) {
        recordAt<_PWSize>(message.p1) = m_size;
        // The host stored the question just before it ran the hook, so it is the last entry. The
        // early return also keeps it from the test's hook.
        host.messages.pop_back();
        return;
    }
    if (message.code == PWMessageDirtyRect) dirtyRects.push_back(recordAt<_PWRect>(message.p1));
    if (message.code == PWMessageCursorChanged) cursor = static_cast<PWCursor>(message.p2);
    if (message.code == PWMessageResetScroller) scrollers = recordAt<PWMsgScrollerParam>(message.p1);
    if (message.code == PWMessageHint) {
        const auto& hint = recordAt<PWMsgHintParam>(message.p1);
        hintTitle = hint.title ? hint.title : "";
        hintText = hint.text ? hint.text : "";
    }
    if (onMessage) onMessage(message);
}

_PWEvent TestWindow::eventAt(PWEventType type, _PWPoint point, std::uint32_t modifiers) const {
    return {.control = &m_control, .type = type, .modifiers = modifiers, .point = m_control.sheetToControl(point)};
}

_PWEvent TestWindow::keyEvent(PWEventType type, int key, std::uint32_t modifiers) const {
    return {.control = &m_control, .type = type, .modifiers = modifiers, .key = static_cast<std::uint16_t>(key)};
}

void TestWindow::hover(_PWPoint point, std::uint32_t modifiers) {
    m_control.mouseMove(eventAt(PWEventMouseMoved, point, modifiers));
}

void TestWindow::press(_PWPoint point, std::uint32_t modifiers) {
    m_control.mouseDown(eventAt(PWEventLeftMouseDown, point, modifiers));
}

void TestWindow::dragTo(_PWPoint point, std::uint32_t modifiers) {
    m_control.mouseMove(eventAt(PWEventLeftMouseDragged, point, modifiers));
}

void TestWindow::release(_PWPoint point, std::uint32_t modifiers) {
    m_control.mouseUp(eventAt(PWEventLeftMouseUp, point, modifiers));
}

void TestWindow::click(_PWPoint point, std::uint32_t modifiers) {
    press(point, modifiers);
    release(point, modifiers);
}

void TestWindow::rightClick(_PWPoint point, std::uint32_t modifiers) {
    m_control.mouseDown(eventAt(PWEventRightMouseDown, point, modifiers));
    m_control.mouseUp(eventAt(PWEventRightMouseUp, point, modifiers));
}

void TestWindow::doubleClick(_PWPoint point, std::uint32_t modifiers) {
    // The control sees down, up, double-click, up: the second press arrives as the double-click
    // event, not as another down.
    click(point, modifiers);
    m_control.mouseDoubleClick(eventAt(PWEventDoubleClick, point, modifiers));
    release(point, modifiers);
}

void TestWindow::drag(_PWPoint from, _PWPoint to, std::uint32_t modifiers) {
    press(from, modifiers);
    // A drag from (0, 0) to (10, 4) passes (5, 2), so the control gets two moves with the button
    // held.
    dragTo({(from.x + to.x) / 2, (from.y + to.y) / 2}, modifiers);
    dragTo(to, modifiers);
    release(to, modifiers);
}

void TestWindow::wheel(int deltaX, int deltaY, std::uint32_t modifiers) {
    m_control.mouseWheel({.control = &m_control,
                          .modifiers = modifiers,
                          .deltaX = static_cast<std::int16_t>(deltaX),
                          .deltaY = static_cast<std::int16_t>(deltaY)});
}

void TestWindow::pressKey(int key, std::uint32_t modifiers) {
    m_control.keyDown(keyEvent(PWEventKeyDown, key, modifiers));
}

void TestWindow::releaseKey(int key, std::uint32_t modifiers) {
    m_control.keyUp(keyEvent(PWEventKeyUp, key, modifiers));
}

void TestWindow::typeKey(int key, std::uint32_t modifiers) {
    pressKey(key, modifiers);
    releaseKey(key, modifiers);
}

void TestWindow::resize(_PWSize windowSize) {
    // The new size is stored first, because the control may ask for it during the call.
    m_size = windowSize;
    m_control.screenDidResize();
}

Picture TestWindow::screenshot() const {
    Picture picture(m_size);
    CGContext context(picture.context());
    m_control.paintMacOSX(&context, picture.bounds());
    return picture;
}

void TestWindow::clearMessages() {
    host.clear();
    dirtyRects.clear();
}

// PWViewer is the first base, so it is already built when the window registers with it.
TestViewer::TestViewer(PWModel* model, _PWSize windowSize) : TestWindow(static_cast<PWViewer&>(*this), windowSize) {
    setModel(model);
    // Drops what attaching the model sent, so a test starts with empty lists. The cursor, the
    // scrollers and the hint keep their values.
    clearMessages();
}

bool TestViewer::fireEditTimer() {
    // Read before the timer fires, so that the result tells whether an editor was waiting.
    const bool isPending = pendingEdit().timer.isPending();
    pendingEdit().timer.fire();
    return isPending;
}

}  // namespace plotweave::test
