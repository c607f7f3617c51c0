#pragma once

#include "imaging/virtual_heap/virtual_tile.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Orvix {

/// Numbered tiles of one size in the virtual heap, each acquired when it is first needed. An array may outlive the
/// heap: it has then lost its contents, and whatever needs a tile throws.
class TileArray {
public:
    /// Makes the heap, and sets it up, when that has not happened yet.
    explicit TileArray(SizeClass sizeClass);
    TileArray(const TileArray&) = delete;
    TileArray& operator=(const TileArray&) = delete;
    ~TileArray();

    /// New entries have no tile yet. The tiles of dropped entries must not be locked.
    void Resize(std::size_t count);
    /// Acquires a tile for every entry that has none.
    void Fill();

    // As VirtualTile's.
    std::byte* Lock(std::size_t index, TileFlags flags);
    void Unlock(std::size_t index, TileFlags flags) noexcept;
    void Touch(std::size_t index) noexcept;
    void MarkDirty(std::size_t index) noexcept;

private:
    friend class CVirtualHeap;

    void LoseHeap() noexcept;
    void ReleaseFrom(std::size_t firstIndex) noexcept;
    CVirtualHeap& GetHeap() const;

    CVirtualHeap* fHeap;
    SizeClass fSizeClass;
    std::vector<std::unique_ptr<VirtualTile>> fTiles;
};

}  // namespace Orvix
