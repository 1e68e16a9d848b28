/*
 * Exercises notes, labels and the names linked to figures and connectors, with most of the weight
 * on text editing. An edit begins with editNote(), a key or a timer and ends with endEdit(), which
 * decides whether a step is recorded. The fixture watches both ends: the viewer's begin-edit
 * message fills editor, and history listens to the model for the texts of the steps. Resizes made
 * in between, and a creation still waiting to be linked, must end up in that same step.
 */
#include <optional>

#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/commands/ObjectListCommands.h"
#include "shapes/SheetFixture.h"

namespace plotweave::test {
namespace {

// Adds to the sheet a record of the last editor opened and a second host that receives the model's
// history messages.
class Note : public SheetFixture {
protected:
    Note() {
        viewer.onMessage = [this](const TestHost::Message& message) {
            if (message.code == PWMessageBeginEdit) editor = recordAt<PWMsgBeginEditParam>(message.p1).kind;
        };
        history.listenTo(model);
    }
    // Members of this class are destroyed before the base class, so the callback is withdrawn
    // while history still exists.
    ~Note() override { model.registerCallback(nullptr, nullptr); }

    /// Opens the editor as a creation tool does, with the creation still to be linked.
    void editAsNew(PWDiagramNote* note) {
        const CMDList creation = {new CMDCreateDiagramObject(note)};
        note->setTempCmds(&creation);
        note->editNote(&viewer, false);
    }

