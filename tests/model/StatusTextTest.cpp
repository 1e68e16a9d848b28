/*
 * Provokes each status that a model can record and checks the text that a host reads for it. The
 * table kCases pairs a key with a cause, the status and the finished text. The first test runs
 * every cause on a fresh World, whose two models both take their formats from hostFormat, then
 * reads the last status and message of the model that the case names. The second test holds the
 * table against the status and refusal enumerations and against formats(), so a new key needs an
 * entry in both places. The third feeds in values outside the enumerations and expects a null key
 * and an empty text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/PWStatus.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/layout/CMDAutoLayout.h"
#include "plotweave/layout/PWAutoLayoutSimple.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/output/PWRasterOutputs.h"
#include "plotweave/output/PWVectorOutputs.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/Design.h"
#include "support/DrawnWorld.h"
#include "support/SmallDesign.h"
#include "support/TempFolder.h"

// The texts of the statuses as a host reads them: the host's format for each key uses the arguments that the list of
// keys gives it, with their conversions, and each key is recorded through the library's own paths.

namespace plotweave::test {
namespace {

/// The host's formats, by key. A format that reads an argument of another kind than the one handed shows a wrong
/// number, or fails under the sanitizers.
const std::map<std::string, std::string>& formats() {
    // A conversion here must match the type that the library passes for that key: %d takes an int,
    // %s a C string. A format without a conversion reads none of its arguments. The square
    // brackets in the unique and exclude texts make an empty name visible, since "[%s]" with an
    // empty string gives "[]".
    static const std::map<std::string, std::string> kFormats = {
        {"PWCairoCreateError", "no surface"},
        {"PWFileAccessError", "no file"},
        {"PWModelInvalidFileFormat", "bad file"},
        {"PWMacroAlreadyStarted", "macro open"},
        {"PWModelSaveError", "unsaved: %s"},
        {"PWObjectsOutsideDiagram", "outside"},
        {"PWPaperMarginsTooLarge", "margins"},
        {"PWDiagramDimensionOutOfBound", "at most %d pages"},
        {"PWDiagramTableAlreadyExist", "table drawn"},
        {"PWDiagramViewAlreadyExist", "view drawn"},
        {"PWDiagramObjectNotExist", "no figure"},
        {"PWModelTableNotExist", "no table"},
        {"PWModelViewNotExist", "no view"},
        {"PWDiagramNotExist", "no diagram"},
        {"PWAutoLayoutError", "layout failed"},
        {"PWAutoLayoutDimensionTooLarge", "layout too large"},
        {"PWNewNameCannotBeEmpty", "no name"},
        {"PWNameUsedByOtherObject", "taken: %s"},
        {"PWDiagramImageInvalid", "no picture"},
        {"PWModelFieldError", "column refused"},
        {"PWModelFieldNotExist", "no column"},
        {"PWModelFieldAlreadyExist", "column taken: %s"},
        {"PWModelFieldConversionError", "no conversion of %s"},
        {"PWModelPrimaryKeyError", "key refused"},
        {"PWModelIndexError", "index refused: %s"},
        {"PWModelIndexNotExist", "no index"},
        {"PWModelIndexAlreadyExist", "index taken: %s"},
        {"PWModelIndexFieldError", "index column refused"},
        {"PWModelUniqueError", "unique refused: [%s]"},
        {"PWModelUniqueNotExist", "no unique"},
        {"PWModelUniqueFieldError", "unique column refused"},
        {"PWModelCheckError", "check refused"},
        {"PWModelCheckNotExist", "no check"},
        {"PWModelExcludeError", "exclude refused: [%s]"},
        {"PWModelExcludeNotExist", "no exclude"},
        {"PWModelExcludeElementError", "exclude element refused"},
        {"PWModelUniqueNameIsNotAvailable", "unique taken: %s"},
        {"PWModelCheckNameIsNotAvailable", "check taken: %s"},
        {"PWModelExcludeNameIsNotAvailable", "exclude taken: %s"},
        {"PWModelRuleError", "rule refused"},
        {"PWModelRuleNotExist", "no rule"},
        {"PWModelRuleAlreadyExist", "rule taken: %s"},
        {"PWModelTriggerError", "trigger refused"},
        {"PWModelTriggerNotExist", "no trigger"},
        {"PWModelTriggerAlreadyExist", "trigger taken: %s"},
        {"PWModelTriggerFieldError", "trigger column refused"},
        {"PWModelRelationError", "relation refused: %s"},
        {"PWModelRelationNotExist", "no relation"},
        {"PWModelRelationAlreadyExist", "relation taken: %s"},
        {"PWModelForeignKeyAlreadyExist", "foreign key taken: %s"},
        {"PWModelRelationSrcTableNotExist", "no source table: %s"},
        {"PWModelRelationTarTableNotExist", "no target table: %s"},
        {"PWDiagramFontSizeIsInvalid", "font size"},
        {"PWModelDBSchemaNotExist", "no schema"},
        {"PWModelVersionNotSupported", "too new"},
        {"PWModelDBSchemaNotEmpty", "schema holds: %s"},
        {"PWModelObjectInUse", "in use: %s"},
        {"PWDiagramColorIsInvalid", "colour"},
        {"PWDiagramOpacityIsInvalid", "opacity"},
        {"PWDiagramLineWidthIsInvalid", "line width"},
        {"PWDiagramDrawingStyleIsInvalid", "style"},
        {"PWDiagramNotationIsInvalid", "notation"},
        {"PWPaperIsNotSupported", "paper"},
        {"PWPaperOrientationIsInvalid", "orientation"},
    };
    return kFormats;
}

/// The history's texts keep their keys.
const char* hostFormat(const char* key) {
    // The pointer handed back stays valid after the return because it points into a constant map
    // with static storage, which is never changed once built. A key that is not in the map gives
    // null, not an empty string, so that the two can be told apart.
    const auto found = formats().find(key);
    return found == formats().end() ? nullptr : found->second.c_str();
}

// A NaN compares false with both bounds of a range, so a check written as "below 0 or above 1"
// would let it pass. The colour case uses it to show that such a component is refused too.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A drawn design with one of each kind of object, and a second model to load records into.
struct World : DrawnWorld {
    World() {
        // Both models need the formats, since a case with inReader set reads its text from the
        // second one.
        model().registerLocalizedFormatFunction(hostFormat);
        reader.model.registerLocalizedFormatFunction(hostFormat);
        // The view is added to the design first and then drawn on the diagram. The case for
        // PWDiagramViewAlreadyExist depends on this box: drawing the same view there again is what
        // gets refused.
        view = design.addView("v", nullptr, "SELECT 1");
        PWDiagramView* box = nullptr;
        diagram->createDiagramViewFromModelView(&box, nullptr, view, {600, 600}, false);
        // These short names are part of the expected texts. The cases for taken names create a
        // second object, such as "ix2", and rename it to the one made here, so that "ix" clashes
        // and the text reads "index taken: ix".
        t->createModelIndex(&index, "ix");
        t->createModelUnique(&unique, "uq");
        t->createModelCheck(&check, "ck");
        t->createModelExclude(&exclude, "ex");
        t->createModelTrigger(&trigger, "tr");
        // Comes last, so that the objects made above are set up before the history is reset and a
        // case begins from there.
        model().resetHistory();
    }

    /// Loads what the model saves, changed by `change`, into the second model.
    void loadChanged(const std::function<void(GModel&)>& change) {
        // The change is made to the saved record, not to the model it came from, so the first
        // model keeps its valid values and the refusal is recorded in the reader. Cases that go
        // this way must therefore set inReader.
        GModel record;
        // ASSERT_EQ returns from the enclosing function, which is why these helpers return void.
        // It ends the helper only; the test that called it goes on and compares the status
        // afterwards.
        ASSERT_EQ(model().save(record), PWStatusSuccess);
        change(record);
        reader.model.load(record);
    }

    /// Pastes what the model saves, changed, into the model: a paste refuses the values of earlier versions' files
    /// that load reads as the rules take them.
    void pasteChanged(const std::function<void(GModel&)>& change) {
        // Unlike loadChanged, this sends the record back into the model that saved it, so a case
        // built on it leaves inReader false.
        GModel record;
        ASSERT_EQ(model().save(record), PWStatusSuccess);
        change(record);
        // The paste takes raw bytes with their count. The count comes from the string's size
        // because a serialized message can hold zero bytes, at which a C string would end.
        const std::string bytes = record.SerializeAsString();
        model().cmdPaste(bytes.data(), static_cast<int>(bytes.size()), {-1, -1}, nullptr);
    }

    SmallDesign reader;
    TempFolder folder;
    PWModelView* view = nullptr;
    PWModelIndex* index = nullptr;
    PWModelUnique* unique = nullptr;
    PWModelCheck* check = nullptr;
    PWModelExclude* exclude = nullptr;
    PWModelTrigger* trigger = nullptr;
};

/// A step of a layout that cannot be made.
class FailingStep : public CMDBase {
public:
    FailingStep() : CMDBase("fails") {}
    // Returning false is how the step reports that it could not be made. UnExecute returns true,
    // so undoing it does not count as a second failure.
    bool Execute() override { return false; }
    bool UnExecute() override { return true; }
};

// One way of recording a status and what must be readable afterwards. Several entries may share a
// key when different calls lead to it, as the four for PWDiagramDimensionOutOfBound do.
struct Case {
    // Labels the trace of a failure and feeds the test that every key is reached. It is not
    // compared with the model directly; the text does that, since each format has its own wording.
    const char* key;
    /// Records a status of that key, in the world's model or in its reader.
    std::function<void(World&)> cause;
    // Kept apart from the key because one status can stand behind several keys: a refused colour,
    // opacity or line width is recorded under PWStatusDiagramFontSizeIsInvalid, and only the text
    // tells them apart.
    PWStatus status;
    /// The text that the host then reads.
    const char* text;
    // Tells the test which model to ask. Entries that leave it out are read from the world's own
    // model; those that load a changed record or work on the reader must set it to true.
    bool inReader = false;
};

// Creates a named object through whichever create method of the table is handed in, so that a case
// can rename the result in the same expression. The compiler deduces Object from the method's
// first parameter, so callers do not spell it out.
template <class Object>
Object* made(PWStatus (PWModelTable::*create)(Object**, const char*), PWModelTable* table, const char* name) {
    Object* object = nullptr;
    EXPECT_EQ((table->*create)(&object, name), PWStatusSuccess);
    return object;
}

// The entries run in this order, but none relies on an earlier one, because each gets its own
// World. A lambda may leave its world changed, for instance with a macro still open.
const Case kCases[] = {
    {"PWCairoCreateError",
     [](World& w) {
         PWOutputPrinter output(&w.model());
         // The missing target may be refused here or only when painting. Painting runs only if the
         // properties were accepted, so a refusal at this point stays the last status.
         if (succeeded(output.setOutputProperties(w.diagram, nullptr, PWMakeRect(0, 0, 600, 900), 600))) {
             output.paint();
         }
     },
     PWStatusCairoCreateError, "no surface"},
    {"PWFileAccessError",
     [](World& w) {
         PWOutputPNG output(&w.model());
         if (succeeded(output.setOutputProperties(w.diagram, w.folder.file("missing/out").c_str()))) output.paint();
     },
     PWStatusFileAccessError, "no file"},
    {"PWModelInvalidFileFormat", [](World& w) { w.model().cmdSetDatabaseType(DatabaseType(999)); },
     PWStatusModelInvalidFileFormat, "bad file"},
    {"PWMacroAlreadyStarted",
     [](World& w) {
         // The first call opens a macro and is expected to work; the second, with no end in
         // between, is the one that records the status.
         w.model().getUndoManager()->startMacro();
         w.model().getUndoManager()->startMacro();
     },
     PWStatusMacroAlreadyStarted, "macro open"},
    {"PWModelSaveError", [](World& w) { w.model().save("/dev/full"); }, PWStatusModelSaveError,
     "unsaved: unable to write the output file."},
    {"PWObjectsOutsideDiagram",
     [](World& w) {
         w.loadChanged([](GModel& r) { r.mutable_diagram(0)->mutable_shape(0)->mutable_table()->set_x(-500); });
     },
     PWStatusObjectsOutsideDiagram, "outside", true},
    {"PWPaperMarginsTooLarge",
     [](World& w) {
         // Works on a copy, so that the model keeps its own margins until cmdSetPage judges the
         // whole paper. The two margins together ask for 60 of the width.
         PWPaper paper = *w.model().getPaper();
         paper.setLeftMargin(30);
         paper.setRightMargin(30);
         w.model().cmdSetPage(&paper);
     },
     PWStatusPaperMarginsTooLarge, "margins"},
    {"PWDiagramDimensionOutOfBound",
     [](World& w) {
         // One page more than the limit: 21 across, where the text gives 20. The next entry breaks
         // the lower end with a height of 0, and the text still names the upper limit.
         w.diagram->cmdSetDiagramDimension({21, 1});
     },
     PWStatusDiagramDimensionOutOfBound, "at most 20 pages"},
    {"PWDiagramDimensionOutOfBound",
     [](World& w) {
         w.diagram->setSheetDimension({1, 0});
     },
     PWStatusDiagramDimensionOutOfBound, "at most 20 pages"},
    {"PWDiagramDimensionOutOfBound",
     [](World& w) {
         PWOutputPDF output(&w.model());
         output.setOutputProperties(w.diagram, 0, 0, 5, 2, w.folder.file("out.pdf").c_str());
     },
     PWStatusDiagramDimensionOutOfBound, "at most 20 pages"},
    {"PWDiagramDimensionOutOfBound",
     [](World& w) {
         // The sheet has to be large enough when the output is set up and too small when it is
         // painted. The properties pass against 3 by 3 pages, then the sheet shrinks to 2 by 2, so
         // the refusal must come from paint checking the range again.
         ASSERT_EQ(w.diagram->setSheetDimension({3, 3}), PWStatusSuccess);
         PWOutputPDF output(&w.model());
         ASSERT_EQ(output.setOutputProperties(w.diagram, 0, 0, 5, 6, w.folder.file("out.pdf").c_str()),
                   PWStatusSuccess);
         ASSERT_EQ(w.diagram->setSheetDimension({2, 2}), PWStatusSuccess);
         output.paint();
     },
     PWStatusDiagramDimensionOutOfBound, "at most 20 pages"},
    {"PWDiagramTableAlreadyExist",
     [](World& w) {
         PWDiagramTable* box = nullptr;
         w.diagram->createDiagramTableFromModelTable(&box, nullptr, w.t, {0, 0}, false, false);
     },
     PWStatusDiagramTableAlreadyExist, "table drawn"},
    {"PWDiagramViewAlreadyExist",
     [](World& w) {
         // The box starts as null and is only a place for the result. What matters is the view,
         // which the World constructor has already drawn on this diagram.
         PWDiagramView* box = nullptr;
         w.diagram->createDiagramViewFromModelView(&box, nullptr, w.view, {0, 0}, false);
     },
     PWStatusDiagramViewAlreadyExist, "view drawn"},
    {"PWDiagramObjectNotExist",
     [](World& w) {
         PWDiagramShape* shape = nullptr;
         w.diagram->cmdCreateDiagramShape(&shape, {40, 40}, PWDiagramShapeType(77));
     },
     PWStatusDiagramObjectNotExist, "no figure"},
    {"PWModelTableNotExist", [](World& w) { w.model().cmdDeleteModelTable(nullptr); }, PWStatusModelTableNotExist,
     "no table"},
    {"PWModelViewNotExist", [](World& w) { w.model().cmdDeleteModelView(nullptr); }, PWStatusModelViewNotExist,
     "no view"},
    {"PWDiagramNotExist", [](World& w) { w.model().cmdSetIndexOfDiagram(w.diagram, 99); }, PWStatusDiagramNotExist,
     "no diagram"},
    {"PWAutoLayoutError",
     [](World& w) {
         // The failing step is put into the pass's own list of moves before layoutObjects receives
         // that list, so the layout meets a step whose Execute returns false.
         CMDAutoLayout pass(w.diagram);
         *pass.getMoveObjectsCmds() = {new FailingStep};
         w.diagram->getSimpleLayout()->layoutObjects(pass.getSizeToFitCmds(), pass.getLayoutDimensionCmds(),
                                                     pass.getMoveObjectsCmds(), pass.getActualDimensionCmds());
     },
     PWStatusAutoLayoutError, "layout failed"},
    {"PWAutoLayoutDimensionTooLarge",
     [](World& w) {
         // Margins that leave nothing of a page's width, which only a model with no objects on a sheet takes.
         PWModel& model = w.reader.model;
         PWPaper paper = *model.getPaper();
         paper.setLeftMargin(0);
         paper.setRightMargin(paper.getSizeInCM().width - 0.01);
         // The reader is used because the world's own model has objects drawn on its sheets. The
         // paper must be accepted and its drawable width must come out as exactly 0, although the
         // margins leave 0.01 cm; both are asserted, since without them the layout below would be
         // tested on an ordinary page.
         ASSERT_EQ(model.setPaper(&paper), PWStatusSuccess);
         ASSERT_EQ(model.getPaper()->getDrawableSize().width, 0);
         // The layout runs on a diagram made after the paper was set, so it starts with the page
         // that has no usable width.
         PWDiagram* empty = nullptr;
         ASSERT_EQ(model.createDiagram(&empty, "empty"), PWStatusSuccess);
         empty->cmdAutoLayoutSimple(true, true, -1, -1);
     },
     PWStatusAutoLayoutDimensionTooLarge, "layout too large", true},
    {"PWNewNameCannotBeEmpty", [](World& w) { w.t->cmdRename("", nullptr); }, PWStatusNewNameCannotBeEmpty, "no name"},
    {"PWNameUsedByOtherObject", [](World& w) { w.t->cmdRename("u", nullptr); }, PWStatusNameUsedByOtherObject,
     "taken: u"},
    {"PWNameUsedByOtherObject", [](World& w) { w.second->cmdRename(w.diagram->getName()); },
     PWStatusNameUsedByOtherObject, "taken: Diagram 1"},
    {"PWDiagramImageInvalid",
     [](World& w) {
         const std::string path = w.folder.file("picture.png");
         // The stream is a temporary that is closed, and so flushed, at the end of this statement.
         // The file is therefore complete when the image is created from it, and the refusal
         // concerns its content, not a missing file.
         std::ofstream(path) << "not a picture";
         PWDiagramImage* image = nullptr;
         w.diagram->cmdCreateDiagramImageFromFile(&image, {0, 0}, path.c_str());
     },
     PWStatusDiagramImageInvalid, "no picture"},
    {"PWModelFieldError", [](World& w) { w.column()->cmdSetModelFieldLength(-2); }, PWStatusModelFieldError,
     "column refused"},
    {"PWModelFieldNotExist", [](World& w) { w.t->removeModelField(w.u->modelFieldAtIndex(0)); },
     PWStatusModelFieldNotExist, "no column"},
    {"PWModelFieldAlreadyExist", [](World& w) { w.column()->cmdRenameModelField("b"); }, PWStatusModelFieldAlreadyExist,
     "column taken: b"},
    {"PWModelFieldConversionError",
     [](World& w) {
         w.column()->setCollation("C");
         // The argument of the text is the name of the column, "a", not either of the two database
         // types.
         w.column()->cmdConvertModelFieldToDatabaseType(DatabaseType(42), DatabaseTypeMySQL);
     },
     PWStatusModelFieldConversionError, "no conversion of a"},
    {"PWModelPrimaryKeyError", [](World& w) { w.t->getModelPrimaryKey()->cmdSetModelPrimaryKey(nullptr); },
     PWStatusModelPrimaryKeyError, "key refused"},
    {"PWModelIndexError", [](World& w) { w.index->cmdSetModelIndex(nullptr); }, PWStatusModelIndexError,
     "index refused: ix"},
    {"PWModelIndexNotExist", [](World& w) { w.t->cmdDeleteModelIndex(nullptr); }, PWStatusModelIndexNotExist,
     "no index"},
    {"PWModelIndexAlreadyExist",
     [](World& w) { made(&PWModelTable::createModelIndex, w.t, "ix2")->cmdRename("ix", nullptr); },
     PWStatusModelIndexAlreadyExist, "index taken: ix"},
    {"PWModelIndexFieldError", [](World& w) { w.index->addModelIndexField(w.column())->setModelIndexField(nullptr); },
     PWStatusModelIndexFieldError, "index column refused"},
    // A definition that is none names no constraint.
    {"PWModelUniqueError", [](World& w) { w.unique->cmdSetModelUnique(nullptr); }, PWStatusModelUniqueError,
     "unique refused: []"},
    {"PWModelUniqueNotExist", [](World& w) { w.t->cmdDeleteModelUnique(nullptr); }, PWStatusModelUniqueNotExist,
     "no unique"},
    {"PWModelUniqueFieldError",
     [](World& w) {
         // The element is first added with a valid column, because the refusal wanted here is that
         // of an existing element given a null definition.
         w.unique->addModelUniqueField(w.column(), PWModelFieldOrderNone, "")->setModelUniqueField(nullptr);
     },
     PWStatusModelUniqueFieldError, "unique column refused"},
    {"PWModelCheckError", [](World& w) { w.check->cmdSetModelCheck(nullptr); }, PWStatusModelCheckError,
     "check refused"},
    {"PWModelCheckNotExist", [](World& w) { w.t->cmdDeleteModelCheck(nullptr); }, PWStatusModelCheckNotExist,
     "no check"},
    {"PWModelExcludeError", [](World& w) { w.exclude->cmdSetModelExclude(nullptr); }, PWStatusModelExcludeError,
     "exclude refused: []"},
    {"PWModelExcludeNotExist", [](World& w) { w.t->cmdDeleteModelExclude(nullptr); }, PWStatusModelExcludeNotExist,
     "no exclude"},
    {"PWModelExcludeElementError",
     [](World& w) { w.exclude->addModelExcludeElement(w.column(), "=")->setModelExcludeField(nullptr); },
     PWStatusModelExcludeElementError, "exclude element refused"},
    {"PWModelUniqueNameIsNotAvailable",
     [](World& w) { made(&PWModelTable::createModelUnique, w.t, "uq2")->cmdRename("uq", nullptr); },
     PWStatusModelUniqueNameIsNotAvailable, "unique taken: uq"},
    {"PWModelCheckNameIsNotAvailable",
     [](World& w) { made(&PWModelTable::createModelCheck, w.t, "ck2")->cmdRename("ck", nullptr); },
     PWStatusModelCheckNameIsNotAvailable, "check taken: ck"},
    {"PWModelExcludeNameIsNotAvailable",
     [](World& w) { made(&PWModelTable::createModelExclude, w.t, "ex2")->cmdRename("ex", nullptr); },
     PWStatusModelExcludeNameIsNotAvailable, "exclude taken: ex"},
    {"PWModelRuleError", [](World& w) { w.rule->cmdSetModelRule(nullptr); }, PWStatusModelRuleError, "rule refused"},
    {"PWModelRuleNotExist", [](World& w) { w.t->cmdDeleteModelRule(nullptr); }, PWStatusModelRuleNotExist, "no rule"},
    {"PWModelRuleAlreadyExist",
     [](World& w) { made(&PWModelTable::createModelRule, w.t, "r2")->cmdRename("r", nullptr); },
     PWStatusModelRuleAlreadyExist, "rule taken: r"},
    {"PWModelTriggerError", [](World& w) { w.trigger->cmdSetModelTrigger(nullptr); }, PWStatusModelTriggerError,
     "trigger refused"},
    {"PWModelTriggerNotExist", [](World& w) { w.t->cmdDeleteModelTrigger(nullptr); }, PWStatusModelTriggerNotExist,
     "no trigger"},
    {"PWModelTriggerAlreadyExist",
     [](World& w) { made(&PWModelTable::createModelTrigger, w.t, "tr2")->cmdRename("tr", nullptr); },
     PWStatusModelTriggerAlreadyExist, "trigger taken: tr"},
    {"PWModelTriggerFieldError",
     [](World& w) { w.trigger->addModelTriggerField(w.column())->setModelTriggerField(nullptr); },
     PWStatusModelTriggerFieldError, "trigger column refused"},
    {"PWModelRelationError", [](World& w) { w.relation->cmdSetModelRelation(nullptr); }, PWStatusModelRelationError,
     "relation refused: fk"},
    {"PWModelRelationError", [](World& w) { w.relation->cmdSetCardinality(true, PWCardinality(99)); },
     PWStatusModelRelationError, "relation refused: fk"},
    {"PWModelRelationError",
     [](World& w) { w.pasteChanged([](GModel& r) { r.mutable_relation(0)->set_targettablecardinality(-1); }); },
     PWStatusModelRelationError, "relation refused: fk"},
    // The relation tool's cardinality belongs to no relation.
    {"PWModelRelationError", [](World& w) { w.diagram->setPWTargetCardinality(PWCardinality(77)); },
     PWStatusModelRelationError, "relation refused: "},
    {"PWModelRelationNotExist", [](World& w) { w.model().cmdDeleteModelRelation(nullptr); },
     PWStatusModelRelationNotExist, "no relation"},
    {"PWModelForeignKeyAlreadyExist",
     [](World& w) {
         // The name "fk" already belongs to the world's relation. The key speaks of a foreign key
         // while the status is the general PWStatusModelRelationAlreadyExist.
         PWModelRelation* made = nullptr;
         w.model().cmdCreateModelRelation(&made, "fk", nullptr, w.t, w.u, false);
     },
     PWStatusModelRelationAlreadyExist, "foreign key taken: fk"},
    {"PWModelRelationAlreadyExist",
     [](World& w) {
         // Makes the same creation end in another key: at the logical level the clash is worded as
         // a relation, not as a foreign key. The status is the same in both entries, so only the
         // text shows the difference.
         w.model().setModelLevel(PWModelLevelLogical);
         PWModelRelation* made = nullptr;
         w.model().cmdCreateModelRelation(&made, "fk", nullptr, w.t, w.u, false);
     },
     PWStatusModelRelationAlreadyExist, "relation taken: fk"},
    {"PWModelRelationSrcTableNotExist",
     [](World& w) {
         PWModelRelation* made = nullptr;
         // With no name to report, the text describes the relation by its ends. The source is null
         // and contributes nothing, which leaves " -> u" and explains the two spaces in the
         // expected text.
         w.model().cmdCreateModelRelation(&made, nullptr, nullptr, nullptr, w.u, true);
     },
     PWStatusModelRelationSrcTableNotExist, "no source table:  -> u"},
    {"PWModelRelationTarTableNotExist",
     [](World& w) {
         PWModelRelation* made = nullptr;
         // Here a name is given, so the text shows "lost" and does not build a description from
         // the tables.
         w.model().cmdCreateModelRelation(&made, "lost", nullptr, w.t, nullptr, true);
     },
     PWStatusModelRelationTarTableNotExist, "no target table: lost"},
    {"PWDiagramFontSizeIsInvalid", [](World& w) { w.diagram->cmdSetDiagramTableFontSize(0); },
     PWStatusDiagramFontSizeIsInvalid, "font size"},
    {"PWModelDBSchemaNotExist", [](World& w) { w.model().cmdDeleteModelDBSchema(nullptr); },
     PWStatusModelDBSchemaNotExist, "no schema"},
    {"PWModelVersionNotSupported", [](World& w) { w.loadChanged([](GModel& r) { r.set_modelversion(200); }); },
     PWStatusModelVersionNotSupported, "too new", true},
    {"PWModelDBSchemaNotEmpty",
     [](World& w) {
         PWModelDBSchema* schema = nullptr;
         // The schema must exist and hold a table before the deletion, otherwise there would be
         // nothing to refuse. Both steps are asserted, and the text then names the schema, not the
         // table in it.
         ASSERT_EQ(w.model().cmdCreateModelDBSchema(&schema, "s"), PWStatusSuccess);
         ASSERT_EQ(w.t->cmdSetModelDBSchema(schema), PWStatusSuccess);
         w.model().cmdDeleteModelDBSchema(schema);
     },
     PWStatusModelDBSchemaNotEmpty, "schema holds: s"},
    {"PWModelObjectInUse", [](World& w) { w.model().removeModelObject(w.view); }, PWStatusModelObjectInUse,
     "in use: v"},
    // Values refused under the status of another kind, which hosts know, with a text that names them.
    {"PWDiagramColorIsInvalid", [](World& w) { w.figure->cmdSetObjectColor(PWMakeColor(kNaN, 0, 0, 1)); },
     PWStatusDiagramFontSizeIsInvalid, "colour"},
    {"PWDiagramOpacityIsInvalid", [](World& w) { w.figure->cmdSetOpacity(-1); }, PWStatusDiagramFontSizeIsInvalid,
     "opacity"},
    {"PWDiagramLineWidthIsInvalid", [](World& w) { w.loadChanged([](GModel& r) { arrowOf(r).set_linewidth(0); }); },
     PWStatusDiagramFontSizeIsInvalid, "line width", true},
    {"PWDiagramDrawingStyleIsInvalid", [](World& w) { w.arrow->cmdSetLineDashStyle(PWLineDashStyle(77)); },
     PWStatusDiagramFontSizeIsInvalid, "style"},
    {"PWDiagramDrawingStyleIsInvalid", [](World& w) { w.note->setTextAlign(PWTextAlign(3)); },
     PWStatusDiagramFontSizeIsInvalid, "style"},
    {"PWDiagramNotationIsInvalid", [](World& w) { w.diagram->cmdSetDiagramNotation(PWDiagramNotation(99)); },
     PWStatusDiagramDimensionOutOfBound, "notation"},
    {"PWPaperIsNotSupported",
     [](World& w) {
         // The margins are small and the size is ample, so the refusal can only come from the kind
         // of paper. The entry after it reaches the same key by loading a record whose paper has
         // this name.
         const PWPaper paper("Custom", {30, 40}, 0.5, 0.5, 0.5, 0.5, PWPaperOrientationPortrait);
         w.model().cmdSetPage(&paper);
     },
     PWStatusPaperMarginsTooLarge, "paper"},
    {"PWPaperIsNotSupported", [](World& w) { w.loadChanged([](GModel& r) { r.mutable_paper()->set_name("Custom"); }); },
     PWStatusPaperMarginsTooLarge, "paper", true},
    {"PWPaperOrientationIsInvalid",
     [](World& w) {
         // Name and margins are ordinary here, which leaves the orientation, a value cast from 77,
         // as the reason for the refusal.
         const PWPaper paper("A4", 0.5, 0.5, 0.5, 0.5, PWPaperOrientation(77));
         w.model().cmdSetPage(&paper);
     },
     PWStatusPaperMarginsTooLarge, "orientation"},
};

TEST(StatusTexts, EachKeyIsFilledWithItsOwnArgumentsOnTheWaysThatRecordIt) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.key);
        // A fresh world for each entry, because causes leave lasting changes such as an open
        // macro, a logical model level or a shrunken sheet.
        World world;
        // Clears whatever status the setup left behind, so that a cause which records nothing
        // fails the comparison below.
        world.model().succeed();
        // An ASSERT that fails inside a cause returns from that lambda only. The comparisons still
        // run, and their failures then appear beside the one that came first.
        each.cause(world);
        const PWModel& model = each.inReader ? world.reader.model : world.model();
        EXPECT_EQ(model.getLastStatus(), each.status);
        EXPECT_EQ(std::string(model.getLastStatusMessage()), each.text);
    }
}

TEST(StatusTexts, EveryKeyHasAWayThatRecordsIt) {
    std::set<std::string> reached;
    for (const Case& each : kCases) reached.insert(each.key);
    // Walks the codes as integers, both ends included. A code for which statusMessage gives a null
    // key passes, as it has no text to reach; a key that no entry of kCases names fails.
    for (int code = PWStatusSuccess; code <= PWStatusSyncDefaultsMissing; ++code) {
        const char* key = statusMessage(static_cast<PWStatus>(code)).key;
        EXPECT_TRUE(!key || reached.count(key)) << key;
    }
    // Starts at 1 because 0 stands for no particular refusal. There is no allowance for a null key
    // here: each refusal up to PaperOrientation must have one. The status passed is success, so
    // the key has to come from the refusal alone.
    for (int what = 1; what <= static_cast<int>(Refused::PaperOrientation); ++what) {
        const char* key = statusMessage(PWStatusSuccess, static_cast<Refused>(what)).key;
        EXPECT_TRUE(reached.count(key)) << key;
    }
    // The set counts a key once however many entries use it, so its size is the number of distinct
    // keys reached. A format added without a matching case makes the two sizes differ.
    EXPECT_EQ(reached.size(), formats().size()) << "a format for a key that nothing records";
}

TEST(StatusTexts, ValuesBeyondTheirListsHaveNoKeyAndRecordAnEmptyText) {
    constexpr int kLastRefusal = static_cast<int>(Refused::PaperOrientation);
    // Pairs of a status code and a refusal. The first six lie outside the status list and carry no
    // refusal. The last two have valid statuses with keys of their own, yet the unknown refusal
    // must still give null and not fall back to the status's key.
    const std::pair<int, int> cases[] = {
        {INT_MIN, 0},
        {INT_MIN + 999, 0},
        {-1, 0},
        {PWStatusSuccess - 1, 0},
        {PWStatusSyncDefaultsMissing + 1, 0},
        {INT_MAX, 0},
        {PWStatusModelSaveError, kLastRefusal + 1},
        {PWStatusPaperMarginsTooLarge, UINT8_MAX},
    };
    // One world serves all pairs, since the status is set anew before each call that is checked.
    World world;
    for (const auto& [code, what] : cases) {
        const auto status = static_cast<PWStatus>(code);
        const auto refused = static_cast<Refused>(what);
        EXPECT_EQ(statusMessage(status, refused).key, nullptr) << code << ", " << what;
        // Puts a known status and argument in place first. Had refuse left the old text standing,
        // the empty comparison below would catch it.
        world.model().setLastStatus(PWStatusModelFieldError, "earlier");
        // The value is returned and recorded as it came in, even outside the list; only the text
        // is empty.
        EXPECT_EQ(world.model().refuse(status, refused), status);
        EXPECT_EQ(world.model().getLastStatus(), status);
        EXPECT_STREQ(world.model().getLastStatusMessage(), "") << code << ", " << what;
        // fail takes no refusal, so the second half makes sense only for the pairs that have none.
        if (what != 0) continue;
        // Set again because refuse has just emptied the text, and without an earlier text the next
        // check would pass even if fail did nothing to it.
        world.model().setLastStatus(PWStatusModelFieldError, "earlier");
        // The argument "name" must not show up in the text either, since there is no key and so no
        // format to place it in.
        EXPECT_EQ(world.model().fail(status, "name"), status);
        EXPECT_STREQ(world.model().getLastStatusMessage(), "") << code;
    }
}

}  // namespace
}  // namespace plotweave::test
