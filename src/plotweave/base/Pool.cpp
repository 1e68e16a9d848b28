#include "plotweave/base/Pool.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define PLOTWEAVE_POOL_IS_PLAIN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLOTWEAVE_POOL_IS_PLAIN 1
#endif
#endif

namespace plotweave::pool {

namespace {

/// Gives the heap the size as well where the compiler has sized deallocation, which clang before version 19 has only
/// when asked for it; memory from `operator new` may always be freed without its size.
void freeToHeap(void* memory, [[maybe_unused]] std::size_t size) noexcept {
#ifdef __cpp_sized_deallocation
    ::operator delete(memory, size);
#else
    ::operator delete(memory);
#endif
}

}  // namespace

#ifdef PLOTWEAVE_POOL_IS_PLAIN

void* allocate(std::size_t size) {
    return ::operator new(size);
}

void release(void* memory, std::size_t size) noexcept {
    freeToHeap(memory, size);
}

#else

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
static_assert(kGrain % kAlignment == 0, "every object that the pool carves is aligned as plain new aligns");
constexpr std::size_t kLargest = 1024;  ///< Larger objects are few, and come from the heap.
constexpr std::size_t kBlockSize = std::size_t{256} << 10;

std::size_t sizeClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

/// The freed objects of one size. The latest few are handed out again first, while they are still in the caches; the
/// others are kept in a heap and go out lowest address first. Objects made one after the other then lie one after the
/// other again, however the earlier ones were freed and however many were kept before, and a pass over them reads
/// memory in order rather than at random.
class FreeList {
public:
    void* take() {
        if (m_objects.empty()) return nullptr;
        if (m_objects.size() - m_kept > kHotObjects) keepAll();
        if (m_objects.size() == m_kept) {
            std::pop_heap(m_objects.begin(), m_objects.end(), std::greater<>());
            --m_kept;
        }
        void* object = m_objects.back();
        m_objects.pop_back();
        return object;
    }

    void give(void* object) noexcept {
        try {
            m_objects.push_back(object);
        } catch (const std::bad_alloc&) {
            // Without room to note it the object is not reused, which is better than failing a deletion.
        }
    }

private:
    /// About as many as a passing edit frees and makes again.
    static constexpr std::size_t kHotObjects = 16;

    /// Each object joins the heap once and leaves it once, whatever the order of frees and allocations.
    void keepAll() {
        if (m_objects.size() - m_kept > m_kept) {
            // Rebuilding is linear, which is cheaper than adding when most of the heap would be new.
            std::make_heap(m_objects.begin(), m_objects.end(), std::greater<>());
        } else {
            for (std::size_t size = m_kept + 1; size <= m_objects.size(); ++size) {
                std::push_heap(m_objects.begin(), m_objects.begin() + static_cast<std::ptrdiff_t>(size),
                               std::greater<>());
            }
        }
        m_kept = m_objects.size();
    }

    std::vector<void*> m_objects;
    std::size_t m_kept = 0;  ///< How many at the front form a heap with the lowest address on top.
};

struct State {
    std::mutex mutex;
    std::array<FreeList, kLargest / kGrain + 1> freed{};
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
    if (void* object = pool.freed[sizeClass].take()) return object;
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
    if (size > kLargest) return freeToHeap(memory, size);
    const std::size_t sizeClass = sizeClassOf(size);
    State& pool = state();
    const std::scoped_lock lock(pool.mutex);
    pool.freed[sizeClass].give(memory);
}

#endif

}  // namespace plotweave::pool
