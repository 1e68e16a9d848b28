// A host written from the host's guide as a GTK 3 program would be: GDK's events in, through the public headers only,
// and the viewer's messages out. What the guide tells such a host to do is what this host does.

#include <glib.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "diagram/DrawnDesign.h"
#include "plotweave/plotweave.h"

using namespace plotweave::test;
using testing::IsEmpty;

namespace {

/// The few values of GDK 3 that the host below reads.
namespace gdk {
constexpr int kButtonPress = 4;
constexpr int kDoubleButtonPress = 5;
constexpr int kTripleButtonPress = 6;
enum ScrollDirection { kScrollUp, kScrollDown, kScrollLeft, kScrollRight, kScrollSmooth };
constexpr unsigned kShiftMask = 1U << 0;
constexpr unsigned kControlMask = 1U << 2;
constexpr unsigned kAltMask = 1U << 3;
// An event's state tells what was held just before it, so a first press comes without this bit and
// its release comes with it.
constexpr unsigned kButton1Mask = 1U << 8;
constexpr unsigned kKeyShiftLeft = 0xffe1;
constexpr unsigned kKeyShiftRight = 0xffe2;
constexpr unsigned kKeyEscape = 0xff1b;
}  // namespace gdk

/// The guide's names for the cursors, as `gdk_cursor_new_from_name` takes them.
const std::map<std::uint32_t, std::string> kCursorNames = {
    {PWCursorArrow, "default"},
    {PWCursorOpenHand, "grab"},
    {PWCursorClosedHand, "grabbing"},
    {PWCursorPointingHand, "pointer"},
    {PWCursorResizeVertical, "ns-resize"},
    {PWCursorResizeHorizontal, "ew-resize"},
    {PWCursorResizeTopRightBottomLeft, "nesw-resize"},
    {PWCursorResizeTopLeftBottomRight, "nwse-resize"},
    {PWCursorTable, "crosshair"},
    {PWCursorView, "crosshair"},
    {PWCursorLayer, "crosshair"},
    {PWCursorNote, "crosshair"},
    {PWCursorLabel, "crosshair"},
    {PWCursorImage, "crosshair"},
    {PWCursorShape, "crosshair"},
    {PWCursorShapeLine, "crosshair"},
    {PWCursorShapeArrow, "crosshair"},
    {PWCursorShapeRectangle, "crosshair"},
    {PWCursorShapeEllipse, "crosshair"},
    {PWCursorShapeUser, "crosshair"},
    {PWCursorShapeDatabase, "crosshair"},
    {PWCursorShapeTrigger, "crosshair"},
    {PWCursorShapeCloud, "crosshair"},
    {PWCursorShapeDesktop, "crosshair"},
    {PWCursorShapeMobile, "crosshair"},
    {PWCursorShapeServer, "crosshair"},
    {PWCursorRelation, "alias"},
    {PWCursorAddVertex, "copy"},
    {PWCursorDeleteVertex, "pointer"},
    {PWCursorColumnDragArmed, "grab"},
    {PWCursorColumnDragInside, "grabbing"},
    {PWCursorColumnDragOutside, "no-drop"},
};

/// The editor that the host has open, as it placed it.
struct Editor {
    // Borrowed from the diagram. Tests use it to end the edit.
    PWDiagramObject* object;
    // In the widget's pixels, already zoomed.
    _PWRect frame;
    // What a host sets its font to: the font size times the zoom, so 12 at zoom 2 gives 24.
    double fontPixels;
    // Already zoomed by the viewer, unlike the font size below.
    int lineHeight;
    int fontSize;
};

// Turns widget signals into events for its viewer, and keeps what the viewer's messages say in
// public fields that the tests read.
class Host {
public:
    explicit Host(PWModel* model) {
        // Registered before the model is set, so that a message sent while setting it is already
        // answered.
        viewer.registerCallback(this, &Host::receive);
        viewer.setModel(model);
    }
    ~Host() {
        // The model goes while messages can still be received. Then the callback goes, because the
        // fields it writes are destroyed before the viewer, which is declared ahead of them.
        viewer.setModel(nullptr);
        viewer.registerCallback(nullptr, nullptr);
    }
    // The callback holds this object's address, which a copy would not take over.
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The handlers of the widget's signals. Points are in the widget's pixels.

