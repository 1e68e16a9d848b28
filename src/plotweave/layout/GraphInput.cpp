// The members of PWAutoLayoutOGDF that turn a diagram into a graph.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTableBase.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/layout/PWAutoLayoutOGDF.h"
#include "plotweave/model/OwnObjects.h"
#include "plotweave/model/PWModel.h"

using namespace plotweave;

namespace {

/// A file may give a box less than the minimum size, to which placing it will raise it.
_PWRect nodeFrame(const PWDiagramTableBase& box) {
    const int offset = box.getInnerRectOffset();
    const _PWRect inner = box.getInnerRect();
    // The inset turns the minimum for the whole box into one for its inner rectangle, which is
    // what the graph works with.
    return PWUnionRect(inner, {inner.origin, PWInsetRect({{}, box.getMinimumSize()}, offset, offset).size});
}

_PWRect placeholderFrame(const PWDiagramLayer* layer) {
    // Lies just inside the layer's corner, or at (1, 1) for the root.
    return {(layer ? layer->getRect().origin : _PWPoint{}) + _PWPoint{1, 1}, {1, 1}};
}

/// The same for both directions.
std::uint64_t pairKey(std::uint64_t a, std::uint64_t b) {
    // The smaller index goes into the upper 32 bits, so negative indexes must be sorted out
    // before.
    return std::min(a, b) << 32 | std::max(a, b);
}

/// A name that lies on its connector needs no room of its own.
_PWSize offsetOfName(const PWDiagramObject& name, PWDiagramObject& owner) {
    if (asConnector(&owner) && owner.inRect(name.getRect())) return {};
    // A size serves as the offset, so its parts can be negative: an owner at (100, 50) with its
    // name at (110, 30) gives 10 and -20.
    const _PWPoint offset = name.getRect().origin - owner.getRect().origin;
    return {offset.x, offset.y};
}

}  // namespace

void PWAutoLayoutOGDF::createOGDFLayout() {
    // A fresh graph has the root as its only cluster, which is all that a flat layout or the
    // second pass needs.
    m_graph = {};
}

void PWAutoLayoutOGDF::clearOGDFLayout() {
    // The drawing goes with the graph, because its lists are read by the positions in that graph.
    m_drawing.reset();
    createOGDFLayout();
}

void PWAutoLayoutOGDF::clearLayoutInfos() {
    m_infos = {};
}

// Prepares the first pass. Clearing comes first, since it would wipe the names and clusters
// recorded after it. The nodes must be in before the edges, which look up their ends in
// `nodeIndexes`. The answer about clusters is also kept in a member, as the second pass depends on
// it.
bool PWAutoLayoutOGDF::setOGDFInput(bool& hasClusters) {
    clearLayoutInfos();
    clearOGDFLayout();
    recordLinkedNames();
    hasClusters = m_hasClusters = getLayersAsCluster();
    return setOGDFInputCluster(m_infos.rootCluster, hasClusters) && setOGDFInputEdges();
}

bool PWAutoLayoutOGDF::setOGDFInputSecondPass() {
    // Boxes are set aside only when there are layers, so without clusters there is nothing left to
    // draw.
    if (!m_hasClusters) return false;
    clearOGDFLayout();
    for (const PWDiagramTableBase* box : m_infos.isolatedBoxes) {
        // Numbers go on after those of the first pass, whose entries in `m_infos` survive the
        // clearing. After 5 nodes the first isolated box gets 5, though it is node 0 of the new
        // graph.
        m_infos.nodeIndexes[box] = static_cast<int>(m_infos.nodeObjects.size() + m_graph.nodes.size());
        m_graph.nodes.push_back({nodeFrame(*box)});
    }
    return true;
}

void PWAutoLayoutOGDF::recordLinkedNames() {
    for (PWDiagramObject* object : *m_diagram->getShapes()) {
        if (PWDiagramObject* owner = ownerOfName(*object)) {
            // An owner with several names keeps the first in the order of the shapes.
            m_infos.linkedNameOffsets.try_emplace(owner, static_cast<PWDiagramLinkedName*>(object),
                                                  offsetOfName(*object, *owner));
        }
    }
}

bool PWAutoLayoutOGDF::getLayersAsCluster() {
    m_infos.rootCluster.clear();
    m_infos.reachedLayers.clear();
    m_infos.isolatedBoxes.clear();
    std::vector<bool> used(m_diagram->getShapes()->size());
    int counter = LayoutGraph::kRootCluster;
    // True if at least one layer became a cluster. The root is built either way, with the boxes
    // that no layer took.
    return !constructCluster(nullptr, used, counter)->children.empty();
}

void PWAutoLayoutOGDF::getChildLayers(const PWDiagramLayer* layer, std::vector<PWDiagramObject*>& out) const {
    PWDiagram::Objects inside;
    if (layer) {
        layer->getRelatedLayers(inside);
    } else {
        inside = m_diagram->getGroups()->toVector();
    }
    out.clear();
    for (PWDiagramObject* candidate : inside) {
        const auto encloses = [frame = candidate->getRect()](const PWDiagramObject* other) {
            // Layers with equal frames do not enclose each other, so both stay in the list.
            return other->getRect() != frame && PWContainsRect(other->getRect(), frame);
        };
        if (std::none_of(inside.begin(), inside.end(), encloses)) out.push_back(candidate);
    }
}

