#pragma once

#include <cstdint>

// Counts every heap allocation of the benchmark process (the global operator new is
// replaced once, in AllocationCounter.cpp), so benchmarks can report allocations per iteration.
namespace Bench {

std::uint64_t AllocationCount();

// Allocations made between construction and Made().
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    std::uint64_t Made() const { return AllocationCount() - start_; }

private:
    std::uint64_t start_;
};

}  // namespace Bench
