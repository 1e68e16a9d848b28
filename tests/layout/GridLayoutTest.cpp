/*
 * Checks the simple layout, which sets boxes out in rows, and the way the commands of a layout
 * run, undo and fail as one step. Both suites use the same fixture under two names. The tests of
 * placement change the page size or the boxes, run the diagram's command and compare exact
 * coordinates. The last test skips placement and hands prepared commands to the layout; they write
 * to a shared log, from which the order of running and taking back can be read.
 */
#include <climits>
#include <functional>
#include <string>
#include <utility>

#include "layout/LayoutFixture.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/layout/CMDAutoLayout.h"
#include "plotweave/layout/PWAutoLayoutSimple.h"

namespace plotweave::test {
namespace {

using GridLayout = LayoutFixture;
using LayoutSteps = LayoutFixture;

// The boxes are 200 by 200. The default spacing gives a step of 220, so a row runs 10, 230, 450. A
// spacing of 25 gives a step of 225, and positions go down to a multiple of 10: 235 becomes 230,
// while 10 + 450 stays 460.
TEST_F(GridLayout, FillsRowsWithinTheLargestSheet) {
    // The sheet stops at 20 pages a side. Pages 12 wide give 240 units, enough for one column.
    // Pages of 22 by 22 give 440, enough for two columns and two rows, so the fifth box starts
    // over at the first cell. With a spacing of INT_MAX there is one cell, and all five boxes
    // share it.
    const struct {
        const char* what;
        _PWSize page;
        int spacing;
        Points origins;
        _PWSize pages;
    } cases[] = {
        {"wide page", {600, 500}, kDefault, {{10, 10}, {230, 10}, {450, 10}, {10, 230}, {230, 230}}, {2, 1}},
        {"tall page", {500, 600}, 25, {{10, 10}, {230, 10}, {10, 230}, {230, 230}, {10, 460}}, {1, 2}},
        {"too narrow", {12, 600}, 0, {{10, 10}, {10, 210}, {10, 410}, {10, 610}, {10, 810}}, {20, 2}},
        {"too low", {600, 12}, 0, {{10, 10}, {210, 10}, {410, 10}, {610, 10}, {810, 10}}, {2, 20}},
        {"too few cells", {22, 22}, 0, {{10, 10}, {210, 10}, {10, 210}, {210, 210}, {10, 10}}, {20, 20}},
        {"huge spacing", {600, 500}, INT_MAX, Points(5, {10, 10}), {20, 20}},
    };
    const auto boxes = addBoxes(5);
    for (const auto& [what, page, spacing, origins, pages] : cases) {
        SCOPED_TRACE(what);
        setPageSize(page);
        ASSERT_EQ(diagram->cmdAutoLayoutSimple(false, false, spacing, kDefault), PWStatusSuccess);
        Points placed;
        for (const PWDiagramTable* box : boxes) placed.push_back(box->getRect().origin);
        EXPECT_EQ(placed, origins);
        EXPECT_EQ(diagram->getSheetDimension(), pages);
        setPageSize({600, 600});
        model->undo();
    }
}

TEST_F(GridLayout, CutsBoxesStraightensConnectorsAndLeavesTheRest) {
    PWDiagramTable* wide = addBox("wide", {403, 507});
    wide->setSize({350, 120});
    PWDiagramTable* small = addBox("small", {50, 800});
    small->setSize({150, 90});
    PWDiagramRelation* bent = connect(wide, small);
    // Splits the connector into two lines, which the layout has to straighten into one.
    bent->insertVertice({300, 700}, 1);
    const PWDiagramRelation* loop = connect(wide, wide);
    addViewBox("v", "SELECT a FROM wide", {800, 100});
    const PWDiagramNote* note = addNote({33, 44});
    const _PWRect noteFrame = note->getRect();
    const PWDiagramLayer* layer = addLayer("layer", PWMakeRect(20, 750, 300, 300));
    const std::string before = snapshot(*model);

    ASSERT_EQ(diagram->cmdAutoLayoutSimple(true, true, 1000, kDefault), PWStatusSuccess);

    EXPECT_EQ(wide->getRect(), PWMakeRect(10, 10, 200, 120));
    // Follows the cut width of the first box: 10 + 200 + 1000 = 1210. Its own width of 150 is
    // below 200 and stays.
    EXPECT_EQ(small->getRect(), PWMakeRect(1210, 10, 150, 90));
    EXPECT_EQ(diagram->getSheetDimension().width, 2);
    EXPECT_EQ(bent->numberOfLines(), 1);
    // A self connector is reduced to two vertices at the same point.
    EXPECT_THAT(loop->getVertices(), testing::ElementsAre(loop->getVertices()[0], loop->getVertices()[0]));
    expectEndsOnBoxes();
    EXPECT_EQ(note->getRect(), noteFrame);
    EXPECT_EQ(layer->getRect(), PWMakeRect(20, 750, 300, 300));
    expectOneUndoableStep(before);
}

TEST_F(LayoutSteps, UndoAndRedoPutVerticesAndNamesBackAsTheyWere) {
    PWDiagramTable* source = addBox("source", {100, 100});
    PWDiagramTable* target = addBox("target", {700, 500});
    for (PWDiagramRelation* relation : {connect(source, target), connect(target, source), connect(source, source)}) {
        relation->getLinkedName()->setVisible(true);
    }
    // Every end is now a unit off its box, as a file may hold it.
    for (PWDiagramTable* box : {source, target}) box->restoreRect(PWInsetRect(box->getRect(), 1, 1));

    // None of the three fits the boxes or the sheet, so the differences to undo come from moving
    // the boxes and their connectors.
    const std::function<PWStatus()> layouts[] = {
        [&] { return diagram->cmdAutoLayoutSimple(false, false, kDefault, kDefault); },
        [&] { return diagram->cmdRearrangeObjects(false); },
        [&] { return diagram->cmdAutoLayout(false, false, kDefault, 5); },
    };
    for (const auto& layOut : layouts) {
        // The distance from the start of the array is the index of the layout under test.
        SCOPED_TRACE(&layOut - layouts);
        model->resetHistory();
        const std::string before = snapshot(*model);
        ASSERT_EQ(layOut(), PWStatusSuccess);
        expectOneUndoableStep(before);
        model->undo();
    }
}

TEST_F(GridLayout, EmptyDiagramKeepsItsSheetAndStillGivesAStep) {
    // Larger than an empty diagram needs, yet the layout keeps it although it is asked to fit the
    // sheet.
    diagram->setSheetDimension({3, 2});
    EXPECT_EQ(diagram->cmdAutoLayoutSimple(true, true, kDefault, kDefault), PWStatusSuccess);
    EXPECT_EQ(diagram->getSheetDimension(), PWMakeSize(3, 2));
    ASSERT_EQ(model->getUndoCount(), 1);
    EXPECT_EQ(host.historyChanges.back().text, "PWCMDAutoLayout");
}

TEST_F(GridLayout, RefusesAPageWithoutRoomForACell) {
    addBoxes(2);
    // A cell needs 10 + 200 units. Twenty pages of 10 give just 200, while the pages of 12 in the
    // test above were enough. Zero and negative sizes are refused the same way.
    for (const _PWSize page : {_PWSize{10, 600}, {600, 10}, {0, 600}, {600, -5}}) {
        setPageSize(page);
        expectTooLarge([&] { return diagram->cmdAutoLayoutSimple(true, true, kDefault, kDefault); });
    }
}

TEST_F(GridLayout, RefusesToCutBoxesWithoutAList) {
    // At 350 wide the box has to be cut, so there is a command to store and no list to take it.
    addBox("wide", {333, 333})->setRect(PWMakeRect(333, 333, 350, 120));
    expectRefusal(PWStatusAutoLayoutError, "PWAutoLayoutError",
                  [&] { return diagram->getSimpleLayout()->sizeObjectsToFit(nullptr); });
}

/// Writes "+name" into the log when it is run, "-name" when undone. It fails if its name is "x".
class Step : public CMDBase {
public:
    Step(std::string& log, std::string name) : CMDBase(std::move(name)), m_log(log) {}
    bool Execute() override {
        // Logged before the result is known, so a failing step leaves its mark too.
        m_log += "+" + m_description;
        return m_description != "x";
    }
    bool UnExecute() override {
        m_log += "-" + m_description;
        return true;
    }

private:
    // A reference, so the log must outlive the steps.
    std::string& m_log;
};

TEST_F(LayoutSteps, AFailingCommandTakesBackAllBeforeIt) {
    std::string log;
    CMDAutoLayout pass(diagram);
    *pass.getSizeToFitCmds() = {new Step(log, "a"), new Step(log, "b")};
    *pass.getLayoutDimensionCmds() = {new Step(log, "c")};
    *pass.getMoveObjectsCmds() = {new Step(log, "d"), new Step(log, "e"), new Step(log, "x"), new Step(log, "f")};
    *pass.getActualDimensionCmds() = {new Step(log, "g")};

    expectRefusal(PWStatusAutoLayoutError, "PWAutoLayoutError", [&] {
        return diagram->getSimpleLayout()->layoutObjects(pass.getSizeToFitCmds(), pass.getLayoutDimensionCmds(),
                                                         pass.getMoveObjectsCmds(), pass.getActualDimensionCmds());
    });

    // The fitting runs first, then the sheet, then the moves up to x, which fails; f and g never
    // run. The step that failed is not undone itself. The moves go back first, then the fitting,
    // each from last to first, and the sheet comes last.
    EXPECT_EQ(log, "+a+b+c+d+e+x-e-d-b-a-c");
    EXPECT_TRUE(pass.getSizeToFitCmds()->empty() && pass.getMoveObjectsCmds()->empty());
    // The last list was not reached, so its command is still there.
    EXPECT_EQ(pass.getActualDimensionCmds()->size(), 1U);
}

}  // namespace
}  // namespace plotweave::test
