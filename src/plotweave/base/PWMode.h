#pragma once

#include <cstdint>

/// The tool of a control: what a press on the sheet does.
enum PWMode : std::uint32_t {
    PWModeSelect = 0,
    PWModeHand = 1,
    PWModeTemporaryHand = 2,  ///< The hand while Space is held.
    PWModeTable = 3,
    PWModeLayer = 4,
    PWModeNote = 5,
    PWModeLabel = 6,
    PWModeRelation = 7,
    PWModeImage = 8,
    PWModeDrawShape = 9,  ///< Draws the control's current `PWModeShape`.
    PWModeView = 10,
};

/// What the shape tool draws, numbered like the shapes of a diagram.
enum PWModeShape : std::uint32_t {
    PWModeShapeNone = 0,
    PWModeShapeRectangle = 1,
    PWModeShapeEllipse = 2,
    PWModeShapeUser = 3,
    PWModeShapeDatabase = 4,
    PWModeShapeCloud = 5,
    PWModeShapeTrigger = 6,
    PWModeShapeLine = 7,
    PWModeShapeArrow = 8,
    PWModeShapeServer = 9,
    PWModeShapeDesktop = 10,
    PWModeShapeMobile = 11,
};

/// The pointer shapes that the library asks its host for. What they look like is up to the host.
enum PWCursor : std::uint32_t {
    PWCursorArrow = 0,
    PWCursorOpenHand = 1,
    PWCursorClosedHand = 2,
    PWCursorPointingHand = 3,  ///< Over a preview page that a click would open.
    PWCursorResizeVertical = 4,
    PWCursorResizeHorizontal = 5,
    PWCursorResizeTopRightBottomLeft = 6,
    PWCursorResizeTopLeftBottomRight = 7,
    PWCursorTable = 8,
    PWCursorView = 9,
    PWCursorLayer = 10,
    PWCursorNote = 11,
    PWCursorLabel = 12,
    PWCursorImage = 13,
    PWCursorShape = 14,
    PWCursorShapeLine = 15,
    PWCursorShapeArrow = 16,
    PWCursorShapeRectangle = 17,
    PWCursorShapeEllipse = 18,
    PWCursorShapeUser = 19,
    PWCursorShapeDatabase = 20,
    PWCursorShapeTrigger = 21,
    PWCursorShapeCloud = 22,
    PWCursorShapeDesktop = 23,
    PWCursorShapeMobile = 24,
    PWCursorShapeServer = 25,
    PWCursorRelation = 26,
    PWCursorAddVertex = 27,
    PWCursorDeleteVertex = 28,
    PWCursorColumnDragArmed = 30,
    PWCursorColumnDragInside = 31,
    PWCursorColumnDragOutside = 32,
};

/// How print preview chooses its zoom.
enum PWPreviewPageMode : std::uint32_t {
    PWPreviewPageModeFree = 0,
    PWPreviewPageModeFitPage = 1,
    PWPreviewPageModeFitWidth = 2,
};
