#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plotweave/base/PWStatus.h"
#include "plotweave/model/PWModel.h"
#include "support/Declarations.h"

class PWDiagram;
class PWDiagramArrow;
class PWDiagramImage;
class PWDiagramLabel;
class PWDiagramLayer;
class PWDiagramLine;
class PWDiagramLinkedName;
class PWDiagramNote;
class PWDiagramRelation;
class PWDiagramShape;
class PWDiagramTable;
class PWDiagramView;
class PWDiagramViewRelation;
class PWModelCheck;
class PWModelDBSchema;
class PWModelExclude;
class PWModelField;
class PWModelIndex;
class PWModelIndexField;
class PWModelPrimaryKey;
class PWModelRelation;
class PWModelRule;
class PWModelTable;
class PWModelTrigger;
class PWModelUnique;
class PWModelView;

namespace plotweave::test {

/// One object of each kind that stands on a diagram.
struct Figures {
    PWDiagramTable* box = nullptr;
    PWDiagramView* viewBox = nullptr;
    PWDiagramRelation* connector = nullptr;
    PWDiagramViewRelation* viewConnector = nullptr;
    PWDiagramLinkedName* linkedName = nullptr;  ///< The connector's.
    PWDiagramNote* note = nullptr;
    PWDiagramLabel* label = nullptr;
    PWDiagramShape* shape = nullptr;
    PWDiagramLayer* layer = nullptr;
    PWDiagramLine* line = nullptr;
    PWDiagramArrow* arrow = nullptr;
    PWDiagramImage* image = nullptr;
};

/// One object of each kind that a public entry point may be handed or called on.
struct Objects {
    PWModelDBSchema* schema = nullptr;
    PWModelTable* table = nullptr;  ///< The children below come from it or from another table like it.
    PWModelField* column = nullptr;
    PWModelIndex* index = nullptr;
    PWModelIndexField* indexColumn = nullptr;
    PWModelUnique* unique = nullptr;
    PWModelCheck* check = nullptr;
    PWModelExclude* exclude = nullptr;
    PWModelTrigger* trigger = nullptr;
    PWModelRule* rule = nullptr;  ///< The table's.
    PWModelRelation* relation = nullptr;
    PWModelView* view = nullptr;
    PWDiagram* diagram = nullptr;
    /// Of the strangers that a command is called on: on the active diagram, taken off it by a step or never added. Of
    /// `mine`, only a note, a label and a layer, which an edit in place opens on.
    Figures figures;
};

/// What is handed to an entry point: none, another open model's, one that a step of this model took out, one of this
/// model's built and never added.
enum class Stranger { Null, Foreign, TakenOut, NeverAdded };

/// Two open models with the same design, each drawn on an active diagram. `own` also holds the objects that its steps
/// took out, and those built for it and never added.
struct Doors {
    Doors();
    ~Doors();

    /// The objects that stand for `stranger`, all null for `Stranger::Null`.
    const Objects& of(Stranger stranger) const;

