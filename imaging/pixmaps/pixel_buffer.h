#pragma once

#include "core/geometry/rect.h"
#include "imaging/pixmaps/plane_range.h"

#include <cassert>
#include <climits>
#include <cstddef>
#include <span>
#include <vector>

namespace Orvix {

/// A view of a rectangle of planar pixels: where each plane's top-left sample lies, and how far it is to the next row.
/// Like a span it owns nothing, and its own constness says nothing about the pixels.
class CPixelBuffer {
public:
    void Reset() { *this = {}; }

    /// In the pixmap's global coordinates.
    IntRect GetBounds() const { return fBounds; }
    void SetBounds(const IntRect& bounds) { fBounds = bounds; }
    int GetWidth() const { return fBounds.GetWidth(); }
    int GetHeight() const { return fBounds.GetHeight(); }

    std::size_t GetRowBytes() const { return fRowBytes; }
    std::size_t GetRowBits() const { return fRowBytes * CHAR_BIT; }
    void SetRowBytes(std::size_t rowBytes) { fRowBytes = rowBytes; }

    int GetBitsPerSample() const { return fBitsPerSample; }
    int GetBytesPerSample() const { return fBitsPerSample / CHAR_BIT; }
    void SetBitsPerSample(int bitsPerSample) { fBitsPerSample = bitsPerSample; }

    /// Where a row's first sample begins within its byte; 0 unless samples are smaller than bytes.
    int GetBitOffset() const { return fBitOffset; }
    void SetBitOffset(int bitOffset) { fBitOffset = bitOffset; }

    /// Which of the pixmap's planes is this buffer's plane 0.
    int GetFirstPlane() const { return fFirstPlane; }
    int GetPlaneCount() const { return static_cast<int>(fPlanes.size()); }
    /// Makes every plane's address null. A negative count means no planes.
    void SetPlanes(PlaneRange planes);

    std::byte* GetPlane(int plane) const { return fPlanes[plane]; }
    void SetPlane(int plane, void* topLeft) { fPlanes[plane] = static_cast<std::byte*>(topLeft); }

    /// The samples of a row, which is counted from the buffer's top.
    template <class Sample>
    std::span<Sample> GetRow(int plane, int y) const {
        assert(sizeof(Sample) * CHAR_BIT == static_cast<std::size_t>(fBitsPerSample));
        return {reinterpret_cast<Sample*>(GetRawRow(plane, y).data()), static_cast<std::size_t>(GetWidth())};
    }
    /// The same row as bytes; empty when samples are smaller than bytes.
    std::span<std::byte> GetRawRow(int plane, int y) const {
        assert(0 <= y && y < GetHeight());
        return {fPlanes[plane] + fRowBytes * y, static_cast<std::size_t>(GetWidth()) * GetBytesPerSample()};
    }

    /// Narrows the view to the part at `offset` from its top-left. A width or height below 1 means all that remains.
    void Crop(IntPoint offset, IntPoint size);

private:
    std::vector<std::byte*> fPlanes;
    IntRect fBounds;
    std::size_t fRowBytes = 0;
    int fFirstPlane = 0;
    int fBitsPerSample = 0;
    int fBitOffset = 0;
};

}  // namespace Orvix
