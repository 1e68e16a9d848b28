#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plotweave/base/PWEvent.h"
#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/PWList.h"
#include "plotweave/base/PWMode.h"
#include "plotweave/base/PWStatus.h"
#include "plotweave/base/PWTypes.h"
#include "plotweave/base/Records.h"
#include "plotweave/diagram/PWDiagramObject.h"
#include "plotweave/diagram/PWDiagramTypes.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PWColor.h"
#include "plotweave/graphics/PWPaintConfig.h"
#include "plotweave/undo/CMDBase.h"

class PWAutoLayoutOGDF;
class PWAutoLayoutSimple;
class PWControl;
class PWDiagram;
class PWDiagramArrow;
class PWDiagramDragField;
class PWDiagramImage;
class PWDiagramLabel;
class PWDiagramLayer;
class PWDiagramLine;
class PWDiagramNote;
class PWDiagramRelation;
class PWDiagramRelationBase;
class PWDiagramShape;
class PWDiagramTable;
class PWDiagramTableBase;
class PWDiagramView;
class PWDiagramViewRelation;
class PWModel;
class PWModelField;
class PWModelObject;
class PWModelRelation;
class PWModelTable;
class PWModelView;

namespace plotweave {
class DiagramContents;
class DiagramReader;
class DiagramFilter;
struct DiagramAccess;
struct InputState;
}  // namespace plotweave

/// What a context menu is for.
enum PWMenuKind : std::uint32_t {
    PWMenuKindNone = 0,
    PWMenuKindSeveral = 1,
    PWMenuKindTable = 2,
    PWMenuKindView = 3,
    PWMenuKindRelation = 4,
    PWMenuKindViewRelation = 5,
    PWMenuKindNote = 6,
    PWMenuKindLabel = 7,
    PWMenuKindImage = 8,
    PWMenuKindShape = 9,
    PWMenuKindLayer = 10,
    PWMenuKindColumn = 11,
    PWMenuKindLinkedName = 12,
};

/// What a selection is made of.
enum PWSelectionComposition : int {
    PWSelectionOther = 0,
    PWSelectionWithBoxes = 1,
    PWSelectionOnlyConnectors = 2,  ///< At least one of them a foreign key's.
    PWSelectionEmpty = 3,
};

/// Sent by address when the host is to show a context menu.
struct PWMsgRightClickObjectParam {
    PWMenuKind menuKind = PWMenuKindNone;
    int selectedCount = 0;
    PWDiagramObject* object = nullptr;
    _PWPoint point{};     ///< In control pixels.
    int columnIndex = 0;  ///< The column under the pointer, for a table box.
    PWSelectionComposition composition = PWSelectionOther;
};

/// Sent by address when the relation tool drops a column on a table box. In a conceptual model a column may be null.
struct PWMsgDropFieldParam {
    PWDiagramTable* sourceTable;
    PWModelField* sourceField;
    PWDiagramTable* targetTable;
    PWModelField* targetField;
};

/// The two sorts of objects that the mouse never selects together.
enum PWArrayType : int {
    PWArrayTypeNone = 0,
    PWArrayTypeShapes = 1,  ///< And connectors.
    PWArrayTypeLayers = 2,
};

/// The values of the `spacing` of `PWDiagram::cmdDistributeSelectedObjects` that are no gap in sheet units.
enum PWSpacing : int {
    PWSpacingAutomatic = -1,  ///< Equal gaps where there is room for any, else equal centres.
    PWSpacingEqualCenters = 0,
    PWSpacingEqualGaps = 1,
};

/// The `flags` of `PWDiagram::filterObject`: one of the four modes, plus any of the options.
enum PWFilterFlags : int {
    PWFilterContains = 0,
    PWFilterStartsWith = 1,
    PWFilterEquals = 2,
    PWFilterEndsWith = 3,
    PWFilterModeMask = 3,
    PWFilterIgnoreCase = 4,
    PWFilterSearchAnew = 8,  ///< Search the whole diagram even where narrowing the last results would do.
};

/// One diagram of a model: the objects that stand on its sheet, their z-order and selection, and what needs repainting.
/// All geometry is in sheet units.
///
/// The diagram owns the objects in its three lists: groups (layers), relations (connectors) and shapes (all others),
/// which are painted in that order, each from its first element up.
///
/// Operations named `create…` add objects without an undo step. Those named `cmd…` are undoable: where they take
/// `commands` they append to it, and link into the model's history when it is null. An `out` may always be null, and
/// is written only when an object was made.
class PWDiagram {
public:
    using Objects = std::vector<PWDiagramObject*>;

