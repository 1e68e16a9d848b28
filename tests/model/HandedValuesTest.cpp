// Values that a host is handed (empty and 100 KB names, bytes that are no text, enums that name nothing, numbers far
// outside their range, NaN) and damaged files: each is refused, with the refusal recorded as the last status and
// nothing changed and no step, or read whole, so that save, load into a fresh model and save write the same bytes.
// The rules themselves, each with a passing and a failing value, are the table of `RulesTest.cpp`.

#include <gtest/gtest.h>

#include <plotweave/plotweave.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/plotweave.pb.h"
#include "support/Design.h"
#include "support/SmallDesign.h"

namespace plotweave::test {
namespace {

// NaN compares false under both < and >, so a range check written as two such comparisons lets it
// pass; that is why it gets cases of its own beside the huge numbers.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The round brackets pick the count-and-character constructor, giving 102400 letters. Braces would
// ask for a list of characters, and 102400 does not fit in a char.
const std::string kLongName(100 * 1024, 'n');
// None of the four bytes is zero, so `c_str()` hands over the whole string.
const std::string kOddBytes = "\xff\xfe\x01\x7f";

/// Two tables joined by a relation, drawn with a figure, a note, an arrow and a line, an index, and a second diagram.
struct Drawn : SmallDesign {
    // The order matters: the relation needs both tables, `drawAll` needs the relation to draw a
    // connector for it, and the object pointers can be fetched only once that diagram exists.
    Drawn() {
        t = addTable("t");
        u = addTable("u");
        model.cmdCreateModelRelation(&relation, "fk", nullptr, t, u, false);
        PWDiagram* d = drawAll(model);
        tBox = d->findDiagramTableByModelTable(t);
        d->cmdCreateDiagramShape(&figure, {40, 400}, PWDiagramShapeTypeRectangle);
        d->cmdCreateDiagramNote(&note, {40, 600});
        std::vector<_PWPoint> points{{40, 700}, {200, 700}};
        d->cmdCreateDiagramArrow(&arrow, &points);
        points = {{40, 800}, {200, 800}};
        d->cmdCreateDiagramLine(&line, &points);
        // The pointer is dropped after the call; a case that needs this index finds it again at
        // the front of the table's index list.
        PWModelIndex* index = nullptr;
        t->cmdCreateModelIndex(&index, "ix");
        model.createDiagram(nullptr, "Second");
        // `front()` needs at least one connector, which the relation "fk" supplies once drawn. The
        // cast is not checked at run time, so it relies on what that list holds.
        connector = static_cast<PWDiagramRelationBase*>(d->getRelations()->front());
        // Comes last, after the commands that built the design, so that a case starts from the
        // history this call leaves and not in the middle of the set-up.
        model.resetHistory();
    }

    // Looks the diagram up in the model's list on each call instead of keeping a pointer; the list
    // must not be empty, which the constructor sees to.
    PWDiagram* diagram() { return model.getDiagrams().front(); }