    void buttonPress(int type, _PWPoint point, unsigned state) {
        // Stored first, because pointerEvent reads the point from here. A triple press passes both
        // conditions below and changes nothing else.
        m_pointer = point;
        if (type == gdk::kButtonPress) viewer.mouseDown(pointerEvent(PWEventLeftMouseDown, state));
        // GDK sends it after the second press, which has gone to mouseDown as every press does.
        if (type == gdk::kDoubleButtonPress) viewer.mouseDoubleClick(pointerEvent(PWEventDoubleClick, state));
    }
    void buttonRelease(_PWPoint point, unsigned state) {
        m_pointer = point;
        viewer.mouseUp(pointerEvent(PWEventLeftMouseUp, state));
    }
    void motion(_PWPoint point, unsigned state) {
        m_pointer = point;
        // GDK reports a drag as plain motion with the button's bit set, while the viewer wants two
        // different event types.
        viewer.mouseMove(pointerEvent(state & gdk::kButton1Mask ? PWEventLeftMouseDragged : PWEventMouseMoved, state));
    }

    /// Sends whole steps, and keeps the fractions of smooth scrolling for the next event. GDK counts down and right.
    void scroll(int direction, double deltaX, double deltaY, unsigned state) {
        // A wheel click counts as one whole step and joins whatever fraction smooth scrolling has
        // left on that axis.
        if (direction == gdk::kScrollUp) m_down -= 1;
        if (direction == gdk::kScrollDown) m_down += 1;
        if (direction == gdk::kScrollLeft) m_across -= 1;
        if (direction == gdk::kScrollRight) m_across += 1;
        if (direction == gdk::kScrollSmooth) m_across += deltaX, m_down += deltaY;
        // Truncation is towards zero, so the rest keeps its sign: -1.75 sends one step left and
        // keeps -0.75. Rounding down would send two steps and leave a rest in the other direction.
        const double across = std::trunc(m_across);
        const double down = std::trunc(m_down);
        m_across -= across;
        m_down -= down;

        _PWEvent event = pointerEvent(PWEventNone, state);
        // Control has to be the sole modifier for a zoom. With Shift held as well, the event
        // scrolls.
        if (event.modifiers == PWModifierCommand) {
            // The viewer zooms one level for each event, whatever its size.
            event.deltaY = down < 0 ? 1 : -1;
            for (int step = 0; step < std::abs(down); ++step) viewer.mouseWheel(event);
        } else if (across != 0 || down != 0) {
            event.deltaX = static_cast<std::int16_t>(across);
            // The viewer counts upward steps as positive and GDK downward ones, hence the minus.
            // Sideways the two agree, so deltaX goes through as it is.
            event.deltaY = static_cast<std::int16_t>(-down);
            viewer.mouseWheel(event);
        }
    }

    /// GDK gives the modifiers from before the key; the constrain key's events carry them as they are after it.
    void keyPress(unsigned keyval, unsigned state) {
        // The state lacks the Shift that is just going down and still has the one just released.
        // So the press adds the flag and the release takes it off.
        if (keyval == gdk::kKeyShiftLeft || keyval == gdk::kKeyShiftRight) {
            return viewer.keyDown(keyEvent(PWEventKeyDown, PWKeyConstrain, modifiers(state) | PWModifierShift));
        }
        viewer.keyDown(keyEvent(PWEventKeyDown, key(keyval), modifiers(state)));
    }
    void keyRelease(unsigned keyval, unsigned state) {
        if (keyval == gdk::kKeyShiftLeft || keyval == gdk::kKeyShiftRight) {
            return viewer.keyUp(keyEvent(PWEventKeyUp, PWKeyConstrain, modifiers(state) & ~PWModifierShift));
        }
        viewer.keyUp(keyEvent(PWEventKeyUp, key(keyval), modifiers(state)));
    }

