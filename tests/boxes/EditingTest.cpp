/*
 * Checks what becomes of text typed into a diagram box: how it is split into parts, and how an
 * edit of a title or column row is accepted, refused, cancelled or moved on. The first two tests
 * call the parsers directly; the others open an editor through editField, cmdInsertField or
 * cmdAddField and finish it with endEdit, whose step argument says where editing goes next. The
 * fixture records the editor messages sent to the viewer, so a test can see which editor opened
 * and with what text. Model snapshots and the undo count show what an edit left behind.
 */
#include <climits>
#include <tuple>
#include <utility>

#include "BoxFixture.h"
#include "plotweave/diagram/boxes/EditorText.h"
#include "plotweave/diagram/commands/ObjectListCommands.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/undo/PWUndoManager.h"

namespace plotweave::test {
namespace {

TEST(EditorText, ColumnTextsAreCutAtTheirLastSeparators) {
    // The last colon splits name from type, so "a:b:text" is a column "a:b" of type "text".
    // Without a colon, parentheses and surrounding blanks stay in the name, as "f(1)" and " padded
    // " show. "a:" yields an empty type, which differs from no type at all. A missing closing
    // parenthesis is tolerated, empty parentheses give no length, and a length too large for an
    // int becomes INT_MAX instead of wrapping.
    const std::pair<const char*, ColumnText> cases[] = {
        {"*id : int(11)", {true, "id", "int", 11, {}}},
        {" price:decimal ( 10 , 2 ) ", {false, "price", "decimal", 10, 2}},
        {" padded ", {false, " padded ", {}, {}, {}}},
        {"a:b:text", {false, "a:b", "text", {}, {}}},
        {"a:", {false, "a", "", {}, {}}},
        {"f(1)", {false, "f(1)", {}, {}, {}}},
        {"a:char()", {false, "a", "char", {}, {}}},
        {"a:char(3", {false, "a", "char", 3, {}}},
        {"a:char(99999999999999999999)", {false, "a", "char", INT_MAX, {}}},
        {"*", {true, "", {}, {}, {}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseColumnText(text), expected) << text;
}

TEST(EditorText, TitlesAreCutAtTheirFirstDot) {
    // Leading dots are dropped before the cut, so "..s.t.u" gives schema "s" and name "t.u", the
    // second dot staying in the name. When nothing follows the dot, as in "s.", the text before it
    // is the name and the schema is empty.
    const std::pair<const char*, TitleText> cases[] = {
        {"t", {"", "t"}},  {"s.t", {"s", "t"}}, {"..s.t.u", {"s", "t.u"}},
        {"s.", {"", "s"}}, {"...", {"", ""}},   {"", {"", ""}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseTitleText(text), expected) << text;
}

class Editing : public BoxFixture {
protected:
    Editing() {
        // An end only clears the flag, so kind and text still describe the last editor opened
        // after it has closed. When a step moves to another row, the end of the old edit has to
        // arrive before the begin of the next, or editorOpen would read false with an editor
        // showing.
        viewer.onMessage = [this](const TestHost::Message& message) {
            if (message.code == PWMessageEndEdit) editorOpen = false;
            if (message.code != PWMessageBeginEdit) return;
            const auto& request = recordAt<PWMsgBeginEditParam>(message.p1);
            editorOpen = true;
            editorKind = request.kind;
            editorText = request.text;
        };
    }

    // Opens the editor on a row and answers it at once. The result is that of endEdit; with step 1
    // the editor on the next row may already be open on return, so a test can go on with endEdit
    // directly.
    PWStatus type(PWDiagramTableBase* box, int row, const char* text, int step = 0) {
        box->editField(&viewer, row, false);
        return box->endEdit(&viewer, text, step);
    }

    bool editorOpen = false;
    EditorFieldType editorKind{};
    std::string editorText;
};

TEST_F(Editing, ATableIsTypedInOneStepPerLine) {
    PWDiagramTable* box = addBox("t", {100, 100}, {});
    PWModelTable* table = box->getModelTable();
    const std::string before = snapshot(*model);

    ASSERT_EQ(type(box, PWBoxRowTitle, "orders", 1), PWStatusSuccess);
    // The table has no columns, so stepping down from the title opens a blank editor for a new
    // one.
    EXPECT_EQ(editorKind, EditorFieldNewColumn);
    EXPECT_EQ(editorText, "");
    ASSERT_EQ(box->endEdit(&viewer, "*id : int(11)", 1), PWStatusSuccess);
    ASSERT_EQ(box->endEdit(&viewer, "price : decimal(10,2)", 1), PWStatusSuccess);
    // Leaving the new column's editor blank ends the chain: no third column is made and no further
    // editor opens.
    ASSERT_EQ(box->endEdit(&viewer, "", 1), PWStatusSuccess);

    EXPECT_FALSE(editorOpen);
    EXPECT_EQ(box->getName(), "orders");
    ASSERT_EQ(columnsOf(box), (Names{"id", "price"}));
    // The asterisk typed before "id" reads back as 0 here, so 0 must not be taken to mean that the
    // column is outside the key.
    EXPECT_EQ(table->modelFieldAtIndex(0)->getPrimaryKey(), 0);
    EXPECT_EQ(table->modelFieldAtIndex(0)->getLength(), 11);
    EXPECT_EQ(table->modelFieldAtIndex(1)->getDiaplayType(PWDiagramNotationDefault), ": decimal(10, 2)");
    // One step for the title and one for each of the two named columns; the blank last line adds
    // none.
    EXPECT_EQ(model->getUndoCount(), 3);

    const std::string after = snapshot(*model);
    // Going to the null command takes back all three steps, which the comparison with the first
    // snapshot confirms.
    model->gotoCommand(nullptr);
    EXPECT_EQ(snapshot(*model), before);
    while (model->getRedoCount() > 0) model->redo();
    EXPECT_EQ(snapshot(*model), after);
}

TEST_F(Editing, ARefusedNameKeepsTheEditorOpenOnItsRow) {
    addTable("taken");
    PWDiagramTable* box = addBox("t");
    // Row 1 holds "b", so "a" clashes with its sibling in row 0. A type or an asterisk without a
    // name counts as an empty name.
    const std::tuple<int, const char*, PWStatus> cases[] = {
        {PWBoxRowTitle, "taken", PWStatusNameUsedByOtherObject},
        {1, "a : text", PWStatusModelFieldAlreadyExist},
        {1, ":text", PWStatusNewNameCannotBeEmpty},
        {1, "*", PWStatusNewNameCannotBeEmpty},
    };
    const std::string before = snapshot(*model);
    for (const auto& [row, text, status] : cases) {
        SCOPED_TRACE(text);
        // Messages are cleared for each case so that the single failure message counted below
        // belongs to this one.
        host.clear();
        EXPECT_EQ(type(box, row, text, 1), status);
        EXPECT_TRUE(editorOpen && box->isEditing());
        EXPECT_EQ(host.count(PWMessageOperationFailed), 1);
        EXPECT_EQ(snapshot(*model), before);
    }
    // The editor is still on row 1 after the last refusal, so a valid name can be given without
    // reopening it. Step -1 then moves up to row 0, whose text "a" is what the editor shows last.
    EXPECT_EQ(box->endEdit(&viewer, "fine", -1), PWStatusSuccess);
    EXPECT_EQ(columnsOf(box), (Names{"a", "fine", "c"}));
    EXPECT_EQ(editorText, "a");
}

TEST_F(Editing, ConfirmingTheInitialTextChangesNothingButStillMovesOn) {
    PWDiagramTable* box = addBox("a.b", {100, 100}, {"*x:y", "z"});
    PWDiagramView* view = addViewBox("c.d", "SELECT 1", {400, 100});
    EXPECT_EQ(type(view, PWBoxRowTitle, "c.d"), PWStatusSuccess);
    EXPECT_EQ(type(box, PWBoxRowTitle, "a.b", 1), PWStatusSuccess);
    EXPECT_EQ(box->endEdit(&viewer, "*x:y", 1), PWStatusSuccess);
    EXPECT_EQ(editorText, "z");
    // Three confirmations of unchanged text, two titles and a column, must not add a single step.
    EXPECT_EQ(model->getUndoCount(), 0);
}

TEST_F(Editing, ATitleMayNameASchema) {
    PWDiagramView* view = addViewBox("v", "SELECT 1", {400, 100});
    PWDiagramTable* table = addBox("t");
    for (PWDiagramTableBase* box : std::initializer_list<PWDiagramTableBase*>{table, view}) {
        // Taken before the first rename, so it is "t2" for the table and "v2" for the view.
        const std::string name = box->getName() + "2";
        EXPECT_EQ(type(box, PWBoxRowTitle, "shop.first"), PWStatusSuccess);
        // A title typed without a dot keeps the schema the box already has: "shop.first" followed
        // by "t2" gives "shop.t2". This also frees "shop.first" before the view takes it.
        EXPECT_EQ(type(box, PWBoxRowTitle, name.c_str()), PWStatusSuccess);
        EXPECT_EQ(editorText, "shop.first");
        EXPECT_EQ(box->getSchemaName() + "." + box->getName(), "shop." + name);
    }
    EXPECT_EQ(model->getUndoCount(), 4);

    // At the logical level a dot is part of the name, so "No. 1" is not cut into a schema and a
    // name.
    model->setModelLevel(PWModelLevelLogical);
    type(table, PWBoxRowTitle, "No. 1");
    EXPECT_EQ(table->getName(), "No. 1");
}

TEST_F(Editing, ANewColumnLeavesNoTraceUnlessItIsNamed) {
    PWDiagramTable* box = addBox("t");
    connect(box, addBox("u", {100, 500}));
    box->cmdSizeToFit();
    const std::string before = snapshot(*model);
    const int height = PWHeight(box->getRect());

    ASSERT_EQ(box->cmdInsertField(&viewer, 1), PWStatusSuccess);
    // The unnamed column already takes up a row while it is being typed, which is why a cancel has
    // to restore the box's size as well as its columns.
    EXPECT_EQ(PWHeight(box->getRect()), height + box->getColumnHeight());
    EXPECT_EQ(box->endEdit(&viewer, ":int", 0), PWStatusNewNameCannotBeEmpty);
    // Null text cancels the edit, and the step of 1 given with it opens no further editor.
    box->endEdit(&viewer, nullptr, 1);
    EXPECT_EQ(snapshot(*model), before);

    // A name that a sibling holds is refused too, and what came before it in the text goes with it.
    ASSERT_EQ(box->cmdInsertField(&viewer, 1), PWStatusSuccess);
    EXPECT_EQ(box->endEdit(&viewer, "*a : int", 0), PWStatusModelFieldAlreadyExist);
    box->endEdit(&viewer, nullptr, 1);
    EXPECT_EQ(snapshot(*model), before);

    ASSERT_EQ(box->cmdInsertField(&viewer, 1), PWStatusSuccess);
    box->endEdit(&viewer, "", 1);
    EXPECT_EQ(snapshot(*model), before);
    // The one step comes from the setup before the snapshot; three abandoned insertions add
    // nothing to it.
    EXPECT_EQ(model->getUndoCount(), 1);
    EXPECT_FALSE(editorOpen);
}

TEST_F(Editing, ANewColumnNamedAfterARefusalIsOneStep) {
    PWDiagramTable* box = addBox("t", {100, 100}, {"a"});
    const std::string before = snapshot(*model);
    ASSERT_EQ(box->cmdAddField(&viewer), PWStatusSuccess);
    EXPECT_EQ(box->endEdit(&viewer, "*a : int", 0), PWStatusModelFieldAlreadyExist);
    EXPECT_EQ(box->endEdit(&viewer, "*b : int", 0), PWStatusSuccess);
    EXPECT_EQ(columnsOf(box), (Names{"a", "b"}));
    // The refused attempt also carried an asterisk, yet "b" still gets 0, the same value a first
    // key column gets elsewhere.
    EXPECT_EQ(box->getModelTable()->modelFieldAtIndex(1)->getPrimaryKey(), 0);
    EXPECT_EQ(model->getUndoCount(), 1);
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
}

TEST_F(Editing, AColumnCanBeInsertedAtEveryRowUpToTheEnd) {
    PWDiagramTable* box = addBox("t", {100, 100}, {});
    // Inserting "b" and then "a" at row 0 gives a, b; row 2 then equals the column count and
    // appends "c". The first pair is spelled out because the list's element type is deduced from
    // it.
    for (const auto& [row, name] : {std::pair{0, "b"}, {0, "a"}, {2, "c"}}) {
        ASSERT_EQ(box->cmdInsertField(&viewer, row), PWStatusSuccess);
        box->endEdit(&viewer, name, 0);
    }
    EXPECT_EQ(columnsOf(box), (Names{"a", "b", "c"}));
    EXPECT_EQ(model->getUndoCount(), 3);
}

TEST_F(Editing, OnlyANewColumnWithoutATypeHasOneGuessed) {
    PWDiagramTable* box = addBox("t", {100, 100}, {"a"});
    // Renaming the existing column keeps its int type although the new name ends in "_date".
    // Stepping on from the last row opens a new column, where "order_date" without a type gets a
    // date and "due_date : int" keeps what was typed.
    type(box, 0, "birth_date", 1);
    box->endEdit(&viewer, "order_date", 1);
    box->endEdit(&viewer, "due_date : int", 0);
    const auto typeOf = [&](int row) { return box->getFieldAtColumIndex(row)->getDiaplayType(PWDiagramNotationUML); };
    EXPECT_THAT(typeOf(0), testing::StartsWith(": int"));
    EXPECT_THAT(typeOf(1), testing::StartsWith(": date"));
    EXPECT_THAT(typeOf(2), testing::StartsWith(": int"));
}

TEST_F(Editing, ARowThatIsGoneOpensNoEditor) {
    PWDiagramTable* box = addBox("t");
    // The columns occupy rows 0 to 2, so row 3 is one past the end.
    box->editField(&viewer, 3, false);
    EXPECT_FALSE(editorOpen || box->isEditing());
}

TEST_F(Editing, TheTableOfALiveDatabaseIsNeitherRenamedNorGivenAColumn) {
    PWDiagramTable* box = addBox("t", {100, 100}, {});
    model->setModelType(PWModelTypeLiveDatabase);
    // The edit reports success although the typed title is ignored, and step 1 does not open a new
    // column as it would on an ordinary model.
    EXPECT_EQ(type(box, PWBoxRowTitle, "other", 1), PWStatusSuccess);
    EXPECT_EQ(editorKind, EditorFieldLiveBoxTitle);
    EXPECT_EQ(box->getName(), "t");
    EXPECT_EQ(columnsOf(box), Names{});
    EXPECT_FALSE(editorOpen);
}

TEST_F(Editing, PendingCreationIsLinkedEvenWhenTheEditIsCancelled) {
    for (const bool addsColumn : {false, true}) {
        PWDiagramTable* box = addBox(addsColumn ? "t" : "u");
        const CMDList creation{new CMDCreateDiagramObject(box)};
        // The creation waits with the box until its edit ends, and even a cancel must put it into
        // the history. With a column being added as well, the cancelled column must not count as a
        // second step.
        box->setTempCmds(&creation);
        box->editField(&viewer, PWBoxRowTitle, false);
        if (addsColumn) box->cmdAddField(&viewer);
        box->endEdit(&viewer, nullptr, 0);
        EXPECT_TRUE(diagram->containsObject(box));
        EXPECT_EQ(model->getUndoCount(), 1);
    }
}

TEST_F(Editing, NoPendingCommandsLeaveTheEditAStepOfItsOwn) {
    PWDiagramTable* box = addBox("t");
    box->setTempCmds(nullptr);
    box->editField(&viewer, PWBoxRowTitle, false);
    EXPECT_EQ(box->endEdit(&viewer, "renamed", 0), PWStatusSuccess);
    EXPECT_EQ(box->getName(), "renamed");
    EXPECT_EQ(model->getUndoCount(), 1);
    model->undo();
    EXPECT_EQ(box->getName(), "t");
}

/// A step made on a new column while its name is still being typed builds on it: the column joins the history first,
/// as a step of its own, and a cancel of the edit leaves it to the history to take back.
TEST_F(Editing, ANewColumnThatAnotherStepBuildsOnJoinsTheHistoryFirst) {
    PWDiagramTable* box = addBox("t");
    const std::string before = snapshot(*model);
    ASSERT_EQ(box->cmdAddField(&viewer), PWStatusSuccess);
    PWModelField* added = box->getModelTable()->modelFieldAtIndex(3);
    ASSERT_EQ(added->cmdChangeComment("typed elsewhere"), PWStatusSuccess);
    EXPECT_EQ(model->getUndoCount(), 2);

    box->endEdit(&viewer, nullptr, 0);
    EXPECT_FALSE(editorOpen);
    EXPECT_EQ(box->getModelTable()->numberOfModelFields(), 4);
    EXPECT_EQ(model->getUndoCount(), 2);
    model->undo();
    // EXPECT_STREQ tells null from an empty string, so undo has to bring back the absent comment,
    // not a blank one.
    EXPECT_STREQ(added->getComment(), nullptr);
    model->undo();
    EXPECT_EQ(snapshot(*model), before);
    model->redo();
    model->redo();
    EXPECT_STREQ(box->getModelTable()->modelFieldAtIndex(3)->getComment(), "typed elsewhere");
}

/// A plain change lets the history go, and with it what a new column's edit holds back: a later cancel leaves the
/// column, which the change may name.
TEST_F(Editing, ANewColumnStaysWhenAPlainChangeLetsTheHistoryGo) {
    PWDiagramTable* box = addBox("t");
    ASSERT_EQ(box->cmdAddField(&viewer), PWStatusSuccess);
    PWModelTable* table = box->getModelTable();
    PWModelField* added = table->modelFieldAtIndex(3);
    PWModelIndex* index = nullptr;
    ASSERT_EQ(table->createModelIndex(&index, "ix_added"), PWStatusSuccess);
    ASSERT_TRUE(index->addModelIndexField(added));

    box->endEdit(&viewer, nullptr, 0);
    EXPECT_EQ(table->numberOfModelFields(), 4);
    EXPECT_EQ(table->indexOfModelField(added), 3);
    // The plain changes emptied the history, the insertion included, so there is no step left that
    // could take the column back.
    EXPECT_EQ(model->getUndoCount(), 0);
}

TEST_F(Editing, AnEditEndsHarmlesslyAfterUndoHasTakenTheBoxAway) {
    PWDiagramTable* box = addBox("t");
    model->getUndoManager()->linkCommand(new CMDCreateDiagramObject(box));
    box->cmdAddField(&viewer);
    model->undo();
    // The undo removed the box while its editor was open. The late answer is reported as a missing
    // object but still closes the editor, and the redo below brings back three columns, with
    // neither a blank one nor "late" among them.
    EXPECT_EQ(box->endEdit(&viewer, "late", 1), PWStatusDiagramObjectNotExist);
    EXPECT_FALSE(editorOpen);
    model->redo();
    EXPECT_EQ(columnsOf(box), (Names{"a", "b", "c"}));
}

}  // namespace
}  // namespace plotweave::test
