// A press on an object with the select tool: it selects, and then moves the selection or reshapes the object.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "plotweave/base/PointerTable.h"
#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/input/Gesture.h"
#include "plotweave/diagram/input/InputState.h"
#include "plotweave/diagram/input/MoveTransaction.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {
namespace {

using Objects = PWDiagram::Objects;

/// Ends an object's part in a gesture without passing for a click.
constexpr _PWEvent kSilentRelease = PWNewEvent(nullptr);

/// Visits a list that the host may empty from a callback.
template <class List, class Visit>
void forEachWhileListed(const List& list, Visit visit) {
    for (std::size_t i = 0; i < list.size(); ++i) visit(list[i]);
}

/// The order in which a step of a move visits what moves: the leaders in their own order and then the connectors, which
/// follow the boxes. A connector reads nothing of the leaders but its two boxes, so where no layer carries other
/// objects, one whose boxes both lead comes right after the later of them, while what it reads of them is still in the
/// caches.
Objects stepOrder(const Objects& leaders, const std::vector<PWDiagramRelationBase*>& connectors, bool interleave) {
    // Without ranks every connector comes after all leaders, in its own order.
    PointerTable<const PWDiagramObject*, std::size_t> rank;
    if (interleave) {
        rank.reserve(leaders.size());
        for (std::size_t i = 0; i < leaders.size(); ++i) rank.insert(leaders[i], i);
    }
    // The leader after which each connector comes, or past the last for those with an end that leads not.
    const std::size_t last = leaders.size();
    std::vector<std::size_t> after(connectors.size(), last);
    std::vector<std::size_t> start(last + 2, 0);
    for (std::size_t c = 0; c < connectors.size(); ++c) {
        const std::size_t* source = rank.find(connectors[c]->getSourceDTable());
        const std::size_t* target = rank.find(connectors[c]->getTargetDTable());
        if (source && target) after[c] = std::max(*source, *target);
        ++start[after[c] + 1];
    }
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    // Sorted by the leader they follow, in their own order among those that follow the same one.
    std::vector<PWDiagramRelationBase*> sorted(connectors.size());
    for (std::size_t c = 0; c < connectors.size(); ++c) sorted[start[after[c]]++] = connectors[c];
    Objects order;
    order.reserve(leaders.size() + connectors.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        if (i < last) order.push_back(leaders[i]);
        for (; next < start[i]; ++next) order.push_back(sorted[next]);
    }
    return order;
}

class ObjectGesture : public Gesture {
public:
    void release(const _PWEvent& event) override {
        std::unique_ptr<CMDBase> command = m_transaction.finish(m_build);
        const bool isClick = event.type == PWEventLeftMouseUp && m_pressed->getSelected() &&
                             m_diagram.inputState().lastEvent.type == PWEventLeftMouseDown;
        if (isClick && !event.has(PWModifierCommand)) deselectOthers();
        releaseObjects(event);
        if (command) recordCommand(m_diagram.getModel(), nullptr, std::move(command));
    }

    void cancel() override {
        m_transaction.cancel();
        // A line or connector that is being reshaped keeps its own saved vertices.
        m_pressed->resetActions();
        releaseObjects(kSilentRelease);
    }

    bool dragsObjects() const override { return true; }
    bool needs(const PWDiagramObject* object) const override {
        return m_transaction.involves(object) || m_isHeld.contains(object);
    }

protected:
    /// `pressed` has had its `mouseDown`.
    ObjectGesture(PWDiagramObject& pressed, MoveTransaction::Builder build)
        : Gesture(*pressed.getDiagram()), m_pressed(&pressed), m_build(build) {
        hold(m_pressed);
    }

    /// Makes room for holding and moving `count` objects at once, rather than growing a step at a time.
    void expect(std::size_t count) {
        m_held.reserve(count);
        m_isHeld.reserve(count);
        m_transaction.reserve(count);
    }

    /// Notes that the object is owed a `mouseUp`.
    void hold(PWDiagramObject* object) {
        if (m_isHeld.insert(object, {})) m_held.push_back(object);
    }

    PWDiagramObject* const m_pressed;
    MoveTransaction m_transaction;

private:
    void deselectOthers() {
        for (PWDiagramObject* object : m_diagram.getSelectedDiagramObjects()) {
            if (object != m_pressed) object->setSelected(false);
        }
    }

    void releaseObjects(const _PWEvent& event) {
        for (PWDiagramObject* object : std::exchange(m_held, {})) {
            object->mouseUp(object->getSelected() ? event : kSilentRelease);
            if (PWDiagramRelationBase* connector = asConnector(object)) dropUnrecordedChange(*connector);
        }
    }