    /// Runs GLib's default main context, as gtk_main does, for a while.
    static void runMainLoop(std::chrono::milliseconds duration) {
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end) {
            // Polls without blocking, since a blocking call could wait past the end for the next
            // source. The short sleep keeps an idle loop from spinning.
            if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
        }
    }

    Picture screenshot() {
        // The same size as the answer to PWMessageGetControlSize, so the picture covers the whole
        // widget.
        Picture picture({1000, 800});
        CGContext context(picture.context());
        viewer.paintMacOSX(&context, picture.bounds());
        return picture;
    }

    /// Paints what the dirty rectangles name, and nothing else, over what the window showed, and forgets them.
    void repaintDirty(Picture& shown) {
        for (const _PWRect& rect : dirtyRects) {
            // Saved and restored around each rectangle, because cairo intersects a new clip with
            // the current one. Without the restore, the second rectangle would be painted only
            // where it overlaps the first.
            cairo_save(shown.context());
            cairo_rectangle(shown.context(), PWMinX(rect), PWMinY(rect), rect.size.width, rect.size.height);
            cairo_clip(shown.context());
            CGContext context(shown.context());
            viewer.paintMacOSX(&context, rect);
            cairo_restore(shown.context());
        }
        // Forgotten once painted, so that the next call paints just what has been reported since.
        dirtyRects.clear();
    }

    void clickAt(_PWPoint point) {
        // No motion goes first, so the press itself must tell the viewer where the pointer is.
        buttonPress(gdk::kButtonPress, point, 0);
        buttonRelease(point, gdk::kButton1Mask);
    }

    /// As GDK delivers one: press, release, press, the double press, release.
    void doubleClickAt(_PWPoint point) {
        clickAt(point);
        buttonPress(gdk::kButtonPress, point, 0);
        buttonPress(gdk::kDoubleButtonPress, point, 0);
        buttonRelease(point, gdk::kButton1Mask);
    }

    /// A double click, then the third press, the triple press, which the host passes over, and the release.
    void tripleClickAt(_PWPoint point) {
        doubleClickAt(point);
        buttonPress(gdk::kButtonPress, point, 0);
        buttonPress(gdk::kTripleButtonPress, point, 0);
        buttonRelease(point, gdk::kButton1Mask);
    }

    // Declared first and so destroyed last, after the fields that receive fills in.
    PWViewer viewer;
    // The name from the last cursor message whose number the table has. An unknown number leaves
    // it as it was.
    std::string cursor = "default";
    /// Cursors that the guide's table does not name.
    std::set<std::uint32_t> unnamedCursors;
    // Holds a value between the begin and end messages, and is empty otherwise.
    std::optional<Editor> editor;
    // Counts openings, including editors closed since, so a test can tell that none opened in
    // between. Tests set it back to 0 before the step they measure.
    int editorsOpened = 0;
    int scrollerResets = 0;
    // In the order reported, overlaps included, until repaintDirty or a test clears them.
    std::vector<_PWRect> dirtyRects;

private:
    // Control becomes the viewer's Command modifier. Button bits are dropped: button 1 with Shift,
    // 0x101, gives PWModifierShift alone.
    static std::uint32_t modifiers(unsigned state) {
        std::uint32_t flags = PWModifierNone;
        if (state & gdk::kShiftMask) flags |= PWModifierShift;
        if (state & gdk::kControlMask) flags |= PWModifierCommand;
        if (state & gdk::kAltMask) flags |= PWModifierAlternate;
        return flags;
    }

