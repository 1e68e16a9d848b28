/*
 * Turns a diagram into the plain graph that the layout draws, with lists that lead from each node,
 * edge and cluster back to the diagram's objects. `ClusterTree` first works out how the layers
 * nest, then `addNodes` hands each box to a cluster or sets it aside for the second pass.
 * `addEdges` comes last, because it finds the ends of the connectors in the node list. Positions
 * tie the lists together, so a graph list and its counterpart must grow in step.
 */
#include "plotweave/layout/DiagramGraph.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"

namespace plotweave {
namespace {

/// A layer, or the diagram outside all layers, with the boxes directly in it.
struct PWOGDFCluster {
    PWDiagramLayer* layer = nullptr;
    int parent = LayoutGraph::kRootCluster;
    std::vector<PWDiagramTableBase*> boxes;
};

/// The layers directly inside `layer`, or for null the outermost ones. Layers with equal frames stand side by side.
PWDiagram::Objects getChildLayers(const PWDiagram& diagram, const PWDiagramLayer* layer) {
    PWDiagram::Objects inside;
    if (layer) {
        layer->getRelatedLayers(inside);
    } else {
        inside = *diagram.getGroups();
    }
    PWDiagram::Objects children;
    for (PWDiagramObject* candidate : inside) {
        // Only a strictly different frame can enclose, so a candidate never rules out itself or
        // its equals. If A holds B and B holds C, the outermost call keeps A alone, and C turns up
        // further down.
        const auto encloses = [frame = candidate->getRect()](const PWDiagramObject* other) {
            return other->getRect() != frame && PWContainsRect(other->getRect(), frame);
        };
        if (std::none_of(inside.begin(), inside.end(), encloses)) children.push_back(candidate);
    }
    return children;
}

/// The nesting of a diagram's layers. What lies in several equal or overlapping layers belongs to the first.
class ClusterTree {
public:
    explicit ClusterTree(const PWDiagram& diagram) : m_diagram(diagram) {
        constructCluster(nullptr, LayoutGraph::kRootCluster);
    }

    /// The root comes first, and each cluster before those inside it.
    const std::vector<PWOGDFCluster>& clusters() const { return m_clusters; }

    PWOGDFCluster& clusterAround(_PWRect frame) {
        // The innermost layer that holds the whole frame wins. A box that only sticks partly into
        // a layer falls through to the next one out, and in the end to the root.
        for (const int id : m_layersInnermostFirst) {
            if (PWContainsRect(m_clusters[id].layer->getRect(), frame)) return m_clusters[id];
        }
        return m_clusters[LayoutGraph::kRootCluster];
    }

private:
    void constructCluster(PWDiagramLayer* layer, int parent) {
        // The position is kept rather than a reference, because the recursion below grows the
        // vector and may move its elements.
        const int id = static_cast<int>(m_clusters.size());
        m_clusters.push_back({layer, parent, {}});
        for (PWDiagramObject* child : getChildLayers(m_diagram, layer)) {
            // A layer that can be reached by two ways becomes one cluster, under the parent that
            // gets there first. This also ends the recursion between layers that count as inside
            // each other.
            if (m_reached.insert(child).second) constructCluster(static_cast<PWDiagramLayer*>(child), id);
        }
        // Added after its children, which puts inner layers before outer ones. The root is left
        // out, as it has no frame to test.
        if (layer) m_layersInnermostFirst.push_back(id);
    }

