#pragma once

#include <cstdint>

class CMDBase;
class PWDiagram;
class PWDiagramObject;
class PWModelObject;

/// What the library tells or asks the host. Each message has two word-sized parameters, p1 and p2, which are 0 unless
/// they are described. An address is valid only during the callback.
enum PWMessage : std::int32_t {
    // Sent through a control's callback.
    PWMessageGetControlSize = 0,  ///< p1: a `_PWSize` for the host to fill.
    PWMessageDirtyRect = 1,       ///< p1: the `_PWRect` to repaint, in control pixels.
    PWMessageResetScroller = 2,   ///< p1: a `PWMsgScrollerParam`.
    PWMessageBeginEdit = 6,       ///< p1: a `PWMsgBeginEditParam`.
    PWMessageEndEdit = 8,
    PWMessageCursorChanged = 10,  ///< p2: the `PWCursor`.
    PWMessageZoomChanged = 11,
    PWMessagePreviewLayoutChanged = 12,
    PWMessagePreviewPageModeChanged = 13,
    PWMessageModeChanged = 14,       ///< p2: the `PWMode`.
    PWMessageModeShapeChanged = 15,  ///< p2: the `PWModeShape`.
    PWMessageRightClickMenu = 19,    ///< p1: a `PWMsgRightClickObjectParam`.
    PWMessagePreviewPageClicked = 20,
    PWMessageObjectDisposal = 31,  ///< p1: the `_PWPoint`, in control pixels, where a column was dragged away.
    PWMessageHint = 38,            ///< p1: a `PWMsgHintParam`.

    // Sent through the model's callback.
    PWMessageObjectListChanged = 4,  ///< p1: a `PWMsgUpdateObject`.
    PWMessagePropertiesChanged = 5,  ///< p1: a `PWMsgUpdateObject` of kind `PWUpdateProperties`.
    PWMessageSelectionChanged = 16,  ///< p1: the diagram object, or null for all; p2: 1 when it is selected.
    PWMessageHistoryChanged = 17,    ///< p1: a `PWMsgHistoryChanged`.
    PWMessageModifiedChanged = 18,   ///< p2: 1 when the model is modified.
    PWMessageActiveDiagramChanged = 21,
    PWMessageCopy = 22,                 ///< p1: a `PWMsgCopyParam`.
    PWMessagePaste = 23,                ///< p1: the control.
    PWMessageOpenTable = 24,            ///< p2: the model table.
    PWMessageEscapeString = 25,         ///< p1: the text; p2: a zeroed buffer of 2n + 1 bytes, filled or left empty.
    PWMessageDatabaseInfoChanged = 26,  ///< p1: the database type; p2: the database version.
    PWMessageChooseImageFile = 27,      ///< p1: a zeroed buffer of 4096 bytes for the path; p2: an int, -1 cancels.
    PWMessageBeforeMacro = 28,          ///< A group of changes begins.
    PWMessageAfterMacro = 29,           ///< The group of changes has ended.
    PWMessageConfirmDelete = 30,        ///< p1: what is deleted, or null; p2: an int, above 0 for yes.
    PWMessageDropField = 32,            ///< p1: a `PWMsgDropFieldParam`: the relation tool has joined two columns.
    PWMessageDropObjects = 34,          ///< p1: the relations, p2: the tables to drop from the live database.
    PWMessageOpenRelation = 35,         ///< p1: the model relation; p2: its source table.
    PWMessageOpenView = 36,             ///< p2: the model view.
    PWMessageModelLevelChanged = 37,
    PWMessageQuoteIdentifier = 39,  ///< p1: the name; p2: a zeroed buffer of 2n + 3 bytes, filled or left empty.
    PWMessageOperationFailed = 41,  ///< p2: the `PWStatus`.
};

/// The host's callback. `context` is the pointer that it registered. It runs synchronously and may call back in.
using PWCallback = void (*)(unsigned long context, PWMessage message, unsigned long p1, long p2);

/// The kind of change that a `PWMsgUpdateObject` reports.
enum PWUpdateKind : std::int32_t {
    PWUpdateTableAdded = 0,
    PWUpdateTableRemoved = 1,
    PWUpdateTableRenamed = 2,  ///< Or moved to another schema.
    PWUpdateRelationAdded = 4,
    PWUpdateRelationRemoved = 5,
    PWUpdateRelationRenamed = 6,
    PWUpdateDiagramAdded = 7,
    PWUpdateDiagramRemoved = 8,
    PWUpdateDiagramRenamed = 9,
    PWUpdateTableBoxAdded = 10,
    PWUpdateNoteAdded = 11,
    PWUpdateLabelAdded = 12,
    PWUpdateLinkedNameAdded = 13,
    PWUpdateLayerAdded = 14,
    PWUpdateImageAdded = 15,
    PWUpdateRectangleAdded = 16,
    PWUpdateEllipseAdded = 17,
    PWUpdateUserAdded = 18,
    PWUpdateDatabaseAdded = 19,
    PWUpdateCloudAdded = 20,
    PWUpdateTriggerAdded = 21,
    PWUpdateLineAdded = 22,
    PWUpdateArrowAdded = 23,
    PWUpdateConnectorAdded = 24,
    PWUpdateViewConnectorAdded = 25,
    PWUpdateDiagramObjectRenamed = 26,  ///< The name shown for it has changed.
    PWUpdateDiagramObjectRemoved = 27,  ///< Or hidden.
    PWUpdateProperties = 28,
    PWUpdateViewAdded = 29,
    PWUpdateViewRemoved = 30,
    PWUpdateViewRenamed = 31,  ///< Or moved to another schema.
    PWUpdateViewBoxAdded = 33,
    PWUpdateServerAdded = 34,
    PWUpdateDesktopAdded = 35,
    PWUpdateMobileAdded = 36,
    PWUpdateDiagramMoved = 37,
};

struct PWMsgUpdateObject {
    PWUpdateKind kind = PWUpdateTableAdded;
    PWModelObject* parent = nullptr;  ///< The table, view or relation concerned, or the one behind an added box.
    PWDiagram* diagram = nullptr;
    PWDiagramObject* object = nullptr;
    std::int32_t index = 0;  ///< The position of a diagram that was added, removed or moved.
};

enum HistoryChangedType : std::int32_t {
    HistoryCommandAdded = 0,
    HistoryPositionMoved = 1,  ///< By undo, redo or goto.
    HistoryCleared = 2,
};

struct PWMsgHistoryChanged {
    HistoryChangedType type;
    CMDBase* first;    ///< Added: the command that the new one follows. Moved: the newest executed one. May be null.
    CMDBase* second;   ///< Added: the new command.
    const char* text;  ///< Added: its description. Otherwise empty.
};

/// What goes onto the clipboard.
struct PWMsgCopyParam {
    int length;
    void* data;        ///< The bytes that `PWModel::paste` takes back.
    const char* text;  ///< The CREATE statements of the copied objects.
};

namespace plotweave {

/// An address as a message parameter.
inline unsigned long asParam1(const void* address) {
    return reinterpret_cast<unsigned long>(address);
}
inline long asParam2(const void* address) {
    return reinterpret_cast<long>(address);
}

/// One registration of the host's callback. Without a function, messages are dropped.
struct HostCallback {
    void* context = nullptr;
    PWCallback function = nullptr;

    void send(PWMessage message, unsigned long p1 = 0, long p2 = 0) const {
        if (function) function(asParam1(context), message, p1, p2);
    }
};

}  // namespace plotweave