    /// Letters, digits and Space are their own keyvals.
    static std::uint16_t key(unsigned keyval) {
        // Escape's keyval, 0xff1b, is the one that needs translating here. The letter h, for
        // instance, passes through as its own code.
        return keyval == gdk::kKeyEscape ? std::uint16_t{PWKeyEscape} : static_cast<std::uint16_t>(keyval);
    }

    _PWEvent pointerEvent(PWEventType type, unsigned state) const {
        // PWNewEvent takes a viewer that is not const, while this method is const, hence the cast.
        _PWEvent event = PWNewEvent(const_cast<PWViewer*>(&viewer));
        event.type = type;
        event.point = m_pointer;
        event.modifiers = modifiers(state);
        return event;
    }

    /// With the pointer's place, which the constrain key's handlers read.
    _PWEvent keyEvent(PWEventType type, std::uint16_t key, std::uint32_t flags) const {
        // The state of 0 is a placeholder, since the flags are overwritten below. The caller has
        // worked them out already, with Shift corrected.
        _PWEvent event = pointerEvent(type, 0);
        event.key = key;
        event.modifiers = flags;
        return event;
    }

    // Static, because the viewer calls a plain function and hands back the number given at
    // registration, here the host's address. What p1 points to depends on the message, so each
    // case casts it to its own type and copies what it keeps.
    static void receive(unsigned long context, PWMessage message, unsigned long p1, long p2) {
        Host& host = *reinterpret_cast<Host*>(context);
        switch (message) {
            // The one message here that wants an answer, written through p1.
            case PWMessageGetControlSize: *reinterpret_cast<_PWSize*>(p1) = {1000, 800}; break;
            case PWMessageResetScroller: ++host.scrollerResets; break;
            case PWMessageCursorChanged: {
                const auto name = kCursorNames.find(static_cast<std::uint32_t>(p2));
                if (name == kCursorNames.end()) {
                    host.unnamedCursors.insert(static_cast<std::uint32_t>(p2));
                } else {
                    host.cursor = name->second;
                }
                break;
            }
            case PWMessageBeginEdit: {
                const auto& request = *reinterpret_cast<const PWMsgBeginEditParam*>(p1);
                host.editor = Editor{.object = request.object,
                                     .frame = request.frame,
                                     .fontPixels = request.fontSize * host.viewer.getZoomRatio(),
                                     .lineHeight = request.lineHeight,
                                     .fontSize = request.fontSize};
                ++host.editorsOpened;
                break;
            }
            case PWMessageEndEdit: host.editor.reset(); break;
            case PWMessageDirtyRect: host.dirtyRects.push_back(*reinterpret_cast<const _PWRect*>(p1)); break;
            default: break;
        }
    }

    // Outside the widget until the first pointer event, so that a key event sent earlier points at
    // nothing in it.
    _PWPoint m_pointer = {-1, -1};
    // The fraction of a step still owed on each axis, less than 1 in size between events.
    double m_across = 0;
    double m_down = 0;
};

// Two hosts take part: window is the GTK-like one under test, and host, which comes with the base,
// counts the messages that ask for a designer.
class GtkHost : public DrawnDesign {
protected:
    // Runs after the members below are initialised, so adding the note is cleared from the history
    // too, and the tests can expect an undo count of 0.
    GtkHost() { model->resetHistory(); }

    // Tests name places in sheet units, and this turns them into the widget's pixels that the
    // handlers take.
    _PWPoint onScreen(_PWPoint sheetPoint) const { return window.viewer.sheetToControl(sheetPoint); }
    static _PWPoint centerOf(const PWDiagramObject* object) {
        return {PWMidX(object->getRect()), PWMidY(object->getRect())};
    }

    PWDiagramNote* note = addNote(PWMakeRect(600, 100, 200, 100));
    Host window{model.get()};
};

