#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plotweave/layout/GraphDrawing.h"
#include "plotweave/layout/PWAutoLayout.h"

class PWDiagramLayer;
class PWDiagramLinkedName;
class PWDiagramTableBase;

/// A layer, or the diagram outside all layers, with the boxes and layers directly in it.
struct PWOGDFCluster {
    void clear() { *this = {}; }

    int id = -1;  ///< The root has 0, and each cluster comes before those inside it.
    PWDiagramLayer* layer = nullptr;
    std::vector<PWDiagramTableBase*> objects;  ///< A single null stands in for the contents of one without boxes.
    std::vector<std::unique_ptr<PWOGDFCluster>> children;
};

/// The graph layout: it places boxes and layers so that connectors run horizontally and vertically and seldom cross.
/// Boxes stay in their layers. Shapes, notes, labels and pictures, the *side objects*, move as one block to below or
/// beside the result.
///
/// A diagram with layers takes a second pass, for the *isolated* boxes, which have neither a layer nor a connector, and
/// for the side objects. docs/layout.md tells what a run costs.
class PWAutoLayoutOGDF : public PWAutoLayout {
public:
    using Connectors = std::vector<PWDiagramRelationBase*>;
    /// A linked name, and how far it stands from the corner of what it names.
    using LinkedNameOffset = std::pair<PWDiagramLinkedName*, _PWSize>;

    using PWAutoLayout::PWAutoLayout;

    /// `spacing` and `runs` are the `plotweave::DrawingSettings`. Without `fitSheet` the result must fit the sheet as
    /// it is. With it, the sheet grows or shrinks to the result; that of a live database only grows, and to a square.
    PWStatus cmdAutoLayout(bool fitSheet, bool sizeToFit, int spacing, int runs) override;

    // The steps of a run, for a host that needs them apart: each pass is `ogdfLayout`, then `setObjectsLayout`. They
    // share working data that borrows the diagram's objects, which an object that leaves the diagram empties.

    /// Fits each box to its texts, its connectors following, and appends those changes, which have run. Without a list
    /// it refuses with `PWStatusAutoLayoutError` and changes nothing.
    PWStatus sizeObjectsToFit(CMDList* commands);
    /// Builds the graph of one pass, draws it and reads the result. The diagram does not change. False when OGDF fails,
    /// and for a second pass without layers.
    bool ogdfLayout(int spacing, int runs, bool secondPass);
    /// Appends the commands that apply the result to the last three lists, and runs them as `layoutObjects` does. It
    /// appends nothing when the result does not fit, and refuses with `PWStatusAutoLayoutError` without the list of
    /// the sheet's growth or that of the moves. Without the last list the sheet stays as the moves needed it.
    PWStatus setObjectsLayout(CMDList* sizeToFitCmds, CMDList* layoutDimensionCmds, CMDList* moveObjectsCmds,
                              CMDList* actualDimensionCmds, bool fitSheet, bool secondPass);
    /// Appends the command that carries the object's linked name along, if it has one.
    void setLinkedNameLayoutCmds(PWDiagramObject* object, _PWRect newFrame, CMDList* commands) const;
    /// Null for an object without a linked name.
    const LinkedNameOffset* getLabelOffsetWithLinkedObject(const PWDiagramObject* object) const;

    // Building the graph: boxes are nodes, connectors edges and layers clusters. Defined in GraphInput.cpp.

    /// Starts a run, and builds the graph of its first pass.
    bool setOGDFInput(bool& hasClusters);
    /// Replaces the graph by that of the isolated boxes. False when the first pass had no clusters.
    bool setOGDFInputSecondPass();
    const plotweave::LayoutGraph& getGraph() const { return m_graph; }

    /// Begins an empty graph.
    void createOGDFLayout();
    /// Forgets the drawing, and leaves the graph empty.
    void clearOGDFLayout();
    /// Forgets the diagram's objects and their new places.
    void clearLayoutInfos();

