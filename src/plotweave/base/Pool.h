#pragma once

#include <cstddef>

namespace plotweave {

/// Memory for objects that are many and small and are visited together, such as those of a diagram, which a drag or a
/// layout goes through at each step. They are carved one after the other from large blocks, so that such a pass
/// touches few pages however the rest of the heap was used before, and what is freed is kept for the next object of
/// the same size: the latest few first, and the others lowest address first, so that objects made in order lie in
/// order again. The blocks are never handed back. Under the address sanitizer each object has its own allocation, so
/// that a use after freeing is still caught.
namespace pool {

void* allocate(std::size_t size);
void release(void* memory, std::size_t size) noexcept;

}  // namespace pool

}  // namespace plotweave
