#pragma once

#include "core/geometry/rect.h"
#include "imaging/pixmaps/tile.h"

#include <climits>
#include <cstddef>

namespace Orvix {

/// A rectangle of pixels at an origin in a global space, with one plane per channel; 32-bit samples hold floats.
/// Every pixmap presents itself as a grid of equal tiles, so the tiled pixel code walks all kinds alike.
class CPixmap {
public:
    virtual ~CPixmap() = default;

    IntPoint GetOrigin() const { return fOrigin; }
    void SetOrigin(IntPoint origin) { fOrigin = origin; }

    IntPoint GetSize() const { return fSize; }
    int GetWidth() const { return fSize.x; }
    int GetHeight() const { return fSize.y; }
    /// The pixels of a new size are undefined. A negative extent counts as 0. When it throws, the old size stays.
    void SetSize(IntPoint size);

    IntRect GetBounds() const { return IntRect::At(fOrigin, fSize); }
    void SetBounds(const IntRect& bounds);
    virtual void MakeEmpty();

    /// Sets every sample to 0, provided samples have 8, 16 or 32 bits.
    void Erase();

    int GetPlaneCount() const { return fPlaneCount; }
    int GetBitsPerSample() const { return fBitsPerSample; }
    int GetBytesPerSample() const { return fBitsPerSample / CHAR_BIT; }

    /// From one row of a tile to the next.
    virtual std::size_t GetRowBytes() const = 0;
    std::size_t GetRowBits() const { return GetRowBytes() * CHAR_BIT; }
    /// From one plane to the next; 0 unless there are several that follow one another in memory.
    virtual std::size_t GetPlaneBytes() const = 0;
    std::size_t GetPlaneBits() const { return GetPlaneBytes() * CHAR_BIT; }

    // The tile grid, in global coordinates.
    virtual int GetTileWidth() const = 0;
    virtual int GetTileHeight() const = 0;
    virtual int GetTileLeft(int column) const = 0;
    virtual int GetTileTop(int row) const = 0;
    virtual int GetTileColumn(int x) const = 0;
    virtual int GetTileRow(int y) const = 0;

    // A global coordinate as seen from the tile that holds it.
    int GetTileX(int x) const { return x - GetTileLeft(GetTileColumn(x)); }
    int GetTileY(int y) const { return y - GetTileTop(GetTileRow(y)); }

    // How far a pixel, given in its tile's coordinates, lies from the start of the tile's plane.
    std::size_t GetBitOffset(IntPoint inTile) const;
    std::size_t GetByteOffset(IntPoint inTile) const;

    /// The tile's first sample, which stays there until every lock is undone. Throws, without locking, when the tile
    /// cannot be brought into memory.
    virtual std::byte* LockTile(TilePosition tile, TileFlags flags = {}) = 0;

    // These matter only to a pixmap whose tiles are paged out.
    virtual void UnlockTile(TilePosition /*tile*/, TileFlags /*flags*/ = {}) noexcept {}
    virtual void TouchTile(TilePosition /*tile*/) noexcept {}
    /// A change that is not marked, here or by the unlock, is lost when the tile is paged out.
    virtual void MarkTileDirty(TilePosition /*tile*/) noexcept {}

protected:
    CPixmap(int bitsPerSample, IntPoint size, int planeCount);
    CPixmap(const CPixmap&) = default;
    CPixmap& operator=(const CPixmap&) = delete;

private:
    /// Fits the storage to a new size while GetSize still gives the old one, for which it must hold if this throws.
    virtual void ResizeStorage(IntPoint size) = 0;

    IntPoint fOrigin;
    IntPoint fSize;
    int fPlaneCount;
    int fBitsPerSample;
};

}  // namespace Orvix