    // These pointers let a case reach its target without a search. `Drawn` frees none of them, and
    // they are of use only as long as the host of that one case exists.
    PWModelTable* t = nullptr;
    PWModelTable* u = nullptr;
    PWModelRelation* relation = nullptr;
    PWDiagramTable* tBox = nullptr;
    PWDiagramShape* figure = nullptr;
    PWDiagramRelationBase* connector = nullptr;
    PWDiagramNote* note = nullptr;
    PWDiagramArrow* arrow = nullptr;
    PWDiagramLine* line = nullptr;
};

/// Runs `change` on a fresh `Drawn`: a refusal is the last status, with nothing changed and no step; a success is read
/// whole.
template <class Change>
void expectRefusedOrReadWhole(const char* name, Change change) {
    // The checks below are shared by every row of both tables, so without the row's name a failure
    // would not show which value caused it.
    SCOPED_TRACE(name);
    Drawn host;
    // The snapshot and the step count must be taken before `change` runs, as they are the measure
    // of "nothing changed" if it is refused.
    const std::string before = snapshot(host.model);
    const int steps = host.model.getUndoCount();
    const PWStatus status = change(host);
    if (failed(status)) {
        // The returned status and the recorded one must be the same value; some other failure as
        // the last status is not enough.
        EXPECT_EQ(host.model.getLastStatus(), status);
        EXPECT_EQ(host.model.getUndoCount(), steps) << "refused with " << status << ", yet a step";
        // Compared inside `EXPECT_TRUE` so that a mismatch prints the short message; `EXPECT_EQ`
        // would print both snapshots, which can hold a name of 100 KB.
        EXPECT_TRUE(snapshot(host.model) == before) << "refused with " << status << ", yet changed";
        return;
    }
    // Reached when the value was accepted, also if it was adjusted on the way in: whatever the
    // model now holds must survive the reload. The step count is not compared here, since an
    // accepted command may add one.
    EXPECT_EQ(snapshotOfReloaded(host.model), snapshot(host.model));
}

// One row of a table. `change` is a plain function pointer, so the lambdas can capture nothing and
// must return exactly `PWStatus`; they reach the shared strings because those stand at namespace
// scope.
struct Case {
    const char* name;
    PWStatus (*change)(Drawn&);
};

// The rows do not say which outcome they expect. A value that moves from refused to accepted still
// passes, as long as the matching branch of the helper holds.
TEST(HandedValues, NamesAreRefusedOrReadWhole) {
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
        {"long column name",
         [](Drawn& h) {
             PWModelField* f = nullptr;
             return h.t->cmdCreateModelField(&f, kLongName.c_str());
         }},
        {"empty relation name",
         [](Drawn& h) {
             PWModelRelation* r = nullptr;
             // The ends run from `u` to `t`, the reverse of the relation already there, so the
             // empty name is what sets this call apart.
             return h.model.cmdCreateModelRelation(&r, "", nullptr, h.u, h.t, false);
         }},
        {"relation name of another",
         [](Drawn& h) {
             PWModelRelation* r = nullptr;
             // "fk" was taken in the constructor. With the ends swapped this is a different
             // relation, and the clash is one of names.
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
             // Takes the name from the existing index, so the clash stays a clash if the
             // constructor's name for it changes.
             return h.t->cmdCreateModelIndex(&i, h.t->getIndexes()->front()->getName());
         }},
        {"diagram renamed long", [](Drawn& h) { return h.diagram()->cmdRename(kLongName.c_str()); }},
        {"diagram renamed odd bytes", [](Drawn& h) { return h.diagram()->cmdRename(kOddBytes.c_str()); }},
        {"diagram made with a NUL in its name",
         [](Drawn& h) {
             PWDiagram* d = nullptr;
             // The length 6 is needed: built from the literal alone, the string would stop at the
             // zero byte and be the plain "Main" of 4 characters.
             return h.model.createDiagram(&d, std::string("Main\0x", 6));
         }},
        {"figure renamed empty", [](Drawn& h) { return h.figure->cmdRenameDiagramObject(""); }},
        {"figure renamed with a NUL",
         [](Drawn& h) { return h.figure->cmdRenameDiagramObject(std::string("a\0b", 3)); }},
        {"note made with a NUL",
         [](Drawn& h) {
             PWDiagramNote* n = nullptr;
             // The length 3 keeps the zero byte and the "b" after it. The position is the one the
             // constructor used for its own note, so the text is the odd part.
             return h.diagram()->createDiagramNote(&n, {40, 600}, std::string("a\0b", 3));
         }},
        {"column type odd bytes",
         [](Drawn& h) { return h.t->modelFieldAtIndex(0)->cmdSetModelFieldType(kOddBytes.c_str()); }},
        {"column definition without a type",
         [](Drawn& h) {
             // Starting from a copy of the real column leaves the missing type as the one
             // difference. The copy belongs to this case and is freed on return, after the command
             // has run.
             const std::unique_ptr<PWModelField> definition(h.t->modelFieldAtIndex(0)->copy());
             definition->setType(nullptr);
             return h.t->modelFieldAtIndex(0)->cmdSetModelField(definition.get());
         }},
        {"view select long",
         [](Drawn& h) {
             PWModelView* v = nullptr;
             // The helper took its snapshot and step count before this, so the new view counts as
             // part of the change being judged, together with the select below.
             h.model.cmdCreateModelView(&v, "v", nullptr);
             // The statement is 7 + 102400 + 7 = 102414 characters long.
             return v->cmdSetSelectSQL("SELECT " + kLongName + " FROM t");
         }},
    };
    // The checks in the helper are non-fatal and each row builds its own `Drawn`, so one failing
    // row neither stops nor disturbs the next.
    for (const Case& c : cases) expectRefusedOrReadWhole(c.name, c.change);
}

// Mixes undoable `cmd` calls with plain setters, as both are ways in for a host. Setters whose
// result is not used are followed by a returned success, which sends them to the reload check.
TEST(HandedValues, NumbersAndEnumsAreRefusedOrReadWhole) {
    static const Case cases[] = {
        {"sheet INT_MIN",
         [](Drawn& h) {
             // INT_MIN has no positive counterpart in an int, so even negating it overflows.
             return h.diagram()->cmdSetDiagramDimension({INT_MIN, 1});
         }},
        {"table font size INT_MAX", [](Drawn& h) { return h.diagram()->cmdSetDiagramTableFontSize(INT_MAX); }},
        {"table font size 0", [](Drawn& h) { return h.diagram()->cmdSetDiagramTableFontSize(0); }},
        {"table font size plain INT_MIN", [](Drawn& h) { return h.diagram()->setDiagramTableFontSize(INT_MIN); }},
        {"box rect beyond the sheet",
         [](Drawn& h) {
             // The corner fits in an int but the far edge does not: INT_MAX - 10 + 300 lies 290
             // past the largest value. Code that adds before it checks would overflow.
             return h.tBox->cmdSetObjectRect({{INT_MAX - 10, INT_MAX - 10}, {300, 300}});
         }},
        {"box rect before the sheet",
         [](Drawn& h) {
             // Here adding the size is harmless, while subtracting anything from the corner
             // overflows.
             return h.tBox->cmdSetObjectRect({{INT_MIN, INT_MIN}, {300, 300}});
         }},
        {"box rect of negative size",
         [](Drawn& h) {
             // The corner is ordinary and just the size is wrong: 50 - 300 puts the far edge at
             // -250, left of the near one.
             return h.tBox->cmdSetObjectRect({{50, 50}, {-300, INT_MIN}});
         }},
        {"figure rect huge",
         [](Drawn& h) {
             // From corner 0 the far edge is exactly INT_MAX, so the sum still fits; adding any
             // margin to it would not.
             return h.figure->cmdSetObjectRect({{0, 0}, {INT_MAX, INT_MAX}});
         }},
        {"figure plain rect before the sheet",
         [](Drawn& h) {
             // The far edge is -500 + 100 = -400, so the whole figure lies at negative
             // coordinates.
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
             // 100000 is far from the limits of an int, so this row is about the range of the
             // sheet and not about overflow.
             return h.diagram()->cmdCreateDiagramNote(&n, {100000, 100000});
         }},
        {"layer of negative size",
         [](Drawn& h) {
             PWDiagramLayer* l = nullptr;
             // The far edge would be 50 - 100 = -50, before the corner and below zero.
             return h.diagram()->cmdCreateDiagramLayer(&l, {{50, 50}, {-100, -100}});
         }},
        {"shape made before the sheet",
         [](Drawn& h) {
             PWDiagramShape* s = nullptr;
             return h.diagram()->cmdCreateDiagramShape(&s, {-500, -500}, PWDiagramShapeTypeCloud);
         }},
        {"cardinality plain",
         [](Drawn& h) {
             // Returning success here does not claim that 99 was taken; it makes the helper check
             // that whatever the relation now holds reads back the same.
             h.relation->setCardinality(true, static_cast<PWCardinality>(99));
             return PWStatusSuccess;
         }},
        {"cardinality end of the target",
         [](Drawn& h) { return h.relation->cmdSetCardinality(false, static_cast<PWCardinality>(-3)); }},
        {"plain notation 99",
         [](Drawn& h) { return h.diagram()->setDiagramNotation(static_cast<PWDiagramNotation>(99)); }},
        {"note text align 99", [](Drawn& h) { return h.note->setTextAlign(static_cast<PWTextAlign>(99)); }},
        {"note font size INT_MAX", [](Drawn& h) { return h.note->cmdSetFontSize(INT_MAX); }},
        {"line width INT_MIN", [](Drawn& h) { return h.line->setLineWidth(INT_MIN); }},
        {"connector vertex beyond the sheet",
         [](Drawn& h) {
             // One coordinate at each extreme, so a check of a single bound or a single axis does
             // not cover it.
             return h.connector->cmdAddVertice({INT_MAX, INT_MIN}, 1);
         }},
        {"diagram zoom NaN",
         [](Drawn& h) {
             // The zoom is set through a viewer, which needs the model attached first. It is
             // detached again before the viewer goes out of scope, while the model lives on for
             // the reload check.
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
             // The command works on the selection, so everything is selected first; with nothing
             // selected the spacing might not matter.
             h.diagram()->selectAll();
             return h.diagram()->cmdDistributeSelectedObjects(PWDirectionRight, INT_MIN);
         }},
        {"distribution spacing INT_MAX",
         [](Drawn& h) {
             h.diagram()->selectAll();
             // Any positive coordinate plus this spacing overflows: 40 + INT_MAX is already out of
             // range.
             return h.diagram()->cmdDistributeSelectedObjects(PWDirectionRight, INT_MAX);
         }},
        {"paper orientation 77",
         [](Drawn& h) {
             // The orientation is set on a local copy, so the model meets it in `setPaper`, whose
             // status is the one judged.
             PWPaper paper(*h.model.getPaper());
             paper.setPaperOrientation(static_cast<PWPaperOrientation>(77));
             return h.model.setPaper(&paper);
         }},
        {"model level 7", [](Drawn& h) { return h.model.cmdSetModelLevel(static_cast<PWModelLevel>(7)); }},
        {"model type 4, then a relation of a taken name",
         [](Drawn& h) {
             // The outcome of `setModelType` is read from the last status, so that status is put
             // in order first; otherwise an older failure could be taken for a refusal of the
             // type.
             h.model.succeed();
             h.model.setModelType(static_cast<PWModelType>(4));
             if (failed(h.model.getLastStatus())) return h.model.getLastStatus();
             // Reached only if type 4 was accepted. "fk" is already in use, so this asks how a
             // model of that type treats a taken name.
             return h.model.cmdCreateModelRelation(nullptr, "fk", nullptr, h.t, h.u, false);
         }},
        {"database version negative",
         [](Drawn& h) {
             h.model.setDatabaseVersion(-5);
             return PWStatusSuccess;
         }},
    };
    for (const Case& c : cases) expectRefusedOrReadWhole(c.name, c.change);
}

/// A damaged file is refused, its refusal the last status and what was read before it read whole again, or read whole.
TEST(HandedValues, DamagedFilesAreRefusedOrReadWhole) {
    // The damage is done to the saved record and not to a model, so no command or setter of the
    // library sees the value before `load` does. It returns nothing, as the outcome is judged
    // after loading.
    struct Damage {
        const char* name;
        void (*damage)(GModel&);
    };
    static const Damage cases[] = {
        {"relation of a missing column", [](GModel& r) { r.mutable_relation(0)->add_sourcetablefieldname("nowhere"); }},
        {"relation cardinality -1", [](GModel& r) { r.mutable_relation(0)->set_targettablecardinality(-1); }},
        {"relation name twice", [](GModel& r) { *r.add_relation() = r.relation(0); }},
        {"relation name empty", [](GModel& r) { r.mutable_relation(0)->set_name(""); }},
        {"index of a missing column",
         [](GModel& r) {
             GModelIndex& index = *r.mutable_table(0)->mutable_index(0);
             index.add_indexfield()->set_fieldname("nowhere");
             // Entry 0 is sure to exist, because the line above has just appended one; it is the
             // new entry only if the index had none before.
             index.mutable_indexfield(0)->set_order(0);
         }},
        {"index type 99", [](GModel& r) { r.mutable_table(0)->mutable_index(0)->set_indextype(99); }},
        {"column name empty", [](GModel& r) { r.mutable_table(0)->mutable_field(0)->set_name(""); }},
        {"schema name twice",
         [](GModel& r) {
             // Both schemas are added here, so the clash does not depend on what the saved design
             // holds.
             r.add_dbschema()->set_name("s");
             r.add_dbschema()->set_name("s");
         }},
        {"table of a missing schema", [](GModel& r) { r.mutable_table(0)->set_dbschemaname("nowhere"); }},
        {"view named as a table",
         [](GModel& r) {
             // The name is copied from the first table, giving a clash between two kinds of object
             // rather than within one list.
             GModelView& v = *r.add_view();
             v.set_name(r.table(0).name());
             v.set_selectsql("SELECT 1");
         }},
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
                     // Needed for more than speed: the line above appends to the list being
                     // walked, which may move its storage and make the loop's iterators invalid.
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
             // The same point as in the connector row of the numbers test, but arriving by file,
             // where `cmdAddVertice` is not involved.
             GPoint& p = *r.mutable_diagram(0)->mutable_relation(0)->add_vertex();
             p.set_x(INT_MAX);
             p.set_y(INT_MIN);
         }},
        {"note before the sheet",
         [](GModel& r) {
             for (GDiagramShape& shape : *r.mutable_diagram(0)->mutable_shape()) {
                 // The `has_note` test must come first, since `mutable_note` creates a note where
                 // there is none and would damage the other shapes too.
                 if (shape.has_note()) shape.mutable_note()->set_x(-500);
             }
         }},
        {"note beyond the sheet",
         [](GModel& r) {
             for (GDiagramShape& shape : *r.mutable_diagram(0)->mutable_shape()) {
                 if (shape.has_note()) shape.mutable_note()->set_y(1'000'000);
             }
         }},
        {"note name empty",
         [](GModel& r) {
             for (GDiagramShape& shape : *r.mutable_diagram(0)->mutable_shape()) {
                 if (shape.has_note()) shape.mutable_note()->set_name("");
             }
         }},
    };
    // Does not use the helper above: here the value enters through `load`, and refused and
    // accepted files go through the same two checks.
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn host;
        GModel record;
        // An assertion that ends the whole test, because the damage functions index into lists
        // such as relation 0 and need a fully saved record.
        ASSERT_EQ(host.model.save(record), PWStatusSuccess);
        c.damage(record);
        SmallDesign reader;
        // Gives the reader a table of its own, so that the file is loaded over existing content
        // and not into an empty model.
        reader.addTable("own");
        const PWStatus status = reader.model.load(record);
        // Holds for success as well: after a load that worked, the last status must be that same
        // success.
        EXPECT_EQ(reader.model.getLastStatus(), status);
        // After a refusal this covers whatever the reader is left with, so a load that stops
        // halfway must still leave a model that can be saved and read back unchanged.
        EXPECT_EQ(snapshotOfReloaded(reader.model), snapshot(reader.model));
    }
}

}  // namespace
}  // namespace plotweave::test
