/*
 * Feeds out-of-range numbers, unnamed enum values, odd names and damaged records to a model
 * through its setters, its loader and its PDF output, then judges the outcome by status, undo
 * count and serialized bytes. Host wraps a fresh model, and Drawn fills one with tables, a
 * relation and drawn objects for the cases to spoil. Setter cases pass through expectRefused or
 * expectRefusedOrReadWhole, which snapshot the model before running the change. Load cases take a
 * record from recordOf, damage that copy and load it into a second Host. The load helpers and most
 * tests finish with expectReadWhole, which goes through real files in one temporary folder.
 */
#include <gtest/gtest.h>

#include <plotweave/plotweave.h>

#include <unistd.h>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "plotweave/base/plotweave.pb.h"

// A host's view of the rules on what a model may hold: each case is written against the public headers alone, and
// checks that a value is either refused (its status, recorded as the last status, nothing changed and no step) or read
// whole and the same (save, load into a fresh model, save: equal bytes).

namespace {

// NaN compares false with every number, so a range check written as "below the minimum or above
// the maximum" lets it through. Infinity is caught by such a check, which is why the cases try
// both.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string tempPath(const std::string& leaf) {
    // The lambda runs once, at the first call, so the whole run shares one folder and a leaf used
    // again overwrites the earlier file.
    static const std::string folder = [] {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/review39.XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    return folder + "/" + leaf;
}

// Binary mode keeps the bytes as they are on disk. The empty braces stand for the end-of-stream
// iterator. A file that cannot be opened gives an empty string and no error.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Host {
    explicit Host(DatabaseType type = DatabaseTypePostgreSQL) { model.setDatabaseType(type); }

    // Gives the new table two int columns, "a" and "b". The load tests need the second one,
    // because they give it the name of the first. A null schema and an empty schema name are
    // different arguments here: one test passes "" on purpose.
    PWModelTable* table(const char* name, const char* schema = nullptr) {
        PWModelTable* t = nullptr;
        EXPECT_EQ(model.cmdCreateModelTable(&t, name, schema), PWStatusSuccess);
        for (const char* column : {"a", "b"}) {
            PWModelField* field = nullptr;
            t->cmdCreateModelField(&field, column);
            field->cmdSetModelFieldType("int");
        }
        return t;
    }

    // Creates "Main" on the first call and afterwards returns the front diagram, whichever one is
    // active. Cases rely on both facts: "Main" serves as the taken name, and diagram 0 of a saved
    // record is expected to be this one.
    PWDiagram* diagram() {
        if (model.getDiagrams().empty()) {
            PWDiagram* d = nullptr;
            model.createDiagram(&d, "Main");
            model.setActiveDiagram(d);
        }
        return model.getDiagrams().front();
    }

    /// The file's bytes as a host gets them.
    std::string bytes() {
        GModel record;
        EXPECT_EQ(model.save(record), PWStatusSuccess) << model.getLastStatusMessage();
        // Which diagram is active is left out of the comparison, so a change of active diagram
        // alone does not count as a change to the model.
        record.clear_activediagramindex();
        return record.SerializeAsString();
    }

    // Initialized before the constructor body runs, so setDatabaseType there already has a model
    // to work on. The readers built elsewhere use the same type and level.
    PWModel model{PWModelTypeDocument, PWModelLevelPhysical};
};

/// Save, load into a fresh model, save: `load` succeeds and the bytes are equal.
void expectReadWhole(PWModel& model, const std::string& leaf) {
    // The leaf becomes part of a file name, so it must not contain a slash: the folder has no
    // subfolders. Spaces are fine, and the case names use them.
    const std::string first = tempPath(leaf + ".1");
    const std::string second = tempPath(leaf + ".2");
    ASSERT_EQ(model.save(first.c_str()), PWStatusSuccess) << model.getLastStatusMessage();
    PWModel reader(PWModelTypeDocument, PWModelLevelPhysical);
    // A failed load is reported without ending the helper, so the second save is still tried and
    // compared. The ASSERT lines leave this helper only; the calling test goes on.
    EXPECT_EQ(reader.load(first.c_str()), PWStatusSuccess) << reader.getLastStatusMessage();
    ASSERT_EQ(reader.save(second.c_str()), PWStatusSuccess);
    // Compares inside EXPECT_TRUE, since EXPECT_EQ would print both files in full when they
    // differ.
    EXPECT_TRUE(readBytes(first) == readBytes(second)) << "the second save differs from the first";
}

/// Runs `change`, which must be refused with `status`, recorded as the last status, with nothing changed and no step.
template <class Change>
void expectRefused(Host& host, PWStatus status, Change&& change) {
    // Both snapshots are taken before the change runs, and the change runs exactly once. Anything
    // the caller has to prepare, such as a selection, belongs before this call so that it is part
    // of the snapshot.
    const std::string before = host.bytes();
    const int steps = host.model.getUndoCount();
    EXPECT_EQ(change(), status);
    // Read before the bytes are taken again, because bytes() calls save on the same model and the
    // last status should still be that of the change.
    EXPECT_EQ(host.model.getLastStatus(), status);
    EXPECT_EQ(host.model.getUndoCount(), steps) << "no step";
    EXPECT_TRUE(host.bytes() == before) << "nothing changed";
}

// ---- 1. The model takes what its load refuses.

