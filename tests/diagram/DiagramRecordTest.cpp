#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/util/message_differencer.h>

#include "DrawnDesign.h"
#include "plotweave/base/PWHash.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/graphics/PWPaper.h"
#include "plotweave/undo/Recording.h"

namespace plotweave::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr _PWPoint kNoPoint = {-1, -1};

class DiagramRecordTest : public DrawnDesign {
protected:
    using DrawnDesign::DrawnDesign;

    /// Gives the diagram an object of every kind, none of them as it was made.
    void addEveryKind() {
        constexpr PWColor kTeal{0, 0.5, 0.5, 1};
        addLayer()->setFontSize(20);
        addNote(PWMakeRect(41, 463, 170, 90))->setText("two\nlines");
        PWDiagramLabel* label = nullptr;
        diagram->createDiagramLabel(&label, {250, 470}, "label");
        label->setFontItalic(true);
        addPicture({250, 560})->setOpacity(0.5);
        addArrow()->setBeginArrowStyle(PWArrowStyleOval);
        std::vector<_PWPoint> points = {{600, 600}, {800, 640}};
        PWDiagramLine* line = nullptr;
        diagram->createDiagramLine(&line, &points, "line");
        line->setLineDashStyle(PWLineDashStyleDashDot);
        for (unsigned kind = PWDiagramShapeTypeRectangle; kind <= PWDiagramShapeTypeMobile; ++kind) {
            PWDiagramShape* figure = addFigure({static_cast<int>(kind) * 110, 760}, PWDiagramShapeType(kind));
            if (figure) figure->getLinkedName()->setVisible(kind % 2 == 0);
        }
        connector->getLinkedName()->setVisible(true);
        for (PWDiagramObject* each : *diagram->getRelations()) bend(static_cast<PWDiagramRelationBase*>(each));

        diagram->selectAll();
        diagram->getGroups()->front()->setSelected(true);
        for (PWDiagramObject* object : diagram->getSelectedDiagramObjects()) {
            object->setObjectColor(kTeal);
            object->setBold(true);
        }
    }

    static void bend(PWDiagramRelationBase* bent) {
        std::vector<_PWPoint> points = bent->getVertices();
        points.insert(points.begin() + 1, points[0] + _PWPoint{-15, 200});
        bent->setVertices(points);
    }

    PWModelRelation* addRelation(const char* name, PWModelTable* source, PWModelTable* target) {
        PWModelRelation* relation = nullptr;
        EXPECT_EQ(model->cmdCreateModelRelation(&relation, name, nullptr, source, target, false), PWStatusSuccess);
        relation->addSourceField(source->modelFieldWithName("id"));
        relation->addTargetField(target->modelFieldWithName("id"));
        return relation;
    }

    PWDiagram* emptyDiagram() {
        PWDiagram* made = nullptr;
        model->createDiagram(&made, model->getNewDiagramName());
        return made;
    }

    PWDiagram* loaded(const GDiagram& record, PWStatus status = PWStatusSuccess) {
        PWDiagram* made = emptyDiagram();
        EXPECT_EQ(made->load(&record), status);
        return made;
    }

    /// Without the empty entries of linked names, whose places a paste does not keep, and without the diagram's name,
    /// which no two diagrams of a model share.
    static std::string objectsOf(const PWDiagram& saved) {
        GDiagram record = recordOf(saved);
        record.clear_name();
        auto* shapes = record.mutable_shape();
        shapes->erase(std::remove_if(shapes->begin(), shapes->end(), [](auto& e) { return e.ByteSizeLong() == 0; }),
                      shapes->end());
        return record.DebugString();
    }

    GDiagram copied(CMDList* cut = nullptr) {
        GDiagram record;
        diagram->copy(&record, cut);
        return record;
    }

    /// Also checks that undo and redo are exact.
    void paste(PWDiagram* into, const GDiagram& record, _PWPoint point = kNoPoint) {
        const std::string before = objectsOf(*into);
        const int count = into->numberOfDiagramObjects();
        CommandCollector steps(model.get());
        into->paste(&record, steps.list(), PWHash(&record), point, nullptr);
        steps.commit(nullptr, into, "paste");
        const std::string after = objectsOf(*into);
        model->undo();
        EXPECT_EQ(objectsOf(*into), before);
        EXPECT_EQ(into->numberOfDiagramObjects(), count);
        model->redo();
        EXPECT_EQ(objectsOf(*into), after);
    }
};

