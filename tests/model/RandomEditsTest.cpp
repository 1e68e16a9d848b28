// Seeded runs of every family of undoable edits, mixed with undo and redo. Under the sanitizers they also show that
// commands, discarded at any point, free what they own and nothing else.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/Design.h"
#include "support/RandomEditor.h"

namespace plotweave::test {
namespace {

void run(DatabaseType type, unsigned seed) {
    auto model = makeModel(type);
    buildDesign(*model);
    if (seed % 2 == 0) drawAll(*model);
    RandomEditor editor(*model, seed);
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
    }
}

TEST(RandomEdits, UndoAndRedoGiveBackEveryState) {
    unsigned seed = 0;
    for (const auto type : {DatabaseTypeGeneric, DatabaseTypeMySQL, DatabaseTypePostgreSQL, DatabaseTypeOracle,
                            DatabaseTypeSQLite, DatabaseTypeSQLServer}) {
        for (int round = 0; round < 2; ++round) ASSERT_NO_FATAL_FAILURE(run(type, ++seed));
    }
}

}  // namespace
}  // namespace plotweave::test
