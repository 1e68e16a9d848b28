/*
 * Answers what depends on the kind of a diagram object: the list it belongs in, its concrete type,
 * its default name and colour, and the text that describes a change to it. Two constant tables,
 * one by object type and one by shape type, hold a word, an update kind and the set of describable
 * changes; the host updates, name prefixes and localisation keys are read from them, while the
 * other answers come from switches and type tests. A description takes two steps: descriptionKey
 * builds a key, empty where the kind has no text, and describe has the model localise it with the
 * names filled in. Nothing here keeps state between calls.
 */
#include "plotweave/diagram/ObjectKind.h"

#include <initializer_list>

#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave {
namespace {

using enum ObjectChange;

/// The changes that a kind has a description for.
class DescribedChanges {
public:
    // Not explicit, so that a table row can list its changes in plain braces. Each change sets one
    // bit: {Create, Rename} sets bits 0 and 2, which makes 5.
    constexpr DescribedChanges(std::initializer_list<ObjectChange> changes) {
        for (ObjectChange change : changes) m_bits |= bit(change);
    }
    constexpr bool has(ObjectChange change) const { return (m_bits & bit(change)) != 0; }

private:
    // The enumerator's value is the bit position. ToBack, the last, is 10, so the set fits in an
    // unsigned.
    static constexpr unsigned bit(ObjectChange change) { return 1U << static_cast<unsigned>(change); }

    unsigned m_bits = 0;
};

// A row is found by its position alone, so the rows of both tables must stay in the order of their
// enumerations.
struct Kind {
    // Becomes part of localisation keys and of default names, so changing it changes which texts
    // are looked up.
    const char* word;
    PWUpdateKind added;
    DescribedChanges described;
};

// ToFront and ToBack appear in none of these sets, because descriptionKey looks up Move in their
// place.
constexpr DescribedChanges kBox = {Create, Delete, Rename, Color, Bold, Move, Resize};
constexpr DescribedChanges kText = {Create, Delete, Rename, Color, Move, Resize};
constexpr DescribedChanges kFigure = {Create, Delete, Rename, Color, Bold, Opacity, Move, Resize};
// Unlike kFigure this has no Resize, so resizing a line or an arrow yields an empty key.
constexpr DescribedChanges kLine = {Create, Delete, Rename, Color, Bold, Opacity, Move};

// clang-format off
constexpr Kind kUnlisted = {"", PWUpdateProperties, {}};

/// By object type, from the table up to the picture.
constexpr Kind kObjectKinds[] = {
    {"Table",        PWUpdateTableBoxAdded,      kBox},
    {"View",         PWUpdateViewBoxAdded,       kBox},
    {"Layer",        PWUpdateLayerAdded,         kText},
    {"Relation",     PWUpdateConnectorAdded,     {Rename, Color, Bold, Visible}},
    {"ViewRelation", PWUpdateViewConnectorAdded, {Color, Bold}},
    {"Note",         PWUpdateNoteAdded,          kText},
    {"Label",        PWUpdateLabelAdded,         kText},
    {"LinkedName",   PWUpdateLinkedNameAdded,    {Visible, Move, Resize}},
    {"Image",        PWUpdateImageAdded,         {Create, Delete, Rename, Opacity, Move, Resize}},
};

/// By shape type.
constexpr Kind kShapeKinds[] = {
    {"Rectangle", PWUpdateRectangleAdded, kFigure},
    {"Ellipse",   PWUpdateEllipseAdded,   kFigure},
    {"User",      PWUpdateUserAdded,      kFigure},
    {"Database",  PWUpdateDatabaseAdded,  kFigure},
    {"Cloud",     PWUpdateCloudAdded,     kFigure},
    {"Trigger",   PWUpdateTriggerAdded,   kFigure},
    {"Line",      PWUpdateLineAdded,      kLine},
    {"Arrow",     PWUpdateArrowAdded,     kLine},
    {"Server",    PWUpdateServerAdded,    kFigure},
    {"Desktop",   PWUpdateDesktopAdded,   kFigure},
    {"Mobile",    PWUpdateMobileAdded,    kFigure},
};
// clang-format on

/// Both enumerations count from 1.
template <std::size_t size>
const Kind& rowOf(const Kind (&kinds)[size], std::size_t number) {
    // Number 1 reads row 0. With nine object rows, 9 reads the last, while 0 and 10 give
    // kUnlisted, whose empty word and empty set lead to empty keys and prefixes.
    return number >= 1 && number <= size ? kinds[number - 1] : kUnlisted;
}

// Shapes have no row in the object table. They are told apart by shape type, so an object of type
// Shape must be a PWDiagramShape for the cast to hold.
const Kind& kindOf(const PWDiagramObject& object) {
    if (object.getObjectType() != PWDiagramObjectTypeShape) return rowOf(kObjectKinds, object.getObjectType());
    return rowOf(kShapeKinds, static_cast<const PWDiagramShape&>(object).getShapeType());
}

}  // namespace