TEST_F(DiagramRecordTest, EveryKindOfObjectSurvivesAFile) {
    addEveryKind();
    diagram->setDiagramTableFont("Serif");
    diagram->setDiagramTableFontSize(11);
    diagram->setDiagramNotation(PWDiagramNotationIDEF1X);
    diagram->setShowDBSchemaName(true);
    diagram->unselectAll();
    // A file does not tell how the two kinds of connector interleave: view relations come back below the others.
    diagram->setIndexOfDiagramObject(connector, -1);

    const TempFolder folder;
    ASSERT_EQ(model->save(folder.file("first").c_str()), PWStatusSuccess);
    PWModel reopened(PWModelTypeDocument, PWModelLevelPhysical);
    ASSERT_EQ(reopened.load(folder.file("first").c_str()), PWStatusSuccess);
    PWDiagram* copy = reopened.getActiveDiagram();
    ASSERT_EQ(reopened.save(folder.file("second").c_str()), PWStatusSuccess);

    EXPECT_EQ(copy->numberOfDiagramObjects(), diagram->numberOfDiagramObjects());
    EXPECT_EQ(objectsOf(*copy), objectsOf(*diagram));
    const _PWRect area = diagram->getTrimmedRect(10);
    EXPECT_TRUE(renderDiagram(*copy, area) == renderDiagram(*diagram, area));

    ASSERT_EQ(reopened.load(folder.file("second").c_str()), PWStatusSuccess);
    ASSERT_EQ(reopened.save(folder.file("third").c_str()), PWStatusSuccess);
    EXPECT_TRUE(readFile(folder.file("second")) == readFile(folder.file("third")));
}

/// The shapes from the bottom up, a linked name by its owner.
std::vector<std::string> stackingOf(const PWDiagram& shown) {
    std::vector<std::string> stacking;
    for (const PWDiagramObject* object : *shown.getShapes()) {
        const auto* name = dynamic_cast<const PWDiagramLinkedName*>(object);
        stacking.push_back(name ? "name of " + name->getLinkedObject()->getName() : object->getName());
    }
    return stacking;
}

TEST_F(DiagramRecordTest, ALoadedDesignSavesToTheBytesItCameFromInItsStacking) {
    // Each name lies among the boxes and figures, above those that were there when its owner was made.
    addFigure({700, 500});
    addRelation("fk_again", design.orders, design.customer);
    addBox("later");
    const std::vector<std::string> stacking = stackingOf(*diagram);
    ASSERT_THAT(stacking, ElementsAre("customer", "orders", "name of fk_orders_customer", "big_orders", "Rectangle 1",
                                      "name of Rectangle 1", "name of fk_again", "later"));

    const TempFolder folder;
    ASSERT_EQ(model->save(folder.file("first").c_str()), PWStatusSuccess);
    PWModel reopened(PWModelTypeDocument, PWModelLevelPhysical);
    ASSERT_EQ(reopened.load(folder.file("first").c_str()), PWStatusSuccess);
    EXPECT_EQ(stackingOf(*reopened.getActiveDiagram()), stacking);
    ASSERT_EQ(reopened.save(folder.file("second").c_str()), PWStatusSuccess);
    EXPECT_TRUE(readFile(folder.file("first")) == readFile(folder.file("second")));

    // A file without the places of the names, as pastes are, puts them above the others.
    GDiagram record = recordOf(*diagram);
    auto* shapes = record.mutable_shape();
    shapes->erase(std::remove_if(shapes->begin(), shapes->end(), [](auto& e) { return e.ByteSizeLong() == 0; }),
                  shapes->end());
    EXPECT_THAT(stackingOf(*loaded(record)),
                ElementsAre("customer", "orders", "big_orders", "Rectangle 1", "name of Rectangle 1", "later",
                            "name of fk_orders_customer", "name of fk_again"));
}

TEST_F(DiagramRecordTest, AFigureMovedAwayFromItsNameStillSavesToTheBytesItCameFrom) {
    addRelation("fk_again", design.orders, design.customer);
    PWDiagramShape* figure = addFigure({700, 500});
    // Only the figure moves: to the front its name stays below it, to the back above.
    for (const bool toFront : {true, false}) {
        diagram->unselectAll();
        diagram->selectObject(figure);
        toFront ? diagram->cmdBringSelectedObjectsToFront() : diagram->cmdSendSelectedObjectsToBack();
        const std::vector<std::string> stacking = stackingOf(*diagram);
        ASSERT_NE(stacking.back() == "Rectangle 1", stacking.front() == "Rectangle 1");

        const TempFolder folder;
        ASSERT_EQ(model->save(folder.file("first").c_str()), PWStatusSuccess);
        PWModel reopened(PWModelTypeDocument, PWModelLevelPhysical);
        ASSERT_EQ(reopened.load(folder.file("first").c_str()), PWStatusSuccess);
        EXPECT_EQ(stackingOf(*reopened.getActiveDiagram()), stacking) << toFront;
        ASSERT_EQ(reopened.save(folder.file("second").c_str()), PWStatusSuccess);
        EXPECT_TRUE(readFile(folder.file("first")) == readFile(folder.file("second"))) << toFront;
    }
}

