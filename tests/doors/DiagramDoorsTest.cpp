// The entry points of the diagrams, each handed what is not its own.

#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "doors/Doors.h"
#include "plotweave/base/plotweave.pb.h"
#include "plotweave/control/PWViewer.h"
#include "plotweave/diagram/PWDiagram.h"
#include "plotweave/diagram/boxes/PWDiagramTable.h"
#include "plotweave/diagram/boxes/PWDiagramView.h"
#include "plotweave/diagram/connectors/PWDiagramCardinalPlug.h"
#include "plotweave/diagram/connectors/PWDiagramRelation.h"
#include "plotweave/diagram/connectors/PWDiagramViewRelation.h"
#include "plotweave/diagram/shapes/PWDiagramArrow.h"
#include "plotweave/diagram/shapes/PWDiagramFigure.h"
#include "plotweave/diagram/shapes/PWDiagramImage.h"
#include "plotweave/diagram/shapes/PWDiagramLayer.h"
#include "plotweave/diagram/shapes/PWDiagramLine.h"
#include "plotweave/diagram/text/PWDiagramLinkedName.h"
#include "plotweave/diagram/text/PWDiagramNote.h"
#include "plotweave/layout/PWAutoLayoutOGDF.h"
#include "plotweave/layout/PWAutoLayoutSimple.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"
#include "plotweave/undo/PWUndoManager.h"

namespace plotweave::test {
namespace {

/// A table box that is not on `own`'s diagram: another model's, one made for a diagram that a step took out, and one
/// made for this diagram and never added. It lives until `use` returns.
template <class Use>
PWStatus withBox(Doors& d, const Objects& s, Use use) {
    // The null stranger has no table, and this test must come first. Without it that case would
    // fall through to the lines below, get a loose box built on this model's own table and
    // diagram, and be run as a second never-added case instead of as null.
    if (!s.table) return use(static_cast<PWDiagramTable*>(nullptr));
    // The other model's box is the one its own diagram already holds, looked up through its table.
    // Nothing is made here and nothing is freed afterwards, unlike the loose box below.
    if (&s == &d.theirs) return use(s.diagram->findDiagramTableByModelTable(s.table));
    // Which stranger `s` is gets decided by its address, not its contents, so callers must pass
    // the very members of `d` and not a copy. A copy of `d.takenOut` would be treated as never
    // added and get this model's diagram.
    PWDiagram* diagram = &s == &d.takenOut ? s.diagram : d.mine.diagram;
    // The box shows this model's own table in both remaining cases, so a refusal speaks of the box
    // and not of what it shows. In the never-added case its diagram matches too, and just its
    // absence from the diagram's list gives it away. The unique_ptr frees it on return, so `use`
    // must make its whole call inside and keep no pointer to the box.
    const auto loose = std::make_unique<PWDiagramTable>(d.mine.table, diagram, _PWPoint{900, 900});
    return use(loose.get());
}

/// A control that is not attached to `own`: another model's, one detached from it, and one never attached.
template <class Use>
PWStatus withControl(Doors& d, const Objects& s, Use use) {
    // As in withBox, a missing table marks the null stranger. Returning before the viewer is made
    // hands `use` a real null control, not a viewer without a model.
    if (!s.table) return use(static_cast<PWControl*>(nullptr));
    // The viewer is a local, so the control exists just while `use` runs. When neither condition
    // below applies it goes to `use` as constructed, which is the never-attached case.
    PWViewer viewer;
    if (&s == &d.theirs) viewer.setModel(d.other.get());
    if (&s == &d.takenOut) {
        // Attaching to `own` and then setting no model gives a control with a past on this model
        // but no present tie to it. Dropping the first call would make this the same as the
        // never-attached case.
        viewer.setModel(d.own.get());
        viewer.setModel(nullptr);
    }
    // The status is kept in a local so that the viewer can be taken off its model while it still
    // exists. Returning the result of `use` directly would skip the detaching below, which matters
    // for the foreign case, where the viewer is still attached to `other`.
    const PWStatus status = use(&viewer);
    viewer.setModel(nullptr);
    return status;
}

/// The strangers of what shows or handles the model's objects in place of its own: null shows and handles nothing.
const std::vector<Stranger> kShown = {Stranger::Foreign, Stranger::TakenOut, Stranger::NeverAdded};

// The box is looked up on each call and stays the diagram's, so callers must not free it. Entries
// use it for the arguments that should be accepted, which leaves the stranger as the one thing to
// refuse.
PWDiagramTable* ownBox(Doors& d) {
    return d.mine.diagram->findDiagramTableByModelTable(d.mine.table);
}

// The diagrams, handed a model object, a box or a control.

constexpr const char* kRelationWithBoxes =
    "PWDiagram::createDiagramRelationFromModelRelation(PWDiagramRelation**, "
    "PWModelRelation*, PWDiagramTable*, PWDiagramTable*)";

// An entry holds the signature, the status expected on refusal, and a call that captures nothing
// and gets its objects from `d` and `s`. Further fields are a flag, the strangers to try and a
// label. Where one signature is listed several times, as for kRelationWithBoxes, the label names
// the argument that is the stranger, and the braces before it just fill the place of the list. A
// new overload or argument needs an entry of its own.
const std::vector<Door> kDiagramDoors = {
    {"PWModel::cmdUpdateDiagramViewRelations(PWModelView*, CMDList*)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdUpdateDiagramViewRelations(s.view); }},
    {"PWDiagram::createDiagramTableFromModelTable(PWDiagramTable**, Objects*, PWModelTable*, _PWPoint, bool, bool)",
     PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.diagram->createDiagramTableFromModelTable(nullptr, nullptr, s.table, {900, 900}, true, true);
     }},
    {"PWDiagram::createDiagramViewFromModelView(PWDiagramView**, Objects*, PWModelView*, _PWPoint, bool)",
     PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.diagram->createDiagramViewFromModelView(nullptr, nullptr, s.view, {900, 900}, true);
     }},
    {"PWDiagram::createDiagramRelationFromModelRelation(PWDiagramRelation**, PWModelRelation*)",
     PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.diagram->createDiagramRelationFromModelRelation(nullptr, s.relation);
     }},
    {kRelationWithBoxes,
     PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) {
         // This model's own box serves as both source and target, so the two ends are beyond
         // reproach and the expected status can only concern the relation. The two entries after
         // this one turn it round: the relation is this model's, and one end is the stranger.
         return d.mine.diagram->createDiagramRelationFromModelRelation(nullptr, s.relation, ownBox(d), ownBox(d));
     },
     true,
     {},
     "relation"},
    {kRelationWithBoxes,
     PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // The call is made inside the lambda because a loose box is freed when withBox returns.
         // The relation and the target are this model's own, so PWStatusDiagramObjectNotExist has
         // to come from the source.
         return withBox(d, s, [&](PWDiagramTable* box) {
             return d.mine.diagram->createDiagramRelationFromModelRelation(nullptr, d.mine.relation, box, ownBox(d));
         });
     },
     true,
     {},
     "source"},
    {kRelationWithBoxes,
     PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // The mirror of the entry before: a door that checked its source and took the target on
         // trust would pass there and fail here.
         return withBox(d, s, [&](PWDiagramTable* box) {
             return d.mine.diagram->createDiagramRelationFromModelRelation(nullptr, d.mine.relation, ownBox(d), box);
         });
     },
     true,
     {},
     "target"},
    {"PWDiagram::cmdCreateDiagramTableFromModelTable(PWDiagramTable**, PWModelTable*, _PWPoint, CMDList*)",
     PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         // The signature ends in a CMDList* that the call leaves to its default argument. The
         // leading null is the out pointer, so the entry looks at the returned status and not at a
         // created object.
         return d.mine.diagram->cmdCreateDiagramTableFromModelTable(nullptr, s.table, {900, 900});
     }},
    {"PWDiagram::cmdCreateDiagramViewFromModelView(PWDiagramView**, PWModelView*, _PWPoint, CMDList*)",
     PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) {
         return d.mine.diagram->cmdCreateDiagramViewFromModelView(nullptr, s.view, {900, 900});
     }},
    {"PWDiagram::cmdCreateDiagramViewRelation(PWDiagramViewRelation**, PWDiagramView*, PWDiagramTableBase*, CMDList*)",
     PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // The other model's view box is found on its diagram through its view, while the
         // remaining strangers carry theirs in `figures`. The target is this model's own box, so
         // the source alone is at fault.
         PWDiagramView* viewBox = &s == &d.theirs ? s.diagram->findDiagramViewByModelView(s.view) : s.figures.viewBox;
         return d.mine.diagram->cmdCreateDiagramViewRelation(nullptr, viewBox, ownBox(d));
     },
     true,
     {},
     "source"},
    {"PWDiagram::cmdCreateDiagramViewRelation(PWDiagramViewRelation**, PWDiagramView*, PWDiagramTableBase*, CMDList*)",
     PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // The source is this model's own view box, found before withBox starts, and the stranger
         // is the target. Together with the entry before, both pointer arguments are tried, one at
         // a time.
         PWDiagramView* viewBox = d.mine.diagram->findDiagramViewByModelView(d.mine.view);
         return withBox(d, s, [&](PWDiagramTable* box) {
             return d.mine.diagram->cmdCreateDiagramViewRelation(nullptr, viewBox, box);
         });
     },
     true,
     {},
     "target"},
    {"PWDiagram::cmdDeleteDiagramObject(PWDiagramObject*, CMDList*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // In the never-added case the box was constructed with this very diagram. A check that
         // compared the box's diagram with this one could not tell it from a real member; the door
         // has to look for the box among those it holds.
         return withBox(d, s, [&](PWDiagramTable* box) { return d.mine.diagram->cmdDeleteDiagramObject(box); });
     }},
    {"PWDiagram::cmdUpdateDiagramViewRelation(PWDiagramView*, CMDList*)",
     PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // The null stranger has no diagram to search, so the lookup is guarded and yields null by
         // itself. For the foreign one the view box really is on a diagram, just not on the one
         // called here.
         PWDiagramView* viewBox = s.diagram ? s.diagram->findDiagramViewByModelView(s.view) : nullptr;
         return d.mine.diagram->cmdUpdateDiagramViewRelation(viewBox);
     },
     true,
     {Stranger::Null, Stranger::Foreign}},
    {"PWDiagram::createDiagramViewRelation(PWDiagramViewRelation**, PWDiagramView*, PWDiagramTableBase*)",
     PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         PWDiagramView* viewBox = d.mine.diagram->findDiagramViewByModelView(d.mine.view);
         return withBox(d, s, [&](PWDiagramTable* box) {
             return d.mine.diagram->createDiagramViewRelation(nullptr, viewBox, box);
         });
     },
     true,
     {},
     "target"},
    {"PWDiagram::cmdDeleteDiagramObjects(const Objects*, CMDList*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         return withBox(d, s, [&](PWDiagramTable* box) {
             // The first member is this model's own box and the second the stranger, so a door
             // that looked no further than the front of the list would let the stranger through.
             // The list is a local and holds plain pointers, which must outlast just this call.
             const PWDiagram::Objects objects = {ownBox(d), box};
             // For the null stranger the list itself is null, not a list with a null member.
             // `objects` is still built in that case but is not passed on.
             return d.mine.diagram->cmdDeleteDiagramObjects(box ? &objects : nullptr);
         });
     }},
    {"PWDiagramTable::cmdInsertField(PWControl*, int)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         // The box belongs to the model and the control does not, so the refusal is about the
         // control and names the diagram. The table of doors called on themselves has the reverse:
         // a good control and a box that is not on the diagram.
         return withControl(d, s, [&](PWControl* control) { return ownBox(d)->cmdInsertField(control, 0); });
     }},
    {"PWDiagramTable::cmdAddField(PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         return withControl(d, s, [&](PWControl* control) { return ownBox(d)->cmdAddField(control); });
     }},
    {"PWModel::cmdDeleteDiagram(PWDiagram*)",
     PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdDeleteDiagram(s.diagram); },
     true,
     {Stranger::Null, Stranger::Foreign, Stranger::TakenOut}},
    // No control is no fault: nothing is scrolled.
    {"PWModel::cmdPaste(const void*, int, _PWPoint, PWControl*)",
     PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         GModel record;
         // The pasted bytes are this model's own saved record, so the content gives no ground for
         // refusal and the control remains as the one reason. EXPECT_EQ is used because gtest's
         // ASSERT macros return without a value and do not compile in a function that returns a
         // status.
         EXPECT_EQ(d.own->save(record), PWStatusSuccess);
         const std::string bytes = record.SerializeAsString();
         // `bytes` is declared outside the inner lambda and outlives it, which the pointer from
         // `data()` needs. The length is passed apart from the data, since serialized bytes may
         // contain zeros and cannot be measured as a C string.
         return withControl(d, s, [&](PWControl* control) {
             return d.own->cmdPaste(bytes.data(), static_cast<int>(bytes.size()), {10, 10}, control);
         });
     },
     true,
     {Stranger::Foreign, Stranger::TakenOut}},
};

