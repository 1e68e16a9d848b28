#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plotweave/base/PWEvent.h"
#include "plotweave/base/PWGeometry.h"
#include "plotweave/base/PWMode.h"
#include "plotweave/base/PWStatus.h"
#include "plotweave/base/PWTypes.h"
#include "plotweave/base/Pool.h"
#include "plotweave/diagram/PWDiagramTypes.h"
#include "plotweave/graphics/Cairo.h"
#include "plotweave/graphics/PWColor.h"
#include "plotweave/graphics/PWPaintConfig.h"
#include "plotweave/undo/CMDBase.h"

class PWControl;
class PWDiagram;
class PWDiagramLayer;
class PWDiagramLinkedName;
class PWDiagramObject;
class PWModel;

namespace plotweave {
class ObjectList;
struct DiagramObjectAccess;
}  // namespace plotweave

/// Sent by address when the host is to open an in-place editor. It and its texts are valid only during the callback.
struct PWMsgBeginEditParam {
    PWDiagramObject* object;
    EditorFieldType kind;
    _PWRect frame;  ///< In control pixels.
    PWColor backgroundColor;
    const char* text;
    const char* fontName;
    int fontSize;    ///< In sheet units.
    int lineHeight;  ///< In control pixels.
    PWColor textColor;
};

/// The base of everything that stands on a diagram. All geometry is in sheet units.
///
/// An object is owned by its diagram, or by the command that took it off the diagram. So is its linked name: the
/// object only points to it. An object off its diagram may outlive that diagram, so no destructor uses it.
///
/// Changes only add to the diagram's dirty rectangle; the `cmd` operations also flush it.
///
/// The objects of all diagrams come from the pool; see Pool.h.
class PWDiagramObject : public plotweave::Pooled {
public:
    PWDiagramObject(const PWDiagramObject&) = delete;
    PWDiagramObject& operator=(const PWDiagramObject&) = delete;
    virtual ~PWDiagramObject();

    // Identity.

    PWDiagram* getDiagram() const { return m_diagram; }
    /// As `PWModelObject::isHeldByStep`: whether a step holds the object, which it took off its diagram.
    bool isHeldByStep() const { return m_heldByStep; }
    PWModel* getModel() const;
    /// The model's level; physical when there is no model.
    PWModelLevel getModelLevel() const;
    PWDiagramObjectType getObjectType() const { return m_objectType; }

    /// Whether `object` is a `T`; false for null. End plugs share the type of a connector, so only this tells them
    /// apart.
    template <class T>
    static bool isKindOf(const PWDiagramObject* object) {
        return dynamic_cast<const T*>(object) != nullptr;
    }
    template <class T>
    bool isKindOf() const {
        return isKindOf<T>(this);
    }

    virtual std::string getName() const { return m_name; }
    /// Refuses an empty name.
    virtual PWStatus rename(const std::string& name);
    /// `rename` for a host that puts a name back: it asks the same rules, so that an empty name is refused.
    PWStatus restoreName(const std::string& name);

    /// The label that shows the name of a connector or figure, or null.
    PWDiagramLinkedName* getLinkedName() const { return m_linkedName; }
    /// Takes only a new label made for this object on its diagram, which the diagram takes over with the object: one
    /// that names it (`PWDiagramLinkedName::getLinkedObject`) and that no list of the diagram holds, nor a step, while
    /// the diagram does not list the object yet. Null or any other changes nothing, and
    /// `PWStatusDiagramObjectNotExist` is recorded.
    void setLinkedName(PWDiagramLinkedName* linkedName);

    /// The layer whose drag is carrying this object along, or null.
    PWDiagramLayer* getMovingLayer() const { return m_movingLayer; }
    /// Takes null and a layer in the lists of the object's diagram. Any other changes nothing, and
    /// `PWStatusDiagramObjectNotExist` is recorded.
    void setMovingLayer(PWDiagramLayer* layer);

    // Frame.

    virtual _PWRect getRect() const { return m_rect; }
    /// All that the object paints on: larger than the frame for kinds that draw outside it.
    virtual _PWRect getDirtyRect() const { return getRect(); }
    /// What is repainted when the object changes: the same, but for a line's sharp corners and a connector's halo.
    virtual _PWRect getRepaintRect() const { return getDirtyRect(); }
    virtual _PWSize getDefaultSize() const { return {}; }
    virtual _PWSize getMinimumSize() const { return {}; }

