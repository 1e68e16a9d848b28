#pragma once

#include <cstdint>

#include "plotweave/base/PWTypes.h"

// The enumerations of diagrams and their objects. Hosts and stored files depend on the values.

enum PWDiagramShapeType : std::uint32_t {
    PWDiagramShapeTypeNone = 0,
    PWDiagramShapeTypeRectangle = 1,
    PWDiagramShapeTypeEllipse = 2,
    PWDiagramShapeTypeUser = 3,
    PWDiagramShapeTypeDatabase = 4,
    PWDiagramShapeTypeCloud = 5,
    PWDiagramShapeTypeTrigger = 6,
    PWDiagramShapeTypeLine = 7,
    PWDiagramShapeTypeArrow = 8,
    PWDiagramShapeTypeServer = 9,
    PWDiagramShapeTypeDesktop = 10,
    PWDiagramShapeTypeMobile = 11,
};

/// What the pointer is doing with an object.
enum PWObjectAction : std::int32_t {
    PWObjectActionNone = 0,
    PWObjectActionPressed = 1,
    PWObjectActionMoving = 2,
    PWObjectActionResizing = 3,
};

/// One of the eight resize handles.
enum PWObjectResizeDirection : std::int32_t {
    PWObjectResizeNone = 0,
    PWObjectResizeTopLeft = 1,
    PWObjectResizeTop = 2,
    PWObjectResizeTopRight = 3,
    PWObjectResizeLeft = 4,
    PWObjectResizeRight = 5,
    PWObjectResizeBottomLeft = 6,
    PWObjectResizeBottom = 7,
    PWObjectResizeBottomRight = 8,
};

/// A direction on the sheet, or the side of a box that faces it.
enum PWDirection : std::int32_t {
    PWDirectionNone = -1,
    PWDirectionDown = 0,
    PWDirectionLeft = 1,
    PWDirectionUp = 2,
    PWDirectionRight = 3,
};

enum PWObjectAlignDirection : std::int32_t {
    PWObjectAlignLeft = 0,
    PWObjectAlignCenterX = 1,
    PWObjectAlignRight = 2,
    PWObjectAlignTop = 3,
    PWObjectAlignCenterY = 4,
    PWObjectAlignBottom = 5,
};

/// Which in-place editor the host is to open.
enum EditorFieldType : std::int32_t {
    EditorFieldBoxTitle = 0,
    EditorFieldLiveBoxTitle = 1,  ///< The title of a box on the diagram of a live database.
    EditorFieldName = 2,          ///< A column or the name of a layer.
    EditorFieldNewColumn = 3,
    EditorFieldNote = 4,
    EditorFieldLabel = 5,  ///< A label or a linked name.
    EditorFieldCenteredNote = 6,
};
