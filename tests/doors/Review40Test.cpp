// Entry points that a host's event code, an import or a comparison reaches, handed what is not their model's own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/control/PWViewer.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/sync/PWSyncModel.h"
#include "support/Design.h"

namespace plotweave::test {
namespace {

std::string bytesOf(PWModel& model) {
    GModel record;
    EXPECT_EQ(model.save(record), PWStatusSuccess) << model.getLastStatusMessage();
    return record.SerializeAsString();
}

/// Two open models with the same design, each drawn on an active diagram.
struct Two {
    std::unique_ptr<PWModel> own = makeModel(DatabaseTypePostgreSQL);
    std::unique_ptr<PWModel> other = makeModel(DatabaseTypePostgreSQL);
    Design mine = buildDesign(*own);
    Design theirs = buildDesign(*other);
    PWDiagram* myDiagram = drawAll(*own);
    PWDiagram* theirDiagram = drawAll(*other);

    PWDiagramTable* myBox() const { return myDiagram->findDiagramTableByModelTable(mine.orders); }
    PWDiagramTable* theirBox() const { return theirDiagram->findDiagramTableByModelTable(theirs.orders); }

    /// `call` must answer `refusal` and record it in this model, with no step and neither model changed, also once
    /// the other model is closed.
    void expectRefused(const std::string& what, PWStatus refusal, const std::function<PWStatus()>& call) {
        const std::string ownBefore = bytesOf(*own);
        const std::string otherBefore = bytesOf(*other);
        const int ownSteps = own->getUndoCount();
        const int otherSteps = other->getUndoCount();
        own->succeed();
        other->succeed();
        EXPECT_EQ(call(), refusal) << what;
        EXPECT_EQ(own->getLastStatus(), refusal) << what;
        EXPECT_EQ(own->getUndoCount(), ownSteps) << what;
        EXPECT_EQ(other->getUndoCount(), otherSteps) << what;
        EXPECT_TRUE(bytesOf(*other) == otherBefore) << what << ": the other model changed";
        other.reset();
        EXPECT_TRUE(bytesOf(*own) == ownBefore) << what << ": this model changed";
    }

