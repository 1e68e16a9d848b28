/*
 * Paints single diagram objects into small pictures in memory and compares their pixels, so no
 * stored reference images are needed. The first fixture joins two tables and adds a view; its
 * tests compare the pictures of one object, measure where the ink lies, or count how many
 * different symbols appear. The second fixture renders rows of one table at several zooms and
 * measures the blank pixels between column name and type. Notation, highlight and selection are
 * state of the shared diagram and model, so a test sets them before it paints.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "BoxFixture.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"

namespace plotweave::test {
namespace {

constexpr PWDiagramNotation kNotations[] = {PWDiagramNotationDefault,   PWDiagramNotationSimple,
                                            PWDiagramNotationIDEF1X,    PWDiagramNotationUML,
                                            PWDiagramNotationCrowsFoot, PWDiagramNotationClassic};
constexpr PWCardinality kCardinalities[] = {PWCardinalityNone,      PWCardinalityExactlyOne, PWCardinalityMany,
                                            PWCardinalityOneOrMore, PWCardinalityZeroOrOne,  PWCardinalityZeroOrMore};

class BoxPainting : public BoxFixture {
protected:
    static constexpr int kMargin = 15;

    /// The object alone: what is repainted for it, and a margin around it.
    static Picture painted(PWDiagramObject* object, PWPaintType type = PWPaintTypePNG) {
        // A negative inset grows the rectangle by 15 on each side, so a repaint area of 200 by 200
        // gives a picture of 230 by 230. The translation then puts the corner of the grown area at
        // pixel (0, 0), the repaint area itself starts at (15, 15), and stray ink shows up in the
        // margin.
        const _PWRect area = PWInsetRect(object->getRepaintRect(), -kMargin, -kMargin);
        Picture picture(area.size);
        cairo_translate(picture.context(), -PWMinX(area), -PWMinY(area));
        object->paint({type, picture.context()}, area);
        return picture;
    }

    /// The number of different pictures that the six cardinalities give.
    int distinctSymbols() {
        std::vector<Picture> pictures;
        for (const PWCardinality cardinality : kCardinalities) {
            connector->cmdSetCardinality(true, cardinality);
            Picture picture = painted(connector);
            // Whole pictures are compared, so cardinalities that look alike count once. The
            // cardinality that an earlier call left behind does not matter, as each one is set
            // before it is painted.
            if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end())
                pictures.push_back(std::move(picture));
        }
        return static_cast<int>(pictures.size());
    }

    // Members are initialised in the order they are declared, and the connector needs the table to
    // exist already.
    PWDiagramTable* table = addBox("orders", {100, 100}, {"identifier", "total"});
    PWDiagramView* view = addViewBox("v", "SELECT total FROM orders", {100, 450});
    PWDiagramRelation* connector = connect(table, addBox("customer", {450, 100}));
};

TEST_F(BoxPainting, RowsShowInEveryNotationButSimple) {
    table->getModelTable()->modelFieldAtIndex(0)->cmdSetModelFieldPrimaryKey(true);
    for (const bool blackWhite : {false, true}) {
        for (const PWDiagramNotation notation : kNotations) {
            diagram->setBlackWhite(blackWhite);
            diagram->setDiagramNotation(notation);
            const Picture before = painted(table);
            // An equal picture after the rename means that the row is not drawn. The undo below
            // brings "total" back, so each combination starts from the same table.
            table->getModelTable()->modelFieldAtIndex(1)->cmdRenameModelField("other");
            EXPECT_EQ(painted(table) == before, notation == PWDiagramNotationSimple) << notation << blackWhite;
            model->undo();
        }
    }
}

TEST_F(BoxPainting, NothingIsDrawnOutsideWhatIsRepainted) {
    table->rename(std::string(300, 'W'));
    connector->getModelRelation()->setModelRelationCardinality(PWCardinalityZeroOrOne, PWCardinalityOneOrMore);
    // The vertices lie 15 outside the boxes. For the table at (100, 100), 200 by 200, that is x =
    // 315 on the right, y = 85 above and x = 85 on the left. The routes thus join facing sides,
    // top to bottom, and the two far sides.
    const Points routes[] = {{{315, 200}, {435, 200}}, {{200, 85}, {550, 315}}, {{85, 200}, {665, 200}}};
    for (const PWDiagramNotation notation : kNotations) {
        diagram->setDiagramNotation(notation);
        for (const Points& route : routes) {
            connector->setVertices(route);
            diagram->selectAll();
            for (PWDiagramObject* object : diagram->getSelectedDiagramObjects()) {
                object->setBold(true);
                object->setHighlight(true);
                // Selected, bold and highlighted on screen is the state with the most ink. The
                // bounds are in picture pixels, so they are held against the repaint area as it
                // lies in the picture, from (15, 15).
                const _PWRect ink = painted(object, PWPaintTypeScreen).inkBounds();
                EXPECT_TRUE(PWContainsRect({{kMargin, kMargin}, object->getRepaintRect().size}, ink))
                    << object->getName() << ' ' << notation << ' ' << ink;
            }
        }
    }
}

TEST_F(BoxPainting, HighlightsAndHandlesShowOnlyOnScreen) {
    for (PWDiagramObject* object : std::initializer_list<PWDiagramObject*>{connector, view, table}) {
        const Picture plain = painted(object);
        object->setHighlight(true);
        EXPECT_FALSE(painted(object, PWPaintTypeScreen) == plain);
        // The object keeps its own highlight; the switch on the model alone must hide it. The
        // screen picture then equals the PNG taken first, so nothing else differs between the two
        // paint types.
        model->setHighlight(false);
        EXPECT_TRUE(painted(object, PWPaintTypeScreen) == plain);
        model->setHighlight(true);
        object->setSelected(true);
        // Highlight and selection are both on here, so one comparison shows that a PNG leaves out
        // both.
        EXPECT_TRUE(painted(object) == plain);
    }
}

TEST_F(BoxPainting, EachNotationTellsItsCardinalitiesApart) {
    const std::pair<PWDiagramNotation, int> cases[] = {
        {PWDiagramNotationDefault, 6}, {PWDiagramNotationSimple, 1},    {PWDiagramNotationIDEF1X, 4},
        {PWDiagramNotationUML, 6},     {PWDiagramNotationCrowsFoot, 6}, {PWDiagramNotationClassic, 6},
    };
    for (const auto& [notation, symbols] : cases) {
        diagram->setDiagramNotation(notation);
        // The previous round ended as a live database, where all six cardinalities look the same,
        // so the type has to be set back before the symbols are counted.
        model->setModelType(PWModelTypeDocument);
        EXPECT_EQ(distinctSymbols(), symbols) << notation;
        model->setModelType(PWModelTypeLiveDatabase);
        EXPECT_EQ(distinctSymbols(), 1) << notation;
    }
}

TEST_F(BoxPainting, TheBarsOfExactlyOneCrossTheStemOnEverySide) {
    connector->cmdSetCardinality(true, PWCardinalityExactlyOne);
    // The end vertex, and one step along the stem towards the box.
    const std::pair<_PWPoint, _PWPoint> ends[] = {
        {{315, 200}, {-1, 0}}, {{85, 200}, {1, 0}}, {{200, 85}, {0, 1}}, {{200, 315}, {0, -1}}};
    for (const auto& [end, inwards] : ends) {
        connector->setVertices({end, connector->getVertices().back()});
        // The picture is not translated, so sheet coordinates are pixel coordinates here, and only
        // the plug is painted: neither stem nor box can be mistaken for a bar.
        Picture picture({400, 400});
        connector->getSourceCardinalPlug()->paintDefault({PWPaintTypePNG, picture.context()}, picture.bounds());
        std::set<int> bars;
        for (int i = 0; i < 20; ++i) {
            // Swapping the components of the step gives a sideways offset of 3, which clears the
            // stem. From (315, 200) with step (-1, 0) the probes run along (315 - i, 197), so the
            // bars at 7 and 13 are found at x = 308 and x = 302. From (200, 85) they run along
            // (203, 85 + i).
            const _PWPoint beside{end.x + i * inwards.x + 3 * inwards.y, end.y + i * inwards.y + 3 * inwards.x};
            if (picture.at(beside) != kWhitePixel) bars.insert(i);
        }
        EXPECT_EQ(bars, (std::set{7, 13})) << end;
    }
}

TEST_F(BoxPainting, TheNavigatorShowsBoxesAsBlocksAndNoConnectors) {
    // A white block on white paper would leave no ink, so the full 200 by 200 shows that the
    // navigator does not depend on the object's own colour.
    table->setObjectColor(kWhite);
    EXPECT_EQ(painted(table, PWPaintTypeNavigator).inkBounds(), PWMakeRect(kMargin, kMargin, 200, 200));
    EXPECT_TRUE(PWIsEmptyRect(painted(connector, PWPaintTypeNavigator).inkBounds()));
}

}  // namespace
}  // namespace plotweave::test

namespace plotweave::test {
namespace {

/// Column names that end in the same letter, and so should all keep the same distance from their types.
class ColumnText : public BoxFixture {
protected:
    ColumnText() {
        for (PWModelField* column : *box->getModelTable()->getFields()) column->setNotNull(true);
    }

    /// The pixel columns of the row that hold ink, from the row's left edge.
    std::vector<bool> inkOfRow(PWDiagramNotation notation, int row, double zoom) const {
        // The method is const but changes the shared diagram, which stays in the notation asked
        // for last.
        diagram->setDiagramNotation(notation);
        // Inside the border, and clear of the rows above and below.
        const _PWRect area = PWInsetRect(box->getRectAtColumIndex(row), 6, 1);
        const Picture picture = renderDiagram(*diagram, area, PWPaintTypePNG, zoom);
        std::vector<bool> ink;
        for (int x = 0; x < picture.size().width; ++x) {
            bool any = false;
            // A tolerance of 8 counts almost white pixels as blank, so faint edges of the letters
            // do not narrow the gap.
            for (int y = 0; y < picture.size().height; ++y) any = any || !isNear(picture.at({x, y}), kWhitePixel, 8);
            ink.push_back(any);
        }
        return ink;
    }

    /// The blank pixels between the name and its type. In IDEF1X a column that is not null shows no type, and
    /// otherwise the row is drawn as in UML.
    int gapAfterName(int row, double zoom) const {
        const std::vector<bool> name = inkOfRow(PWDiagramNotationIDEF1X, row, zoom);
        const std::vector<bool> line = inkOfRow(PWDiagramNotationUML, row, zoom);
        // The base of the reverse iterator lies one past the last inked column. With ink in
        // columns 0 to 9 the name ends at 10, and if the full row has its next ink at 16, the gap
        // is 6. Starting the second search at the name's end skips the blanks between its letters.
        // Both renderings must put the name in the same place.
        const auto nameEnd = std::find(name.rbegin(), name.rend(), true).base() - name.begin();
        const auto typeStart = std::find(line.begin() + nameEnd, line.end(), true) - line.begin();
        return static_cast<int>(typeStart - nameEnd);
    }

    const Names names = {"d", "id", "kid", "grid", "valid"};
    PWDiagramTable* box = addBox("t", {100, 100}, names);
};

TEST_F(ColumnText, TheTypeKeepsItsDistanceFromTheNameAtEveryZoom) {
    std::vector<int> atOne;
    for (int row = 0; row < std::ssize(names); ++row) atOne.push_back(gapAfterName(row, 1));
    // A gap of 0 would mean that the type touches the name, and scaling it would prove nothing.
    ASSERT_GT(*std::min_element(atOne.begin(), atOne.end()), 0);
    for (const double zoom : {0.5, 0.75, 1.0, 1.5, 2.0}) {
        const int expected = gapAfterName(0, zoom);
        // The gap may be one pixel off the scaled value, because it is measured in whole pixels: 6
        // at zoom 1 allows 8 to 10 at zoom 1.5. Between rows of the same zoom no difference is
        // allowed.
        EXPECT_NEAR(expected, atOne[0] * zoom, 1) << "at zoom " << zoom;
        for (int row = 1; row < std::ssize(names); ++row) {
            EXPECT_EQ(gapAfterName(row, zoom), expected) << names[row] << " at zoom " << zoom;
        }
    }
}

}  // namespace
}  // namespace plotweave::test