TEST_F(GtkHost, ADoubleClickComesAfterItsOwnPress) {
    const auto& bends = connector->getVertices();
    const struct {
        const char* name;
        PWDiagramObject* object;
        // In sheet units, converted when the case runs.
        _PWPoint point;
        PWMessage designer;
        // How many designer messages and editors one double click should give. The note opens an
        // editor and no designer, the others the reverse.
        int designers;
        int editors;
    } cases[] = {
        {"title", customer, {PWMidX(customer->getRect()), PWMinY(customer->getRect()) + 10}, PWMessageOpenTable, 1, 0},
        {"column", customer, {PWMidX(customer->getRect()), PWMaxY(customer->getRect()) - 12}, PWMessageOpenTable, 1, 0},
        {"connector",
         connector,
         {(bends[0].x + bends[1].x) / 2, (bends[0].y + bends[1].y) / 2},
         PWMessageOpenRelation,
         1,
         0},
        {"view", viewBox, centerOf(viewBox), PWMessageOpenView, 1, 0},
        {"note", note, centerOf(note), PWMessageOpenTable, 0, 1},
    };
    for (const auto& [name, object, point, designer, designers, editors] : cases) {
        // Clicks an empty place first, so that a selection left by the previous case cannot turn
        // the first press into a click on something selected.
        window.clickAt(onScreen({900, 700}));
        host.clear();
        window.editorsOpened = 0;
        const _PWRect frame = object->getRect();
        // A copy, taken before the click, so that the later comparison would notice a bend added
        // or moved by one of the presses.
        const auto vertices = connector->getVertices();

        window.doubleClickAt(onScreen(point));
        // Long enough for the timer of a click on something selected.
        Host::runMainLoop(std::chrono::milliseconds(600));
        EXPECT_EQ(host.count(designer), designers) << name;
        EXPECT_EQ(window.editorsOpened, editors) << name;
        EXPECT_TRUE(object->getSelected()) << name;
        EXPECT_EQ(object->getRect(), frame) << name;
        EXPECT_EQ(connector->getVertices(), vertices) << name;
        EXPECT_EQ(model->getUndoCount(), 0) << name;
        // An editor left open would carry over into the next case.
        if (window.editor) window.editor->object->endEdit(&window.viewer, nullptr, 0);
    }
}

TEST_F(GtkHost, AClickAfterADoubleClickIsOnlyAClick) {
    window.doubleClickAt(onScreen(centerOf(note)));
    ASSERT_TRUE(window.editor);
    // Ends the edit, and the next click on an empty place clears the selection. The tap then meets
    // an unselected note, which it should select without editing.
    note->endEdit(&window.viewer, nullptr, 0);
    window.clickAt(onScreen({900, 700}));
    window.editorsOpened = 0;

    // A tap on a touch screen, with no motion before it.
    window.clickAt(onScreen(centerOf(note)));
    // Outlasts the half second of the edit timer, so an editor that was going to open has opened
    // by now.
    Host::runMainLoop(std::chrono::milliseconds(600));
    EXPECT_TRUE(note->getSelected());
    EXPECT_EQ(window.editorsOpened, 0) << "the note was not selected when it was pressed";
}

TEST_F(GtkHost, TheThirdPressOfATripleClickStartsNoEdit) {
    const _PWPoint title = onScreen({PWMidX(customer->getRect()), PWMinY(customer->getRect()) + 10});
    window.tripleClickAt(title);
    Host::runMainLoop(std::chrono::milliseconds(600));
    // Three presses still ask for the designer once: the double press does it, and the third press
    // neither repeats it nor starts the timer.
    EXPECT_EQ(host.count(PWMessageOpenTable), 1);
    EXPECT_EQ(window.editorsOpened, 0);

    // Once the sequence is over, a click on the selected table's title edits it.
    window.clickAt(title);
    Host::runMainLoop(std::chrono::milliseconds(600));
    EXPECT_EQ(window.editorsOpened, 1);
}

