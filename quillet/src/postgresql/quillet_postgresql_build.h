#pragma once

#include <initializer_list>

#include "quillet/records.h"

namespace quillet {

/// Takes the place of the first word where that cannot be a parameter's name.
inline constexpr QuilletToken kNoName{};

QToken* addWords(QuilletHandle* handle, QToken* list, std::initializer_list<QuilletToken> words);

}  // namespace quillet
