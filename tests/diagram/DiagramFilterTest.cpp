/*
 * Checks the search for diagram objects by name: which boxes match a text, in what order they are
 * stepped through, and how the filter ends. The fixture replaces the diagram's shapes with eight
 * boxes of one schema, and find() turns a search into a list of names by following the selection.
 * Searches within a test share one diagram and can build on each other, so their order matters.
 */
#include "DrawnDesign.h"

namespace plotweave::test {
namespace {

using Names = std::vector<std::string>;

class DiagramFilterTest : public DrawnDesign {
protected:
    DiagramFilterTest() {
        diagram->cmdDeleteDiagramObjects(diagram->getShapes());
        for (const char* name : {"reorder_log", "orders_old", "order", "customer_order", "Orders", "order_items",
                                 "customers", "\xC3\xA9_order"}) {
            addBox(name, "sales");
        }
    }

    /// The results in order, found by stepping through them once around.
    Names find(const std::string& text, int flags) {
        diagram->filterObject(&viewer, text, flags);
        Names names;
        for (auto selected = diagram->getSelectedShapes(); !selected.empty(); selected = diagram->getSelectedShapes()) {
            // Stepping wraps from the last match to the first, so meeting the first name again
            // ends the round. This relies on the matches having different names.
            if (!names.empty() && selected[0]->getName() == names[0]) break;
            names.push_back(selected[0]->getName());
            diagram->nextFilteredObject(&viewer);
        }
        return names;
    }

    TestViewer viewer{model.get()};
};

TEST_F(DiagramFilterTest, BetterMatchesComeFirstAndEachGroupIsSorted) {
    // The exact name leads, then come the names that begin with the text, then the rest. Case
    // counts here, so "Orders" is missing.
    EXPECT_EQ(find("order", PWFilterContains),
              (Names{"order", "order_items", "orders_old", "\xC3\xA9_order", "customer_order", "reorder_log"}));
    EXPECT_EQ(find("ORD", PWFilterStartsWith | PWFilterIgnoreCase),
              (Names{"Orders", "order", "order_items", "orders_old"}));
    EXPECT_EQ(find("order", PWFilterEquals), Names{"order"});
    EXPECT_EQ(find("s", PWFilterEndsWith), (Names{"Orders", "customers", "order_items"}));
    EXPECT_EQ(find("nothing", PWFilterContains), Names{});
}

TEST_F(DiagramFilterTest, NarrowingKeepsTheOrderAndLosesNoMatch) {
    find("rder", PWFilterContains);
    EXPECT_EQ(find("order", PWFilterContains),
              (Names{"order", "order_items", "orders_old", "\xC3\xA9_order", "customer_order", "reorder_log"}));
    addBox("order_new", "sales");
    // order_new was added after the last search, and a longer text only sifts the earlier matches,
    // so it turns up once PWFilterSearchAnew is given.
    EXPECT_EQ(find("order_", PWFilterContains), (Names{"order_items", "reorder_log"}));
    EXPECT_EQ(find("order_", PWFilterSearchAnew), (Names{"order_items", "order_new", "reorder_log"}));

    // No name begins with "der", yet the next search must find orders_old: "orders" contains "der"
    // without beginning with it, so the empty result must not be narrowed.
    find("der", PWFilterStartsWith);
    EXPECT_EQ(find("orders", PWFilterStartsWith), Names{"orders_old"});
    EXPECT_EQ(find("orders", PWFilterStartsWith | PWFilterIgnoreCase), (Names{"Orders", "orders_old"}));
    find("omer", PWFilterStartsWith);
    EXPECT_EQ(find("omers", PWFilterContains), Names{"customers"});
}

TEST_F(DiagramFilterTest, SchemasCountOnlyWhileTheyAreShown) {
    addBox("sales", "");
    EXPECT_EQ(find("sales", PWFilterEquals), Names{"sales"});
    diagram->setShowDBSchemaName(true);
    const Names all = find("sales", PWFilterEquals);
    // Eight boxes match by their schema, the ninth by its own name.
    ASSERT_EQ(all.size(), 9U);
    EXPECT_EQ(all[0], "sales");
    EXPECT_EQ(find("sales.cust", PWFilterContains), (Names{"customer_order", "customers"}));
}

TEST_F(DiagramFilterTest, SteppingBackWrapsAndAnEmptyTextEndsIt) {
    diagram->filterObject(&viewer, "customer", PWFilterStartsWith);
    diagram->previousFilteredObject(&viewer);
    PWDiagramObject* last = diagram->getSelectedShapes().at(0);
    EXPECT_EQ(last->getName(), "customers");
    EXPECT_TRUE(PWContainsRect(viewer.controlToSheet(viewer.getControlRect()), last->getRect()));
    // While the filter is on, this takes the two matches and not all eight boxes.
    diagram->selectAll();
    EXPECT_EQ(diagram->getSelectedShapes().size(), 2U);

    diagram->filterObject(&viewer, "", PWFilterContains);
    EXPECT_FALSE(diagram->getIsFiltering() || last->getFiltered());
}

}  // namespace
}  // namespace plotweave::test
