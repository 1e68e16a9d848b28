// The rows of the input entry points: presses, drags, releases, double clicks, keys and the in-place editor, sent to
// the diagram and straight to its objects, in any order, as a host may send them. A press mostly goes on to its drags
// and release, so that gestures finish and move, resize, create, connect and delete what the file holds.

#include <array>
#include <string>
#include <vector>

#include "model/PublicCalls.h"
#include "plotweave/base/PWMode.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/input/InputState.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/diagram/text/PWDiagramNote.h"

namespace plotweave::test {

namespace {

// Words for the log line that eventAt notes. A type without a case comes out as its number, so
// that the odd values that typeFor draws now and then still show in the log: 99 reads "event 99".
std::string describeType(std::uint32_t type) {
    switch (type) {
        case PWEventLeftMouseDown: return "press";
        case PWEventLeftMouseUp: return "release";
        case PWEventRightMouseDown: return "right press";
        case PWEventRightMouseUp: return "right release";
        case PWEventLeftMouseDragged: return "drag";
        case PWEventMouseMoved: return "hover";
        case PWEventKeyDown: return "key down";
        case PWEventKeyUp: return "key up";
        case PWEventDoubleClick: return "double click";
        default: return "event " + std::to_string(type);
    }
}

/// The points of `object` where a press begins something, in sheet units.
std::vector<_PWPoint> pointsOf(const PWDiagramObject& object) {
    // Six points that every object has: one 3 units inside the origin corner, the centre, and one
    // 2 units outside the middle of each side. A rectangle from (10, 20) to (110, 80) gives (13,
    // 23), (60, 50), (8, 50), (112, 50), (60, 18) and (60, 82). Since these are added without a
    // condition, the list is never empty and drawnPoint can pick from it.
    const _PWRect rect = object.getRect();
    std::vector<_PWPoint> points = {rect.origin + _PWPoint{3, 3},     {PWMidX(rect), PWMidY(rect)},
                                    {PWMinX(rect) - 2, PWMidY(rect)}, {PWMaxX(rect) + 2, PWMidY(rect)},
                                    {PWMidX(rect), PWMinY(rect) - 2}, {PWMidX(rect), PWMaxY(rect) + 2}};
    // The object adds its resize handles to the list, and the centre of each becomes a point, so
    // that presses land on handles that a random point would seldom hit.
    std::vector<std::pair<_PWRect, PWObjectResizeDirection>> handles;
    object.getResizeButtons(handles);
    for (const auto& [handle, direction] : handles) points.push_back({PWMidX(handle), PWMidY(handle)});
    if (const auto* box = dynamic_cast<const PWDiagramTableBase*>(&object)) {
        const _PWRect inner = box->getInnerRect();
        const int top = PWMinY(inner) + box->getTitleBarHeight();
        // Row centres, counted down from below the title bar: with the rows starting at y 40 and
        // 20 high, they lie at 50, 70, 90 and 110. The four are not checked against the rows that
        // the box has, so on a short box some of them fall below its last row.
        for (int row = 0; row < 4; ++row) {
            points.push_back({PWMinX(inner) + 10, top + row * box->getColumnHeight() + box->getColumnHeight() / 2});
        }
    }
    // Adds each vertex, and the middle of each segment once its second end is reached: vertices A,
    // B, C give A, B, middle of AB, C, middle of BC. `previous` points at the element in the
    // container, so the loop has to take its vertices by reference; with a copy it would point at
    // a variable whose life ends with each turn.
    const auto addPath = [&](const auto& vertices) {
        const _PWPoint* previous = nullptr;
        for (const _PWPoint& vertex : vertices) {
            points.push_back(vertex);
            if (previous) points.push_back({(previous->x + vertex.x) / 2, (previous->y + vertex.y) / 2});
            previous = &vertex;
        }
    };
    if (const auto* line = dynamic_cast<const PWDiagramLine*>(&object)) addPath(*line->getVertices());
    if (const auto* connector = dynamic_cast<const PWDiagramRelationBase*>(&object)) {
        addPath(connector->getVertices());
        // Either plug may be null, hence the test before its rectangle is read.
        for (const PWDiagramCardinalPlug* plug :
             {connector->getSourceCardinalPlug(), connector->getTargetCardinalPlug()}) {
            if (plug) points.push_back({PWMidX(plug->getRect()), PWMidY(plug->getRect())});
        }
    }
    return points;
}

/// A point on or near what the row aims at, or anywhere on the sheet, or far off it.
_PWPoint drawnPoint(Calls& c) {
    // Of ten draws, one goes far off, one goes anywhere, and the other eight go to the aimed
    // object if there is one.
    const int where = c.draw.below(10);
    if (where == 0) {
        // Coordinates below zero and of about a million (1 << 20 is 1048576), which no point drawn
        // within the 1600 units below reaches.
        const _PWPoint far = c.draw.pick<_PWPoint>({{-500, 40}, {40, -500}, {1 << 20, 40}, {-(1 << 20), 1 << 20}});
        c.draw.note("far off");
        return far;
    }
    // The aim can be null, for example after a load that succeeded, since that may have destroyed
    // the object. This test has to come before the aim is dereferenced below.
    if (where == 1 || !c.aim) {
        const _PWPoint anywhere{c.draw.below(1600), c.draw.below(1600)};
        c.draw.note("anywhere");
        return anywhere;
    }
    _PWPoint point = c.draw.pick(pointsOf(*c.aim));
    // A third of the points move by -4 to 4 units on each axis, to fall on either side of an edge.
    // The point 2 units left of a box that starts at x 10 is at 8, and can so end up anywhere from
    // 4 to 12, outside the box or just within.
    if (c.draw.below(3) == 0) point = point + _PWPoint{c.draw.below(9) - 4, c.draw.below(9) - 4};
    return point;
}

std::uint32_t drawnModifiers(Calls& c) {
    // Five of the eleven entries are zero, so that plain events stay common. The last entry is any
    // mix of the lowest six bits; its draw is taken whichever entry is picked, because the whole
    // list is built first.
    return c.draw.pick<std::uint32_t>({0, 0, 0, 0, 0, PWModifierShift, PWModifierCommand, PWModifierAlternate,
                                       PWModifierControl, PWModifierShift | PWModifierCommand,
                                       static_cast<std::uint32_t>(c.draw.below(64))});
}

std::uint16_t drawnKey(Calls& c) {
    // The size is written out, so it has to change with the list: a larger one would fill up with
    // keys of value 0, and a smaller one would not compile.
    constexpr std::array<std::uint16_t, 24> kKeys = {
        PWKeyDelete, PWKeyForwardDelete, PWKeyEscape,    PWKeyReturn, PWKeySpace,  PWKeyLeft,     PWKeyRight, PWKeyUp,
        PWKeyDown,   PWKeyEdit,          PWKeyConstrain, PWKeyMenu,   PWKeyPageUp, PWKeyPageDown, PWKeyHome,  PWKeyEnd,
        PWKeyPlus,   PWKeyMinus,         PWKeyZero,      'a',         'b',         'x',           'z',        '\t'};
    // One key in eight is any 16-bit value, from 0 to 65535, whether or not a key has that code.
    if (c.draw.below(8) == 0) return static_cast<std::uint16_t>(c.draw.below(0x10000));
    return kKeys[c.draw.below(static_cast<int>(kKeys.size()))];
}

/// The event of `type` at the sheet point `point`, through `control` or none.
_PWEvent eventAt(Calls& c, PWControl* control, std::uint32_t type, _PWPoint point) {
    // Kept in sheet units, before the conversion below, because press asks for the action at this
    // point and followThrough starts its drags from it. Both depend on an event having been made
    // here first.
    c.lastPoint = point;
    _PWEvent event{.control = control, .type = type, .modifiers = drawnModifiers(c)};
    // Without a control there is nothing to convert by, so the event carries the sheet point
    // itself.
    event.point = control ? control->sheetToControl(point) : point;
    // Key events are all given a key, and one in eight of the others too, so that mouse handlers
    // also meet events with a key set.
    if (type == PWEventKeyDown || type == PWEventKeyUp || c.draw.below(8) == 0) event.key = drawnKey(c);
    // The log gives the point in sheet units, not the converted one that the event carries, so it
    // can be compared with the rectangles of the objects.
    c.draw.note("(" + describeType(type) + " at " + RandomEditor::describe(point) + " modifiers " +
                std::to_string(event.modifiers) + " key " + std::to_string(event.key) + (control ? "" : " no control") +
                ")");
    return event;
}

/// Now and then another tool for the viewer, for the press that follows.
void maybeChooseTool(Calls& c) {
    // Four draws in six leave the tool alone. A tool chosen here is not put back after the press,
    // so later rows meet it too.
    const int choice = c.draw.below(6);
    if (choice == 0) {
        // Modes are drawn from 1 up to and including PWModeView, so mode 0 is left out. Shapes
        // start at 0 and include PWModeShapeMobile, which is why 1 is added to its bound.
        const auto mode = static_cast<PWMode>(1 + c.draw.below(PWModeView));
        const auto shape = static_cast<PWModeShape>(c.draw.below(PWModeShapeMobile + 1));
        c.draw.note("(tool " + std::to_string(mode) + " shape " + std::to_string(shape) + ")");
        c.viewer.setPWMode(mode);
        c.viewer.setPWModeShape(shape);
    } else if (choice == 1) {
        c.draw.note("(select tool)");
        c.viewer.setPWMode(PWModeSelect);
    }
}

/// The drags and the release that mostly follow a press, sent with `move` and `release`; now and then the press is
/// left open for the calls that come next.
template <class Move, class Release>
void followThrough(Calls& c, PWControl* control, Move move, Release release) {
    // One press in five gets no drag and no release, so that the next rows run while a gesture is
    // open.
    if (c.draw.below(5) == 0) return c.draw.note("(left pressed)");
    // The point of the press that the caller has just made with eventAt. Each drag then starts
    // from the one before, so the steps add up: from (100, 100), three drags of at most 80 on each
    // axis stay within -140 and 340.
    _PWPoint point = c.lastPoint;
    // The initialiser draws the count once, from 0 to 3. With none, the release comes at the point
    // of the press, which makes a plain click.
    for (int drags = c.draw.below(4); drags > 0; --drags) {
        point = point + _PWPoint{c.draw.below(161) - 80, c.draw.below(161) - 80};
        move(eventAt(c, control, PWEventLeftMouseDragged, point));
    }
    // Drags and release are those of the left button even where typeFor made the press a right
    // one, so handlers also meet a press and a release that do not match.
    release(eventAt(c, control, PWEventLeftMouseUp, point));
}

/// What the row is called on: an object to aim at, and for a diagram one of its objects.
void aimAt(Calls& c, PWDiagram& diagram) {
    // A diagram is aimed at through one of its own objects. The objects of other diagrams are left
    // out, as their points belong to another sheet than the one that gets the event.
    const auto objects = c.all<PWDiagramObject>();
    std::vector<PWDiagramObject*> own;
    for (PWDiagramObject* object : objects) {
        if (object->getDiagram() == &diagram) own.push_back(object);
    }
    c.aim = c.draw.pick(own);
}
void aimAt(Calls& c, PWDiagramObject& object) {
    // The object is both the receiver of the call and the source of the points. `on` reaches this
    // overload or the one for diagrams by the class of the row.
    c.aim = &object;
}

/// A row that calls `make` on one of the model's objects of class `Class`, aimed at.
template <class Class, class Make>
Call on(std::string key, Make make, bool named = false) {
    // The callable is captured by value, because the row is run long after this function has
    // returned. `named` goes into the row as well, as its last member.
    return {std::move(key),
            [make, named](Calls& c) {
                // There may be no object of the class in the model at this moment; the row then
                // notes so and does nothing.
                Class* self = c.some<Class>();
                if (!self) return c.draw.note("(nothing to call on)");
                // The aim has to be set before `make` runs, since drawnPoint reads it for each
                // event that `make` draws.
                aimAt(c, *self);
                if (named) c.callOn(*self);
                make(c, *self);
            },
            named};
}

/// The kind of event that a call of this name is handed, or now and then any kind.
std::uint32_t typeFor(Calls& c, std::uint32_t usual, std::uint32_t other) {
    // Seven events in ten are of the usual kind, two of the other one, and one is any from the
    // list, which also holds bare numbers.
    switch (c.draw.below(10)) {
        case 0:
            return c.draw.pick<std::uint32_t>(
                {PWEventNone, PWEventLeftMouseDown, PWEventLeftMouseUp, PWEventRightMouseDown, PWEventRightMouseUp,
                 PWEventLeftMouseDragged, PWEventMouseMoved, PWEventKeyDown, PWEventKeyUp, PWEventDoubleClick, 6, 99});
        case 1:
        case 2: return other;
        default: return usual;
    }
}

/// A row of an input entry point that takes an event of `usual` kind, or now and then `other`.
template <class Class, class Self = Class>
Call input(std::string key, void (Class::*member)(_PWEvent), std::uint32_t usual, std::uint32_t other) {
    // Sends a single event with nothing before or after it. A drag or a release can thus arrive
    // without a press, or carry on one that an earlier row left open. The parameter type of
    // `member` also picks the right overload where a class has several of one name.
    return on<Self>(std::move(key), [=](Calls& c, Self& self) {
        const std::uint32_t type = typeFor(c, usual, other);
        (self.*member)(eventAt(c, c.control(), type, drawnPoint(c)));
    });
}

/// A press on an object, mostly with the action that the object answers for the point, which mostly goes on to its
/// drags and release on the same object.
template <class Class>
Call press(std::string key, void (Class::*member)(_PWEvent, PWObjectAction)) {
    return on<Class>(std::move(key), [=](Calls& c, Class& self) {
        // Drawn once for the whole gesture, so that its press, drags and release all come through
        // the same control, or all through none.
        PWControl* control = c.control();
        const _PWEvent event =
            eventAt(c, control, typeFor(c, PWEventLeftMouseDown, PWEventRightMouseDown), drawnPoint(c));
        // Three presses in four carry the action that the object itself answers for the point, the
        // others a drawn one that may not fit the place. The event has to be made first: eventAt
        // sets lastPoint, and actionInPt is given that sheet point rather than the converted one
        // in the event.
        const PWObjectAction action =
            c.draw.below(4) == 0 ? Argument<PWObjectAction>(c).get() : c.draw.logged(self.actionInPt(c.lastPoint));
        (self.*member)(event, action);
        // The rest of the gesture is called through PWDiagramObject, so that the same two lambdas
        // serve whichever class was pressed.
        PWDiagramObject& object = self;
        followThrough(
            c, control, [&](_PWEvent drag) { object.mouseMove(drag); }, [&](_PWEvent up) { object.mouseUp(up); });
    });
}

/// Ends the edit of an object, mostly one whose editor is open, with a drawn text, none to cancel, and a drawn step.
void endEdit(Calls& c) {
    // Gathered anew at each call, as editors open and close from row to row.
    std::vector<PWDiagramObject*> editing;
    for (PWDiagramObject* object : c.all<PWDiagramObject>()) {
        if (object->isEditing()) editing.push_back(object);
    }
    // Three times in four an object being edited is taken, if there is one. Otherwise it is any
    // object, so that endEdit is also called where no editor is open. The test for an empty list
    // keeps pick from being handed nothing.
    PWDiagramObject* object =
        c.draw.below(4) != 0 && !editing.empty() ? c.draw.pick(editing) : c.some<PWDiagramObject>();
    if (!object) return c.draw.note("(nothing to call on)");
    c.callOn(*object);
    PWControl* control = c.control();
    // A named local, because the call below is handed a pointer into its string. The text is drawn
    // even when the edit is cancelled and null is passed in its place.
    const Argument<std::string> text(c);
    const bool cancels = c.draw.below(6) == 0;
    // Three of the eight entries are 0. The others go forwards and backwards, and 1 << 20 asks for
    // a step far longer than a box is likely to have rows.
    const int step = c.draw.pick<int>({0, 0, 0, 1, -1, 2, -3, 1 << 20});
    c.draw.note(std::string(cancels ? "(cancelled)" : "") + "(step " + std::to_string(step) + ")");
    static_cast<void>(object->endEdit(control, cancels ? nullptr : text.value.c_str(), step));
}

/// After an editor was asked for: now and then its timer fired, and mostly the edit ended at once.
void answerEditor(Calls& c) {
    // The timer is fired only on a drawn flag, and noted only if the viewer reports that it did
    // fire.
    if (c.draw.flag() && TestViewer::fireEditTimer()) c.draw.note("(edit timer fired)");
    // Two times in three an edit is ended at once. endEdit draws its object itself, so it need not
    // be the one just asked to open an editor. In the remaining case the editor stays open for
    // later rows.
    if (c.draw.below(3) != 0) endEdit(c);
}

/// A double click on an object, whose editor, if it opens one, is then answered.
template <class Class>
Call doubleClick(std::string key, void (Class::*member)(_PWEvent)) {
    return on<Class>(std::move(key), [=](Calls& c, Class& self) {
        (self.*member)(eventAt(c, c.control(), typeFor(c, PWEventDoubleClick, PWEventLeftMouseDown), drawnPoint(c)));
        // Runs whether or not the double click opened an editor; endEdit copes with there being
        // none.
        answerEditor(c);
    });
}

}  // namespace

PWControl* Calls::control() {
    // One call in twelve gets a null control, which eventAt allows for by leaving the point
    // unconverted.
    if (draw.below(12) == 0) {
        draw.note("(no control)");
        return nullptr;
    }
    return &viewer;
}

// An event for rows elsewhere that take one, mostly a hover and at times a drag. Its point is
// drawn around whatever the aim is at that time, or anywhere on the sheet if it is null.
_PWEvent Calls::event() {
    PWControl* through = control();
    const std::uint32_t type = typeFor(*this, PWEventMouseMoved, PWEventLeftMouseDragged);
    return eventAt(*this, through, type, drawnPoint(*this));
}

// Each row is keyed by the signature that it calls. `input` sends one event, `press` a gesture,
// `doubleClick` a double click and an answer to the editor, and `on` wraps a call that needs steps
// of its own. The rows that open or end an edit are marked `true`, since the text that ends an
// edit can become a name.
std::vector<Call> gestureCalls() {
    constexpr auto kDown = PWEventLeftMouseDown;
    constexpr auto kDrag = PWEventLeftMouseDragged;
    constexpr auto kUp = PWEventLeftMouseUp;
    constexpr auto kHover = PWEventMouseMoved;
    constexpr auto kKeyDown = PWEventKeyDown;
    constexpr auto kKeyUp = PWEventKeyUp;
    constexpr auto kDouble = PWEventDoubleClick;
    using D = PWDiagram;
    using O = PWDiagramObject;
    using B = PWDiagramTableBase;
    using T = PWDiagramTable;
    using R = PWDiagramRelationBase;
    using L = PWDiagramLine;
    std::vector<Call> calls = {
        // The diagram, as the viewer forwards input to it.
        on<D>("PWDiagram::mouseDown(_PWEvent)",
              [](Calls& c, D& diagram) {
                  // Chosen before the press, because the press is what starts work with the tool.
                  maybeChooseTool(c);
                  PWControl* control = c.control();
                  diagram.mouseDown(eventAt(c, control, typeFor(c, kDown, PWEventRightMouseDown), drawnPoint(c)));
                  followThrough(
                      c, control, [&](_PWEvent drag) { diagram.mouseMove(drag); },
                      [&](_PWEvent up) { diagram.mouseUp(up); });
              }),
        input<D>("PWDiagram::mouseMove(_PWEvent)", &D::mouseMove, kDrag, kHover),
        input<D>("PWDiagram::mouseUp(_PWEvent)", &D::mouseUp, kUp, PWEventRightMouseUp),
        on<D>("PWDiagram::mouseDoubleClick(_PWEvent)",
              [](Calls& c, D& diagram) {
                  // As a host sends it: after the first click, and before the second release.
                  PWControl* control = c.control();
                  // One point serves all the events of the double click, so that the clicks fall
                  // on the same spot; modifiers are still drawn for each event.
                  const _PWPoint point = drawnPoint(c);
                  // Half of the time the first click is left out, so the diagram also gets a
                  // double click that no press came before.
                  if (c.draw.flag()) {
                      diagram.mouseDown(eventAt(c, control, kDown, point));
                      diagram.mouseUp(eventAt(c, control, kUp, point));
                  }
                  diagram.mouseDoubleClick(eventAt(c, control, typeFor(c, kDouble, kDown), point));
                  // The second release is sent half of the time. It comes before the editor is
                  // answered, so it can reach the diagram while an editor is open.
                  if (c.draw.flag()) diagram.mouseUp(eventAt(c, control, kUp, point));
                  answerEditor(c);
              }),
        input<D>("PWDiagram::mouseEnter(_PWEvent)", &D::mouseEnter, kHover, kDrag),
        input<D>("PWDiagram::mouseLeave(_PWEvent)", &D::mouseLeave, kHover, kDrag),
        on<D>("PWDiagram::keyDown(_PWEvent)",
              [](Calls& c, D& diagram) {
                  PWControl* control = c.control();
                  const _PWEvent down = eventAt(c, control, typeFor(c, kKeyDown, kKeyUp), drawnPoint(c));
                  diagram.keyDown(down);
                  if (c.draw.flag()) {
                      // A copy of the event sent down, so the release has the same key, modifiers
                      // and point. Its type is set outright, since the first event may have been
                      // of any kind. Not being made by eventAt, it does not show in the log.
                      _PWEvent up = down;
                      up.type = kKeyUp;
                      diagram.keyUp(up);
                  }
              }),
        input<D>("PWDiagram::keyUp(_PWEvent)", &D::keyUp, kKeyUp, kKeyDown),
        on<D>("PWDiagram::cancelGesture()", [](Calls&, D& diagram) { diagram.cancelGesture(); }),
        on<D>("PWDiagram::cancelObjectDrag()", [](Calls&, D& diagram) { diagram.cancelObjectDrag(); }),
        on<D>("PWDiagram::inputState()",
              [](Calls& c, D& diagram) {
                  // What a host may do with it: forget the object that the press chose.
                  InputState& state = diagram.inputState();
                  if (c.draw.flag()) {
                      c.draw.note("(pressed object forgotten)");
                      // Written through the reference to the diagram's own state, so drags and
                      // releases in later rows find no pressed object.
                      state.pressedObject = nullptr;
                  }
              }),

        // Every object.
        press<O>("PWDiagramObject::mouseDown(_PWEvent, PWObjectAction)", &O::mouseDown),
        input<O>("PWDiagramObject::mouseMove(_PWEvent)", &O::mouseMove, kDrag, kHover),
        input<O>("PWDiagramObject::mouseUp(_PWEvent)", &O::mouseUp, kUp, PWEventRightMouseUp),
        input<O>("PWDiagramObject::mouseEnter(_PWEvent)", &O::mouseEnter, kHover, kDrag),
        input<O>("PWDiagramObject::mouseLeave(_PWEvent)", &O::mouseLeave, kHover, kDrag),
        doubleClick<O>("PWDiagramObject::mouseDoubleClick(_PWEvent)", &O::mouseDoubleClick),
        input<O>("PWDiagramObject::keyDown(_PWEvent)", &O::keyDown, kKeyDown, kKeyUp),
        input<O>("PWDiagramObject::keyUp(_PWEvent)", &O::keyUp, kKeyUp, kKeyDown),
        on<O>("PWDiagramObject::actionInPt(_PWPoint)",
              [](Calls& c, O& object) { c.draw.logged(object.actionInPt(drawnPoint(c))); }),
        on<O>("PWDiagramObject::resetActions()", [](Calls&, O& object) { static_cast<void>(object.resetActions()); }),
        on<O>("PWDiagramObject::saveOriginalRect()", [](Calls&, O& object) { object.saveOriginalRect(); }),
        on<O>("PWDiagramObject::forgetOriginalRect()", [](Calls&, O& object) { object.forgetOriginalRect(); }),
        on<O>(
            "PWDiagramObject::beginEdit(PWControl*, EditorFieldType, _PWRect, PWColor, const char*, const "
            "std::string&, int, int, PWColor)",
            [](Calls& c, O& object) {
                PWControl* control = c.control();
                const auto kind = Argument<EditorFieldType>(c).get();
                // Either the object's own rectangle or a drawn one that need not have anything to
                // do with where the object is.
                const _PWRect frame = c.draw.flag() ? object.getRect() : c.draw.rect();
                const Argument<std::string> text(c);
                object.beginEdit(control, kind, frame, c.draw.color(), text.value.c_str(), "Helvetica",
                                 c.draw.number(30), c.draw.number(30), c.draw.color());
                answerEditor(c);
            },
            true),
        {"PWDiagramObject::endEdit(PWControl*, const char*, int)", endEdit, true},

        // Boxes.
        press<B>("PWDiagramTableBase::mouseDown(_PWEvent, PWObjectAction)", &B::mouseDown),
        input<B>("PWDiagramTableBase::mouseUp(_PWEvent)", &B::mouseUp, kUp, PWEventRightMouseUp),
        input<B>("PWDiagramTableBase::mouseEnter(_PWEvent)", &B::mouseEnter, kHover, kDrag),
        input<B>("PWDiagramTableBase::mouseLeave(_PWEvent)", &B::mouseLeave, kHover, kDrag),
        doubleClick<B>("PWDiagramTableBase::mouseDoubleClick(_PWEvent)", &B::mouseDoubleClick),
        input<B>("PWDiagramTableBase::keyDown(_PWEvent)", &B::keyDown, kKeyDown, kKeyUp),
        on<B>("PWDiagramTableBase::resetActions()", [](Calls&, B& box) { static_cast<void>(box.resetActions()); }),
        on<B>(
            "PWDiagramTableBase::editField(PWControl*, int, bool)",
            [](Calls& c, B& box) {
                PWControl* control = c.control();
                // The title is listed twice to come up more often. Rows 0 to 5 and 1 << 20 are not
                // compared with the rows of the box, so the call is also asked for rows that it
                // may not have.
                const int row = c.draw.pick<int>({PWBoxRowTitle, PWBoxRowTitle, 0, 1, 2, 5, PWBoxRowMore,
                                                  PWBoxRowBlank, PWBoxRowOutside, 1 << 20});
                c.draw.note("(row " + std::to_string(row) + ")");
                box.editField(control, row, c.draw.flag());
                answerEditor(c);
            },
            true),
        press<T>("PWDiagramTable::mouseDown(_PWEvent, PWObjectAction)", &T::mouseDown),
        input<T>("PWDiagramTable::mouseMove(_PWEvent)", &T::mouseMove, kDrag, kHover),
        input<T>("PWDiagramTable::mouseUp(_PWEvent)", &T::mouseUp, kUp, PWEventRightMouseUp),
        input<T>("PWDiagramTable::mouseEnter(_PWEvent)", &T::mouseEnter, kHover, kDrag),
        input<T>("PWDiagramTable::mouseLeave(_PWEvent)", &T::mouseLeave, kHover, kDrag),
        input<T>("PWDiagramTable::keyDown(_PWEvent)", &T::keyDown, kKeyDown, kKeyUp),
        input<T>("PWDiagramTable::keyUp(_PWEvent)", &T::keyUp, kKeyUp, kKeyDown),
        on<T>("PWDiagramTable::resetActions()", [](Calls&, T& box) { static_cast<void>(box.resetActions()); }),
        press<PWDiagramView>("PWDiagramView::mouseDown(_PWEvent, PWObjectAction)", &PWDiagramView::mouseDown),
        input<PWDiagramView>("PWDiagramView::mouseMove(_PWEvent)", &PWDiagramView::mouseMove, kDrag, kHover),
        input<PWDiagramView>("PWDiagramView::mouseLeave(_PWEvent)", &PWDiagramView::mouseLeave, kHover, kDrag),

        // Connectors and their plugs.
        press<R>("PWDiagramRelationBase::mouseDown(_PWEvent, PWObjectAction)", &R::mouseDown),
        input<R>("PWDiagramRelationBase::boxWasPressed(_PWEvent)", &R::boxWasPressed, kDown, kDrag),
        on<R>("PWDiagramRelationBase::forgetPress()", [](Calls&, R& connector) { connector.forgetPress(); }),
        input<R>("PWDiagramRelationBase::mouseMove(_PWEvent)", &R::mouseMove, kDrag, kHover),
        input<R>("PWDiagramRelationBase::mouseUp(_PWEvent)", &R::mouseUp, kUp, PWEventRightMouseUp),
        input<R>("PWDiagramRelationBase::mouseEnter(_PWEvent)", &R::mouseEnter, kHover, kDrag),
        input<R>("PWDiagramRelationBase::mouseLeave(_PWEvent)", &R::mouseLeave, kHover, kDrag),
        doubleClick<R>("PWDiagramRelationBase::mouseDoubleClick(_PWEvent)", &R::mouseDoubleClick),
        input<R>("PWDiagramRelationBase::keyDown(_PWEvent)", &R::keyDown, kKeyDown, kKeyUp),
        input<R>("PWDiagramRelationBase::keyUp(_PWEvent)", &R::keyUp, kKeyUp, kKeyDown),
        on<R>("PWDiagramRelationBase::actionInPt(_PWPoint)",
              [](Calls& c, R& connector) { c.draw.logged(connector.actionInPt(drawnPoint(c))); }),
        on<R>("PWDiagramRelationBase::resetActions()",
              [](Calls&, R& connector) { static_cast<void>(connector.resetActions()); }),
        on<R>("PWDiagramRelationBase::updateMouseCursor(PWControl*)",
              [](Calls& c, R& connector) { connector.updateMouseCursor(c.control()); }),
        input<PWDiagramRelation>("PWDiagramRelation::mouseEnter(_PWEvent)", &PWDiagramRelation::mouseEnter, kHover,
                                 kDrag),
        input<PWDiagramRelation>("PWDiagramRelation::mouseLeave(_PWEvent)", &PWDiagramRelation::mouseLeave, kHover,
                                 kDrag),
        on<PWDiagramCardinalPlug>("PWDiagramCardinalPlug::actionInPt(_PWPoint)",
                                  [](Calls& c, PWDiagramCardinalPlug& plug) {
                                      // Only asks for the action and logs the answer; no event is
                                      // sent.
                                      c.draw.logged(plug.actionInPt(drawnPoint(c)));
                                  }),
        input<PWDiagramCardinalPlug>("PWDiagramCardinalPlug::mouseMove(_PWEvent)", &PWDiagramCardinalPlug::mouseMove,
                                     kDrag, kHover),
        input<PWDiagramCardinalPlug>("PWDiagramCardinalPlug::mouseUp(_PWEvent)", &PWDiagramCardinalPlug::mouseUp, kUp,
                                     PWEventRightMouseUp),
        on<PWDiagramCardinalPlug>("PWDiagramCardinalPlug::resetActions()", [](Calls&, PWDiagramCardinalPlug& plug) {
            static_cast<void>(plug.resetActions());
        }),

        // Lines, layers, pictures and notes.
        press<L>("PWDiagramLine::mouseDown(_PWEvent, PWObjectAction)", &L::mouseDown),
        input<L>("PWDiagramLine::mouseMove(_PWEvent)", &L::mouseMove, kDrag, kHover),
        input<L>("PWDiagramLine::mouseUp(_PWEvent)", &L::mouseUp, kUp, PWEventRightMouseUp),
        input<L>("PWDiagramLine::mouseLeave(_PWEvent)", &L::mouseLeave, kHover, kDrag),
        input<L>("PWDiagramLine::keyDown(_PWEvent)", &L::keyDown, kKeyDown, kKeyUp),
        input<L>("PWDiagramLine::keyUp(_PWEvent)", &L::keyUp, kKeyUp, kKeyDown),
        on<L>("PWDiagramLine::actionInPt(_PWPoint)",
              [](Calls& c, L& line) { c.draw.logged(line.actionInPt(drawnPoint(c))); }),
        on<L>("PWDiagramLine::resetActions()", [](Calls&, L& line) { static_cast<void>(line.resetActions()); }),
        input<L>("PWDiagramLine::updateMouseCursor(_PWEvent)", &L::updateMouseCursor, kHover, kDrag),
        input<L>("PWDiagramLine::moveObject(_PWEvent)", &L::moveObject, kDrag, kHover),
        input<L>("PWDiagramLine::moveVertex(_PWEvent)", &L::moveVertex, kDrag, kHover),
        press<PWDiagramLayer>("PWDiagramLayer::mouseDown(_PWEvent, PWObjectAction)", &PWDiagramLayer::mouseDown),
        input<PWDiagramLayer>("PWDiagramLayer::mouseMove(_PWEvent)", &PWDiagramLayer::mouseMove, kDrag, kHover),
        input<PWDiagramLayer>("PWDiagramLayer::mouseUp(_PWEvent)", &PWDiagramLayer::mouseUp, kUp, PWEventRightMouseUp),
        input<PWDiagramLayer>("PWDiagramLayer::keyDown(_PWEvent)", &PWDiagramLayer::keyDown, kKeyDown, kKeyUp),
        on<PWDiagramLayer>("PWDiagramLayer::resetActions()",
                           [](Calls&, PWDiagramLayer& layer) { static_cast<void>(layer.resetActions()); }),
        on<PWDiagramLayer>(
            "PWDiagramLayer::editName(PWControl*, bool)",
            [](Calls& c, PWDiagramLayer& layer) {
                // The flag is drawn anew for each call, so both of its values are tried, with and
                // without a control.
                layer.editName(c.control(), c.draw.flag());
                answerEditor(c);
            },
            true),
        input<PWDiagramImage>("PWDiagramImage::mouseMove(_PWEvent)", &PWDiagramImage::mouseMove, kDrag, kHover),
        input<PWDiagramImage>("PWDiagramImage::mouseUp(_PWEvent)", &PWDiagramImage::mouseUp, kUp, PWEventRightMouseUp),
        press<PWDiagramNote>("PWDiagramNote::mouseDown(_PWEvent, PWObjectAction)", &PWDiagramNote::mouseDown),
        input<PWDiagramNote>("PWDiagramNote::mouseMove(_PWEvent)", &PWDiagramNote::mouseMove, kDrag, kHover),
        input<PWDiagramNote>("PWDiagramNote::mouseUp(_PWEvent)", &PWDiagramNote::mouseUp, kUp, PWEventRightMouseUp),
        doubleClick<PWDiagramNote>("PWDiagramNote::mouseDoubleClick(_PWEvent)", &PWDiagramNote::mouseDoubleClick),
        input<PWDiagramNote>("PWDiagramNote::keyDown(_PWEvent)", &PWDiagramNote::keyDown, kKeyDown, kKeyUp),
        on<PWDiagramNote>(
            "PWDiagramNote::editNote(PWControl*, bool)",
            [](Calls& c, PWDiagramNote& note) {
                note.editNote(c.control(), c.draw.flag());
                answerEditor(c);
            },
            true),
        on<PWDiagramLabel>(
            "PWDiagramLabel::editNote(PWControl*, bool)",
            [](Calls& c, PWDiagramLabel& label) {
                label.editNote(c.control(), c.draw.flag());
                answerEditor(c);
            },
            true),
    };
    return calls;
}

}  // namespace plotweave::test
