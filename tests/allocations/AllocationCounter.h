#pragma once
// Counts the heap allocations of this test program (operator new is replaced in
// AllocationCounter.cpp), so that a test can show a path allocates nothing.
#include <atomic>

namespace testing_allocs {

long allocations();

// The allocations made while the object lives.
class AllocationScope {
public:
    AllocationScope() : m_start(allocations()) {}
    long count() const { return allocations() - m_start; }

private:
    long m_start;
};

}  // namespace testing_allocs
