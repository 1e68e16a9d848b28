/*
 * Fills one diagram with styled shapes, saves it as a protobuf record, and checks what loading
 * makes of that record, whole or damaged. The sample comes from saveEveryKind, the tests spoil it
 * through overwrite or by direct edits, addDiagram gives a further diagram to load into, and
 * exercise then paints and moves what arrived. Damage is done to the record because the setters
 * refuse or clamp such values. Tests on pictures, style numbers and former colours make the few
 * objects that they need themselves.
 */
#include <google/protobuf/descriptor.h>

#include <limits>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/ObjectKind.h"
#include "shapes/SheetFixture.h"

namespace plotweave::test {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

/// Sets every whole-number field of that name, at any depth.
void overwrite(Message& message, const std::string& name, int value) {
    const auto* reflection = message.GetReflection();
    // ListFields names only the fields that are set, so an unset field stays as it is. The sample
    // must therefore carry a value for a field that a test wants to damage: a missing lineWidth
    // would be passed over without a word.
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            // SetInt32 takes a singular int32 field, and protobuf ends the process on another type
            // or on a repeated field. A name given here must fit that wherever it occurs in the
            // record.
            if (field->name() == name) reflection->SetInt32(&message, field, value);
        } else if (!field->is_repeated()) {
            // MutableMessage returns the nested message itself, so the recursion changes the
            // caller's record in place. It would create a missing message, but ListFields has
            // listed only present ones.
            overwrite(*reflection->MutableMessage(&message, field), name, value);
        } else {
            for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
                overwrite(*reflection->MutableRepeatedMessage(&message, field, i), name, value);
            }
        }
    }
}

// Keeps no state beyond the fixture's. The sample goes into the fixture's diagram and the copies
// into further diagrams of the same model, so a test can compare the two side by side.
class ShapeRecord : public SheetFixture {
protected:
    /// One object of each kind, with nothing left at its default.
    GDiagram saveEveryKind() {
        PWDiagramLayer* layer = addLayer(PWMakeRect(10, 10, 300, 200));
        layer->setObjectColor(kRed);
        layer->cmdSetFont("Serif", 20);
        layer->setFontColor(kWhite);
        PWDiagramNote* note = addNote({20, 60});
        note->setObjectColor(kWhite);
        restyle(note);
        addNote({200, 60})->setNoteStyle(PWNoteStyleLabel);
        restyle(addLabel({20, 250}));
        addImage({400, 20}, {30, 40})->setOpacity(0.5);

        PWDiagramArrow* arrow = addArrow({{20, 300}, {100, 350}, {200, 300}});
        arrow->setBeginArrowStyle(PWArrowStyleOval);
        arrow->setEndArrowStyle(PWArrowStyleStealth);
        // The arrow is reached through its line base, so one loop styles both. The addLine call
        // runs while the list is built, after the arrow exists.
        for (PWDiagramLine* line : std::initializer_list<PWDiagramLine*>{arrow, addLine({{300, 300}, {400, 350}})}) {
            restyle(line);
            line->setLineDashStyle(PWLineDashStyleLongDashDot);
            line->setLineCapStyle(PWLineCapStyleRound);
            line->setLineJoinStyle(PWLineJoinStyleBevel);
        }
        for (const PWDiagramShapeType type : kFigureTypes) {
            // The type's number sets the x position, so no two types start at the same place:
            // number 3 stands at x = 240.
            PWDiagramShape* figure = addFigure(type, {static_cast<int>(type) * 80, 400});
            restyle(figure);
            figure->setObjectBorderColor(kBlack);
            // The linked name is hidden for one type and shown for the others, so the record holds
            // both states.
            figure->getLinkedName()->setVisible(type != PWDiagramShapeTypeUser);
            restyle(figure->getLinkedName());
        }
        GDiagram record;
        // ASSERT_EQ cannot stand in a function that returns a value. After a failed save the test
        // goes on with whatever the record then holds.
        EXPECT_EQ(diagram->save(&record), PWStatusSuccess);
        return record;
    }

    static void restyle(PWDiagramNote* note) {
        note->setText("Two\nrows");
        note->cmdSetFont("Serif", 11);
        note->setFontColor(kRed);
        note->setFontBold(true);
        note->setFontItalic(true);
    }

    static void restyle(PWDiagramShape* shape) {
        shape->setObjectColor(kRed);
        shape->setOpacity(0.5);
        shape->setBold(true);
    }

    /// Paints, hit-tests and moves all that a diagram has loaded.
    static void exercise(PWDiagram& loaded) {
        // There is no expectation here besides render's check of the cairo status: the calls have
        // to get through odd sizes and positions. Highlighting comes first so that both paints run
        // with it on, and the move comes last.
        for (const PWList<PWDiagramObject>* list : {loaded.getGroups(), loaded.getShapes()}) {
            for (PWDiagramObject* object : *list) {
                object->setHighlight(true);
                render(object, PWPaintTypeScreen);
                render(object, PWPaintTypeNavigator);
                object->actionInPt({100, 100});
                object->cmdResetAspectRatio();
                object->moveObject(10, 10);
            }
        }
    }