    MoveTransaction::Builder m_build;
    Objects m_held;
    PointerSet<const PWDiagramObject*> m_isHeld;
};

/// What moves is settled at the press, so a step costs in proportion to that and not to the diagram.
class MoveGesture : public ObjectGesture {
public:
    MoveGesture(PWDiagramObject& pressed, const _PWEvent& press) : ObjectGesture(pressed, buildMove) {
        const Objects selected = m_diagram.getSelectedArrayType() == PWArrayTypeLayers
                                     ? m_diagram.getSelectedGroups()
                                     : joined({m_diagram.getSelectedShapes(), m_diagram.getSelectedRelations()});
        expect(selected.size());
        for (PWDiagramObject* object : selected) m_transaction.add(object);

        // On the others the vertex modifier must not edit a line that happens to pass under the pointer.
        _PWEvent plainPress = press;
        plainPress.modifiers &= ~PWModifierShift;
        Objects leaders;
        for (PWDiagramObject* object : selected) {
            if (followsAnother(*object)) continue;
            if (object != m_pressed) object->mouseDown(plainPress, PWObjectActionPressed);
            hold(object);
            if (!asConnector(object)) leaders.push_back(object);
        }

        // What layers carry is moved by the first of them, and only recorded here: the steps leave out the connectors
        // that only the carried boxes bring.
        const bool carries = needs(PWDiagramLayer::m_relatedObjectsOwner);
        m_steps = stepOrder(leaders, m_transaction.connectors(), !carries);
        if (carries) {
            for (PWDiagramObject* carried : PWDiagramLayer::m_relatedObjects) m_transaction.add(carried);
        }
    }

    bool drag(const _PWEvent& event) override {
        if (!m_pressed->getSelected()) return false;
        {
            const QuietProperties quiet(m_diagram.getModel());
            forEachWhileListed(m_steps, [&](PWDiagramObject* object) { object->mouseMove(event); });
        }
        m_diagram.getModel()->notifyPropertiesChanged(m_pressed);
        return true;
    }

    void cancel() override {
        m_steps.clear();
        ObjectGesture::cancel();
    }

private:
    bool followsAnother(const PWDiagramObject& object) const {
        const PWDiagramObject* owner = ownerOfName(object);
        return owner && (owner->getSelected() || m_transaction.isMovedByConnector(object));
    }

    /// The objects that a step moves, each connector after both of its boxes.
    Objects m_steps;
};

/// Drags a resize handle, or a vertex of a line or connector. Those two record their own changes at the release.
class ReshapeGesture : public ObjectGesture {
public:
    explicit ReshapeGesture(PWDiagramObject& pressed)
        : ObjectGesture(pressed, buildResize), m_hasVertices(asLine(&pressed) || asConnector(&pressed)) {
        if (!m_hasVertices) m_transaction.add(m_pressed);
    }

    bool drag(const _PWEvent& event) override {
        if (!m_pressed->getSelected()) return false;
        m_pressed->mouseMove(event);
        followResize();
        return m_hasVertices && m_pressed->getObjectType() != PWDiagramObjectTypeViewRelation &&
               m_pressed->getMouseObjectAction() == PWObjectActionResizing;
    }

    void release(const _PWEvent& event) override {
        // A line that was deselected on the way has forgotten the drag, and would not record it.
        if (asLine(m_pressed) && m_pressed->getMouseObjectAction() != PWObjectActionResizing) m_pressed->resetActions();
        ObjectGesture::release(event);
    }

    /// The key that keeps the proportions resizes at once.
    void key(const _PWEvent& event) override {
        if (event.key == PWKeyConstrain) followResize();
    }

private:
    void followResize() {
        forEachWhileListed(m_transaction.connectors(), [this](PWDiagramRelationBase* connector) {
            connector->updateVerticeOnTableResize(asBox(m_pressed));
        });
    }

    bool m_hasVertices;
};

/// Hands the press to the object, unless it is to leave the selection or may not join it.
bool selectByPress(PWDiagram& diagram, const _PWEvent& press, PWDiagramObject& pressed) {
    const bool toggles = press.has(PWModifierCommand);
    if (pressed.getSelected()) {
        if (toggles) {
            pressed.setSelected(false);
        } else {
            pressed.mouseDown(press, pressed.actionInPt(press.getMousePoint()));
        }
        return pressed.getSelected();
    }
    if (!toggles) diagram.clearObjectSelection();
    const int kind = diagram.getSelectedArrayType();
    if (kind != PWArrayTypeNone && kind != diagram.getArrayType(&pressed)) return false;
    pressed.mouseDown(press, PWObjectActionPressed);
    pressed.setSelected(true);
    return pressed.getSelected();
}

}  // namespace

std::unique_ptr<Gesture> pressWithSelectTool(PWDiagram& diagram, const _PWEvent& press, PWDiagramObject* pressed) {
    if (!pressed) return pressOnEmptySheet(diagram, press);
    if (!selectByPress(diagram, press, *pressed)) return nullptr;

    // Asked again, a line or connector takes hold of the vertex under the pointer, even one that the press has added.
    pressed->actionInPt(press.getMousePoint());
    if (pressed->getMouseObjectAction() == PWObjectActionPressed) return std::make_unique<MoveGesture>(*pressed, press);
    return std::make_unique<ReshapeGesture>(*pressed);
}

}  // namespace plotweave
