#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DrawnDesign.h"
#include "plotweave/graphics/PWPaper.h"
#include "support/FileRoundTrip.h"

// A file may put objects off their sheet: one of an earlier version whose count of pages load reads otherwise, or one
// that a plain call shrank under them. Each object then costs at most its place, and the rest of the file is read.

namespace plotweave::test {
namespace {

/// The shop design, whose first diagram reaches into the last of its 4 × 3 pages with the orders box, a figure and its
/// shown name, a note, a line, an arrow and a bend of the foreign key's connector; a second diagram shows a box.
class ObjectsOffTheSheet : public DrawnDesign {
protected:
    ObjectsOffTheSheet() {
        EXPECT_EQ(diagram->setSheetDimension(kPages), PWStatusSuccess);
        orders->setOrigin(far);
        addFigure(far + _PWPoint{300, 100})->getLinkedName()->setVisible(true);
        addNote(PWMakeRect(far.x, far.y + 250, 120, 60));
        std::vector<_PWPoint> points = {{page.width - 30, page.height - 30}, far + _PWPoint{500, 400}};
        PWDiagramLine* line = nullptr;
        diagram->createDiagramLine(&line, &points, "line");
        addArrow({far + _PWPoint{400, 0}, far + _PWPoint{600, 300}});
        std::vector<_PWPoint> route = connector->getVertices();
        route.insert(route.begin() + 1, far + _PWPoint{200, 450});
        connector->setVertices(route);

        PWDiagram* second = nullptr;
        EXPECT_EQ(model->createDiagram(&second, "Second"), PWStatusSuccess);
        second->createDiagramTableFromModelTable(nullptr, nullptr, design.customer, {40, 40}, true, true);
        EXPECT_EQ(model->save(sound), PWStatusSuccess);
    }

    /// Loads the file into a new model, which must read all of it, and checks that what that model saves loads to the
    /// same bytes again. Returns what it saved.
    static GModel loadedWhole(GModel file) {
        PWModel loaded(PWModelTypeDocument, PWModelLevelPhysical);
        EXPECT_EQ(loaded.load(file), PWStatusSuccess) << loaded.getLastStatusMessage();
        GModel saved;
        EXPECT_EQ(loaded.save(saved), PWStatusSuccess);
        EXPECT_EQ(countsOf(saved), countsOf(file));
        for (const PWDiagram* each : loaded.getDiagrams()) {
            EXPECT_TRUE(each->objectsFit(each->getSheetDimension(), loaded.getPaper()->getDrawableSize()))
                << each->getName();
        }
        PWModel again(PWModelTypeDocument, PWModelLevelPhysical);
        EXPECT_EQ(again.load(saved), PWStatusSuccess) << again.getLastStatusMessage();
        GModel savedAgain;
        EXPECT_EQ(again.save(savedAgain), PWStatusSuccess);
        EXPECT_EQ(savedAgain.DebugString(), saved.DebugString());
        EXPECT_TRUE(savedAgain.SerializeAsString() == saved.SerializeAsString());
        return saved;
    }