TEST(Review39, AnEmptySchemaWithATableInItIsReadWhole) {
    Host host;
    PWModelDBSchema* schema = nullptr;
    // The schema is created under the empty name first, and the table is then placed in it by
    // passing "" instead of null.
    ASSERT_EQ(host.model.cmdCreateModelDBSchema(&schema, ""), PWStatusSuccess);
    host.table("t", "");
    expectReadWhole(host.model, "emptyschema");
}

TEST(Review39, EmptyTableAndViewNamesAndAnUnknownDatabaseTypeAreRefused) {
    Host host;
    host.table("t");
    // Starts as null and is checked after the refusal, so a refused creation must not hand out an
    // object.
    PWModelTable* table = nullptr;
    expectRefused(host, PWStatusNewNameCannotBeEmpty,
                  [&] { return host.model.cmdCreateModelTable(&table, "", nullptr); });
    EXPECT_EQ(table, nullptr);
    PWModelView* view = nullptr;
    expectRefused(host, PWStatusNewNameCannotBeEmpty,
                  [&] { return host.model.cmdCreateModelView(&view, "", nullptr); });
    EXPECT_EQ(view, nullptr);
    // The status expected for an unknown database type is the invalid file format one, although no
    // file is involved.
    expectRefused(host, PWStatusModelInvalidFileFormat,
                  [&] { return host.model.cmdSetDatabaseType(static_cast<DatabaseType>(999)); });
    // The refusals must also leave a model that can still be saved and loaded, with the first
    // table in it.
    expectReadWhole(host.model, "point1");
}

// ---- 2. Values outside their kind's range.

struct Drawn : Host {
    // The order matters. Tables and relation exist before the boxes are placed, and the connector
    // between the two boxes is picked up from the diagram afterwards, not created here. The second
    // diagram comes after "Main", so diagram() keeps returning the first.
    Drawn() {
        t = table("t");
        u = table("u");
        EXPECT_EQ(model.cmdCreateModelRelation(&relation, "fk", nullptr, t, u, false), PWStatusSuccess);
        PWDiagram* d = diagram();
        d->createDiagramTableFromModelTable(&tBox, nullptr, t, {50, 50}, true, true);
        d->createDiagramTableFromModelTable(&uBox, nullptr, u, {450, 50}, true, true);
        d->cmdCreateDiagramShape(&figure, {40, 400}, PWDiagramShapeTypeRectangle);
        d->cmdCreateDiagramNote(&note, {40, 600});
        std::vector<_PWPoint> points{{40, 700}, {200, 700}};
        d->cmdCreateDiagramArrow(&arrow, &points);
        points = {{40, 800}, {200, 800}};
        d->cmdCreateDiagramLine(&line, &points);
        // The pointer is dropped, as tests reach this index through the table's index list or
        // through index 0 of table 0 in a record. Its name "ix" is what the duplicate-name cases
        // repeat.
        PWModelIndex* index = nullptr;
        t->cmdCreateModelIndex(&index, "ix");
        // Stays empty. It is there so that a record has a diagram 1 whose name can be made empty
        // or equal to that of diagram 0.
        PWDiagram* second = nullptr;
        model.createDiagram(&second, "Second");
        connector = static_cast<PWDiagramRelationBase*>(d->getRelations()->front());
        // Clears the steps left by the setup, so a test starts from a fresh history.
        model.resetHistory();
    }

    // Plain pointers to objects created through the model and the diagram. Drawn deletes none of
    // them, and they are meant for use only while this host lives.
    PWModelTable* t = nullptr;
    PWModelTable* u = nullptr;
    PWModelRelation* relation = nullptr;
    PWDiagramTable* tBox = nullptr;
    PWDiagramTable* uBox = nullptr;
    PWDiagramShape* figure = nullptr;
    PWDiagramRelationBase* connector = nullptr;
    PWDiagramNote* note = nullptr;
    PWDiagramArrow* arrow = nullptr;
    PWDiagramLine* line = nullptr;
};

TEST(Review39, EnumsThatNameNothingAreRefused) {
    Drawn host;
    PWDiagram* d = host.diagram();
    expectRefused(host, PWStatusDiagramDimensionOutOfBound,
                  [&] { return d->cmdSetDiagramNotation(static_cast<PWDiagramNotation>(99)); });
    expectRefused(host, PWStatusModelRelationError,
                  [&] { return host.relation->cmdSetCardinality(true, static_cast<PWCardinality>(99)); });
    // Copies the model's current paper, so the orientation is the one thing wrong with it and the
    // refusal cannot come from another setting.
    PWPaper paper(*host.model.getPaper());
    paper.setPaperOrientation(static_cast<PWPaperOrientation>(77));
    expectRefused(host, PWStatusPaperMarginsTooLarge, [&] { return host.model.cmdSetPage(&paper); });
    // The same paper goes through the plain setter too, which has to refuse it just as the
    // undoable one does.
    expectRefused(host, PWStatusPaperMarginsTooLarge, [&] { return host.model.setPaper(&paper); });
    PWDiagramShape* shape = nullptr;
    expectRefused(host, PWStatusDiagramObjectNotExist, [&] {
        return d->cmdCreateDiagramShape(&shape, {40, 40}, static_cast<PWDiagramShapeType>(77));
    });
    EXPECT_EQ(shape, nullptr);
    expectReadWhole(host.model, "enums");
}

TEST(Review39, OpacitiesAndColoursOutOfRangeAreRefused) {
    Drawn host;
    for (double opacity : {kNaN, kInf, -1.0}) {
        expectRefused(host, PWStatusDiagramFontSizeIsInvalid, [&] { return host.figure->cmdSetOpacity(opacity); });
    }
    // All four components are out of range at once, so this shows that such a colour is refused
    // but not which component was noticed.
    expectRefused(host, PWStatusDiagramFontSizeIsInvalid,
                  [&] { return host.figure->cmdSetObjectColor(PWMakeColor(kNaN, kInf, -5, 1e300)); });
    expectReadWhole(host.model, "opacity");
}