// The first argument becomes a prefix of the test names. DoorTest is instantiated several times
// here, and gtest needs a different prefix for each, also because some signatures occur in more
// than one table.
INSTANTIATE_TEST_SUITE_P(Diagram, DoorTest, testing::ValuesIn(casesOf(registerDoors(kDiagramDoors))), nameOfCase);

// Called on a diagram that a step took out or that was never added, or on a figure that a step took off the diagram or
// that was never added to it: each refuses before anything changes, as for another model's object.

constexpr PWStatus kNoDiagram = PWStatusDiagramNotExist;
// Calls made on a diagram expect kNoDiagram, and calls made on a box, connector, shape or text
// expect this one. A new entry picks by the object it is called on, not by its arguments.
constexpr PWStatus kNoFigure = PWStatusDiagramObjectNotExist;
// Fills the flag that other tables set to true. Here the stranger is the object called on, not an
// argument. The calls go straight through `s.diagram` or a member of `s.figures` with no test for
// null, so these entries must not be run with a stranger that lacks them.
constexpr bool kOnItself = false;
constexpr PWColor kBlue = {0, 0, 1, 1};
constexpr _PWRect kFrame = {{700, 700}, {300, 200}};

/// A control attached to `own`, for the whole of `use`.
template <class Use>
PWStatus withOwnControl(Doors& d, Use use) {
    // The counterpart of withControl: this viewer is attached to the model under test, so an entry
    // that uses it cannot be refused on account of its control. The status is held back until the
    // viewer is detached, as it is a local and ends with this function.
    PWViewer viewer;
    viewer.setModel(d.own.get());
    const PWStatus status = use(&viewer);
    viewer.setModel(nullptr);
    return status;
}

