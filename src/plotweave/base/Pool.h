#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace plotweave {

/// Memory for objects that are many and small and are visited together, such as those of a diagram, which a drag or a
/// layout goes through at each step. They are carved one after the other from large blocks, so that such a pass
/// touches few pages however the rest of the heap was used before, and what is freed is kept for the next object of
/// the same size: the latest few first, and the others lowest address first, so that objects made in order lie in
/// order again. The blocks are never handed back. Under the address sanitizer each object has its own allocation, so
/// that a use after freeing is still caught.
namespace pool {

/// What the memory of `allocate` is aligned to: that of `operator new` without an alignment.
inline constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

void* allocate(std::size_t size);
void release(void* memory, std::size_t size) noexcept;

}  // namespace pool

/// A base whose `new` and `delete` take the objects of a class, and of every class derived from it, from the pool. A
/// class aligned beyond `pool::kAlignment` is given the aligned form of `new`, which stops the build: the pool cannot
/// align it. (A deleted aligned form would not do: GCC then falls back to the plain one.)
class Pooled {
public:
    static void* operator new(std::size_t size) { return pool::allocate(size); }
    template <class Never = void>
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        static_assert(!std::is_void_v<Never>, "the pool aligns no further than plain new");
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t size) noexcept { pool::release(memory, size); }
};

}  // namespace plotweave
