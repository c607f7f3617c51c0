#pragma once

#include "imaging/pixmaps/tile.h"
#include "imaging/virtual_heap/chunk_buffer.h"
#include "imaging/virtual_heap/size_class.h"
#include "imaging/virtual_heap/tile_location.h"

#include <optional>

namespace Orvix {

class CVirtualHeap;

/// A block of bytes with a slot in a scratch file, in memory only while it is needed. Its contents are undefined until
/// written. It must not outlive its heap, which a TileArray sees to.
class VirtualTile {
public:
    VirtualTile(const VirtualTile&) = delete;
    VirtualTile& operator=(const VirtualTile&) = delete;
    /// Drops the contents and gives the slot back.
    ~VirtualTile();

    /// Loads the tile and keeps it at the returned address until every lock is undone. Throws the errors of memory and
    /// of the scratch files, and is then not locked.
    std::byte* Lock(TileFlags flags);
    /// Does nothing to a tile that is not locked.
    void Unlock(TileFlags flags) noexcept;

    // These two do nothing to a tile that is not loaded.
    void Touch() noexcept;
    /// A change that is not marked is lost when the tile is paged out.
    void MarkDirty() noexcept;

    bool IsLoaded() const { return fChunk.has_value(); }
    bool IsPurgeable() const { return IsLoaded() && fLockCount == 0; }

private:
    friend class CVirtualHeap;

    VirtualTile(CVirtualHeap& heap, SizeClass sizeClass, TileLocation location)
        : fHeap(heap), fSizeClass(sizeClass), fLocation(location) {}

    std::span<std::byte> GetBytes() const { return (*fChunk)->GetBytes(); }
    void Load();
    void WriteOut();
    void Purge();

    CVirtualHeap& fHeap;
    SizeClass fSizeClass;
    TileLocation fLocation;
    std::optional<ChunkList::iterator> fChunk;
    std::uint32_t fLockCount = 0;
    bool fIsOnDisk = false;
    bool fIsModified = false;
};

}  // namespace Orvix