TEST_F(DiagramRecordTest, NamesFromAllOverTheStackingComeBackToTheirPlaces) {
    for (int i = 0; i < 6; ++i) {
        const std::string number = std::to_string(i);
        PWModelTable* table = addBox(("t" + number).c_str(), "shop", {100 + 150 * i, 900})->getModelTable();
        table->createModelField(nullptr, "id");
        addRelation(("fk_" + number).c_str(), table, design.customer);
        addFigure({100 + 150 * i, 1200});
    }
    // Each name on its own goes to a place of its own, below, among or above the others. The file keeps the places,
    // not which name stood in each.
    PWDiagram::Objects names;
    for (PWDiagramObject* object : *diagram->getShapes()) {
        if (object->getObjectType() == PWDiagramObjectTypeLinkedName) names.push_back(object);
    }
    const int count = static_cast<int>(diagram->getShapes()->size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        diagram->setIndexOfDiagramObject(names[k], static_cast<int>(k * 7 % static_cast<std::size_t>(count)));
    }

    const TempFolder folder;
    ASSERT_EQ(model->save(folder.file("first").c_str()), PWStatusSuccess);
    PWModel reopened(PWModelTypeDocument, PWModelLevelPhysical);
    ASSERT_EQ(reopened.load(folder.file("first").c_str()), PWStatusSuccess);
    ASSERT_EQ(reopened.save(folder.file("second").c_str()), PWStatusSuccess);
    EXPECT_TRUE(readFile(folder.file("first")) == readFile(folder.file("second")));
}

TEST_F(DiagramRecordTest, WhatCannotBeFoundIsPassedOver) {
    GDiagram record = recordOf(*diagram);
    record.mutable_shape(0)->mutable_table()->set_modeltablename("gone");
    record.add_shape()->mutable_customshape();
    record.add_shape()->mutable_linkedlabel()->set_visible(false);
    record.add_shape()->mutable_linkedlabel()->set_linkedobjname("old");

    PWDiagram* copy = loaded(record);
    std::vector<std::string> names;
    for (const PWDiagramObject* object : *copy->getShapes()) names.push_back(object->getName());
    EXPECT_THAT(names, ElementsAre("orders", "big_orders", "", "", "old"));
    EXPECT_THAT(*copy->getRelations(), SizeIs(1));
}

TEST_F(DiagramRecordTest, ADamagedRecordEndsTheLoad) {
    GDiagram twice = recordOf(*diagram);
    *twice.add_shape() = twice.shape(0);
    loaded(twice, PWStatusDiagramTableAlreadyExist);

    GDiagram picture;
    picture.add_shape()->mutable_image()->set_pngfile("not a picture");
    EXPECT_EQ(loaded(picture, PWStatusDiagramImageInvalid)->numberOfDiagramObjects(), 0);

    GDiagram font;
    font.set_tablefontsize(0);
    font.set_blackwhite(true);
    EXPECT_FALSE(loaded(font, PWStatusDiagramFontSizeIsInvalid)->isBlackWhite());
}

/// Earlier versions' plain setter took any count of pages; the record is read with the nearest count that a sheet may
/// have, and all that stands on it.
TEST_F(DiagramRecordTest, PagesBeyondThoseOfASheetAreReadAsTheNearestCount) {
    for (const auto& [stored, read] : {std::pair{_PWSize{21, 0}, _PWSize{20, 1}}, {{-5, 25}, {1, 20}}}) {
        GDiagram record = recordOf(*diagram);
        record.set_paperwidth(stored.width);
        record.set_paperheight(stored.height);
        const PWDiagram* copy = loaded(record);
        EXPECT_EQ(copy->getSheetDimension().width, read.width);
        EXPECT_EQ(copy->getSheetDimension().height, read.height);
        EXPECT_EQ(copy->numberOfDiagramObjects(), diagram->numberOfDiagramObjects());
    }
}

TEST_F(DiagramRecordTest, AViewRelationWithoutAnEntryIsRoutedBetweenTheLoadedFrames) {
    GDiagram record = recordOf(*diagram);
    record.clear_viewrelation();
    PWDiagram* copy = loaded(record);
    const PWDiagramViewRelation* routed = copy->findDiagramViewRelation(
        copy->findDiagramViewByModelView(design.view), copy->findDiagramTableByModelTable(design.orders));
    EXPECT_TRUE(PWPointInRect(routed->getVertices().front(), PWInsetRect(viewBox->getRect(), -25, -25)));
    EXPECT_TRUE(PWPointInRect(routed->getVertices().back(), PWInsetRect(orders->getRect(), -25, -25)));
}

TEST_F(DiagramRecordTest, ALiveDatabaseGetsTheConnectorsThatItsFileLacks) {
    GModel record;
    model->save(record);
    record.mutable_diagram(0)->clear_relation();
    PWModel live(PWModelTypeLiveDatabase, PWModelLevelPhysical);
    ASSERT_EQ(live.load(record), PWStatusSuccess);
    EXPECT_NE(live.getActiveDiagram()->findDiagramRelationByModelRelation(live.modelRelationAtIndex(0)), nullptr);
}

struct SameNames {
    DatabaseType database;
    PWModelType modelType;
    const char* name;
};

