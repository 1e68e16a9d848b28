#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/PointerTable.h"
#include "plotweave/undo/CMDBase.h"

class PWDiagramObject;
class PWDiagramRelationBase;
class PWModel;

namespace plotweave {

/// One move or resize of some objects, with all that follows them: linked names and the connectors of boxes. It stands
/// behind dragging, the arrow keys, aligning and distributing.
///
/// Add every object before anything moves, change them, and end with `finish` or `cancel`.
class MoveTransaction {
public:
    using Objects = std::vector<PWDiagramObject*>;

    struct Shift {
        PWDiagramObject* object;
        _PWPoint offset;
    };

    /// Whether the bends of a connector between two moving boxes go along. Those of a loop always do.
    enum class Bends { Stay, Follow };

    /// Saves the geometry of the object and of what follows it. A second time, or for a connector, it does nothing.
    void add(PWDiagramObject* object);

    /// Makes room for adding `count` objects, connectors included, without growing a step at a time.
    void reserve(std::size_t count);

    /// Whether the object was added, or follows one that was.
    bool involves(const PWDiagramObject* object) const { return m_involved.contains(object); }
    /// Whether `object` is the name of a connector whose source box was added: the connector's end moves it.
    bool isMovedByConnector(const PWDiagramObject& object) const;
    /// The connectors of the added boxes, each once.
    const std::vector<PWDiagramRelationBase*>& connectors() const { return m_connectors; }

    /// Adds the objects, each listed once, and moves them.
    void shift(const std::vector<Shift>& shifts, Bends bends);

    /// The added objects that differ from what they were, or whose linked names do, in the order added.
    Objects changed() const;

    /// Ends the transaction with the command that `build` makes of the changed objects; null when there are none.
    using Builder = std::unique_ptr<CMDBase> (*)(const Objects& changed);
    std::unique_ptr<CMDBase> finish(Builder build);
    /// Ends it by putting everything back.
    void cancel();

private:
    void routeConnectors(Bends bends);
    _PWPoint travelOf(const PWDiagramObject* box) const;

    Objects m_objects;
    std::vector<PWDiagramRelationBase*> m_connectors;
    PointerSet<const PWDiagramObject*> m_added;
    PointerSet<const PWDiagramObject*> m_involved;
};

/// The command for one object's kind, or that for several.
std::unique_ptr<CMDBase> buildMove(const MoveTransaction::Objects& changed);
std::unique_ptr<CMDBase> buildResize(const MoveTransaction::Objects& changed);

/// Returns the connector to its saved vertices, if no command has used them up, and leaves none for a later change.
void dropUnrecordedChange(PWDiagramRelationBase& connector);

/// Holds back the model's property messages for its lifetime, so that a move of many objects can send just one.
class QuietProperties {
public:
    explicit QuietProperties(PWModel* model);
    QuietProperties(const QuietProperties&) = delete;
    QuietProperties& operator=(const QuietProperties&) = delete;
    ~QuietProperties();

private:
    PWModel* m_model;
    bool m_wasQuiet;
};

/// Shifts objects of one model as one undo step, with one property message, for the first that moved.
void shiftAndRecord(const std::vector<MoveTransaction::Shift>& shifts, MoveTransaction::Bends bends,
                    MoveTransaction::Builder build);

}  // namespace plotweave
