#include "doors/Doors.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "plotweave/base/plotweave.pb.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramFigure.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLabel.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/diagram/text/PWDiagramNote.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/column/PWModelField.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelRule.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"
#include "support/Picture.h"
#include "support/TempFolder.h"

namespace plotweave::test {
namespace {

/// The design's objects: the children come from both of its tables.
Objects objectsOf(PWModel& model, const Design& design, const char* schema) {
    Objects objects;
    objects.schema = model.modelDBSchemaWithName(schema);
    objects.table = design.orders;
    objects.column = design.orders->modelFieldWithName("total");
    objects.index = design.orders->modelIndexAtIndex(0);
    objects.indexColumn = objects.index->modelIndexFieldAtIndex(0);
    objects.unique = design.customer->modelUniqueAtIndex(0);
    objects.check = design.orders->modelCheckAtIndex(0);
    objects.exclude = design.orders->modelExcludeAtIndex(0);
    objects.trigger = design.customer->modelTriggerAtIndex(0);
    objects.rule = design.customer->modelRuleAtIndex(0);
    objects.relation = design.relation;
    objects.view = design.view;
    return objects;
}

/// Takes every object of `design` out of the model by a step, and a column out of a live table.
Objects takeOut(PWModel& model, const Design& design, PWModelTable* live) {
    Objects objects = objectsOf(model, design, "old");
    EXPECT_EQ(model.cmdDeleteModelRelation(design.relation), PWStatusSuccess);
    EXPECT_EQ(model.cmdDeleteModelView(design.view), PWStatusSuccess);
    EXPECT_EQ(model.cmdDeleteModelTable(design.orders), PWStatusSuccess);
    // The schema leaves with its last table.
    EXPECT_EQ(model.cmdDeleteModelTable(design.customer), PWStatusSuccess);
    EXPECT_EQ(model.indexOfModelDBSchema(objects.schema), -1);
    EXPECT_EQ(live->cmdCreateModelField(&objects.column, "note"), PWStatusSuccess);
    EXPECT_EQ(live->cmdDeleteModelField(objects.column, /*cascade=*/true), PWStatusSuccess);
    EXPECT_EQ(model.cmdCreateDiagram(&objects.diagram), PWStatusSuccess);
    EXPECT_EQ(model.cmdDeleteDiagram(objects.diagram), PWStatusSuccess);
    return objects;
}

/// A small picture, as a file holds it.
std::string pictureBytes() {
    const TempFolder folder;
    Picture({8, 8}, {1, 0, 0, 1}).savePNG(folder.file("picture.png"));
    return readFile(folder.file("picture.png"));
}

/// One figure of each kind on `diagram`, then taken off it by one step. The boxes show tables of their own, which stay.
Figures takeOffFigures(PWModel& model, PWDiagram& diagram) {
    Figures f;
    PWModelTable* child = nullptr;
    PWModelTable* parent = nullptr;
    PWModelView* view = nullptr;
    PWModelRelation* relation = nullptr;
    PWDiagramTable* parentBox = nullptr;
    std::vector<_PWPoint> points = {{1200, 900}, {1300, 950}};
    EXPECT_EQ(model.createModelTable(&child, "figure_child"), PWStatusSuccess);
    EXPECT_EQ(model.createModelTable(&parent, "figure_parent"), PWStatusSuccess);
    EXPECT_EQ(model.createModelView(&view, "figure_view"), PWStatusSuccess);
    diagram.createDiagramTableFromModelTable(&f.box, nullptr, child, {1200, 100}, true, true);
    diagram.createDiagramTableFromModelTable(&parentBox, nullptr, parent, {1600, 100}, true, true);
    model.createModelAndDiagramRelations(&relation, "fk_figures", nullptr, child, parent, false, nullptr);
    f.connector = diagram.findDiagramRelationByModelRelation(relation);
    f.linkedName = f.connector->getLinkedName();
    diagram.createDiagramViewFromModelView(&f.viewBox, nullptr, view, {1200, 500}, true);
    diagram.createDiagramViewRelation(&f.viewConnector, f.viewBox, f.box);
    diagram.createDiagramNote(&f.note, {1600, 500}, "Note");
    diagram.createDiagramLabel(&f.label, {1600, 600}, "Label");
    diagram.createDiagramShape(&f.shape, {1600, 700}, "Figure", PWDiagramShapeTypeRectangle);
    diagram.createDiagramLayer(&f.layer, {{1150, 50}, {800, 800}}, "Layer");
    diagram.createDiagramLine(&f.line, &points, "Line");
    diagram.createDiagramArrow(&f.arrow, &points, "Arrow");
    diagram.createDiagramImageFromStream(&f.image, {1600, 800}, "Picture", pictureBytes());
    const PWDiagram::Objects leaving = {f.box, f.viewBox, f.note, f.label, f.shape, f.layer, f.line, f.arrow, f.image};
    EXPECT_EQ(diagram.cmdDeleteDiagramObjects(&leaving), PWStatusSuccess);
    for (const PWDiagramObject* object :
         {static_cast<PWDiagramObject*>(f.connector), static_cast<PWDiagramObject*>(f.linkedName),
          static_cast<PWDiagramObject*>(f.viewConnector)}) {
        EXPECT_FALSE(diagram.containsObject(object));
    }
    return f;
}

/// The design in a schema of its own.
Design buildInSchema(PWModel& model, const char* schema) {
    PWModelDBSchema* created = nullptr;
    EXPECT_EQ(model.createModelDBSchema(&created, schema), PWStatusSuccess);
    return buildDesign(model, schema);
}

std::string savedBytes(PWModel& model) {
    GModel record;
    EXPECT_EQ(model.save(record), PWStatusSuccess) << model.getLastStatusMessage();
    return record.SerializeAsString();
}

std::vector<const Door*>& everyDoor() {
    static std::vector<const Door*> doors;
    return doors;
}

}  // namespace

/// Objects built for the model and never added to it.
struct Doors::Keep {
    explicit Keep(PWModel& model, Objects& objects)
        : table(std::make_unique<PWModelTable>(&model, "loose")),
          view(std::make_unique<PWModelView>(&model, "loose_view")),
          schema(std::make_unique<PWModelDBSchema>(&model, "loose_schema")) {
        objects.table = table.get();
        objects.view = view.get();
        objects.schema = schema.get();
        table->createModelField(&objects.column, "a");
        objects.column->setType("int4");
        table->createModelIndex(&objects.index, "ix_loose");
        objects.indexColumn = objects.index->addModelIndexField(objects.column);
        table->createModelUnique(&objects.unique, "uq_loose");
        objects.unique->addModelUniqueField(objects.column, PWModelFieldOrderNone, "");
        table->createModelCheck(&objects.check, "ck_loose");
        objects.check->setExpression("a > 0");
        table->createModelExclude(&objects.exclude, "ex_loose");
        objects.exclude->addModelExcludeElement(objects.column, "=");
        table->createModelTrigger(&objects.trigger, "tr_loose");
        objects.trigger->addModelTriggerField(objects.column);
        table->createModelRule(&objects.rule, "ru_loose");
        relation = std::make_unique<PWModelRelation>(&model, "fk_loose", table.get(), table.get());
        objects.relation = relation.get();

        diagram = std::make_unique<PWDiagram>(&model, "loose_diagram");
        objects.diagram = diagram.get();
    }

