#pragma once

#include <memory>

#include "plotweave/base/PWEvent.h"
#include "plotweave/base/PWMode.h"

class PWDiagram;
class PWDiagramObject;

namespace plotweave {

/// What the left button does from its press to its release. A gesture is chosen at the press, and ends with one call of
/// `release` or `cancel`. The host may bring that about from a callback, in the middle of `drag`.
class Gesture {
public:
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    virtual ~Gesture() = default;

    /// Tells whether the view is to follow the pointer past the edge of the control.
    virtual bool drag(const _PWEvent& /*event*/) { return false; }
    /// An event other than a left release keeps what was done, but is no click.
    virtual void release(const _PWEvent& /*event*/) {}
    virtual void cancel() {}

    /// A key press or release, after the selected objects have had it.
    virtual void key(const _PWEvent& /*event*/) {}
    /// Offers Escape the chance to take back a part only, and tells whether it did.
    virtual bool stepBack(const _PWEvent& /*event*/) { return false; }

    /// Whether something shows from the press on, so that Escape concerns the gesture even before the first drag.
    virtual bool showsAtPress() const { return false; }
    /// Whether it moves or reshapes the pressed object.
    virtual bool dragsObjects() const { return false; }
    /// Whether it cannot go on without the object.
    virtual bool needs(const PWDiagramObject* /*object*/) const { return false; }

protected:
    explicit Gesture(PWDiagram& diagram) : m_diagram(diagram) {}

    PWDiagram& m_diagram;
};

// Each of these does what a left press does, and returns the gesture that it begins, if any.

/// `pressed` is the object under the pointer, or null.
std::unique_ptr<Gesture> pressWithSelectTool(PWDiagram& diagram, const _PWEvent& press, PWDiagramObject* pressed);
/// The hand and the creation tools.
std::unique_ptr<Gesture> pressWithTool(PWDiagram& diagram, const _PWEvent& press, PWMode tool);

std::unique_ptr<Gesture> pressOnEmptySheet(PWDiagram& diagram, const _PWEvent& press);
std::unique_ptr<Gesture> pressWithRelationTool(PWDiagram& diagram, const _PWEvent& press);

}  // namespace plotweave
