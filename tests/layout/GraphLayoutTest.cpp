/*
 * Checks the graph-based automatic layout of a diagram: through the diagram's commands, through
 * its steps called one by one, and at the end through the bare drawing function. A typical test
 * builds a diagram, takes a snapshot of the model, runs one layout, and then compares positions,
 * connector ends and undo with what it noted before. The snapshot and any history reset must come
 * after the last setup change, since the undo check compares with that state. Where exact
 * coordinates or a failing pass matter, a subclass replaces the drawing step with prepared
 * answers, so the results do not depend on OGDF.
 */
#include <algorithm>
#include <climits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "layout/LayoutFixture.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/layout/PWAutoLayoutOGDF.h"
#include "plotweave/layout/PWAutoLayoutSimple.h"
#include "support/FileRoundTrip.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Answers each pass with a drawing of the given bounds, its nodes in the corner, or with a failure.
class ScriptedLayout : public PWAutoLayoutOGDF {
public:
    // Takes one entry for each drawing that the layout asks for, in order; objects without a
    // connector are drawn in the second pass.
    ScriptedLayout(PWDiagram* diagram, std::vector<std::optional<_PWRect>> bounds)
        : PWAutoLayoutOGDF(diagram), m_bounds(std::move(bounds)) {}

    PWStatus run(bool fitSheet) { return cmdAutoLayout(fitSheet, true, -1, -1); }

private:
    std::optional<GraphDrawing> draw(const LayoutGraph& graph, DrawingSettings) const override {
        // at() throws if the layout asks for more drawings than were prepared, rather than reading
        // past the end.
        const std::optional<_PWRect> bounds = m_bounds.at(m_pass++);
        if (!bounds) return std::nullopt;
        // Every edge gets the same two-point path, whatever nodes it joins.
        GraphDrawing drawing{{}, {graph.edges.size(), {{50, 50}, {60, 50}}}, {}, *bounds};
        // Nodes and clusters are filled in the graph's own order, one for each entry, so an index
        // into the graph also finds its part of the drawing.
        for (const auto& node : graph.nodes) drawing.nodes.push_back({bounds->origin, node.frame.size});
        drawing.clusters.assign(graph.clusterParents.size(), *bounds);
        return drawing;
    }

    std::vector<std::optional<_PWRect>> m_bounds;
    // Counts the drawings given so far. It is mutable because draw() is const, yet each call has
    // to move on to the next entry.
    mutable std::size_t m_pass = 0;
};

class GraphLayout : public LayoutFixture {
protected:
    /// Nested layers, parallel and self connectors, an isolated box, a view and a note.
    void buildShop() {
        // Starts with more pages than the layout needs, so that a test can see the sheet shrink.
        diagram->setSheetDimension({3, 3});
        sales = addLayer("sales", PWMakeRect(50, 50, 1000, 800));
        // Spans 100 to 1000 across and 400 to 800 down, wholly inside sales, which spans 50 to
        // 1050 and 50 to 850.
        billing = addLayer("billing", PWMakeRect(100, 400, 900, 400));
        customer = addBox("customer", {100, 100});
        orders = addBox("orders", {500, 100});
        invoice = addBox("invoice", {150, 450});
        payment = addBox("payment", {600, 450});
        staff = addBox("staff", {2500, 3500});
        // No connector is attached to it, which makes it the box that waits for the second pass.
        settings = addBox("settings", {1500, 1500});
        // Three connectors join the same two boxes, two in one direction and one back.
        parallel = {connect(orders, customer), connect(orders, customer), connect(customer, orders)};
        connect(invoice, orders);
        connect(payment, invoice);
        connect(orders, staff);
        connect(staff, staff);
        connect(staff, staff);
        addViewBox("unpaid", "SELECT * FROM invoice, payment", {1500, 100});
        note = addNote({2000, 3000});
    }

    PWStatus layOut(int spacing = kDefault) { return diagram->cmdAutoLayout(true, true, spacing, kDefault); }