TEST_F(GtkHost, SmoothScrollingSendsWholeStepsAndKeepsTheRest) {
    // Away from the sheet's corner, so that the steps up and left are not cut short there.
    window.viewer.setSheetOrigin({-200, -200});
    // Six quarters make 1.5. The fourth event completes a step, which moves the sheet by 4, from
    // -200 to -204, and the last two leave 0.5.
    for (int event = 0; event < 6; ++event) window.scroll(gdk::kScrollSmooth, 0, 0.25, 0);
    EXPECT_EQ(window.viewer.getSheetOrigin(), PWMakePoint(-200, -204)) << "a half step is kept";
    // Down, the kept 0.5 and this 0.5 make a step to -208, which the wheel click up takes back to
    // -204. Across, -1.75 moves one step, from -200 to -196.
    window.scroll(gdk::kScrollSmooth, -1.75, 0.5, 0);
    window.scroll(gdk::kScrollUp, 0, 0, 0);
    EXPECT_EQ(window.viewer.getSheetOrigin(), PWMakePoint(-196, -204));

    // Half a step does not zoom. It is kept, and with the next -1.5 it makes -2, which goes out as
    // two events.
    window.scroll(gdk::kScrollSmooth, 0, -0.5, gdk::kControlMask);
    EXPECT_EQ(window.viewer.getZoomRatio(), 1);
    window.scroll(gdk::kScrollSmooth, 0, -1.5, gdk::kControlMask);
    EXPECT_EQ(window.viewer.getZoomRatio(), 1.5) << "two steps, two levels";
}

TEST_F(GtkHost, ScrollingStopsAtTheSheetsOrigin) {
    // Not a multiple of the step of 4: the first step on an axis goes from -6 to -2, and the
    // second would reach 2 but stops at 0.
    window.viewer.setSheetOrigin({-6, -6});
    window.scrollerResets = 0;
    for (const int direction : {gdk::kScrollUp, gdk::kScrollLeft, gdk::kScrollUp, gdk::kScrollLeft}) {
        window.scroll(direction, 0, 0, 0);
    }
    EXPECT_EQ(window.viewer.getSheetOrigin(), PWMakePoint(0, 0));
    EXPECT_EQ(window.scrollerResets, 4) << "the scrollers are set again after each, moved or not";
    window.scroll(gdk::kScrollSmooth, 0, 2, 0);
    EXPECT_EQ(window.viewer.getSheetOrigin(), PWMakePoint(0, -8)) << "nothing is owed for the steps past the origin";

    // Zoomed out, the window is 10,000 by 8,000 sheet units, and the sheet smaller on both axes.
    window.viewer.setZoomRatio(0.1);
    const _PWSize sheet = diagram->getSheetSize();
    // Half of the room to spare on either side. Scrolling leaves an axis alone while the whole
    // sheet fits on it.
    const _PWPoint centred = {(10'000 - sheet.width) / 2, (8'000 - sheet.height) / 2};
    EXPECT_EQ(window.viewer.getSheetOrigin(), centred);
    for (const int direction : {gdk::kScrollUp, gdk::kScrollRight, gdk::kScrollDown}) {
        window.scroll(direction, 0, 0, 0);
        EXPECT_EQ(window.viewer.getSheetOrigin(), centred) << direction;
    }
}

TEST_F(GtkHost, TheEditorsFrameAndLineHeightAreZoomedAndItsFontSizeIsNot) {
    window.doubleClickAt(onScreen(centerOf(note)));
    ASSERT_TRUE(window.editor);
    // A copy, because endEdit empties window.editor. Taken at zoom 1, it is the measure for the
    // zoomed editors below.
    const Editor plain = *window.editor;
    EXPECT_EQ(plain.fontSize, note->getFontSize());
    note->endEdit(&window.viewer, nullptr, 0);

    for (const double zoom : {0.5, 1.25, 2.0}) {
        window.viewer.setZoomRatio(zoom);
        // Brings the note into the window at zoom 2, where its centre at x 700 would otherwise lie
        // at pixel 1400 of 1000. Moved by -300, it lies at 800.
        window.viewer.setSheetOrigin({-300, 0});
        window.doubleClickAt(onScreen(centerOf(note)));
        ASSERT_TRUE(window.editor) << zoom;
        EXPECT_EQ(window.editor->frame, window.viewer.sheetToControl(plain.frame)) << zoom;
        // The fraction is cut off, not rounded: a line height of 15 at zoom 1.25 would give 18,
        // from 18.75.
        EXPECT_EQ(window.editor->lineHeight, static_cast<int>(plain.lineHeight * zoom)) << zoom;
        EXPECT_EQ(window.editor->fontSize, plain.fontSize) << zoom;
        EXPECT_EQ(window.editor->fontPixels, plain.fontSize * zoom) << zoom;
        note->endEdit(&window.viewer, nullptr, 0);
    }
}