// A type not named here, such as that of a dragged field, belongs to no list.
ListKind listOfType(PWDiagramObjectType type) {
    switch (type) {
        case PWDiagramObjectTypeTable:
        case PWDiagramObjectTypeView:
        case PWDiagramObjectTypeNote:
        case PWDiagramObjectTypeLabel:
        case PWDiagramObjectTypeLinkedName:
        case PWDiagramObjectTypeImage:
        case PWDiagramObjectTypeShape: return ListKind::Shapes;
        case PWDiagramObjectTypeLayer: return ListKind::Groups;
        case PWDiagramObjectTypeRelation:
        case PWDiagramObjectTypeViewRelation: return ListKind::Relations;
        default: return ListKind::None;
    }
}

PWDiagramTableBase* asBox(PWDiagramObject* object) {
    return object && isBoxType(object->getObjectType()) ? static_cast<PWDiagramTableBase*>(object) : nullptr;
}

// The type number alone justifies the static_cast, here and in asViewBox.
PWDiagramTable* asTableBox(PWDiagramObject* object) {
    return object && object->getObjectType() == PWDiagramObjectTypeTable ? static_cast<PWDiagramTable*>(object)
                                                                         : nullptr;
}

PWDiagramView* asViewBox(PWDiagramObject* object) {
    return object && object->getObjectType() == PWDiagramObjectTypeView ? static_cast<PWDiagramView*>(object) : nullptr;
}

// Type Shape covers figures such as ellipses as well as lines, so only the dynamic_cast can tell
// them apart.
PWDiagramLine* asLine(PWDiagramObject* object) {
    return object && object->getObjectType() == PWDiagramObjectTypeShape ? dynamic_cast<PWDiagramLine*>(object)
                                                                         : nullptr;
}

// Both tests must pass: the type must belong in the relations list, and the object must derive
// from PWDiagramRelationBase.
PWDiagramRelationBase* asConnector(PWDiagramObject* object) {
    if (!object || listOfType(object->getObjectType()) != ListKind::Relations) return nullptr;
    return dynamic_cast<PWDiagramRelationBase*>(object);
}

// Boxes share the shapes list with notes, labels, pictures and figures, hence the filter.
std::vector<PWDiagramTableBase*> boxesOf(const PWDiagram& diagram) {
    std::vector<PWDiagramTableBase*> boxes;
    for (PWDiagramObject* object : *diagram.getShapes()) {
        if (PWDiagramTableBase* box = asBox(object)) boxes.push_back(box);
    }
    return boxes;
}

PWModelObject* shownModelObject(const PWDiagramObject& object) {
    switch (object.getObjectType()) {
        case PWDiagramObjectTypeTable: return static_cast<const PWDiagramTable&>(object).getModelTable();
        case PWDiagramObjectTypeView: return static_cast<const PWDiagramView&>(object).getModelView();
        case PWDiagramObjectTypeRelation: {
            // A relation type is not taken as proof of the class, as it is for boxes, so a
            // mismatch gives null.
            const auto* connector = dynamic_cast<const PWDiagramRelation*>(&object);
            return connector ? connector->getModelRelation() : nullptr;
        }
        default: return nullptr;
    }
}

PWDiagramObject* ownerOfName(const PWDiagramObject& object) {
    if (object.getObjectType() != PWDiagramObjectTypeLinkedName) return nullptr;
    return static_cast<const PWDiagramLinkedName&>(object).getLinkedObject();
}

// Only a box fills in the parent. A foreign-key connector shows a model object too, but its record
// leaves the parent null.
PWMsgUpdateObject addedUpdate(PWDiagramObject& object) {
    return {.kind = kindOf(object).added,
            .parent = isBoxType(object.getObjectType()) ? shownModelObject(object) : nullptr,
            .diagram = object.getDiagram(),
            .object = &object};
}

// The object must already have a model, since the record is sent through it.
void announce(PWUpdateKind kind, PWDiagramObject& object) {
    object.getModel()->notifyObjectListChanged({.kind = kind, .diagram = object.getDiagram(), .object = &object});
}

// Takes the table's word and not kindWord, so a relation starts with "Relation " on a physical
// model too. A shape gets "Shape " here; the overload below is more exact.
std::string namePrefix(PWDiagramObjectType type) {
    switch (type) {
        case PWDiagramObjectTypeLayer:
        case PWDiagramObjectTypeRelation:
        case PWDiagramObjectTypeNote:
        case PWDiagramObjectTypeLabel:
        case PWDiagramObjectTypeImage: return std::string(rowOf(kObjectKinds, type).word) + ' ';
        case PWDiagramObjectTypeShape: return "Shape ";
        default: return {};
    }
}