class SameNamedRelationsTest : public DiagramRecordTest, public testing::WithParamInterface<SameNames> {
protected:
    SameNamedRelationsTest() : DiagramRecordTest(GetParam().database) {}
};

TEST_P(SameNamedRelationsTest, EachKeepsItsOwnConnector) {
    model->setModelType(GetParam().modelType);
    addRelation(GetParam().name, design.orders, design.customer);
    addRelation(GetParam().name, design.customer, design.orders);
    GDiagram record = recordOf(*diagram);
    *record.add_relation() = record.relation(2);
    EXPECT_EQ(objectsOf(*loaded(record)), objectsOf(*diagram));
}

INSTANTIATE_TEST_SUITE_P(, SameNamedRelationsTest,
                         testing::Values(SameNames{DatabaseTypeMySQL, PWModelTypeDocument, ""},
                                         SameNames{DatabaseTypeMySQL, PWModelTypeLiveDatabase, ""},
                                         SameNames{DatabaseTypePostgreSQL, PWModelTypeDocument, "fk"},
                                         SameNames{DatabaseTypeSQLite, PWModelTypeDocument, "fk"},
                                         SameNames{DatabaseTypeSQLite, PWModelTypeLiveDatabase, "fk"}));

TEST_F(DiagramRecordTest, PastesCascadeAndStayOnTheSheet) {
    select({addNote(PWMakeRect(100, 50, 120, 60), "Note")});
    const GDiagram record = copied();
    const auto pasteAt = [&](_PWPoint point) {
        paste(diagram, record, point);
        return diagram->getShapes()->back()->getRect().origin;
    };
    EXPECT_EQ(pasteAt(kNoPoint), PWMakePoint(110, 70));
    EXPECT_EQ(pasteAt(kNoPoint), PWMakePoint(120, 90));
    EXPECT_EQ(diagram->getShapes()->back()->getName(), "Note Copy 2");
    EXPECT_EQ(pasteAt({diagram->getSheetSize().width - 100, 300}), PWMakePoint(10, 300));
    model->setSnapToGrid(true);
    EXPECT_EQ(pasteAt({305, 207}), PWMakePoint(300, 200));
}

TEST_F(DiagramRecordTest, WhatIsCutComesBackAsItWas) {
    addEveryKind();
    for (PWDiagramObject* object : *diagram->getShapes()) {
        if (object->getLinkedName()) object->getLinkedName()->cmdSizeToFit();
    }
    connector->getLinkedName()->cmdSizeToFit();
    const std::string before = objectsOf(*diagram);

    CommandCollector cut(model.get());
    const GDiagram record = copied(cut.list());
    cut.commit(nullptr);
    EXPECT_EQ(diagram->numberOfDiagramObjects(), 0);
    paste(diagram, record);
    EXPECT_EQ(objectsOf(*diagram), before);
}

TEST_F(DiagramRecordTest, APasteMovesEveryVertexAndNameOnce) {
    PWModelRelation* loop = addRelation("fk_parent", design.orders, design.orders);
    addEveryKind();
    diagram->findDiagramRelationByModelRelation(loop)->setSelected(true);
    PWDiagram* other = emptyDiagram();
    other->setSheetDimension({2, 2});
    paste(other, copied(), {400, 700});

    const auto pairUp = [&](auto* object) { return other->findDiagramTableByModelTable(object->getModelTable()); };
    const _PWPoint offset = pairUp(orders)->getRect().origin - orders->getRect().origin;
    ASSERT_NE(offset, _PWPoint{});
    const auto expectShifted = [&](const PWDiagramRelationBase* from, const PWDiagramRelationBase* to) {
        std::vector<_PWPoint> shifted;
        for (const _PWPoint vertex : from->getVertices()) shifted.push_back(vertex + offset);
        EXPECT_EQ(to->getVertices(), shifted) << from->getName();
        if (!from->getLinkedName()) return;
        EXPECT_EQ(to->getLinkedName()->getRect().origin, from->getLinkedName()->getRect().origin + offset);
    };
    for (const PWModelRelation* relation : {design.relation, loop}) {
        expectShifted(diagram->findDiagramRelationByModelRelation(relation),
                      other->findDiagramRelationByModelRelation(relation));
    }
    expectShifted(diagram->findDiagramViewRelation(viewBox, orders),
                  other->findDiagramViewRelation(other->findDiagramViewByModelView(design.view), pairUp(orders)));
}

TEST_F(DiagramRecordTest, APastedBoxIsConnectedToWhatIsThere) {
    PWModelView* reader = nullptr;
    model->cmdCreateModelView(&reader, "reader", "shop");
    reader->setSelectSQL("SELECT 1 FROM big_orders");
    PWDiagram* other = emptyDiagram();
    other->createDiagramViewFromModelView(nullptr, nullptr, reader, {100, 700}, true);
    other->createDiagramTableFromModelTable(nullptr, nullptr, design.customer, {500, 700}, true, true);

    select({viewBox, orders});
    paste(other, copied());
    EXPECT_THAT(other->getConnectorsOfBox(other->findDiagramViewByModelView(design.view)), SizeIs(3));
    EXPECT_NE(other->findDiagramRelationByModelRelation(design.relation), nullptr);
}

