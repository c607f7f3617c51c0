#pragma once

#include "core/base/flags.h"
#include "imaging/pixmaps/pixmap.h"
#include "imaging/virtual_heap/tile_array.h"
#include "imaging/virtual_heap/tile_size.h"

namespace Orvix {

using VirtualPixmapFlags = Flags<struct VirtualPixmapFlagsTag>;
/// The tiles of all planes at one position follow one another, instead of plane following plane.
inline constexpr VirtualPixmapFlags kVirtual_Interleaved{0x1};
/// Takes all scratch space at once, instead of tile by tile at the first lock.
inline constexpr VirtualPixmapFlags kVirtual_AcquireAll{0x2};

/// A pixmap whose tiles live in the virtual heap, so that it may be far larger than memory. Pixels are undefined until
/// written. It may be destroyed after the heap, but has no pixels from then on: locking and resizing throw.
class CVirtualPixmap final : public CPixmap {
public:
    /// Samples have 1, 2, 4, 8, 16 or 32 bits.
    CVirtualPixmap(int bitsPerSample, IntPoint size, int planeCount, SizeClass sizeClass,
                   VirtualPixmapFlags flags = {});
    CVirtualPixmap(int bitsPerSample, IntPoint size, int planeCount, TileSide tileSide, VirtualPixmapFlags flags = {})
        : CVirtualPixmap(bitsPerSample, size, planeCount, SizeClassOfSquare(tileSide, bitsPerSample), flags) {}

    std::byte* LockTile(TilePosition tile, TileFlags flags = {}) override { return fTiles.Lock(GetIndex(tile), flags); }
    void UnlockTile(TilePosition tile, TileFlags flags = {}) noexcept override { fTiles.Unlock(GetIndex(tile), flags); }
    void TouchTile(TilePosition tile) noexcept override { fTiles.Touch(GetIndex(tile)); }
    void MarkTileDirty(TilePosition tile) noexcept override { fTiles.MarkDirty(GetIndex(tile)); }

    std::size_t GetRowBytes() const override { return fTileSize.x * GetBitsPerSample() / CHAR_BIT; }
    std::size_t GetPlaneBytes() const override { return 0; }
    int GetTileWidth() const override { return fTileSize.x; }
    int GetTileHeight() const override { return fTileSize.y; }
    int GetTileLeft(int column) const override { return GetOrigin().x + column * fTileSize.x; }
    int GetTileTop(int row) const override { return GetOrigin().y + row * fTileSize.y; }
    int GetTileColumn(int x) const override { return (x - GetOrigin().x) / fTileSize.x; }
    int GetTileRow(int y) const override { return (y - GetOrigin().y) / fTileSize.y; }

private:
    void ResizeStorage(IntPoint size) override;

    /// The columns and rows of tiles that cover a size.
    IntPoint GetGrid(IntPoint size) const;
    std::size_t CountTiles(IntPoint size) const;
    std::size_t GetIndex(TilePosition tile) const;

    TileArray fTiles;
    IntPoint fTileSize;
    bool fIsInterleaved;
};

}  // namespace Orvix