    PWDiagram* addDiagram() {
        PWDiagram* added = nullptr;
        // The count grows with each diagram added, so names do not repeat: beside the fixture's
        // one diagram the first is "Copy 1", the next "Copy 2".
        model.createDiagram(&added, "Copy " + std::to_string(model.numberOfDiagrams()));
        return added;
    }
};

// Saving the loaded copy again shows a value that load dropped or changed. Comparing the two
// pictures adds what the text cannot show, namely that the copy also paints alike.
TEST_F(ShapeRecord, EveryKindLoadsAsItWasSaved) {
    const GDiagram saved = saveEveryKind();
    PWDiagram* copy = addDiagram();
    ASSERT_EQ(copy->load(&saved), PWStatusSuccess);
    GDiagram again;
    copy->save(&again);
    // The copy has a name of its own, which would make the texts differ.
    again.set_name(saved.name());
    EXPECT_EQ(again.DebugString(), saved.DebugString());
    const _PWRect area = PWMakeRect(0, 0, 1000, 600);
    EXPECT_EQ(renderDiagram(*copy, area), renderDiagram(*diagram, area));
}

// An object that the numbers put before the sheet, or give a negative size or a width of line below 1 or past 100,
// ends the load: no setter makes one. One beyond the sheet grows it, and beyond its most pages comes onto it.
TEST_F(ShapeRecord, ImpossibleNumbersLoadOrAreRefusedAndDoNoHarm) {
    const GDiagram saved = saveEveryKind();
    for (const std::string field : {"x", "width", "height", "lineWidth", "fontSize"}) {
        // Five fields with five values make 25 loads. Six are refused: the smallest int for x,
        // width and height, and the smallest int, 0 and the largest int for lineWidth. A fontSize
        // loads with each of the values.
        for (const int value : {std::numeric_limits<int>::min(), 0, 8, 9, std::numeric_limits<int>::max()}) {
            SCOPED_TRACE(field + " = " + std::to_string(value));
            GDiagram damaged = saved;
            overwrite(damaged, field.c_str(), value);
            PWDiagram* loaded = addDiagram();
            const bool isGeometry = field != "lineWidth" && field != "fontSize";
            const bool offTheSheet = isGeometry && value == std::numeric_limits<int>::min();
            const bool noWidth = field == "lineWidth" && (value < 1 || value > 100);
            const PWStatus refusal = offTheSheet ? PWStatusObjectsOutsideDiagram
                                     : noWidth   ? PWStatusDiagramFontSizeIsInvalid
                                                 : PWStatusSuccess;
            EXPECT_EQ(loaded->load(&damaged), refusal);
            // This runs after a refused load too, so the diagram must stay usable with whatever it
            // holds by then.
            exercise(*loaded);
        }
    }
}

TEST_F(ShapeRecord, ALineWithTooFewVerticesBecomesADefaultLine) {
    GDiagram record = saveEveryKind();
    for (GDiagramShape& shape : *record.mutable_shape()) {
        if (shape.customshape().has_line()) shape.mutable_customshape()->mutable_line()->clear_vertex();
        if (shape.customshape().has_arrow()) {
            // The sample's arrow has three points, so deleting two from index 1 leaves just {20,
            // 300}. The line above loses both of its points.
            shape.mutable_customshape()->mutable_arrow()->mutable_vertex()->DeleteSubrange(1, 2);
        }
    }
    PWDiagram* loaded = addDiagram();
    EXPECT_EQ(loaded->load(&record), PWStatusSuccess);
    exercise(*loaded);
}