    /// The rubber band.
    struct MultipleSelection {
        enum State : int { Idle = 0, Armed = 1, Dragging = 2 };

        State state = Idle;
        _PWPoint startPoint{-1, -1};
        _PWRect rect{{-1, -1}, {0, 0}};
        bool additive = false;
        int selectionKindAtStart = 0;  ///< As `getSelectedArrayType` answers it.
        Objects toggledObjects;

        void clear() { *this = {}; }
    };

    /// The most pages that a sheet has, across or down.
    static constexpr int kMaxSheetDimension = plotweave::kMostSheetPages;

    PWDiagram(PWModel* model, std::string name);
    PWDiagram(const PWDiagram&) = delete;
    PWDiagram& operator=(const PWDiagram&) = delete;
    ~PWDiagram();

    PWModel* getModel() const { return m_model; }
    /// Whether the model's list holds the diagram: not when a step took it out, nor when it was never added.
    bool isInModel() const { return m_inModel; }
    /// As `PWModelObject::isHeldByStep`: whether a step holds the diagram, which it took out of the model's list.
    bool isHeldByStep() const { return m_heldByStep; }
    const char* getName() const { return m_name.c_str(); }
    /// Refuses a null or empty name, and that of another diagram of the model, as `createDiagram` does; load reads a
    /// diagram of such a name under a derived one. A new name for a diagram that the model holds lets the history go,
    /// as a plain rename of a table does, since a step could bring back the name given up; `cmdRename` keeps it.
    PWStatus rename(const char* name);
    PWStatus cmdRename(const char* name);
    /// `rename` without an answer, for undo and redo: it asks the same rules and records what it refused as the last
    /// status.
    void restoreName(const std::string& name);

    // The lists, which are the diagram's own and follow every change (see `PWList`); they change only through the
    // operations below.

    const PWList<PWDiagramObject>* getShapes() const;
    const PWList<PWDiagramObject>* getGroups() const;
    const PWList<PWDiagramObject>* getRelations() const;
    /// Null for a type that is never listed.
    const PWList<PWDiagramObject>* getDiagramObjectList(PWDiagramObjectType type) const;
    int numberOfDiagramObjects() const;
    /// The position in the object's own list, 0 at the bottom, or -1.
    int indexOfDiagramObject(const PWDiagramObject* object) const;
    bool containsObject(const PWDiagramObject* object) const;

    /// Takes ownership. A negative index puts the object on top. What a load makes with the object comes with it: its
    /// linked name, right above a figure and on top for a connector, where the diagram does not list it yet, and the
    /// view relations of a box, as `cmdUpdateDiagramViewRelations` gives them. Refuses null, an object made for another
    /// diagram and one that is here already, with `PWStatusDiagramObjectNotExist`; a box or connector that shows a
    /// table, view or relation that the model does not hold, with that kind's "does not exist", and a connector whose
    /// ends are not on this diagram; a second box of a table or view, with `PWStatusDiagramTableAlreadyExist` or
    /// `PWStatusDiagramViewAlreadyExist`, as the creation of a box and load refuse it; a view connector to a box of
    /// what the view does not read, or a second one between the same two boxes, with `PWStatusDiagramObjectNotExist`,
    /// as load makes no such one; a relation's connector whose boxes do not show the relation's source and target
    /// tables, with `PWStatusDiagramObjectNotExist`, as its entry names the boxes by those tables; and a linked name
    /// whose owner the diagram does not list, with `PWStatusDiagramObjectNotExist`, as its owner's entry writes it. A
    /// refused object stays the caller's. One taken lets the history go, as no step knows of it.
    PWStatus insertDiagramObject(PWDiagramObject* object, int index);
    PWStatus addDiagramObject(PWDiagramObject* object);
    /// Hands ownership to the caller, and makes the gesture, the filter and the edit timer forget the object. A box
    /// that a connector starts or ends at stays, as the connector's entry in the file names it: it is refused with
    /// `PWStatusModelObjectInUse` and the box's name, recorded; so does a linked name while its owner is listed, with
    /// the owner's name. So does a view connector while its view reads what the target shows, with its own name, as
    /// load makes it again from the two boxes: such a connector, and so its boxes, leave only through
    /// `cmdDeleteDiagramObjects`, which takes the connectors along. The linked name of a connector or figure leaves
    /// with it and is the caller's too.
    PWStatus removeDiagramObject(PWDiagramObject* object);
    /// Moves a listed object to another position of its list, without repainting or telling the host. One that the
    /// diagram does not list, null included, records `PWStatusDiagramObjectNotExist`.
    void setIndexOfDiagramObject(PWDiagramObject* object, int index);
    /// Announces the objects to the host's object tree.
    void loadDiagramObjectsToTree();