TEST_F(DiagramRecordTest, APasteLeavesConnectorsThatItDidNotMakeAlone) {
    GDiagram record = recordOf(*diagram);
    record.clear_shape();
    record.mutable_viewrelation(0)->set_linewidth(3);
    const std::string before = objectsOf(*diagram);
    CMDList commands;
    diagram->paste(&record, &commands, 1, {500, 500}, nullptr);
    EXPECT_THAT(commands, SizeIs(0));
    EXPECT_EQ(objectsOf(*diagram), before);
}

TEST_F(DiagramRecordTest, AFailedPasteKeepsItsStatusAndCanBeUndone) {
    GDiagram record;
    record.add_shape()->mutable_note()->set_name("first");
    *record.add_shape() = recordOf(*diagram).shape(0);
    CommandCollector steps(model.get());
    diagram->paste(&record, steps.list(), 1, kNoPoint, nullptr);
    EXPECT_EQ(model->getLastStatus(), PWStatusDiagramTableAlreadyExist);
    EXPECT_EQ(diagram->getShapes()->back()->getName(), "first");
    rollBack(model.get(), *steps.list());
    EXPECT_EQ(diagram->getShapes()->back(), viewBox);
}

/// The view connectors of every diagram of a record.
int viewRelationsOf(const GModel& record) {
    int count = 0;
    for (const GDiagram& each : record.diagram()) count += each.viewrelation_size();
    return count;
}

/// The model's record, and the one that a model loaded from it saves.
std::pair<GModel, GModel> savedAndReloaded(PWModel& saved) {
    std::pair<GModel, GModel> records;
    EXPECT_EQ(saved.save(records.first), PWStatusSuccess);
    PWModel reopened(saved.getModelType(), saved.getModelLevel());
    EXPECT_EQ(reopened.load(records.first), PWStatusSuccess);
    EXPECT_EQ(reopened.save(records.second), PWStatusSuccess);
    return records;
}

/// The model saves `saved` view connectors, and so does a model loaded from its file; with `sameBytes`, that one saves
/// the same bytes too.
void expectSavedAsLoaded(PWModel& model, int saved, const char* after, bool sameBytes = false) {
    const auto [first, second] = savedAndReloaded(model);
    EXPECT_EQ(viewRelationsOf(first), saved) << after;
    EXPECT_EQ(viewRelationsOf(second), saved) << after;
    if (sameBytes) {
        EXPECT_EQ(first.SerializeAsString(), second.SerializeAsString()) << after;
    }
}

/// Load gives each view box a connector to each box of what its view reads, so the diagram keeps exactly those, after
/// a deletion of one of them alone and a plain insertion of a box.
TEST_F(DiagramRecordTest, TheViewRelationsSavedAreThoseThatLoadMakes) {
    PWDiagramViewRelation* reads = diagram->findDiagramViewRelation(viewBox, orders);
    EXPECT_EQ(diagram->cmdDeleteDiagramObject(reads), PWStatusModelObjectInUse);
    EXPECT_EQ(model->getLastStatus(), PWStatusModelObjectInUse);
    EXPECT_EQ(diagram->findDiagramViewRelation(viewBox, orders), reads);
    expectSavedAsLoaded(*model, 2, "a deletion of a view relation alone");

    ASSERT_EQ(diagram->cmdDeleteDiagramObject(viewBox), PWStatusSuccess);
    auto* box = new PWDiagramView(design.view, diagram, {750, 50});
    ASSERT_EQ(diagram->insertDiagramObject(box, -1), PWStatusSuccess);
    EXPECT_NE(diagram->findDiagramViewRelation(box, customer), nullptr);
    EXPECT_NE(diagram->findDiagramViewRelation(box, orders), nullptr);
    expectSavedAsLoaded(*model, 2, "a plain insertion of a view box");
}

/// A box made plainly without asking for its view relations still gets those that load gives it: the saved file
/// then loads to the same connectors and bytes.
TEST_F(DiagramRecordTest, ABoxMadeWithoutViewRelationsGetsThoseThatLoadMakes) {
    ASSERT_EQ(diagram->cmdDeleteDiagramObject(viewBox), PWStatusSuccess);
    PWDiagramView* view = nullptr;
    PWDiagram::Objects made;
    ASSERT_EQ(diagram->createDiagramViewFromModelView(&view, &made, design.view, {750, 50}, false), PWStatusSuccess);
    EXPECT_THAT(made, ElementsAre(diagram->findDiagramViewRelation(view, customer),
                                  diagram->findDiagramViewRelation(view, orders)));
    EXPECT_THAT(made, testing::Not(testing::Contains(nullptr)));
    expectSavedAsLoaded(*model, 2, "a view box", /*sameBytes=*/true);

    ASSERT_EQ(diagram->cmdDeleteDiagramObject(orders), PWStatusSuccess);
    PWDiagramTable* table = nullptr;
    ASSERT_EQ(diagram->createDiagramTableFromModelTable(&table, &made, design.orders, {300, 400}, false, false),
              PWStatusSuccess);
    EXPECT_THAT(made, ElementsAre(diagram->findDiagramViewRelation(view, table)));
    EXPECT_THAT(made, testing::Not(testing::Contains(nullptr)));
    expectSavedAsLoaded(*model, 2, "a table box", /*sameBytes=*/true);
}