    std::unique_ptr<PWModel> own;
    std::unique_ptr<PWModel> other;
    Objects mine;    ///< In `own`, alive: what a door may take besides the stranger.
    Objects theirs;  ///< In `other`.
    Objects takenOut;
    Objects neverAdded;

private:
    struct Keep;
    std::unique_ptr<Keep> m_keep;
};

/// What a plain entry point that answers nothing stands for: the status that it recorded in `own`.
template <class Call>
PWStatus recorded(Doors& d, Call call) {
    call();
    return d.own->getLastStatus();
}

/// The strangers that a definition handed to a set-all stands for. Null names no column, and for a schema no schema; a
/// reference is never null.
inline const std::vector<Stranger> kNamedColumns = {Stranger::Foreign, Stranger::TakenOut, Stranger::NeverAdded};
/// A key that names the stranger's column is that of the column's table; a deleted column is in no table's key.
inline const std::vector<Stranger> kKeyColumns = {Stranger::Foreign, Stranger::NeverAdded};
/// What a free function that works in the model of what it is handed cannot be handed: another model's object is as
/// good as its own to it, and null does nothing.
inline const std::vector<Stranger> kNotHeld = {Stranger::TakenOut, Stranger::NeverAdded};
/// What a definition of values only cannot be: it may come from any model.
inline const std::vector<Stranger> kNoDefinition = {Stranger::Null};

/// A public entry point, called with `stranger` standing for one of its arguments (`onArgument`) or for the object
/// that it is called on. It must be refused with `refusal`, recorded as `own`'s last status, with the history and the
/// saved bytes of both models unchanged, also once `other` is closed and `own`'s history cleared.
struct Door {
    /// The declaration as `publicDeclarations` writes it, "Class::name(types)", which the completeness check holds
    /// against the headers: every door needs its rows, and a row of any other entry point names one too.
    const char* name;
    PWStatus refusal;
    std::function<PWStatus(Doors&, const Objects& stranger)> call;
    bool onArgument = true;  ///< False: called on the stranger itself, so that null and another model's don't apply.
    /// Those that apply, where not all that `onArgument` allows do.
    std::vector<Stranger> strangers = {};
    /// The parameter, by its name in the declaration, that is handed the stranger; needed only where the entry point
    /// takes more than one object.
    const char* argument = nullptr;
};

/// The cases of a table of doors, for
/// `INSTANTIATE_TEST_SUITE_P(Name, DoorTest, testing::ValuesIn(casesOf(registerDoors(table))), nameOfCase)`.
struct DoorCase {
    const Door* door;
    Stranger stranger;
};
std::vector<DoorCase> casesOf(const std::vector<Door>& doors);
std::string nameOfCase(const testing::TestParamInfo<DoorCase>& info);
/// The row and the stranger, where a case fails.
void PrintTo(const DoorCase& doorCase, std::ostream* out);

class DoorTest : public testing::TestWithParam<DoorCase> {};

/// Every table registers itself, as above.
const std::vector<Door>& registerDoors(const std::vector<Door>& doors);

/// What a public declaration is to the door test: whether it is a door, that the check demands rows of: a command
/// (`cmd…`), every operation of a designer that answers a status, and every plain entry point that changes an object
/// of its class and is handed an object to do it: a member, neither const nor static, with an object parameter, less
/// the reads (`isRead`), which keep nothing of it; and whether it is called on an object that may be a stranger: a
/// door of any class but the model and the designers.
struct DoorKind {
    bool door = false;
    bool onObject = false;
};
DoorKind doorKindOf(const Declaration& declaration);
/// What the registered rows leave out of the doors, one line for each: a door called on an object with no row called on
/// a stranger, an object parameter of a door with no row that hands it one, and a row that names no public
/// declaration, or no object parameter of it.
std::vector<std::string> missingRows();

/// A working copy of `mine`'s key, index, unique, exclude, trigger or relation whose entries name `stranger`'s column,
/// as a definition handed to its set-all. The plain builders and setters take only their own table's columns, so the
/// definition is one of the stranger's table, or for a key that table's key (see `kKeyColumns`); the relation's is
/// written into its list.
template <class Object>
std::unique_ptr<Object> definitionNaming(const Objects& mine, const Objects& stranger);
template <>
std::unique_ptr<PWModelPrimaryKey> definitionNaming(const Objects&, const Objects&);
template <>
std::unique_ptr<PWModelIndex> definitionNaming(const Objects&, const Objects&);
template <>
std::unique_ptr<PWModelUnique> definitionNaming(const Objects&, const Objects&);
template <>
std::unique_ptr<PWModelExclude> definitionNaming(const Objects&, const Objects&);
template <>
std::unique_ptr<PWModelTrigger> definitionNaming(const Objects&, const Objects&);
template <>
std::unique_ptr<PWModelRelation> definitionNaming(const Objects&, const Objects&);

}  // namespace plotweave::test
