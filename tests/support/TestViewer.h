#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plotweave/control/PWViewer.h"
#include "support/Picture.h"
#include "support/TestHost.h"

namespace plotweave::test {

/// The host's side of one control: it answers for the size and keeps a copy of the records that it is sent.
class TestWindow {
public:
    TestWindow(PWControl& control, _PWSize windowSize);
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // Input as a host sends it, with points in sheet units and `PWModifier` flags.
    void hover(_PWPoint point, std::uint32_t modifiers = 0);
    void press(_PWPoint point, std::uint32_t modifiers = 0);
    void dragTo(_PWPoint point, std::uint32_t modifiers = 0);
    void release(_PWPoint point, std::uint32_t modifiers = 0);
    void click(_PWPoint point, std::uint32_t modifiers = 0);
    void rightClick(_PWPoint point, std::uint32_t modifiers = 0);
    /// A click, then the double-click event and its release.
    void doubleClick(_PWPoint point, std::uint32_t modifiers = 0);
    /// Presses, drags by way of the midpoint and releases.
    void drag(_PWPoint from, _PWPoint to, std::uint32_t modifiers = 0);
    void wheel(int deltaX, int deltaY, std::uint32_t modifiers = 0);
    void pressKey(int key, std::uint32_t modifiers = 0);
    void releaseKey(int key, std::uint32_t modifiers = 0);
    /// Presses and releases.
    void typeKey(int key, std::uint32_t modifiers = 0);

    _PWEvent eventAt(PWEventType type, _PWPoint point, std::uint32_t modifiers = 0) const;

    void resize(_PWSize windowSize);

    /// The whole window, painted as a host does.
    Picture screenshot() const;

    /// Forgets the messages and the dirty rectangles.
    void clearMessages();

    /// Holds every message but the questions for the size. Use `onMessage` below, not the host's.
    TestHost host;
    std::function<void(const TestHost::Message&)> onMessage;

    std::vector<_PWRect> dirtyRects;
    PWCursor cursor = PWCursorArrow;
    PWMsgScrollerParam scrollers{};
    /// Both empty while no hint shows.
    std::string hintTitle;
    std::string hintText;

private:
    void receive(const TestHost::Message& message);
    _PWEvent keyEvent(PWEventType type, int key, std::uint32_t modifiers) const;

    PWControl& m_control;
    _PWSize m_size;
};

/// A viewer in a window, attached to `model`. At the default size the sheet is larger than the window, so that sheet
/// units are pixels until the test scrolls or zooms.
class TestViewer : public PWViewer, public TestWindow {
public:
    explicit TestViewer(PWModel* model = nullptr, _PWSize windowSize = {1000, 800});

    /// Opens the editor that waits for the timer, without the wait. False if none was waiting.
    static bool fireEditTimer();
};

}  // namespace plotweave::test
