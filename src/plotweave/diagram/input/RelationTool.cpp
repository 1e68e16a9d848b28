// Drawing a relation by dragging a column from one table box onto another.

#include <memory>
#include <span>
#include <vector>

#include "plotweave/diagram/DiagramFilter.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramDragField.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/input/Gesture.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/undo/Recording.h"

namespace plotweave {
namespace {

// The list is searched from its end, so where two boxes overlap the one listed later wins. A box
// dimmed by the filter is passed over, and one beneath it can still be found. The result is null
// when no table box lies under the point.
PWDiagramTable* topmostTableAt(std::span<PWDiagramObject* const> shapes, _PWPoint point) {
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        PWDiagramTable* box = asTableBox(*shape);
        if (box && PWPointInRect(point, box->getRect()) && !isDimmedByFilter(*box)) return box;
    }
    return nullptr;
}

/// A conceptual model relates whole tables.
bool canRelate(const PWDiagramTable* box, const PWModelField* column) {
    // A null box never passes, so callers may hand on a failed search as it is. Below the
    // conceptual level a column is needed as well: a point on a box but on none of its columns
    // gives a null `column`, and with it false.
    return box && (column || box->getModelLevel() == PWModelLevelConceptual);
}

// Both tables must be set, which `release` checks with `canRelate` beforehand. Either column may
// be null.
void createRelation(PWDiagram& diagram, const PWMsgDropFieldParam& drop) {
    // Linked only when it is complete, so that a host which reads the model on a history change finds the columns.
    CommandCollector steps(diagram.getModel());
    PWModelRelation* relation = nullptr;
    std::vector<PWDiagramRelation*> connectors;
    diagram.getModel()->cmdCreateModelRelation(&relation, nullptr, &connectors, drop.sourceTable->getModelTable(),
                                               drop.targetTable->getModelTable(), false, steps.list());
    // Without a relation there is nothing to link, and the return comes before anything is
    // committed.
    if (!relation) return;

    // Each column is checked by itself, since a conceptual model lets a drag start or end on a box
    // outside its columns. Such a relation may have a column at one end and none at the other.
    if (drop.sourceField) relation->addSourceField(drop.sourceField);
    if (drop.targetField) relation->addTargetField(drop.targetField);
    relation->setSourceTableCardinality(diagram.getPWSourceCardinality());
    relation->setTargetTableCardinality(diagram.getPWTargetCardinality());
    drop.sourceTable->invalidateSurface();
    for (PWDiagramRelation* connector : connectors) {
        // The vertices are set before the connector is asked for the default origin of its name,
        // so that the answer comes from a connector that already has its course.
        connector->initVertices();
        PWDiagramLinkedName* name = connector->getLinkedName();
        name->setOrigin(connector->getLinkedNameDefaultOrigin(name));
    }
    steps.commitEach(nullptr);
}

// A drag from a column, or from a whole box in a conceptual model. `pressWithRelationTool` makes
// it only for a box that passes `canRelate`, so `m_source` is not null. Until the release nothing
// in the model changes: `drag` moves just the image, which also keeps the source column.
class ColumnDrag : public Gesture {
public:
    ColumnDrag(PWDiagram& diagram, PWDiagramTable* source, _PWPoint point)
        : Gesture(diagram), m_source(source), m_image(std::make_unique<PWDiagramDragField>(source, &diagram, point)) {}

    bool drag(const _PWEvent& event) override {
        m_image->setOrigin(event.getMousePoint());
        return true;
    }

    void release(const _PWEvent& event) override {
        const _PWPoint point = event.getMousePoint();
        // Selected boxes are searched before all others. If a selected box lies beneath an
        // unselected one, the drop goes to the selected box, though the other is on top.
        PWDiagramTable* target = topmostTableAt(m_diagram.getSelectedShapes(), point);
        if (!target) target = topmostTableAt(*m_diagram.getShapes(), point);
        // The source column is asked of the image, so this has to be filled in before the image is
        // reset. The target column stays null when there is no target to ask.
        const PWMsgDropFieldParam drop = {m_source, m_image->getSourceField(), target,
                                          target ? target->getFieldAtPoint(point) : nullptr};
        m_image.reset();
        // A release beside all boxes leaves `target` null, which fails here, so no relation is
        // drawn. The source box is not ruled out as the target, so a table can be related to
        // itself.
        if (canRelate(m_source, drop.sourceField) && canRelate(target, drop.targetField)) relate(drop);
        m_diagram.mouseLeave(event);
        // The tool goes back to selecting whether or not a relation came of the drag. `cancel`
        // does not do this and leaves the mode as it was.
        event.control->setPWMode(PWModeSelect);
    }

    void cancel() override { m_image.reset(); }
    bool showsAtPress() const override { return true; }
    // The source is the one box kept from press to release. The target is looked up at the
    // release, so no other object has to outlive the drag.
    bool needs(const PWDiagramObject* object) const override { return object == m_source; }

private:
    // The host gets the address of this function's own copy, which is valid only during the
    // callback. With a live database the callback is all that happens, and the diagram creates no
    // relation itself. Otherwise the relation is created from the same copy once the host has
    // returned.
    void relate(PWMsgDropFieldParam drop) {
        PWModel* model = m_diagram.getModel();
        const bool isLive = model->getModelType() == PWModelTypeLiveDatabase;
        // The host may answer with a dialog, behind which the image is not to linger.
        if (isLive) m_diagram.flushDirtyRect();
        model->DoCallback(PWMessageDropField, asParam1(&drop), 0);
        if (isLive) return;
        createRelation(m_diagram, drop);
        drop.targetTable->clearHighlightColumns();
    }

    PWDiagramTable* m_source;
    std::unique_ptr<PWDiagramDragField> m_image;
};

}  // namespace

// Returns null, and so starts no gesture, when no table box is under the pointer or when
// `canRelate` refuses the spot, such as a box's edge outside its columns in a physical model.
std::unique_ptr<Gesture> pressWithRelationTool(PWDiagram& diagram, const _PWEvent& press) {
    const _PWPoint point = press.getMousePoint();
    PWDiagramTable* box = topmostTableAt(*diagram.getShapes(), point);
    if (!box || !canRelate(box, box->getFieldAtPoint(point))) return nullptr;
    return std::make_unique<ColumnDrag>(diagram, box, point);
}

}  // namespace plotweave
