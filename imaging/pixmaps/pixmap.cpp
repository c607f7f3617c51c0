/*
 * Keeps a pixmap's size and origin, and leaves the fitting of storage to the subclass through
 * ResizeStorage. SetBounds and MakeEmpty both reach it by way of SetSize.
 */
#include "imaging/pixmaps/pixmap.h"

#include "imaging/tiling/rect_operations.h"

#include <algorithm>

namespace Orvix {

namespace {

IntPoint AtLeastZero(IntPoint size) {
    return {std::max(size.x, 0), std::max(size.y, 0)};
}

}  // namespace

CPixmap::CPixmap(int bitsPerSample, IntPoint size, int planeCount)
    : fSize(AtLeastZero(size)), fPlaneCount(planeCount), fBitsPerSample(bitsPerSample) {}

void CPixmap::SetSize(IntPoint size) {
    size = AtLeastZero(size);
    if (size == fSize) return;
    // The new size is recorded only after the storage fits it, so an exception leaves the two in
    // agreement.
    ResizeStorage(size);
    fSize = size;
}

void CPixmap::SetBounds(const IntRect& bounds) {
    // The size comes first because it can throw, in which case the origin stays as well.
    SetSize(bounds.GetSize());
    SetOrigin(bounds.GetTopLeft());
}

void CPixmap::MakeEmpty() {
    SetBounds({});
}

void CPixmap::Erase() {
    FillPixmapRectUniform(*this, GetBounds(), 0);
}

std::size_t CPixmap::GetBitOffset(IntPoint inTile) const {
    return GetRowBits() * inTile.y + static_cast<std::size_t>(fBitsPerSample) * inTile.x;
}

std::size_t CPixmap::GetByteOffset(IntPoint inTile) const {
    return GetRowBytes() * inTile.y + static_cast<std::size_t>(GetBytesPerSample()) * inTile.x;
}

}  // namespace Orvix
