/*
 * Builds the model that the table tests share and gives them helpers to add objects and to check
 * edits against the undo history. The checks compare text snapshots of the whole model, so a side
 * effect on another object shows up too.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "plotweave/model/PWModel.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/table/TableChildren.h"
#include "support/Design.h"
#include "support/Names.h"

namespace plotweave::test {

/// A model with one table, t (a, b, c), and an empty history.
class TableFixture : public ::testing::Test {
protected:
    TableFixture() { start(DatabaseTypePostgreSQL); }

    // A test may call this again for another database type. The old model is then replaced, and
    // pointers taken from it must not be used any more.
    void start(DatabaseType type) {
        model = makeModel(type);
        table = addTable("t");
        a = addColumn("a");
        b = addColumn("b");
        c = addColumn("c");
        // Runs last, so that building the table does not count as undoable steps.
        model->resetHistory();
    }

    PWModelTable* addTable(const char* name, const char* schema = nullptr) {
        PWModelTable* added = nullptr;
        EXPECT_EQ(model->cmdCreateModelTable(&added, name, schema), PWStatusSuccess);
        return added;
    }

    // Without an owner the column goes to t, so table must be set first.
    PWModelField* addColumn(const char* name, PWModelTable* owner = nullptr) {
        PWModelField* added = nullptr;
        EXPECT_EQ((owner ? owner : table)->createModelField(&added, name), PWStatusSuccess);
        return added;
    }

    PWModelIndex* addIndex(const std::string& name, PWModelField* column) {
        PWModelIndex* added = nullptr;
        EXPECT_EQ(column->getModelTable()->cmdCreateModelIndex(&added, name.c_str()), PWStatusSuccess);
        added->addModelIndexField(column);
        // Runs after the entry is added, so that it finds the column in the index.
        column->getModelTable()->handleFieldInIndex();
        return added;
    }

    PWModelRelation* addRelation(const char* name, PWModelField* source, PWModelField* target) {
        PWModelRelation* added = nullptr;
        // The tables come from the columns, so both ends may lie in one table.
        model->cmdCreateModelRelation(&added, name, nullptr, source->getModelTable(), target->getModelTable(), false);
        added->addSourceField(source);
        added->addTargetField(target);
        return added;
    }

    /// Runs `edit` and checks that it is one step of the history, which undo and redo replay exactly.
    template <class Edit>
    void expectOneStep(Edit edit) {
        const std::string before = snapshot(*model);
        const int steps = model->getUndoCount();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(edit(), PWStatusSuccess);
        ASSERT_EQ(model->getUndoCount(), steps + 1);
        const std::string after = snapshot(*model);
        // Without this, an edit that changes nothing would pass the undo and redo checks.
        EXPECT_NE(after, before);
        model->undo();
        EXPECT_EQ(snapshot(*model), before);
        // The edit stays applied, so later lines of a test can build on it.
        model->redo();
        EXPECT_EQ(snapshot(*model), after);
    }

    /// Runs `edit` and checks that it ends with `status` and leaves the model and its history alone.
    template <class Edit>
    void expectNoStep(PWStatus status, Edit edit) {
        const std::string before = snapshot(*model);
        const int steps = model->getUndoCount();
        EXPECT_EQ(edit(), status);
        EXPECT_EQ(model->getUndoCount(), steps);
        EXPECT_EQ(snapshot(*model), before);
    }

    std::vector<std::string> keyColumns() const { return namesOf(*table->getModelPrimaryKey()->getModelFields()); }

    // The pointers below refer into this model and are set anew by start.
    std::unique_ptr<PWModel> model;
    PWModelTable* table = nullptr;
    PWModelField* a = nullptr;
    PWModelField* b = nullptr;
    PWModelField* c = nullptr;
};

}  // namespace plotweave::test