/// A line holds its points on the sheet however it is made, so what a host makes loads again. A file's line that
/// reaches beyond the sheet grows it, as a box does, and one that begins before it comes onto it.
TEST_F(ShapeRecord, ALineIsHeldOnTheSheetAndAFileLineBeyondItGrowsTheSheet) {
    const int right = sheet().width;
    const int bottom = sheet().height;
    EXPECT_EQ(*addLine({{20, 40}, {20, 50000}})->getVertices(), (Points{{20, 40}, {20, bottom}}));
    // Each coordinate is clamped by itself: -30 becomes 0, right + 1 becomes right and -5 becomes
    // 0, while 40 stays.
    EXPECT_EQ(*addArrow({{-30, 40}, {right + 1, -5}})->getVertices(), (Points{{0, 40}, {right, 0}}));
    GDiagram record;
    diagram->save(&record);
    EXPECT_EQ(addDiagram()->load(&record), PWStatusSuccess);

    for (const bool beyond : {true, false}) {
        SCOPED_TRACE(beyond ? "beyond" : "before");
        GDiagram damaged = record;
        for (GDiagramShape& shape : *damaged.mutable_shape()) {
            GDiagramCustomShape& figure = *shape.mutable_customshape();
            // The record holds one line and one arrow, so a figure without a line has an arrow. On
            // another kind mutable_arrow would create an empty arrow, which has no vertex 0.
            GPoint& point = figure.has_line() ? *figure.mutable_line()->mutable_vertex(0)
                                              : *figure.mutable_arrow()->mutable_vertex(0);
            point.set_x(beyond ? right + 1 : -100);
        }
        PWDiagram* loaded = addDiagram();
        EXPECT_EQ(loaded->load(&damaged), PWStatusSuccess);
        EXPECT_EQ(loaded->numberOfDiagramObjects(), 2);
        // x = right + 1 is the first place past the sheet and adds a second page across. x = -100
        // moves to 0 and leaves one page.
        EXPECT_EQ(loaded->getSheetDimension().width, beyond ? 2 : 1);
        for (const PWDiagramObject* object : *loaded->getShapes()) {
            EXPECT_EQ(static_cast<const PWDiagramLine*>(object)->getVertices()->front().x, beyond ? right + 1 : 0);
        }
    }
}

TEST_F(ShapeRecord, ADamagedPictureIsRefused) {
    const std::string whole = redPNG({30, 30});
    std::string garbled = whole;
    garbled[whole.size() / 2] ^= 0x55;
    // The 20 bytes end inside the PNG header chunk, right after the image width. The garbled
    // stream keeps its full length and differs in one byte, so a check of the length alone would
    // let it pass.
    for (const std::string& bytes : {std::string(), whole.substr(0, 20), whole.substr(0, whole.size() / 2), garbled}) {
        EXPECT_EQ(diagram->createDiagramImageFromStream(nullptr, {}, "Picture", bytes), PWStatusDiagramImageInvalid);
    }
    EXPECT_EQ(diagram->numberOfDiagramObjects(), 0);
}

TEST_F(ShapeRecord, ArrowStylesKeepTheirStoredNumbersAndUnknownStylesAreRefused) {
    PWDiagramArrow* arrow = addArrow({{0, 0}, {100, 0}});
    arrow->setEndArrowStyle(PWArrowStyleStealth);
    arrow->setLineDashStyle(PWLineDashStyleDash);
    // A refused style leaves the earlier one in place, as the saved record shows below: no arrow
    // at the beginning, and still the dash set before.
    EXPECT_EQ(arrow->setBeginArrowStyle(static_cast<PWArrowStyle>(6)), PWStatusDiagramFontSizeIsInvalid);
    EXPECT_EQ(arrow->setLineDashStyle(static_cast<PWLineDashStyle>(5)), PWStatusDiagramFontSizeIsInvalid);
    render(arrow);
    GDiagramCustomShape record;
    arrow->save(&record);
    EXPECT_EQ(record.arrow().endarrowstyle(), GDiagramShapeArrow::ArrowStealth);
    EXPECT_EQ(record.arrow().beginarrowstyle(), GDiagramShapeArrow::ArrowNone);
    EXPECT_EQ(record.arrow().dashstyle(), GDiagramShapeArrow::Dash);

    record.mutable_arrow()->set_linewidth(5);
    arrow->load(&record);
    // The width comes from the record, and loading it must not turn on bold, which nothing here
    // has set.
    EXPECT_EQ(arrow->getLineWidth(), 5);
    EXPECT_FALSE(arrow->getBold());
}

TEST_F(ShapeRecord, OnlyOlderFilesHaveTheirDefaultColoursReplaced) {
    const PWColor formerNote = {1, 1, 132 / 255.0, 255};
    const PWColor formerLayer = {0, 128 / 255.0, 0.8, 255};
    addNote({})->setObjectColor(formerNote);
    addLayer({})->setObjectColor(formerLayer);
    for (const bool older : {false, true}) {
        GModel record;
        model.save(record);
        // A record without a model version counts as older. The model is saved anew in each round,
        // so the two records differ in nothing but that field.
        if (older) record.clear_modelversion();
        PWModel loaded(PWModelTypeDocument, PWModelLevelPhysical);
        ASSERT_EQ(loaded.load(record), PWStatusSuccess);
        const PWDiagram* sheet = loaded.diagramAtIndex(0);
        EXPECT_EQ(sheet->getShapes()->front()->getObjectColor(), older ? kDefaultNoteColor : formerNote);
        EXPECT_EQ(sheet->getGroups()->front()->getObjectColor(), older ? kDefaultLayerColor : formerLayer);
    }
}

}  // namespace
}  // namespace plotweave::test