    // Lookups. None of them walks the lists.

    PWDiagramTable* findDiagramTableByModelTable(const PWModelTable* table) const;
    PWDiagramView* findDiagramViewByModelView(const PWModelView* view) const;
    PWDiagramRelation* findDiagramRelationByModelRelation(const PWModelRelation* relation) const;
    /// The boxes or connectors of a table, view or relation: one at most, as every way onto a diagram refuses a
    /// second.
    Objects getObjectsShowing(const PWModelObject* modelObject) const;
    PWDiagramViewRelation* findDiagramViewRelation(const PWDiagramView* source, const PWDiagramTableBase* target) const;
    /// The connectors of both kinds that start or end at `box`, each once, in list order.
    std::vector<PWDiagramRelationBase*> getConnectorsOfBox(const PWDiagramTableBase* box) const;
    /// The same without a copy, for a loop that changes no connector and calls out to no host. It holds until a
    /// connector is added, removed or given other boxes.
    std::span<PWDiagramRelationBase* const> connectorsOfBox(const PWDiagramTableBase* box) const;
    /// A connector calls this after one of its boxes was replaced, to keep `getConnectorsOfBox` true. One that is not
    /// here is refused, as the last status.
    void connectorBoxesDidChange(PWDiagramRelationBase* connector);

    // The sheet.

    /// Pages across and down.
    _PWSize getSheetDimension() const { return m_sheetDimension; }
    /// Refuses a count outside 1..kMaxSheetDimension with `PWStatusDiagramDimensionOutOfBound`, and a sheet that would
    /// leave objects outside with `PWStatusObjectsOutsideDiagram`. A connector counts by its vertices, and not by the
    /// room around its line that it repaints; an end on the line of its box's side counts only along that line, since
    /// across it the end follows the sheet's edge.
    PWStatus setSheetDimension(_PWSize pages);
    /// `setSheetDimension` without an answer: it asks the same rules and records what it refused as the last status.
    void restoreSheetDimension(_PWSize pages);
    /// After a change of the sheet's size, by its pages or its paper: the connectors' ends at its edges follow it.
    void sheetDidResize();
    /// Whether all objects would lie on a sheet of so many pages with that drawable size.
    bool objectsFit(_PWSize pages, _PWSize pageSize) const;
    _PWSize getPreviewDimension() const { return m_previewDimension; }
    void setPreviewDimension(_PWSize pages) { m_previewDimension = pages; }
    /// What the controls scroll over: the sheet, or in print preview the grid of preview pages.
    _PWSize getSheetSize() const;
    _PWRect getSheetRect() const;
    /// The sheet itself, in print preview too: the limit of every frame and vertex, and what outputs show.
    _PWSize getRealSheetSize() const;
    _PWRect getRealSheetRect() const;
    /// The bounds of all objects, grown by `margin` and cut to the sheet.
    _PWRect getTrimmedRect(int margin) const;
    /// The bounds of the objects that automatic layout leaves in place: shapes, notes, labels and pictures.
    _PWRect getExtendedObjectsRect() const;

    // Selection. Asking for it costs in proportion to the selection, not to the diagram.

    /// Shapes, then layers, then connectors, each from the bottom up.
    Objects getSelectedDiagramObjects() const;
    Objects getSelectedShapes() const;
    Objects getSelectedGroups() const;
    Objects getSelectedRelations() const;
    /// These two refuse an object that the diagram does not list, null included, recording
    /// `PWStatusDiagramObjectNotExist`.
    void selectObject(PWDiagramObject* object);
    void unselectObject(PWDiagramObject* object);
    /// Whether anything was deselected. Unlike `unselectAll`, it does not flush the dirty rectangle.
    bool clearObjectSelection();
    void unselectAll();
    /// Selects all objects of the selection's one type, or else all but the layers. Linked names count as labels.
    void selectAll();
    void selectAll(PWDiagramObjectType type);
    /// Deselects all but the layers and the objects of `type`. The caller flushes.
    void selectionFilter(PWDiagramObjectType type);
    /// Layers count only when nothing else is selected.
    bool isMultiSelection() const;

    // Repainting.

    /// Takes any rectangle at all.
    void addDirtyRect(_PWRect rect) { m_dirtyRect = PWUnionRect(m_dirtyRect, plotweave::reached(rect)); }
    /// `addDirtyRect` of what an object paints on.
    void addObjectDirtyRect(_PWRect rect) { addDirtyRect(rect); }
    /// Reports what was added since the last flush to every control of the model.
    void flushDirtyRect();
    void clearDirtyRect();