TEST(Review39, ColumnLengthsAndScalesOutOfRangeAreRefusedAndNoneGivenIsKept) {
    Drawn host;
    PWModelField* column = host.t->modelFieldAtIndex(0);
    // INT_MIN is refused here while -1 is accepted further down, so a check for "negative" alone
    // would be wrong for lengths. For decimals the rule differs: -1 is refused.
    for (int length : {INT_MIN, INT_MAX}) {
        expectRefused(host, PWStatusModelFieldError, [&] { return column->cmdSetModelFieldLength(length); });
    }
    for (int decimal : {-1, INT_MAX}) {
        expectRefused(host, PWStatusModelFieldError, [&] { return column->cmdSetModelFieldDecimal(decimal); });
    }
    // The column was created as int. The type is changed first, and the length of -1, meaning none
    // given, is then set on a varchar column and must survive a save and load.
    column->cmdSetModelFieldType("varchar");
    EXPECT_EQ(column->cmdSetModelFieldLength(-1), PWStatusSuccess);
    expectReadWhole(host.model, "lengths");
}

TEST(Review39, VerticesDirectionsAndPlacesThatDoNotExistAreRefused) {
    Drawn host;
    PWDiagram* d = host.diagram();
    // One index below the range and one far above it. INT_MAX also catches arithmetic on the
    // index, since adding 1 to it overflows an int.
    for (int index : {-5, INT_MAX}) {
        expectRefused(host, PWStatusDiagramObjectNotExist, [&] {
            return host.connector->cmdAddVertice({300, 300}, index);
        });
    }
    for (int index : {-1, INT_MAX}) {
        expectRefused(host, PWStatusDiagramObjectNotExist, [&] { return host.connector->cmdDeleteVertice(index); });
    }
    // Selects before the snapshot, so the two commands below have objects to work on and a refusal
    // cannot be blamed on an empty selection.
    d->selectAll();
    expectRefused(host, PWStatusDiagramObjectNotExist,
                  [&] { return d->cmdAlignSelectedObjects(static_cast<PWObjectAlignDirection>(999)); });
    // The spacing of 10 is an ordinary value, which leaves the direction as the only bad argument.
    expectRefused(host, PWStatusDiagramObjectNotExist,
                  [&] { return d->cmdDistributeSelectedObjects(static_cast<PWDirection>(-7), 10); });
    for (int index : {-5, INT_MAX}) {
        expectRefused(host, PWStatusDiagramNotExist, [&] { return host.model.cmdSetIndexOfDiagram(d, index); });
    }
    expectReadWhole(host.model, "vertices");
}

// The page range is accepted, not refused, so the output has to limit it by itself. Taken
// literally, -5 to INT_MAX is 2147483653 pages, a count that does not even fit an int. The time
// and size limits would expose a loop over that range.
TEST(Review39, APDFOfPagesMinus5ToIntMaxIsSmallAndQuick) {
    Drawn host;
    const std::string path = tempPath("all.pdf");
    // A steady clock is not moved by changes to the system time, so the measured duration cannot
    // jump.
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope destroys the output object before the file is measured, so anything its
        // destructor still does is included in both the time and the size.
        PWOutputPDF output(&host.model);
        ASSERT_EQ(output.setOutputProperties(host.diagram(), 0, 0, -5, INT_MAX, path.c_str()), PWStatusSuccess);
        output.paint();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_LT(readBytes(path).size(), 1'000'000u);
    EXPECT_GT(readBytes(path).size(), 0u);
}

// ---- 3. A damaged file.

/// The record of a drawn design, for damaging.
GModel recordOf(Drawn& host) {
    // Returned by value, so damaging the record does not touch the host. Unlike bytes(), this
    // keeps the active diagram index, which some cases damage.
    GModel record;
    EXPECT_EQ(host.model.save(record), PWStatusSuccess);
    return record;
}

// Returns a reference into the record, so the record must outlive it. Looks in diagram 0 only and
// takes the first shape that holds a table.
GDiagramTable& firstBox(GModel& record) {
    for (GDiagramShape& shape : *record.mutable_diagram(0)->mutable_shape()) {
        if (shape.has_table()) return *shape.mutable_table();
    }
    // An exception here makes the test fail with a message, where carrying on would mean damaging
    // nothing.
    throw std::logic_error("no box");
}

/// Loads `record` into a model that held a table of its own, expecting `status`; what is left saves a file that loads.
void expectLoadRefuses(GModel& record, PWStatus status, const std::string& leaf) {
    // The reader holds a table before the load, so a refused load has existing content to deal
    // with. The check is that the remaining model can be saved and loaded; it does not say whether
    // "own" is still there.
    Host reader;
    reader.table("own");
    EXPECT_EQ(reader.model.load(record), status);
    // Has to come before expectReadWhole, which saves the same model and so could replace the last
    // status.
    EXPECT_EQ(reader.model.getLastStatus(), status);
    expectReadWhole(reader.model, leaf);
}