    // Stays empty until an editor is opened, which lets tests check that none was.
    std::optional<EditorFieldType> editor;
    TestHost history;
};

// A position that would put part of the object off the sheet is moved back by the full size: 150
// by 150 for a note, 200 by 25 for a label.
TEST_F(Note, NewNotesAndLabelsLieOnTheSheet) {
    EXPECT_EQ(addNote({sheet().width - 100, -5})->getRect(), PWMakeRect(sheet().width - 150, 0, 150, 150));
    EXPECT_EQ(addLabel({-5, sheet().height})->getRect(), PWMakeRect(0, sheet().height - 25, 200, 25));
}

TEST_F(Note, FitsItsTextWithThePaddingOfItsStyle) {
    PWDiagramNote* note = addNote({10, 10});
    const _PWSize text = PWText::getTextSize(note->getFontName(), note->getFontSize(), "New note", false, false);
    EXPECT_EQ(note->getFitRect(), PWMakeRect(10, 10, text.width + 28, text.height + 48));
    // The style changes the padding, from 28 and 48 to 8 and 8, and so the fitting rectangle, but
    // the object's actual size remains.
    note->cmdSetNoteStyle(PWNoteStyleLabel);
    EXPECT_EQ(note->getRect().size, PWMakeSize(150, 150));
    EXPECT_EQ(note->getFitRect(), PWMakeRect(10, 10, text.width + 8, text.height + 8));

    PWDiagramLabel* label = addLabel({});
    // A label accepts the call with success and still keeps its own style, so the status doesn't
    // mean that the style has changed.
    EXPECT_EQ(label->setNoteStyle(PWNoteStyleNote), PWStatusSuccess);
    EXPECT_EQ(label->getNoteStyle(), PWNoteStyleLabel);
}

TEST_F(Note, ALabelIsAtLeastOneLineOfItsPresentFontHigh) {
    PWDiagramLabel* label = addLabel({});
    // Reads the label's font name and size at each call, so every expectation follows the present
    // font. The 12 units taken off below are the part of the minimum height that isn't text.
    const auto lineOf = [&](bool bold, bool italic) {
        return PWText::getWpHeight(label->getFontName(), label->getFontSize(), bold, italic);
    };
    const auto leastHeight = [&] { return label->getMinimumSize().height - 12; };
    EXPECT_EQ(leastHeight(), lineOf(false, false));
    for (const int size : {40, 90}) {
        label->cmdSetFontSize(size);
        EXPECT_EQ(leastHeight(), lineOf(false, false)) << size;
    }
    label->cmdSetFontBold(true);
    label->cmdSetFontItalic(true);
    EXPECT_EQ(leastHeight(), lineOf(true, true));
    label->cmdSetFontName("Monospace");
    EXPECT_EQ(leastHeight(), lineOf(true, true));
    // Takes back only the font name; bold and italic stay set, so the minimum must be worked out
    // again for the old font in that style.
    model.undo();
    EXPECT_EQ(label->getFontName(), PWText::kDefaultFontName);
    EXPECT_EQ(leastHeight(), lineOf(true, true));
}

TEST_F(Note, FontChangesAreOneStepEachAndARefusedSizeChangesNothing) {
    PWDiagramNote* note = addNote({});
    const Picture plain = render(note);
    // The size is checked before anything is applied: the name given along with it is refused too.
    // Setting a value that is already present records nothing either.
    EXPECT_EQ(note->cmdSetFont("Serif", 0), PWStatusDiagramFontSizeIsInvalid);
    EXPECT_EQ(model.getLastStatus(), PWStatusDiagramFontSizeIsInvalid);
    EXPECT_EQ(note->getFontName(), PWText::kDefaultFontName);
    note->cmdSetFontBold(false);
    note->cmdSetFontSize(note->getFontSize());
    EXPECT_EQ(undoSteps(), 0);

    note->cmdSetFont("Serif", 20);
    note->cmdSetFontName("Monospace");
    note->cmdSetFontSize(9);
    note->cmdSetFontBold(true);
    note->cmdSetFontItalic(true);
    note->cmdSetFontColor(kRed);
    const Picture styled = render(note);
    ASSERT_EQ(undoSteps(), 6);
    while (undoSteps() > 0) model.undo();
    EXPECT_EQ(render(note), plain);
    while (undoSteps() < 6) model.redo();
    EXPECT_EQ(render(note), styled);
}

// The first click only selects the note, and a press that moves by even one unit starts no timer.
// Only the third click does, and the editor opens when the timer fires, not at the release.
TEST_F(Note, AStillClickOnTheSelectedNoteOpensTheEditorAfterTheTimer) {
    PWDiagramNote* note = addNote({100, 100});
    press(note, {150, 150});
    release(note, {150, 150});
    press(note, {150, 150});
    dragTo(note, {151, 150});
    release(note, {151, 150});
    EXPECT_FALSE(TestViewer::fireEditTimer());

    press(note, {150, 150});
    release(note, {150, 150});
    EXPECT_FALSE(editor);
    EXPECT_TRUE(TestViewer::fireEditTimer());
    EXPECT_EQ(editor, EditorFieldNote);
}

TEST_F(Note, TheEditKeyNeedsASingleSelection) {
    PWDiagramLabel* label = addLabel({});
    PWDiagramNote* other = addNote({});
    label->setSelected(true);
    other->setSelected(true);
    label->keyDown(keyEvent(PWKeyEdit));
    EXPECT_FALSE(editor);
    other->setSelected(false);
    label->keyDown(keyEvent(PWKeyEdit));
    EXPECT_EQ(editor, EditorFieldLabel);
}

TEST_F(Note, AnEditIsOneStepWithTheResizesMadeMeanwhile) {
    PWDiagramNote* note = addNote({100, 100});
    note->editNote(&viewer, false);
    // Ending with the same text records no step, so opening and closing the editor leaves the
    // history alone.
    note->endEdit(&viewer, "New note", 0);
    EXPECT_EQ(undoSteps(), 0);

    note->editNote(&viewer, false);
    // This resize would be a step of its own outside an edit. Here it is joined with the text, so
    // a single undo restores both.
    note->cmdSetObjectRect(PWMakeRect(100, 100, 300, 200));
    note->endEdit(&viewer, "Changed", 0);
    ASSERT_EQ(undoSteps(), 1);
    EXPECT_EQ(history.historyChanges.back().text, "PWCMDSetDiagramNoteText");
    model.undo();
    EXPECT_EQ(note->getText(), "New note");
    EXPECT_EQ(note->getRect().size, PWMakeSize(150, 150));
}

TEST_F(Note, TheFirstEditOfALabelIsOneStepWithItsCreation) {
    PWDiagramLabel* label = addLabel({100, 100});
    editAsNew(label);
    label->endEdit(&viewer, "A text that is a good deal wider than a new label", 0);
    EXPECT_EQ(PWWidth(label->getRect()), PWWidth(label->getFitRect()));
    ASSERT_EQ(undoSteps(), 1);
    // The joined step bears the creation's text, and undoing it removes the label altogether, not
    // just its new text.
    EXPECT_EQ(history.historyChanges.back().text, "PWCMDCreateDiagramLabel");
    model.undo();
    EXPECT_FALSE(diagram->containsObject(label));
}

TEST_F(Note, CancellingTheFirstEditKeepsOnlyTheCreation) {
    PWDiagramNote* note = addNote({100, 100});
    editAsNew(note);
    note->cmdSetObjectRect(PWMakeRect(100, 100, 300, 200));
    // A null text means cancel, unlike an empty one. The resize is taken back to 150 by 150, but
    // the creation is still recorded as one step.
    note->endEdit(&viewer, nullptr, 0);
    EXPECT_FALSE(note->isEditing());
    EXPECT_EQ(note->getRect().size, PWMakeSize(150, 150));
    EXPECT_EQ(undoSteps(), 1);
}

TEST_F(Note, ThePaperFollowsTheNotation) {
    PWDiagramNote* note = addNote({0, 0});
    // A pixel near the lower right corner of the 150 by 150 note. It is blank in the default
    // notation and has the paper colour in the classic one, while the body does the reverse.
    const _PWPoint flap = {131, 131};
    const Rgb paper = toRgb(kDefaultNoteColor);
    EXPECT_PRED3(isNear, render(note).at({20, 120}), paper, 1);
    EXPECT_EQ(render(note).at(flap), kWhitePixel);

    diagram->setDiagramNotation(PWDiagramNotationClassic);
    EXPECT_FALSE(isNear(render(note).at({20, 120}), paper));
    EXPECT_PRED3(isNear, render(note).at(flap), paper, 1);
}

TEST_F(Note, TheNavigatorShowsALabelAsBars) {
    PWDiagramLabel* label = addLabel({0, 0});
    label->setSize({108, 100});
    // The width of 108 less 8 of padding leaves 100. Two bars of 100 by 20 and a piece of 70 by 2
    // make 4140 pixels.
    EXPECT_EQ(render(label, PWPaintTypeNavigator).count(0x636363), 2 * 100 * 20 + 70 * 2);
}

TEST_F(Note, EditingALinkedNameRenamesItsObjectOrReportsWhyNot) {
    PWDiagramShape* figure = addFigure(PWDiagramShapeTypeCloud, {100, 100});
    PWDiagramLinkedName* name = figure->getLinkedName();
    name->editNote(&viewer, false);
    // A refused name still closes the editor, so the caller learns of the failure only from the
    // status. The object keeps its name and no step is recorded.
    EXPECT_EQ(name->endEdit(&viewer, "", 0), PWStatusNewNameCannotBeEmpty);
    EXPECT_FALSE(name->isEditing());
    EXPECT_EQ(undoSteps(), 0);

    name->editNote(&viewer, false);
    EXPECT_EQ(name->endEdit(&viewer, "The whole wide internet", 0), PWStatusSuccess);
    EXPECT_EQ(figure->getName(), "The whole wide internet");
    EXPECT_EQ(PWWidth(name->getRect()), PWWidth(name->getFitRect()));
    ASSERT_EQ(undoSteps(), 1);
    model.undo();
    EXPECT_EQ(name->getText(), "Figure");
}

// The highlight passes from the name to its connector but not on to the box at its end. Selecting
// the connector also decides whether the name is painted in the navigator.
TEST_F(Note, ALinkedNameSharesHighlightAndSelectionWithItsConnectorAlone) {
    PWDiagramRelation* connector = addConnectedBoxes({100, 100}, {600, 100});
    PWDiagramLinkedName* name = connector->getLinkedName();
    name->setHighlight(true);
    EXPECT_TRUE(connector->getHighlight());
    EXPECT_FALSE(connector->getSourceDTable()->getHighlight());

    EXPECT_FALSE(name->getPaintInNavigator());
    connector->setSelected(true);
    EXPECT_TRUE(name->getPaintInNavigator());
}

}  // namespace
}  // namespace plotweave::test