TEST_F(GtkHost, ShiftIsAlsoTheConstrainKey) {
    diagram->selectObject(note);
    // Three units inside the bottom right corner, where the press takes hold of the resize handle.
    const _PWPoint corner = {PWMaxX(note->getRect()) - 3, PWMaxY(note->getRect()) - 3};
    window.motion(onScreen(corner), 0);
    window.buttonPress(gdk::kButtonPress, onScreen(corner), 0);
    window.motion(onScreen(corner + _PWPoint{20, 0}), gdk::kButton1Mask);
    // Shift goes down in the middle of the drag. Its state holds just the button, and keyPress
    // adds the modifier.
    window.keyPress(gdk::kKeyShiftLeft, gdk::kButton1Mask);
    // Unconstrained, this would make the note 400 wide. The height has not moved from 100, so the
    // ratio brings the width back to 200.
    window.motion(onScreen(corner + _PWPoint{200, 0}), gdk::kButton1Mask | gdk::kShiftMask);
    window.buttonRelease(onScreen(corner + _PWPoint{200, 0}), gdk::kButton1Mask | gdk::kShiftMask);
    window.keyRelease(gdk::kKeyShiftLeft, gdk::kShiftMask);
    EXPECT_EQ(note->getRect(), PWMakeRect(600, 100, 200, 100)) << "kept at 2 : 1, and the height did not change";

    diagram->unselectAll();
    diagram->selectObject(connector);
    const auto& bends = connector->getVertices();
    const _PWPoint onSegment = {(bends[0].x + bends[1].x) / 2, (bends[0].y + bends[1].y) / 2};
    window.motion(onScreen(onSegment), 0);
    // The pointer rests, so the cursor can change only through the key event, which needs the
    // pointer's place to find the segment.
    window.keyPress(gdk::kKeyShiftRight, 0);
    EXPECT_EQ(window.cursor, "copy") << "a press would add a bend here";
    window.keyRelease(gdk::kKeyShiftRight, gdk::kShiftMask);
    EXPECT_EQ(window.cursor, "default");
}

TEST_F(GtkHost, TheGuideNamesEveryCursorThatTheToolsAndHandlesAskFor) {
    // Steps through the numbers between the first and last tool, so a tool added between them is
    // covered too. A cursor that the table lacks ends up in unnamedCursors, checked at the end.
    for (std::uint32_t tool = PWModeSelect; tool <= PWModeView; ++tool) {
        window.viewer.setPWMode(static_cast<PWMode>(tool));
    }
    for (std::uint32_t shape = PWModeShapeRectangle; shape <= PWModeShapeMobile; ++shape) {
        window.viewer.setPWModeShape(static_cast<PWModeShape>(shape));
    }
    window.keyPress(gdk::kKeyEscape, 0);
    diagram->selectObject(note);
    const _PWRect frame = note->getRect();
    // Visits a grid of nine points: the corners, the middles of the edges and the centre. The last
    // is the bottom right corner, which explains the cursor expected next.
    for (const int x : {PWMinX(frame) + 2, PWMidX(frame), PWMaxX(frame) - 2}) {
        for (const int y : {PWMinY(frame) + 2, PWMidY(frame), PWMaxY(frame) - 2}) window.motion(onScreen({x, y}), 0);
    }
    EXPECT_EQ(window.cursor, "nwse-resize");
    // Picks the hand: its cursor closes while the button is down and opens again on release.
    window.keyPress('h', 0);
    window.buttonPress(gdk::kButtonPress, onScreen({900, 700}), 0);
    EXPECT_EQ(window.cursor, "grabbing");
    window.buttonRelease(onScreen({900, 700}), gdk::kButton1Mask);
    EXPECT_EQ(window.cursor, "grab");
    EXPECT_THAT(window.unnamedCursors, IsEmpty());
}

