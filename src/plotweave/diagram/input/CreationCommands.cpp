// Making objects undoably, as the creation tools do.

#include <array>
#include <vector>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/commands/ObjectListCommands.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWMacroNotifier.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

/// Records what a plain creator has made, if anything, and hands it out. `details` go to the command.
template <class Object, class... Details>
PWStatus recordCreation(PWStatus status, Object* made, Object** out, CMDList* commands, Details... details) {
    // A creator may succeed and yet make nothing; its status is then passed on, with nothing
    // recorded and `out` left untouched.
    if (failed(status) || !made) return status;
    PWDiagram* diagram = made->getDiagram();
    if (out) *out = made;
    // With a null `commands` the creation is recorded on its own; otherwise the command goes to
    // the caller's list, and linking it is up to the caller.
    record<CMDCreateDiagramObject>(diagram->getModel(), commands, made, details...);
    diagram->flushDirtyRect();
    return PWStatusSuccess;
}

/// Runs one of the diagram's plain creators with `arguments`, and links the creation.
template <class Object, class Creator, class... Arguments>
PWStatus createAndLink(PWDiagram& diagram, Object** out, Creator create, const Arguments&... arguments) {
    // `create` is a member function of the diagram that takes the address of the result first and
    // then `arguments` in order. The model is checked before it runs, so a refusal leaves the
    // diagram unchanged.
    if (auto status = requireInModel(diagram); failed(status)) return status;
    Object* made = nullptr;
    const PWStatus status = (diagram.*create)(&made, arguments...);
    return recordCreation(status, made, out, nullptr);
}

/// A caller that asks for the note is about to edit it, and the end of that edit links the creation.
template <class Note, class Creator>
PWStatus createText(PWDiagram& diagram, Note** out, Creator create, _PWPoint origin, PWDiagramObjectType type) {
    // Without `out` nobody is going to edit the text, so the creation is recorded at once. With
    // it, the command waits in `pending` and is handed to the note.
    if (auto status = requireInModel(diagram); failed(status)) return status;
    Note* note = nullptr;
    CMDList pending;
    const PWStatus status = (diagram.*create)(&note, origin, diagram.getNewDiagramObjectName(type));
    recordCreation(status, note, out, out ? &pending : nullptr);
    // Empty if the creator failed or made nothing, in which case `note` may be null. `pending`
    // ends with this function, so the note must not hold on to its address.
    if (!pending.empty()) note->setTempCmds(&pending);
    return status;
}

// With `isNew`, undo takes the table or view out of the model together with its box.

PWStatus createBox(PWDiagram& diagram, PWDiagramTable** out, PWModelTable* table, bool isNew, _PWPoint origin,
                   CMDList* commands) {
    // The guard lasts until the function returns, and so covers both the making of the box and its
    // recording. It may lie inside the one opened by a caller that has just made the model object.
    const PWUndoManager::StepInProgress step(diagram.getModel());
    PWDiagramTable* box = nullptr;
    PWDiagram::Objects connectors;
    const PWStatus status = diagram.createDiagramTableFromModelTable(&box, &connectors, table, origin, true, true);
    // The command gets the model object only if that was made for this box; for an existing one it
    // gets null, so that undo removes the box and leaves the table in the model. The connectors
    // made along with the box go into the same command.
    return recordCreation(status, box, out, commands, isNew ? table : nullptr, &connectors);
}

PWStatus createBox(PWDiagram& diagram, PWDiagramView** out, PWModelView* view, bool isNew, _PWPoint origin,
                   CMDList* commands) {
    const PWUndoManager::StepInProgress step(diagram.getModel());
    PWDiagramView* box = nullptr;
    PWDiagram::Objects connectors;
    const PWStatus status = diagram.createDiagramViewFromModelView(&box, &connectors, view, origin, true);
    return recordCreation(status, box, out, commands, isNew ? view : nullptr, &connectors);
}

}  // namespace

// A box is refused only to a model object that has one, so these two never have to take the new object back.

PWStatus PWDiagram::cmdCreateDiagramTable(PWDiagramTable** out, _PWPoint origin, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // Opened before the table is made, so that the new model object and its box fall within one
    // step.
    const PWUndoManager::StepInProgress step(m_model);
    PWModelTable* table = nullptr;
    // The model object comes first because the box is built from it; if it cannot be made, no box
    // is attempted.
    if (auto status = m_model->createModelTable(&table, m_model->getNewTableName("")); failed(status)) return status;
    return createBox(*this, out, table, true, origin, commands);
}

