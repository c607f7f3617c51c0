/*
 * Sets up a view's plane list and narrows the view by moving its addresses, without touching
 * pixels.
 */
#include "imaging/pixmaps/pixel_buffer.h"

#include <algorithm>

namespace Orvix {

void CPixelBuffer::SetPlanes(PlaneRange planes) {
    fPlanes.assign(std::max(planes.count, 0), nullptr);
    fFirstPlane = planes.first;
}

void CPixelBuffer::Crop(IntPoint offset, IntPoint size) {
    // The remaining extent is taken from the old bounds, so this precedes their replacement.
    if (size.x < 1) size.x = GetWidth() - offset.x;
    if (size.y < 1) size.y = GetHeight() - offset.y;
    fBounds = IntRect::At(fBounds.GetTopLeft() + offset, size);

    const std::size_t bitX = fBitOffset + static_cast<std::size_t>(offset.x) * fBitsPerSample;
    // Skipping five 4-bit samples from bit offset 0 gives bit 20: 2 whole bytes and a new offset
    // of 4.
    fBitOffset = static_cast<int>(bitX % CHAR_BIT);
    for (std::byte*& plane : fPlanes) {
        plane += fRowBytes * offset.y + bitX / CHAR_BIT;
    }
}

}  // namespace Orvix
