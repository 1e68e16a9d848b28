#pragma once

#include <cstdint>

#include "quillet/records.h"

namespace quillet {

/// From CREATE over DO and one byte of white space after it.
uint32_t eventHeaderLength(QuilletToken createWord, QuilletToken doWord);

}  // namespace quillet