    /// Figures made for `on`, a diagram of the model that shows `drawn`, and never added to it.
    void makeFigures(const Objects& drawn, PWDiagram& on, Figures& f) {
        PWDiagramTable* source = on.findDiagramTableByModelTable(drawn.relation->getSourceTable());
        PWDiagramTable* target = on.findDiagramTableByModelTable(drawn.relation->getTargetTable());
        const std::vector<_PWPoint> points = {{900, 900}, {950, 950}};
        f.box = keep(std::make_unique<PWDiagramTable>(drawn.table, &on, _PWPoint{900, 900}));
        f.viewBox = keep(std::make_unique<PWDiagramView>(drawn.view, &on, _PWPoint{900, 900}));
        f.connector = keep(std::make_unique<PWDiagramRelation>(drawn.relation, &on, source, target));
        f.linkedName = f.connector->getLinkedName();
        f.viewConnector =
            keep(std::make_unique<PWDiagramViewRelation>(&on, on.findDiagramViewByModelView(drawn.view), source));
        f.note = keep(std::make_unique<PWDiagramNote>(&on, _PWPoint{900, 900}, "Note"));
        f.label = keep(std::make_unique<PWDiagramLabel>(&on, _PWPoint{900, 900}, "Label"));
        f.shape = keep(std::make_unique<PWDiagramRectangle>(&on, _PWPoint{900, 900}, "Figure"));
        f.layer = keep(std::make_unique<PWDiagramLayer>(&on, _PWRect{{900, 900}, {200, 200}}, "Layer"));
        f.line = keep(std::make_unique<PWDiagramLine>(&on, &points, "Line"));
        f.arrow = keep(std::make_unique<PWDiagramArrow>(&on, &points, "Arrow"));
        f.image = keep(std::make_unique<PWDiagramImage>(&on, _PWPoint{900, 900}, "Picture", pictureBytes()));
    }

    /// Keeps the figure and its linked name, which the diagram would own.
    template <class Figure>
    Figure* keep(std::unique_ptr<Figure> figure) {
        if (PWDiagramObject* name = figure->getLinkedName()) figures.emplace_back(name);
        figures.emplace_back(figure.get());
        return figure.release();
    }

