#pragma once

#include <cstdint>

/// The sort order of a column in an index, a unique constraint or an exclusion constraint.
enum PWModelFieldOrder : std::int32_t {
    PWModelFieldOrderNone = 0,
    PWModelFieldOrderAscending = 1,
    PWModelFieldOrderDescending = 2,
};

enum PWModelIndexFieldNullsOrder : std::int32_t {
    PWModelIndexFieldNullsOrderNone = 0,
    PWModelIndexFieldNullsOrderFirst = 1,
    PWModelIndexFieldNullsOrderLast = 2,
};