    static bool overlap(const PWDiagramObject* a, const PWDiagramObject* b) {
        return !PWIsEmptyRect(PWIntersectionRect(a->getRect(), b->getRect()));
    }

    /// The boxes and notes, and the layers that each lies in.
    std::vector<Names> layersOfShapes() const {
        std::vector<Names> result;
        for (PWDiagramObject* shape : *diagram->getShapes()) {
            // A linked name is a shape too, but it has an owner and is not counted as a box of its
            // own.
            if (ownerOfName(*shape)) continue;
            Names& names = result.emplace_back(Names{shape->getName()});
            for (const PWDiagramObject* layer : *diagram->getGroups()) {
                // The whole frame has to lie in the layer. A box inside both nested layers gives
                // three names: its own and one for each layer. A box that sticks out of a layer
                // loses that layer's name, and the comparison with the earlier list fails.
                if (PWContainsRect(layer->getRect(), shape->getRect())) names.push_back(layer->getName());
            }
        }
        return result;
    }

    void expectNoOverlaps() const {
        // A copy of the list, so that erasing the names from it leaves the diagram alone.
        PWDiagram::Objects shapes = diagram->getShapes()->toVector();
        std::erase_if(shapes, [](const PWDiagramObject* shape) { return ownerOfName(*shape) != nullptr; });
        for (const PWDiagramObject* a : shapes) {
            for (const PWDiagramObject* b : shapes) {
                // The order of the two pointers picks each pair once and keeps an object from
                // being compared with itself.
                EXPECT_FALSE(a < b && overlap(a, b)) << a->getName() << " and " << b->getName();
            }
        }
    }

    // These stay null until buildShop() has run, so a test that uses them must call it first.
    PWDiagramLayer *sales = nullptr, *billing = nullptr;
    PWDiagramTable *customer = nullptr, *orders = nullptr, *invoice = nullptr, *payment = nullptr;
    PWDiagramTable *staff = nullptr, *settings = nullptr;
    std::vector<PWDiagramRelation*> parallel;
    PWDiagramNote* note = nullptr;
};

TEST_F(GraphLayout, KeepsBoxesApartAndInTheirLayersInOneStep) {
    buildShop();
    const auto layers = layersOfShapes();
    const std::string before = snapshot(*model);

    ASSERT_EQ(layOut(), PWStatusSuccess);

    expectNoOverlaps();
    EXPECT_EQ(layersOfShapes(), layers);
    // layersOfShapes() lists boxes and notes but not layers, so the nesting of the layers needs
    // its own check.
    EXPECT_TRUE(PWContainsRect(sales->getRect(), billing->getRect()));
    expectEndsOnBoxes();
    // These two join the same boxes in the same direction. With a common starting point they could
    // lie on top of each other.
    EXPECT_NE(parallel[0]->getVertices().front(), parallel[1]->getVertices().front());
    EXPECT_LT(diagram->getSheetDimension().height, 3);
    EXPECT_EQ(invoice->getMovingLayer(), nullptr);
    expectOneUndoableStep(before);
}

TEST_F(GraphLayout, UntanglesRandomDiagrams) {
    constexpr int kBoxes = 24;
    const auto boxes = addBoxes(kBoxes);
    // The fixed seed and the plain remainder give the same diagram on each platform: the standard
    // fixes the numbers of mt19937, but not those of its distributions.
    std::mt19937 random(7);
    // Makes 36 connectors for 24 boxes. Source and target are drawn independently, so self
    // connectors and repeated pairs can come up.
    for (int i = 0; i < kBoxes * 3 / 2; ++i) {
        PWDiagramTable* source = boxes[random() % kBoxes];
        connect(source, boxes[random() % kBoxes]);
    }
    // Widened before the boxes are placed, as their row ends at 50 + 250 * 23 + 150 = 5950.
    diagram->setSheetDimension({6, 1});
    for (int i = 0; i < kBoxes; ++i) boxes[i]->cmdSetObjectRect(PWMakeRect(50 + 250 * i, 100, 150, 60 + 10 * i));

    // The second round lays 20 layers over the same row. Layer 3 spans 760 to 1000 and box 3 spans
    // 800 to 950, so each layer holds one box, and the last four boxes lie in none.
    for (const int layerCount : {0, 20}) {
        SCOPED_TRACE(layerCount);
        for (int i = 0; i < layerCount; ++i)
            addLayer(std::to_string(i).c_str(), PWMakeRect(10 + 250 * i, 10, 240, 500));
        // Drops the steps of the setup, so that the layout's step is the one that the undo check
        // finds.
        model->resetHistory();
        const auto layers = layersOfShapes();
        const std::string before = snapshot(*model);

        ASSERT_EQ(diagram->cmdRearrangeObjects(true), PWStatusSuccess);

        expectNoOverlaps();
        EXPECT_EQ(layersOfShapes(), layers);
        expectEndsOnBoxes();
        expectOneUndoableStep(before);
        // Puts the boxes back in their row, where the layers of the next round expect them.
        model->undo();
    }
}

