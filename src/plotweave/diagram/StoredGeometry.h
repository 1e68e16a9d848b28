#pragma once

#include <algorithm>

#include "plotweave/base/PWGeometry.h"

// Frames and vertices in the records of a model file. They load as stored, even below the minimum size, and the
// diagram's reader holds on the sheet what lies off it; only numbers far beyond any sheet are cut back, so that no
// arithmetic on them can overflow.

namespace plotweave {

constexpr int storedLength(int value) {
    constexpr int kLimit = 1'000'000;
    return std::clamp(value, -kLimit, kLimit);
}

constexpr _PWPoint storedPoint(_PWPoint point) {
    return {storedLength(point.x), storedLength(point.y)};
}

template <class Record>
_PWRect loadFrame(const Record& record) {
    return {storedPoint({record.x(), record.y()}), {storedLength(record.width()), storedLength(record.height())}};
}

template <class Record>
void saveFrame(Record& record, _PWRect frame) {
    record.set_x(frame.origin.x);
    record.set_y(frame.origin.y);
    record.set_width(frame.size.width);
    record.set_height(frame.size.height);
}

}  // namespace plotweave
