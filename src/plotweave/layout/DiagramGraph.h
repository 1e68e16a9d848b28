#pragma once

#include <vector>

#include "plotweave/layout/GraphDrawing.h"

class PWDiagram;
class PWDiagramObject;
class PWDiagramRelationBase;
class PWDiagramTableBase;

namespace plotweave {

/// A diagram as the graph layout sees it: boxes are nodes, connectors edges and layers clusters. It borrows the
/// diagram's objects, and does not follow later changes.
struct DiagramGraph {
    using Connectors = std::vector<PWDiagramRelationBase*>;

    explicit DiagramGraph(const PWDiagram& diagram);

    /// What the first pass draws.
    LayoutGraph graph;
    /// The box of each node. Null for the node that stands in for the contents of a cluster without boxes.
    std::vector<PWDiagramTableBase*> nodeBoxes;
    /// The connectors of each edge, which has the direction of the first.
    std::vector<Connectors> edgeConnectors;
    /// For each node, the connectors that both start and end there. They are no edges.
    std::vector<Connectors> selfConnectors;
    /// The layer of each cluster; null for the root.
    std::vector<PWDiagramObject*> clusterLayers;

    /// What the second pass draws, in a diagram with layers: the boxes that have neither a layer nor a connector.
    LayoutGraph isolatedGraph;
    std::vector<PWDiagramTableBase*> isolatedBoxes;

private:
    void addNodes(const PWDiagram& diagram);
    void addEdges(const PWDiagram& diagram);
};

}  // namespace plotweave