/// Tables in a chain of keys, and every so many a key across the chain, which closes cycles; 0 for none.
struct Chain {
    int tables;
    int cycleEvery;
};

class ChainLayout : public GraphLayout, public testing::WithParamInterface<Chain> {};

// Under the sanitizers, the chain of ten once stopped the process inside OGDF's planar embedding, which ran this
// library's copy of an array of flags.
TEST_P(ChainLayout, LaysOutTheChainInOneStep) {
    const auto [tables, cycleEvery] = GetParam();
    const auto boxes = addBoxes(tables);
    for (int i = 1; i < tables; ++i) connect(boxes[i], boxes[i - 1]);
    // With 40 tables and one key in 5, this joins 0 to 7, 5 to 12 and so on up to 30 to 37, and
    // each closes a cycle of eight boxes. Testing cycleEvery first also keeps a zero from looping
    // forever, since i would not advance.
    for (int i = 0; cycleEvery && i + 7 < tables; i += cycleEvery) connect(boxes[i], boxes[i + 7]);
    model->resetHistory();
    const std::string before = snapshot(*model);

    ASSERT_EQ(diagram->cmdAutoLayout(true, true, 80, 10), PWStatusSuccess);

    expectNoOverlaps();
    expectEndsOnBoxes();
    expectOneUndoableStep(before);
}

INSTANTIATE_TEST_SUITE_P(KeysOfOrdinarySchemas, ChainLayout, testing::Values(Chain{10, 0}, Chain{40, 5}));

TEST_F(GraphLayout, SurvivesAnySpacingAndBoxesWithoutASize) {
    buildShop();
    // A box without a size is the hard case here: staff has two self connectors and one from
    // orders, so it takes part in the graph.
    staff->restoreRect(PWMakeRect(2500, 3500, 0, 0));
    EXPECT_EQ(diagram->cmdRearrangeObjects(true), PWStatusSuccess);
    for (const int spacing : {0, 1, INT_MAX}) {
        // Whether a given spacing still fits is left open, but a general layout error is not
        // accepted. Each run starts from what the one before it left.
        EXPECT_THAT(layOut(spacing), testing::AnyOf(PWStatusSuccess, PWStatusAutoLayoutDimensionTooLarge));
    }
}

