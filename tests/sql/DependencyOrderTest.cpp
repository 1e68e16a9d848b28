#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/sql/DependencyOrder.h"
#include "support/Design.h"

namespace plotweave {
namespace {

PWModelView* addView(PWModel& model, const char* name, const char* select) {
    PWModelView* view = nullptr;
    model.createModelView(&view, name);
    view->setSelectSQL(select);
    return view;
}

std::ptrdiff_t placeOf(const std::vector<PWModelView*>& order, const PWModelView* view) {
    return std::find(order.begin(), order.end(), view) - order.begin();
}

TEST(DependencyOrder, AViewListedTwiceStillComesAfterWhatItReads) {
    const auto model = test::makeModel(DatabaseTypePostgreSQL);
    PWModelView* base = addView(*model, "base", "SELECT 1 AS a");
    PWModelView* middle = addView(*model, "middle", "SELECT a FROM base");
    PWModelView* top = addView(*model, "top", "SELECT a FROM middle");

    const std::vector<PWModelView*> views{top, base, top, middle};
    const DependencyOrder<PWModelView> order = orderViews(views);

    ASSERT_EQ(order.create.size(), views.size());
    EXPECT_LT(placeOf(order.create, base), placeOf(order.create, middle));
    EXPECT_LT(placeOf(order.create, middle), placeOf(order.create, top));
    EXPECT_LT(placeOf(order.drop, top), placeOf(order.drop, middle));
    EXPECT_LT(placeOf(order.drop, middle), placeOf(order.drop, base));
}

}  // namespace
}  // namespace plotweave