    // Settings.

    const std::string& getDiagramTableFont() const { return m_tableFont; }
    PWStatus setDiagramTableFont(const std::string& name);
    int getDiagramTableFontSize() const { return m_tableFontSize; }
    /// Refuses a size below 1.
    PWStatus setDiagramTableFontSize(int size);
    /// The rows of a box are set two sizes smaller than its title.
    int getDiagramTableRowFontSize() const { return m_tableFontSize - 2; }
    /// The line heights of a box's bold title and of its rows, which every box's measures ask for, at each step of a
    /// drag too. They are measured once for each font and size that the two setters above give.
    struct TableTextHeights {
        int title;
        int row;
    };
    TableTextHeights getTableTextHeights() const;
    PWDiagramNotation getDiagramNotation() const { return m_notation; }
    /// Puts the connector ends onto the sides of the boxes in the notation, as the command does, without a step.
    PWStatus setDiagramNotation(PWDiagramNotation notation);
    bool isBlackWhite() const { return m_blackWhite; }
    PWStatus setBlackWhite(bool blackWhite);
    bool isShowDBSchemaName() const { return m_showDBSchemaName; }
    PWStatus setShowDBSchemaName(bool show);
    bool isShowViewRelations() const { return m_showViewRelations; }
    PWStatus setShowViewRelations(bool show);
    /// While set, `paint` draws only the background and the page borders.
    void setSkipPaint(bool skip) { m_skipPaint = skip; }

    /// The cardinalities that the relation tool gives a new relation. A value that names none is refused as a
    /// relation refuses it: it changes nothing, and `PWStatusModelRelationError` is recorded.
    PWCardinality getPWSourceCardinality() const { return m_sourceCardinality; }
    void setPWSourceCardinality(PWCardinality cardinality);
    PWCardinality getPWTargetCardinality() const { return m_targetCardinality; }
    void setPWTargetCardinality(PWCardinality cardinality);

    /// An empty name leaves the name as it is.
    PWStatus cmdSetDiagramTableFont(const std::string& name);
    PWStatus cmdSetDiagramTableFontSize(int size);
    PWStatus cmdSetDiagramTableFontNameAndSize(const std::string& name, int size);
    /// A conceptual model passes over every notation but IDEF1X, UML and crow's foot, and still reports success.
    PWStatus cmdSetDiagramNotation(PWDiagramNotation notation, CMDList* commands = nullptr);
    PWStatus cmdSetBlackWhite(bool blackWhite);
    PWStatus cmdSetShowDBSchemaName(bool show, CMDList* commands = nullptr);
    PWStatus cmdSetShowViewRelations(bool show, CMDList* commands = nullptr);

    // Painting. The caller has scaled and translated the context to sheet units.

    void paint(PWPaintConfig config, _PWRect rect);
    void paintGrid(PWPaintConfig config, _PWRect rect) const;
    void paintSheetBorder(PWPaintConfig config, _PWRect rect) const;
    /// These two draw nothing for a step of 0 or less.
    static void paintGridLines(cairo_t* context, _PWDoubleRect area, double stepX, double stepY, PWColor color,
                               bool dashed);
    static void paintGirdLinesOfSheetBorder(cairo_t* context, _PWDoubleRect area, double stepX, double stepY,
                                            PWColor color, bool dashed, double zoom);
    /// Draws the tile of the background grid anew, with `scale` pixels to the sheet unit.
    void recreateGridPattern(double scale);
    void zoomRatioDidChange(double zoom);
    /// Drops the cached bitmaps of the shapes list.
    void invalidateDiagramObjects();

    // Finding boxes by name. The first result is selected and shown in `control`, which may be null; a control that is
    // not attached to the model is refused, and nothing is found or shown.

    /// An empty text ends the filtering. `flags` are `PWFilterFlags`.
    void filterObject(PWControl* control, const std::string& text, int flags);
    void clearFilter(PWControl* control);
    void nextFilteredObject(PWControl* control);
    void previousFilteredObject(PWControl* control);
    bool getIsFiltering() const;

    // Creating objects without history.

