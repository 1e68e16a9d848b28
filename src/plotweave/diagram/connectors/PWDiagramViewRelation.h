#pragma once

#include <string>

#include "plotweave/base/Records.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"

class PWDiagramView;

/// The dashed connector from the box of a view to that of a table or view which it reads. It has no model object, no
/// cardinalities and no linked name.
class PWDiagramViewRelation : public PWDiagramRelationBase {
public:
    /// Visible if the diagram shows view relations.
    PWDiagramViewRelation(PWDiagram* diagram, PWDiagramView* source, PWDiagramTableBase* target);

    PWDiagramView* getSourceDView() const;
    /// "VR_view_target", without schemas.
    std::string getName() const override;
    /// The length of the line from end to end.
    double totalLength() const;
    /// Shows or hides the plugs too.
    PWStatus setVisible(bool visible) override;

    PWCardinality getSourceTableCardinality() const override { return PWCardinalityNone; }
    PWCardinality getTargetTableCardinality() const override { return PWCardinalityNone; }
    bool isValidTableCardinality() const override { return true; }
    /// Changes nothing: a view's connector has no cardinality.
    PWStatus cmdSetCardinality(bool sourceEnd, PWCardinality cardinality, CMDList* commands = nullptr) override;

    void highlightRelationFields() override {}
    std::unique_ptr<CMDBase> makeChangeOfVertices(VertexList&& saved, plotweave::Described described) override;
    void paint(PWPaintConfig config, _PWRect rect) override;

    /// The visibility is not stored: it follows the diagram's setting.
    PWStatus save(GDiagramViewRelation* record) const;
    /// Never fails: a record with fewer than two vertices is routed anew.
    PWStatus load(const GDiagramViewRelation* record);

private:
    void setDashes(cairo_t* cr, bool afterLine) const override;
    void setPlugsVisible(bool visible);
};
