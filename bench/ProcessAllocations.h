#pragma once
// Counts every heap allocation of the process: the C library's malloc family
// is replaced in the program itself, so SDL, its image and sound libraries,
// the C++ runtime's operator new and the game's own code all come through
// here, on every thread. Include it in exactly one file of a bench program.
#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// CT_ALLOC_STACKS=1: while `g_recordStacks` is set, the call stack of each
// allocation is kept (up to kMaxStacks of them, in memory taken beforehand);
// printStacks() lists them grouped, the most frequent first, as
// "binary(+offset)" lines that addr2line -f -C -e binary offset turns into code.
inline const bool g_stacksWanted = [] {
    const char* v = std::getenv("CT_ALLOC_STACKS");
    if (!v || !*v || *v == '0') return false;
    void* prime[2];
    backtrace(prime, 2);  // its first call loads the unwinder (and allocates)
    return true;
}();
inline std::atomic<bool> g_recordStacks{false};
struct AllocationStack {
    int depth = 0;
    void* frames[28];
};
inline constexpr int kMaxStacks = 4096;
inline AllocationStack g_stacks[kMaxStacks];
inline std::atomic<int> g_stackCount{0};
inline thread_local bool t_inAllocator = false;

inline void counted() {
    g_processAllocations.fetch_add(1, std::memory_order_relaxed);
    if (g_traceAllocations.load(std::memory_order_relaxed)) allocationTraced();
    if (g_recordStacks.load(std::memory_order_relaxed) && !t_inAllocator) {
        t_inAllocator = true;
        const int i = g_stackCount.fetch_add(1, std::memory_order_relaxed);
        if (i < kMaxStacks) g_stacks[i].depth = backtrace(g_stacks[i].frames, 28);
        t_inAllocator = false;
    }
}

// Prints the kept stacks under `title` to stderr and forgets them.
inline void printStacks(const char* title) {
    const int n = std::min(g_stackCount.load(), kMaxStacks);
    if (n == 0) return;
    static int order[kMaxStacks];
    for (int i = 0; i < n; ++i) order[i] = i;
    auto same = [](const AllocationStack& a, const AllocationStack& b) {
        return a.depth == b.depth && std::memcmp(a.frames, b.frames, sizeof(void*) * size_t(a.depth)) == 0;
    };
    auto less = [](const AllocationStack& a, const AllocationStack& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return std::memcmp(a.frames, b.frames, sizeof(void*) * size_t(a.depth)) < 0;
    };
    std::sort(order, order + n, [&](int a, int b) { return less(g_stacks[a], g_stacks[b]); });
    // Groups of equal stacks as (count, first index), the largest first.
    static int groupCount[kMaxStacks], groupFirst[kMaxStacks];
    int groups = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && same(g_stacks[order[i]], g_stacks[order[i - 1]])) {
            ++groupCount[groups - 1];
            continue;
        }
        groupCount[groups] = 1;
        groupFirst[groups++] = order[i];
    }
    static int byCount[kMaxStacks];
    for (int g = 0; g < groups; ++g) byCount[g] = g;
    std::sort(byCount, byCount + groups, [](int a, int b) { return groupCount[a] > groupCount[b]; });
    std::fprintf(stderr, "== %s: %d allocations recorded, %d stacks\n", title, g_stackCount.load(), groups);
    for (int g = 0; g < groups; ++g) {
        const AllocationStack& s = g_stacks[groupFirst[byCount[g]]];
        std::fprintf(stderr, "-- %d x\n", groupCount[byCount[g]]);
        std::fflush(stderr);
        backtrace_symbols_fd(s.frames, s.depth, STDERR_FILENO);
    }
    g_stackCount.store(0);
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