    PWStatus createDiagramNote(PWDiagramNote** out, _PWPoint origin, const std::string& name);
    PWStatus createDiagramLabel(PWDiagramLabel** out, _PWPoint origin, const std::string& name);
    PWStatus createDiagramLine(PWDiagramLine** out, std::vector<_PWPoint>* points, const std::string& name);
    PWStatus createDiagramArrow(PWDiagramArrow** out, std::vector<_PWPoint>* points, const std::string& name);
    PWStatus createDiagramLayer(PWDiagramLayer** out, _PWRect rect, const std::string& name);
    /// A figure and its linked name. A line or an arrow, which is made from its points, makes nothing and still reports
    /// success; a kind that names none is refused with `PWStatusDiagramObjectNotExist`, recorded.
    PWStatus createDiagramShape(PWDiagramShape** out, _PWPoint origin, const std::string& name,
                                PWDiagramShapeType kind);
    PWStatus createDiagramImageFromStream(PWDiagramImage** out, _PWPoint origin, const std::string& name,
                                          const std::string& pngBytes);
    PWStatus createDiagramImageFromFile(PWDiagramImage** out, _PWPoint origin, const char* path);

    /// A box with the connectors it implies; `created`, when given, is replaced by those connectors. Refused when the
    /// model object already has a box here. These four, like the `cmd` forms, refuse null and what is not the model's
    /// own with the kind's "does not exist", and a box that is not on this diagram with
    /// `PWStatusDiagramObjectNotExist`. The view relations come whatever `withViewRelations` says: the diagram holds
    /// one for each box that a view reads, as load makes them, and a file keeps no box without them. Each box or
    /// connector made by these five lets the history go, as a step recorded before could take out what it shows.
    PWStatus createDiagramTableFromModelTable(PWDiagramTable** out, Objects* created, PWModelTable* table,
                                              _PWPoint origin, bool withRelations, bool withViewRelations);
    PWStatus createDiagramViewFromModelView(PWDiagramView** out, Objects* created, PWModelView* view, _PWPoint origin,
                                            bool withViewRelations);
    /// A routed connector, and its linked name placed beside the source end. Makes nothing unless both tables have a
    /// box here. `out` may be null.
    PWStatus createDiagramRelationFromModelRelation(PWDiagramRelation** out, PWModelRelation* relation);
    /// Refused with `PWStatusDiagramObjectNotExist` unless `source` shows the relation's source table and `target` its
    /// target, as load finds the boxes.
    PWStatus createDiagramRelationFromModelRelation(PWDiagramRelation** out, PWModelRelation* relation,
                                                    PWDiagramTable* source, PWDiagramTable* target);
    /// Refused with `PWStatusDiagramObjectNotExist` unless the view reads what `target` shows and has no connector
    /// to it.
    PWStatus createDiagramViewRelation(PWDiagramViewRelation** out, PWDiagramView* source, PWDiagramTableBase* target);

    /// The word for the kind and the first number that no object of the kind has: "Note 1".
    std::string getNewDiagramObjectName(PWDiagramObjectType type) const;
    std::string getNewDiagramShapeName(PWDiagramShapeType kind) const;
    /// `name` when no object of the type has it; otherwise with `separator` and the first free number appended.
    std::string getAvailableDiagramObjectName(PWDiagramObjectType type, const std::string& name,
                                              const std::string& separator) const;

    // Undoable changes of objects.

    /// These two refuse a box that is not on this diagram, and null, with `PWStatusDiagramObjectNotExist`.
    PWStatus cmdCreateDiagramViewRelation(PWDiagramViewRelation** out, PWDiagramView* source,
                                          PWDiagramTableBase* target, CMDList* commands = nullptr);
    /// Brings the connectors from `viewBox` in line with what its view's SELECT reads.
    PWStatus cmdUpdateDiagramViewRelation(PWDiagramView* viewBox, CMDList* commands = nullptr);
    /// Takes objects off the diagram, with their connectors and linked names; the model keeps what they show. A linked
    /// name whose owner stays is only hidden. Refuses a null list, and changes nothing when an object is not on the
    /// diagram. A view connector leaves with either of its boxes, or once its view no longer reads its target: while it
    /// does, load makes the connector from the boxes, so one chosen without them is refused with
    /// `PWStatusModelObjectInUse` and its name, recorded, and nothing changes.
    PWStatus cmdDeleteDiagramObjects(const Objects* objects, CMDList* commands = nullptr);
    PWStatus cmdDeleteDiagramObjects(const PWList<PWDiagramObject>* objects, CMDList* commands = nullptr);
    PWStatus cmdDeleteDiagramObject(PWDiagramObject* object, CMDList* commands = nullptr);

    /// Each of these four records one step, even when nothing changes.
    PWStatus cmdSetSelectedObjectsColor(PWColor color);
    PWStatus cmdSetSelectedObjectsToDefaultColor();
    PWStatus cmdSetSelectedShapesBorderColor(PWColor color);
    PWStatus cmdSetSelectedShapesBorderToDefaultColor();
    /// (0, 0, 0, 0) when nothing is selected.
    PWColor getFirstSelectedDiagramObjectColor() const;

