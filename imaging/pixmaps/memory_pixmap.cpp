/*
 * Keeps a pixmap's pixels in a memory block that it owns. Construction, resizing and reserving all
 * go through FitBlock, which sizes the block and then passes its address to the base class.
 */
#include "imaging/pixmaps/memory_pixmap.h"

#include <algorithm>

namespace Orvix {

CMemoryPixmap::CMemoryPixmap(int bitsPerSample, IntPoint size, int planeCount, int rowAlignment,
                             std::size_t granularity)
    : CBasicPixmap(bitsPerSample, size, planeCount, rowAlignment), fGranularity(granularity) {
    FitBlock(MeasureStorage(GetSize()));
}

CMemoryPixmap::CMemoryPixmap(const IntRect& bounds, int bitsPerSample, int planeCount, int rowAlignment,
                             std::size_t granularity)
    : CMemoryPixmap(bitsPerSample, bounds.GetSize(), planeCount, rowAlignment, granularity) {
    SetOrigin(bounds.GetTopLeft());
}

CMemoryPixmap::CMemoryPixmap(const CMemoryPixmap& other)
    : CBasicPixmap(other), fStorage(other.fStorage), fGranularity(other.fGranularity) {
    // The base's copy still holds the other pixmap's address, so it is pointed at this one's own
    // block.
    SetBaseAddress(fStorage.GetData());
}

void CMemoryPixmap::MakeEmpty() {
    CBasicPixmap::MakeEmpty();
    FreeMemory();
}

void CMemoryPixmap::Reserve(std::size_t byteCount) {
    FitBlock(std::max(byteCount, MeasureStorage(GetSize())));
}

void CMemoryPixmap::FreeMemory() {
    SetSize({});
    // With a granularity, resizing to nothing keeps the block, so it is freed explicitly.
    fStorage.Free();
    SetBaseAddress(nullptr);
}

void CMemoryPixmap::ResizeBlock(IntPoint size) {
    FitBlock(MeasureStorage(size));
}

void CMemoryPixmap::FitBlock(std::size_t byteCount) {
    if (fGranularity != 0) {
        if (byteCount <= fStorage.GetSize()) return;
        // With a granularity of 4096, 5000 bytes become 8192, and a later request for 6000 returns
        // above.
        byteCount = (byteCount + fGranularity - 1) / fGranularity * fGranularity;
    }
    fStorage.SetSize(byteCount);
    SetBaseAddress(fStorage.GetData());
}

}  // namespace Orvix
