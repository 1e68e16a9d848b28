#pragma once

#include <optional>
#include <vector>

#include "plotweave/base/PWGeometry.h"

// The whole of the library's dealings with OGDF. Nothing here knows of diagrams.

namespace plotweave {

/// Rectangles joined by edges, in nested clusters. Nodes and clusters are referred to by their positions.
struct LayoutGraph {
    static constexpr int kRootCluster = 0;

    struct Node {
        _PWRect frame;
        int cluster = kRootCluster;
    };

    /// Joins two different nodes, which no other edge joins in either direction.
    struct Edge {
        int source;
        int target;
    };

    std::vector<Node> nodes;
    std::vector<Edge> edges;
    /// The parent of each cluster, which comes before it; the root's entry means nothing. Each cluster needs a node.
    std::vector<int> clusterParents{kRootCluster};

    bool hasClusters() const { return clusterParents.size() > 1; }
};

struct DrawingSettings {
    // Beyond these OGDF can crash or never return.
    static constexpr int kMinSeparation = 20;
    static constexpr int kMaxSeparation = 10000;

    int separation = 60;  ///< The room wanted between nodes. It is clamped to the limits above.
    int runs = 500;       ///< Tries at finding a large planar subgraph. A graph with clusters does not use it.
};

/// Where the parts of a `LayoutGraph` go, each list in the graph's order.
struct GraphDrawing {
    std::vector<_PWRect> nodes;
    /// From the border of an edge's source to that of its target.
    std::vector<std::vector<_PWPoint>> routes;
    /// The root's entry is empty.
    std::vector<_PWRect> clusters;
    _PWRect bounds;
};

/// Draws the graph with horizontal and vertical edges and few crossings. Gives nothing when OGDF fails, or would
/// because a node is empty or enormous.
std::optional<GraphDrawing> drawGraph(const LayoutGraph& graph, DrawingSettings settings);

}  // namespace plotweave
