// Seeded runs of every family of undoable edits, mixed with undo and redo. Under the sanitizers they also show that
// commands, discarded at any point, free what they own and nothing else. And seeded runs of edits whose values come
// from inside and outside their ranges, after which the model saves a file that loads to the same bytes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/Design.h"
#include "support/FileRoundTrip.h"
#include "support/FiledNames.h"
#include "support/RandomEditor.h"

namespace plotweave::test {
namespace {

void run(DatabaseType type, unsigned seed) {
    auto model = makeModel(type);
    buildDesign(*model);
    if (seed % 2 == 0) drawAll(*model);
    RandomEditor editor(*model, seed);
    // No step leads back across a change of level, which clears the history that this run walks.
    editor.leaveOut({"cmdSetModelLevel"});
    std::vector<std::string> states = {snapshot(*model)};  // By position in the history.

    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(testing::Message() << "database " << type << ", seed " << seed << ", step " << step);
        const int position = model->getUndoCount();
        const int action = editor.below(100);
        if (action < 60) {
            // An operation may take several steps; a macro makes them one, and can be cancelled.
            model->getUndoManager()->startMacro();
            for (int edits = 1 + editor.below(3); edits > 0; --edits) editor.edit();
            model->getUndoManager()->endMacro(action < 6, nullptr, "edits");
            if (model->getUndoCount() > position) {
                states.resize(position + 1);
                states.push_back(snapshot(*model));
                model->undo();
                ASSERT_EQ(snapshot(*model), states[position]);
                model->redo();
            }
        } else if (action < 98) {
            for (int moves = 1 + editor.below(4); moves > 0; --moves) action < 80 ? model->undo() : model->redo();
        } else {
            model->resetHistory();
            states = {states[position]};
        }
        ASSERT_EQ(snapshot(*model), states[model->getUndoCount()]);
        ASSERT_TRUE(filedWhereTheyLie(*model));
    }
}

TEST(RandomEdits, UndoAndRedoGiveBackEveryState) {
    unsigned seed = 0;
    for (const auto type : {DatabaseTypeGeneric, DatabaseTypeMySQL, DatabaseTypePostgreSQL, DatabaseTypeOracle,
                            DatabaseTypeSQLite, DatabaseTypeSQLServer}) {
        for (int round = 0; round < 2; ++round) ASSERT_NO_FATAL_FAILURE(run(type, ++seed));
    }
}

/// Whether the edits also draw values that no setter should take; PLOTWEAVE_OUT_OF_RANGE=0 or 1 chooses for one run.
constexpr bool kOutOfRangeDraws = true;

RandomEditor::Draws draws() {
    const char* chosen = std::getenv("PLOTWEAVE_OUT_OF_RANGE");
    const bool outOfRange = chosen ? std::string(chosen) == "1" : kOutOfRangeDraws;
    return outOfRange ? RandomEditor::Draws::AlsoOutOfRange : RandomEditor::Draws::InRange;
}

/// Edits after which the file does not load as it was saved, until they are mended.
const std::set<std::string> kAwaitingMends = {};

/// Moves every table and view to the schema named "", which no schema may be: they go to none, without history.
void moveIntoTheNamelessSchema(PWModel& model) {
    PWModelDBSchema* nameless = nullptr;
    ASSERT_EQ(model.cmdCreateModelDBSchema(&nameless, ""), PWStatusNewNameCannotBeEmpty);
    for (PWModelTable* table : model.getModelTables()) ASSERT_EQ(table->cmdSetModelDBSchema(""), PWStatusSuccess);
    for (PWModelView* view : model.getModelViews()) ASSERT_EQ(view->cmdSetModelDBSchema(""), PWStatusSuccess);
    EXPECT_EQ(model.numberOfModelDBSchema(), 0);
    model.resetHistory();
}

/// The design in a database that the seed picks, in no schema, moved out of one or in one, on a diagram, edited
/// by the seed's sequence of edits. With `checkEach`, the file is tried after each edit: the first fault then names its
/// edit.
std::string editSequence(unsigned seed, bool checkEach) {
    auto model = seededDesign(seed);
    if (seed % 6 == 3) moveIntoTheNamelessSchema(*model);
    drawAll(*model);
    RandomEditor editor(*model, seed, draws());
    editor.leaveOut(kAwaitingMends);
    const std::string fault = firstFault(*model, 30, checkEach, [&] {
        const int action = editor.below(11);
        if (action < 3) editor.edit();
        if (action == 3) editor.setPlainly();
        if (action == 4) editor.setLevelPlainly();
        if (action == 5) editor.buildPlainly();
        if (action > 5) editor.editDiagram();
        const auto filed = filedWhereTheyLie(*model);
        return filed ? std::string() : std::string(filed.message());
    });
    return fault.empty() ? fault : fault + "\nafter the edits" + editor.log();
}

class SaveAndLoad : public testing::TestWithParam<unsigned> {};

/// One seed alone: --gtest_filter='Seeds/SaveAndLoad.*/17'.
TEST_P(SaveAndLoad, WhatTheEditsLeaveSavesAFileThatLoadsToTheSameBytes) {
    if (std::string fault = faultOfSeed(GetParam(), editSequence); !fault.empty()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SaveAndLoad, testing::Range(1U, 121U));

}  // namespace
}  // namespace plotweave::test
