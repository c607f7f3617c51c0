#pragma once

#include "imaging/pixmaps/pixel_buffer.h"
#include "imaging/pixmaps/pixmap.h"
#include "imaging/pixmaps/plane_range.h"

#include <cassert>
#include <span>

namespace Orvix {

/// A pixmap that is a single tile, its planes following one another in a block that the subclass supplies.
/// The buffers and rows that it hands out are good until it is resized or destroyed.
class CBasicPixmap : public CPixmap {
public:
    std::size_t GetPixelCount() const { return static_cast<std::size_t>(GetWidth()) * GetHeight(); }
    std::byte* GetBaseAddress() const { return fBaseAddress; }

    CPixelBuffer GetBuffer() const;
    /// The part at `offset` from the top-left pixel. A width or height below 1 means all that remains.
    CPixelBuffer GetLocalBuffer(IntPoint offset, IntPoint size, PlaneRange planes = kAllPlanes) const;
    /// The part of a global rectangle that lies within the bounds; a reset buffer when there is none.
    CPixelBuffer GetRectBuffer(const IntRect& rect, PlaneRange planes = kAllPlanes) const;

    /// The samples of a row, which is counted from the pixmap's top whatever its origin.
    template <class Sample>
    std::span<Sample> GetRow(int plane, int y) {
        return GetSamples<Sample>(plane, y);
    }
    template <class Sample>
    std::span<const Sample> GetRow(int plane, int y) const {
        return GetSamples<const Sample>(plane, y);
    }

    std::size_t GetRowBytes() const final { return fRowBytes; }
    std::size_t GetPlaneBytes() const final { return GetPlaneCount() < 2 ? 0 : fRowBytes * GetHeight(); }
    int GetTileWidth() const final { return GetWidth(); }
    int GetTileHeight() const final { return GetHeight(); }
    int GetTileLeft(int /*column*/) const final { return GetOrigin().x; }
    int GetTileTop(int /*row*/) const final { return GetOrigin().y; }
    int GetTileColumn(int /*x*/) const final { return 0; }
    int GetTileRow(int /*y*/) const final { return 0; }
    std::byte* LockTile(TilePosition tile, TileFlags /*flags*/ = {}) final { return GetRowAddress(tile.plane, 0); }

protected:
    /// Rows begin at multiples of `rowAlignment` bytes.
    CBasicPixmap(int bitsPerSample, IntPoint size, int planeCount, int rowAlignment);

    void SetBaseAddress(void* address) { fBaseAddress = static_cast<std::byte*>(address); }
    /// The bytes of all planes at a size. Throws the out-of-memory error when no block could be that large.
    std::size_t MeasureStorage(IntPoint size) const;

private:
    void ResizeStorage(IntPoint size) final;
    /// ResizeStorage for the block alone.
    virtual void ResizeBlock(IntPoint size) = 0;

    std::size_t MeasureRow(int width) const;
    CPixelBuffer GetPlanesBuffer(PlaneRange planes) const;

    std::byte* GetRowAddress(int plane, int y) const {
        return fBaseAddress + fRowBytes * (static_cast<std::size_t>(plane) * GetHeight() + y);
    }
    template <class Sample>
    std::span<Sample> GetSamples(int plane, int y) const {
        assert(sizeof(Sample) * CHAR_BIT == static_cast<std::size_t>(GetBitsPerSample()));
        assert(0 <= plane && plane < GetPlaneCount() && 0 <= y && y < GetHeight());
        return {reinterpret_cast<Sample*>(GetRowAddress(plane, y)), static_cast<std::size_t>(GetWidth())};
    }

    std::size_t fRowAlignment;
    std::size_t fRowBytes;
    std::byte* fBaseAddress = nullptr;
};

}  // namespace Orvix