    /// Never fails and never snaps: the frame is raised to the minimum size and pushed onto the sheet. Asking for the
    /// current frame changes nothing, even when that breaks those limits. What hangs on the object follows it: the
    /// ends of a box's connectors stay on the box, but for those of a connector whose vertices a gesture holds.
    PWStatus setRect(_PWRect rect);
    /// Puts back a frame that the object had: it is pushed onto the sheet and cut to it, and a negative size raised to
    /// nothing, but a size below the minimum stays, as load keeps a file's. What hangs on the object follows it as
    /// `setRect` has it.
    void restoreRect(_PWRect rect);
    PWStatus setOrigin(_PWPoint origin);
    PWStatus setSize(_PWSize size);
    virtual PWStatus moveObject(int dx, int dy);
    /// `moveObject` for the steps of a gesture, which put what hangs on the object in place themselves: the
    /// connectors whose vertices the gesture holds stay, and the ends of the others follow the box, as `setRect` has
    /// them.
    PWStatus moveFrame(int dx, int dy);
    /// Unlike `setRect`, cuts off what would leave the sheet.
    virtual PWStatus resizeObject(int dx, int dy, int dw, int dh);

    /// Whether the frame meets or touches `rect`, visible or not.
    virtual bool inRect(_PWRect rect) const;
    /// Whether the point hits the object; never when it is hidden.
    virtual bool ptInRect(_PWPoint point) const;

    /// Remembers the frame that a move or resize starts from, for a cancel until the release.
    void saveOriginalRect() {
        m_originalRect = getRect();
        m_hasOriginalRect = true;
    }
    _PWRect getOriginalRect() const { return m_originalRect; }
    /// Drops the saved frame, for an object whose drag has ended without a release of its own.
    void forgetOriginalRect() { m_hasOriginalRect = false; }

    // Appearance and state.

    virtual PWColor getObjectColor() const = 0;
    /// A colour with a component outside 0..255, or not a number, is refused with `PWStatusDiagramFontSizeIsInvalid`
    /// as the last status, and nothing changes.
    PWStatus setObjectColor(PWColor color);

    bool getBold() const { return m_bold; }
    virtual PWStatus setBold(bool bold);

    double getOpacity() const { return m_opacity; }
    /// Refuses an opacity outside 0..1, or not a number, with `PWStatusDiagramFontSizeIsInvalid`, recorded, and
    /// changes nothing.
    PWStatus setOpacity(double opacity);

    bool getVisible() const { return m_visible; }
    /// Concerns this object alone: not its linked name, its connectors or what lies on it.
    virtual PWStatus setVisible(bool visible);

    bool getSelected() const { return m_selected; }
    /// A hidden object is not selected. Deselecting ends the pointer action.
    virtual void setSelected(bool selected);

    /// Whether the diagram's find filter matches the object. The linked name follows.
    bool getFiltered() const { return m_filtered; }
    void setFiltered(bool filtered);

    bool getHighlight() const { return m_highlight; }
    /// Ignored during a rubber-band selection. The linked name follows.
    virtual void setHighlight(bool highlight);

    /// Drops the cached bitmap and asks for a repaint.
    void invalidateSurface();

    // Painting. `rect` is the part of the sheet being repainted.

    /// Draws the object in the form that the paint type asks for, then its resize handles.
    virtual void paint(PWPaintConfig config, _PWRect rect);
    virtual void paintDefault(PWPaintConfig config, _PWRect rect);
    virtual void paintNavigator(PWPaintConfig config, _PWRect rect);
    /// Draws `paintDefault` through a bitmap that is kept for as long as the zoom allows.
    virtual void paintCache(PWPaintConfig config, _PWRect rect);
    virtual void paintResizeButtons(PWPaintConfig config);

    /// Fills a rectangle with a vertical gradient, in greys on a black-and-white diagram.
    void paintGradient(PWPaintConfig config, int x, int y, int width, int height, PWColor top, PWColor bottom) const;