    // Records.

    // A null record is refused with `PWStatusDiagramNotExist`, recorded.

    PWStatus save(GDiagram* record) const;
    /// Fills an empty diagram. Entries whose model objects are gone are passed over; after a failure, what was loaded
    /// before it stays.
    PWStatus load(const GDiagram* record);
    /// Writes the selection into `record`. With `commands` it is a cut. A diagram that the model does not hold writes
    /// nothing and records `PWStatusDiagramNotExist`.
    void copy(GDiagram* record, CMDList* commands);
    /// Adds the record's objects and selects them; `commands` is required. They go to `point`, unless that is negative,
    /// or beside the last copy or paste of the same `hash`. `control`, when given, scrolls to show them. Without a
    /// record or `commands`, or with a control not attached to the model, it does nothing and records
    /// `PWStatusDiagramNotExist`.
    void paste(const GDiagram* record, CMDList* commands, long hash, _PWPoint point, PWControl* control);

    // The state of the gesture under way.

    plotweave::InputState& inputState() { return *m_input; }
    /// The tool that `event` belongs to: during a gesture that of its press, whatever the control has by now.
    PWMode getToolMode(const _PWEvent& event) const;
    bool getIsMultipleSelectionTriggered() const;
    bool isMouseDownOnObject() const;
    /// Whether the gesture under way moves or reshapes objects, and so places the ends of their connectors itself.
    bool isDraggingObjects() const;
    /// The diagram does not track the button itself, so these two are always false.
    bool isMouseDown() const { return false; }
    bool isMultiSelecting() const { return false; }
    /// The image of the column being dragged, which enters and leaves this slot by itself. Not owned.
    PWDiagramDragField* getDragField() const { return m_dragField; }
    /// Takes null and an image made for this diagram, which leaves the slot as it goes; one made for another diagram
    /// would stay behind it. Any other changes nothing, and `PWStatusDiagramObjectNotExist` is recorded.
    void setDragField(PWDiagramDragField* dragField);
    /// Whether any object has an in-place editor open.
    bool isEditing() const;

    // Input, as the viewer forwards it. Defined in diagram/input/, like all members down to the next such note.
    // A gesture runs from a left press to its release with the tool of that press, and is at most one undo step.
    // Events without a control are ignored.

    void mouseDown(_PWEvent event);
    void mouseMove(_PWEvent event);
    void mouseUp(_PWEvent event);
    void mouseDoubleClick(_PWEvent event);
    void mouseEnter(_PWEvent event);
    void mouseLeave(_PWEvent event);
    void keyDown(_PWEvent event);
    void keyUp(_PWEvent event);

    /// Takes back what the gesture under way has done, and ignores the rest of it.
    void cancelGesture();
    /// The same, but only for a gesture that moves or reshapes objects. Whatever records their geometry calls it first,
    /// since the history knows nothing of where a drag has put them.
    void cancelObjectDrag();

    /// Shapes win over connectors and connectors over layers; within a list, a selected object wins over a higher one.
    PWDiagramObject* getUpperMostObjectAtPoint(_PWPoint point) const;
    /// Both answer a `PWArrayType`. Selected layers count only when nothing else is selected.
    int getSelectedArrayType() const;
    int getArrayType(const PWDiagramObject* object) const;
    /// `PWDiagramObjectTypeNone` for no selection, `PWDiagramObjectTypeMixed` for one of several types.
    int getSelectedObjectsType() const;
    /// Completes a cleared record for the pressed object at `point` or, with `anySelected`, the first selected one.
    /// Without a record it does nothing and records `PWStatusDiagramObjectNotExist`.
    void configRightClickParam(PWMsgRightClickObjectParam* param, _PWPoint point, bool anySelected);