/// An end that lies a pixel off its box's side, as a frame put back under it leaves it, loads where it was, as undo
/// puts it back.
TEST_F(DiagramRecordTest, AConnectorEndAPixelOffItsSideLoadsWhereItWas) {
    for (PWDiagramTable* box : {orders, customer}) box->restoreRect(PWInsetRect(box->getRect(), 1, 1));
    const auto [saved, reloaded] = savedAndReloaded(*model);
    EXPECT_EQ(saved.diagram(0).DebugString(), reloaded.diagram(0).DebugString());
}

TEST_F(DiagramRecordTest, EveryNotationReadsTheConnectorEndsThatItSaved) {
    customer->setRect({{500, 600}, customer->getRect().size});
    for (int notation = PWDiagramNotationDefault; notation <= PWDiagramNotationClassic; ++notation) {
        diagram->cmdSetDiagramNotation(PWDiagramNotation(notation));
        int moved = 0;
        std::pair<std::string, std::string> firstMoved;
        // The boxes meet at every side and near every corner.
        for (int place = 0; place < 36; ++place) {
            const double angle = place * std::numbers::pi / 18;
            const _PWPoint origin{500 + static_cast<int>(400 * std::cos(angle)),
                                  600 + static_cast<int>(400 * std::sin(angle))};
            orders->setRect({origin, orders->getRect().size});
            connector->initVertices();
            const auto [saved, reloaded] = savedAndReloaded(*model);
            if (saved.SerializeAsString() == reloaded.SerializeAsString()) continue;
            if (moved++ == 0) firstMoved = {saved.diagram(0).DebugString(), reloaded.diagram(0).DebugString()};
        }
        EXPECT_EQ(moved, 0) << "notation " << notation;
        EXPECT_EQ(firstMoved.first, firstMoved.second) << "notation " << notation;
    }
}

/// The command and the plain setter alike: the setter is also what load, undo and redo set the notation with.
TEST_F(DiagramRecordTest, AChangeOfNotationLeavesTheConnectorEndsWhereLoadReadsThem) {
    for (const bool command : {true, false}) {
        // The sides of a table box lie a pixel further out in some notations than in others; the view box's do not.
        for (int from = PWDiagramNotationDefault; from <= PWDiagramNotationClassic; ++from) {
            diagram->setDiagramNotation(PWDiagramNotation(from));
            for (PWDiagramObject* each : *diagram->getRelations())
                static_cast<PWDiagramRelationBase*>(each)->initVertices();
            const std::string before = recordOf(*diagram).DebugString();
            for (int to = PWDiagramNotationDefault; to <= PWDiagramNotationClassic; ++to) {
                if (to == from) continue;
                SCOPED_TRACE(std::string(command ? "command" : "setter") + ", from " + std::to_string(from) + " to " +
                             std::to_string(to));
                if (command) {
                    expectOneStep([&] { diagram->cmdSetDiagramNotation(PWDiagramNotation(to)); });
                } else {
                    EXPECT_EQ(diagram->setDiagramNotation(PWDiagramNotation(to)), PWStatusSuccess);
                }
                const auto [saved, reloaded] = savedAndReloaded(*model);
                EXPECT_EQ(saved.SerializeAsString(), reloaded.SerializeAsString());
                EXPECT_EQ(saved.diagram(0).DebugString(), reloaded.diagram(0).DebugString());
                if (command) {
                    model->undo();
                } else {
                    diagram->setDiagramNotation(PWDiagramNotation(from));
                }
                EXPECT_EQ(recordOf(*diagram).DebugString(), before);
            }
        }
    }
}

/// The drawn design on a diagram of the notation, at the level, with every connector end placed afresh on its side.
std::unique_ptr<PWModel> drawnAt(PWModelLevel level, PWDiagramNotation notation) {
    auto model = makeModel(DatabaseTypePostgreSQL);
    buildDesign(*model);
    PWDiagram* diagram = drawAll(*model);
    diagram->setDiagramNotation(notation);
    model->cmdSetModelLevel(level);
    for (PWDiagramObject* each : *diagram->getRelations()) static_cast<PWDiagramRelationBase*>(each)->initVertices();
    return model;
}

