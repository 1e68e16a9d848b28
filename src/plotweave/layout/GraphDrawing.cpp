// The one source that sees OGDF.

#include "plotweave/layout/GraphDrawing.h"

#include <ogdf/cluster/ClusterGraphAttributes.h>
#include <ogdf/cluster/ClusterOrthoLayout.h>
#include <ogdf/cluster/ClusterPlanarizationLayout.h>
#include <ogdf/orthogonal/OrthoLayout.h>
#include <ogdf/planarity/EmbedderMinDepthMaxFaceLayers.h>
#include <ogdf/planarity/FastPlanarSubgraph.h>
#include <ogdf/planarity/PlanarizationLayout.h>
#include <ogdf/planarity/SubgraphPlanarizer.h>
#include <ogdf/planarity/VariableEmbeddingInserter.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace plotweave {
namespace {

using Attributes = ogdf::GraphAttributes;

// Used for graphs without clusters; `drawClustered` leaves the choice to `ClusterGraphAttributes`.
constexpr long kAttributeSet = Attributes::nodeGraphics | Attributes::edgeGraphics | Attributes::edgeType |
                               Attributes::edgeArrow | Attributes::nodeTemplate | Attributes::edgeSubGraphs |
                               Attributes::nodeWeight;

/// How far from a node's corner its edges start, as a share of the separation.
constexpr double kCornerOverhang = 0.6;

/// The bits of `ClusterOrthoLayout::setOptions`.
constexpr int kScalingCompaction = 2;
constexpr int kProgressiveStyle = 4;

/// Far beyond any sheet, and small enough for sums of coordinates to fit an int.
constexpr double kMaxCoordinate = 1e8;

/// OGDF crashes on nodes without an area, and on some from a size of 30,000 on.
bool isDrawable(const LayoutGraph::Node& node) {
    // Kept well below the size at which trouble starts. `drawGraph` tests every node before it
    // hands anything to OGDF, because a crash there could not be caught.
    constexpr int kMaxNodeSize = 20000;
    return !PWIsEmptyRect(node.frame) && std::max(PWWidth(node.frame), PWHeight(node.frame)) <= kMaxNodeSize;
}

int toUnits(double value) {
    // The exception ends in `drawGraph`, which then gives no drawing. Clamping would not help, as
    // NaN passes through it.
    if (std::isnan(value)) throw std::range_error("not a coordinate");
    return static_cast<int>(std::clamp(value, -kMaxCoordinate, kMaxCoordinate));
}

_PWRect toRect(double x, double y, double width, double height) {
    return PWMakeRect(toUnits(x), toUnits(y), toUnits(width), toUnits(height));
}

/// A `LayoutGraph` in OGDF's terms. Attributes are made only once it is complete, clusters included: OGDF corrupts the
/// heap when an array of texts has to grow.
class LibraryGraph {
public:
    // Nodes come first, since edges need their handles. `m_nodes` and `m_edges` keep the order of
    // the plain graph, which is how results find their way back. The plain graph is only referred
    // to and must outlive this object.
    explicit LibraryGraph(const LayoutGraph& plain) : m_plain(plain) {
        for (std::size_t i = 0; i < plain.nodes.size(); ++i) m_nodes.push_back(m_graph.newNode());
        for (const auto& edge : plain.edges) {
            m_edges.push_back(m_graph.newEdge(m_nodes[edge.source], m_nodes[edge.target]));
        }
    }

    ogdf::Graph& graph() { return m_graph; }

    /// Returns all clusters, the root first.
    std::vector<ogdf::cluster> createClusters(ogdf::ClusterGraph& tree) const {
        // Sorts the nodes by cluster, as OGDF wants the members of a cluster when it is made.
        std::vector<ogdf::SList<ogdf::node>> members(m_plain.clusterParents.size());
        for (std::size_t i = 0; i < m_nodes.size(); ++i) members[m_plain.nodes[i].cluster].pushBack(m_nodes[i]);

        std::vector<ogdf::cluster> clusters{tree.rootCluster()};
        // A parent stands before its children in the list, so its handle is already there. The
        // root exists from the start and keeps the nodes that no other cluster takes.
        for (std::size_t i = 1; i < members.size(); ++i) {
            clusters.push_back(tree.createCluster(members[i], clusters[m_plain.clusterParents[i]]));
        }
        return clusters;
    }

    void writeFrames(Attributes& attributes) const {
        // OGDF places a node by its centre, not by its corner.
        for (std::size_t i = 0; i < m_nodes.size(); ++i) {
            const _PWRect frame = m_plain.nodes[i].frame;
            attributes.width(m_nodes[i]) = PWWidth(frame);
            attributes.height(m_nodes[i]) = PWHeight(frame);
            attributes.x(m_nodes[i]) = PWMidX(frame);
            attributes.y(m_nodes[i]) = PWMidY(frame);
        }
    }

