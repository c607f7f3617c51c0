// Which tiles are in memory: the use list, the pools and the limit.
#include "imaging/virtual_heap/virtual_heap.h"

#include "core/base/scope_exit.h"

#include <algorithm>

namespace Orvix {
namespace {

// MakeRoom gives back a sixteenth more than it is asked for, within these bounds.
constexpr std::uint64_t kMarginDivisor = 16;
constexpr std::uint64_t kLeastMargin = 4 << 10;
constexpr std::uint64_t kGreatestMargin = 64 << 10;

// When memory runs out below the limit, the limit was too high: a heap above this size gives up a twentieth for good.
constexpr std::uint64_t kBackOffThreshold = 16 << 20;
constexpr std::uint64_t kBackOffDivisor = 20;

}  // namespace

void CVirtualHeap::SetMemoryLimit(std::uint64_t byteCount) {
    fMemoryLimit = byteCount;
    if (fHeldBytes > fMemoryLimit) FreeMemory(fHeldBytes - fMemoryLimit);
}

void CVirtualHeap::MakeRoom(std::uint64_t byteCount) {
    // More than is held cannot be given, and would let the sum wrap.
    FreeMemory(std::min(byteCount, fHeldBytes) + std::clamp(byteCount / kMarginDivisor, kLeastMargin, kGreatestMargin));
}

void CVirtualHeap::AttachChunk(VirtualTile& tile) {
    ChunkList& pool = fPools[IndexOf(tile.fSizeClass)];
    if (pool.empty()) StockPool(tile.fSizeClass);

    const auto chunk = pool.begin();
    fUseList.splice(fUseList.end(), pool, chunk);
    fPoolBytes -= BytesOf(tile.fSizeClass);
    chunk->SetOwner(&tile);
    tile.fChunk = chunk;
}

void CVirtualHeap::DetachChunk(VirtualTile& tile) noexcept {
    if (!tile.IsLoaded()) return;
    const auto chunk = *std::exchange(tile.fChunk, std::nullopt);
    chunk->SetOwner(nullptr);

    ChunkList& pool = fPools[IndexOf(tile.fSizeClass)];
    pool.splice(pool.begin(), fUseList, chunk);
    fPoolBytes += BytesOf(tile.fSizeClass);
}

void CVirtualHeap::TouchChunk(VirtualTile& tile) noexcept {
    fUseList.splice(fUseList.end(), fUseList, *tile.fChunk);
}

void CVirtualHeap::StockPool(SizeClass sizeClass) {
    const std::uint64_t size = BytesOf(sizeClass);
    const std::uint64_t room = fMemoryLimit - std::min(fHeldBytes, fMemoryLimit);
    if (size > room) {
        PurgeTiles(size - room);
        if (!fPools[IndexOf(sizeClass)].empty()) return;
        ReleasePool(size - room);
    }

    try {
        AllocChunkBuffer(sizeClass);
    } catch (...) {
        FreeMemory(size);
        if (fHeldBytes > kBackOffThreshold) SetMemoryLimit(fHeldBytes - fHeldBytes / kBackOffDivisor);
        AllocChunkBuffer(sizeClass);
    }
}

void CVirtualHeap::AllocChunkBuffer(SizeClass sizeClass) {
    fPools[IndexOf(sizeClass)].emplace_front(sizeClass);
    fHeldBytes += BytesOf(sizeClass);
    fPoolBytes += BytesOf(sizeClass);
}

void CVirtualHeap::FreeMemory(std::uint64_t byteCount) {
    PurgeTiles(byteCount);
    ReleasePool(byteCount);
}

void CVirtualHeap::PurgeTiles(std::uint64_t poolBytes) {
    // A write may allocate, if only for its error's text, and so come back here while the use list is being walked.
    if (fIsPurging) return;
    const ScopedValue purging{fIsPurging, true};

    for (auto next = fUseList.begin(); next != fUseList.end() && fPoolBytes < poolBytes;) {
        VirtualTile& tile = *(next++)->GetOwner();
        if (tile.IsPurgeable()) tile.Purge();
    }
}

void CVirtualHeap::ReleasePool(std::uint64_t byteCount) noexcept {
    // The allocator is called only when this list goes, with the heap's books in order again.
    ChunkList released;
    std::uint64_t releasedBytes = 0;
    for (ChunkList& pool : fPools) {
        while (!pool.empty() && releasedBytes < byteCount) {
            releasedBytes += pool.front().GetBytes().size();
            released.splice(released.end(), pool, pool.begin());
        }
    }
    fPoolBytes -= releasedBytes;
    fHeldBytes -= releasedBytes;
}

}  // namespace Orvix