TEST_F(GraphLayout, GivesEachLayerOneClusterAndEachPairOfBoxesOneEdge) {
    PWDiagramLayer* first = addLayer("first", PWMakeRect(10, 10, 800, 800));
    // Has the same frame as first, so both layers contain the same boxes. They go to first alone,
    // and twin becomes its sibling rather than its child.
    addLayer("twin", first->getRect());
    // Lies inside first and is added after twin, yet it gets cluster 2 and twin gets 3: the layers
    // inside a layer are numbered before its siblings.
    addLayer("inner", PWMakeRect(50, 50, 300, 300));
    PWDiagramTable* deep = addBox("deep", {100, 100});
    PWDiagramTable* shallow = addBox("shallow", {500, 500});
    PWDiagramTable* alone = addBox("alone", {100, 900});
    PWDiagramRelationBase* there = connect(deep, shallow);
    PWDiagramRelationBase* loop = connect(deep, deep);
    PWDiagramRelationBase* back = connect(shallow, deep);

    PWAutoLayoutOGDF layout(diagram);
    // A reference to the layout's working data, so the checks after the second pass read the new
    // content through it.
    const LayoutGraph& graph = layout.getGraph();
    bool hasClusters = false;
    ASSERT_TRUE(layout.setOGDFInput(hasClusters) && hasClusters);

    // The clusters are the root, first, inner and twin; the root and the twin get a stand-in node.
    EXPECT_THAT(graph.clusterParents, ElementsAre(0, 0, 1, 0));
    EXPECT_THAT(graph.nodes, ElementsAre(FieldsAre(PWMakeRect(1, 1, 1, 1), 0), FieldsAre(shallow->getInnerRect(), 1),
                                         FieldsAre(deep->getInnerRect(), 2), FieldsAre(PWMakeRect(11, 11, 1, 1), 3)));
    // Three connectors leave one edge: the self connector gives none, and the connector back joins
    // a pair that already has one.
    EXPECT_THAT(graph.edges, ElementsAre(FieldsAre(2, 1)));
    // The direction does not matter for the search. The groups with a null entry and with the self
    // connector are passed over, which leaves the one at index 2.
    EXPECT_EQ(layout.relationEdgesGroupIndexWithSameNodes({{nullptr}, {loop}, {there, back}}, shallow, deep), 2);
    EXPECT_EQ(layout.objectNodeIndex(alone), -1);

    ASSERT_TRUE(layout.setOGDFInputSecondPass());
    // The graph now holds the second pass alone, but node ids carry on from the first: its four
    // nodes took 0 to 3, so alone gets 4.
    EXPECT_THAT(graph.nodes, ElementsAre(FieldsAre(alone->getInnerRect(), 0)));
    EXPECT_EQ(layout.objectNodeIndex(alone), 4);
}

TEST_F(GraphLayout, PutsIsolatedBoxesAndSideObjectsBeyondTheShorterSide) {
    addLayer("empty", PWMakeRect(10, 10, 200, 200));
    const PWDiagramTable* alone = addBox("alone", {500, 500});
    PWDiagramShape* cloud = nullptr;
    diagram->createDiagramShape(&cloud, {300, 800}, "cloud", PWDiagramShapeTypeCloud);
    // The name starts 20 and 40 from the cloud's corner, and the line below starts 100 and 100
    // from it. The cloud, its name and the line move as one block, so these distances must survive
    // the layout.
    cloud->getLinkedName()->setOrigin({320, 840});
    Points vertices{{400, 900}, {450, 950}};
    PWDiagramLine* line = nullptr;
    diagram->createDiagramLine(&line, &vertices, "line");

    const struct {
        _PWSize drawing;
        _PWPoint box;
        // A drawing of 900 by 300 is shorter in height, so the box goes below it at y 370 and the
        // block further down at y 510. The second case is the first with x and y swapped.
        _PWPoint block;
    } cases[] = {{{900, 300}, {10, 370}, {30, 510}}, {{300, 900}, {370, 10}, {510, 30}}};
    for (const auto& [drawing, box, block] : cases) {
        ScriptedLayout layout(diagram, {_PWRect{{}, drawing}, PWMakeRect(20, 20, 100, 100)});
        ASSERT_EQ(layout.run(true), PWStatusSuccess);
        EXPECT_EQ(alone->getRect().origin, box);
        EXPECT_EQ(cloud->getRect().origin, block);
        EXPECT_EQ(cloud->getLinkedName()->getRect().origin, block + PWMakePoint(20, 40));
        EXPECT_EQ(line->getVertices()->front(), block + PWMakePoint(100, 100));
        model->undo();
    }
}