PWStatus PWDiagram::cmdCreateDiagramView(PWDiagramView** out, _PWPoint origin, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const PWUndoManager::StepInProgress step(m_model);
    PWModelView* view = nullptr;
    if (auto status = m_model->createModelView(&view, m_model->getNewViewName("")); failed(status)) return status;
    return createBox(*this, out, view, true, origin, commands);
}

PWStatus PWDiagram::cmdCreateDiagramTableFromModelTable(PWDiagramTable** out, PWModelTable* table, _PWPoint origin,
                                                        CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    // Only a table of this diagram's own model may get a box here. Nothing has been made yet, so a
    // refusal needs no clearing up.
    if (auto status = requireOwn(*m_model, table, PWModelObjectTypeTable); failed(status)) return status;
    return createBox(*this, out, table, false, origin, commands);
}

PWStatus PWDiagram::cmdCreateDiagramViewFromModelView(PWDiagramView** out, PWModelView* view, _PWPoint origin,
                                                      CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (auto status = requireOwn(*m_model, view, PWModelObjectTypeView); failed(status)) return status;
    // `false` marks the view as existing before the call, which keeps it out of what undo removes.
    return createBox(*this, out, view, false, origin, commands);
}

PWStatus PWDiagram::cmdCreateDiagramNote(PWDiagramNote** out, _PWPoint origin) {
    return createText(*this, out, &PWDiagram::createDiagramNote, origin, PWDiagramObjectTypeNote);
}

PWStatus PWDiagram::cmdCreateDiagramLabel(PWDiagramLabel** out, _PWPoint origin) {
    return createText(*this, out, &PWDiagram::createDiagramLabel, origin, PWDiagramObjectTypeLabel);
}

PWStatus PWDiagram::cmdCreateDiagramShape(PWDiagramShape** out, _PWPoint origin, PWDiagramShapeType kind) {
    // `kind` serves twice: to choose the new name and to tell the creator which shape to make.
    return createAndLink(*this, out, &PWDiagram::createDiagramShape, origin, getNewDiagramShapeName(kind), kind);
}

PWStatus PWDiagram::cmdCreateDiagramLayer(PWDiagramLayer** out, _PWRect rect) {
    return createAndLink(*this, out, &PWDiagram::createDiagramLayer, rect,
                         getNewDiagramObjectName(PWDiagramObjectTypeLayer));
}

PWStatus PWDiagram::cmdCreateDiagramLine(PWDiagramLine** out, std::vector<_PWPoint>* points) {
    return createAndLink(*this, out, &PWDiagram::createDiagramLine, points,
                         getNewDiagramShapeName(PWDiagramShapeTypeLine));
}

PWStatus PWDiagram::cmdCreateDiagramArrow(PWDiagramArrow** out, std::vector<_PWPoint>* points) {
    return createAndLink(*this, out, &PWDiagram::createDiagramArrow, points,
                         getNewDiagramShapeName(PWDiagramShapeTypeArrow));
}

PWStatus PWDiagram::cmdCreateDiagramImage(PWDiagramImage** out, _PWPoint origin) {
    // Checked before the host is asked, so that nobody picks a file for a diagram that cannot take
    // it; `createAndLink` repeats the check for direct callers of the function below.
    if (auto status = requireInModel(*this); failed(status)) return status;
    constexpr int kCancelled = -1;
    std::array<char, 4096> path{};
    int answer = 0;
    // The host writes the chosen path into the buffer and its answer into `answer`, which counts
    // as consent if left at 0.
    m_model->DoCallback(PWMessageChooseImageFile, asParam1(path.data()), asParam2(&answer));
    // Cancelling is no failure, but it leaves `out` unset, so success alone does not tell the
    // caller that there is an image.
    if (answer == kCancelled) return PWStatusSuccess;
    // Ends the string within the buffer even if the host filled it completely; a path can thus
    // have at most 4095 bytes.
    path.back() = '\0';
    return cmdCreateDiagramImageFromFile(out, origin, path.data());
}

PWStatus PWDiagram::cmdCreateDiagramImageFromFile(PWDiagramImage** out, _PWPoint origin, const char* path) {
    // Named, so that it lives until `createAndLink` has returned: both the creation and its
    // recording happen inside the bracket.
    const PWMacroNotifier bracket(m_model);
    return createAndLink(*this, out, &PWDiagram::createDiagramImageFromFile, origin, path);
}
