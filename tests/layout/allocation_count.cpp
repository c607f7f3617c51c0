/*
 * Replaces the global new and delete to count live blocks, so that a leak shows as a difference
 * between two readings.
 */
#include "tests/layout/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Initialised at compile time, because constructors of other globals may already allocate.
constinit std::atomic<long> gLiveAllocations = 0;

}  // namespace

long Orvix::GetLiveAllocationCount() {
    return gLiveAllocations;
}

void* operator new(std::size_t size) {
    void* block = std::malloc(size);
    if (!block) throw std::bad_alloc{};
    ++gLiveAllocations;
    return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    // Deleting null is legal and must not lower the count.
    if (block) --gLiveAllocations;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