// The checked way in; `buildCluster` calls itself without repeating the tests. For a layer the
// caller owns the cluster returned, but for null it is the root inside `m_infos`, which must not
// be deleted.
PWOGDFCluster* PWAutoLayoutOGDF::constructCluster(PWDiagramLayer* layer, std::vector<bool>& used, int& counter) {
    // A layer of another diagram, or one that a step took off, is no cluster of this one.
    if (layer && failed(requireOwn(*m_diagram, layer))) return nullptr;
    // Each layer inside takes the next id, and the ids of all of them must be ints.
    const auto layers = static_cast<int>(m_diagram->getGroups()->size());
    // `used` has one flag for each shape and is indexed by position, so a shorter one would be
    // read past its end.
    if (used.size() < m_diagram->getShapes()->size() || counter > INT_MAX - 1 - layers) {
        m_diagram->getModel()->fail(PWStatusAutoLayoutError);
        return nullptr;
    }
    return buildCluster(layer, used, counter);
}

PWOGDFCluster* PWAutoLayoutOGDF::buildCluster(PWDiagramLayer* layer, std::vector<bool>& used, int& counter) {
    PWOGDFCluster* cluster = layer ? new PWOGDFCluster : &m_infos.rootCluster;
    cluster->id = counter++;
    cluster->layer = layer;

    // The inner layers take their boxes first.
    PWDiagram::Objects childLayers;
    getChildLayers(layer, childLayers);
    for (PWDiagramObject* child : childLayers) {
        // Equal layers can lead to each other, and a layer met a second time is skipped so that
        // this comes to an end.
        if (!m_infos.reachedLayers.insert(child).second) continue;
        cluster->children.emplace_back(buildCluster(static_cast<PWDiagramLayer*>(child), used, counter));
    }

    const PWList<PWDiagramObject>& shapes = *m_diagram->getShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        PWDiagramTableBase* box = asBox(shapes[i]);
        // Whatever an inner cluster has taken is flagged and passed over. The root tests no frame
        // and so takes all the boxes that remain.
        if (!box || used[i] || (layer && !PWContainsRect(layer->getRect(), box->getRect()))) continue;
        used[i] = true;
        // Relies on the children being built already: only then is it known whether the root has
        // any layers inside.
        const bool isolated = !layer && !cluster->children.empty() && m_diagram->getConnectorsOfBox(box).empty();
        (isolated ? m_infos.isolatedBoxes : cluster->objects).push_back(box);
    }
    // The null becomes a placeholder node, as a cluster without nodes cannot be drawn.
    if (cluster->objects.empty()) cluster->objects.push_back(nullptr);
    return cluster;
}

bool PWAutoLayoutOGDF::setOGDFInputCluster(const PWOGDFCluster& cluster, bool hasClusters) {
    // Ids follow the order of the visit and match positions in `clusterLayers`. Without clusters
    // every node goes to the root.
    const int id = hasClusters ? static_cast<int>(m_infos.clusterLayers.size()) : LayoutGraph::kRootCluster;
    m_infos.clusterLayers.push_back(cluster.layer);
    for (PWDiagramTableBase* box : cluster.objects) {
        // The index is read before the push, so it is the position that the box is about to get.
        if (box) m_infos.nodeIndexes[box] = static_cast<int>(m_infos.nodeObjects.size());
        m_infos.nodeObjects.push_back(box);
        m_graph.nodes.push_back({box ? nodeFrame(*box) : placeholderFrame(cluster.layer), id});
    }
    for (const auto& child : cluster.children) {
        // Entered just before the child takes its id, which keeps the two lists in step. For layer
        // A with B inside it, and then C, the parents are 0, 0, 1, 0.
        if (hasClusters) m_graph.clusterParents.push_back(id);
        setOGDFInputCluster(*child, hasClusters);
    }
    return true;
}

bool PWAutoLayoutOGDF::setOGDFInputEdges() {
    m_infos.selfRelationGroups.resize(m_infos.nodeObjects.size());
    std::unordered_map<std::uint64_t, std::size_t> edgeOf;
    for (PWDiagramObject* object : *m_diagram->getRelations()) {
        PWDiagramRelationBase* connector = asConnector(object);
        const int source = objectNodeIndex(connector->getSourceDTable());
        const int target = objectNodeIndex(connector->getTargetDTable());
        // An end that is missing or has no node gives -1, and such a connector takes no part in
        // the layout.
        if (source < 0 || target < 0) continue;
        if (source == target) {
            m_infos.selfRelationGroups[source].push_back(connector);
            continue;
        }
        // Only the first connector between two boxes makes an edge and sets its direction; later
        // ones, either way round, join its group.
        const auto [edge, isNew] = edgeOf.try_emplace(pairKey(source, target), m_graph.edges.size());
        if (isNew) {
            m_graph.edges.push_back({source, target});
            m_infos.edgeRelationGroups.emplace_back();
        }
        m_infos.edgeRelationGroups[edge->second].push_back(connector);
    }
    return true;
}

int PWAutoLayoutOGDF::objectNodeIndex(const PWDiagramObject* object) const {
    const auto found = m_infos.nodeIndexes.find(object);
    return found == m_infos.nodeIndexes.end() ? -1 : found->second;
}

int PWAutoLayoutOGDF::relationEdgesGroupIndexWithSameNodes(const std::vector<Connectors>& groups,
                                                           const PWDiagramTableBase* boxA,
                                                           const PWDiagramTableBase* boxB) {
    // The first connector speaks for its group, since all in a group join the same two boxes. The
    // search is linear, and -1 means that no group fits.
    const auto found = std::ranges::find_if(groups, [&](const Connectors& group) {
        if (group.empty() || !group.front()) return false;
        const PWDiagramTableBase* source = group.front()->getSourceDTable();
        const PWDiagramTableBase* target = group.front()->getTargetDTable();
        return (source == boxA && target == boxB) || (source == boxB && target == boxA);
    });
    return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}
