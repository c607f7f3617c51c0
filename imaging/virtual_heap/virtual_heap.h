#pragma once

#include "core/services/service.h"
#include "imaging/virtual_heap/chunk_buffer.h"
#include "imaging/virtual_heap/scratch_file.h"
#include "imaging/virtual_heap/virtual_tile.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Orvix {

class TileArray;

/// Keeps tiles in scratch files, and the most recently used ones in memory up to a limit. A service, for the
/// user-interface thread alone.
class CVirtualHeap {
public:
    /// Only the low byte of an item counts: a drive number, 1 for A:.
    using VolumeList = std::span<const std::uint32_t>;

    struct FilePosition {
        CFilePort& port;
        std::uint64_t byteOffset;
    };

    CVirtualHeap();
    CVirtualHeap(const CVirtualHeap&) = delete;
    CVirtualHeap& operator=(const CVirtualHeap&) = delete;
    /// Takes the tiles away from the arrays that still exist, frees all memory and removes the scratch files.
    ~CVirtualHeap();

    // Scratch files

    /// Spreads the files over the given volumes, or without a list over the fixed drives; when none of them can be
    /// used, makes one in the temporary folder. Does nothing once it has succeeded. The first use of the heap calls it
    /// without a list.
    void SetUpVirtualHeapFiles(std::optional<VolumeList> volumes = std::nullopt, ScratchLimits limits = {});
    bool IsSetUp() const { return !fFiles.empty(); }
    FilePosition GetTileLocation(TileLocation location);

    // Tiles

    /// `countHint` says how many tiles of the class are about to be asked for. Throws when the volumes are full.
    std::unique_ptr<VirtualTile> AcquireVirtualTile(SizeClass sizeClass, std::size_t countHint = 1);
    /// Grows the files until `wantedCount` slots of the class are free or the volumes are full. Returns the free count.
    std::size_t AddTiles(SizeClass sizeClass, std::size_t wantedCount);

    void RegisterTileArray(TileArray& array);
    void UnregisterTileArray(TileArray& array) noexcept;

    // Memory. What gives memory back may have to write tiles out, and throws when that fails; nothing is lost then.

    /// Locked tiles are kept in memory even beyond the limit.
    void SetMemoryLimit(std::uint64_t byteCount);
    std::uint64_t GetMemoryLimit() const { return fMemoryLimit; }
    /// The memory of all chunk buffers, attached or pooled.
    std::uint64_t GetHeldBytes() const { return fHeldBytes; }
    /// Gives back that much memory and a margin. Any allocation may call it, even one that the heap itself has caused.
    void MakeRoom(std::uint64_t byteCount);

private:
    friend class VirtualTile;

    struct Slots {
        /// The next to be used is the last. Has capacity for all slots, so that a release cannot fail.
        std::vector<TileLocation> free;
        std::size_t totalCount = 0;
    };

    void ReleaseVirtualTile(VirtualTile& tile) noexcept;

    void AttachChunk(VirtualTile& tile);
    void DetachChunk(VirtualTile& tile) noexcept;
    void TouchChunk(VirtualTile& tile) noexcept;
    void StockPool(SizeClass sizeClass);
    void AllocChunkBuffer(SizeClass sizeClass);
    void FreeMemory(std::uint64_t byteCount);
    /// Pages out the least recently used tiles until the pools hold `poolBytes`, or only locked ones are left.
    void PurgeTiles(std::uint64_t poolBytes);
    void ReleasePool(std::uint64_t byteCount) noexcept;

    std::vector<ScratchFile> fFiles;
    std::array<Slots, kSizeClassCount> fSlots;
    std::vector<TileArray*> fTileArrays;

    /// The buffers of the loaded tiles, the least recently used first.
    ChunkList fUseList;
    std::array<ChunkList, kSizeClassCount> fPools;
    std::uint64_t fHeldBytes = 0;
    std::uint64_t fPoolBytes = 0;
    std::uint64_t fMemoryLimit;
    bool fIsPurging = false;
};

CVirtualHeap* TheVirtualHeap(IfMissing ifMissing);

}  // namespace Orvix
