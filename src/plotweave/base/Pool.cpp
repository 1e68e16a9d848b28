#include "plotweave/base/Pool.h"

#include <array>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PLOTWEAVE_POOL_IS_PLAIN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLOTWEAVE_POOL_IS_PLAIN 1
#endif
#endif

namespace plotweave::pool {

#ifdef PLOTWEAVE_POOL_IS_PLAIN

void* allocate(std::size_t size) {
    return ::operator new(size);
}

void release(void* memory, std::size_t size) noexcept {
    ::operator delete(memory, size);
}

#else

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 1024;  ///< Larger objects are few, and come from the heap.
constexpr std::size_t kBlockSize = std::size_t{256} << 10;

std::size_t sizeClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

struct FreeObject {
    FreeObject* next;
};

struct State {
    std::mutex mutex;
    std::array<FreeObject*, kLargest / kGrain + 1> freed{};
    char* next = nullptr;  ///< The unused end of the newest block.
    std::size_t left = 0;
};

State& state() {
    // Never destroyed, since objects may be freed during the exit of the program.
    static auto* const instance = new State;
    return *instance;
}

}  // namespace

void* allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t sizeClass = sizeClassOf(size);
    State& pool = state();
    const std::scoped_lock lock(pool.mutex);
    if (FreeObject* object = pool.freed[sizeClass]) {
        pool.freed[sizeClass] = object->next;
        return object;
    }
    const std::size_t rounded = sizeClass * kGrain;
    if (pool.left < rounded) {
        // The rest of the old block is too small for this object, and for most others; it is left unused.
        pool.next = static_cast<char*>(::operator new(kBlockSize));
        pool.left = kBlockSize;
    }
    void* object = pool.next;
    pool.next += rounded;
    pool.left -= rounded;
    return object;
}

void release(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (size > kLargest) return ::operator delete(memory, size);
    const std::size_t sizeClass = sizeClassOf(size);
    State& pool = state();
    const std::scoped_lock lock(pool.mutex);
    auto* object = static_cast<FreeObject*>(memory);
    object->next = pool.freed[sizeClass];
    pool.freed[sizeClass] = object;
}

#endif

}  // namespace plotweave::pool