    /// What the creation tools make, under the next free name. With `out`, a note or label is linked into the history
    /// only when its first edit ends.
    PWStatus cmdCreateDiagramTable(PWDiagramTable** out, _PWPoint origin, CMDList* commands = nullptr);
    PWStatus cmdCreateDiagramView(PWDiagramView** out, _PWPoint origin, CMDList* commands = nullptr);
    PWStatus cmdCreateDiagramNote(PWDiagramNote** out, _PWPoint origin);
    PWStatus cmdCreateDiagramLabel(PWDiagramLabel** out, _PWPoint origin);
    PWStatus cmdCreateDiagramShape(PWDiagramShape** out, _PWPoint origin, PWDiagramShapeType kind);
    PWStatus cmdCreateDiagramLayer(PWDiagramLayer** out, _PWRect rect);
    PWStatus cmdCreateDiagramLine(PWDiagramLine** out, std::vector<_PWPoint>* points);
    PWStatus cmdCreateDiagramArrow(PWDiagramArrow** out, std::vector<_PWPoint>* points);
    /// Asks the host for the file.
    PWStatus cmdCreateDiagramImage(PWDiagramImage** out, _PWPoint origin);
    PWStatus cmdCreateDiagramImageFromFile(PWDiagramImage** out, _PWPoint origin, const char* path);
    /// These two refuse null, and a table or view of another model, with the kind's "does not exist".
    PWStatus cmdCreateDiagramTableFromModelTable(PWDiagramTable** out, PWModelTable* table, _PWPoint origin,
                                                 CMDList* commands = nullptr);
    PWStatus cmdCreateDiagramViewFromModelView(PWDiagramView** out, PWModelView* view, _PWPoint origin,
                                               CMDList* commands = nullptr);

    /// Connectors go only with a box.
    PWStatus cmdDeleteSelectedDiagramObjects();
    /// Deletes from the model too, once the host confirms. After a failure, the deletions that succeeded stay.
    PWStatus cmdDeleteSelectedDiagramModelObjects();
    /// Asks the host to drop the selected tables and relations from the live database.
    void deleteObjectsOnERView();
    /// Makes all bold unless all are. Records a step even for an empty selection.
    PWStatus cmdToggleBoldSelectedObjects();
    /// These two take the selected layers or, without any, the selected shapes.
    PWStatus cmdSendSelectedObjectsToBack();
    PWStatus cmdBringSelectedObjectsToFront();
    /// These two leave out layers and connectors, and need two objects.
    PWStatus cmdAlignSelectedObjects(PWObjectAlignDirection direction);
    /// The object furthest in `direction` stays. `spacing` is a `PWSpacing` or a gap.
    PWStatus cmdDistributeSelectedObjects(PWDirection direction, int spacing);
    PWStatus cmdDeleteSelectedDiagramRelationAllVertices();
    PWStatus cmdSetDiagramDimension(_PWSize pages);
    /// These two change all selected objects or none, and are refused while a macro is open.
    PWStatus cmdDiagramObjectsSizeToFit();
    PWStatus cmdSelectedTableBaseAddRelatedObjects();

    // Automatic layout: one undoable step, or no change at all. `PWAutoLayout` explains the arguments. Defined in
    // layout/.

    /// The graph layout, which follows connectors and layers.
    PWStatus cmdAutoLayout(bool fitSheet, bool sizeToFit, int spacing, int runs);
    /// The grid layout.
    PWStatus cmdAutoLayoutSimple(bool fitSheet, bool sizeToFit, int spacing, int runs);
    /// The graph layout with its default settings. The caller flushes the dirty rectangle.
    PWStatus cmdRearrangeObjects(bool fitSheet);
    /// The diagram owns both.
    PWAutoLayoutOGDF* getOgdfLayout();
    PWAutoLayoutSimple* getSimpleLayout();

    // JPEG pictures of the diagram; a failure shows in the model's last status. Defined in output/.

    /// The first page that holds objects.
    void printThumbnail(const char* path);
    void printIcon(_PWPoint origin, _PWSize size, double zoom, const char* path);
    /// The whole sheet.
    void printPreview(const char* path);

private:
    friend class PWDiagramObject;
    friend class PWModel;
    friend class plotweave::DiagramReader;
    friend struct plotweave::DiagramAccess;

    friend class CMDCreateDiagramObject;
    friend class CMDCreateDiagramViewRelation;
    friend class CMDDeleteDiagramObjects;

    /// For the steps that take the diagram out of the model's list, as they take it over and hand it back.
    void setHeldByStep(bool held) { m_heldByStep = held; }
    /// `removeDiagramObject` for a step, which takes out what ends at a box as well, in its own order.
    PWStatus takeDiagramObject(PWDiagramObject* object);
    /// Sets the dimension without the check that the objects fit.
    void storeSheetDimension(_PWSize pages);
    /// Adds pages, up to `kMaxSheetDimension` each way, until the sheet reaches `edges`, the far edges of what a file
    /// puts on it, and answers whether it does.
    bool growSheetToReach(_PWPoint edges);
    /// The same for the far edges of an object alone, as `liesOnSheet` counts them.
    bool growSheetToHold(PWDiagramObject* object);
    /// The pages, at least `pages` and at most `kMaxSheetDimension` each way, of a sheet that reaches the far edges of
    /// every object in full, as load counts them.
    _PWSize pagesHoldingObjects(_PWSize pages) const;