    std::unique_ptr<PWModelTable> table;
    std::unique_ptr<PWModelView> view;
    std::unique_ptr<PWModelDBSchema> schema;
    std::unique_ptr<PWModelRelation> relation;  // After the table, as it points to it.
    std::unique_ptr<PWDiagram> diagram;
    std::vector<std::unique_ptr<PWDiagramObject>> figures;  // First, as they point to the diagram and the boxes.
};

Doors::Doors() : own(makeModel(DatabaseTypePostgreSQL)), other(makeModel(DatabaseTypePostgreSQL)) {
    const Design design = buildInSchema(*own, "shop");
    mine = objectsOf(*own, design, "shop");
    mine.diagram = drawAll(*own);
    const Design theirDesign = buildInSchema(*other, "shop");
    theirs = objectsOf(*other, theirDesign, "shop");
    theirs.diagram = drawAll(*other);
    takenOut = takeOut(*own, buildInSchema(*own, "old"), design.customer);
    takenOut.figures = takeOffFigures(*own, *mine.diagram);
    m_keep = std::make_unique<Keep>(*own, neverAdded);
    m_keep->makeFigures(mine, *mine.diagram, neverAdded.figures);
}

Doors::~Doors() = default;

const Objects& Doors::of(Stranger stranger) const {
    static const Objects none;
    switch (stranger) {
        case Stranger::Null: return none;
        case Stranger::Foreign: return theirs;
        case Stranger::TakenOut: return takenOut;
        case Stranger::NeverAdded: return neverAdded;
    }
    return none;
}

std::vector<DoorCase> casesOf(const std::vector<Door>& doors) {
    std::vector<DoorCase> cases;
    for (const Door& door : doors) {
        std::vector<Stranger> strangers = door.strangers;
        if (strangers.empty()) strangers = {Stranger::TakenOut, Stranger::NeverAdded};
        if (door.strangers.empty() && door.onArgument)
            strangers.insert(strangers.begin(), {Stranger::Null, Stranger::Foreign});
        for (Stranger stranger : strangers) cases.push_back({&door, stranger});
    }
    return cases;
}

std::string nameOfCase(const testing::TestParamInfo<DoorCase>& info) {
    static const char* const strangers[] = {"Null", "Foreign", "TakenOut", "NeverAdded"};
    std::string name = std::string(info.param.door->name) + "_" + strangers[static_cast<int>(info.param.stranger)];
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name + "_" + std::to_string(info.index);
}

const std::vector<Door>& registerDoors(const std::vector<Door>& doors) {
    for (const Door& door : doors) everyDoor().push_back(&door);
    return doors;
}

std::filesystem::path libraryFolder(const char* folder) {
    // The compiler names this file from the build folder, which holds the folder of the program.
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return build / std::filesystem::path(__FILE__).parent_path() / "../../src/plotweave" / folder;
}

std::vector<std::string> publicCommandNames(const char* folder, const char* taking) {
    const std::filesystem::path root = libraryFolder(folder);
    const std::regex declaration(R"(\b(cmd[A-Za-z0-9_]*)\()");
    const std::regex handed(taking);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string file = entry.path().filename().string();
        // The public classes are the headers named after them.
        if (entry.path().extension() != ".h" || file.rfind("PW", 0) != 0) continue;
        std::ifstream in(entry.path());
        std::string line;
        bool hidden = false;  // In a private or protected section.
        while (std::getline(in, line)) {
            if (line.starts_with("public:") || line.starts_with("};")) hidden = false;
            if (line.starts_with("private:") || line.starts_with("protected:")) hidden = true;
            if (hidden || line.find("PWStatus cmd") == std::string::npos || line.ends_with("= 0;")) continue;
            if (!std::regex_search(line, handed)) continue;
            std::smatch match;
            if (std::regex_search(line, match, declaration))
                names.insert(entry.path().stem().string() + "::" + match[1].str());
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> namesOfDoors(bool itself) {
    std::vector<std::string> names;
    for (const Door* door : everyDoor()) {
        if (!itself || !door->onArgument) names.emplace_back(door->name);
    }
    return names;
}

TEST_P(DoorTest, RefusesWhatIsNotItsOwn) {
    Doors doors;
    const Door& door = *GetParam().door;
    const std::string ownBefore = savedBytes(*doors.own);
    const std::string otherBefore = savedBytes(*doors.other);
    const int ownSteps = doors.own->getUndoCount();
    const int otherSteps = doors.other->getUndoCount();
    doors.own->succeed();
    doors.other->succeed();

    EXPECT_EQ(door.call(doors, doors.of(GetParam().stranger)), door.refusal);
    EXPECT_EQ(doors.own->getLastStatus(), door.refusal);
    EXPECT_EQ(doors.other->getLastStatus(), PWStatusSuccess);
    EXPECT_EQ(doors.own->getUndoCount(), ownSteps);
    EXPECT_EQ(doors.other->getUndoCount(), otherSteps);
    EXPECT_TRUE(savedBytes(*doors.other) == otherBefore) << "the other model changed";
    // What this model holds must not lean on the other one.
    doors.other.reset();
    EXPECT_TRUE(savedBytes(*doors.own) == ownBefore) << "this model changed";
}

}  // namespace plotweave::test
