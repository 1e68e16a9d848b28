#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plotweave/base/PWMessage.h"
#include "plotweave/diagram/PWDiagramTypes.h"
#include "plotweave/graphics/PWColor.h"

class PWDiagram;
class PWDiagramLine;
class PWDiagramObject;
class PWDiagramRelationBase;
class PWDiagramTable;
class PWDiagramTableBase;
class PWDiagramView;
class PWModelObject;

/// What differs from one kind of diagram object to the next, and is not the object's own business.
namespace plotweave {

enum class ListKind { None, Shapes, Groups, Relations };
ListKind listOfType(PWDiagramObjectType type);

constexpr bool isBoxType(PWDiagramObjectType type) {
    return type == PWDiagramObjectTypeTable || type == PWDiagramObjectTypeView;
}

/// The object as one of these kinds; null for any other. An arrow is a line, and an end plug is no connector.
PWDiagramTableBase* asBox(PWDiagramObject* object);
PWDiagramTable* asTableBox(PWDiagramObject* object);
PWDiagramView* asViewBox(PWDiagramObject* object);
PWDiagramLine* asLine(PWDiagramObject* object);
PWDiagramRelationBase* asConnector(PWDiagramObject* object);

/// The table and view boxes, in list order.
std::vector<PWDiagramTableBase*> boxesOf(const PWDiagram& diagram);

/// The table, view or relation that a box or foreign-key connector shows; null for any other object.
PWModelObject* shownModelObject(const PWDiagramObject& object);

/// The object whose name a linked name shows; null for any other object.
PWDiagramObject* ownerOfName(const PWDiagramObject& object);

/// The record that tells the host's object tree of a new or newly shown object.
PWMsgUpdateObject addedUpdate(PWDiagramObject& object);
/// Sends the host's object tree a record without a parent.
void announce(PWUpdateKind kind, PWDiagramObject& object);

/// The start of a default name, with its blank: "Note ". Empty for a kind that is not named so.
std::string namePrefix(PWDiagramObjectType type);
std::string namePrefix(PWDiagramShapeType kind);

inline constexpr PWColor kDefaultTableColor = rgb255(55, 131, 192);
inline constexpr PWColor kDefaultViewColor = rgb255(100, 181, 246);
inline constexpr PWColor kDefaultLiveBoxColor = rgb255(55, 99, 133);
inline constexpr PWColor kDefaultLayerColor = rgb255(100, 234, 136);
inline constexpr PWColor kDefaultNoteColor = rgb255(255, 232, 107);
inline constexpr PWColor kDefaultRelationColor = grey(0.2);
inline constexpr PWColor kDefaultViewRelationColor = grey(0.6);

/// The colour that resetting gives the object; none for labels, linked names and pictures.
std::optional<PWColor> defaultColorOf(const PWDiagramObject& object);

/// What stands for the object's kind in localisation keys: "Table" or "Entity", "ForeignKey" or "Relation", "Cloud".
std::string kindWord(const PWDiagramObject& object);

/// The changes whose description depends on the kind of the object.
enum class ObjectChange { Create, Delete, Rename, Color, Bold, Opacity, Visible, Move, Resize, ToFront, ToBack };

/// The localisation key of a change; empty where the kind has no text for it.
std::string descriptionKey(ObjectChange change, const PWDiagramObject& object);

/// The localised text of `key`, filled with the object's name; empty for an empty key.
std::string describe(const std::string& key, const PWDiagramObject& object);
/// The whole description of a change. That of a creation or deletion also names the diagram.
std::string describe(ObjectChange change, const PWDiagramObject& object);

}  // namespace plotweave