    /// `insertDiagramObject` without what comes with the object, for a creator that makes that itself.
    PWStatus placeDiagramObject(PWDiagramObject* object, int index);
    /// After a plain creation of a box or connector: a step recorded before could take out what it shows or ends at,
    /// so the history lets its steps go, unless a step makes the creation.
    void letStepsGoAfterPlainAddition();
    /// `insertDiagramObject` for a step that puts back what it took out or made, which is not asked what the object
    /// shows: the step may put that back after the object.
    PWStatus restoreDiagramObject(PWDiagramObject* object, int index);

    /// Puts every connector end exactly on its box's side, and records the moves in `commands`, after the sides of
    /// boxes moved while the boxes stood still: those of a table box lie where its notation puts them, which is the
    /// diagram's, or Simple in a conceptual model. A change of either, of the diagram or of the model's level, calls
    /// it, in the same step.
    void cmdFollowBoxSides(CMDList* commands);
    /// The notation's setter and command alike, which records the moves of the connector ends in `commands`.
    PWStatus changeNotation(PWDiagramNotation notation, CMDList* commands);
    /// Sets the notation and redraws what shows it, leaving the connector ends where they are.
    void storeNotation(PWDiagramNotation notation);

    void selectionDidChange(PWDiagramObject* object);
    void forget(PWDiagramObject* object);
    /// Drops the graph layout's working data, which borrows the objects of the diagram. Defined in layout/.
    void forgetLayoutData();
    void showFilteredObject(PWControl* control, PWDiagramObject* box);
    void stepThroughFilter(PWControl* control, int step);
    PWStatus settingDidChange();
    void paintGestureFeedback(PWPaintConfig config, _PWRect rect);
    _PWPoint choosePasteOffset(_PWRect bounds, long hash, _PWPoint point);
    /// Fits the frame of a pasted or loaded object and its name to the sheet, as setting them would: a shift by
    /// nothing, or none, sets neither. A name of a negative size, or of none that lies off the sheet, takes the size
    /// of its text.
    void fitToSheet(PWDiagramObject* object);
    /// `ObjectList::reorderFrom` on the shapes, and on the connectors.
    bool reorderShapesFrom(int first, const Objects& order);
    bool reorderRelationsFrom(int first, const Objects& order);
    /// Whether the far edges of all objects, taken as far as `reach`, lie on a sheet of size `sheet`.
    bool objectsWithin(_PWSize sheet, _PWSize reach) const;
    /// Whether an object and its linked name lie on the sheet as it is: what a paste asks of each connector it reads.
    bool liesOnSheet(PWDiagramObject* object) const;
    /// The room that one page takes in print preview. It depends on the viewer, so it is defined in control/.
    _PWSize previewPageCell() const;

    PWModel* const m_model;
    std::string m_name;
    std::unique_ptr<plotweave::DiagramContents> m_contents;
    std::unique_ptr<plotweave::DiagramFilter> m_filter;
    std::unique_ptr<plotweave::InputState> m_input;
    plotweave::CairoPattern m_gridPattern;  ///< One square of the grid, drawn for the last zoom.
    PWDiagramDragField* m_dragField = nullptr;
    // Made on first use, and never shared: a shared_ptr can delete a class that this folder does not know.
    std::shared_ptr<PWAutoLayoutOGDF> m_graphLayout;
    std::shared_ptr<PWAutoLayoutSimple> m_gridLayout;

    _PWRect m_dirtyRect{};
    _PWSize m_sheetDimension{1, 1};
    _PWSize m_previewDimension{1, 1};
    _PWPoint m_lastPastePoint{};
    long m_lastCopyHash = 0;

    std::string m_tableFont;
    int m_tableFontSize;
    mutable std::optional<TableTextHeights> m_tableTextHeights;  ///< Dropped where the font or its size changes.
    PWDiagramNotation m_notation;
    PWCardinality m_sourceCardinality{};
    PWCardinality m_targetCardinality{};
    bool m_blackWhite = false;
    bool m_showDBSchemaName = false;
    bool m_showViewRelations = true;
    bool m_skipPaint = false;
    bool m_inModel = false;  ///< Kept by the model's list.
    bool m_heldByStep = false;
};

/// The remainder of `value` by `step`. A negative value, and any value for a step of 0 or less, comes back unchanged.
double calculateGridOffset(double value, double step);

/// The order of the find filter's results: by schema, when the diagram shows schemas, then by name.
bool compareDiagramObject(const PWDiagramTableBase* a, const PWDiagramTableBase* b);
