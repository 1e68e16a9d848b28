#include "doors/Doors.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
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
#include "plotweave/model/table/PWModelIndexField.h"
#include "plotweave/model/table/PWModelPrimaryKey.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "support/Design.h"
#include "support/Picture.h"
#include "support/RelationLists.h"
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
    view->setSelectSQL("SELECT * FROM figure_child");
    diagram.createDiagramTableFromModelTable(&f.box, nullptr, child, {1200, 100}, true, true);
    diagram.createDiagramTableFromModelTable(&parentBox, nullptr, parent, {1600, 100}, true, true);
    model.createModelAndDiagramRelations(&relation, "fk_figures", nullptr, child, parent, false, nullptr);
    f.connector = diagram.findDiagramRelationByModelRelation(relation);
    f.linkedName = f.connector->getLinkedName();
    diagram.createDiagramViewFromModelView(&f.viewBox, nullptr, view, {1200, 500}, true);
    // The view's box comes with its connector to what it reads.
    f.viewConnector = diagram.findDiagramViewRelation(f.viewBox, f.box);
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
    // What an edit in place opens on.
    mine.diagram->createDiagramNote(&mine.figures.note, {100, 1100}, "Note");
    mine.diagram->createDiagramLabel(&mine.figures.label, {300, 1100}, "Label");
    mine.diagram->createDiagramLayer(&mine.figures.layer, {{500, 1100}, {200, 200}}, "Layer");
    const Design theirDesign = buildInSchema(*other, "shop");
    theirs = objectsOf(*other, theirDesign, "shop");
    theirs.diagram = drawAll(*other);
    // All that is built plainly comes before the steps, as a plain addition lets the history go, and with it what
    // the steps took out.
    const Design old = buildInSchema(*own, "old");
    const Figures figures = takeOffFigures(*own, *mine.diagram);
    takenOut = takeOut(*own, old, design.customer);
    takenOut.figures = figures;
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

namespace {
const char* const kStrangerNames[] = {"Null", "Foreign", "TakenOut", "NeverAdded"};
}  // namespace

void PrintTo(const DoorCase& doorCase, std::ostream* out) {
    const Door& door = *doorCase.door;
    *out << door.name << (door.argument ? std::string(" ") + door.argument : "") << ", "
         << kStrangerNames[static_cast<int>(doorCase.stranger)];
}

