// Seeded sequences of every public call that changes what a file holds, plain and undoable alike, after which the
// model saves a file that loads whole: every object that it wrote is read, and the loaded model saves the same bytes.

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/PublicCalls.h"
#include "support/Design.h"
#include "support/FileRoundTrip.h"

namespace plotweave::test {
namespace {

/// Only the steps of the history mark what they hold: a column so marked by anyone else could leave its table and
/// then not go on the shelf of deleted columns.
template <class Object>
constexpr bool hostMayMarkHeld = requires(Object& object) {
    object.setHeldByStep(true);
};
static_assert(!hostMayMarkHeld<PWModelObject> && !hostMayMarkHeld<PWDiagram> && !hostMayMarkHeld<PWDiagramObject>);

/// Every declaration that changes what a file holds has its row, and every row names one.
TEST(PublicCalls, EveryDeclarationThatChangesAFileHasItsRow) {
    std::string listed;
    for (const std::string& missing : missingCalls()) listed += "\n  " + missing;
    EXPECT_TRUE(listed.empty()) << listed;
}

constexpr int kCallsInASequence = 60;

/// The design in a database that the seed picks, drawn on two diagrams, after the seed's sequence of calls. With
/// `checkEach`, the file is tried after each call, so that the first fault names its call.
std::string callSequence(unsigned seed, bool checkEach) {
    Calls calls(seededDesign(seed), seed);
    // Two diagrams, so that their names may collide.
    drawAll(calls.model);
    drawAll(calls.model);
    calls.model.resetHistory();
    static const std::vector<const Call*> every = [] {
        std::vector<const Call*> rows;
        for (const Call& call : everyCall()) rows.push_back(&call);
        return rows;
    }();
    static const std::vector<const Call*> named = [] {
        std::vector<const Call*> rows;
        std::ranges::copy_if(every, std::back_inserter(rows), &Call::named);
        return rows;
    }();
    const std::string fault = firstFault(calls.model, kCallsInASequence, checkEach, [&] {
        // Half of them handed a name, as names collide only among those.
        const Call& call = *calls.draw.pick(calls.draw.flag() ? named : every);
        calls.draw.note(call.key);
        // What an earlier row aimed at may be gone since: a plain call frees what it replaces.
        calls.aim = nullptr;
        call.make(calls);
        calls.draw.finish();
        return std::exchange(calls.fault, {});
    });
    return fault.empty() ? fault : fault + "\nafter the calls" + calls.draw.log();
}

class CallSequences : public testing::TestWithParam<unsigned> {};

/// One seed alone: --gtest_filter='Seeds/CallSequences.*/17'.
TEST_P(CallSequences, SaveAFileThatLoadsEveryObjectAndSavesTheSameBytes) {
    if (std::string fault = faultOfSeed(GetParam(), callSequence); !fault.empty()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Seeds, CallSequences, testing::Range(1U, 301U));

}  // namespace
}  // namespace plotweave::test
