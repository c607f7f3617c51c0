/*
 * Deals out slots in the scratch files to tiles and takes them back. Each size class has its own
 * free list; when it runs dry, AcquireVirtualTile has AddTiles grow the files, and a dying tile
 * returns its slot through ReleaseVirtualTile. The first tile or registered array sets the files
 * up on the default volumes, so a caller with a list of its own must pass it before that.
 */
#include "imaging/virtual_heap/virtual_heap.h"

#include "core/errors/exception.h"
#include "core/memory/allocation.h"
#include "imaging/virtual_heap/scratch_set_up.h"
#include "imaging/virtual_heap/tile_array.h"

#include <algorithm>
#include <bit>

namespace Orvix {
namespace {

constexpr std::uint64_t kLeastDefaultLimit = 16 << 20;
/// A file grows by at least this much at a time.
constexpr std::size_t kRefillBytes = 64 << 10;

}  // namespace

CVirtualHeap* TheVirtualHeap(IfMissing ifMissing) {
    static CServiceT<CVirtualHeap> service;
    return service.Get(ifMissing);
}

CVirtualHeap::CVirtualHeap() : fMemoryLimit(std::max(TotalPhysicalMemory() / 2, kLeastDefaultLimit)) {}

// Arrays let go of their tiles in the body, while the lists that a dying tile returns its slot and
// buffer to still exist.
CVirtualHeap::~CVirtualHeap() {
    for (TileArray* array : fTileArrays) {
        array->LoseHeap();
    }
}

void CVirtualHeap::SetUpVirtualHeapFiles(std::optional<VolumeList> volumes, ScratchLimits limits) {
    if (!IsSetUp()) fFiles = CreateScratchFiles(volumes ? FindListedVolumes(*volumes) : FindFixedVolumes(), limits);
}

CVirtualHeap::FilePosition CVirtualHeap::GetTileLocation(TileLocation location) {
    return {fFiles.at(location.GetFileIndex()).GetPort(), location.GetByteOffset()};
}

std::unique_ptr<VirtualTile> CVirtualHeap::AcquireVirtualTile(SizeClass sizeClass, std::size_t countHint) {
    std::vector<TileLocation>& free = fSlots[IndexOf(sizeClass)].free;
    // Tiles of 16 KB are added at least 4 at a time; above 64 KB the quotient is 0 and the 1 takes
    // over.
    if (free.empty()) AddTiles(sizeClass, std::max({countHint, kRefillBytes / BytesOf(sizeClass), std::size_t{1}}));
    if (free.empty()) throw CError("$$$/Orvix/VirtualHeap/AcquireTileError=No more virtual tiles can be allocated.");

    // The slot leaves the list only once the tile exists, so a failed allocation does not lose it.
    std::unique_ptr<VirtualTile> tile{new VirtualTile(*this, sizeClass, free.back())};
    free.pop_back();
    return tile;
}

void CVirtualHeap::ReleaseVirtualTile(VirtualTile& tile) noexcept {
    DetachChunk(tile);
    fSlots[IndexOf(tile.fSizeClass)].free.push_back(tile.fLocation);
}

std::size_t CVirtualHeap::AddTiles(SizeClass sizeClass, std::size_t wantedCount) {
    SetUpVirtualHeapFiles();
    auto& [free, totalCount] = fSlots[IndexOf(sizeClass)];
    for (ScratchFile& file : fFiles) {
        if (free.size() >= wantedCount) break;
        const std::size_t missingCount = wantedCount - free.size();
        // Reserving comes before the file gives out slots, so that running out of memory here
        // strands none. With 5 slots in all and 4 missing, it makes room for 16.
        free.reserve(std::bit_ceil(totalCount + missingCount));
        const std::vector<TileLocation> added = file.AllocateTiles(sizeClass, missingCount);
        // Slots are taken from the back, so the older free ones go first, then the new ones in the
        // file's order.
        free.insert(free.begin(), added.rbegin(), added.rend());
        totalCount += added.size();
    }
    return free.size();
}

void CVirtualHeap::RegisterTileArray(TileArray& array) {
    SetUpVirtualHeapFiles();
    fTileArrays.push_back(&array);
}

void CVirtualHeap::UnregisterTileArray(TileArray& array) noexcept {
    std::erase(fTileArrays, &array);
}

}  // namespace Orvix
