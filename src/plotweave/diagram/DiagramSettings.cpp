/*
 * Changes the settings of a diagram: its name, table font, notation, default cardinalities and
 * display switches. A plain setter such as setBlackWhite stores the value, invalidates the
 * surfaces drawn from it and ends in settingDidChange, which flushes and notifies. The matching
 * cmd method checks that the diagram is in the model, calls the plain setter and records a step
 * with the old and new values, so the old one must be known before the setter runs. A change of
 * notation also moves connector ends, and therefore gathers several commands into its step.
 */
#include <string>

#include "plotweave/base/PWStrings.h"
#include "plotweave/diagram/DiagramContents.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/commands/DiagramCommands.h"
#include "plotweave/diagram/commands/TextCommands.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/graphics/PWText.h"
#include "plotweave/model/ModelRules.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/undo/PWUndoManager.h"
#include "plotweave/undo/Recording.h"

using namespace plotweave;

namespace {

template <class Objects>
void invalidate(const Objects& objects) {
    for (PWDiagramObject* object : objects) object->invalidateSurface();
}

bool suitsConceptualModel(PWDiagramNotation notation) {
    return notation == PWDiagramNotationIDEF1X || notation == PWDiagramNotationUML ||
           notation == PWDiagramNotationCrowsFoot;
}

}  // namespace

PWStatus PWDiagram::rename(const char* name) {
    // The name is checked before anything is touched, so a refused one leaves the diagram as it
    // was and sends no notification.
    if (auto status = rules::diagramName(*m_model, this, textOrEmpty(name)); failed(status)) {
        return m_model->fail(status, textOrEmpty(name));
    }
    m_model->succeed();
    // Compared before the assignment below, after which the two would be equal.
    const bool changed = m_name != textOrEmpty(name);
    m_name = textOrEmpty(name);
    // A step recorded before a rename that no step makes could bring back the name given up, now another's.
    if (changed && m_inModel) m_model->getUndoManager()->forgetStepsAfterPlainChange();
    m_model->notifyObjectListChanged({.kind = PWUpdateDiagramRenamed, .diagram = this});
    m_model->notifyPropertiesChanged(nullptr);
    return PWStatusSuccess;
}

void PWDiagram::restoreName(const std::string& name) {
    rename(name.c_str());
}

PWStatus PWDiagram::cmdRename(const char* name) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const std::string oldName = m_name;
    {
        // Marks the rename as part of a step, since rename itself asks the undo manager to forget
        // steps after a plain change. The block ends the mark before the step is recorded, and a
        // refused name returns without recording one.
        const PWUndoManager::StepInProgress step(m_model);
        if (auto status = rename(name); failed(status)) return status;
    }
    return record<CMDRenameDiagram>(m_model, nullptr, this, oldName, m_name);
}

// Answers success in each case, so that a setter can end by returning it.
PWStatus PWDiagram::settingDidChange() {
    flushDirtyRect();
    m_model->notifyPropertiesChanged(nullptr);
    return PWStatusSuccess;
}

PWStatus PWDiagram::setDiagramTableFont(const std::string& name) {
    m_tableFont = name;
    // getTableTextHeights measures only when this is empty; without the reset, boxes would keep
    // the heights of the former font.
    m_tableTextHeights.reset();
    invalidate(boxesOf(*this));
    return settingDidChange();
}

PWStatus PWDiagram::setDiagramTableFontSize(int size) {
    // Asked before the size is stored, so that a refusal leaves size, heights and surfaces alone.
    if (auto status = rules::ask(*m_model, rules::fontSize(size)); failed(status)) return status;
    m_tableFontSize = size;
    m_tableTextHeights.reset();
    invalidate(boxesOf(*this));
    return settingDidChange();
}

