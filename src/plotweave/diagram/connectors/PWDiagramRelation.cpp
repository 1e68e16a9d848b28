/*
 * Turns a foreign key of the model into a line between two table boxes. Questions and edits about
 * the name and the cardinalities go straight to the model relation, so the connector keeps no copy
 * that could go stale. Routing, dragging and highlighting come from the base class, which calls
 * back here for what depends on the relation. Painting draws the line first and the two plugs over
 * it.
 */
#include "plotweave/diagram/connectors/PWDiagramRelation.h"

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWControl.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/Placement.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/commands/VertexCommands.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"

using namespace plotweave;

PWDiagramRelation::PWDiagramRelation(PWModelRelation* relation, PWDiagram* diagram, PWDiagramTable* source,
                                     PWDiagramTable* target)
    : PWDiagramRelationBase(diagram, source, target, PWDiagramObjectTypeRelation), m_relation(relation) {
    // The base constructor leaves the line colour unset, so it is given here.
    m_lineColor = kDefaultRelationColor;
    setLinkedName(new PWDiagramLinkedName(diagram, this, {}, false));
}

// The cast rests on the constructor, which takes table boxes only, and on the base's setters,
// which replace a present box only by one that shows the same model object.
PWDiagramTable* PWDiagramRelation::getSourceDTable() const {
    return static_cast<PWDiagramTable*>(PWDiagramRelationBase::getSourceDTable());
}

PWDiagramTable* PWDiagramRelation::getTargetDTable() const {
    return static_cast<PWDiagramTable*>(PWDiagramRelationBase::getTargetDTable());
}

std::string PWDiagramRelation::getName() const {
    return m_relation ? m_relation->nameText() : std::string();
}

PWStatus PWDiagramRelation::rename(const std::string& name) {
    const PWStatus status = m_relation->rename(name.c_str(), nullptr);
    if (!failed(status) && getLinkedName()) getLinkedName()->invalidateSurface();
    return status;
}

PWCardinality PWDiagramRelation::getSourceTableCardinality() const {
    return m_relation->getSourceTableCardinality();
}

PWCardinality PWDiagramRelation::getTargetTableCardinality() const {
    return m_relation->getTargetTableCardinality();
}

bool PWDiagramRelation::isValidTableCardinality() const {
    return m_relation->isValidTableCardinality();
}

PWStatus PWDiagramRelation::cmdSetCardinality(bool sourceEnd, PWCardinality cardinality, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const PWStatus status = m_relation->cmdSetCardinality(sourceEnd, cardinality, commands);
    // The flush runs whether or not the model accepted the change.
    getDiagram()->flushDirtyRect();
    return status;
}

// With either box missing nothing is lit. When a table refers to itself, both loops light columns
// in the same box.
void PWDiagramRelation::highlightRelationFields() {
    if (!getSourceDTable() || !getTargetDTable()) return;
    // An end's list may keep an empty place, which names no column to light.
    for (PWModelField* column : *m_relation->getSourceFields()) {
        if (column) getSourceDTable()->highlightColumn(column);
    }
    for (PWModelField* column : *m_relation->getTargetFields()) {
        if (column) getTargetDTable()->highlightColumn(column);
    }
}

std::unique_ptr<CMDBase> PWDiagramRelation::makeChangeOfVertices(VertexList&& saved, plotweave::Described described) {
    return std::make_unique<CMDChangeRelationVertices>(this, std::move(saved), described);
}

void PWDiagramRelation::paint(PWPaintConfig config, _PWRect rect) {
    if (config.type == PWPaintTypeNavigator) return;
    if (lineShowsIn(rect)) {
        // Restores the context at the end of this block, so that the round joins and caps do not
        // reach the plugs.
        const SavedState saved(config.context);
        cairo_set_line_join(config.context, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(config.context, CAIRO_LINE_CAP_ROUND);
        paintLine(config);
    }
    // Outside the test above, because a plug can reach into `rect` where the line does not;
    // `paintPlug` makes its own test.
    paintPlug(*getSourceCardinalPlug(), config, rect);
    paintPlug(*getTargetCardinalPlug(), config, rect);
}

void PWDiagramRelation::mouseEnter(_PWEvent event) {
    if (inSelectMode(*this, event) && !getDiagram()->getIsMultipleSelectionTriggered() && !m_editing) {
        event.control->notifyShowHint(m_relation->getName(), m_relation->getComment());
    }
    PWDiagramRelationBase::mouseEnter(event);
}

void PWDiagramRelation::mouseLeave(_PWEvent event) {
    PWDiagramRelationBase::mouseLeave(event);
    // Sent without asking whether a hint was shown, as the conditions checked on entering may have
    // changed since.
    if (event.control) event.control->notifyHideHint();
}

void PWDiagramRelation::openDesigner() {
    getModel()->DoCallback(PWMessageOpenRelation, asParam1(m_relation), asParam2(m_relation->getSourceTable()));
}
