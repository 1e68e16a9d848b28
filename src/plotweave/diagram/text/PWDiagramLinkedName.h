#pragma once

#include <string>

#include "plotweave/diagram/text/PWDiagramLabel.h"

/// The label that shows the name of a connector or figure. It has no text of its own: editing it renames that object.
/// The object makes it, but the diagram owns it like any other. Making one neither lists it nor gives it to the object:
/// it is its maker's until the object takes it (`PWDiagramObject::setLinkedName`) and the diagram the object.
class PWDiagramLinkedName : public PWDiagramLabel {
public:
    /// An empty label at the sheet's corner, for `setLinkedObject` to complete.
    explicit PWDiagramLinkedName(PWDiagram* diagram);
    /// A hidden label fitted to the name of `object`, and centred above or below it as if the object stood at `origin`.
    /// The object must already answer `getName` and `getRect`.
    PWDiagramLinkedName(PWDiagram* diagram, PWDiagramObject* object, _PWPoint origin, bool above);

    /// Not owned; may be null.
    PWDiagramObject* getLinkedObject() const { return m_linkedObject; }
    /// Takes null, and the object in the lists of the label's diagram whose linked name the label is. Any other
    /// changes nothing, and `PWStatusDiagramObjectNotExist` is recorded.
    void setLinkedObject(PWDiagramObject* object);

    /// The linked object's name; that of a box follows its schema when the diagram shows schemas.
    std::string getName() const override;
    std::string getText() const override { return getName(); }
    /// Renames the linked object, and fails as that does.
    PWStatus cmdSetNoteText(const std::string& text, CMDList* commands = nullptr) override;

    /// Lights up the linked object too, but not the boxes of a connector.
    void setHighlight(bool highlight) override;

    /// The navigator shows the label only while it, or the foreign-key connector that it names, is selected.
    bool getPaintInNavigator() const override;
    bool getHighlightInNavigator() const override { return getPaintInNavigator(); }

    /// The record is nested in that of the linked object.
    PWStatus save(GDiagramLinkedName* record) const;
    PWStatus load(const GDiagramLinkedName* record);

protected:
    PWColor lightColor() const override;

private:
    PWDiagramObject* m_linkedObject = nullptr;
};
