/*
 * Implements the caption that shows another object's name. It keeps no name itself: reading asks
 * the linked object, and editing the text renames that object through its own command.
 * Highlighting is passed on to the linked object too, by a route that depends on its kind. Without
 * a linked object the name is empty and an edit succeeds without effect.
 */
#include "plotweave/diagram/text/PWDiagramLinkedName.h"

#include "plotweave/model/PWModel.h"

#include "plotweave/diagram/Halo.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/model/OwnObjects.h"

using namespace plotweave;

PWDiagramLinkedName::PWDiagramLinkedName(PWDiagram* diagram)
    : PWDiagramLabel(diagram, {0, 0}, PWDiagramObjectTypeLinkedName) {
    m_textAlign = PWTextAlignCenter;
}

PWDiagramLinkedName::PWDiagramLinkedName(PWDiagram* diagram, PWDiagramObject* object, _PWPoint origin, bool above)
    : PWDiagramLabel(diagram, origin, PWDiagramObjectTypeLinkedName), m_linkedObject(object) {
    m_textAlign = PWTextAlignCenter;
    m_visible = false;

    const _PWSize objectSize = object->getRect().size;
    const _PWRect fit = getFitRect();
    // Centres the caption on the object's width, starting from `origin`. A caption 80 wide on an
    // object 200 wide moves right by 60, and a wider caption moves left instead. Vertically it
    // goes up by its own height or down by the object's.
    setRect(PWOffsetRect(fit, -((PWWidth(fit) - objectSize.width) / 2), above ? -PWHeight(fit) : objectSize.height));
}

void PWDiagramLinkedName::setLinkedObject(PWDiagramObject* object) {
    // Null skips both checks and simply breaks the link. A refused object leaves the old link in
    // place.
    if (object && failed(requireOwn(*getDiagram(), object))) return;
    // It shows the name of the object whose linked name it is, which takes it along when it leaves the diagram: one
    // that followed another would outlive it, or show a linked name's own name in a circle.
    if (object && object->getLinkedName() != this) {
        // The method returns nothing, so the refusal is reported through the model.
        getModel()->fail(PWStatusDiagramObjectNotExist);
        return;
    }
    m_linkedObject = object;
}

std::string PWDiagramLinkedName::getName() const {
    if (!m_linkedObject) return {};
    const PWDiagramTableBase* box = asBox(m_linkedObject);
    const std::string schema = box && getDiagram()->isShowDBSchemaName() ? box->getSchemaName() : "";
    // Schema `sales` and table `orders` give `sales.orders`. With the display of schemas off, an
    // empty schema, or an object that is not a box, only `orders` remains.
    return schema.empty() ? m_linkedObject->getName() : schema + '.' + m_linkedObject->getName();
}

PWStatus PWDiagramLinkedName::cmdSetNoteText(const std::string& text, CMDList* commands) {
    if (auto status = requireInModel(*this); failed(status)) return status;
    return m_linkedObject ? m_linkedObject->cmdRenameDiagramObject(text, commands) : PWStatusSuccess;
}

void PWDiagramLinkedName::setHighlight(bool highlight) {
    PWDiagramLabel::setHighlight(highlight);
    // The linked object passes the flag back, but only when its own changes.
    if (PWDiagramRelationBase* connector = asConnector(m_linkedObject)) {
        connector->setHighlight(highlight, false, kHighlightColor);
    } else if (PWDiagramTableBase* box = asBox(m_linkedObject)) {
        box->setHighlight(highlight, false, kHighlightColor);
    } else if (m_linkedObject) {
        m_linkedObject->setHighlight(highlight);
    }
}

bool PWDiagramLinkedName::getPaintInNavigator() const {
    // The name of a relation also appears while the relation is selected; the name of anything
    // else appears only when it is selected itself.
    return getSelected() || (m_linkedObject && m_linkedObject->getObjectType() == PWDiagramObjectTypeRelation &&
                             m_linkedObject->getSelected());
}

PWColor PWDiagramLinkedName::lightColor() const {
    // A stronger lightening than the 0.1 that notes use.
    return AddLuminance(m_color, 0.33);
}
