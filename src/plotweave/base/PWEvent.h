#pragma once

#include <cstdint>

#include "plotweave/base/PWGeometry.h"

class PWControl;

enum PWEventType : std::uint32_t {
    PWEventNone = 0,
    PWEventLeftMouseDown = 1,
    PWEventLeftMouseUp = 2,
    PWEventRightMouseDown = 3,
    PWEventRightMouseUp = 4,
    PWEventLeftMouseDragged = 5,
    PWEventMouseMoved = 7,
    PWEventKeyDown = 8,
    PWEventKeyUp = 9,
    PWEventDoubleClick = 11,
};

/// The flags of `_PWEvent::modifiers`. The names suggest keys; which keys set them is the host's choice.
enum PWModifier : std::uint32_t {
    PWModifierNone = 0,
    PWModifierShift = 2,
    PWModifierCommand = 4,
    PWModifierAlternate = 8,
    PWModifierControl = 16,
    PWModifierFunction = 32,
};

/// The key codes that the library acts on, besides the ASCII letters.
enum PWKey : std::uint16_t {
    PWKeyReturn = 13,
    PWKeyEscape = 27,
    PWKeySpace = 32,
    PWKeyZero = 48,
    PWKeyKeypadZero = 96,
    PWKeyKeypadPlus = 107,
    PWKeyKeypadMinus = 109,
    PWKeyDelete = 127,
    PWKeyPlus = 187,
    PWKeyMinus = 189,
    PWKeyPageUp = 0xFF00,
    PWKeyPageDown = 0xFF01,
    PWKeyEnd = 0xFF02,
    PWKeyHome = 0xFF03,
    PWKeyLeft = 0xFF04,
    PWKeyRight = 0xFF05,
    PWKeyUp = 0xFF06,
    PWKeyDown = 0xFF07,
    PWKeyForwardDelete = 0xFF09,
    PWKeyEdit = 0xFF0B,       ///< Opens the in-place editor.
    PWKeyConstrain = 0xFF16,  ///< Held down, it keeps the aspect ratio during a resize.
    PWKeyMenu = 0xFF17,
};

/// One mouse or key event, which the host fills and passes by value.
struct _PWEvent {
    PWControl* control = nullptr;              ///< The control that the event arrived at; may be null.
    std::uint32_t type = PWEventNone;          ///< A `PWEventType`.
    std::uint32_t modifiers = PWModifierNone;  ///< `PWModifier` flags.
    _PWPoint point = {-1, -1};                 ///< In control pixels.
    std::uint16_t key = 0;                     ///< A `PWKey` or a character.
    std::int16_t deltaX = 0;                   ///< Wheel movement.
    std::int16_t deltaY = 0;

    constexpr bool has(PWModifier modifier) const { return (modifiers & modifier) != 0; }

    /// `point` in sheet units; when there is no control, `point` itself, brought within reach. Defined in diagram/,
    /// with `PWControl`.
    _PWPoint getMousePoint() const;
};

constexpr _PWEvent PWNewEvent(PWControl* control) {
    return {.control = control};
}