    const PWDiagram& m_diagram;
    std::vector<PWOGDFCluster> m_clusters;
    std::vector<int> m_layersInnermostFirst;
    std::unordered_set<const PWDiagramObject*> m_reached;
};

/// A file may give a box less than the minimum size, to which placing it will raise it.
_PWRect nodeFrame(const PWDiagramTableBase& box) {
    const int offset = box.getInnerRectOffset();
    const _PWRect inner = box.getInnerRect();
    // Both rectangles start at the same origin, so the union takes the greater width and the
    // greater height.
    return PWUnionRect(inner, {inner.origin, PWInsetRect({{}, box.getMinimumSize()}, offset, offset).size});
}

_PWRect placeholderFrame(const PWDiagramLayer* layer) {
    // One unit in size, because a node without an area cannot be drawn.
    return {(layer ? layer->getRect().origin : _PWPoint{}) + _PWPoint{1, 1}, {1, 1}};
}

/// The same for both directions.
std::uint64_t pairKey(std::uint64_t a, std::uint64_t b) {
    // Nodes 5 and 3 give 3 in the upper half and 5 in the lower, whichever comes first. Each index
    // must fit 32 bits.
    return std::min(a, b) << 32 | std::max(a, b);
}

}  // namespace

DiagramGraph::DiagramGraph(const PWDiagram& diagram) {
    addNodes(diagram);
    addEdges(diagram);
}

void DiagramGraph::addNodes(const PWDiagram& diagram) {
    ClusterTree tree(diagram);
    const bool hasLayers = !diagram.getGroups()->empty();
    for (PWDiagramObject* object : *diagram.getShapes()) {
        PWDiagramTableBase* box = asBox(object);
        if (!box) continue;
        PWOGDFCluster& cluster = tree.clusterAround(box->getRect());
        // Set aside only if the diagram has layers; without them a lone box stays in the root
        // cluster.
        if (hasLayers && !cluster.layer && diagram.getConnectorsOfBox(box).empty()) {
            isolatedBoxes.push_back(box);
            isolatedGraph.nodes.push_back({nodeFrame(*box)});
        } else {
            cluster.boxes.push_back(box);
        }
    }

    // A new graph already has an entry for the root, which the loop adds again.
    graph.clusterParents.clear();
    for (const PWOGDFCluster& cluster : tree.clusters()) {
        const int id = static_cast<int>(clusterLayers.size());
        clusterLayers.push_back(cluster.layer);
        graph.clusterParents.push_back(cluster.parent);
        for (PWDiagramTableBase* box : cluster.boxes) {
            nodeBoxes.push_back(box);
            graph.nodes.push_back({nodeFrame(*box), id});
        }
        if (cluster.boxes.empty()) {
            nodeBoxes.push_back(nullptr);
            graph.nodes.push_back({placeholderFrame(cluster.layer), id});
        }
    }
}

void DiagramGraph::addEdges(const PWDiagram& diagram) {
    std::unordered_map<const PWDiagramTableBase*, int> nodeOf;
    for (std::size_t node = 0; node < nodeBoxes.size(); ++node) {
        // Placeholders are skipped, so a null end of a connector is not found either and the
        // connector is passed over.
        if (nodeBoxes[node]) nodeOf[nodeBoxes[node]] = static_cast<int>(node);
    }
    selfConnectors.resize(nodeBoxes.size());

    std::unordered_map<std::uint64_t, std::size_t> edgeOf;
    for (PWDiagramObject* object : *diagram.getRelations()) {
        PWDiagramRelationBase* connector = asConnector(object);
        const auto source = nodeOf.find(connector->getSourceDTable());
        const auto target = nodeOf.find(connector->getTargetDTable());
        if (source == nodeOf.end() || target == nodeOf.end()) continue;
        if (source == target) {
            selfConnectors[source->second].push_back(connector);
            continue;
        }
        // The number of edges is the index that a new edge will get. Connectors 2 to 5 and then 5
        // to 2 share one edge from 2 to 5, and both land in its group.
        const auto [edge, isNew] = edgeOf.try_emplace(pairKey(source->second, target->second), graph.edges.size());
        if (isNew) {
            graph.edges.push_back({source->second, target->second});
            edgeConnectors.emplace_back();
        }
        edgeConnectors[edge->second].push_back(connector);
    }
}

}  // namespace plotweave