// The plain builders store and nothing else; the table works out its columns' index marks when it is told to.
TEST_F(GtkHost, ABoxMarksTheColumnsOfPlainlyBuiltIndexesOnceItsTableIsTold) {
    PWModelTable* table = design.customer;
    PWModelField* column = table->modelFieldWithName("name");
    // Kept as text before the index exists, to compare with afterwards.
    const std::string plainMarks = column->getDiaplayType(PWDiagramNotationIDEF1X);
    const Picture unmarked = window.screenshot();

    PWModelIndex* index = nullptr;
    ASSERT_EQ(table->createModelIndex(&index, "by_name"), PWStatusSuccess);
    index->addModelIndexField(column);
    // The index exists and holds the column, yet the picture and the column's text stay the same
    // until handleFieldInIndex runs.
    EXPECT_TRUE(window.screenshot() == unmarked);
    EXPECT_EQ(column->getDiaplayType(PWDiagramNotationIDEF1X), plainMarks);

    table->handleFieldInIndex();
    EXPECT_FALSE(window.screenshot() == unmarked);
    EXPECT_EQ(column->getDiaplayType(PWDiagramNotationIDEF1X), plainMarks + " (AK1)");
}

// A host that repaints only what it is told to shows the same as a whole repaint.
TEST_F(GtkHost, AChangeFromTheModelRepaintsTheBoxesThatShowIt) {
    PWModelTable* table = design.customer;
    PWModelField* column = table->modelFieldWithName("name");
    PWModelIndex* index = nullptr;
    ASSERT_EQ(table->createModelIndex(&index, "by_name"), PWStatusSuccess);
    index->addModelIndexField(column);
    // The same index over another column moves the marks.
    PWModelIndex moved(model.get(), "by_name", table);
    moved.addModelIndexField(table->getFields()->front());
    // The cases run in order on one model, each starting from what the last one left. The
    // deletions come last, and the table goes after its relation.
    const struct {
        const char* name;
        std::function<PWStatus()> change;
    } cases[] = {
        {"index marks", [&] { return table->handleFieldInIndex(), PWStatusSuccess; }},
        {"column rename", [&] { return column->cmdRenameModelField("a much longer name than before"); }},
        {"index set", [&] { return index->cmdSetModelIndex(&moved); }},
        {"key deleted", [&] { return model->cmdDeleteModelRelation(design.relation); }},
        {"table deleted", [&] { return model->cmdDeleteModelTable(design.orders); }},
    };
    for (const auto& [name, change] : cases) {
        // What the window shows before the change. Rectangles reported earlier are cleared, so the
        // repaint relies on this change's alone.
        Picture shown = window.screenshot();
        window.dirtyRects.clear();
        ASSERT_EQ(change(), PWStatusSuccess) << name;
        EXPECT_THAT(window.dirtyRects, testing::Not(IsEmpty())) << name;
        const Picture whole = window.screenshot();
        // Makes sure that the change can be seen. Otherwise the comparison below would pass even
        // if nothing had been repainted.
        EXPECT_FALSE(whole == shown) << name;
        window.repaintDirty(shown);
        // Where the rectangle cuts through a box, its anti-aliased edge may round one level apart.
        EXPECT_TRUE(PWIsEmptyRect(shown.differenceFrom(whole, 1))) << name << ": " << shown.differenceFrom(whole, 1);
    }
}

}  // namespace