TEST_F(GraphLayout, FitsTheSheetToTheDrawing) {
    for (const auto& [type, pages] :
         {std::pair{PWModelTypeDocument, _PWSize{2, 1}}, {PWModelTypeLiveDatabase, {3, 3}}}) {
        PWModel other(type, PWModelLevelPhysical);
        PWDiagram* sheet = nullptr;
        other.createDiagram(&sheet, "sheet");
        sheet->setSheetDimension({3, 2});
        // One unit wider than a page, so the drawing takes two pages across, while its height of
        // 100 fits on one.
        const int width = other.getPaper()->getDrawableSize().width + 1;
        // One prepared drawing is enough, as an empty diagram has no isolated box that would need
        // a second pass.
        EXPECT_EQ(ScriptedLayout(sheet, {PWMakeRect(0, 0, width, 100)}).run(true), PWStatusSuccess);
        EXPECT_EQ(sheet->getSheetDimension(), pages);
        other.undo();
        EXPECT_EQ(sheet->getSheetDimension(), PWMakeSize(3, 2));
    }
}

TEST_F(GraphLayout, UndoShrinksAGrownSheetBack) {
    // A layer makes the layout run twice, and the isolated box and the note are placed last.
    const auto boxes = addBoxes(12);
    // Starts at 2, so box 0 stays without a connector and the others form a chain.
    for (std::size_t i = 2; i < boxes.size(); ++i) connect(boxes[i - 1], boxes[i]);
    diagram->setSheetDimension({2, 2});
    for (int i = 0; i < std::ssize(boxes); ++i)
        boxes[i]->restoreRect(PWMakeRect(20 + 90 * i, 20 + 100 * (i % 3), 80, 60));
    // Holds boxes 0 to 2: box 2 ends at 280 both ways, while box 3 runs from 290 to 370 across and
    // sticks out.
    addLayer("layer", PWMakeRect(10, 10, 300, 300));
    addNote({1500, 1800});
    // Beyond the sheet's edge, as a file may hold it.
    const int edge = diagram->getRealSheetSize().width;
    Points vertices{{edge - 50, 900}, {edge + 50, 950}};
    diagram->createDiagramLine(nullptr, &vertices, "line");
    model->resetHistory();
    const std::string before = snapshot(*model);

    ASSERT_EQ(layOut(400), PWStatusSuccess);

    // Without a change of the sheet, the undo check below would say nothing about shrinking it
    // back.
    EXPECT_NE(diagram->getSheetDimension(), PWMakeSize(2, 2));
    expectOneUndoableStep(before);
}

TEST_F(GraphLayout, EmptyDiagramStillGivesAStep) {
    EXPECT_EQ(layOut(), PWStatusSuccess);
    EXPECT_EQ(model->getUndoCount(), 1);
}

TEST_F(GraphLayout, AFailureInEitherPassChangesNothing) {
    buildShop();
    const _PWSize page = model->getPaper()->getDrawableSize();
    // Ends 20 units into the fourth page across. That is too wide for the three pages of
    // buildShop(), but fine once the sheet may grow.
    const _PWRect fourPages = PWMakeRect(20, 20, 3 * page.width, 500);
    // Reaches 20 units past the widest sheet allowed, so growing the sheet does not help either.
    const _PWRect endless = PWMakeRect(20, 20, PWDiagram::kMaxSheetDimension * page.width, 500);

    expectTooLarge([&] { return ScriptedLayout(diagram, {fourPages}).run(false); });
    expectTooLarge([&] { return ScriptedLayout(diagram, {endless}).run(true); });
    // The first drawing is accepted and the second is refused, so nothing that the first pass
    // prepared may remain in the diagram.
    expectTooLarge([&] { return ScriptedLayout(diagram, {fourPages, endless}).run(true); });
    expectTooLarge([&] { return diagram->cmdAutoLayout(false, true, 1000, kDefault); });
    expectRefusal(PWStatusAutoLayoutError, "PWAutoLayoutError",
                  [&] { return ScriptedLayout(diagram, {std::nullopt}).run(true); });
    expectRefusal(PWStatusAutoLayoutError, "PWAutoLayoutError", [&] {
        return ScriptedLayout(diagram, {fourPages, std::nullopt}).run(true);
    });

    setPageSize({0, 600});
    expectTooLarge([&] { return diagram->cmdRearrangeObjects(true); });
}

