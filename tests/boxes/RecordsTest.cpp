/*
 * Saves boxes and connectors to protobuf records, loads them again and checks what survives, what
 * is replaced and what is refused. The fixture links a table by a foreign key to a second table
 * and by a view relation to a view that reads it. Some tests send the whole model through a record
 * into a fresh model; others load a damaged or empty record straight back into an object that is
 * already on the diagram.
 */
#include <climits>
#include <utility>

#include "BoxFixture.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/ObjectKind.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "support/RelationLists.h"

namespace plotweave::test {
namespace {

class BoxRecords : public BoxFixture {
protected:
    PWDiagramTable* source = show(addTable("s", {"a"}, "shop"), {100, 100});
    PWDiagramTable* target = addBox("t", {500, 100});
    PWDiagramView* view = addViewBox("v", "SELECT a FROM shop.s", {100, 500}, "shop");
    PWDiagramRelation* foreignKey = connect(source, target);
    // This connector is looked up rather than made: it exists once the view that selects from the
    // table is drawn, so both boxes have to be declared before it.
    PWDiagramViewRelation* reads = diagram->findDiagramViewRelation(view, source);
};

TEST_F(BoxRecords, EverythingSurvivesSavingAndLoading) {
    for (PWDiagramObject* object : std::initializer_list<PWDiagramObject*>{source, view, foreignKey, reads}) {
        object->setObjectColor({0.1, 0.2, 0.3, 1});
        object->setBold(true);
    }
    foreignKey->cmdAddVertice({400, 50}, 1);
    foreignKey->setVisible(false);
    foreignKey->getLinkedName()->setVisible(true);
    reads->cmdAddVertice({50, 400}, 1);

    GModel record;
    ASSERT_EQ(model->save(record), PWStatusSuccess);
    const auto loaded = makeModel(DatabaseTypeMySQL);
    ASSERT_EQ(loaded->load(record), PWStatusSuccess);
    EXPECT_EQ(snapshot(*loaded), snapshot(*model));
    const _PWRect area = PWMakeRect(0, 0, 800, 800);
    // The snapshot compares the data and the rendering compares what is drawn from it, so a value
    // that loads but no longer affects the drawing is noticed as well.
    EXPECT_TRUE(renderDiagram(*loaded->getActiveDiagram(), area) == renderDiagram(*diagram, area));
    for (const PWDiagramObject* connector : *loaded->getActiveDiagram()->getRelations())
        EXPECT_TRUE(connector->getBold());
}

TEST_F(BoxRecords, TheFormerDefaultColourIsReplacedOnlyInOldFiles) {
    const PWColor former = rgb255(16, 92, 154);
    source->setObjectColor(former);
    GModel record;
    model->save(record);
    for (const auto& [version, color] : {std::pair{103, kDefaultTableColor}, {104, former}}) {
        // The same saved record is loaded twice with another version written into it: at 103 the
        // former colour gives way to the default, at 104 it counts as the user's choice and stays.
        record.set_modelversion(version);
        const auto loaded = makeModel(DatabaseTypeMySQL);
        ASSERT_EQ(loaded->load(record), PWStatusSuccess);
        EXPECT_EQ(loaded->getActiveDiagram()->getShapes()->front()->getObjectColor(), color);
    }
}

TEST_F(BoxRecords, AMissingKeyColumnFailsTheSaveExceptInAConceptualModel) {
    // The null column goes straight into the list, past the commands. The record is the
    // connector's own, so the error comes from the connector's save, not from that of the whole
    // model.
    rawTargetColumns(*foreignKey->getModelRelation()).push_back(nullptr);
    GDiagramRelation record;
    EXPECT_EQ(foreignKey->save(&record), PWStatusModelSaveError);
    model->setModelLevel(PWModelLevelConceptual);
    EXPECT_EQ(foreignKey->save(&record), PWStatusSuccess);
}

TEST_F(BoxRecords, TooFewVerticesAreRoutedAnew) {
    const auto check = [](auto* connector, auto record) {
        const Points routed = connector->getVertices();
        for (int count = 0; count < 2; ++count) {
            // The extra vertex moves the connector off its route; without it, a load that did
            // nothing would pass too. The record holds no vertex in the first round and the single
            // point (7, 7) in the second.
            connector->cmdAddVertice({5, 5}, 1);
            EXPECT_EQ(connector->load(&record), PWStatusSuccess);
            EXPECT_EQ(connector->getVertices(), routed);
            *record.add_vertex() = PWMakeGPoint({7, 7});
        }
    };
    check(foreignKey, GDiagramRelation());
    check(reads, GDiagramViewRelation());
}

TEST_F(BoxRecords, ImpossibleNumbersNeitherCrashNorHang) {
    const auto damageBox = [](auto* box, auto record, int place, int size) {
        // Saving first fills in the other fields, so the place and the size are the only damage.
        box->save(&record);
        record.set_x(place), record.set_y(place), record.set_width(size), record.set_height(size);
        EXPECT_EQ(box->load(&record), PWStatusSuccess);
    };
    const auto damageLine = [](auto* connector, auto record, int place, int size) {
        connector->save(&record);
        *record.mutable_vertex(0) = PWMakeGPoint({place, size});
        record.set_linewidth(size);
        EXPECT_EQ(connector->load(&record), PWStatusSuccess);
    };
    // Zero and negative sizes come first, then sums that leave the range of int, such as 50 +
    // INT_MAX for a right edge.
    const std::pair<int, int> cases[] = {{50, 0}, {50, -300}, {50, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}};
    for (const auto& [place, size] : cases) {
        damageBox(source, GDiagramTable(), place, size);
        damageBox(view, GDiagramView(), place, size);
        damageLine(foreignKey, GDiagramRelation(), place, size);
        damageLine(reads, GDiagramViewRelation(), place, size);
        for (const PWDiagramNotation notation :
             {PWDiagramNotationDefault, PWDiagramNotationSimple, PWDiagramNotationIDEF1X}) {
            diagram->setDiagramNotation(notation);
            // The results of these calls are ignored: what counts is that painting and hit testing
            // return at all.
            renderDiagram(*diagram, PWMakeRect(0, 0, 300, 300), PWPaintTypeScreen);
            source->getFieldAtPoint({60, 100});
            reads->inRect(PWMakeRect(0, 0, 300, 300));
        }
        // Fitting has to bring even a box at INT_MAX back onto the sheet. The undo then takes the
        // fit back before the next pair of numbers.
        source->cmdSizeToFit();
        EXPECT_TRUE(PWContainsRect(diagram->getSheetRect(), source->getRect()));
        model->undo();
    }
}

}  // namespace
}  // namespace plotweave::test