    /// For an entry point that answers nothing: the status that it recorded.
    std::function<PWStatus()> recorded(std::function<void()> call) {
        return [this, call] {
            call();
            return own->getLastStatus();
        };
    }
};

/// A viewer attached to `model`, or to none, for as long as it lives.
struct Attached {
    explicit Attached(PWModel* model) { viewer.setModel(model); }
    ~Attached() { viewer.setModel(nullptr); }
    PWViewer viewer;
};

// The host ends an edit with `endEdit`, which applies the text. A control of another model, or none, renames this
// model's table in a step of its own, though no edit was begun through it; editField refuses both.
TEST(Review40, AnEditIsEndedOnlyThroughAControlOfTheModel) {
    {
        Two t;
        Attached theirs(t.other.get());
        t.expectRefused("endEdit, another model's control", PWStatusDiagramNotExist,
                        [&] { return t.myBox()->endEdit(&theirs.viewer, "renamed", 0); });
        EXPECT_STREQ(t.mine.orders->getName(), "orders");
    }
    {
        Two t;
        t.expectRefused("endEdit, no control", PWStatusDiagramNotExist,
                        [&] { return t.myBox()->endEdit(nullptr, "renamed", 0); });
        EXPECT_STREQ(t.mine.orders->getName(), "orders");
    }
}

// And the editor that it answers is asked of the control that beginEdit is handed: another model's is asked for an
// editor over this model's box.
TEST(Review40, AnEditIsBegunOnlyThroughAControlOfTheModel) {
    Two t;
    Attached theirs(t.other.get());
    t.expectRefused("beginEdit, another model's control", PWStatusDiagramNotExist, t.recorded([&] {
        t.myBox()->beginEdit(&theirs.viewer, EditorFieldName, {{0, 0}, {10, 10}}, PWColor{}, "orders", "Sans", 12, 14,
                             PWColor{});
    }));
    EXPECT_FALSE(t.myBox()->isEditing());
}

// A box that a step took off, or one on a diagram that a step took out, answers success to endEdit; the latter also
// renames its table.
TEST(Review40, AnEditOfABoxTheModelNoLongerShowsIsRefused) {
    {
        Two t;
        Attached mine(t.own.get());
        PWDiagramTable* box = t.myBox();
        ASSERT_EQ(t.myDiagram->cmdDeleteDiagramObject(box), PWStatusSuccess);
        t.expectRefused("endEdit, box taken off", PWStatusDiagramObjectNotExist,
                        [&] { return box->endEdit(&mine.viewer, "renamed", 0); });
    }
    {
        Two t;
        Attached mine(t.own.get());
        PWDiagramTable* box = t.myBox();
        PWDiagram* spare = nullptr;
        ASSERT_EQ(t.own->cmdCreateDiagram(&spare), PWStatusSuccess);
        ASSERT_EQ(t.own->cmdDeleteDiagram(t.myDiagram), PWStatusSuccess);
        t.expectRefused("endEdit, diagram taken out", PWStatusDiagramObjectNotExist,
                        [&] { return box->endEdit(&mine.viewer, "renamed", 0); });
        EXPECT_STREQ(t.mine.orders->getName(), "orders");
    }
}

// relationEndsDidChange refuses null and another model's relation, but answers success for one that a step took out.
TEST(Review40, TheEndsOfARelationAStepTookOutAreRefused) {
    Two t;
    PWModelRelation* relation = t.mine.relation;
    ASSERT_EQ(t.own->cmdDeleteModelRelation(relation), PWStatusSuccess);
    t.expectRefused("relationEndsDidChange, taken out", PWStatusModelRelationNotExist,
                    t.recorded([&] { t.own->relationEndsDidChange(relation); }));
}

// Null is refused as no table, not as no relation.
TEST(Review40, RemovingNoRelationIsRefusedAsNoRelation) {
    Two t;
    CMDList steps;
    t.expectRefused("removeModelAndDiagramRelations(null)", PWStatusModelRelationNotExist,
                    [&] { return t.own->removeModelAndDiagramRelations(nullptr, &steps); });
}

// These change nothing, but record no refusal either, where a plain entry point that answers no status records it.
TEST(Review40, TheDiagramsPlainEntryPointsRecordTheirRefusal) {
    const struct {
        const char* name;
        std::function<void(Two&, PWViewer&)> call;
    } cases[] = {
        {"selectObject(another model's)", [](Two& t, PWViewer&) { t.myDiagram->selectObject(t.theirBox()); }},
        {"selectObject(null)", [](Two& t, PWViewer&) { t.myDiagram->selectObject(nullptr); }},
        {"unselectObject(another model's)", [](Two& t, PWViewer&) { t.myDiagram->unselectObject(t.theirBox()); }},
        {"setIndexOfDiagramObject(another model's)",
         [](Two& t, PWViewer&) { t.myDiagram->setIndexOfDiagramObject(t.theirBox(), 0); }},
        {"viewer setEditTimer(another model's box)",
         [](Two& t, PWViewer& viewer) { viewer.setEditTimer(t.theirBox(), 0); }},
    };
    for (const auto& c : cases) {
        Two t;
        Attached mine(t.own.get());
        t.expectRefused(c.name, PWStatusDiagramObjectNotExist, t.recorded([&] { c.call(t, mine.viewer); }));
    }
}

// An import ends with the list that its model's startImport gave. Another model's list becomes a step of this one,
// which undo replays on the other model's objects.
TEST(Review40, AnImportEndsOnlyWithItsOwnModelsList) {
    Two t;
    CMDList* theirs = t.other->startImport();
    PWModelTable* table = nullptr;
    ASSERT_EQ(t.other->cmdCreateModelTable(&table, "imported", "shop", theirs), PWStatusSuccess);
    const int steps = t.own->getUndoCount();
    t.own->endImport(DatabaseTypeMySQL, theirs, "import");
    EXPECT_EQ(t.own->getUndoCount(), steps) << "this model's history took the other model's steps";
}

TEST(Review40DeathTest, UndoingAnImportOfAnotherModelsListDoesNotReachIntoIt) {
    EXPECT_EXIT(
        {
            Two t;
            CMDList* theirs = t.other->startImport();
            PWModelTable* table = nullptr;
            t.other->cmdCreateModelTable(&table, "imported", "shop", theirs);
            t.own->endImport(DatabaseTypeMySQL, theirs, "import");
            t.other.reset();
            t.own->undo();
            t.own->redo();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// The steps of a comparison, which a host may call on their own, are handed null.
TEST(Review40DeathTest, TheStepsOfAComparisonTakeNoTable) {
    using Step = PWModelSyncStatus (PWSyncModel::*)(PWModelTable*, PWModelTable*);
    const struct {
        const char* name;
        Step step;
    } steps[] = {
        {"DoCompareFields", &PWSyncModel::DoCompareFields},
        {"DoCompareFieldsForMySQL", &PWSyncModel::DoCompareFieldsForMySQL},
        {"DoComparePrimaryKeys", &PWSyncModel::DoComparePrimaryKeys},
        {"DoComparePrimaryKeysForMySQL", &PWSyncModel::DoComparePrimaryKeysForMySQL},
        {"DoCompareForeignKeys", &PWSyncModel::DoCompareForeignKeys},
        {"DoCompareIndexes", &PWSyncModel::DoCompareIndexes},
        {"DoCompareUniques", &PWSyncModel::DoCompareUniques},
        {"DoCompareChecks", &PWSyncModel::DoCompareChecks},
        {"DoCompareExcludes", &PWSyncModel::DoCompareExcludes},
        {"DoCompareTriggers", &PWSyncModel::DoCompareTriggers},
        {"DoCompareRules", &PWSyncModel::DoCompareRules},
    };
    for (const auto& s : steps) {
        for (const bool nullSource : {true, false}) {
            EXPECT_EXIT(
                {
                    std::unique_ptr<PWModel> model = makeModel(DatabaseTypePostgreSQL);
                    const Design design = buildDesign(*model);
                    PWSyncModel sync(model.get());
                    PWModelTable* table = design.orders;
                    (sync.*s.step)(nullSource ? nullptr : table, nullSource ? table : nullptr);
                    std::exit(0);
                },
                testing::ExitedWithCode(0), "")
                << s.name << (nullSource ? " (null, table)" : " (table, null)");
        }
    }
}

// A diagram's own copy and load, which the model's clipboard and file reach, are handed no record.
TEST(Review40DeathTest, ADiagramCopiesIntoAndLoadsFromNoRecord) {
    EXPECT_EXIT(
        {
            Two t;
            t.myDiagram->selectObject(t.myBox());
            t.myDiagram->copy(nullptr, nullptr);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "")
        << "copy(null, null)";
    EXPECT_EXIT(
        {
            Two t;
            PWDiagram* diagram = nullptr;
            t.own->createDiagram(&diagram, "loose");
            (void)diagram->load(nullptr);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "")
        << "load(null)";
}

}  // namespace
}  // namespace plotweave::test
