#pragma once

#include <cstdint>
#include <string>

#include "plotweave/base/Records.h"

// Hashes that tell whether two texts or records are the same. They hold for one run and are never stored.

std::int64_t PWHash(const std::string& text);
std::int64_t PWHash(const GDiagram* record);
std::int64_t PWHash(const GModelTable* record);
std::int64_t PWHash(const GModelView* record);
std::int64_t PWHash(const GModelRelation* record);