/// The steps of a run, called one by one, refuse what would run commands beyond any undo, or ids past the largest
/// int, and change nothing.
TEST_F(GraphLayout, RefusesAStepWithoutItsListsOrRoomForItsIds) {
    buildShop();
    PWAutoLayoutOGDF& layout = *diagram->getOgdfLayout();
    const auto refused = [&](auto step) { expectRefusal(PWStatusAutoLayoutError, "PWAutoLayoutError", step); };
    refused([&] { return layout.sizeObjectsToFit(nullptr); });

    // Fills the working data, so that the calls below have objects to place.
    ASSERT_TRUE(layout.ogdfLayout(kDefault, kDefault, false));
    CMDList dimension;
    CMDList moves;
    refused([&] { return layout.setObjectsLayout(nullptr, nullptr, &moves, nullptr, true, false); });
    refused([&] { return layout.setObjectsLayout(nullptr, &dimension, nullptr, nullptr, true, false); });
    EXPECT_TRUE(dimension.empty() && moves.empty());

    const std::size_t shapes = diagram->getShapes()->size();
    const int layers = static_cast<int>(diagram->getGroups()->size());
    const auto cluster = [&](std::size_t flags, int counter) {
        // Each call gets its own copies of the flags and the counter, so one attempt cannot affect
        // another.
        std::vector<bool> used(flags);
        return [&layout, used, counter]() mutable {
            int next = counter;
            return layout.constructCluster(nullptr, used, next) ? PWStatusSuccess : PWStatusAutoLayoutError;
        };
    };
    // With the two layers of buildShop(), a counter of INT_MAX - 2 is refused, while INT_MAX - 3
    // is accepted further down.
    for (const int counter : {INT_MAX, INT_MAX - layers}) refused(cluster(shapes, counter));
    // One flag fewer than there are shapes is refused as well.
    refused(cluster(shapes - 1, 0));
    // The largest counter that leaves an id for each layer.
    int next = INT_MAX - 1 - layers;
    std::vector<bool> used(shapes);
    EXPECT_NE(layout.constructCluster(nullptr, used, next), nullptr);
}

/// The working data of the steps borrows the diagram's objects: one that leaves the diagram empties it, and the steps
/// after it then have nothing to place.
TEST_F(GraphLayout, AnObjectThatLeavesTheDiagramEmptiesTheWorkingDataOfTheSteps) {
    buildShop();
    PWAutoLayoutOGDF& layout = *diagram->getOgdfLayout();
    ASSERT_TRUE(layout.ogdfLayout(kDefault, kDefault, false));
    // Shows that the data was filled before the removal. Otherwise the -1 below would prove
    // nothing.
    ASSERT_NE(layout.objectNodeIndex(orders), -1);
    ASSERT_EQ(diagram->removeDiagramObject(note), PWStatusSuccess);
    // The test takes the removed note over, and does so after the assertion, as the diagram would
    // still hold it had the removal failed.
    const std::unique_ptr<PWDiagramObject> gone(note);
    EXPECT_EQ(layout.objectNodeIndex(orders), -1);
    EXPECT_TRUE(layout.getGraph().nodes.empty());
    CMDList dimension;
    CMDList moves;
    EXPECT_EQ(layout.setObjectsLayout(nullptr, &dimension, &moves, nullptr, true, false), PWStatusSuccess);
    EXPECT_TRUE(moves.empty());
    // The list holds bare pointers, and these steps never reach the model's history, so the test
    // deletes them itself.
    std::ranges::for_each(dimension, [](CMDBase* step) { delete step; });
}