PWDiagram::TableTextHeights PWDiagram::getTableTextHeights() const {
    // Measured on first use and kept until the font or its size is set. Rows are measured at their
    // own font size, not at the title's.
    if (!m_tableTextHeights) {
        m_tableTextHeights = {.title = PWText::getWpHeight(m_tableFont, m_tableFontSize, true, false),
                              .row = PWText::getWpHeight(m_tableFont, getDiagramTableRowFontSize(), false, false)};
    }
    return *m_tableTextHeights;
}

PWStatus PWDiagram::setDiagramNotation(PWDiagramNotation notation) {
    // The moves of connector ends are collected because changeNotation needs a list, then dropped,
    // so that this setter leaves no step.
    CMDList unrecorded;
    const PWStatus status = changeNotation(notation, &unrecorded);
    discard(unrecorded);
    return status;
}

PWStatus PWDiagram::changeNotation(PWDiagramNotation notation, CMDList* commands) {
    if (auto status = rules::ask(*m_model, rules::notation(notation)); failed(status)) return status;
    // The notation is stored first, so that the connectors follow the box sides with the new one
    // in place.
    storeNotation(notation);
    cmdFollowBoxSides(commands);
    return settingDidChange();
}

void PWDiagram::storeNotation(PWDiagramNotation notation) {
    m_notation = notation;
    for (PWDiagramObject* object : *getShapes()) {
        const PWDiagramObjectType type = object->getObjectType();
        // Among the shapes, boxes and notes are redrawn for a notation and the others keep their
        // surfaces; groups and connectors are all redrawn below.
        if (isBoxType(type) || type == PWDiagramObjectTypeNote) object->invalidateSurface();
    }
    invalidate(*getGroups());
    invalidate(*getRelations());
}

// Asks no rule and leaves connector ends where they are, so the caller must bring a valid
// notation. In cmdSetDiagramNotation the moves of the ends are commands of their own.
void plotweave::DiagramAccess::storeNotation(PWDiagram* diagram, PWDiagramNotation notation) {
    diagram->storeNotation(notation);
    diagram->settingDidChange();
}

// A refused cardinality leaves the former one in place. Nothing is redrawn or notified, in
// contrast to the settings that end in settingDidChange.
void PWDiagram::setPWSourceCardinality(PWCardinality cardinality) {
    if (succeeded(rules::ask(*m_model, rules::cardinality(cardinality)))) m_sourceCardinality = cardinality;
}

void PWDiagram::setPWTargetCardinality(PWCardinality cardinality) {
    if (succeeded(rules::ask(*m_model, rules::cardinality(cardinality)))) m_targetCardinality = cardinality;
}

PWStatus PWDiagram::setBlackWhite(bool blackWhite) {
    m_blackWhite = blackWhite;
    invalidate(m_contents->all());
    return settingDidChange();
}

PWStatus PWDiagram::setShowDBSchemaName(bool show) {
    m_showDBSchemaName = show;
    for (PWDiagramObject* box : boxesOf(*this)) {
        box->invalidateSurface();
        // Showing or hiding the schema changes how the box's name reads, so it is announced as a
        // rename although the model object keeps its name.
        announce(PWUpdateDiagramObjectRenamed, *box);
    }
    return settingDidChange();
}

PWStatus PWDiagram::setShowViewRelations(bool show) {
    m_showViewRelations = show;
    for (PWDiagramObject* connector : getRelations()->toVector()) {
        // Visibility changes for view relations alone, while the surface of each connector is
        // invalidated.
        if (connector->getObjectType() == PWDiagramObjectTypeViewRelation) connector->setVisible(show);
        connector->invalidateSurface();
    }
    return settingDidChange();
}

void PWDiagram::invalidateDiagramObjects() {
    invalidate(*getShapes());
}

PWStatus PWDiagram::cmdSetDiagramTableFont(const std::string& name) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const std::string oldName = m_tableFont;
    // An empty name counts as no change: it gives success and records no step.
    if (name.empty() || name == oldName) return PWStatusSuccess;
    setDiagramTableFont(name);
    return record<CMDSetDiagramTableFont>(m_model, nullptr, this, name, oldName);
}