    static constexpr double kOwnAlpha = -1.0;
    /// Makes `color` the source, or black on a black-and-white diagram.
    void cairoSetColor(cairo_t* context, PWColor color, double alpha = kOwnAlpha) const;

    // Pointer and keys, as the diagram forwards them.

    /// Appends the eight handles, in the order of their directions.
    void getResizeButtons(std::vector<std::pair<_PWRect, PWObjectResizeDirection>>& buttons) const;
    PWObjectResizeDirection getResizeDirection(_PWPoint point) const;

    /// What a press at the point would begin. On a handle it also prepares the resize.
    virtual PWObjectAction actionInPt(_PWPoint point);
    PWObjectAction getMouseObjectAction() const { return m_action; }

    virtual void mouseDown(_PWEvent event, PWObjectAction action);
    virtual void mouseMove(_PWEvent event);
    virtual void mouseUp(_PWEvent event);
    virtual void mouseEnter(_PWEvent event);
    virtual void mouseLeave(_PWEvent event);
    virtual void mouseDoubleClick(_PWEvent event);
    virtual void keyDown(_PWEvent event);
    virtual void keyUp(_PWEvent event);

    /// Follow the pointer from where it was pressed, snapping when the model does.
    void moveObject(_PWPoint pointer);
    void resizeObject(_PWPoint pointer);

    /// Cancels a move or resize: the object and its linked name return to their saved frames. Without a saved frame,
    /// as before any press or after the release, the frame stays.
    virtual PWStatus resetActions();

    // In-place editing.

    bool isEditing() const { return m_editing; }
    /// Scrolls `frame` into view and asks the host for an editor over it. An object that its diagram does not hold,
    /// and a control that is null or of another model, are refused as for `endEdit`, recorded, and nothing opens.
    void beginEdit(PWControl* control, EditorFieldType kind, _PWRect frame, PWColor background, const char* text,
                   const std::string& fontName, int fontSize, int lineHeight, PWColor textColor);
    /// The host ends the edit, through a control attached to the model. A null `text` cancels it; `step` moves a box's
    /// editor to a neighbouring row. An object that its diagram does not hold (taken off by a step, or on a diagram
    /// that a step took out) is refused with `PWStatusDiagramObjectNotExist` and its editor closed, a control that is
    /// null or of another model with `PWStatusDiagramNotExist`, before anything changes: the text is then not applied.
    PWStatus endEdit(PWControl* control, const char* text, int step);

    /// Takes over commands that are already applied, such as the object's creation, to be linked in one step with the
    /// next in-place edit. They replace the list; `commands` itself stays the caller's, and null is no commands.
    void setTempCmds(const CMDList* commands) { m_editCommands = commands ? *commands : CMDList{}; }

    // Undoable changes. Each appends to `commands`, or links into the history when that is null, and records nothing
    // when the value stays.

    /// A box renames its model object. A linked name is not renamed: its text follows its owner.
    PWStatus cmdRenameDiagramObject(const std::string& name, CMDList* commands = nullptr);
    PWStatus cmdSetObjectColor(PWColor color, CMDList* commands = nullptr);
    PWStatus cmdSetBold(bool bold, CMDList* commands = nullptr);
    PWStatus cmdSetOpacity(double opacity, CMDList* commands = nullptr);
    PWStatus cmdSetVisible(bool visible, CMDList* commands = nullptr);
    virtual PWStatus cmdSetObjectRect(_PWRect rect, CMDList* commands = nullptr);
    /// These two do nothing for kinds without content to fit, or without a natural aspect ratio.
    virtual PWStatus cmdSizeToFit(CMDList* commands = nullptr);
    virtual PWStatus cmdResetAspectRatio(CMDList* commands = nullptr);

protected:
    /// What `endEdit` does once it has checked the object and the control: here, closes the editor. A kind that edits
    /// a text applies it, then calls this.
    virtual PWStatus applyEdit(PWControl* control, const char* text, int step);

    /// Stores a colour; a kind that has no colour of its own keeps none. A kind that keeps one asks `colourRule` first,
    /// so that a colour out of range, NaN or infinite is refused here as `setObjectColor` and load refuse it.
    virtual PWStatus storeObjectColor(PWColor color) = 0;
    /// Whether the colour rule lets `color` through; a refusal is recorded as the model's last status.
    PWStatus colourRule(PWColor color) const;

