#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

namespace testing_allocs {
long allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace testing_allocs

// The counting allocator hands out malloc'd memory and frees it again; GCC
// cannot see that the two match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