/// Empty when the model's file loads into a new model that saves the same bytes, and else how the two files differ.
std::string reloadFault(PWModel& model) {
    const auto [saved, reloaded] = savedAndReloaded(model);
    if (saved.SerializeAsString() == reloaded.SerializeAsString()) return {};
    std::string difference;
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&difference);
    differencer.Compare(saved, reloaded);
    return difference;
}

TEST(LevelChange, SavesAFileThatLoadsToTheSameBytesInPlaceAndThroughACopy) {
    // A table box of a conceptual model draws in the Simple notation whatever its diagram's, so its sides move with
    // the level where the diagram's notation puts them elsewhere; and the conversion leaves the keys without a name.
    for (int notation = PWDiagramNotationDefault; notation <= PWDiagramNotationClassic; ++notation) {
        for (int from = PWModelLevelConceptual; from <= PWModelLevelPhysical; ++from) {
            for (int to = PWModelLevelConceptual; to <= PWModelLevelPhysical; ++to) {
                if (to == from) continue;
                SCOPED_TRACE(testing::Message() << "notation " << notation << ", level " << from << " to " << to);
                const auto model = drawnAt(PWModelLevel(from), PWDiagramNotation(notation));
                ASSERT_EQ(reloadFault(*model), "");

                // Through a copy, as the host converts: the source stays as it was.
                const std::string source = snapshot(*model);
                auto copy = makeModel(DatabaseTypeGeneric);
                ASSERT_EQ(model->saveLoadToModel(copy.get(), PWModelLevel(to), DatabaseTypePostgreSQL,
                                                 ServerEditionOrdinary, version(15)),
                          PWStatusSuccess);
                EXPECT_EQ(reloadFault(*copy), "") << "through a copy";
                EXPECT_EQ(snapshot(*model), source);

                // In place: no step leads back across it, so undo leaves it as it is.
                model->cmdSetModelLevel(PWModelLevel(to));
                EXPECT_EQ(reloadFault(*model), "") << "in place";
                const std::string converted = snapshot(*model);
                model->undo();
                EXPECT_EQ(snapshot(*model), converted);
            }
        }
    }
}

/// A frame put back by a plain call brings the ends of the box's connectors along, as `setRect` does, so that load
/// reads them where they were saved; unlike `setRect`, it keeps a size below the least.
TEST_F(DiagramRecordTest, APutBackFrameTakesTheEndsOfItsConnectorsAlong) {
    const struct {
        const char* what;
        _PWPoint by;
        _PWSize grow;
    } changes[] = {{"a unit right", {1, 0}, {}},
                   {"two units down", {0, 2}, {}},
                   {"far", {60, 300}, {}},
                   {"a unit wider", {}, {1, 0}},
                   {"shorter", {}, {0, -40}}};
    for (PWDiagramTableBase* box : std::initializer_list<PWDiagramTableBase*>{customer, orders, viewBox}) {
        for (const auto& [what, by, grow] : changes) {
            SCOPED_TRACE(box->getName() + ", " + what);
            const _PWRect before = box->getRect();
            box->restoreRect({before.origin + by, {before.size.width + grow.width, before.size.height + grow.height}});
            EXPECT_EQ(reloadFault(*model), "");
            box->setRect(before);
        }
    }

    const _PWPoint end = connector->getVertices().front();
    orders->restoreRect(PWOffsetRect(orders->getRect(), 60, 300));
    EXPECT_EQ(connector->getVertices().front(), (end + _PWPoint{60, 300}));
    orders->restoreRect({orders->getRect().origin, {10, 10}});
    EXPECT_EQ(orders->getRect().size, (_PWSize{10, 10}));
    EXPECT_EQ(reloadFault(*model), "");
    // A frame of no size above the sheet.
    for (PWDiagramTableBase* box : std::initializer_list<PWDiagramTableBase*>{orders, viewBox}) {
        box->restoreRect({{40, -500}, {-5, -5}});
        EXPECT_EQ(reloadFault(*model), "") << box->getName();
    }
}

/// Vertices put back by a plain call lie where load reads them: an end a unit or two off its box's side lies on it,
/// for a foreign key's connector and a view's alike.
TEST_F(DiagramRecordTest, PutBackVerticesLieWhereLoadReadsThem) {
    PWDiagramViewRelation* reads = diagram->findDiagramViewRelation(viewBox, orders);
    for (PWDiagramRelationBase* each : std::initializer_list<PWDiagramRelationBase*>{connector, reads}) {
        const std::vector<_PWPoint> route = each->getVertices();
        for (const int off : {1, 2, -2}) {
            SCOPED_TRACE(testing::Message() << each->getName() << ", ends " << off << " off");
            const std::vector<_PWPoint> points = {
                route.front() + _PWPoint{off, 0}, {600, 700}, route.back() + _PWPoint{-off, 0}};
            each->restoreVertices(points);
            EXPECT_EQ(each->getVertices().front(), route.front());
            EXPECT_EQ(each->getVertices().back(), route.back());
            EXPECT_EQ(reloadFault(*model), "");
        }
    }
}