    /// Builds the tree of clusters, and tells whether there is any layer.
    bool getLayersAsCluster();
    /// The layers directly inside `layer`, or for null the outermost ones. Layers with equal frames stand side by side.
    void getChildLayers(const PWDiagramLayer* layer, std::vector<PWDiagramObject*>& out) const;
    /// A new cluster, which is the caller's; for null, the layout's own root. `used` has a flag for each of the
    /// diagram's shapes, and `counter` is the next id. What lies in equal or overlapping layers belongs to the first.
    /// A layer that is not on the diagram is refused, recorded, with none, as are a `used` that lacks a flag and a
    /// `counter` too close to the largest int for an id of each layer.
    PWOGDFCluster* constructCluster(PWDiagramLayer* layer, std::vector<bool>& used, int& counter);
    /// Adds the nodes of the cluster and of all inside it; with `hasClusters`, the clusters too.
    bool setOGDFInputCluster(const PWOGDFCluster& cluster, bool hasClusters);
    /// Adds one edge for all connectors between two boxes. Those from a box to itself are no edges.
    bool setOGDFInputEdges();

    /// The box's node, counting on through the second pass; -1 when it has none.
    int objectNodeIndex(const PWDiagramObject* object) const;
    /// The first group whose first connector joins the two boxes, in either direction; -1 when there is none.
    static int relationEdgesGroupIndexWithSameNodes(const std::vector<Connectors>& groups,
                                                    const PWDiagramTableBase* boxA, const PWDiagramTableBase* boxB);

    // Reading the drawing. Both are false when the graph has not been drawn.

    /// Makes room for the place of every node, layer and connector.
    void createLayoutInfos();
    bool getOGDFOutput(bool hasClusters);
    /// Puts the drawing `gap` beyond that of the first pass; -1 asks for the default.
    bool getOGDFOutputSecondPass(int gap);

protected:
    /// Draws the graph of one pass, by `plotweave::drawGraph`.
    virtual std::optional<plotweave::GraphDrawing> draw(const plotweave::LayoutGraph& graph,
                                                        plotweave::DrawingSettings settings) const;

private:
    /// What the parts of the graph stand for, and where they go.
    struct LayoutInfos {
        PWOGDFCluster rootCluster;
        std::unordered_set<const PWDiagramObject*> reachedLayers;
        std::vector<PWDiagramTableBase*> nodeObjects;  ///< Of the first pass.
        std::vector<PWDiagramTableBase*> isolatedBoxes;
        std::unordered_map<const PWDiagramObject*, int> nodeIndexes;
        std::vector<PWDiagramLayer*> clusterLayers;
        std::vector<Connectors> edgeRelationGroups;  ///< An edge has the direction of its first connector.
        std::vector<Connectors> selfRelationGroups;  ///< One for each node.
        std::unordered_map<const PWDiagramObject*, LinkedNameOffset> linkedNameOffsets;  ///< By what they name.

        std::vector<_PWRect> nodeRects;
        std::vector<_PWRect> isolatedRects;
        std::vector<_PWRect> clusterRects;
        std::vector<std::vector<_PWPoint>> edgeBends;
        _PWRect layoutRect;
    };

    void recordLinkedNames();
    /// `constructCluster`, once its arguments are known to be sound.
    PWOGDFCluster* buildCluster(PWDiagramLayer* layer, std::vector<bool>& used, int& counter);

    PWStatus runPass(CMDAutoLayout& pass, bool fitSheet, int spacing, int runs, bool secondPass);
    /// How far linked names reach beyond the corners of the side objects, or else of the connectors.
    _PWSize nameAllowance(bool ofSideObjects) const;
    /// Without `actualDimension`, the sheet only grows: objects that a later pass moves may still lie beyond the
    /// extent.
    PWStatus planSheet(_PWPoint extent, bool fitSheet, CMDList& layoutDimension, CMDList* actualDimension) const;
    void placeObject(CMDList& moves, PWDiagramObject* object, _PWRect frame) const;
    void placeBoxes(CMDList& moves, const std::vector<PWDiagramTableBase*>& boxes,
                    const std::vector<_PWRect>& innerFrames) const;
    void moveSideObjects(CMDList& moves, _PWPoint offset) const;
    void routeConnectors(CMDList& moves) const;

    plotweave::LayoutGraph m_graph;
    std::optional<plotweave::GraphDrawing> m_drawing;
    LayoutInfos m_infos;
    bool m_hasClusters = false;
};