// Cloud gives "Cloud ". An unlisted type stays empty and does not become a lone blank.
std::string namePrefix(PWDiagramShapeType kind) {
    const std::string word = rowOf(kShapeKinds, kind).word;
    return word.empty() ? word : word + ' ';
}

// In a live database tables and views share one colour. The other kinds do not depend on the model
// type here, and a shape supplies its own default.
std::optional<PWColor> defaultColorOf(const PWDiagramObject& object) {
    const bool isLive = object.getModel()->getModelType() == PWModelTypeLiveDatabase;
    switch (object.getObjectType()) {
        case PWDiagramObjectTypeTable: return isLive ? kDefaultLiveBoxColor : kDefaultTableColor;
        case PWDiagramObjectTypeView: return isLive ? kDefaultLiveBoxColor : kDefaultViewColor;
        case PWDiagramObjectTypeLayer: return kDefaultLayerColor;
        case PWDiagramObjectTypeNote: return kDefaultNoteColor;
        case PWDiagramObjectTypeRelation: return kDefaultRelationColor;
        case PWDiagramObjectTypeViewRelation: return kDefaultViewRelationColor;
        case PWDiagramObjectTypeShape: return static_cast<const PWDiagramShape&>(object).getDefaultColor();
        default: return std::nullopt;
    }
}

// Two kinds change their word with the model level: a table is an "Entity" unless the level is
// physical, and a relation is a "ForeignKey" only when it is. A view stays "View" at any level.
std::string kindWord(const PWDiagramObject& object) {
    const bool isPhysical = object.getModelLevel() == PWModelLevelPhysical;
    if (object.getObjectType() == PWDiagramObjectTypeTable && !isPhysical) return "Entity";
    if (object.getObjectType() == PWDiagramObjectTypeRelation && isPhysical) return "ForeignKey";
    return kindOf(object).word;
}

// Renaming a cloud finds Rename in kFigure and gives "PWCMDRenameDiagramCloud"; renaming a note
// gives "PWCMDRenameNote", as only shapes have "Diagram" in that key. A change of a note's opacity
// gives an empty key, because kText lacks Opacity.
std::string descriptionKey(ObjectChange change, const PWDiagramObject& object) {
    // Whatever can be moved can be reordered.
    if (!kindOf(object).described.has(change == ToFront || change == ToBack ? Move : change)) return {};

    const PWDiagramObjectType type = object.getObjectType();
    // Moving a linked name borrows the label's key, "PWCMDMoveDiagramLabel", while showing or
    // hiding it has its own, "PWCMDSetDiagramLinkedNameVisible".
    const bool countsAsLabel = type == PWDiagramObjectTypeLinkedName && change != Visible;
    const std::string word = countsAsLabel ? "Label" : kindWord(object);
    switch (change) {
        case Create: return "PWCMDCreateDiagram" + word;
        case Delete: return "PWCMDDeleteDiagram" + word;
        case Rename: return (type == PWDiagramObjectTypeShape ? "PWCMDRenameDiagram" : "PWCMDRename") + word;
        case Color: return "PWCMDSetDiagram" + word + "Color";
        case Bold: return "PWCMDSetDiagram" + word + "Bold";
        case Opacity: return "PWCMDSetDiagram" + word + "Opacity";
        case Visible: return "PWCMDSetDiagram" + word + "Visible";
        case Move: return "PWCMDMoveDiagram" + word;
        case Resize: return "PWCMDResizeDiagram" + word;
        case ToFront: return "PWCMDReorderDiagram" + word + "Front";
        case ToBack: return "PWCMDReorderDiagram" + word + "Back";
    }
    // Each enumerator returns above, so this serves only a value outside the enumeration.
    return {};
}

std::string describe(const std::string& key, const PWDiagramObject& object) {
    if (key.empty()) return {};
    return object.getModel()->getLocalizedString(key.c_str(), object.getName().c_str());
}

// Only creation and deletion pass the diagram's name as a second argument, so for these the object
// must still know its diagram, even once it is deleted. Everything else, an empty key included,
// goes to the overload above.
std::string describe(ObjectChange change, const PWDiagramObject& object) {
    const std::string key = descriptionKey(change, object);
    if (key.empty() || (change != Create && change != Delete)) return describe(key, object);
    return object.getModel()->getLocalizedString(key.c_str(), object.getName().c_str(), object.getDiagram()->getName());
}

}  // namespace plotweave
