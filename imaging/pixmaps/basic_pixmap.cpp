/*
 * Works out how large a single-tile pixmap's rows and block must be, and describes those bytes as
 * views. Views start as whole planes from GetPlanesBuffer and are then cropped. Sizes flow from
 * MeasureRow through MeasureStorage to the subclass, which supplies the block and its base
 * address.
 */
#include "imaging/pixmaps/basic_pixmap.h"

#include "core/errors/system_error.h"

#include <algorithm>
#include <cstdint>

namespace Orvix {

namespace {

std::size_t MultiplyByteCount(std::size_t byteCount, std::size_t factor) {
    constexpr std::size_t kLargestBlock = PTRDIFF_MAX;
    // Dividing the limit tests the product without computing it, so it cannot wrap around first.
    if (factor != 0 && byteCount > kLargestBlock / factor) throw CSystemError(ERROR_OUTOFMEMORY);
    return byteCount * factor;
}

}  // namespace

// fRowAlignment is initialised before fRowBytes because MeasureRow divides by it; hence also the
// minimum of 1.
CBasicPixmap::CBasicPixmap(int bitsPerSample, IntPoint size, int planeCount, int rowAlignment)
    : CPixmap(bitsPerSample, size, planeCount),
      fRowAlignment(std::max(rowAlignment, 1)),
      fRowBytes(MeasureRow(GetWidth())) {}

CPixelBuffer CBasicPixmap::GetBuffer() const {
    return GetPlanesBuffer({0, GetPlaneCount()});
}

CPixelBuffer CBasicPixmap::GetLocalBuffer(IntPoint offset, IntPoint size, PlaneRange planes) const {
    planes = planes.ClampedTo(GetPlaneCount());
    if (planes.count == 0) return {};

    CPixelBuffer buffer = GetPlanesBuffer(planes);
    buffer.Crop(offset, size);
    return buffer;
}

CPixelBuffer CBasicPixmap::GetRectBuffer(const IntRect& rect, PlaneRange planes) const {
    const IntRect inside = rect.Intersection(GetBounds());
    if (inside.IsEmpty()) return {};
    // The rectangle is not empty here, so Crop cannot take its size to mean all that remains.
    return GetLocalBuffer(inside.GetTopLeft() - GetOrigin(), inside.GetSize(), planes);
}

std::size_t CBasicPixmap::MeasureStorage(IntPoint size) const {
    return MultiplyByteCount(MultiplyByteCount(MeasureRow(size.x), size.y), GetPlaneCount());
}

void CBasicPixmap::ResizeStorage(IntPoint size) {
    // ResizeBlock may throw, and fRowBytes must then still describe the old block.
    ResizeBlock(size);
    fRowBytes = MeasureRow(size.x);
}

std::size_t CBasicPixmap::MeasureRow(int width) const {
    const std::size_t usedBytes = (static_cast<std::size_t>(width) * GetBitsPerSample() + CHAR_BIT - 1) / CHAR_BIT;
    // With 5 samples of 8 bits and an alignment of 4, 5 used bytes become (5 + 3) / 4 * 4 = 8.
    return (usedBytes + fRowAlignment - 1) / fRowAlignment * fRowAlignment;
}

CPixelBuffer CBasicPixmap::GetPlanesBuffer(PlaneRange planes) const {
    CPixelBuffer buffer;
    buffer.SetBounds(GetBounds());
    buffer.SetRowBytes(fRowBytes);
    buffer.SetBitsPerSample(GetBitsPerSample());
    buffer.SetPlanes(planes);
    for (int plane = 0; plane < planes.count; ++plane) {
        buffer.SetPlane(plane, GetRowAddress(planes.first + plane, 0));
    }
    return buffer;
}

}  // namespace Orvix
