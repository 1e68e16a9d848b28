#pragma once

#include <string>

#include "plotweave/diagram/text/PWDiagramNote.h"

/// Free text without a body: a note that stays in label style, never wraps, and is fitted to its text after each edit.
/// Its colour shows only in the navigator.
class PWDiagramLabel : public PWDiagramNote {
public:
    /// A 200 x 25 label that reads "New label", moved back from `origin` as far as it takes to lie on the sheet.
    PWDiagramLabel(PWDiagram* diagram, _PWPoint origin, const std::string& name);

    /// Changes nothing and reports success.
    PWStatus setNoteStyle(PWNoteStyle style) override;
    void editNote(PWControl* control, bool delayed) override;

    virtual bool getPaintInNavigator() const { return true; }
    virtual bool getHighlightInNavigator() const { return getSelected(); }
    /// Draws bars that stand for rows of text.
    void paintNavigator(PWPaintConfig config, _PWRect rect) override;

    PWStatus save(GDiagramLabel* record) const;
    PWStatus load(const GDiagramLabel* record);
    /// Reads a label of an older file, where it was tied to an object, as a free one.
    PWStatus load(const GDiagramLinkedLabel* record);

protected:
    /// An unnamed label.
    PWDiagramLabel(PWDiagram* diagram, _PWPoint origin, PWDiagramObjectType type);
};
