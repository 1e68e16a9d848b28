/*
 * Draws two diagrams in one model and writes pictures of them: one of free-standing objects, and
 * one of tables joined by connectors, which is written again for each notation. The drawing
 * functions place things at fixed coordinates. The black-and-white switch and the notation are
 * settings of the diagram, so they change between pictures while its contents stay the same.
 */
#include "Gallery.h"

#include <string>
#include <utility>
#include <vector>

#include "Shop.h"

namespace demo {

namespace {

void writeBothWays(PWDiagram& diagram, const OutputFolder& folder, const std::string& name) {
    // The diagram is left in black and white at the end, so the flag is set on both passes, and a
    // later call starts in colour again. The name "objects" gives gallery-objects.png and
    // gallery-objects-bw.png.
    for (const bool blackWhite : {false, true}) {
        diagram.setBlackWhite(blackWhite);
        // The temporary string lives until render returns, which keeps the pointer from c_str
        // valid throughout the call.
        render<PWOutputPNG>(diagram, folder.file("gallery-" + name + (blackWhite ? "-bw.png" : ".png")).c_str());
    }
}

PWDiagramTable& addBox(PWDiagram& diagram, PWModelTable& table, _PWRect frame) {
    PWDiagramTable* box = nullptr;
    // Creation takes only a position; the size comes with setRect afterwards.
    check(*diagram.getModel(), diagram.cmdCreateDiagramTableFromModelTable(&box, &table, frame.origin));
    box->setRect(frame);
    return *box;
}

/// Two tables joined once for each cardinality, across and down; and a view that reads one of them.
void drawCardinalities(PWDiagram& diagram) {
    PWModel& model = *diagram.getModel();
    PWModelTable& child = addTable(
        model, "orders",
        {{"id", "int4", 0, 0, Column::Key}, {"customer_id", "int4"}, {"shop_id", "int4"}, {"total", "decimal", 10, 2}});
    PWModelTable& beside = addTable(model, "customer", {{"id", "int4", 0, 0, Column::Key}, {"name", "varchar", 80}});
    PWModelTable& below = addTable(model, "shop", {{"id", "int4", 0, 0, Column::Key}, {"city", "varchar", 60}});
    addIndex(child, "total");
    // The boxes go in before the first relation, because the loop below looks up a connector for
    // each relation and does not create one itself.
    addBox(diagram, child, PWMakeRect(20, 20, 240, 200));
    addBox(diagram, beside, PWMakeRect(400, 20, 220, 200));
    addBox(diagram, below, PWMakeRect(20, 350, 240, 120));

    // A connector's ends lie 15 units off its boxes, which leaves room for the symbols.
    for (int i = PWCardinalityNone; i <= PWCardinalityZeroOrMore; ++i) {
        const auto connect = [&](const char* column, PWModelTable& parent, _PWPoint from, _PWPoint to) {
            PWModelRelation& relation = addForeignKey(child, column, parent);
            // Replaces the cardinality that addForeignKey derived from the column, and gives both
            // ends the same one.
            relation.setModelRelationCardinality(PWCardinality(i), PWCardinality(i));
            diagram.findDiagramRelationByModelRelation(&relation)->setVertices({from, to});
        };
        // The orders box spans x 20 to 260 and the customer box starts at 400, which gives 275 and
        // 385. When i is 2, this connector runs at y 105 and the one to shop at x 121.
        connect("customer_id", beside, {275, 45 + 30 * i}, {385, 45 + 30 * i});
        connect("shop_id", below, {45 + 38 * i, 235}, {45 + 38 * i, 335});
    }
    PWModelView& view = addView(model, "names", "SELECT id, name AS customer FROM customer");
    check(model, diagram.cmdCreateDiagramViewFromModelView(nullptr, &view, {420, 320}));
}

void drawFigures(PWDiagram& diagram) {
    constexpr PWDiagramShapeType kFigures[] = {
        PWDiagramShapeTypeRectangle, PWDiagramShapeTypeEllipse, PWDiagramShapeTypeUser,
        PWDiagramShapeTypeDatabase,  PWDiagramShapeTypeCloud,   PWDiagramShapeTypeTrigger,
        PWDiagramShapeTypeServer,    PWDiagramShapeTypeDesktop, PWDiagramShapeTypeMobile};
    int position = 0;
    for (const PWDiagramShapeType kind : kFigures) {
        PWDiagramShape* figure = nullptr;
        // Five to a row, 190 units apart: position 7 is column 2 of row 1, at 60 + 380 = 440 and
        // 20 + 190 = 210.
        const _PWPoint origin = {60 + position % 5 * 190, 20 + position / 5 * 190};
        check(*diagram.getModel(),
              diagram.createDiagramShape(&figure, origin, diagram.getNewDiagramShapeName(kind), kind));
        figure->setObjectColor(PWMakeColor(0.72, 0.85, 0.98, 1));
        figure->getLinkedName()->setVisible(true);
        ++position;
    }
}

/// Every arrow head, thin and bold, and every dash.
void drawLines(PWDiagram& diagram) {
    const PWModel& model = *diagram.getModel();
    // Walks the enumerators by number, so they must be consecutive between the two named here. A
    // head of value 3 gives y 548, with the thin arrow from x 60 to 240 and the bold one from 300
    // to 480.
    for (unsigned head = PWArrowStyleNone; head <= PWArrowStyleOval; ++head) {
        for (const bool bold : {false, true}) {
            const _PWPoint start = {bold ? 300 : 60, 440 + 36 * static_cast<int>(head)};
            std::vector<_PWPoint> points = {start, start + _PWPoint{180, 0}};
            PWDiagramArrow* arrow = nullptr;
            check(model, diagram.createDiagramArrow(&arrow, &points, "Arrow"));
            arrow->setBeginArrowStyle(PWArrowStyle(head));
            arrow->setEndArrowStyle(PWArrowStyle(head));
            arrow->setBold(bold);
        }
    }
    for (unsigned dash = PWLineDashStyleSolid; dash <= PWLineDashStyleLongDashDot; ++dash) {
        const int y = 440 + 36 * static_cast<int>(dash);
        std::vector<_PWPoint> points = {{560, y}, {720, y + 30}, {880, y}};
        PWDiagramLine* line = nullptr;
        check(model, diagram.createDiagramLine(&line, &points, "Line"));
        line->setLineDashStyle(PWLineDashStyle(dash));
    }
}

void drawTexts(PWDiagram& diagram) {
    const PWModel& model = *diagram.getModel();
    // Spans x 60 to 880 and y 680 to 910; the note, the label and the picture below start inside
    // it.
    check(model, diagram.createDiagramLayer(nullptr, PWMakeRect(60, 680, 820, 230), "A layer"));
    PWDiagramNote* note = nullptr;
    check(model, diagram.createDiagramNote(&note, {90, 735}, "Note"));
    note->setText("A note wraps its text over as many lines as it needs.");
    PWDiagramLabel* label = nullptr;
    check(model, diagram.createDiagramLabel(&label, {300, 790}, "Label"));
    label->setText("A label, in bold italics");
    label->setFontBold(true);
    label->setFontItalic(true);
    PWDiagramImage* picture = nullptr;
    const std::string icon = pwGetResourceFolder() + "/PW_Table.png";
    check(model, diagram.createDiagramImageFromFile(&picture, {640, 770}, icon.c_str()));
    picture->setRect(PWMakeRect(640, 770, 64, 64));
}

}  // namespace

void writeGallery(const OutputFolder& folder) {
    const auto model = newModel();
    PWDiagram* diagram = nullptr;
    check(*model, model->createDiagram(&diagram, "Objects"));
    drawFigures(*diagram);
    drawLines(*diagram);
    drawTexts(*diagram);
    writeBothWays(*diagram, folder, "objects");

    check(*model, model->createDiagram(&diagram, "Notations"));
    drawCardinalities(*diagram);
    constexpr std::pair<PWDiagramNotation, const char*> kNotations[] = {
        {PWDiagramNotationDefault, "default"},     {PWDiagramNotationSimple, "simple"},
        {PWDiagramNotationIDEF1X, "idef1x"},       {PWDiagramNotationUML, "uml"},
        {PWDiagramNotationCrowsFoot, "crowsfoot"}, {PWDiagramNotationClassic, "classic"}};
    for (const auto& [notation, name] : kNotations) {
        diagram->setDiagramNotation(notation);
        writeBothWays(*diagram, folder, name);
    }
}

}  // namespace demo
