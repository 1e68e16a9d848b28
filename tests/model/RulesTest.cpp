/*
 * Checks that a model's setters and its load keep one set of rules, mostly from one table of cases
 * whose rows pair a refusal with a value that passes and one that fails. Rows with a setter run in
 * SetterRules, rows that can damage a record run in FileRules, and rows with both run in both
 * suites. The setter runs act on a drawn World and compare snapshots and undo counts; the file
 * runs edit a saved protobuf record, load it into a new model and compare the bytes that it saves
 * again. The single tests after the table cover what one value cannot show: repairs on load, names
 * shared between kinds of object, and who owns a refused object. No model is shared between tests,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/text_format.h>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/DiagramRules.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramRelationBase.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramShape.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/diagram/text/PWDiagramNote.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/output/PWVectorOutputs.h"
#include "plotweave/undo/PWUndoManager.h"
#include "support/Design.h"
#include "support/DrawnWorld.h"
#include "support/SmallDesign.h"
#include "support/TempFolder.h"

// What a setter takes, load reads, and what load refuses, no setter takes: each rule with a value that passes and one
// that fails, asked of the setter and of load alike.

namespace plotweave::test {
namespace {

// Every ordered comparison with NaN is false, so a check written as "below the least or above the
// most" lets it through. That is why margins, opacities and colours have rows of their own for it
// beside those for values out of range.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Infinity does compare, so a plain upper bound catches it. The opacity rows show the difference
// on load: an infinite opacity is read as 1, the nearest bound, while NaN has no nearest bound and
// leaves the saved opacity.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// The drawn world, with a schema and a view of no schema and no SELECT, which has a box.
struct World : DrawnWorld {
    // Adds what the rows collide with: the schema "s", the view "v" with a box of its own, and the
    // index "ix". The view has to exist before its box is made, and a row that takes one of these
    // names is refused because of what is set up here.
    World() {
        design.model.cmdCreateModelDBSchema(&schema, "s");
        design.model.cmdCreateModelView(&view, "v", nullptr);
        diagram->createDiagramViewFromModelView(nullptr, nullptr, view, {700, 40}, false);
        t->cmdCreateModelIndex(nullptr, "ix");
        // The set-up runs through undoable commands. Clearing the history last leaves a row's own
        // step as the one that changes the undo count.
        design.model.resetHistory();
    }

    PWModelDBSchema* schema = nullptr;
    PWModelView* view = nullptr;
};

// One row of kRules. A row may leave out `set` or `write`, and the one that is missing decides
// which suite skips it; a row with neither would run nowhere. The last two members have defaults,
// so most rows stop after `write`.
struct Rule {
    // Becomes the name of the test through nameOfRule, which turns punctuation and spaces into
    // underscores. Two names that differ in nothing else would clash there, and googletest refuses
    // duplicate test names.
    const char* name;
    // What the setter has to answer, what the model has to record as its last status, and what a
    // refusing load answers. Several rules share one status, such as the one for opacity, colour
    // and line width, so the status alone does not tell them apart.
    PWStatus refusal;
    /// The setter, given the value that passes or the one that fails; none where only a file holds the value.
    std::function<PWStatus(World&, bool passing)> set;
    /// Puts the value into a record; none where the file cannot hold it.
    std::function<void(GModel&, bool passing)> write;
    /// The key of the refusal's text, where it names what was refused rather than what its status says.
    const char* key = nullptr;
    /// Where load reads the failing value, as earlier versions' setters took it, what it reads instead, put into the
    /// record as saved; none where load refuses the value.
    std::function<void(GModel&)> readAs = nullptr;
};

/// The refusal's text in a model whose host gives no formats: its key.
std::string textOf(const Rule& rule) {
    // The row's own key wins over the table below. Opacity and colour, for instance, are both
    // refused with PWStatusDiagramFontSizeIsInvalid, whose own text would speak of a font size.
    if (rule.key) return rule.key;
    static const std::map<PWStatus, const char*> kOwnKeys = {
        {PWStatusModelInvalidFileFormat, "PWModelInvalidFileFormat"},
        {PWStatusObjectsOutsideDiagram, "PWObjectsOutsideDiagram"},
        {PWStatusPaperMarginsTooLarge, "PWPaperMarginsTooLarge"},
        {PWStatusDiagramDimensionOutOfBound, "PWDiagramDimensionOutOfBound"},
        {PWStatusDiagramObjectNotExist, "PWDiagramObjectNotExist"},
        {PWStatusDiagramNotExist, "PWDiagramNotExist"},
        {PWStatusNewNameCannotBeEmpty, "PWNewNameCannotBeEmpty"},
        {PWStatusNameUsedByOtherObject, "PWNameUsedByOtherObject"},
        {PWStatusModelFieldError, "PWModelFieldError"},
        {PWStatusModelFieldAlreadyExist, "PWModelFieldAlreadyExist"},
        {PWStatusModelRelationError, "PWModelRelationError"},
        {PWStatusModelRelationAlreadyExist, "PWModelForeignKeyAlreadyExist"},
        {PWStatusDiagramFontSizeIsInvalid, "PWDiagramFontSizeIsInvalid"},
        {PWStatusDiagramTableAlreadyExist, "PWDiagramTableAlreadyExist"},
        {PWStatusDiagramViewAlreadyExist, "PWDiagramViewAlreadyExist"},
    };
    // at() throws std::out_of_range for a status without an entry, so a new row with a status not
    // listed above needs either an entry there or a key of its own.
    return kOwnKeys.at(rule.refusal);
}

/// A table named `name` that no other object refers to, as a model saves it.
void addTableNamed(GModel& record, const std::string& name) {
    // Since C++17 the right side of an assignment is evaluated first, so the table to copy is
    // found before the new one is appended. Protobuf keeps repeated messages behind pointers, so
    // the reference stays good when the list grows.
    GModelTable& table = *record.add_table() = record.table(1);
    table.set_name(name);
    // The copied primary key still names the table it was copied from, so it has to be renamed
    // along with the table.
    table.mutable_primarykey()->set_tablename(name);
}

/// A view, as a model saves it.
GModelView& withView(GModel& record) {
    // The view is saved by a real model instead of being filled in by hand, so the record carries
    // the fields that save writes and the passing value can come back byte for byte.
    SmallDesign design;
    design.addView("v", nullptr, "SELECT 1");
    GModel saved;
    // The ASSERT macros return from the function without a value, which a function that returns a
    // reference cannot do, so this check is an EXPECT.
    EXPECT_EQ(design.model.save(saved), PWStatusSuccess);
    // The reference points into `record` and lasts as long as it does. World already saves a view
    // named "v", so the caller has to give this second one a name of its own.
    return *record.add_view() = saved.view(0);
}

/// The object keeps its own value.
void keepsItsOwn(GModel&) {}

// Both values are built before the choice is made, so neither argument may have an effect of its
// own. They must also deduce to one type: two string literals both become const char*, but a
// literal beside nullptr or a std::string needs the type spelled out, as in pick<const char*>(ok,
// "A3", nullptr).
template <class Value>
Value pick(bool passing, Value good, Value bad) {
    return passing ? good : bad;
}

/// The bytes that a model of `type` saves once it has loaded `record`, or the status that stopped it.
std::string resaved(GModel& record, DatabaseType type = DatabaseTypePostgreSQL) {
    // A new model reads the record, so nothing of the model that wrote it can hide a loss. A
    // failure comes back as text such as "load: 7", which no saved model equals, and so the
    // comparison in the caller fails and prints the status.
    SmallDesign reader(type);
    if (const PWStatus status = reader.model.load(record); failed(status)) return "load: " + std::to_string(status);
    GModel again;
    if (const PWStatus status = reader.model.save(again); failed(status)) return "save: " + std::to_string(status);
    return again.SerializeAsString();
}

/// Hands `object` over through `add`, to an owner that keeps it once it takes it; a refused one is freed.
template <class Object, class Add>
PWStatus handedOver(std::unique_ptr<Object> object, Add add) {
    // While `add` runs, the unique_ptr still owns the object. This works because an owner that
    // refuses an object neither frees nor keeps it; if it did, the object would be freed twice or
    // used after it was freed.
    const PWStatus status = add(object.get());
    // Released after the owner has said yes and not before, since from then on the owner frees it.
    // On a refusal the pointer is still held and the object goes when this function returns.
    if (succeeded(status)) static_cast<void>(object.release());
    return status;
}

// Hands an object to the model's general list. The overload below does the same for a diagram's
// objects, and the first argument picks between them; columns and diagrams have adders of their
// own and call handedOver directly.
template <class Object>
PWStatus added(World& w, std::unique_ptr<Object> object) {
    return handedOver(std::move(object), [&](Object* o) { return w.model().addModelObject(o); });
}

template <class Object>
PWStatus added(PWDiagram& diagram, std::unique_ptr<Object> object) {
    return handedOver(std::move(object), [&](Object* o) { return diagram.addDiagramObject(o); });
}

/// The last status after a plain setter that answers none.
template <class Set>
PWStatus statusAfter(PWModel& model, Set set) {
    // Wipes any earlier status first. Without this, a refusal recorded by a previous call would be
    // taken for the answer of a setter that in fact succeeded.
    model.succeed();
    set();
    return model.getLastStatus();
}

// Each row reads: name, refusal, setter, record writer, then the optional key and the optional
// record that load reads in the failing value's place. `ok` is true in the passing run. A null
// setter means that a file alone can hold the value, a null writer that the row is asked of the
// setter alone. Where the command and the plain setter are separate entry points, they have
// separate rows.
const Rule kRules[] = {
    {"table name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) {
         // The created table comes back through the pointer, which the row does not need; the
         // status is what counts.
         PWModelTable* table = nullptr;
         return w.model().cmdCreateModelTable(&table, pick(ok, "x", ""), nullptr);
     },
     [](GModel& r, bool ok) { addTableNamed(r, pick(ok, "x", "")); }},
    {"view name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) {
         PWModelView* view = nullptr;
         return w.model().cmdCreateModelView(&view, pick(ok, "x", ""), nullptr);
     },
     [](GModel& r, bool ok) { withView(r).set_name(pick(ok, "x", "")); }},
    // The setter answers `PWStatusModelObjectAlreadyExist` and records no status.
    {"table name given twice", PWStatusNameUsedByOtherObject, nullptr,
     [](GModel& r, bool ok) { addTableNamed(r, pick(ok, "x", "t")); }},
    {"database type", PWStatusModelInvalidFileFormat,
     [](World& w, bool ok) { return w.model().cmdSetDatabaseType(pick(ok, DatabaseTypeMySQL, DatabaseType(999))); },
     [](GModel& r, bool ok) { r.set_databasetype(pick(ok, 1, 999)); }},
    {"database type, plain setter", PWStatusModelInvalidFileFormat,
     [](World& w, bool ok) { return w.model().setDatabaseType(pick(ok, DatabaseTypeMySQL, DatabaseType(-1))); },
     [](GModel& r, bool ok) { r.set_databasetype(pick(ok, 1, -1)); }},
    {"model level", PWStatusModelInvalidFileFormat,
     [](World& w, bool ok) { return w.model().cmdSetModelLevel(pick(ok, PWModelLevelLogical, PWModelLevel(7))); },
     [](GModel& r, bool ok) { r.set_modellevel(pick(ok, 1, 7)); }},
    {"model level, plain setter", PWStatusModelInvalidFileFormat,
     [](World& w, bool ok) {
         // setModelLevel answers nothing, so its refusal is read from the model's last status.
         // This row tries a value below the enumeration, -1, where the row above tries one beyond
         // it, 7.
         return statusAfter(w.model(),
                            [&] { w.model().setModelLevel(pick(ok, PWModelLevelLogical, PWModelLevel(-1))); });
     },
     nullptr},
    {"case sensitivity, plain setter", PWStatusModelInvalidFileFormat,
     [](World& w, bool ok) {
         return statusAfter(w.model(), [&] {
             w.model().setModelCaseSensitivity(pick(ok, PWModelCaseInsensitive, PWModelCaseSensitivity(77)));
         });
     },
     nullptr},
    {"paper orientation", PWStatusPaperMarginsTooLarge,
     [](World& w, bool ok) {
         // The constructor gives no status, so a paper with an orientation that names none can be
         // built here; the refusal under test is the one that cmdSetPage answers when the paper
         // reaches the model.
         const PWPaper paper("A4", 0.5, 0.5, 0.5, 0.5, pick(ok, PWPaperOrientationLandscape, PWPaperOrientation(77)));
         return w.model().cmdSetPage(&paper);
     },
     nullptr, "PWPaperOrientationIsInvalid"},
    {"paper margins", PWStatusPaperMarginsTooLarge,
     [](World& w, bool ok) {
         // This is a copy, so the margins set below change nothing in the model until cmdSetPage
         // takes the paper. That keeps the snapshot check meaningful when the paper is refused.
         PWPaper paper = *w.model().getPaper();
         // Left and right are judged together: 1 and 1 leave room for the page, while 30 and 30
         // take 60 of its width.
         paper.setLeftMargin(pick(ok, 1.0, 30.0));
         paper.setRightMargin(pick(ok, 1.0, 30.0));
         return w.model().cmdSetPage(&paper);
     },
     [](GModel& r, bool ok) { r.mutable_paper()->set_topmargin(pick(ok, 1.0, 500.0)); }},
    {"paper name, none supported", PWStatusPaperMarginsTooLarge,
     [](World& w, bool ok) {
         // Name and size change together: "A3" goes with 29.7 by 42, and "Custom" comes with a
         // size of 30 by 40. The file part of the row changes the name alone, since a record holds
         // no size.
         const PWPaper paper(pick(ok, "A3", "Custom"), {pick(ok, 29.7, 30.0), pick(ok, 42.0, 40.0)}, 0.5, 0.5, 0.5, 0.5,
                             PWPaperOrientationPortrait);
         return w.model().cmdSetPage(&paper);
     },
     [](GModel& r, bool ok) { r.mutable_paper()->set_name(pick(ok, "A3", "Custom")); }, "PWPaperIsNotSupported"},
    {"paper name, null", PWStatusPaperMarginsTooLarge,
     [](World& w, bool ok) {
         // The template argument is written out because "A3" and nullptr deduce to different
         // types.
         const PWPaper paper(pick<const char*>(ok, "A3", nullptr), {29.7, 42}, 0.5, 0.5, 0.5, 0.5,
                             PWPaperOrientationPortrait);
         return w.model().cmdSetPage(&paper);
     },
     nullptr, "PWPaperIsNotSupported"},
    // A file keeps the paper's name and margins, and load takes the size from the name.
    {"paper size, not its name's", PWStatusPaperMarginsTooLarge,
     [](World& w, bool ok) {
         // The name is "A3" in both runs and the size alone decides: 29.7 by 42 is that name's
         // size and passes, 1e9 by 1e9 is not and is refused with the key of an unsupported paper.
         const PWPaper paper("A3", {pick(ok, 29.7, 1e9), pick(ok, 42.0, 1e9)}, 1, 1, 1, 1, PWPaperOrientationPortrait);
         return w.model().cmdSetPage(&paper);
     },
     nullptr, "PWPaperIsNotSupported"},
    {"paper margin, negative", PWStatusPaperMarginsTooLarge,
     [](World& w, bool ok) {
         PWPaper paper = *w.model().getPaper();
         // Zero passes, so it is the least margin. Load reads a bottom margin of -1e6 as 0 instead
         // of refusing the file, while the setter refuses the same value.
         paper.setLeftMargin(pick(ok, 0.0, -1e6));
         return w.model().setPaper(&paper);
     },
     [](GModel& r, bool ok) { r.mutable_paper()->set_bottommargin(pick(ok, 0.0, -1e6)); }, nullptr, [](GModel& r) { r.mutable_paper()->set_bottommargin(0); }},
    {"paper margin, not a number", PWStatusPaperMarginsTooLarge,
     [](World& w, bool ok) {
         PWPaper paper = *w.model().getPaper();
         // Unlike the negative margin above, this row gives no value to read instead, so load has
         // to refuse a NaN margin as well.
         paper.setTopMargin(pick(ok, 2.0, kNaN));
         return w.model().cmdSetPage(&paper);
     },
     [](GModel& r, bool ok) { r.mutable_paper()->set_rightmargin(pick(ok, 2.0, kNaN)); }},
    {"paper margin, restorer", PWStatusPaperMarginsTooLarge,
     [](World& w, bool ok) {
         PWPaper paper = *w.model().getPaper();
         // Infinity goes through restorePaper, which answers no status, so the refusal is read
         // from the model.
         paper.setRightMargin(pick(ok, 1.0, kInfinity));
         return statusAfter(w.model(), [&] { w.model().restorePaper(paper); });
     },
     nullptr},
    {"server edition, plain setter", PWStatusModelInvalidFileFormat,
     [](World& w, bool ok) {
         // For the file, the failing 99 is expected to save as the untouched record does.
         // keepsItsOwn does nothing, but being set it tells FileRules that load reads the value
         // instead of refusing it.
         return statusAfter(w.model(),
                            [&] { w.model().setServerEdition(pick(ok, ServerEditionAzure, ServerEdition(99))); });
     },
     [](GModel& r, bool ok) { r.set_serveredition(pick(ok, 0, 99)); }, nullptr, keepsItsOwn},
    {"case sensitivity", PWStatusModelInvalidFileFormat,
     [](World& w, bool ok) {
         return w.model().cmdSetModelCaseSensitivity(pick(ok, PWModelCaseInsensitive, PWModelCaseSensitivity(5)));
     },
     [](GModel& r, bool ok) { r.set_modelcasesensitivity(pick(ok, 1, 5)); }, nullptr, [](GModel& r) { r.set_modelcasesensitivity(PWModelCaseSensitive); }},
    {"cardinality", PWStatusModelRelationError,
     [](World& w, bool ok) {
         // A record with 99 loads with no cardinality for that end, so the relation survives a
         // value that the setter would refuse.
         return w.relation->cmdSetCardinality(true, pick(ok, PWCardinalityMany, PWCardinality(99)));
     },
     [](GModel& r, bool ok) { r.mutable_relation(0)->set_sourcetablecardinality(pick(ok, 2, 99)); }, nullptr, [](GModel& r) { r.mutable_relation(0)->set_sourcetablecardinality(PWCardinalityNone); }},
    {"cardinality, plain setter", PWStatusModelRelationError,
     [](World& w, bool ok) {
         return statusAfter(w.model(), [&] {
             w.relation->setSourceTableCardinality(pick(ok, PWCardinalityZeroOrMore, PWCardinality(99)));
         });
     },
     [](GModel& r, bool ok) { r.mutable_relation(0)->set_targettablecardinality(pick(ok, 5, -1)); }, nullptr, [](GModel& r) { r.mutable_relation(0)->set_targettablecardinality(PWCardinalityNone); }},
    {"cardinality of both ends", PWStatusModelRelationError,
     [](World& w, bool ok) {
         // The first cardinality is good in both runs. With -1 for the second the whole call is
         // refused, and the snapshot in SetterRules would show it if the good half had been taken
         // alone.
         return w.relation->setModelRelationCardinality(PWCardinalityMany,
                                                        pick(ok, PWCardinalityExactlyOne, PWCardinality(-1)));
     },
     nullptr},
    {"cardinality among the attributes", PWStatusModelRelationError,
     [](World& w, bool ok) {
         // attributes() gives a set that is changed in one place and handed back whole. A file may
         // hold 5, as the plain setter row shows, so 6 is the nearest value above it that is
         // refused.
         RelationAttributes attributes = w.relation->attributes();
         attributes.targetTableCardinality = pick(ok, PWCardinalityOneOrMore, PWCardinality(6));
         return statusAfter(w.model(), [&] { w.relation->setAttributes(attributes); });
     },
     nullptr},
    // The definition refuses the value itself, so that no set-all can copy it.
    {"cardinality of a whole definition", PWStatusModelRelationError,
     [](World& w, bool ok) {
         // copy() hands over a new object, which the unique_ptr frees at the end of the row. The
         // command below is given a plain pointer, so it may read the definition but not keep it.
         const std::unique_ptr<PWModelRelation> definition(w.relation->copy());
         const PWStatus taken = statusAfter(w.model(), [&] {
             definition->setTargetTableCardinality(pick(ok, PWCardinalityZeroOrOne, PWCardinality(99)));
         });
         // In the failing run the definition keeps its old cardinality, so passing it on would
         // succeed and hide the refusal. The status of the setter is returned instead, and the
         // command is reached with a good definition alone.
         return failed(taken) ? taken : w.relation->cmdSetModelRelation(definition.get());
     },
     nullptr},
    {"cardinality that the relation tool draws", PWStatusModelRelationError,
     [](World& w, bool ok) {
         return statusAfter(w.model(), [&] {
             // This value belongs to the diagram's relation tool and not to a relation. It is
             // refused with the status of a relation's cardinality all the same.
             w.diagram->setPWTargetCardinality(pick(ok, PWCardinalityOneOrMore, PWCardinality(77)));
         });
     },
     nullptr},
    // A relation's name is kept apart from the foreign keys and checks of its source table; load gives one a number.
    {"relation name that its table's foreign key has", PWStatusModelRelationAlreadyExist,
     [](World& w, bool ok) {
         PWModelRelation* made = nullptr;
         // The last argument false asks for exactly this name or a refusal. With true the command
         // would derive a free name, "fk_1" for a taken "fk", as a later test shows, and there
         // would be nothing to refuse.
         return w.model().cmdCreateModelRelation(&made, pick(ok, "fk2", "fk"), nullptr, w.t, w.u, false);
     },
     nullptr},
    // MySQL's long texts and blobs, and SQLite's catalogues, reach the largest 32-bit length.
    {"column length, the longest", PWStatusModelFieldError,
     [](World& w, bool ok) { return w.column()->cmdSetModelFieldLength(pick(ok, INT_MAX, -2)); },
     [](GModel& r, bool ok) { r.mutable_table(0)->mutable_field(0)->set_length(pick(ok, INT_MAX, -2)); }, nullptr,
     [](GModel& r) { r.mutable_table(0)->mutable_field(0)->set_length(-1); }},
    {"column length, none given", PWStatusModelFieldError,
     [](World& w, bool ok) { return w.column()->cmdSetModelFieldLength(pick(ok, -1, INT_MIN)); },
     [](GModel& r, bool ok) { r.mutable_table(0)->mutable_field(0)->set_length(pick(ok, -1, INT_MIN)); }, nullptr, [](GModel& r) { r.mutable_table(0)->mutable_field(0)->set_length(-1); }},
    {"column length, plain setter", PWStatusModelFieldError,
     [](World& w, bool ok) { return statusAfter(w.model(), [&] { w.column()->setLength(pick(ok, 20, INT_MIN)); }); },
     nullptr},
    {"column decimal, plain setter", PWStatusModelFieldError,
     [](World& w, bool ok) { return statusAfter(w.model(), [&] { w.column()->setDecimal(pick(ok, 3, 1001)); }); },
     nullptr},
    // PostgreSQL's scales, from 15 on, are the widest: -1000 to 1000.
    {"column decimal, negative", PWStatusModelFieldError,
     [](World& w, bool ok) { return w.column()->cmdSetModelFieldDecimal(pick(ok, -1000, -1001)); },
     [](GModel& r, bool ok) { r.mutable_table(0)->mutable_field(0)->set_decimal(pick(ok, -1000, INT_MIN)); }, nullptr,
     [](GModel& r) { r.mutable_table(0)->mutable_field(0)->set_decimal(-1000); }},
    {"column decimal, too many", PWStatusModelFieldError,
     [](World& w, bool ok) { return w.column()->cmdSetModelFieldDecimal(pick(ok, 1000, INT_MAX)); },
     [](GModel& r, bool ok) { r.mutable_table(0)->mutable_field(0)->set_decimal(pick(ok, 1000, 1001)); }, nullptr,
     [](GModel& r) { r.mutable_table(0)->mutable_field(0)->set_decimal(1000); }},
    // The plain builders ask what load asks; a refused object stays the caller's.
    {"table added with no name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return added(w, std::make_unique<PWModelTable>(&w.model(), pick(ok, "x", ""))); },
     nullptr},
    {"table added with the name of a view", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return added(w, std::make_unique<PWModelTable>(&w.model(), pick(ok, "x", "v"))); },
     nullptr},
    {"view added with the name of a view", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return added(w, std::make_unique<PWModelView>(&w.model(), pick(ok, "w", "v"))); },
     nullptr},
    {"view added with the name of a table", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return added(w, std::make_unique<PWModelView>(&w.model(), pick(ok, "w", "t"))); },
     nullptr},
    {"schema added with the name of a schema", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return added(w, std::make_unique<PWModelDBSchema>(&w.model(), pick(ok, "s2", "s"))); },
     nullptr},
    {"relation added with the name of its table's foreign key", PWStatusModelRelationAlreadyExist,
     [](World& w, bool ok) {
         // The clash lies in the source table, the first of the two tables given, where the
         // foreign key "fk" already stands.
         return added(w, std::make_unique<PWModelRelation>(&w.model(), pick(ok, "fk2", "fk"), w.t, w.u));
     },
     nullptr},
    {"table made plainly with no name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) {
         // Starts with a table instead of null, so a refused builder has to clear the pointer
         // itself for the check below to hold.
         PWModelTable* made = w.t;
         const PWStatus status = w.model().createModelTable(&made, pick(ok, "x", ""));
         EXPECT_EQ(made == nullptr, failed(status)) << "a table only for success";
         return status;
     },
     nullptr},
    {"table made plainly with a taken name", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return w.model().createModelTable(nullptr, pick(ok, "x", "u")); }, nullptr},
    {"view made plainly with a taken name", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return w.model().createModelView(nullptr, pick(ok, "w", "t")); }, nullptr},
    {"schema made plainly with a taken name", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return w.model().createModelDBSchema(nullptr, pick(ok, "s2", "s")); }, nullptr},
    // No server takes a schema or a column of the empty name.
    {"schema made plainly with no name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.model().createModelDBSchema(nullptr, pick(ok, "s2", "")); }, nullptr},
    {"schema created with no name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.model().cmdCreateModelDBSchema(nullptr, pick(ok, "s2", "")); }, nullptr},
    {"schema added with no name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return added(w, std::make_unique<PWModelDBSchema>(&w.model(), pick(ok, "s2", ""))); },
     nullptr},
    {"column added with no name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) {
         // A column's owner is its table, so it goes in through addModelField and not through
         // added(), which hands objects to the model.
         return handedOver(std::make_unique<PWModelField>(w.t, pick(ok, "z", "")),
                           [&](PWModelField* c) { return w.t->addModelField(c); });
     },
     nullptr},
    {"column made plainly with no name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.t->createModelField(nullptr, pick(ok, "z", "")); }, nullptr},
    // In PostgreSQL a table's name is one of the schema's relations, as an index's is.
    {"table made plainly with an index's name", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return w.model().createModelTable(nullptr, pick(ok, "x", "ix")); }, nullptr},
    {"table added with an index's name", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return added(w, std::make_unique<PWModelTable>(&w.model(), pick(ok, "x", "ix"))); },
     nullptr},
    {"second box of a table", PWStatusDiagramTableAlreadyExist,
     [](World& w, bool ok) {
         // The failing run asks for a box of a table that has one already. The passing run first
         // puts a new table "x", without a box, in its place.
         PWModelTable* shown = w.t;
         if (ok) w.model().createModelTable(&shown, "x");
         return added(*w.diagram, std::make_unique<PWDiagramTable>(shown, w.diagram, _PWPoint{40, 700}));
     },
     nullptr},
    {"second box of a view", PWStatusDiagramViewAlreadyExist,
     [](World& w, bool ok) {
         // World drew the box of this view in its constructor, so the failing run asks for a
         // second one. The passing run makes a view "w" that has none.
         PWModelView* shown = w.view;
         if (ok) w.model().createModelView(&shown, "w");
         return added(*w.diagram, std::make_unique<PWDiagramView>(shown, w.diagram, _PWPoint{40, 700}));
     },
     nullptr},
    {"second connector of a relation", PWStatusDiagramObjectNotExist,
     [](World& w, bool ok) {
         PWModelRelation* shown = w.relation;
         if (ok) {
             // addModelObject takes this plain pointer over. The new relation joins the same two
             // tables under another name, so the passing connector differs from the one already
             // drawn in its relation and not in its ends.
             shown = new PWModelRelation(&w.model(), "fk2", w.t, w.u);
             EXPECT_EQ(w.model().addModelObject(shown), PWStatusSuccess);
         }
         PWDiagramTable* source = w.diagram->findDiagramTableByModelTable(w.t);
         PWDiagramTable* target = w.diagram->findDiagramTableByModelTable(w.u);
         auto connector = std::make_unique<PWDiagramRelation>(shown, w.diagram, source, target);
         // A connector does not own the linked name that it was made with.
         std::unique_ptr<PWDiagramObject> name(connector->getLinkedName());
         // added() frees a refused connector, and `name` then frees the linked name when the row
         // returns. For that to work the connector has to leave the linked name alone when it is
         // destroyed.
         const PWStatus status = added(*w.diagram, std::move(connector));
         // The diagram takes it over with the connector.
         if (succeeded(status)) {
             EXPECT_TRUE(w.diagram->containsObject(name.release()));
         }
         return status;
     },
     nullptr},
    {"diagram added with another's name", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) {
         return handedOver(std::make_unique<PWDiagram>(&w.model(), pick<const char*>(ok, "Third", "Second")),
                           [&](PWDiagram* d) { return w.model().addDiagram(d, -1); });
     },
     nullptr},
    {"column added with a sibling's name", PWStatusModelFieldAlreadyExist,
     [](World& w, bool ok) {
         return handedOver(std::make_unique<PWModelField>(w.t, pick(ok, "z", "b")),
                           [&](PWModelField* c) { return w.t->addModelField(c); });
     },
     nullptr},
    {"column renamed plainly to a sibling's name", PWStatusModelFieldAlreadyExist,
     [](World& w, bool ok) { return w.column()->rename(pick(ok, "c", "b"), nullptr); }, nullptr},
    {"diagram renamed plainly to another's name", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return w.second->rename(pick<const char*>(ok, "Third", w.diagram->getName())); },
     nullptr},
    {"diagram renamed plainly to nothing", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.second->rename(pick<const char*>(ok, "Third", nullptr)); }, nullptr},
    {"column renamed to nothing", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.column()->cmdRename(pick(ok, "c", ""), nullptr); }, nullptr},
    {"table renamed to nothing", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.t->cmdRename(pick(ok, "x", ""), nullptr); }, nullptr},
    {"relation renamed to nothing", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.relation->cmdRename(pick(ok, "fk2", ""), nullptr); }, nullptr},
    {"rule renamed to nothing", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.rule->cmdRename(pick(ok, "s", ""), nullptr); }, nullptr},
    {"column name given twice", PWStatusModelFieldAlreadyExist,
     [](World& w, bool ok) { return w.column()->cmdRenameModelField(pick(ok, "c", "b")); },
     [](GModel& r, bool ok) { r.mutable_table(0)->mutable_field(0)->set_name(pick(ok, "c", "b")); }, nullptr, [](GModel& r) {
         // The expected record starts from the saved one, so both names have to be set. The
         // failing file has two columns named "b": the first in the file's order keeps the name,
         // and the second, which had it before, becomes "b_copy_1".
         r.mutable_table(0)->mutable_field(0)->set_name("b");
         r.mutable_table(0)->mutable_field(1)->set_name("b_copy_1");
     }},
    {"notation", PWStatusDiagramDimensionOutOfBound,
     [](World& w, bool ok) {
         return w.diagram->cmdSetDiagramNotation(pick(ok, PWDiagramNotationUML, PWDiagramNotation(99)));
     },
     nullptr, "PWDiagramNotationIsInvalid"},
    {"sheet pages, none", PWStatusDiagramDimensionOutOfBound,
     [](World& w, bool ok) {
         // One page is the least in each direction. Load reads 0 as 1, so a sheet can never come
         // out without pages.
         return w.diagram->setSheetDimension({pick(ok, 2, 0), 1});
     },
     [](GModel& r, bool ok) { r.mutable_diagram(0)->set_paperwidth(pick(ok, 2, 0)); }, nullptr, [](GModel& r) { r.mutable_diagram(0)->set_paperwidth(1); }},
    {"sheet pages, 21", PWStatusDiagramDimensionOutOfBound,
     [](World& w, bool ok) {
         // 20 is the most pages in one direction and 21 the first number refused. Load cuts 21 to
         // 20.
         return w.diagram->setSheetDimension({1, pick(ok, 20, 21)});
     },
     [](GModel& r, bool ok) { r.mutable_diagram(0)->set_paperheight(pick(ok, 20, 21)); }, nullptr, [](GModel& r) { r.mutable_diagram(0)->set_paperheight(20); }},
    {"sheet pages, 2e9", PWStatusDiagramDimensionOutOfBound,
     [](World& w, bool ok) {
         // Fits an int, but not once multiplied by the units of a page: 2'000'000'000 pages of
         // 1180 units overflow 32 bits. The number of pages therefore has to be checked before any
         // size is worked out from it.
         return w.diagram->setSheetDimension({pick(ok, 3, 2'000'000'000), 1});
     },
     [](GModel& r, bool ok) { r.mutable_diagram(0)->set_paperwidth(pick(ok, 3, 2'000'000'000)); }, nullptr, [](GModel& r) { r.mutable_diagram(0)->set_paperwidth(20); }},
    {"diagram name, empty", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.diagram->cmdRename(pick(ok, "Other", "")); },
     [](GModel& r, bool ok) { r.mutable_diagram(0)->set_name(pick(ok, "Other", "")); }, nullptr, [](GModel& r) { r.mutable_diagram(0)->set_name("Diagram 1"); }},
    {"diagram name, repeated", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return w.second->cmdRename(pick(ok, "Third", w.diagram->getName())); },
     [](GModel& r, bool ok) { r.mutable_diagram(1)->set_name(pick(ok, std::string("Third"), r.diagram(0).name())); }, nullptr, [](GModel& r) { r.mutable_diagram(1)->set_name(r.diagram(0).name() + " Copy 1"); }},
    {"diagram name, restorer", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) {
         // restoreName answers nothing here, and pick<std::string> brings the literal and the
         // other diagram's name to one type.
         return statusAfter(w.model(), [&] { w.second->restoreName(pick<std::string>(ok, "Third", w.diagram->getName())); });
     },
     nullptr},
    // A box's name is its table's: the restorer must not leave the table nameless.
    {"diagram object name, restorer", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) {
         const PWStatus note = w.note->restoreName(pick<std::string>(ok, "Named", ""));
         return failed(note) ? note : w.diagram->findDiagramTableByModelTable(w.t)->restoreName(pick<std::string>(ok, "t2", ""));
     },
     nullptr},
    {"model object name, restorer", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.t->restoreName(pick<const char*>(ok, "x", nullptr)); }, nullptr},
    {"model object name, restorer of a shared one", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return w.t->restoreName(pick<const char*>(ok, "x", w.u->getName()), true); }, nullptr},
    {"diagram made with no name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.model().createDiagram(nullptr, pick(ok, "Third", "")); }, nullptr},
    {"diagram made with a name that another has", PWStatusNameUsedByOtherObject,
     [](World& w, bool ok) { return w.model().createDiagram(nullptr, pick(ok, "Third", "Second")); }, nullptr},
    {"column made with no name", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) {
         PWModelField* made = nullptr;
         const PWStatus status = w.t->cmdCreateModelField(&made, pick(ok, "c", ""));
         // The pointer tells the same as the status: a column after a success, null after a
         // refusal. The check runs in both the passing and the failing run.
         EXPECT_EQ(made == nullptr, failed(status)) << "a column only for success";
         return status;
     },
     nullptr},
    {"column given no name by its own rename", PWStatusNewNameCannotBeEmpty,
     [](World& w, bool ok) { return w.column()->cmdRenameModelField(pick(ok, "c", "")); }, nullptr},
    {"opacity, not a number", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.figure->cmdSetOpacity(pick(ok, 0.5, kNaN)); },
     [](GModel& r, bool ok) { figureOf(r).set_opacity(pick(ok, 0.5, kNaN)); }, "PWDiagramOpacityIsInvalid", keepsItsOwn},
    {"opacity, infinite", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.figure->cmdSetOpacity(pick(ok, 0.0, kInfinity)); },
     [](GModel& r, bool ok) { figureOf(r).set_opacity(pick(ok, 0.0, kInfinity)); }, "PWDiagramOpacityIsInvalid", [](GModel& r) { figureOf(r).set_opacity(1); }},
    {"opacity, below none", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.figure->cmdSetOpacity(pick(ok, 0.25, -1.0)); },
     [](GModel& r, bool ok) { figureOf(r).set_opacity(pick(ok, 0.25, -1.0)); }, "PWDiagramOpacityIsInvalid", [](GModel& r) { figureOf(r).set_opacity(0); }},
    {"colour", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) {
         // Every component of the failing colour is bad in its own way: NaN, infinity, a negative
         // number and one far too large. The rows that follow break one component at a time, so
         // that a check which skips one of them shows.
         return w.figure->cmdSetObjectColor(
             pick(ok, PWMakeColor(0.1, 0.2, 0.3, 1), PWMakeColor(kNaN, kInfinity, -5, 1e300)));
     },
     [](GModel& r, bool ok) { figureOf(r).mutable_color()->set_r(pick(ok, 0.5, kNaN)); }, "PWDiagramColorIsInvalid", keepsItsOwn},
    {"colour, plain setter", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) {
         return w.note->setObjectColor(pick(ok, PWMakeColor(1, 1, 0, 1), PWMakeColor(-1, 0, 0, 1)));
     },
     nullptr, "PWDiagramColorIsInvalid"},
    // What each kind stores of its own colour asks the same rule, as the setter and load do.
    {"colour, stored by each kind", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) {
         const PWColor colour = pick(ok, PWMakeColor(0, 0.5, 1, 1), PWMakeColor(0.5, kNaN, 0.5, 1));
         // Generic, because the figure, the note, the connector and the table's box are passed as
         // pointers to different types.
         const auto store = [&](auto* object) { return object->storeObjectColor(colour); };
         // All four kinds are asked before any answer is judged, in the order written.
         const PWStatus answers[] = {store(w.figure), store(w.note), store(w.connector),
                                     store(w.diagram->findDiagramTableByModelTable(w.t))};
         for (const PWStatus status : answers) {
             // Returns the first answer that does not fit the run. In the passing run `ok` is true
             // and equals failed(status) for a refusal; in the failing run it is false and equals
             // it for a success. Either way SetterRules gets a status it does not expect, so one
             // wrong kind among the four is enough to fail the row.
             if (ok == failed(status)) return status;
         }
         return answers[0];
     },
     nullptr, "PWDiagramColorIsInvalid"},
    {"colour of the selected objects", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) {
         // The command colours the selection, so without this there would be nothing to colour and
         // nothing to refuse.
         w.diagram->selectAll();
         return w.diagram->cmdSetSelectedObjectsColor(pick(ok, PWMakeColor(0, 1, 0, 1), PWMakeColor(0, kNaN, 0, 1)));
     },
     nullptr, "PWDiagramColorIsInvalid"},
    {"border colour", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) {
         // Load brings a component of 300 down to 255, the highest it keeps. That differs from NaN
         // in the colour row above, which leaves the object's saved colour.
         return w.figure->cmdSetShapeBorderColor(pick(ok, PWMakeColor(0, 0, 1, 1), PWMakeColor(0, 0, 300, 1)));
     },
     [](GModel& r, bool ok) { figureOf(r).mutable_bordercolor()->set_b(pick(ok, 1.0, 300.0)); }, "PWDiagramColorIsInvalid", [](GModel& r) { figureOf(r).mutable_bordercolor()->set_b(255); }},
    {"border colour of the selected shapes", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) {
         w.diagram->selectAll();
         return w.diagram->cmdSetSelectedShapesBorderColor(
             pick(ok, PWMakeColor(0, 0, 1, 1), PWMakeColor(0, 0, 1, kInfinity)));
     },
     nullptr, "PWDiagramColorIsInvalid"},
    {"font colour", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) {
         // The first three components are good and the fourth is -1, so the rule has to look at
         // the fourth as well.
         return w.note->cmdSetFontColor(pick(ok, PWMakeColor(1, 0, 0, 1), PWMakeColor(1, 0, 0, -1)));
     },
     nullptr, "PWDiagramColorIsInvalid"},
    {"dash style", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.arrow->cmdSetLineDashStyle(pick(ok, PWLineDashStyleDash, PWLineDashStyle(77))); },
     nullptr, "PWDiagramDrawingStyleIsInvalid"},
    {"cap style", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.arrow->cmdSetLineCapStyle(pick(ok, PWLineCapStyleRound, PWLineCapStyle(3))); },
     nullptr, "PWDiagramDrawingStyleIsInvalid"},
    {"join style", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) {
         return w.arrow->cmdSetLineJoinStyle(pick(ok, PWLineJoinStyleBevel, PWLineJoinStyle(99)));
     },
     nullptr, "PWDiagramDrawingStyleIsInvalid"},
    {"arrow head", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.arrow->cmdSetBeginArrowStyle(pick(ok, PWArrowStyleOval, PWArrowStyle(6))); },
     nullptr, "PWDiagramDrawingStyleIsInvalid"},
    {"note style", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.note->cmdSetNoteStyle(pick(ok, PWNoteStyleLabel, PWNoteStyle(2))); }, nullptr, "PWDiagramDrawingStyleIsInvalid"},
    {"text alignment", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.note->setTextAlign(pick(ok, PWTextAlignRight, PWTextAlign(3))); }, nullptr, "PWDiagramDrawingStyleIsInvalid"},
    // The setters take a width to 1 .. 3; a file may hold a wider one.
    {"connector's line width, below 1", PWStatusDiagramFontSizeIsInvalid, nullptr,
     [](GModel& r, bool ok) { r.mutable_diagram(0)->mutable_relation(0)->set_linewidth(pick(ok, 3, -5)); }, "PWDiagramLineWidthIsInvalid"},
    {"connector's line width, huge", PWStatusDiagramFontSizeIsInvalid, nullptr,
     [](GModel& r, bool ok) { r.mutable_diagram(0)->mutable_relation(0)->set_linewidth(pick(ok, 5, INT_MAX)); }, "PWDiagramLineWidthIsInvalid"},
    {"arrow's line width", PWStatusDiagramFontSizeIsInvalid, nullptr,
     [](GModel& r, bool ok) { arrowOf(r).set_linewidth(pick(ok, 1, 0)); }, "PWDiagramLineWidthIsInvalid"},
    {"table font size", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.diagram->cmdSetDiagramTableFontSize(pick(ok, 1, 0)); },
     [](GModel& r, bool ok) { r.mutable_diagram(0)->set_tablefontsize(pick(ok, 1, 0)); }},
    {"table font and size", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.diagram->cmdSetDiagramTableFontNameAndSize("Serif", pick(ok, 20, -1)); },
     nullptr},
    // Load keeps a note's own size rather than refuse it; the repairs below show that.
    {"note font size", PWStatusDiagramFontSizeIsInvalid,
     [](World& w, bool ok) { return w.note->cmdSetFontSize(pick(ok, 1, 0)); }, nullptr},
    {"figure kind", PWStatusDiagramObjectNotExist,
     [](World& w, bool ok) {
         PWDiagramShape* shape = nullptr;
         return w.diagram->cmdCreateDiagramShape(&shape, {40, 40},
                                                 pick(ok, PWDiagramShapeTypeCloud, PWDiagramShapeType(77)));
     },
     nullptr},
    {"new vertex, before the start", PWStatusDiagramObjectNotExist,
     [](World& w, bool ok) {
         // Index 1 lies between the two ends of the connector and passes; -5 comes before its
         // start. The next row asks the same at the other extreme, INT_MAX.
         return w.connector->cmdAddVertice({300, 300}, pick(ok, 1, -5));
     },
     nullptr},
    {"new vertex, beyond the end", PWStatusDiagramObjectNotExist,
     [](World& w, bool ok) {
         return w.connector->cmdAddVertice({300, 300}, pick(ok, 1, INT_MAX));
     },
     nullptr},
    {"deleted vertex", PWStatusDiagramObjectNotExist,
     [](World& w, bool ok) {
         // The failing run returns before anything is added. A vertex added first would leave an
         // undo step and a changed snapshot, and SetterRules would count them against the refusal.
         if (!ok) return w.connector->cmdDeleteVertice(INT_MAX);
         // The passing run needs an inner vertex to delete, so it puts one in at index 1 and then
         // takes out that same one.
         w.connector->cmdAddVertice({300, 300}, 1);
         return w.connector->cmdDeleteVertice(1);
     },
     nullptr},
    {"alignment", PWStatusDiagramObjectNotExist,
     [](World& w, bool ok) {
         // Alignment, like the distribution in the next row, works on the selection, so it needs
         // one before the direction can matter.
         w.diagram->selectAll();
         return w.diagram->cmdAlignSelectedObjects(pick(ok, PWObjectAlignTop, PWObjectAlignDirection(999)));
     },
     nullptr},
    {"distribution", PWStatusDiagramObjectNotExist,
     [](World& w, bool ok) {
         w.diagram->selectAll();
         return w.diagram->cmdDistributeSelectedObjects(pick(ok, PWDirectionRight, PWDirection(-7)), 10);
     },
     nullptr},
    {"place among the diagrams", PWStatusDiagramNotExist,
     [](World& w, bool ok) { return w.model().cmdSetIndexOfDiagram(w.diagram, pick(ok, 1, INT_MAX)); }, nullptr},
    {"place among the diagrams, negative", PWStatusDiagramNotExist,
     [](World& w, bool ok) { return w.model().cmdSetIndexOfDiagram(w.diagram, pick(ok, 0, -5)); }, nullptr},
    // The setters keep every frame on the sheet, so only a file can hold these.
    {"box before the sheet", PWStatusObjectsOutsideDiagram, nullptr,
     [](GModel& r, bool ok) { boxOf(r).set_x(pick(ok, 0, -500)); }},
    {"box of a negative width", PWStatusObjectsOutsideDiagram, nullptr,
     [](GModel& r, bool ok) { boxOf(r).set_width(pick(ok, 200, -100)); }},
    // A sheet shrunk under its objects leaves one beyond it: the sheet grows to hold it, up to 20 pages of 1180 units,
    // and beyond those it comes onto the sheet.
    {"box beyond the sheet", PWStatusObjectsOutsideDiagram, nullptr,
     [](GModel& r, bool ok) { boxOf(r).set_x(pick(ok, 0, 8592)); }, nullptr,
     [](GModel& r) { boxOf(r).set_x(8592), r.mutable_diagram(0)->set_paperwidth(8); }},
    {"box of a width beyond the sheet", PWStatusObjectsOutsideDiagram, nullptr,
     [](GModel& r, bool ok) { boxOf(r).set_width(pick(ok, 200, INT_MAX)); }, nullptr,
     [](GModel& r) { boxOf(r).set_x(0), boxOf(r).set_width(20 * 1180), r.mutable_diagram(0)->set_paperwidth(20); }},
};

/// The rules that a setter asks, or that a file can break.
template <class Way>
std::vector<Rule> rulesWith(Way Rule::*way) {
    std::vector<Rule> rules;
    // `way` is a pointer to one of the two std::function members, and comparing such a function
    // with nullptr asks whether it is empty. The members have different types, which is why this
    // is a template. The rows keep the order of kRules.
    std::copy_if(std::begin(kRules), std::end(kRules), std::back_inserter(rules),
                 [way](const Rule& rule) { return rule.*way != nullptr; });
    return rules;
}

// Googletest takes letters, digits and underscores in the name of a parameterised test, so the
// rest is replaced: "sheet pages, 2e9" becomes "sheet_pages__2e9".
std::string nameOfRule(const testing::TestParamInfo<Rule>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        // isalnum is undefined for a negative char, which a byte above 127 is where char is
        // signed, so the cast comes first.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// Holds no state of its own: each test builds its World from scratch, and the parameter is the
// row. The second fixture exists so that the two suites can be given different rows.
class SetterRules : public testing::TestWithParam<Rule> {};
class FileRules : public testing::TestWithParam<Rule> {};

// Runs the passing value and the failing value in two separate Worlds. What a passing setter
// changes, a new name or a new box for instance, could otherwise collide with the failing value or
// cause a refusal for another reason.
TEST_P(SetterRules, TheSetterTakesThePassingValueAndRefusesTheOtherWithNothingChanged) {
    const Rule& rule = GetParam();
    {
        World world;
        EXPECT_EQ(rule.set(world, true), PWStatusSuccess);
        GModel record;
        // An ASSERT, because without a saved record the load below would have nothing to read.
        ASSERT_EQ(world.model().save(record), PWStatusSuccess);
        SmallDesign reader;
        EXPECT_EQ(reader.model.load(record), PWStatusSuccess) << "what the setter took must load";
    }
    World world;
    // Taken after World is complete and before the setter runs, so anything the refused call
    // leaves behind shows as a difference.
    const std::string before = snapshot(world.model());
    const int steps = world.model().getUndoCount();
    EXPECT_EQ(rule.set(world, false), rule.refusal);
    // The returned status and the recorded one are checked apart, since a caller may read either.
    // For a setter that returns nothing the two come from the same place.
    EXPECT_EQ(world.model().getLastStatus(), rule.refusal);
    EXPECT_EQ(world.model().getLastStatusMessage(), textOf(rule));
    EXPECT_EQ(world.model().getUndoCount(), steps) << "no step, not even an empty one";
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not two whole
    // snapshots.
    EXPECT_TRUE(snapshot(world.model()) == before) << "nothing changed";
}

// Saves one World, writes the passing and then the failing value into copies of that record, and
// loads each. A row with `readAs` states what load makes of the failing value; a row without it
// expects load to refuse the file.
TEST_P(FileRules, LoadReadsThePassingValueAsWrittenAndTheFailingOneAsTheRulesTakeIt) {
    const Rule& rule = GetParam();
    World world;
    GModel saved;
    ASSERT_EQ(world.model().save(saved), PWStatusSuccess);
    for (const bool passing : {true, false}) {
        SCOPED_TRACE(passing ? "passing" : "failing");
        // A new copy for each run, so the failing value does not meet what the passing run wrote.
        GModel record = saved;
        rule.write(record, passing);
        // What load read, saved again, is what was written, or else what load reads in the failing value's place.
        GModel expected = record;
        if (!passing && rule.readAs) {
            // Starts again from the undamaged record and not from the damaged one, so `readAs` has
            // to set everything in which the result differs from the saved model. For a function
            // that does nothing, the expected result is the saved model itself.
            expected = saved;
            rule.readAs(expected);
        }
        // Both outcomes in which load succeeds end here. What follows handles a refused file
        // alone.
        if (passing || rule.readAs) {
            EXPECT_EQ(resaved(record), expected.SerializeAsString());
            continue;
        }
        SmallDesign reader;
        // The reader already has a table when the refused file arrives, so the refusal is met in a
        // model that is in use and not in an empty one.
        reader.addTable("own");
        EXPECT_EQ(reader.model.load(record), rule.refusal);
        EXPECT_EQ(reader.model.getLastStatus(), rule.refusal);
        EXPECT_EQ(reader.model.getLastStatusMessage(), textOf(rule));
        // A refused load leaves what it read before the refused object, and that is read whole again.
        EXPECT_EQ(snapshotOfReloaded(reader.model), snapshot(reader.model));
    }
}

// The two suites draw from the same table, so adding a row to kRules is enough to run it wherever
// it has a setter or a writer.
INSTANTIATE_TEST_SUITE_P(Rules, SetterRules, testing::ValuesIn(rulesWith(&Rule::set)), nameOfRule);
INSTANTIATE_TEST_SUITE_P(Rules, FileRules, testing::ValuesIn(rulesWith(&Rule::write)), nameOfRule);

/// What load repairs rather than refuses, as the hosts' guide lists it: the model reads the rest, and saves a file that
/// loads to the same.
TEST(Rules, LoadRepairsWhatTheGuideListsAndReadsTheRest) {
    // One kind of damage and what has to be left after it. Both members are plain function
    // pointers, so the lambdas in the table may capture nothing.
    struct Repair {
        const char* name;
        void (*damage)(GModel&);
        /// What the repaired model saves.
        void (*expect)(const GModel&);
    };
    static const Repair kRepairs[] = {
        {"box of a table that the file lacks", [](GModel& r) { boxOf(r).set_modeltablename("nowhere"); },
         [](const GModel& r) { EXPECT_EQ(r.diagram(0).shape(0).table().modeltablename(), "u"); }},
        {"relation of a table that the file lacks",
         [](GModel& r) { r.mutable_relation(0)->set_sourcetablename("nowhere"); },
         [](const GModel& r) { EXPECT_EQ(r.relation_size(), 0); }},
        {"relation without its source table", [](GModel& r) { r.mutable_relation(0)->clear_sourcetablename(); },
         [](const GModel& r) { EXPECT_EQ(r.relation_size(), 0); }},
        {"index named as another",
         [](GModel& r) {
             GModelTable& table = *r.mutable_table(0);
             // The reference is still good after the next add_index, because protobuf does not
             // move a repeated message when the list grows. The second new index is a copy of the
             // first, so the record holds the name "ix" more than once; the first index in the
             // file keeps it and the next one becomes "ix_copy_1".
             GModelIndex& index = *table.add_index();
             index.set_name("ix");
             *table.add_index() = index;
         },
         [](const GModel& r) { EXPECT_EQ(r.table(0).index(1).name(), "ix_copy_1"); }},
        {"note of font size below 1",
         [](GModel& r) {
             GDiagramNote& note = *r.mutable_diagram(0)->add_shape()->mutable_note();
             // The note gets a frame that lies on the sheet, so the font size is the one thing
             // wrong with it. A frame off the sheet would bring in the rules for frames as well.
             note.set_x(400), note.set_y(40), note.set_width(100), note.set_height(50), note.set_text("n");
             note.set_fontsize(-1);
         },
         [](const GModel& r) {
             const auto& shapes = r.diagram(0).shape();
             // The note was appended last and is read back last. Its size of -1 comes out as 14
             // and not as 1, the least size: an unusable size is replaced, not raised to the
             // bound.
             EXPECT_EQ(shapes[shapes.size() - 1].note().fontsize(), 14);
         }},
        {"relation named as another foreign key of its table", [](GModel& r) { *r.add_relation() = r.relation(0); },
         [](const GModel& r) { EXPECT_EQ(r.relation(1).name(), "fk_1"); }},
        {"zoom not a number", [](GModel& r) { r.mutable_diagram(0)->set_zoomratio(kNaN); },
         [](const GModel& r) { EXPECT_FALSE(r.diagram(0).has_zoomratio()); }},
    };
    for (const Repair& repair : kRepairs) {
        SCOPED_TRACE(repair.name);
        // A new World for each repair, so that one kind of damage is looked at by itself.
        World world;
        GModel record;
        ASSERT_EQ(world.model().save(record), PWStatusSuccess);
        repair.damage(record);
        SmallDesign reader;
        ASSERT_EQ(reader.model.load(record), PWStatusSuccess);
        GModel repaired;
        ASSERT_EQ(reader.model.save(repaired), PWStatusSuccess);
        repair.expect(repaired);
        // The repair has to be final: loading the repaired file once more must find nothing left
        // to change, or names would move on with every save.
        EXPECT_EQ(snapshotOfReloaded(reader.model), snapshot(reader.model));
    }
}

/// `record` with every name "s" of a schema, or of an object's schema, replaced by `name`.
GModel withSchemaNamed(const GModel& record, const std::string& name) {
    // The record is edited as text, because the schema's name stands in several kinds of message
    // and one pattern reaches them all.
    std::string text;
    google::protobuf::TextFormat::PrintToString(record, &text);
    // Matches a field whose name ends in "SchemaName", in any letter case, and the name at the
    // start of a dbSchema block; \s* runs across the line break and the indent between the brace
    // and the name. The new name goes in as it is, so it may contain no quote, backslash or dollar
    // sign.
    text = std::regex_replace(text, std::regex(R"((SchemaName|dbSchema \{\s*name): "s")", std::regex::icase),
                              "$1: \"" + name + "\"");
    GModel renamed;
    // Shows that the edited text is still a valid record. A broken edit would otherwise look like
    // a fault of load.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &renamed));
    return renamed;
}

/// The file of an earlier version whose plain builders made a schema of the empty name: tables, a view and a relation
/// in it, drawn with their connectors.
struct NamelessSchema {
    NamelessSchema() {
        // One table lies in "s" and the other in no schema, and the relation joins them. Each has
        // a view that selects from it, so objects of both places end up side by side once the
        // schema is gone.
        PWModelTable* u = design.addTable("u", "s");
        PWModelTable* w = design.addTable("w");
        PWModelRelation* relation = nullptr;
        design.model.cmdCreateModelRelation(&relation, "fk", nullptr, u, w, false);
        design.addView("v", "s", "SELECT a FROM u");
        design.addView("x", nullptr, "SELECT b FROM w");
        const PWDiagram* diagram = drawAll(design.model);
        // Two tables and two views make four boxes. These counts are checked before the file is
        // damaged, so the same counts after load mean that nothing was lost.
        EXPECT_EQ(boxesOf(*diagram), 4);
        EXPECT_EQ(diagram->getRelations()->size(), 3U) << "the foreign key and both views' connectors";
        GModel saved;
        EXPECT_EQ(design.model.save(saved), PWStatusSuccess);
        record = withSchemaNamed(saved, "");
        // Makes sure that the text replacement hit both the schema and its tables. If it missed,
        // the record would still say "s" and load without any empty name to deal with.
        EXPECT_EQ(record.dbschema(0).name(), "");
        EXPECT_EQ(record.table(0).dbschemaname(), "");
    }

    // Counts tables and views and leaves out other shapes. It is static so that the test can use
    // it on the diagram of the model that loaded the file.
    static long boxesOf(const PWDiagram& diagram) {
        const auto shapes = diagram.getShapes()->toVector();
        return std::count_if(shapes.begin(), shapes.end(), [](const PWDiagramObject* shape) {
            return shape->getObjectType() == PWDiagramObjectTypeTable ||
                   shape->getObjectType() == PWDiagramObjectTypeView;
        });
    }

    SmallDesign design;
    GModel record;
};

/// No schema takes the empty name, which every lookup reads as no schema: load reads what lies in such a schema in
/// none, with its boxes, relations and views.
TEST(Rules, ANamelessSchemaOfAFileGoesAloneAndWhatItHeldLoadsInNone) {
    NamelessSchema file;
    SmallDesign reader;
    ASSERT_EQ(reader.model.load(file.record), PWStatusSuccess) << reader.model.getLastStatusMessage();
    EXPECT_EQ(reader.model.numberOfModelDBSchema(), 0);
    ASSERT_EQ(reader.model.numberOfModelTables(), 2);
    ASSERT_EQ(reader.model.numberOfModelViews(), 2);
    for (const PWModelTable* table : reader.model.getModelTables()) EXPECT_EQ(table->getModelDBSchema(), nullptr);
    PWDiagram* read = reader.model.getActiveDiagram();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(NamelessSchema::boxesOf(*read), 4);
    EXPECT_EQ(read->getRelations()->size(), 3U);
    ASSERT_EQ(reader.model.getModelRelations().size(), 1U);
    EXPECT_NE(reader.model.getModelRelations()[0]->getSourceTable(), nullptr);
    EXPECT_EQ(snapshotOfReloaded(reader.model), snapshot(reader.model));

    // A name asked for with no schema, or with the empty one, finds what lay in the schema named "".
    PWModel& model = reader.model;
    // The empty name and null have to mean the same to a lookup. Two nulls would be equal as well,
    // so the next line shows that the name really is taken.
    EXPECT_EQ(model.modelTableWithNameAndSchema("u", ""), model.modelTableWithNameAndSchema("u", nullptr));
    EXPECT_FALSE(model.isAvailableTableName("u", "", nullptr));
    EXPECT_EQ(model.cmdCreateModelTable(nullptr, "u", nullptr), PWStatusModelObjectAlreadyExist);

    // A file that holds a name twice, once in each, is refused as the setters refuse it.
    GModel twice = file.record;
    GModelTable* twin = twice.add_table();
    *twin = twice.table(0);
    // The first "u" has an empty schema name and its copy has none at all. Both are read as lying
    // in no schema, so the file holds one name twice there.
    twin->clear_dbschemaname();
    SmallDesign again;
    EXPECT_EQ(again.model.load(twice), PWStatusNameUsedByOtherObject);
}

/// Where names of schemas compare without regard to case, the plain builders, the command and load ask one rule; a
/// change of the rule renames schemas apart, so that each keeps its tables through a save.
TEST(Rules, SchemaNamesOfOtherLetterCaseFollowTheModelsCaseRuleEverywhere) {
    // The case rule is set before any schema is made, so "shop", "Shop" and "SHOP" are one name to
    // this model from the start.
    SmallDesign design(DatabaseTypeMySQL);
    design.model.setModelCaseSensitivity(PWModelCaseInsensitive);
    design.addTable("t", "shop");
    // The command and the plain builder refuse the same name with different statuses; what they
    // share is the rule, not the answer.
    EXPECT_EQ(design.model.cmdCreateModelDBSchema(nullptr, "Shop"), PWStatusModelDBSchemaAlreadyExist);
    EXPECT_EQ(design.model.createModelDBSchema(nullptr, "Shop"), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(design.model.getLastStatus(), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(handedOver(std::make_unique<PWModelDBSchema>(&design.model, "SHOP"),
                         [&](PWModelDBSchema* s) { return design.model.addModelObject(s); }),
              PWStatusNameUsedByOtherObject);
    EXPECT_EQ(design.model.numberOfModelDBSchema(), 1);

    // Without the setting, this model keeps "shop" and "Shop" apart, so it can hold two schemas
    // that the other rule would count as one.
    SmallDesign sensitive(DatabaseTypeMySQL);
    sensitive.addTable("t", "shop");
    sensitive.addTable("t", "Shop");
    ASSERT_EQ(sensitive.model.numberOfModelDBSchema(), 2);
    // The change makes the two names clash. The first schema keeps its name and the second becomes
    // "Shop_copy_1", while the tables, both named "t", stay as they are because their schemas
    // still keep them apart.
    sensitive.model.setModelCaseSensitivity(PWModelCaseInsensitive);
    EXPECT_STREQ(sensitive.model.modelDBSchemaAtIndex(0)->getName(), "shop");
    EXPECT_STREQ(sensitive.model.modelDBSchemaAtIndex(1)->getName(), "Shop_copy_1");
    for (const PWModelTable* table : sensitive.model.getModelTables()) EXPECT_STREQ(table->getName(), "t");
    GModel record;
    ASSERT_EQ(sensitive.model.save(record), PWStatusSuccess);
    SmallDesign reader(DatabaseTypeMySQL);
    ASSERT_EQ(reader.model.load(record), PWStatusSuccess);
    ASSERT_EQ(reader.model.numberOfModelTables(), 2);
    // Had the schemas been saved under names that compare equal, both tables would come back in
    // one schema, with the same name twice.
    EXPECT_NE(reader.model.modelTableAtIndex(0)->getModelDBSchema(),
              reader.model.modelTableAtIndex(1)->getModelDBSchema());
    EXPECT_EQ(snapshotOfReloaded(sensitive.model), snapshot(sensitive.model));
}

/// Tables, views and the children that share their namespace ask one rule, whether made plainly or by command.
TEST(Rules, ATableNameThatAnIndexHoldsIsRefusedByTheCommandAndThePlainBuilderAlike) {
    SmallDesign design;
    PWModelTable* t = design.addTable("t");
    ASSERT_EQ(t->cmdCreateModelIndex(nullptr, "ix"), PWStatusSuccess);
    // Counted before the refused calls, so that a table left behind by one of them shows.
    const int tables = design.model.numberOfModelTables();
    EXPECT_EQ(design.model.cmdCreateModelTable(nullptr, "ix", nullptr), PWStatusModelObjectAlreadyExist);
    EXPECT_EQ(design.model.createModelTable(nullptr, "ix"), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(design.model.createModelView(nullptr, "ix"), PWStatusNameUsedByOtherObject);
    EXPECT_EQ(design.model.numberOfModelTables(), tables);
    EXPECT_EQ(design.model.createModelTable(nullptr, "ix2"), PWStatusSuccess) << "another schema's namespace is free";
}

TEST(Rules, ADiagramNameIsAvailableExactlyWhereTheRuleTakesIt) {
    World world;
    // The last name is two bytes long, a zero byte and an "x". Its length has to be given, since a
    // literal read as a C string would end at the zero byte and arrive as the empty name, which is
    // the first case here.
    for (const std::string& name :
         {std::string(), std::string(world.diagram->getName()), std::string("Third"), std::string("\0x", 2)}) {
        EXPECT_EQ(world.model().isAvailableDiagramName(name),
                  succeeded(rules::diagramName(world.model(), nullptr, name)))
            << name;
    }
    // The loop shows that the two answers agree, which they would also do if both were wrong. This
    // pins one of them down.
    EXPECT_FALSE(world.model().isAvailableDiagramName(""));
}

TEST(Rules, ALineOrArrowDrawnBeyondTheSheetStandsOnItsEdgeAndLoads) {
    // The first pair of points is a line without length at x = 8592, which lies on the eighth
    // page, since seven pages of 1180 units end at 8260. The second has one end far below the
    // sheet, at y = 2^30, and goes through the same steps.
    for (std::vector<_PWPoint> points :
         {std::vector<_PWPoint>{{8592, 40}, {8592, 40}}, std::vector<_PWPoint>{{40, 1 << 30}, {11, 1375}}}) {
        for (const bool arrow : {false, true}) {
            World world;
            PWDiagramLine* line = nullptr;
            PWDiagramArrow* made = nullptr;
            ASSERT_EQ(arrow ? world.diagram->cmdCreateDiagramArrow(&made, &points)
                            : world.diagram->cmdCreateDiagramLine(&line, &points),
                      PWStatusSuccess);
            // An arrow is a line too, so from here on both kinds are checked through the one
            // pointer.
            if (arrow) line = made;
            const _PWSize sheet = world.diagram->getRealSheetSize();
            for (const _PWPoint vertex : *line->getVertices()) {
                // The comparison includes the edge itself, which is where a vertex brought back
                // from beyond the sheet comes to stand.
                EXPECT_TRUE(vertex.x <= sheet.width && vertex.y <= sheet.height);
            }
            GModel record;
            ASSERT_EQ(world.model().save(record), PWStatusSuccess);
            SmallDesign reader;
            EXPECT_EQ(reader.model.load(record), PWStatusSuccess) << (arrow ? "arrow" : "line");
        }
    }
}

/// `createDiagram` and the list that it hands the diagram to ask the name alike, whole.
TEST(Rules, ADiagramMadeWithAZeroByteInItsNameJoinsTheListAndLoads) {
    World world;
    // Indexes count from zero, so the number of diagrams before the call is the index that a newly
    // appended one gets.
    const int diagrams = world.model().numberOfDiagrams();
    PWDiagram* made = nullptr;
    // Passed as a std::string with its length, so the zero byte is part of the name. Cut off at
    // that byte it would be empty, and an empty name is refused.
    ASSERT_EQ(world.model().createDiagram(&made, std::string("\0x", 2)), PWStatusSuccess);
    EXPECT_EQ(world.model().indexOfDiagram(made), diagrams);
    EXPECT_EQ(snapshotOfReloaded(world.model()), snapshot(world.model()));
}

// Asks the paper itself, with no model around it. The refusal has the status that cmdSetPage gives
// for such an orientation, and the paper keeps portrait, which it has from its constructor.
TEST(Rules, APaperRefusesAnOrientationThatNamesNoneAndKeepsItsOwn) {
    PWPaper paper("A4");
    EXPECT_EQ(paper.setPaperOrientation(PWPaperOrientation(77)), PWStatusPaperMarginsTooLarge);
    EXPECT_EQ(paper.getPaperOrientation(), PWPaperOrientationPortrait);
    EXPECT_EQ(paper.setPaperOrientation(PWPaperOrientationLandscape), PWStatusSuccess);
    EXPECT_EQ(paper.getPaperOrientation(), PWPaperOrientationLandscape);
}

/// A column only an older file holds nameless: load reads it under a new column's name, and what lists it in the file
/// (the key, an index, a relation, a connector) lists it still.
TEST(Rules, AFilesNamelessColumnLoadsUnderANewColumnsName) {
    World world;
    PWModelField* keyed = nullptr;
    ASSERT_EQ(world.u->cmdCreateModelField(&keyed, "keyed"), PWStatusSuccess);
    // The column is entered in the key, in an index and as the target of a relation before saving,
    // so its name stands in the file in several places that all have to lead to the same column
    // again.
    ASSERT_EQ(world.u->getModelPrimaryKey()->cmdSetModelFieldPrimaryKey(keyed, true), PWStatusSuccess);
    ASSERT_EQ(world.u->cmdCreateModelIndex(nullptr, "ix_keyed"), PWStatusSuccess);
    PWModelIndex* index = world.u->modelIndexWithName("ix_keyed");
    ASSERT_NE(index, nullptr);
    index->addModelIndexField(keyed);
    PWModelRelation* relation = nullptr;
    ASSERT_EQ(world.model().cmdCreateModelRelation(&relation, "fk_keyed", nullptr, world.t, world.u, false),
              PWStatusSuccess);
    relation->addSourceField(world.column());
    relation->addTargetField(keyed);
    GModel saved;
    ASSERT_EQ(world.model().save(saved), PWStatusSuccess);
    std::string text;
    google::protobuf::TextFormat::PrintToString(saved, &text);
    // Empties each field ending in "name" or "Name" whose whole value is "keyed". The opening
    // quote is part of the pattern, so "ix_keyed" and "fk_keyed" stay and the index and the
    // relation can be looked up by name below.
    text = std::regex_replace(text, std::regex(R"(([nN]ame): "keyed")"), "$1: \"\"");
    GModel record;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &record));

    SmallDesign reader;
    ASSERT_EQ(reader.model.load(record), PWStatusSuccess);
    const PWModelTable* u = reader.model.modelTableWithNameAndSchema("u", nullptr);
    const PWModelField* read = u->modelFieldWithName("Field 1");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(u->modelFieldWithName(""), nullptr);
    // Compares pointers, so the key has to list the very column found by its new name and not
    // another one like it. Any count above zero passes.
    EXPECT_TRUE(std::ranges::count(*u->getModelPrimaryKey()->getModelFields(), read));
    EXPECT_EQ(u->modelIndexWithName("ix_keyed")->modelIndexFieldAtIndex(0)->getField(), read);
    const PWModelRelation* readRelation = reader.model.modelRelationWithNameTableAndSchema("fk_keyed", "t", nullptr);
    ASSERT_NE(readRelation, nullptr);
    // The relation could also load with its column pair dropped, so finding it by name is not
    // enough.
    EXPECT_EQ(readRelation->getTargetFields()->size(), 1U);
    EXPECT_EQ(snapshotOfReloaded(reader.model), snapshot(reader.model));
}

TEST(Rules, ARelationNameHeldInItsNamespaceIsRefusedAtCreationAndTheDerivedOneLoadsAsSaved) {
    struct Case {
        DatabaseType type;
        const char* taken;  ///< By u's foreign key "fk", u's check "ck" or the table "t" itself.
    };
    // In MySQL a foreign key's name is unique in the whole database, in Oracle constraints of
    // different kinds share one namespace, and in SQL Server constraints share theirs with tables.
    // Each case takes a name that is held by one of those.
    for (const auto& [type, taken] :
         {Case{DatabaseTypeMySQL, "fk"}, Case{DatabaseTypeOracle, "ck"}, Case{DatabaseTypeSQLServer, "t"}}) {
        SCOPED_TRACE(taken);
        SmallDesign design(type);
        PWModelTable* t = design.addTable("t");
        PWModelTable* u = design.addTable("u");
        // This foreign key goes from u to t, and the relations below go from t to u. The taken
        // name therefore lies on another table, which a check of the source table alone would
        // miss.
        ASSERT_EQ(design.model.cmdCreateModelRelation(nullptr, "fk", nullptr, u, t, false), PWStatusSuccess);
        ASSERT_EQ(u->cmdCreateModelCheck(nullptr, "ck"), PWStatusSuccess);
        // Drops the steps of the set-up, so an undo count of 0 after the refusal means that the
        // refused command left no step.
        design.model.resetHistory();

        PWModelRelation* relation = nullptr;
        EXPECT_EQ(design.model.cmdCreateModelRelation(&relation, taken, nullptr, t, u, false),
                  PWStatusModelRelationAlreadyExist);
        EXPECT_EQ(design.model.getLastStatus(), PWStatusModelRelationAlreadyExist);
        EXPECT_EQ(design.model.getUndoCount(), 0);
        EXPECT_EQ(design.model.getModelRelations().size(), 1u);

        // With true as the last argument the same request succeeds under a derived name: "fk"
        // becomes "fk_1", "ck" becomes "ck_1" and "t" becomes "t_1".
        ASSERT_EQ(design.model.cmdCreateModelRelation(&relation, taken, nullptr, t, u, true), PWStatusSuccess);
        EXPECT_EQ(relation->nameText(), std::string(taken) + "_1");
        GModel record;
        ASSERT_EQ(design.model.save(record), PWStatusSuccess);
        // Equal bytes show that load takes the derived name as it stands and does not number it a
        // second time.
        EXPECT_EQ(resaved(record), record.SerializeAsString());
    }
}

TEST(Rules, AServerEditionThatNamesNoneLeavesTheOneOfSQLServer) {
    SmallDesign design(DatabaseTypeSQLServer);
    design.model.setServerEdition(ServerEditionAzure);
    design.model.setServerEdition(ServerEdition(99));
    EXPECT_EQ(design.model.getLastStatus(), PWStatusModelInvalidFileFormat);
    EXPECT_EQ(design.model.getServerEdition(), ServerEditionAzure);
    GModel record;
    ASSERT_EQ(design.model.save(record), PWStatusSuccess);
    record.set_serveredition(99);
    // Earlier versions' plain setter took such an edition: load reads the file, with the ordinary edition.
    SmallDesign reader(DatabaseTypeSQLServer);
    // Sets the reader to another edition first, so the ordinary one found after load is what load
    // put there and not what the model happened to have.
    reader.model.setServerEdition(ServerEditionAzure);
    EXPECT_EQ(reader.model.load(record), PWStatusSuccess);
    EXPECT_EQ(reader.model.getServerEdition(), ServerEditionOrdinary);
}

/// Where each table keeps its foreign keys' names apart, two tables may have one each of a name, and a second of one
/// table is read with a number, as rename and creation refuse the name there.
TEST(Rules, AForeignKeyNamedAsAnotherOfItsTableIsReadWithANumber) {
    // Two servers where a foreign key's name has to be unique within its table and not beyond it.
    for (const DatabaseType type : {DatabaseTypePostgreSQL, DatabaseTypeSQLite}) {
        SmallDesign design(type);
        PWModelTable* t = design.addTable("t");
        PWModelTable* u = design.addTable("u");
        ASSERT_EQ(design.model.cmdCreateModelRelation(nullptr, "dup", nullptr, t, u, false), PWStatusSuccess);
        PWModelRelation* other = nullptr;
        ASSERT_EQ(design.model.cmdCreateModelRelation(&other, "dup", nullptr, u, t, false), PWStatusSuccess);
        drawAll(design.model);
        GModel record;
        ASSERT_EQ(design.model.save(record), PWStatusSuccess);
        // The type is passed on, so the reader starts with the database whose rule is under test.
        EXPECT_EQ(resaved(record, type), record.SerializeAsString()) << "one of each table keeps its name";

        *record.add_relation() = record.relation(0);
        SmallDesign repairing(type);
        ASSERT_EQ(repairing.model.load(record), PWStatusSuccess);
        ASSERT_EQ(repairing.model.getModelRelations().size(), 3u);
        EXPECT_EQ(repairing.model.getModelRelations()[2]->nameText(), "dup_1");
        // The table's first foreign key still holds "dup", so the numbered one cannot be renamed
        // back to it. Load and rename agree on this.
        EXPECT_EQ(repairing.model.getModelRelations()[2]->cmdRename("dup", nullptr), PWStatusModelRelationAlreadyExist);
        EXPECT_EQ(snapshotOfReloaded(repairing.model), snapshot(repairing.model));
    }
}

/// A box smaller than the setters make one keeps its stored frame, and writes it again.
TEST(Rules, LoadKeepsAFrameBelowItsLeastSizeAndWritesTheSameBytes) {
    World world;
    GModel record;
    ASSERT_EQ(world.model().save(record), PWStatusSuccess);
    // A size of 1 is below what the setters allow but still positive, so it does not fall under
    // the rule that refuses negative widths.
    boxOf(record).set_width(1), boxOf(record).set_height(1);
    figureOf(record).set_width(1), figureOf(record).set_height(1);
    SmallDesign reader;
    ASSERT_EQ(reader.model.load(record), PWStatusSuccess);
    GModel saved;
    ASSERT_EQ(reader.model.save(saved), PWStatusSuccess);
    EXPECT_EQ(boxOf(saved).width(), 1);
    EXPECT_EQ(figureOf(saved).height(), 1);
    // A second round through load and save must not change the frame either.
    EXPECT_EQ(resaved(saved), saved.SerializeAsString());
}

TEST(Rules, APDFOfPagesBeyondTheSheetWritesOnlyTheSheetsPages) {
    World world;
    TempFolder folder;
    // The limits asked for run from -5 to INT_MAX. Going through such a range page by page would
    // take about two thousand million steps, so the time and the size of the file bound the work
    // from outside.
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner block ends the output's life before the file is read, so whatever it still
        // writes on destruction is in the file by then.
        PWOutputPDF output(&world.model());
        ASSERT_EQ(output.setOutputProperties(world.diagram, 0, 0, -5, INT_MAX, folder.file("all.pdf").c_str()),
                  PWStatusSuccess);
        output.paint();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_LT(readFile(folder.file("all.pdf")).size(), 1'000'000u);
}

/// A child taken out of its table stays with the caller when it is handed to the model, which holds no child.
TEST(Rules, TheModelRefusesAChildAndLeavesItToTheCaller) {
    World w;
    PWModelTrigger* trigger = nullptr;
    PWModelIndex* index = nullptr;
    // Both children are made in the table and then removed from it, which leaves them alive and
    // without an owner. Each has to be wrapped in a unique_ptr afterwards so that it is freed.
    ASSERT_EQ(w.t->createModelTrigger(&trigger, "tr"), PWStatusSuccess);
    ASSERT_EQ(w.t->createModelIndex(&index, "ix2"), PWStatusSuccess);
    ASSERT_EQ(w.t->removeModelTrigger(trigger), PWStatusSuccess);
    ASSERT_EQ(w.t->removeModelIndex(index), PWStatusSuccess);
    // The pointer is of the base type, so the model has to tell from the object itself that it is
    // a trigger and answer with the trigger's status. added() then frees the refused object.
    EXPECT_EQ(added(w, std::unique_ptr<PWModelObject>(trigger)), PWStatusModelTriggerNotExist);
    // insertModelObject is a second way into the model. `kept` holds the index through the call
    // and frees it at the end of the test, which would free it twice if the model had kept it.
    std::unique_ptr<PWModelObject> kept(index);
    EXPECT_EQ(w.model().insertModelObject(kept.get(), 0), PWStatusModelIndexNotExist);
}

}  // namespace
}  // namespace plotweave::test