PWStatus PWDiagram::cmdSetDiagramTableFontSize(int size) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const int oldSize = m_tableFontSize;
    if (size == oldSize) return PWStatusSuccess;
    if (auto status = setDiagramTableFontSize(size); failed(status)) return status;
    return record<CMDSetDiagramTableFont>(m_model, nullptr, this, size, oldSize);
}

PWStatus PWDiagram::cmdSetDiagramTableFontNameAndSize(const std::string& requestedName, int size) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const std::string oldName = m_tableFont;
    // An empty name keeps the present font. From font Sans at 10, an empty name with size 12
    // records Sans as both names and the sizes 12 and 10.
    const std::string& name = requestedName.empty() ? oldName : requestedName;
    const int oldSize = m_tableFontSize;
    if (name == oldName && size == oldSize) return PWStatusSuccess;

    // The size goes first because it is the part that can be refused; the font is then still
    // unchanged, and no half of the change is left behind.
    if (auto status = setDiagramTableFontSize(size); failed(status)) return status;
    setDiagramTableFont(name);
    return record<CMDSetDiagramTableFont>(m_model, nullptr, this, name, oldName, size, oldSize);
}

PWStatus PWDiagram::cmdSetDiagramNotation(PWDiagramNotation notation, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    const PWDiagramNotation oldNotation = m_notation;
    if (notation == oldNotation) return PWStatusSuccess;
    // changeNotation asks this again, but the step is added before that call, so a refused
    // notation has to be stopped here. It also comes before the next test, which answers success
    // without changing anything.
    if (auto status = rules::ask(*m_model, rules::notation(notation)); failed(status)) return status;
    if (m_model->getModelLevel() == PWModelLevelConceptual && !suitsConceptualModel(notation)) return PWStatusSuccess;
    // The step that sets the notation comes first, so that undoing puts the ends back before the sides.
    CommandCollector steps(m_model);
    steps.add<CMDSetDiagramNotation>(this, notation, oldNotation);
    changeNotation(notation, steps.list());
    // A size of 1 means that no connector end moved, and the lone notation command is committed by
    // itself. With two moves the list holds 3 commands, which are committed together for this
    // diagram.
    return steps.list()->size() == 1 ? steps.commitEach(commands) : steps.commit(commands, this);
}

void PWDiagram::cmdFollowBoxSides(CMDList* commands) {
    for (PWDiagramObject* object : *getRelations()) {
        // An entry that is not a PWDiagramRelationBase gives null and is skipped. The moves go
        // into `commands`, and the dirty rect is flushed once after the loop.
        if (PWDiagramRelationBase* connector = asConnector(object)) connector->followBoxSides(commands);
    }
    flushDirtyRect();
}

PWStatus PWDiagram::cmdSetBlackWhite(bool blackWhite) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (blackWhite == m_blackWhite) return PWStatusSuccess;
    setBlackWhite(blackWhite);
    return record<CMDSetDiagramBlackWhite>(m_model, nullptr, this, blackWhite, !blackWhite);
}

PWStatus PWDiagram::cmdSetShowDBSchemaName(bool show, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (show == m_showDBSchemaName) return PWStatusSuccess;
    setShowDBSchemaName(show);
    // The old value comes before the new one here and in cmdSetShowViewRelations, while the font,
    // notation and black-and-white steps take the new one first. `!show` is the old value because
    // equal ones have returned above.
    record<CMDSetDiagramShowDBSchemaName>(m_model, commands, this, !show, show);
    return m_model->succeed();
}

PWStatus PWDiagram::cmdSetShowViewRelations(bool show, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    if (show == m_showViewRelations) return PWStatusSuccess;
    setShowViewRelations(show);
    return record<CMDSetDiagramShowViewRelations>(m_model, commands, this, !show, show);
}