    GraphDrawing readDrawing(const Attributes& attributes, const ogdf::DRect& bounds) const {
        GraphDrawing drawing;
        for (const ogdf::node node : m_nodes) {
            // Holds the centre where a corner belongs; the shift by half the size below puts that
            // right. Centre 100 and width 25 give 100 - 12 = 88, as the half is cut to a whole
            // number.
            const _PWRect centred =
                toRect(attributes.x(node), attributes.y(node), attributes.width(node), attributes.height(node));
            drawing.nodes.push_back(PWOffsetRect(centred, -PWWidth(centred) / 2, -PWHeight(centred) / 2));
        }
        for (const ogdf::edge edge : m_edges) {
            auto& route = drawing.routes.emplace_back();
            for (auto bend = attributes.bends(edge).begin(); bend.valid(); ++bend) {
                route.push_back({toUnits((*bend).m_x), toUnits((*bend).m_y)});
            }
        }
        // Entries stay empty here, one for each cluster and at least the root's. `drawClustered`
        // fills in the others.
        drawing.clusters.resize(m_plain.clusterParents.size());
        drawing.bounds = toRect(bounds.p1().m_x, bounds.p1().m_y, bounds.width(), bounds.height());
        return drawing;
    }

private:
    const LayoutGraph& m_plain;
    ogdf::Graph m_graph;
    std::vector<ogdf::node> m_nodes;
    std::vector<ogdf::edge> m_edges;
};

// OGDF's setters take over the modules that they are given.

std::unique_ptr<ogdf::SubgraphPlanarizer> makePlanarizer(int runs) {
    auto subgraph = std::make_unique<ogdf::FastPlanarSubgraph>();
    // Each run is another try at the subgraph, so time grows with this number.
    subgraph->runs(runs);
    // Left alone it starts a thread on every core, where an exception would end the host.
    subgraph->maxThreads(1);
    auto inserter = std::make_unique<ogdf::VariableEmbeddingInserter>();
    inserter->removeReinsert(ogdf::rrAll);

    auto planarizer = std::make_unique<ogdf::SubgraphPlanarizer>();
    // `release` goes together with the setter: the planarizer now deletes the module, and a second
    // owner would delete it twice.
    planarizer->setSubgraph(subgraph.release());
    planarizer->setInserter(inserter.release());
    return planarizer;
}

template <class Layouter>
std::unique_ptr<Layouter> makeLayouter(int separation) {
    auto layouter = std::make_unique<Layouter>();
    // A separation of 5 becomes 20, and one of 50,000 becomes 10,000. Clamping here covers both
    // kinds of drawing.
    layouter->separation(std::clamp(separation, DrawingSettings::kMinSeparation, DrawingSettings::kMaxSeparation));
    layouter->cOverhang(kCornerOverhang);
    return layouter;
}

GraphDrawing drawFlat(LibraryGraph& input, DrawingSettings settings) {
    Attributes attributes(input.graph(), kAttributeSet);
    // The sizes must be in place before the call, which writes positions and bends into the same
    // attributes.
    input.writeFrames(attributes);

    auto layouter = makeLayouter<ogdf::OrthoLayout>(settings.separation);
    layouter->scaling(true);
    layouter->progressive(true);

    ogdf::PlanarizationLayout layout;
    layout.setCrossMin(makePlanarizer(settings.runs).release());
    layout.setEmbedder(new ogdf::EmbedderMinDepthMaxFaceLayers);
    layout.setPlanarLayouter(layouter.release());
    layout.call(attributes);
    return input.readDrawing(attributes, attributes.boundingBox());
}

GraphDrawing drawClustered(LibraryGraph& input, DrawingSettings settings) {
    ogdf::ClusterGraph tree(input.graph());
    // Must come before the attributes below, which are sized for the clusters that exist when they
    // are made.
    const std::vector<ogdf::cluster> clusters = input.createClusters(tree);
    ogdf::ClusterGraphAttributes attributes(tree);
    input.writeFrames(attributes);

    auto layouter = makeLayouter<ogdf::ClusterOrthoLayout>(settings.separation);
    layouter->setOptions(kScalingCompaction | kProgressiveStyle);

    ogdf::ClusterPlanarizationLayout layout;
    layout.setPlanarLayouter(layouter.release());
    // The tree and the attributes belong to this very graph, and the library changes them in
    // place.
    layout.call(input.graph(), attributes, tree, /*simpleCConnect=*/true);

    GraphDrawing drawing = input.readDrawing(attributes, attributes.boundingBox());
    for (std::size_t i = 1; i < clusters.size(); ++i) {
        const ogdf::cluster cluster = clusters[i];
        // A cluster's position is already its corner, so unlike a node's it needs no shift.
        drawing.clusters[i] =
            toRect(attributes.x(cluster), attributes.y(cluster), attributes.width(cluster), attributes.height(cluster));
    }
    return drawing;
}

}  // namespace

std::optional<GraphDrawing> drawGraph(const LayoutGraph& graph, DrawingSettings settings) {
    // An empty graph is a success with empty lists, not a failure. Even the root has no entry
    // among its clusters.
    if (graph.nodes.empty()) return GraphDrawing{};
    if (!std::all_of(graph.nodes.begin(), graph.nodes.end(), isDrawable)) return std::nullopt;
    try {
        LibraryGraph input(graph);
        // The result is plain data, so nothing in it refers to `input` once that is gone.
        return graph.hasClusters() ? drawClustered(input, settings) : drawFlat(input, settings);
    } catch (...) {
        // OGDF's exceptions have no base in common with the standard ones.
        return std::nullopt;
    }
}

}  // namespace plotweave