    static constexpr _PWSize kPages = {4, 3};
    const _PWSize page = model->getPaper()->getDrawableSize();
    /// On the last page.
    const _PWPoint far = {3 * page.width + 40, 2 * page.height + 40};
    GModel sound;
};

/// A count of pages that load reads as another leaves the objects beyond the sheet that it gives, and the sheet grows
/// until it holds them where they were.
TEST_F(ObjectsOffTheSheet, ASheetThatLoadMakesSmallerGrowsToHoldItsObjectsWhereTheyAre) {
    const std::map<std::string, std::function<void(GDiagram&)>> damages = {
        {"no pages, as earlier versions' plain setter stored",
         [](GDiagram& d) { d.set_paperwidth(0), d.set_paperheight(0); }},
        {"no count", [](GDiagram& d) { d.clear_paperwidth(), d.clear_paperheight(); }},
        {"one page, shrunk under its objects", [](GDiagram& d) { d.set_paperwidth(1), d.set_paperheight(1); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        GModel file = sound;
        damage(*file.mutable_diagram(0));
        EXPECT_EQ(loadedWhole(file).DebugString(), sound.DebugString());
    }
}

/// Beyond the most pages that a sheet may have, what lies further is brought onto its edge, as a paste brings it: a
/// frame whole, a line's and a connector's points each.
TEST_F(ObjectsOffTheSheet, WhatLiesBeyondTheMostPagesIsBroughtOntoTheSheet) {
    GModel file = sound;
    GDiagram& drawn = *file.mutable_diagram(0);
    drawn.set_paperwidth(25);
    const int beyond = (PWDiagram::kMaxSheetDimension + 2) * page.width;
    for (GDiagramShape& entry : *drawn.mutable_shape()) {
        if (entry.table().modeltablename() == "orders") entry.mutable_table()->set_x(beyond);
        if (entry.customshape().has_line())
            entry.mutable_customshape()->mutable_line()->mutable_vertex(1)->set_x(beyond);
    }
    drawn.mutable_relation(0)->mutable_vertex(1)->set_x(beyond);

    const GModel saved = loadedWhole(file);
    const int edge = PWDiagram::kMaxSheetDimension * page.width;
    const GDiagram& read = saved.diagram(0);
    EXPECT_EQ(read.paperwidth(), PWDiagram::kMaxSheetDimension);
    for (const GDiagramShape& entry : read.shape()) {
        if (entry.table().modeltablename() == "orders") {
            EXPECT_EQ(entry.table().x() + entry.table().width(), edge);
        }
        if (entry.customshape().has_line()) {
            EXPECT_EQ(entry.customshape().line().vertex(1).x(), edge);
        }
    }
    ASSERT_EQ(read.relation_size(), 1);
    EXPECT_EQ(read.relation(0).vertex(1).x(), edge);
}

/// A name of no size that lies off the sheet, beyond it or before it, is brought onto it with the size of its text,
/// whether a connector's or a figure's.
TEST_F(ObjectsOffTheSheet, ANameOfNoSizeOffTheSheetComesOntoItWithItsTextsSize) {
    const int beyond = (PWDiagram::kMaxSheetDimension + 5) * page.width;
    const std::map<std::string, std::function<void(GDiagramLinkedName&)>> damages = {
        {"before the sheet", [](GDiagramLinkedName& n) { n.set_x(-900), n.set_width(0), n.set_height(0); }},
        {"beyond the most pages", [beyond](GDiagramLinkedName& n) { n.set_x(beyond), n.set_width(0); }},
    };
    const auto figureName = [](GDiagram& drawn) -> GDiagramLinkedName* {
        for (GDiagramShape& entry : *drawn.mutable_shape()) {
            if (entry.customshape().has_rectangle())
                return entry.mutable_customshape()->mutable_rectangle()->mutable_linkedname();
        }
        return nullptr;
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        GModel file = sound;
        damage(*file.mutable_diagram(0)->mutable_relation(0)->mutable_linkedname());
        damage(*figureName(*file.mutable_diagram(0)));
        GModel saved = loadedWhole(file);
        GDiagram& read = *saved.mutable_diagram(0);
        const int edge = read.paperwidth() * page.width;
        for (const GDiagramLinkedName* name : {read.mutable_relation(0)->mutable_linkedname(), figureName(read)}) {
            EXPECT_GT(name->width(), 0);
            EXPECT_GT(name->height(), 0);
            EXPECT_GE(name->x(), 0);
            EXPECT_LE(name->x() + name->width(), edge);
        }
    }
}

/// A plain call keeps the rules of the sheet: it takes no count that load would not read, and leaves no object beyond.
TEST_F(ObjectsOffTheSheet, RestoringASheetKeepsItsRules) {
    const std::string before = snapshot(*model);
    const int steps = model->getUndoCount();
    const std::pair<_PWSize, PWStatus> refused[] = {{{25, 3}, PWStatusDiagramDimensionOutOfBound},
                                                    {{4, 0}, PWStatusDiagramDimensionOutOfBound},
                                                    {{1, 1}, PWStatusObjectsOutsideDiagram},
                                                    {{4, 2}, PWStatusObjectsOutsideDiagram}};
    for (const auto& [pages, status] : refused) {
        model->setLastStatus(PWStatusSuccess, "");
        diagram->restoreSheetDimension(pages);
        EXPECT_EQ(model->getLastStatus(), status) << pages.width << " x " << pages.height;
    }
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(model->getUndoCount(), steps);

    diagram->restoreSheetDimension({5, 3});
    EXPECT_EQ(model->getLastStatus(), PWStatusSuccess);
    EXPECT_EQ(diagram->getSheetDimension(), (_PWSize{5, 3}));
}

/// A box put back at the sheet's edge with no height has sides shorter than their corner margins: the ends of its
/// connectors stay on the sheet, where load reads them.
TEST_F(ObjectsOffTheSheet, TheEndsOnABoxOfNoHeightAtTheEdgeStayOnTheSheet) {
    for (PWDiagramObject* box : {static_cast<PWDiagramObject*>(customer), static_cast<PWDiagramObject*>(viewBox)}) {
        SCOPED_TRACE(box->getName());
        box->restoreRect({{40, -500}, {296, INT_MIN}});
        ASSERT_EQ(box->getRect(), (_PWRect{{40, 0}, {296, 0}}));
        EXPECT_EQ(loadFault(fileOf(*model)), "");
    }
}

}  // namespace
}  // namespace plotweave::test
