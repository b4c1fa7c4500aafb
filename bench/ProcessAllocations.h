#pragma once
// Counts every heap allocation of the process: the C library's malloc family
// is replaced in the program itself, so SDL, its image and sound libraries,
// the C++ runtime's operator new and the game's own code all come through
// here, on every thread. Include it in exactly one file of a bench program.
#include <malloc.h>

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace bench {
inline std::atomic<long> g_processAllocations{0};
inline long processAllocations() { return g_processAllocations.load(std::memory_order_relaxed); }
// Finding where an allocation comes from: while `g_traceAllocations` is set,
// each one calls allocationTraced(), a place for a debugger's breakpoint
// (gdb -ex 'break bench::allocationTraced' -ex 'commands' -ex 'bt 16' ...).
inline std::atomic<bool> g_traceAllocations{false};
[[gnu::noinline]] inline void allocationTraced() { asm volatile(""); }
inline void counted() {
    g_processAllocations.fetch_add(1, std::memory_order_relaxed);
    if (g_traceAllocations.load(std::memory_order_relaxed)) allocationTraced();
}
}  // namespace bench

extern "C" {
void* malloc(size_t n) {
    bench::counted();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    bench::counted();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    bench::counted();
    return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
void* memalign(size_t align, size_t n) {
    bench::counted();
    return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) { return memalign(align, n); }
int posix_memalign(void** out, size_t align, size_t n) {
    void* p = memalign(align, n);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}