/// A paper that makes the sheet a unit or two shorter than a connector's end on a box's bottom side takes the end
/// along. One that makes it shorter than an end which lies along a side beyond its corner is refused, as the end
/// would lie off the sheet, where load grows the sheet to reach it.
TEST_F(DiagramRecordTest, ANewPaperLeavesNoConnectorEndBeyondTheSheet) {
    diagram->setSheetDimension({1, 1});
    const _PWSize page = model->getPaper()->getDrawableSize();
    ASSERT_EQ(connector->getVertices().front(), (_PWPoint{385, 150}));
    orders->setRect({{400, page.height - 203}, orders->getRect().size});
    connector->setVertices({{500, page.height}, {150, 1000}, {150, 250}});
    for (const double margin : {0.52, 0.54}) {
        SCOPED_TRACE(testing::Message() << "top margin " << margin);
        PWPaper paper = *model->getPaper();
        paper.setTopMargin(margin);
        model->restorePaper(paper);
        EXPECT_EQ(model->getLastStatus(), PWStatusSuccess);
        EXPECT_LT(model->getPaper()->getDrawableSize().height, page.height);
        EXPECT_EQ(reloadFault(*model), "");
    }

    // On the line of the box's left side, far below the box.
    orders->setRect({{400, 50}, orders->getRect().size});
    const _PWPoint below{385, page.height - 20};
    connector->restoreVertices(std::vector<_PWPoint>{below, {150, 1000}, {150, 250}});
    ASSERT_EQ(connector->getVertices().front(), below);
    connector->getLinkedName()->setOrigin({250, 110});
    const std::string before = snapshot(*model);
    PWPaper paper = *model->getPaper();
    paper.setTopMargin(1.0);
    EXPECT_EQ(model->setPaper(&paper), PWStatusObjectsOutsideDiagram);
    model->restorePaper(paper);
    EXPECT_EQ(model->getLastStatus(), PWStatusObjectsOutsideDiagram);
    EXPECT_EQ(snapshot(*model), before);
    EXPECT_EQ(reloadFault(*model), "");
}

/// A connector that undo brings back, with the box it left, meets its other box where that box now stands, as it
/// would have followed the box had it stayed: load reads its ends there, on the sides of their boxes. The other box
/// is moved by plain calls meanwhile, which record nothing.
TEST_F(DiagramRecordTest, AConnectorThatUndoBringsBackMeetsItsBoxesWhereTheyNowStand) {
    const auto onASide = [](const PWDiagramRelationBase& line, bool source) {
        const PWDiagramCardinalPlug& plug = source ? *line.getSourceCardinalPlug() : *line.getTargetCardinalPlug();
        const _PWPoint end = source ? line.getVertices().front() : line.getVertices().back();
        const _PWRect ring = PWInsetRect(plug.boxRect(), -20, -20);
        const bool across =
            end.x == PWMinX(ring) || end.x == PWMaxX(ring) || end.y == PWMinY(ring) || end.y == PWMaxY(ring);
        return plug.getPointingDirection() != PWDirectionNone && across && PWMinX(ring) <= end.x &&
               end.x <= PWMaxX(ring) && PWMinY(ring) <= end.y && end.y <= PWMaxY(ring);
    };
    struct Case {
        const char* what;
        PWDiagramTableBase* leaving;
        PWDiagramTableBase* staying;
        PWDiagramRelationBase* line;
    };
    const Case cases[] = {
        {"view connector", viewBox, orders, diagram->findDiagramViewRelation(viewBox, orders)},
        {"foreign key's connector", customer, orders, connector},
    };
    for (const auto& [what, leaving, staying, line] : cases) {
        staying->setRect({{800, 800}, staying->getRect().size});
        const bool staysAtSource = line->getSourceDTable() == staying;
        const _PWPoint end = staysAtSource ? line->getVertices().front() : line->getVertices().back();
        const _PWRect frame = staying->getRect();
        const _PWRect inner = staying->getInnerRect();
        // The end comes to lie a unit below the line of the box's bottom side, beyond its right corner; or far away.
        const _PWPoint nearly{end.x - PWMaxX(inner) - 100, end.y - 1 - (PWMaxY(inner) + 20)};
        for (const _PWPoint by : {nearly, _PWPoint{300, 500}}) {
            SCOPED_TRACE(testing::Message() << what << ", other box moved by " << by.x << ", " << by.y);
            ASSERT_EQ(diagram->cmdDeleteDiagramObject(leaving), PWStatusSuccess);
            staying->setRect(PWOffsetRect(frame, by.x, by.y));
            ASSERT_EQ(staying->getRect().origin, frame.origin + by);
            model->undo();
            ASSERT_TRUE(diagram->containsObject(line));
            EXPECT_TRUE(onASide(*line, true));
            EXPECT_TRUE(onASide(*line, false));
            EXPECT_EQ(reloadFault(*model), "");
            staying->setRect(frame);
        }
    }
}

}  // namespace
}  // namespace plotweave::test