// The commands for lines and arrows take a pointer to a vector. A static one keeps that pointer
// good after the return. All callers share it and it is not const, so a command that changed the
// points would change them for later cases too.
std::vector<_PWPoint>* somePoints() {
    static std::vector<_PWPoint> points = {{100, 100}, {300, 200}};
    return &points;
}

// Each call goes to the stranger itself, and the arguments are ordinary values, this model's own
// objects, or null. Where an argument could be refused too, the expected status tells which check
// came first: kNoDiagram or kNoFigure speaks for the object called on. The lambdas leave `Doors&`
// unnamed where the call needs nothing of this model.
const std::vector<Door> kOnItselfDoors = {
    // The diagram.
    {"PWDiagram::cmdRename(const char*)", kNoDiagram, [](Doors&, const Objects& s) { return s.diagram->cmdRename("zz"); },
     kOnItself},
    {"PWDiagram::cmdSetDiagramTableFont(const std::string&)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetDiagramTableFont("Serif"); }, kOnItself},
    {"PWDiagram::cmdSetDiagramTableFontSize(int)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetDiagramTableFontSize(21); }, kOnItself},
    {"PWDiagram::cmdSetDiagramTableFontNameAndSize(const std::string&, int)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetDiagramTableFontNameAndSize("Serif", 21); }, kOnItself},
    {"PWDiagram::cmdSetDiagramNotation(PWDiagramNotation, CMDList*)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetDiagramNotation(PWDiagramNotationUML); }, kOnItself},
    {"PWDiagram::cmdSetBlackWhite(bool)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetBlackWhite(true); }, kOnItself},
    {"PWDiagram::cmdSetShowDBSchemaName(bool, CMDList*)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetShowDBSchemaName(true); }, kOnItself},
    {"PWDiagram::cmdSetShowViewRelations(bool, CMDList*)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetShowViewRelations(false); }, kOnItself},
    {"PWDiagram::cmdSetDiagramDimension(_PWSize)", kNoDiagram,
     [](Doors&, const Objects& s) {
         return s.diagram->cmdSetDiagramDimension({3, 2});
     },
     kOnItself},
    // What acts on the selection, which is empty there, refuses all the same.
    {"PWDiagram::cmdSetSelectedObjectsColor(PWColor)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetSelectedObjectsColor(kBlue); }, kOnItself},
    {"PWDiagram::cmdSetSelectedObjectsToDefaultColor()", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetSelectedObjectsToDefaultColor(); }, kOnItself},
    {"PWDiagram::cmdSetSelectedShapesBorderColor(PWColor)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetSelectedShapesBorderColor(kBlue); }, kOnItself},
    {"PWDiagram::cmdSetSelectedShapesBorderToDefaultColor()", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSetSelectedShapesBorderToDefaultColor(); }, kOnItself},
    {"PWDiagram::cmdToggleBoldSelectedObjects()", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdToggleBoldSelectedObjects(); }, kOnItself},
    {"PWDiagram::cmdDeleteSelectedDiagramRelationAllVertices()", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdDeleteSelectedDiagramRelationAllVertices(); }, kOnItself},
    {"PWDiagram::cmdDiagramObjectsSizeToFit()", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdDiagramObjectsSizeToFit(); }, kOnItself},
    {"PWDiagram::cmdSelectedTableBaseAddRelatedObjects()", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSelectedTableBaseAddRelatedObjects(); }, kOnItself},
    {"PWDiagram::cmdSendSelectedObjectsToBack()", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdSendSelectedObjectsToBack(); }, kOnItself},
    {"PWDiagram::cmdBringSelectedObjectsToFront()", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdBringSelectedObjectsToFront(); }, kOnItself},
    {"PWDiagram::cmdAlignSelectedObjects(PWObjectAlignDirection)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdAlignSelectedObjects(PWObjectAlignLeft); }, kOnItself},
    {"PWDiagram::cmdDistributeSelectedObjects(PWDirection, int)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdDistributeSelectedObjects(PWDirectionRight, 10); }, kOnItself},
    {"PWDiagram::cmdDeleteSelectedDiagramObjects()", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdDeleteSelectedDiagramObjects(); }, kOnItself},
    {"PWDiagram::cmdDeleteSelectedDiagramModelObjects()", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdDeleteSelectedDiagramModelObjects(); }, kOnItself},
    {"PWDiagram::cmdAutoLayout(bool, bool, int, int)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdAutoLayout(false, false, -1, 1); }, kOnItself},
    {"PWDiagram::cmdAutoLayoutSimple(bool, bool, int, int)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdAutoLayoutSimple(false, false, -1, 1); }, kOnItself},
    {"PWDiagram::cmdRearrangeObjects(bool)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdRearrangeObjects(false); }, kOnItself},
    // Handed what would be its own, it refuses for itself first.
    {"PWDiagram::cmdDeleteDiagramObjects(const Objects*, CMDList*)", kNoDiagram,
     [](Doors&, const Objects& s) {
         // An empty list contains nothing to object to, so the status can come from the diagram
         // alone. Had the list been looked at first, an empty one might have counted as nothing to
         // do and as success.
         const PWDiagram::Objects none;
         return s.diagram->cmdDeleteDiagramObjects(&none);
     },
     kOnItself},
    {"PWDiagram::cmdDeleteDiagramObjects(const PWList<PWDiagramObject>*, CMDList*)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdDeleteDiagramObjects(s.diagram->getShapes()); },
     kOnItself},
    {"PWDiagram::cmdDeleteDiagramObject(PWDiagramObject*, CMDList*)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdDeleteDiagramObject(nullptr); }, kOnItself},
    {"PWDiagram::cmdCreateDiagramViewRelation(PWDiagramViewRelation**, PWDiagramView*, PWDiagramTableBase*, CMDList*)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdCreateDiagramViewRelation(nullptr, nullptr, nullptr); },
     kOnItself},
    {"PWDiagram::cmdUpdateDiagramViewRelation(PWDiagramView*, CMDList*)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdUpdateDiagramViewRelation(nullptr); }, kOnItself},
    {"PWDiagram::cmdCreateDiagramTable(PWDiagramTable**, _PWPoint, CMDList*)", kNoDiagram,
     [](Doors&, const Objects& s) {
         return s.diagram->cmdCreateDiagramTable(nullptr, {10, 10});
     },
     kOnItself},
    {"PWDiagram::cmdCreateDiagramView(PWDiagramView**, _PWPoint, CMDList*)", kNoDiagram,
     [](Doors&, const Objects& s) {
         return s.diagram->cmdCreateDiagramView(nullptr, {10, 10});
     },
     kOnItself},
    {"PWDiagram::cmdCreateDiagramTableFromModelTable(PWDiagramTable**, PWModelTable*, _PWPoint, CMDList*)", kNoDiagram,
     [](Doors& d, const Objects& s) {
         // The table is one that this model does hold. With another model's table a refusal could
         // be about either the table or the diagram; here just the diagram is wrong.
         return s.diagram->cmdCreateDiagramTableFromModelTable(nullptr, d.mine.table, {10, 10});
     },
     kOnItself},
    {"PWDiagram::cmdCreateDiagramViewFromModelView(PWDiagramView**, PWModelView*, _PWPoint, CMDList*)", kNoDiagram,
     [](Doors& d, const Objects& s) {
         return s.diagram->cmdCreateDiagramViewFromModelView(nullptr, d.mine.view, {10, 10});
     },
     kOnItself},
    {"PWDiagram::cmdCreateDiagramNote(PWDiagramNote**, _PWPoint)", kNoDiagram,
     [](Doors&, const Objects& s) {
         return s.diagram->cmdCreateDiagramNote(nullptr, {10, 10});
     },
     kOnItself},
    {"PWDiagram::cmdCreateDiagramLabel(PWDiagramLabel**, _PWPoint)", kNoDiagram,
     [](Doors&, const Objects& s) {
         return s.diagram->cmdCreateDiagramLabel(nullptr, {10, 10});
     },
     kOnItself},
    {"PWDiagram::cmdCreateDiagramShape(PWDiagramShape**, _PWPoint, PWDiagramShapeType)", kNoDiagram,
     [](Doors&, const Objects& s) {
         return s.diagram->cmdCreateDiagramShape(nullptr, {10, 10}, PWDiagramShapeTypeRectangle);
     },
     kOnItself},
    {"PWDiagram::cmdCreateDiagramLayer(PWDiagramLayer**, _PWRect)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdCreateDiagramLayer(nullptr, kFrame); }, kOnItself},
    {"PWDiagram::cmdCreateDiagramLine(PWDiagramLine**, std::vector<_PWPoint>*)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdCreateDiagramLine(nullptr, somePoints()); }, kOnItself},
    {"PWDiagram::cmdCreateDiagramArrow(PWDiagramArrow**, std::vector<_PWPoint>*)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->cmdCreateDiagramArrow(nullptr, somePoints()); }, kOnItself},
    // Before it asks the host for a file.
    {"PWDiagram::cmdCreateDiagramImage(PWDiagramImage**, _PWPoint)", kNoDiagram,
     [](Doors&, const Objects& s) {
         return s.diagram->cmdCreateDiagramImage(nullptr, {10, 10});
     },
     kOnItself},
    {"PWDiagram::cmdCreateDiagramImageFromFile(PWDiagramImage**, _PWPoint, const char*)", kNoDiagram,
     [](Doors&, const Objects& s) {
         // No image is expected at this path. The entry still wants the status about the diagram
         // and not one about the file, so the check on the diagram has to come before the file is
         // read.
         return s.diagram->cmdCreateDiagramImageFromFile(nullptr, {10, 10}, "/nonexistent.png");
     },
     kOnItself},

    // Any figure. A box's name is its table's, which must keep it.
    {"PWDiagramObject::cmdRenameDiagramObject(const std::string&, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.box->cmdRenameDiagramObject("zz"); }, kOnItself},
    {"PWDiagramObject::cmdSetObjectColor(PWColor, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.box->cmdSetObjectColor(kBlue); }, kOnItself},
    {"PWDiagramObject::cmdSetBold(bool, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.shape->cmdSetBold(true); }, kOnItself},
    {"PWDiagramObject::cmdSetOpacity(double, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.shape->cmdSetOpacity(0.5); }, kOnItself},
    {"PWDiagramObject::cmdSetVisible(bool, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.label->cmdSetVisible(false); }, kOnItself},
    {"PWDiagramObject::cmdSetObjectRect(_PWRect, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.shape->cmdSetObjectRect(kFrame); }, kOnItself},
    // These two change nothing of a kind that has nothing to fit, but refuse a figure that is not there.
    {"PWDiagramObject::cmdSizeToFit(CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.shape->cmdSizeToFit(); }, kOnItself},
    {"PWDiagramObject::cmdResetAspectRatio(CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.label->cmdResetAspectRatio(); }, kOnItself},

    // Boxes, whose commands change their table or view too.
    {"PWDiagramTableBase::cmdSetObjectRect(_PWRect, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.box->cmdSetObjectRect(kFrame); }, kOnItself},
    {"PWDiagramTableBase::cmdSizeToFit(CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.viewBox->cmdSizeToFit(); }, kOnItself},
    {"PWDiagramTableBase::cmdExpandColumns(CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.box->cmdExpandColumns(); }, kOnItself},
    {"PWDiagramTable::cmdSizeToDisplay(CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.box->cmdSizeToDisplay(); }, kOnItself},
    {"PWDiagramTable::cmdAddRelatedObjects()", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.box->cmdAddRelatedObjects(); }, kOnItself},
    {"PWDiagramTable::cmdSetDBSchema(const char*, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.box->cmdSetDBSchema("elsewhere"); }, kOnItself},
    {"PWDiagramTable::cmdInsertField(PWControl*, int)", kNoFigure,
     [](Doors& d, const Objects& s) {
         // The control is attached to this model, so the refusal can only be the box's, hence
         // kNoFigure. The entry for the same method in kDiagramDoors uses a stranger control on a
         // good box and expects PWStatusDiagramNotExist.
         return withOwnControl(d, [&](PWControl* control) { return s.figures.box->cmdInsertField(control, 0); });
     },
     kOnItself},
    {"PWDiagramTable::cmdAddField(PWControl*)", kNoFigure,
     [](Doors& d, const Objects& s) {
         return withOwnControl(d, [&](PWControl* control) { return s.figures.box->cmdAddField(control); });
     },
     kOnItself},
    {"PWDiagramView::cmdAddRelatedObjects()", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.viewBox->cmdAddRelatedObjects(); }, kOnItself},
    {"PWDiagramView::cmdSetDBSchema(const char*, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.viewBox->cmdSetDBSchema("elsewhere"); }, kOnItself},

    // Connectors, and a relation's end which changes the relation.
    {"PWDiagramRelationBase::cmdAddVertice(_PWPoint, int)", kNoFigure,
     [](Doors&, const Objects& s) {
         return s.figures.connector->cmdAddVertice({1400, 400}, 1);
     },
     kOnItself},
    {"PWDiagramRelationBase::cmdDeleteVertice(int)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.connector->cmdDeleteVertice(0); }, kOnItself},
    {"PWDiagramRelationBase::cmdDeleteAllMiddleVertices(CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.connector->cmdDeleteAllMiddleVertices(); }, kOnItself},
    {"PWDiagramRelationBase::cmdOffset(int, int, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.connector->cmdOffset(5, 5); }, kOnItself},
    {"PWDiagramRelation::cmdSetCardinality(bool, PWCardinality, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.connector->cmdSetCardinality(true, PWCardinalityMany); },
     kOnItself},
    {"PWDiagramViewRelation::cmdSetCardinality(bool, PWCardinality, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.viewConnector->cmdSetCardinality(true, PWCardinalityMany); },
     kOnItself},

    // Shapes.
    {"PWDiagramShape::cmdSetShapeBorderColor(PWColor, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.shape->cmdSetShapeBorderColor(kBlue); }, kOnItself},
    {"PWDiagramFigure::cmdResetAspectRatio(CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.shape->cmdResetAspectRatio(); }, kOnItself},
    {"PWDiagramLine::cmdAddVertex(_PWPoint)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.line->cmdAddVertex({1250, 925}); }, kOnItself},
    {"PWDiagramLine::cmdDeleteVertex(_PWPoint)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.line->cmdDeleteVertex({1200, 900}); }, kOnItself},
    {"PWDiagramLine::cmdDeleteAllVertices()", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.line->cmdDeleteAllVertices(); }, kOnItself},
    {"PWDiagramLine::cmdSetLineDashStyle(PWLineDashStyle)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.line->cmdSetLineDashStyle(PWLineDashStyleDash); }, kOnItself},
    {"PWDiagramLine::cmdSetLineCapStyle(PWLineCapStyle)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.line->cmdSetLineCapStyle(PWLineCapStyleRound); }, kOnItself},
    {"PWDiagramLine::cmdSetLineJoinStyle(PWLineJoinStyle)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.line->cmdSetLineJoinStyle(PWLineJoinStyleBevel); }, kOnItself},
    {"PWDiagramArrow::cmdSetBeginArrowStyle(PWArrowStyle)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.arrow->cmdSetBeginArrowStyle(PWArrowStyleOpen); }, kOnItself},
    {"PWDiagramArrow::cmdSetEndArrowStyle(PWArrowStyle)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.arrow->cmdSetEndArrowStyle(PWArrowStyleOpen); }, kOnItself},
    {"PWDiagramImage::cmdResetSize()", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.image->cmdResetSize(); }, kOnItself},
    {"PWDiagramImage::cmdResetAspectRatio(CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.image->cmdResetAspectRatio(); }, kOnItself},
    {"PWDiagramLayer::cmdSetFont(const std::string&, int)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.layer->cmdSetFont("Serif", 21); }, kOnItself},
    {"PWDiagramLayer::cmdSetFontName(const std::string&)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.layer->cmdSetFontName("Serif"); }, kOnItself},
    {"PWDiagramLayer::cmdSetFontSize(int)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.layer->cmdSetFontSize(21); }, kOnItself},
    {"PWDiagramLayer::cmdSetFontColor(PWColor)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.layer->cmdSetFontColor(kBlue); }, kOnItself},
    {"PWDiagramLayer::cmdSizeToFit(CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.layer->cmdSizeToFit(); }, kOnItself},

    // Texts. A linked name's text is its connector's name.
    {"PWDiagramLinkedName::cmdSetNoteText(const std::string&, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.linkedName->cmdSetNoteText("zz"); }, kOnItself},
    {"PWDiagramNote::cmdSetNoteText(const std::string&, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.note->cmdSetNoteText("zz"); }, kOnItself},
    {"PWDiagramNote::cmdSetNoteStyle(PWNoteStyle)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.note->cmdSetNoteStyle(PWNoteStyleLabel); }, kOnItself},
    {"PWDiagramNote::cmdSetFont(const std::string&, int)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.note->cmdSetFont("Serif", 21); }, kOnItself},
    {"PWDiagramNote::cmdSetFontName(const std::string&)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.note->cmdSetFontName("Serif"); }, kOnItself},
    {"PWDiagramNote::cmdSetFontSize(int)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.note->cmdSetFontSize(21); }, kOnItself},
    {"PWDiagramNote::cmdSetFontColor(PWColor)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.note->cmdSetFontColor(kBlue); }, kOnItself},
    {"PWDiagramNote::cmdSetFontBold(bool)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.note->cmdSetFontBold(true); }, kOnItself},
    {"PWDiagramNote::cmdSetFontItalic(bool)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.note->cmdSetFontItalic(true); }, kOnItself},
    {"PWDiagramNote::cmdSetObjectRect(_PWRect, CMDList*)", kNoFigure,
     [](Doors&, const Objects& s) { return s.figures.note->cmdSetObjectRect(kFrame); }, kOnItself},
    {"PWDiagramNote::cmdSizeToFit(CMDList*)", kNoFigure, [](Doors&, const Objects& s) { return s.figures.note->cmdSizeToFit(); },
     kOnItself},

    // The layouts that a diagram hands out run on it as its own commands do.
    {"PWAutoLayoutSimple::cmdAutoLayout(bool, bool, int, int)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->getSimpleLayout()->cmdAutoLayout(true, false, -1, -1); },
     kOnItself},
    {"PWAutoLayoutOGDF::cmdAutoLayout(bool, bool, int, int)", kNoDiagram,
     [](Doors&, const Objects& s) { return s.diagram->getOgdfLayout()->cmdAutoLayout(true, false, -1, -1); },
     kOnItself},

    // Pasting a diagram's record into one that the model does not hold makes no boxes and records no step.
    {"PWDiagram::paste(const GDiagram*, CMDList*, long, _PWPoint, PWControl*)", kNoDiagram,
     [](Doors& d, const Objects& s) {
         // The record is saved from this model's own diagram so that the paste has something to
         // make boxes from. With a blank record the object count below would stay the same even if
         // the paste went ahead.
         GDiagram record;
         EXPECT_EQ(d.mine.diagram->save(&record), PWStatusSuccess);
         // The entry takes its result from the model's last status, not from `paste`. This call
         // stands right before the paste, after the save, so that the status read at the end tells
         // of the paste and of nothing earlier.
         d.own->succeed();
         // The count is taken before and compared after, since a status alone would not show boxes
         // that were made before the refusal.
         const int objects = s.diagram->numberOfDiagramObjects();
         s.diagram->paste(&record, nullptr, 0, {-1, -1}, nullptr);
         EXPECT_EQ(s.diagram->numberOfDiagramObjects(), objects);
         return d.own->getLastStatus();
     },
     kOnItself},

    // A key that moves the selection moves nothing on a diagram that the model does not hold.
    {"PWDiagram::keyDown(_PWEvent)", kNoDiagram,
     [](Doors& d, const Objects& s) {
         PWDiagramNote* note = nullptr;
         // The note is made directly, not through a command, and that is expected to succeed even
         // on a diagram the model does not hold. It gives the key something to move: with nothing
         // selected the frame check below would pass whatever keyDown did.
         EXPECT_EQ(s.diagram->createDiagramNote(&note, {100, 100}, "Moved"), PWStatusSuccess);
         s.diagram->selectObject(note);
         // The frame is copied into a value of its own, so it still holds the old position when it
         // is compared after the key has been sent.
         const _PWRect frame = note->getRect();
         // The control is this model's own, which leaves the diagram as the reason to refuse. In
         // kEventDoors it is the other way round: the diagram is good and the control is the
         // stranger.
         const PWStatus status = withOwnControl(d, [&](PWControl* control) {
             _PWEvent event = PWNewEvent(control);
             event.type = PWEventKeyDown;
             event.key = PWKeyRight;
             // Called after the note is made, the selection set and the viewer attached, and
             // before the first key event, so that none of that preparation shows in the status
             // returned below.
             d.own->succeed();
             s.diagram->keyDown(event);
             event.type = PWEventKeyUp;
             // The key is released as well, so the press is a whole one and a move that waited for
             // the release would show in the frame. The status is read after both events, so the
             // refusal must still stand once the key is up.
             s.diagram->keyUp(event);
             return d.own->getLastStatus();
         });
         EXPECT_EQ(note->getRect(), frame);
         return status;
     },
     kOnItself},

    // Nor does dragging it with the pointer: the move would be a step in this model's history.
    {"PWDiagram::mouseDown(_PWEvent)", kNoDiagram,
     [](Doors& d, const Objects& s) {
         PWDiagramNote* note = nullptr;
         // Unlike the key entry, this one selects nothing beforehand: the press itself lands on
         // the note, and the drag starts from there.
         EXPECT_EQ(s.diagram->createDiagramNote(&note, {100, 100}, "Dragged"), PWStatusSuccess);
         const _PWRect frame = note->getRect();
         const PWStatus status = withOwnControl(d, [&](PWControl* control) {
             // The frame is in sheet coordinates and events carry control coordinates, so the
             // point is converted. The 5,5 is added before converting and moves the press off the
             // note's corner to its inside; without it the press would fall exactly on the corner.
             const _PWPoint from = control->sheetToControl(frame.origin + _PWPoint{5, 5});
             d.own->succeed();
             s.diagram->mouseDown({.control = control, .type = PWEventLeftMouseDown, .point = from});
             // Each offset counts from the point of the press and not from the previous event, so
             // the pointer ends 60 away on both axes, not 20+40+60=120. The offsets are added
             // after the conversion and are therefore in control units.
             for (const int step : {20, 40, 60}) {
                 s.diagram->mouseMove(
                     {.control = control, .type = PWEventLeftMouseDragged, .point = from + _PWPoint{step, step}});
             }
             // The release comes at the place of the last drag, so it adds no distance of its own.
             // It ends the gesture, and a move that was put off until then would still show in the
             // frame compared below.
             s.diagram->mouseUp({.control = control, .type = PWEventLeftMouseUp, .point = from + _PWPoint{60, 60}});
             return d.own->getLastStatus();
         });
         // A drag that was refused but had already shifted the note would return the right status.
         // Comparing the frame catches that.
         EXPECT_EQ(note->getRect(), frame);
         return status;
     },
     kOnItself},
};

// The pointer and the keys of a control that is not this model's act on nothing of this model's diagram, and send its
// window nothing.
const std::vector<Door> kEventDoors = {
    {"PWDiagram::mouseDown(_PWEvent)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         // The diagram and the box are this model's own and could be dragged; just the control is
         // not attached to the model. The frame is noted first, both to find the point to press
         // and to compare at the end.
         PWDiagramTable* box = ownBox(d);
         const _PWRect frame = box->getRect();
         const PWStatus status = withControl(d, s, [&](PWControl* control) {
             if (!control) return d.own->getLastStatus();  // The pointer of no control is passed over.
             const _PWPoint from = control->sheetToControl(frame.origin + _PWPoint{5, 5});
             d.mine.diagram->mouseDown({.control = control, .type = PWEventLeftMouseDown, .point = from});
             for (const int step : {20, 40, 60}) {
                 d.mine.diagram->mouseMove(
                     {.control = control, .type = PWEventLeftMouseDragged, .point = from + _PWPoint{step, step}});
             }
             // The gesture is completed before the status is read, so the refusal must last
             // through the press, three drags and the release, and must not be replaced by a
             // success from a later event.
             d.mine.diagram->mouseUp(
                 {.control = control, .type = PWEventLeftMouseUp, .point = from + _PWPoint{60, 60}});
             return d.own->getLastStatus();
         });
         EXPECT_EQ(box->getRect(), frame);
         return status;
     },
     true, kShown},
    {"PWDiagram::keyDown(_PWEvent)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         PWDiagramTable* box = ownBox(d);
         // Selecting comes before the key, because Delete works on the selection: with nothing
         // selected the object count would stay the same even if the key were obeyed.
         d.mine.diagram->selectObject(box);
         const int objects = d.mine.diagram->numberOfDiagramObjects();
         const PWStatus status = withControl(d, s, [&](PWControl* control) {
             _PWEvent event = PWNewEvent(control);
             event.type = PWEventKeyDown;
             event.key = PWKeyDelete;
             // The model's last status is set afresh after the selection and the attaching, so
             // what is read at the end stems from the two key events.
             d.own->succeed();
             d.mine.diagram->keyDown(event);
             event.type = PWEventKeyUp;
             d.mine.diagram->keyUp(event);
             return d.own->getLastStatus();
         });
         // The box must still be there. A deletion would lower the count, while a status of
         // refusal by itself would not rule one out.
         EXPECT_EQ(d.mine.diagram->numberOfDiagramObjects(), objects);
         // The selection was made by the entry itself and is not the key's doing, so it is taken
         // back here, after the count is compared.
         d.mine.diagram->unselectAll();
         return status;
     },
     true, kShown},
};

// mouseDown and keyDown are also in the table of doors called on themselves. The prefixes `Events`
// and `OnItself` keep the two sets of cases apart.
INSTANTIATE_TEST_SUITE_P(Events, DoorTest, testing::ValuesIn(casesOf(registerDoors(kEventDoors))), nameOfCase);

INSTANTIATE_TEST_SUITE_P(OnItself, DoorTest, testing::ValuesIn(casesOf(registerDoors(kOnItselfDoors))), nameOfCase);

/// The cases of `doors` for the strangers that they refuse; the others are theirs to accept.
std::vector<DoorCase> casesFor(const std::vector<Door>& doors, std::initializer_list<Stranger> strangers) {
    // Pairs each door with each given stranger, door by door. The six doors of kDiagramListDoors
    // with Foreign and TakenOut make twelve cases, the first two for the first door. An empty list
    // of strangers gives no cases.
    std::vector<DoorCase> cases;
    // A case keeps the address of its door, not a copy. The loop must therefore run by reference
    // over what registerDoors returns, and those doors must outlive the cases, which gtest uses
    // later when the tests run.
    for (const Door& door : registerDoors(doors)) {
        for (Stranger stranger : strangers) cases.push_back({&door, stranger});
    }
    return cases;
}

// No active diagram, and no diagram to move, is no fault; a diagram that is not in the list is.

const std::vector<Door> kDiagramListDoors = {
    {"PWModel::setActiveDiagram(PWDiagram*, bool)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         // The call gives no status to return, so the entry asks the model twice: the active
         // diagram must still be this model's own, and the last status must be the refusal.
         d.own->setActiveDiagram(s.diagram);
         EXPECT_EQ(d.own->getActiveDiagram(), d.mine.diagram);
         return d.own->getLastStatus();
     }},
    {"PWModel::setIndexOfDiagram(PWDiagram*, int)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return d.own->setIndexOfDiagram(s.diagram, 0); }},
    {"PWModel::cmdSetIndexOfDiagram(PWDiagram*, int)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return d.own->cmdSetIndexOfDiagram(s.diagram, 0); }},
    // The history keeps a diagram to activate when it goes back to where it was reset, or through a macro.
    {"PWUndoManager::setActiveDiagram(PWDiagram*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         // The history's setter yields nothing that the entry could return, so the call is wrapped
         // in `recorded`, which supplies the status. The check that follows makes sure that the
         // refused diagram was not activated along the way.
         const PWStatus status = recorded(d, [&] { d.own->getUndoManager()->setActiveDiagram(s.diagram); });
         EXPECT_EQ(d.own->getActiveDiagram(), d.mine.diagram);
         return status;
     }},
    {"PWUndoManager::reset(PWDiagram*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return recorded(d, [&] { d.own->getUndoManager()->reset(s.diagram); }); }},
    {"PWUndoManager::endMacro(bool, PWDiagram*, std::string)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         PWUndoManager& history = *d.own->getUndoManager();
         // The macro is opened outside `recorded`, so that only its ending is wrapped. It has to
         // be open first, or endMacro would have none to end and the stranger would not be what is
         // being tried.
         history.startMacro();
         // The macro is ended to be kept and not cancelled, with the stranger as the diagram that
         // goes with it. Both the history and the stranger are captured by reference, which works
         // because the wrapped call is made before this statement ends.
         return recorded(d, [&] { history.endMacro(/*cancel=*/false, s.diagram, "macro"); });
     }},
};

INSTANTIATE_TEST_SUITE_P(DiagramList, DoorTest,
                         testing::ValuesIn(casesFor(kDiagramListDoors, {Stranger::Foreign, Stranger::TakenOut})),
                         nameOfCase);

// What takes an object over, or is told of one, is handed another model's, which it must not own or file as well; what
// takes one over is also handed one that a step took out and holds.

const std::vector<Stranger> kHandedOver = {Stranger::Null, Stranger::Foreign};
const std::vector<Stranger> kHeld = {Stranger::Null, Stranger::Foreign, Stranger::TakenOut};

/// Hands this model's diagram `figure`, which it owns once it takes it, at `position` (-1: on top).
PWStatus takeOver(Doors& d, std::unique_ptr<PWDiagramObject> figure, int position = -1) {
    // A negative position means adding and anything else means inserting: the default -1 goes to
    // addDiagramObject, while 0 goes to insertDiagramObject. The raw pointer is passed with get(),
    // so the unique_ptr still owns the figure until the answer is known.
    const PWStatus status = position < 0 ? d.mine.diagram->addDiagramObject(figure.get())
                                         : d.mine.diagram->insertDiagramObject(figure.get(), position);
    // On success the diagram owns the figure, so the unique_ptr must let go of it or it would be
    // deleted twice. The returned pointer is discarded on purpose, hence the cast to void.
    if (succeeded(status)) {
        static_cast<void>(figure.release());
        return status;
    }
    // A connector that no diagram holds leaves its linked name to the caller as well.
    const std::unique_ptr<PWDiagramObject> name(figure->getLinkedName());
    // The figure is destroyed here and its name at the end of the scope. Without the explicit
    // reset the order would be reversed, because a local goes before the parameter, and the
    // connector would be destroyed with its name already gone.
    figure.reset();
    return status;
}

// The expected status tells which part is the stranger. Offering an object that is itself not this
// diagram's gives PWStatusDiagramObjectNotExist, while an object made for this diagram around a
// foreign table, view or relation gives the status of that table, view or relation.
const std::vector<Door> kTakingOverDoors = {
    {"PWModel::addDiagram(PWDiagram*, int)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return d.own->addDiagram(s.diagram, 0); }, true, kHeld},
    {"PWDiagram::insertDiagramObject(PWDiagramObject*, int)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // The taken-out case uses the box that a step really took off and not the one withBox
         // would make for a taken-out diagram. Accepting it would give the box two owners, the
         // step and the diagram.
         if (&s == &d.takenOut) return d.mine.diagram->insertDiagramObject(s.figures.box, 0);
         return withBox(d, s, [&](PWDiagramTable* box) { return d.mine.diagram->insertDiagramObject(box, 0); });
     },
     true, kHeld},
    {"PWDiagram::addDiagramObject(PWDiagramObject*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         if (&s == &d.takenOut) return d.mine.diagram->addDiagramObject(s.figures.box);
         return withBox(d, s, [&](PWDiagramTable* box) { return d.mine.diagram->addDiagramObject(box); });
     },
     true, kHeld},
    // An object made for this model's diagram that shows what the model does not hold: after the other model or the
    // step is gone the diagram would save, paint and lay out what was freed. A refused one stays the caller's.
    {"PWDiagram::addDiagramObject(PWDiagramObject*)", PWStatusModelTableNotExist,
     [](Doors& d, const Objects& s) {
         // The new box is made for this diagram, so its table is the one thing wrong with it. It
         // goes through takeOver because it is a heap object that the diagram would own if it took
         // it; refused, it is freed there.
         return takeOver(d, std::make_unique<PWDiagramTable>(s.table, d.mine.diagram, _PWPoint{900, 900}));
     },
     true, kShown},
    {"PWDiagram::insertDiagramObject(PWDiagramObject*, int)", PWStatusModelViewNotExist,
     [](Doors& d, const Objects& s) {
         // The position 0 sends the box through insertDiagramObject, so the check on what a box
         // shows is tried on that door as well as on addDiagramObject.
         return takeOver(d, std::make_unique<PWDiagramView>(s.view, d.mine.diagram, _PWPoint{900, 900}), 0);
     },
     true, kShown},
    {"PWDiagram::addDiagramObject(PWDiagramObject*)", PWStatusModelRelationNotExist,
     [](Doors& d, const Objects& s) {
         // Both ends are this model's own box, which is on the diagram, so the refusal must come
         // from the relation.
         PWDiagramTable* box = ownBox(d);
         return takeOver(d, std::make_unique<PWDiagramRelation>(s.relation, d.mine.diagram, box, box));
     },
     true, kShown},
    // A connector of this model's relation that ends on a box the diagram does not hold: once a step lets it go, undo
    // and the layouts would read it.
    {"PWDiagram::addDiagramObject(PWDiagramObject*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // The relation and the first end are good and the second end is the stranger. takeOver
         // frees a refused connector before this lambda returns, so the connector is gone before
         // withBox frees the box it ended on.
         const auto joining = [&](PWDiagramTable* end) {
             return takeOver(d, std::make_unique<PWDiagramRelation>(d.mine.relation, d.mine.diagram, ownBox(d), end));
         };
         // A step's own box is used directly for the taken-out case. For the others withBox finds
         // or makes the box and keeps it alive while `joining` runs.
         return &s == &d.takenOut ? joining(s.figures.box) : withBox(d, s, joining);
     },
     true, kShown},
    // A layout's cluster, of a layer that is not on its diagram; null is the diagram outside all layers.
    {"PWAutoLayoutOGDF::constructCluster(PWDiagramLayer*, std::vector<bool>&, int&)",
     PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // This layer is made for the other model's diagram but not added to it, and as a local it
         // is freed at the end of the entry. It stands in for the foreign case, while the others
         // use the layer in their `figures`.
         PWDiagramLayer loose(d.theirs.diagram, {{0, 0}, {100, 100}}, "Layer");
         PWDiagramLayer* layer = &s == &d.theirs ? &loose : s.figures.layer;
         // The flags are sized to the shapes of the diagram being laid out, one for each, and
         // start as false. They and the counter are passed by reference, so both need to be named
         // variables.
         std::vector<bool> used(d.mine.diagram->getShapes()->size());
         int counter = 1;
         // Holding the result in a unique_ptr frees a cluster that was built in spite of the
         // refusal, so a failing check does not leak as well.
         const std::unique_ptr<PWOGDFCluster> cluster(
             d.mine.diagram->getOgdfLayout()->constructCluster(layer, used, counter));
         EXPECT_EQ(cluster, nullptr);
         return d.own->getLastStatus();
     },
     true,
     {Stranger::Foreign, Stranger::TakenOut, Stranger::NeverAdded}},
    {"PWDiagram::connectorBoxesDidChange(PWDiagramRelationBase*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // The other model's connector is a real one, found on its diagram through its relation,
         // but this diagram does not hold it. The null stranger has no diagram to search, so null
         // is passed for it directly.
         d.mine.diagram->connectorBoxesDidChange(s.diagram ? s.diagram->findDiagramRelationByModelRelation(s.relation)
                                                           : nullptr);
         return d.own->getLastStatus();
     },
     true, kHandedOver},
    {"PWDiagram::cmdDeleteDiagramObjects(const PWList<PWDiagramObject>*, CMDList*)", PWStatusDiagramObjectNotExist,
     [](Doors& d, const Objects& s) {
         // For the foreign stranger the other diagram's whole list of shapes is handed over, in
         // which no member is this diagram's. The null stranger gives a null list.
         return d.mine.diagram->cmdDeleteDiagramObjects(s.diagram ? s.diagram->getShapes() : nullptr);
     },
     true, kHandedOver},
    {"PWModel::addControl(PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         return withControl(d, s, [&](PWControl* control) {
             d.own->addControl(control);
             // No control has been attached to this model in the entry, so its list must still be
             // empty after the refusal. Had the control been filed, the list would refer to
             // withControl's local viewer, which is gone once that function returns.
             EXPECT_EQ(d.own->getControls().size(), 0u);
             return d.own->getLastStatus();
         });
     },
     true, kHandedOver},
};

INSTANTIATE_TEST_SUITE_P(TakingOver, DoorTest, testing::ValuesIn(casesOf(registerDoors(kTakingOverDoors))), nameOfCase);

// Finding boxes shows none in no control, which is no fault; a control that is not attached to the model is.

/// Filters with `own`'s control, so that there are results to step through with the stranger's.
template <class Step>
PWStatus stepThroughFound(Doors& d, const Objects& s, Step step) {
    // The filter is set through a control the model accepts, and that control is detached again
    // before the stranger is tried. The returned status is dropped; the lambda gives success just
    // because withOwnControl expects a status.
    withOwnControl(d, [&](PWControl* control) {
        d.mine.diagram->filterObject(control, "o", PWFilterContains);
        return PWStatusSuccess;
    });
    // Taken after filtering, since finding objects may itself change the selection. As a copy, it
    // keeps the state from before the step for the comparison below.
    const PWDiagram::Objects selected = d.mine.diagram->getSelectedDiagramObjects();
    // Keeps the status of the filtering apart from that of the step, which is the one to be
    // returned.
    d.own->succeed();
    // `step` is a pointer to a member function of the diagram, so one helper serves both
    // directions. The brackets around `->*` are needed because a call binds more tightly than that
    // operator.
    const PWStatus status = withControl(d, s, [&](PWControl* control) {
        (d.mine.diagram->*step)(control);
        return d.own->getLastStatus();
    });
    // Stepping to the next or previous result would show as a different selection, so an unchanged
    // one proves that the refused step went nowhere.
    EXPECT_EQ(d.mine.diagram->getSelectedDiagramObjects(), selected);
    return status;
}

const std::vector<Door> kFilterDoors = {
    {"PWDiagram::filterObject(PWControl*, const std::string&, int)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         return withControl(d, s, [&](PWControl* control) {
             d.mine.diagram->filterObject(control, "o", PWFilterContains);
             // No filter was set before, so the diagram must not be filtering afterwards. One left
             // on would mean that the search had begun before the control was checked.
             EXPECT_FALSE(d.mine.diagram->getIsFiltering());
             return d.own->getLastStatus();
         });
     }},
    {"PWDiagram::clearFilter(PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) {
         // There has to be a filter for the stranger to leave in place. It is set with a good
         // control first, and is expected to outlast the detaching of that control, as the check
         // after clearFilter relies on it.
         withOwnControl(d, [&](PWControl* control) {
             d.mine.diagram->filterObject(control, "o", PWFilterContains);
             return PWStatusSuccess;
         });
         d.own->succeed();
         return withControl(d, s, [&](PWControl* control) {
             d.mine.diagram->clearFilter(control);
             // The opposite of the check for filterObject: the refused call must leave the filter
             // on. Without the filtering above, this would fail even when clearFilter refuses as
             // it should.
             EXPECT_TRUE(d.mine.diagram->getIsFiltering());
             return d.own->getLastStatus();
         });
     }},
    {"PWDiagram::nextFilteredObject(PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return stepThroughFound(d, s, &PWDiagram::nextFilteredObject); }},
    {"PWDiagram::previousFilteredObject(PWControl*)", PWStatusDiagramNotExist,
     [](Doors& d, const Objects& s) { return stepThroughFound(d, s, &PWDiagram::previousFilteredObject); }},
};

// Four doors with three strangers make twelve cases. Null is left out because these doors accept
// it, and a case that expects a refusal would fail.
INSTANTIATE_TEST_SUITE_P(Filter, DoorTest,
                         testing::ValuesIn(casesFor(kFilterDoors,
                                                    {Stranger::Foreign, Stranger::TakenOut, Stranger::NeverAdded})),
                         nameOfCase);

/// A plug is in no list of the diagram: its connector stands for it.
TEST(Plugs, TakeTheirCommandsWhileTheirConnectorIsHeld) {
    Doors d;
    // The plug is reached through its connector, which the diagram finds by the relation. The
    // diagram's own lists could not supply it.
    PWDiagramCardinalPlug* plug =
        d.mine.diagram->findDiagramRelationByModelRelation(d.mine.relation)->getSourceCardinalPlug();
    // The good case comes first: the same command must succeed while the connector is on the
    // diagram. Otherwise the refusals below could come from a plug that refuses everything.
    EXPECT_EQ(plug->cmdSetOpacity(0.5), PWStatusSuccess);
    // The loop goes over the addresses of the two sets, so no Objects are copied. In both, the
    // connector exists but is not on the diagram, once because a step took it off and once because
    // it was never added.
    for (const Objects* strangers : {&d.takenOut, &d.neverAdded}) {
        EXPECT_EQ(strangers->figures.connector->getSourceCardinalPlug()->cmdSetOpacity(0.5),
                  PWStatusDiagramObjectNotExist);
    }
}

/// What the lists hold already they do not take again: it would be owned twice.
TEST(TakingOver, WhatIsHeldAlreadyIsRefused) {
    Doors d;
    const int diagrams = d.own->numberOfDiagrams();
    // The diagram given is the one the model already holds, yet the status is the same as for a
    // stranger. A caller therefore cannot tell from the status alone whether a diagram was unknown
    // or already there.
    EXPECT_EQ(d.own->addDiagram(d.mine.diagram, 0), PWStatusDiagramNotExist);
    // A second entry for the same diagram would raise the count by one, so an equal count shows
    // that the list was left alone.
    EXPECT_EQ(d.own->numberOfDiagrams(), diagrams);
    const int boxes = d.mine.diagram->numberOfDiagramObjects();
    // The box is valid and on this very diagram, and asking for position 0 does not move it there:
    // inserting is for objects the diagram does not yet hold.
    EXPECT_EQ(d.mine.diagram->insertDiagramObject(ownBox(d), 0), PWStatusDiagramObjectNotExist);
    EXPECT_EQ(d.mine.diagram->numberOfDiagramObjects(), boxes);
    // The model's last status now tells of the refused box and no longer of the diagram refused
    // earlier in this test, so a later refusal replaces an earlier one.
    EXPECT_EQ(d.own->getLastStatus(), PWStatusDiagramObjectNotExist);
}

}  // namespace
}  // namespace plotweave::test