/// Either layout's fitting of the boxes, called alone, brings their connectors along, as load would place them, and
/// its steps take all back.
TEST_F(GraphLayout, FittingTheBoxesAloneBringsTheirConnectorsAlong) {
    buildShop();
    orders->setRect(PWMakeRect(503, 107, 350, 120));
    // Gives this connector a bend, which must be back after the steps are undone.
    parallel.front()->insertVertice({400, 300}, 1);
    const std::string before = snapshot(*model);
    // The plus sign turns each lambda into a plain function pointer, which gives both entries the
    // same type.
    for (PWStatus (*fit)(PWDiagram&, CMDList&) :
         {+[](PWDiagram&d, CMDList&steps) { return d.getSimpleLayout()->sizeObjectsToFit(&steps); },
          +[](PWDiagram&d, CMDList&steps) { return d.getOgdfLayout()->sizeObjectsToFit(&steps); }}) {
        CMDList steps;
        ASSERT_EQ(fit(*diagram, steps), PWStatusSuccess);
        EXPECT_NE(snapshot(*model), before);
        expectEndsOnBoxes();
        EXPECT_EQ(loadFault(fileOf(*model)), "");
        // Undone by hand and from last to first, as a later step may build on an earlier one. The
        // next fitting relies on this too, because it starts from the same state.
        std::for_each(steps.rbegin(), steps.rend(), [](CMDBase* step) { step->UnExecute(); });
        EXPECT_EQ(snapshot(*model), before);
        std::ranges::for_each(steps, [](CMDBase* step) { delete step; });
    }
}

/// The sheet that a layout leaves holds every object where load reads it: a linked name counts with its own size,
/// which may be far larger than its owner, and not only with how far it stands from it.
TEST_F(GraphLayout, LeavesASheetThatHoldsEachLinkedNameWhole) {
    const auto boxes = addBoxes(2);
    PWDiagramRelation* connector = connect(boxes[0], boxes[1]);
    PWDiagramShape* cloud = nullptr;
    diagram->createDiagramShape(&cloud, {300, 300}, "cloud", PWDiagramShapeTypeCloud);
    const _PWSize page = model->getPaper()->getDrawableSize();

    const struct {
        const char* what;
        PWDiagramLinkedName* name;
        _PWRect frame;
    } cases[] = {
        {"connector", connector->getLinkedName(), PWMakeRect(100, 100, INT_MAX, 40)},
        {"shape", cloud->getLinkedName(), PWMakeRect(320, 340, INT_MAX, 40)},
    };
    for (const auto& [what, name, frame] : cases) {
        SCOPED_TRACE(what);
        diagram->setSheetDimension({12, 12});
        name->setVisible(true);
        ASSERT_EQ(name->cmdSetObjectRect(frame), PWStatusSuccess);
        // The frame asks for a width of INT_MAX. This makes sure that the name is still far wider
        // than the drawing's few boxes, whatever width it was given.
        ASSERT_GT(PWWidth(name->getRect()), 5 * page.width);
        model->resetHistory();
        const std::string before = snapshot(*model);

        ASSERT_EQ(diagram->cmdRearrangeObjects(true), PWStatusSuccess);

        const _PWSize sheet = diagram->getRealSheetSize();
        EXPECT_LE(PWMaxX(name->getRect()), sheet.width);
        EXPECT_LE(PWMaxY(name->getRect()), sheet.height);
        EXPECT_EQ(loadFault(fileOf(*model)), "");
        expectOneUndoableStep(before);
        // Makes the name small again, so that the first case does not widen the sheet of the
        // second.
        name->restoreRect(PWMakeRect(PWMinX(frame), PWMinY(frame), 40, 20));
    }
}

TEST(GraphDrawing, GivesNothingForWhatOGDFCannotDraw) {
    LayoutGraph graph;
    graph.nodes.assign(4, {PWMakeRect(0, 0, 100, 100)});
    graph.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}};
    // The unchanged graph, a ring of four nodes with one diagonal, can be drawn. Each failure
    // below therefore comes from the single thing changed.
    EXPECT_TRUE(drawGraph(graph, {}));

    for (const int width : {0, 30000}) {
        LayoutGraph misshapen = graph;
        misshapen.nodes[0].frame.size.width = width;
        EXPECT_FALSE(drawGraph(misshapen, {})) << width;
    }

    // A second edge between two nodes makes it throw.
    graph.edges.push_back({0, 1});
    EXPECT_FALSE(drawGraph(graph, {}));
}

}  // namespace
}  // namespace plotweave::test
