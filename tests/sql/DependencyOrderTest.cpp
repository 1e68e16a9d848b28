/*
 * Checks that orderViews puts views after those they read for creation and before them for
 * dropping, even with a view listed twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plotweave/sql/DependencyOrder.h"
#include "support/SmallDesign.h"

namespace plotweave {
namespace {

// Gives the first place of the view, or order.size() if it is absent.
std::ptrdiff_t placeOf(const std::vector<PWModelView*>& order, const PWModelView* view) {
    return std::find(order.begin(), order.end(), view) - order.begin();
}

TEST(DependencyOrder, AViewListedTwiceStillComesAfterWhatItReads) {
    test::SmallDesign design;
    PWModelView* base = design.addView("base", nullptr, "SELECT 1 AS a");
    PWModelView* middle = design.addView("middle", nullptr, "SELECT a FROM base");
    PWModelView* top = design.addView("top", nullptr, "SELECT a FROM middle");

    const std::vector<PWModelView*> views{top, base, top, middle};
    const DependencyOrder<PWModelView> order = orderViews(views);

    // The repeated view keeps both entries, so four go in and four come out. Even the first "top"
    // must follow "middle".
    ASSERT_EQ(order.create.size(), views.size());
    EXPECT_LT(placeOf(order.create, base), placeOf(order.create, middle));
    EXPECT_LT(placeOf(order.create, middle), placeOf(order.create, top));
    EXPECT_LT(placeOf(order.drop, top), placeOf(order.drop, middle));
    EXPECT_LT(placeOf(order.drop, middle), placeOf(order.drop, base));
}

}  // namespace
}  // namespace plotweave
