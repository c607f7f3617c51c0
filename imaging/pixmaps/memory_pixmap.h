#pragma once

#include "core/memory/block.h"
#include "imaging/pixmaps/basic_pixmap.h"

namespace Orvix {

/// The everyday pixmap: it owns its pixels, which start out undefined, in one block of memory.
class CMemoryPixmap final : public CBasicPixmap {
public:
    /// With a `granularity` the block only grows, in multiples of that many bytes; with 0 it always fits exactly.
    CMemoryPixmap(int bitsPerSample, IntPoint size, int planeCount, int rowAlignment = 1, std::size_t granularity = 0);
    CMemoryPixmap(const IntRect& bounds, int bitsPerSample, int planeCount, int rowAlignment = 1,
                  std::size_t granularity = 0);
    CMemoryPixmap(const CMemoryPixmap& other);

    void MakeEmpty() override;

    std::size_t GetStorageSize() const { return fStorage.GetSize(); }
    /// Sizes the block by the granularity's rule, but never below what the pixels need.
    void Reserve(std::size_t byteCount);
    /// Gives the block back, which leaves a pixmap of 0 by 0 pixels.
    void FreeMemory();

private:
    void ResizeBlock(IntPoint size) override;
    void FitBlock(std::size_t byteCount);

    CMemoryBlock fStorage;
    std::size_t fGranularity;
};

}  // namespace Orvix
