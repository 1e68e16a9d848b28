#pragma once

#include <string>

#include "plotweave/base/Records.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"

class PWDiagramTable;
class PWModelRelation;

/// The connector of a foreign key, from the box of the referencing table to that of the referenced one. Its name and
/// cardinalities are those of the model relation, which it does not own. When it is hidden, its plugs still show.
class PWDiagramRelation : public PWDiagramRelationBase {
public:
    /// Also makes a hidden linked name, which `insertDiagramObject` takes with the connector: the connector never frees
    /// it.
    PWDiagramRelation(PWModelRelation* relation, PWDiagram* diagram, PWDiagramTable* source, PWDiagramTable* target);

    PWModelRelation* getModelRelation() const { return m_relation; }
    PWDiagramTable* getSourceDTable() const;
    PWDiagramTable* getTargetDTable() const;

    std::string getName() const override;
    PWStatus rename(const std::string& name) override;

    PWCardinality getSourceTableCardinality() const override;
    PWCardinality getTargetTableCardinality() const override;
    bool isValidTableCardinality() const override;
    PWStatus cmdSetCardinality(bool sourceEnd, PWCardinality cardinality, CMDList* commands = nullptr) override;

    /// Highlights the key columns.
    void highlightRelationFields() override;
    std::unique_ptr<CMDBase> makeChangeOfVertices(VertexList&& saved, plotweave::Described described) override;
    void paint(PWPaintConfig config, _PWRect rect) override;

    void mouseEnter(_PWEvent event) override;
    void mouseLeave(_PWEvent event) override;

    /// Fails when the relation has no name or, except in a conceptual model, lacks a key column.
    PWStatus save(GDiagramRelation* record) const;
    /// Never fails: a record with fewer than two vertices is routed anew.
    PWStatus load(const GDiagramRelation* record);

private:
    void openDesigner() override;

    PWModelRelation* const m_relation;
};