std::string nameOfCase(const testing::TestParamInfo<DoorCase>& info) {
    const Door& door = *info.param.door;
    const std::string text = std::string(door.name) + " " + (door.argument ? door.argument : "") + " " +
                             kStrangerNames[static_cast<int>(info.param.stranger)] + " " + std::to_string(info.index);
    // Each run of what a test's name may not hold, such as the punctuation of a declaration, is one underscore.
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

const std::vector<Door>& registerDoors(const std::vector<Door>& doors) {
    for (const Door& door : doors) everyDoor().push_back(&door);
    return doors;
}

namespace {

/// Whether a plain entry point of `owner` named `name` is no door, being of no model. A buffer of SQL labels each
/// statement with the objects that it is handed, of any model by design (the ALTER of a comparison names one of each
/// side), for its caller to read back. A new event is a value that names its control, which the input asks at its
/// door. A comparison enters a column's name, of either side, into a table's working order of names, which only the
/// comparison reads.
bool isOfNoModel(const std::string& owner, const std::string& name) {
    return owner == "PWSQL" || (owner.empty() && (name == "PWNewEvent" || name == "addFieldIntoTempOrderedFields"));
}

}  // namespace

DoorKind doorKindOf(const Declaration& d) {
    const bool command = d.returned == "PWStatus" && (d.name.starts_with("cmd") || d.designer);
    // A plain door: what changes an object and is handed one to do it, but the reads. A member changes its own object
    // unless it is const; a function of no object, free or static, changes what it is handed unless all of it is
    // constant, and may keep it anywhere.
    const bool changes = d.owner.empty() || d.isStatic ? d.handsChangeable : !d.isConst;
    const bool plain = changes && !d.objects.empty() && !isRead(d.name) && !isOfNoModel(d.owner, d.name);
    // The model is no stranger, each command being one of its own; nor is a designer, the host's own, opened on an
    // object that the command each edit forwards to checks. A plain door is no command, and the steps call it on what
    // they took out and hold.
    return {command || plain, command && !d.owner.empty() && d.owner != "PWModel" && !d.designer};
}

namespace {

/// The doors that are still without a row that hands each object parameter a stranger, by declaration. The check
/// passes over what they lack, and fails for one that has its rows or is no door, so that the list only shrinks; any
/// other declaration needs its rows.
const std::set<std::string> kAwaitingRows = {
    // A navigator belongs to no model: it follows whichever viewer it is handed, and none detaches it.
    "PWNavigator::setViewer(PWViewer*)",
};

}  // namespace

std::vector<std::string> missingRows() {
    const std::vector<Declaration> declarations = publicDeclarations();
    std::set<std::string> rows;  // "key" for a row called on the stranger, "key argument" for one handing it over.
    std::vector<std::string> missing;
    for (const Door* row : everyDoor()) {
        const std::string name = row->name;
        const auto door = std::ranges::find(declarations, name, &Declaration::key);
        if (door == declarations.end()) {
            missing.push_back(name + ": no such declaration");
        } else if (!row->onArgument) {
            rows.insert(name);
        } else if (row->argument) {
            if (std::ranges::find(door->objects, row->argument) == door->objects.end())
                missing.push_back(name + ": no object parameter " + row->argument);
            rows.insert(name + " " + row->argument);
        } else if (door->objects.size() == 1) {
            rows.insert(name + " " + door->objects.front());
        } else if (doorKindOf(*door).door) {
            missing.push_back(name + ": a row that names none of its object parameters");
        }
    }
    for (const Declaration& door : declarations) {
        const DoorKind kind = doorKindOf(door);
        if (!kind.door) continue;
        std::vector<std::string> lacking;
        if (kind.onObject && !rows.contains(door.key)) lacking.push_back(door.key + ": called on a stranger");
        for (const std::string& object : door.objects) {
            if (!rows.contains(door.key + " " + object))
                lacking.push_back(door.key + ": handed a stranger as " + object);
        }
        if (!kAwaitingRows.contains(door.key)) {
            std::ranges::move(lacking, std::back_inserter(missing));
        } else if (lacking.empty()) {
            missing.push_back(door.key + ": has its rows, and awaits none");
        }
    }
    for (const std::string& key : kAwaitingRows) {
        const auto door = std::ranges::find(declarations, key, &Declaration::key);
        if (door == declarations.end() || !doorKindOf(*door).door)
            missing.push_back(key + ": awaits rows, but is no door");
    }
    return missing;
}

template <>
std::unique_ptr<PWModelPrimaryKey> definitionNaming(const Objects&, const Objects& s) {
    std::unique_ptr<PWModelPrimaryKey> definition(s.column->getModelTable()->getModelPrimaryKey()->copy());
    definition->setModelFieldPrimaryKey(s.column, 0, true);
    return definition;
}

namespace {

/// A definition named like `mine`'s object but made for the table of the stranger's column, which its entries may name.
/// It is of no model: one of `own` would no more name a column that a step holds than the model would.
template <class Object>
std::unique_ptr<Object> definitionForTableOf(const Object& mine, const Objects& s) {
    return std::make_unique<Object>(nullptr, mine.nameText(), s.column->getModelTable());
}

/// A column that the stranger's table lists: its own column may be one that a step took out.
PWModelField* listedColumnOf(const Objects& s) {
    return s.column->getModelTable()->modelFieldAtIndex(0);
}

}  // namespace

template <>
std::unique_ptr<PWModelIndex> definitionNaming(const Objects& mine, const Objects& s) {
    auto definition = definitionForTableOf(*mine.index, s);
    definition->addModelIndexField(listedColumnOf(s))->setField(s.column);
    return definition;
}

template <>
std::unique_ptr<PWModelUnique> definitionNaming(const Objects& mine, const Objects& s) {
    auto definition = definitionForTableOf(*mine.unique, s);
    definition->addModelUniqueField(listedColumnOf(s), PWModelFieldOrderNone, "")->setField(s.column);
    return definition;
}

template <>
std::unique_ptr<PWModelExclude> definitionNaming(const Objects& mine, const Objects& s) {
    auto definition = definitionForTableOf(*mine.exclude, s);
    definition->addModelExcludeElement(listedColumnOf(s), "=")->setField(s.column);
    return definition;
}

template <>
std::unique_ptr<PWModelTrigger> definitionNaming(const Objects& mine, const Objects& s) {
    auto definition = definitionForTableOf(*mine.trigger, s);
    definition->addModelTriggerField(listedColumnOf(s))->setField(s.column);
    return definition;
}

template <>
std::unique_ptr<PWModelRelation> definitionNaming(const Objects& mine, const Objects& s) {
    std::unique_ptr<PWModelRelation> definition(mine.relation->copy());
    // The plain setters refuse the column too.
    rawSourceColumns(*definition) = {s.column};
    return definition;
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
    // What this model holds must lean neither on the other one nor on what its steps took out, which go with them.
    doors.other.reset();
    doors.own->resetHistory();
    EXPECT_TRUE(savedBytes(*doors.own) == ownBefore) << "this model changed";
}

/// Every door of the installed headers has its rows, and every row names a public declaration: see `missingRows`.
TEST(Doors, EveryInstalledDeclarationHasItsRows) {
    EXPECT_THAT(missingRows(), testing::IsEmpty());
}

}  // namespace plotweave::test
