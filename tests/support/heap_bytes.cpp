/*
 * Sums the sizes of the busy blocks, walking each heap under its own lock.
 */
#include "tests/support/heap_bytes.h"

#include <windows.h>

#include <iterator>
#include <vector>

namespace Orvix {
namespace {

bool IsFreedAndWaiting(const PROCESS_HEAP_ENTRY& entry) {
    constexpr unsigned char kFreedPattern[] = {0xEE, 0xFE};
    const auto* const bytes = static_cast<const unsigned char*>(entry.lpData);
    // The pattern counts from the block's start: 0xEE at even offsets, 0xFE at odd ones. One other
    // byte means the block is live.
    for (std::size_t at = 0; at < entry.cbData; ++at) {
        if (bytes[at] != kFreedPattern[at % std::size(kFreedPattern)]) return false;
    }
    return entry.cbData > 0;
}

}  // namespace

std::size_t GetHeapBytesInUse(WaitingBlocks waiting) {
    // Called without room, it only answers how many heaps there are.
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr));
    heaps.resize(::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t total = 0;
    for (const HANDLE heap : heaps) {
        if (!::HeapLock(heap)) continue;
        // HeapWalk starts at a heap's first block only when lpData is null, hence a fresh entry
        // for each heap.
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heap, &entry)) {
            if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
            if (waiting == WaitingBlocks::LeftOut && IsFreedAndWaiting(entry)) continue;
            total += entry.cbData;
        }
        ::HeapUnlock(heap);
    }
    return total;
}

}  // namespace Orvix