    /// An empty frame at `origin`, which is moved off negative coordinates and, when the model snaps, down to the grid.
    PWDiagramObject(PWDiagram* diagram, _PWPoint origin, PWDiagramObjectType type);

    /// The only way to change the selected flag, since the diagram keeps an index of its selection. Does all that
    /// `setSelected` does but look at the visibility.
    void changeSelected(bool selected);

    /// Turns a press into a move once the pointer has travelled far enough.
    void startMovingIfDragged(_PWPoint pointer);
    /// `mouseMove` with the event's point already on the sheet, for a kind that has worked it out.
    void mouseMoveAt(const _PWEvent& event, _PWPoint pointer);

    /// `setRect` of the frame alone, for the steps that put what hangs on the object in place themselves.
    PWStatus placeFrame(_PWRect rect);

    /// Called by `setRect` and `restoreRect` once the frame has changed from `oldFrame`, for a kind to bring along what
    /// hangs on it. With a list, what it moves is moved even when a gesture holds it, and the changes are appended to
    /// the list.
    virtual void frameDidChange(_PWRect /*oldFrame*/, CMDList* /*followSteps*/) {}

    /// Called by the diagram as the object is taken off it, for a kind to end what it has under way.
    virtual void didLeaveDiagram() {}
    /// Called by the diagram as the object is put on it, new or brought back by a step.
    virtual void didJoinDiagram() {}

    /// Remembers the cursor, and asks the event's control for it.
    void askForCursor(const _PWEvent& event, PWCursor cursor);

    /// The bitmap that `paintCache` keeps, or null. Borrowed: take a reference to keep it.
    cairo_surface_t* getCacheSurface() const { return m_cache.get(); }

    // A kind writes these directly only where no repaint, limit or notification is wanted, as in `load`.
    _PWRect m_rect{};
    /// The frame that a move or resize starts from, and where the pointer was pressed.
    _PWRect m_originalRect{};
    /// Whether a cancel has `m_originalRect` to return to.
    bool m_hasOriginalRect = false;
    _PWPoint m_pressPoint{};
    PWObjectAction m_action = PWObjectActionNone;
    PWObjectResizeDirection m_resizeDirection = PWObjectResizeNone;
    PWCursor m_cursor = PWCursorArrow;  ///< The cursor that this object last asked for.
    bool m_visible = true;
    bool m_highlight = false;
    bool m_editing = false;
    bool m_bold = false;
    double m_opacity = 1.0;
    std::string m_name;

    /// The commands of the in-place edit under way. Owned: clear the list when handing them on.
    CMDList m_editCommands;

private:
    friend class PWDiagram;
    friend class plotweave::ObjectList;
    friend struct plotweave::DiagramObjectAccess;

    /// For the steps that take objects off the diagram, as they take one over and hand it back.
    void setHeldByStep(bool held) { m_heldByStep = held; }
    /// What undo and redo put back, which a state of the model held: also an empty name, which a model object that
    /// the object shows loses as well.
    PWStatus putBackName(const std::string& name);
    /// `restoreRect` of the frame alone: undo and cancelling put what hangs on the object back themselves.
    void putBackFrame(_PWRect rect);
    void nameDidChange();
    void fitFrame(_PWRect rect, _PWSize minimum, _PWSize sheet);
    void setKeepAspect(_PWEvent event, bool keep);
    void renderCache(PWPaintConfig config, _PWRect rect);

    PWDiagram* const m_diagram;
    const PWDiagramObjectType m_objectType;
    bool m_selected = false;
    bool m_filtered = false;
    bool m_keepAspect = false;
    bool m_heldByStep = false;
    std::int64_t m_zKey = 0;  ///< Orders the object within its list; see ObjectList.
    PWDiagramLinkedName* m_linkedName = nullptr;
    PWDiagramLayer* m_movingLayer = nullptr;
    plotweave::CairoSurface m_cache;
    double m_cacheScale = 1.0;  ///< Pixels of the cache to the sheet unit.
};