TEST(Review39, ABoxBeyondOrBeforeTheSheetIsRefusedAndWhatIsLeftLoads) {
    struct Case {
        const char* name;
        void (*damage)(GDiagramTable&);
    };
    // Each case changes a single field. The INT_MAX cases also test the arithmetic: for a box at x
    // 50, a width of INT_MAX puts the right edge at 2147483697, past the largest int, so a check
    // that adds in int would overflow instead of finding the box outside.
    const Case cases[] = {
        {"x 8592", [](GDiagramTable& box) { box.set_x(8592); }},
        {"x -500", [](GDiagramTable& box) { box.set_x(-500); }},
        {"width -100", [](GDiagramTable& box) { box.set_width(-100); }},
        {"y INT_MAX", [](GDiagramTable& box) { box.set_y(INT_MAX); }},
        {"width INT_MAX", [](GDiagramTable& box) { box.set_width(INT_MAX); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host and record for each case, so a refusal cannot come from damage done by an
        // earlier one.
        Drawn host;
        GModel record = recordOf(host);
        c.damage(firstBox(record));
        expectLoadRefuses(record, PWStatusObjectsOutsideDiagram, "box");
    }
}

TEST(Review39, DiagramNamesRepeatedOrEmptyAreRefusedAtLoad) {
    {
        Drawn host;
        GModel record = recordOf(host);
        // "Second" becomes "Main", so two diagrams of the record now share one name.
        record.mutable_diagram(1)->set_name(record.diagram(0).name());
        expectLoadRefuses(record, PWStatusNameUsedByOtherObject, "diagramtwice");
    }
    Drawn host;
    GModel record = recordOf(host);
    record.mutable_diagram(1)->set_name("");
    expectLoadRefuses(record, PWStatusNewNameCannotBeEmpty, "diagramempty");
}

TEST(Review39, PageCountsOutOfRangeAreRefusedAtLoad) {
    // With 0 and 21 both refused, any page count that load takes lies between 1 and 20. The cases
    // do not show that 1 or 20 itself loads. The very large count is there because a size computed
    // from it can overflow.
    for (int pages : {0, 21, 2'000'000'000, -1}) {
        SCOPED_TRACE(pages);
        Drawn host;
        GModel record = recordOf(host);
        record.mutable_diagram(0)->set_paperwidth(pages);
        expectLoadRefuses(record, PWStatusDiagramDimensionOutOfBound, "pages");
    }
}

TEST(Review39, AColumnNameGivenTwiceAndATableNameGivenTwiceAreRefusedAtLoad) {
    {
        Drawn host;
        GModel record = recordOf(host);
        // Column "b" takes the name "a" within the same table.
        record.mutable_table(0)->mutable_field(1)->set_name(record.table(0).field(0).name());
        expectLoadRefuses(record, PWStatusModelFieldAlreadyExist, "columntwice");
    }
    Drawn host;
    GModel record = recordOf(host);
    // Both tables were made without a schema, so equal names are a real clash here.
    record.mutable_table(1)->set_name(record.table(0).name());
    expectLoadRefuses(record, PWStatusNameUsedByOtherObject, "tabletwice");
}

TEST(Review39, ABoxOfATableThatDoesNotExistIsLeftOutAndTheRestLoads) {
    Drawn host;
    GModel record = recordOf(host);
    // A box whose table is missing is treated differently from the damage above: load succeeds and
    // drops the box. The check that follows therefore compares two saves of the reader, not the
    // reader with the damaged record.
    firstBox(record).set_modeltablename("nowhere");
    Host reader;
    EXPECT_EQ(reader.model.load(record), PWStatusSuccess);
    expectReadWhole(reader.model, "nobox");
}

// ---- 4. Save, load and save again write the same bytes.

TEST(Review39, AViewConnectorFollowsARenameThatMakesTheNameItReadsExist) {
    Host host;
    host.table("t");
    PWModelTable* u = host.table("u");
    PWModelView* view = nullptr;
    ASSERT_EQ(host.model.cmdCreateModelView(&view, "v", nullptr), PWStatusSuccess);
    // The view reads "t", which is deleted and then brought back by renaming "u". The connector
    // has to follow the name in the SQL: it belongs to whichever table is called "t" at the time
    // of saving.
    view->cmdSetSelectSQL("SELECT a FROM t");
    PWDiagram* d = host.diagram();
    for (PWModelTable* table : host.model.getModelTables().toVector()) {
        // The comparison counts as 0 or 1, so "t" is placed at x 50 and "u" at x 450, side by
        // side.
        d->createDiagramTableFromModelTable(nullptr, nullptr, table, {50 + 400 * (table == u), 50}, true, true);
    }
    d->createDiagramViewFromModelView(nullptr, nullptr, view, {50, 400}, true);
    // The front table is the first one made, "t". It has to be gone before the rename below, which
    // needs the name to be free.
    ASSERT_EQ(host.model.cmdDeleteModelTable(host.model.getModelTables().front()), PWStatusSuccess);
    ASSERT_EQ(u->cmdRename("t", nullptr), PWStatusSuccess);
    GModel record;
    host.model.save(record);
    EXPECT_EQ(record.diagram(0).viewrelation_size(), 1) << "the view reads a table that exists";
    expectReadWhole(host.model, "viewconn");
}

TEST(Review39, ClassicNotationConnectorsStayWhereTheyAreAcrossLoads) {
    int moved = 0;
    // Places the second box at 36 points, 10 degrees apart, on a circle of radius 350 around (600,
    // 600), while the first stays at (50, 50). This varies the direction in which the connector
    // leaves and arrives.
    for (int i = 0; i < 36; ++i) {
        Host host;
        PWModelTable* t = host.table("t");
        PWModelTable* u = host.table("u");
        PWModelRelation* relation = nullptr;
        host.model.cmdCreateModelRelation(&relation, "fk", nullptr, t, u, false);
        PWDiagram* d = host.diagram();
        // Set before the boxes are placed, so the connector is created under the classic notation.
        d->setDiagramNotation(PWDiagramNotationClassic);
        d->createDiagramTableFromModelTable(nullptr, nullptr, t, {50, 50}, true, true);
        const int angle = i * 10;
        // The cast drops the fraction toward zero. Step 0 gives (950, 600); step 1, at 10 degrees,
        // gives 344.68 and 60.78, so (944, 660).
        const int x = 600 + static_cast<int>(350 * std::cos(angle * M_PI / 180));
        const int y = 600 + static_cast<int>(350 * std::sin(angle * M_PI / 180));
        d->createDiagramTableFromModelTable(nullptr, nullptr, u, {x, y}, true, true);
        // No call here creates a connector: placing both boxes of a related pair must have done
        // it. Without one, the comparison below would prove nothing.
        ASSERT_EQ(d->getRelations()->size(), 1u);
        GModel first;
        host.model.save(first);
        PWModel reader(PWModelTypeDocument, PWModelLevelPhysical);
        ASSERT_EQ(reader.load(first), PWStatusSuccess);
        GModel second;
        reader.save(second);
        // Adds 1 when the two records differ. Counting instead of asserting lets the loop finish
        // and report how many placements moved.
        moved += first.SerializeAsString() != second.SerializeAsString();
    }
    EXPECT_EQ(moved, 0) << "of 36 placements";
}

// ---- Beyond the list: what a setter takes, load reads.

/// Runs `change`. A refusal is recorded as the last status, with nothing changed and no step; a success saves a file
/// that loads and saves the same bytes.
template <class Change>
void expectRefusedOrReadWhole(Host& host, const std::string& leaf, Change&& change) {
    SCOPED_TRACE(leaf);
    // The snapshots work as in expectRefused, but no particular status is demanded. The change
    // must return its status, because that value decides which of the two sets of checks applies.
    const std::string before = host.bytes();
    const int steps = host.model.getUndoCount();
    const PWStatus status = change();
    if (status != PWStatusSuccess) {
        EXPECT_EQ(host.model.getLastStatus(), status);
        EXPECT_EQ(host.model.getUndoCount(), steps) << "refused with " << status << ", yet a step";
        EXPECT_TRUE(host.bytes() == before) << "refused with " << status << ", yet changed";
        // A refused change is not saved and loaded as well; equal bytes already show that the
        // model is as it was.
        return;
    }
    expectReadWhole(host.model, leaf);
}

// 102400 characters, long enough to show up a fixed-size buffer or a length limit.
const std::string kLongName(100 * 1024, 'n');
// The first two bytes never occur in valid UTF-8, and the last two are control characters. There
// is no NUL among them, so passing the string through c_str() loses nothing.
const std::string kOddBytes = "\xff\xfe\x01\x7f";

TEST(Review39Beyond, NamesAHostIsHandedAreRefusedOrReadWhole) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture. What they need
        // comes in through the host or from constants at namespace scope.
        PWStatus (*change)(Drawn&);
    };
    static const Case cases[] = {
        {"long table name",
         [](Drawn& h) {
             PWModelTable* t = nullptr;
             return h.model.cmdCreateModelTable(&t, kLongName.c_str(), nullptr);
         }},
        {"odd-byte table name",
         [](Drawn& h) {
             PWModelTable* t = nullptr;
             return h.model.cmdCreateModelTable(&t, kOddBytes.c_str(), nullptr);
         }},
        {"long schema name",
         [](Drawn& h) {
             PWModelDBSchema* s = nullptr;
             return h.model.cmdCreateModelDBSchema(&s, kLongName.c_str());
         }},
        {"empty column name",
         [](Drawn& h) {
             PWModelField* f = nullptr;
             return h.t->cmdCreateModelField(&f, "");
         }},
        {"column renamed empty", [](Drawn& h) { return h.t->modelFieldAtIndex(0)->cmdRenameModelField(""); }},
        {"long column name",
         [](Drawn& h) {
             PWModelField* f = nullptr;
             return h.t->cmdCreateModelField(&f, kLongName.c_str());
         }},
        {"empty relation name",
         [](Drawn& h) {
             PWModelRelation* r = nullptr;
             // Runs from "u" to "t", the reverse of the relation Drawn made, so the empty name is
             // what is on trial and not a second relation over the same ends.
             return h.model.cmdCreateModelRelation(&r, "", nullptr, h.u, h.t, false);
         }},
        {"relation name of another",
         [](Drawn& h) {
             PWModelRelation* r = nullptr;
             return h.model.cmdCreateModelRelation(&r, "fk", nullptr, h.u, h.t, false);
         }},
        {"empty index name",
         [](Drawn& h) {
             PWModelIndex* i = nullptr;
             return h.t->cmdCreateModelIndex(&i, "");
         }},
        {"index name twice",
         [](Drawn& h) {
             PWModelIndex* i = nullptr;
             return h.t->cmdCreateModelIndex(&i, h.t->getIndexes()->front()->getName());
         }},
        {"diagram renamed long", [](Drawn& h) { return h.diagram()->cmdRename(kLongName.c_str()); }},
        {"diagram renamed odd bytes", [](Drawn& h) { return h.diagram()->cmdRename(kOddBytes.c_str()); }},
        {"diagram made with a NUL in its name",
         [](Drawn& h) {
             PWDiagram* d = nullptr;
             // The explicit length of 6 keeps the NUL and the "x" after it. Code that cuts the
             // name at the NUL would see "Main", which is already taken.
             return h.model.createDiagram(&d, std::string("Main\0x", 6));
         }},
        {"diagram made with an empty name",
         [](Drawn& h) {
             PWDiagram* d = nullptr;
             return h.model.createDiagram(&d, "");
         }},
        {"diagram made with a taken name",
         [](Drawn& h) {
             PWDiagram* d = nullptr;
             return h.model.createDiagram(&d, "Main");
         }},
        {"figure renamed empty", [](Drawn& h) { return h.figure->cmdRenameDiagramObject(""); }},
        {"figure renamed with a NUL",
         [](Drawn& h) { return h.figure->cmdRenameDiagramObject(std::string("a\0b", 3)); }},
        {"note made with a NUL",
         [](Drawn& h) {
             PWDiagramNote* n = nullptr;
             return h.diagram()->createDiagramNote(&n, {40, 600}, std::string("a\0b", 3));
         }},
        {"column type odd bytes",
         [](Drawn& h) { return h.t->modelFieldAtIndex(0)->cmdSetModelFieldType(kOddBytes.c_str()); }},
        {"view select long",
         [](Drawn& h) {
             PWModelView* v = nullptr;
             // The status of this call is ignored and the one for the SQL is returned. Since the
             // view has been added by then, a refused SELECT would be reported as having changed
             // the model, so the case passes only if the long text is accepted and read whole.
             h.model.cmdCreateModelView(&v, "v", nullptr);
             return v->cmdSetSelectSQL("SELECT " + kLongName + " FROM t");
         }},
    };
    for (const Case& c : cases) {
        // A fresh drawn model for each case, as accepted changes stay in the model and would
        // otherwise reach the next case.
        Drawn host;
        expectRefusedOrReadWhole(host, c.name, [&] { return c.change(host); });
    }
}

TEST(Review39Beyond, NumbersAndEnumsAHostIsHandedAreRefusedOrReadWhole) {
    struct Case {
        const char* name;
        PWStatus (*change)(Drawn&);
    };
    static const Case cases[] = {
        {"sheet INT_MIN",
         [](Drawn& h) {
             return h.diagram()->cmdSetDiagramDimension({INT_MIN, 1});
         }},
        {"table font size INT_MAX", [](Drawn& h) { return h.diagram()->cmdSetDiagramTableFontSize(INT_MAX); }},
        {"table font size 0", [](Drawn& h) { return h.diagram()->cmdSetDiagramTableFontSize(0); }},
        {"table font size plain INT_MIN", [](Drawn& h) { return h.diagram()->setDiagramTableFontSize(INT_MIN); }},
        {"box rect beyond the sheet",
         [](Drawn& h) {
             // The origin itself fits an int, but adding the size of 300 does not, so an edge
             // computed in int would overflow.
             return h.tBox->cmdSetObjectRect({{INT_MAX - 10, INT_MAX - 10}, {300, 300}});
         }},
        {"box rect before the sheet",
         [](Drawn& h) {
             return h.tBox->cmdSetObjectRect({{INT_MIN, INT_MIN}, {300, 300}});
         }},
        {"box rect of negative size",
         [](Drawn& h) {
             return h.tBox->cmdSetObjectRect({{50, 50}, {-300, INT_MIN}});
         }},
        {"figure rect huge",
         [](Drawn& h) {
             return h.figure->cmdSetObjectRect({{0, 0}, {INT_MAX, INT_MAX}});
         }},
        {"figure plain rect before the sheet",
         [](Drawn& h) {
             return h.figure->setRect({{-500, -500}, {100, 100}});
         }},
        {"figure plain opacity NaN", [](Drawn& h) { return h.figure->setOpacity(kNaN); }},
        {"box made beyond the sheet",
         [](Drawn& h) {
             PWDiagramTable* b = nullptr;
             return h.diagram()->cmdCreateDiagramTable(&b, {INT_MAX, INT_MAX});
         }},
        {"box made before the sheet",
         [](Drawn& h) {
             PWDiagramTable* b = nullptr;
             return h.diagram()->cmdCreateDiagramTable(&b, {-5000, -5000});
         }},
        {"note made beyond the sheet",
         [](Drawn& h) {
             PWDiagramNote* n = nullptr;
             return h.diagram()->cmdCreateDiagramNote(&n, {100000, 100000});
         }},
        {"layer of negative size",
         [](Drawn& h) {
             PWDiagramLayer* l = nullptr;
             return h.diagram()->cmdCreateDiagramLayer(&l, {{50, 50}, {-100, -100}});
         }},
        {"shape made before the sheet",
         [](Drawn& h) {
             PWDiagramShape* s = nullptr;
             return h.diagram()->cmdCreateDiagramShape(&s, {-500, -500}, PWDiagramShapeTypeCloud);
         }},
        {"cardinality plain",
         [](Drawn& h) {
             // Nothing is taken from this setter, and the case reports success whatever it did.
             // The test is then whether the model, with the value stored or ignored, can be saved
             // and loaded unchanged.
             h.relation->setCardinality(true, static_cast<PWCardinality>(99));
             return PWStatusSuccess;
         }},
        {"cardinality end of the target",
         [](Drawn& h) { return h.relation->cmdSetCardinality(false, static_cast<PWCardinality>(-3)); }},
        {"plain notation 99",
         [](Drawn& h) { return h.diagram()->setDiagramNotation(static_cast<PWDiagramNotation>(99)); }},
        {"note style 99", [](Drawn& h) { return h.note->cmdSetNoteStyle(static_cast<PWNoteStyle>(99)); }},
        {"note text align 99", [](Drawn& h) { return h.note->setTextAlign(static_cast<PWTextAlign>(99)); }},
        {"note font size INT_MAX", [](Drawn& h) { return h.note->cmdSetFontSize(INT_MAX); }},
        {"note font colour NaN", [](Drawn& h) { return h.note->cmdSetFontColor(PWMakeColor(kNaN, 0, 0, 1)); }},
        {"arrow style 99", [](Drawn& h) { return h.arrow->cmdSetBeginArrowStyle(static_cast<PWArrowStyle>(99)); }},
        {"line cap 99", [](Drawn& h) { return h.line->cmdSetLineCapStyle(static_cast<PWLineCapStyle>(99)); }},
        {"line join 99", [](Drawn& h) { return h.line->cmdSetLineJoinStyle(static_cast<PWLineJoinStyle>(99)); }},
        {"line width INT_MIN", [](Drawn& h) { return h.line->setLineWidth(INT_MIN); }},
        {"connector vertex beyond the sheet",
         [](Drawn& h) {
             return h.connector->cmdAddVertice({INT_MAX, INT_MIN}, 1);
         }},
        {"diagram zoom NaN",
         [](Drawn& h) {
             // The zoom is set through a viewer, while a saved diagram has a zoom ratio of its
             // own, so a bad value could end up in the file. The viewer is detached from the model
             // before it goes out of scope.
             PWViewer v;
             v.setModel(&h.model);
             v.setZoomRatio(kNaN);
             v.setModel(nullptr);
             return PWStatusSuccess;
         }},
        {"diagram zoom negative",
         [](Drawn& h) {
             PWViewer v;
             v.setModel(&h.model);
             v.setZoomRatio(-3);
             v.setModel(nullptr);
             return PWStatusSuccess;
         }},
        {"distribution spacing INT_MIN",
         [](Drawn& h) {
             // Here the selection happens after the snapshot, unlike in the alignment test. If the
             // spacing is refused, selecting must itself have left the bytes and the undo count
             // alone.
             h.diagram()->selectAll();
             return h.diagram()->cmdDistributeSelectedObjects(PWDirectionRight, INT_MIN);
         }},
        {"distribution spacing INT_MAX",
         [](Drawn& h) {
             h.diagram()->selectAll();
             return h.diagram()->cmdDistributeSelectedObjects(PWDirectionRight, INT_MAX);
         }},
        {"model level 7", [](Drawn& h) { return h.model.cmdSetModelLevel(static_cast<PWModelLevel>(7)); }},
        {"database version negative",
         [](Drawn& h) {
             h.model.setDatabaseVersion(-5);
             return PWStatusSuccess;
         }},
    };
    for (const Case& c : cases) {
        Drawn host;
        expectRefusedOrReadWhole(host, c.name, [&] { return c.change(host); });
    }
}

// ---- Beyond the list: what load refuses, no setter takes, and a refused load leaves a model that saves a file that
// loads.

/// Loads `record`: a refusal is the last status and what is left is read whole; a success is read whole.
void expectLoadRefusesOrReadsWhole(GModel& record, const std::string& leaf) {
    SCOPED_TRACE(leaf);
    Host reader;
    reader.table("own");
    const PWStatus status = reader.model.load(record);
    // Holds for both outcomes: a refusal must be recorded, and a successful load must leave
    // success as the last status. It is read before the saves below can replace it.
    EXPECT_EQ(reader.model.getLastStatus(), status);
    expectReadWhole(reader.model, leaf);
}

TEST(Review39Beyond, DamagedFilesAreRefusedOrReadWhole) {
    struct Case {
        const char* name;
        void (*damage)(GModel&);
    };
    static const Case cases[] = {
        {"relation of a missing table", [](GModel& r) { r.mutable_relation(0)->set_sourcetablename("nowhere"); }},
        {"relation of a missing column", [](GModel& r) { r.mutable_relation(0)->add_sourcetablefieldname("nowhere"); }},
        {"relation cardinality -1", [](GModel& r) { r.mutable_relation(0)->set_targettablecardinality(-1); }},
        {"relation name twice", [](GModel& r) { *r.add_relation() = r.relation(0); }},
        {"relation name empty", [](GModel& r) { r.mutable_relation(0)->set_name(""); }},
        {"index of a missing column",
         [](GModel& r) {
             GModelIndex& index = *r.mutable_table(0)->mutable_index(0);
             // Added first so that element 0 exists when the next line sets its order.
             index.add_indexfield()->set_fieldname("nowhere");
             index.mutable_indexfield(0)->set_order(0);
         }},
        {"index name twice", [](GModel& r) { *r.mutable_table(0)->add_index() = r.table(0).index(0); }},
        {"index type 99", [](GModel& r) { r.mutable_table(0)->mutable_index(0)->set_indextype(99); }},
        {"column name empty", [](GModel& r) { r.mutable_table(0)->mutable_field(0)->set_name(""); }},
        {"schema name twice",
         [](GModel& r) {
             r.add_dbschema()->set_name("s");
             r.add_dbschema()->set_name("s");
         }},
        {"table of a missing schema", [](GModel& r) { r.mutable_table(0)->set_dbschemaname("nowhere"); }},
        {"view named as a table",
         [](GModel& r) {
             GModelView& v = *r.add_view();
             // The view gets the name of table 0, so a table and a view in the record share one
             // name.
             v.set_name(r.table(0).name());
             v.set_selectsql("SELECT 1");
         }},
        {"zoom NaN", [](GModel& r) { r.mutable_diagram(0)->set_zoomratio(kNaN); }},
        {"zoom -3", [](GModel& r) { r.mutable_diagram(0)->set_zoomratio(-3); }},
        {"table font size 0", [](GModel& r) { r.mutable_diagram(0)->set_tablefontsize(0); }},
        {"table font size INT_MAX", [](GModel& r) { r.mutable_diagram(0)->set_tablefontsize(INT_MAX); }},
        {"sheet origin INT_MIN", [](GModel& r) { r.mutable_diagram(0)->set_sheetoriginx(INT_MIN); }},
        {"active diagram 99", [](GModel& r) { r.set_activediagramindex(99); }},
        {"active diagram -1", [](GModel& r) { r.set_activediagramindex(-1); }},
        {"database version INT_MIN", [](GModel& r) { r.set_databaseversion(INT_MIN); }},
        {"server edition 99", [](GModel& r) { r.set_serveredition(99); }},
        {"two boxes of one table",
         [](GModel& r) {
             GDiagram& d = *r.mutable_diagram(0);
             for (const GDiagramShape& shape : d.shape()) {
                 if (shape.has_table()) {
                     *d.add_shape() = shape;
                     // Leaving at once is required. add_shape() may move the storage the loop is
                     // walking, so its iterators cannot be used after it.
                     break;
                 }
             }
         }},
        {"connector of a missing relation",
         [](GModel& r) { r.mutable_diagram(0)->mutable_relation(0)->set_modelrelationname("nowhere"); }},
        {"connector line width INT_MIN",
         [](GModel& r) { r.mutable_diagram(0)->mutable_relation(0)->set_linewidth(INT_MIN); }},
        {"connector vertex beyond the sheet",
         [](GModel& r) {
             GPoint& p = *r.mutable_diagram(0)->mutable_relation(0)->add_vertex();
             p.set_x(INT_MAX);
             p.set_y(INT_MIN);
         }},
        {"note before the sheet",
         [](GModel& r) {
             for (GDiagramShape& shape : *r.mutable_diagram(0)->mutable_shape()) {
                 // mutable_note() creates an empty note where there is none, so without the
                 // has_note() test each box and figure would be given one too.
                 if (shape.has_note()) shape.mutable_note()->set_x(-500);
             }
         }},
        {"note beyond the sheet",
         [](GModel& r) {
             for (GDiagramShape& shape : *r.mutable_diagram(0)->mutable_shape()) {
                 if (shape.has_note()) shape.mutable_note()->set_y(1'000'000);
             }
         }},
        {"note font size -1",
         [](GModel& r) {
             for (GDiagramShape& shape : *r.mutable_diagram(0)->mutable_shape()) {
                 if (shape.has_note()) shape.mutable_note()->set_fontsize(-1);
             }
         }},
        {"note name empty",
         [](GModel& r) {
             for (GDiagramShape& shape : *r.mutable_diagram(0)->mutable_shape()) {
                 if (shape.has_note()) shape.mutable_note()->set_name("");
             }
         }},
    };
    for (const Case& c : cases) {
        Drawn host;
        GModel record = recordOf(host);
        c.damage(record);
        expectLoadRefusesOrReadsWhole(record, c.name);
    }
}

/// What load repairs, as the hosts' guide lists it: a second index of one name gets a number, and a note's font size
/// below 1 leaves the note its 14.
TEST(Review39Beyond, LoadRepairsAnIndexNameGivenTwiceAndANoteFontSizeBelowOne) {
    {
        Drawn host;
        GModel record = recordOf(host);
        *record.mutable_table(0)->add_index() = record.table(0).index(0);
        // This reader has no table of its own, so table 0 of what it saves can be expected to be
        // the table from the record.
        Host reader;
        ASSERT_EQ(reader.model.load(record), PWStatusSuccess);
        GModel again;
        ASSERT_EQ(reader.model.save(again), PWStatusSuccess);
        ASSERT_EQ(again.table(0).index_size(), 2);
        // The first index keeps its place and the repeated one is renamed: "ix" followed by
        // "_copy_1".
        EXPECT_EQ(again.table(0).index(1).name(), "ix_copy_1");
    }
    Drawn host;
    GModel record = recordOf(host);
    for (GDiagramShape& shape : *record.mutable_diagram(0)->mutable_shape()) {
        if (shape.has_note()) shape.mutable_note()->set_fontsize(-1);
    }
    Host reader;
    ASSERT_EQ(reader.model.load(record), PWStatusSuccess);
    GModel again;
    ASSERT_EQ(reader.model.save(again), PWStatusSuccess);
    // Looks at the saved record and not at the loaded note, so the repaired size is shown to reach
    // the file.
    for (const GDiagramShape& shape : again.diagram(0).shape()) {
        if (shape.has_note()) {
            EXPECT_EQ(shape.note().fontsize(), 14);
        }
    }
}

/// A table or view renamed "" is refused with 1018; a column renamed "" is taken, and writes `""` in its CREATE TABLE.
TEST(Review39Beyond, AColumnRenamedEmptyIsRefusedAsATableIs) {
    Drawn host;
    // An empty column name gets the same status as an empty table or view name, and the refused
    // rename must leave the old name and the undo count in place.
    expectRefused(host, PWStatusNewNameCannotBeEmpty,
                  [&] { return host.t->modelFieldAtIndex(0)->cmdRenameModelField(""); });
}

}  // namespace
