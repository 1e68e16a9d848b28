#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "plotweave/model/ModelIndex.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"
#include "support/Design.h"

namespace plotweave::test {
namespace {

constexpr std::size_t kObjects = 160;

/// The orders in which objects come into a list: by rising and falling rank, from both ends inwards, from the middle
/// outwards and at random.
std::vector<std::vector<std::size_t>> orders() {
    std::vector<std::size_t> rising(kObjects);
    std::iota(rising.begin(), rising.end(), 0);
    std::vector<std::size_t> falling(rising.rbegin(), rising.rend());
    std::vector<std::size_t> inwards, outwards;
    for (std::size_t i = 0; i < kObjects / 2; ++i) {
        inwards.insert(inwards.end(), {i, kObjects - 1 - i});
        outwards.insert(outwards.end(), {kObjects / 2 - 1 - i, kObjects / 2 + i});
    }
    std::vector<std::size_t> shuffled = rising;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    return {rising, falling, inwards, outwards, shuffled};
}

/// A list of the index and what it must answer, with objects whose ranks the model's index gave them.
class Lists {
public:
    Lists() {
        for (std::size_t i = 0; i < kObjects; ++i) {
            PWModelTable* table = nullptr;
            EXPECT_EQ(model->createModelTable(&table, "t" + std::to_string(i)), PWStatusSuccess);
            objects.push_back(table);
        }
    }

    void insert(std::size_t object) {
        list.insert(objects[object], ModelIndex::rankOf(*objects[object]));
        expected[ModelIndex::rankOf(*objects[object])] = objects[object];
    }

    void erase(std::size_t object) {
        list.erase(objects[object], ModelIndex::rankOf(*objects[object]));
        expected.erase(ModelIndex::rankOf(*objects[object]));
    }

    /// Whether the list holds what it must, by rank.
    testing::AssertionResult holds() const {
        std::vector<PWModelObject*> wanted;
        for (const auto& [rank, object] : expected) wanted.push_back(object);
        const auto items = list.items();
        if (list.empty() != wanted.empty() || !std::ranges::equal(items, wanted)) {
            return testing::AssertionFailure()
                   << "holds " << items.size() << " objects, not the " << wanted.size() << " expected by rank";
        }
        return testing::AssertionSuccess();
    }

    std::unique_ptr<PWModel> model = makeModel(DatabaseTypePostgreSQL);
    std::vector<PWModelObject*> objects;
    RankList<PWModelObject> list;
    std::map<std::uint32_t, PWModelObject*> expected;
};

/// Objects come in in each order, half of them leave in another, come back in the reverse of that as undo brings
/// them, and all leave; read after each step, or only after each phase, so that holes pile up between the reads.
TEST(RankLists, AnswerByRankWhateverTheOrderOfComingAndLeaving) {
    const auto all = orders();
    for (std::size_t in = 0; in < all.size(); ++in) {
        for (const bool readEachStep : {true, false}) {
            SCOPED_TRACE("order " + std::to_string(in) + (readEachStep ? ", read after each step" : ""));
            Lists lists;
            const auto& order = all[in];
            const auto& leaving = all[(in + 1) % all.size()];
            const auto held = [&] { return readEachStep ? lists.holds() : testing::AssertionSuccess(); };

            for (const std::size_t object : order) {
                lists.insert(object);
                ASSERT_TRUE(held());
            }
            ASSERT_TRUE(lists.holds());
            std::vector<std::size_t> left;
            for (std::size_t i = 0; i < leaving.size(); i += 2) left.push_back(leaving[i]);
            for (const std::size_t object : left) {
                lists.erase(object);
                ASSERT_TRUE(held());
            }
            ASSERT_TRUE(lists.holds());
            for (auto object = left.rbegin(); object != left.rend(); ++object) {
                lists.insert(*object);
                ASSERT_TRUE(held());
            }
            ASSERT_TRUE(lists.holds());
            for (const std::size_t object : leaving) {
                lists.erase(object);
                ASSERT_TRUE(held());
            }
            ASSERT_TRUE(lists.holds());
        }
    }
}

/// Newcomers of ever higher rank while older objects leave, as repeated creating and deleting brings them, with few
/// reads: the holes close without losing an object.
TEST(RankLists, KeepTheirObjectsWhileHolesPileUpAndClose) {
    Lists lists;
    for (std::size_t i = 0; i < 4; ++i) lists.insert(i);
    for (std::size_t i = 4; i < kObjects; ++i) {
        lists.insert(i);
        lists.erase(i - 2);
        if (i % 50 == 0) {
            ASSERT_TRUE(lists.holds()) << i;
        }
    }
    EXPECT_TRUE(lists.holds());
}

/// An object that the list does not hold, or holds with another rank, leaves nothing behind and takes nothing out.
TEST(RankLists, AnObjectNotHeldTakesNothingOut) {
    Lists lists;
    for (const std::size_t object : {0, 1}) lists.insert(object);
    lists.list.erase(lists.objects[2], ModelIndex::rankOf(*lists.objects[2]));
    lists.list.erase(lists.objects[0], ModelIndex::rankOf(*lists.objects[1]));
    EXPECT_TRUE(lists.holds());
    lists.erase(0);
    lists.list.erase(lists.objects[2], ModelIndex::rankOf(*lists.objects[1]));
    EXPECT_TRUE(lists.holds());
    lists.erase(1);
    EXPECT_TRUE(lists.holds());
}

}  // namespace
}  // namespace plotweave::test
