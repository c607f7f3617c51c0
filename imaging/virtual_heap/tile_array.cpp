/*
 * Keeps one pointer per tile, null until the tile is acquired by Lock or Fill. Unlock, Touch and
 * MarkDirty pass over null entries, so they do nothing once LoseHeap has released the tiles. Lock
 * then throws through GetHeap.
 */
#include "imaging/virtual_heap/tile_array.h"

#include "core/errors/system_error.h"
#include "imaging/virtual_heap/virtual_heap.h"

#include <algorithm>

namespace Orvix {

TileArray::TileArray(SizeClass sizeClass) : fHeap(TheVirtualHeap(IfMissing::Create)), fSizeClass(sizeClass) {
    fHeap->RegisterTileArray(*this);
}

TileArray::~TileArray() {
    if (fHeap) fHeap->UnregisterTileArray(*this);
    // Not left to the vector, whose own order of destruction is unspecified.
    ReleaseFrom(0);
}

void TileArray::Resize(std::size_t count) {
    // Shrinking from 5 to 2 releases 4, 3 and 2; growing releases nothing.
    ReleaseFrom(count);
    fTiles.resize(count);
}

void TileArray::Fill() {
    // The heap gets the number of missing tiles before the first is acquired. If acquiring fails
    // halfway, the tiles gained stay, and another Fill asks only for the rest.
    GetHeap().AddTiles(fSizeClass, std::count(fTiles.begin(), fTiles.end(), nullptr));
    for (auto& tile : fTiles) {
        if (!tile) tile = GetHeap().AcquireVirtualTile(fSizeClass);
    }
}

std::byte* TileArray::Lock(std::size_t index, TileFlags flags) {
    auto& tile = fTiles[index];
    if (!tile) tile = GetHeap().AcquireVirtualTile(fSizeClass);
    return tile->Lock(flags);
}

void TileArray::Unlock(std::size_t index, TileFlags flags) noexcept {
    if (fTiles[index]) fTiles[index]->Unlock(flags);
}

void TileArray::Touch(std::size_t index) noexcept {
    if (fTiles[index]) fTiles[index]->Touch();
}

void TileArray::MarkDirty(std::size_t index) noexcept {
    if (fTiles[index]) fTiles[index]->MarkDirty();
}

void TileArray::LoseHeap() noexcept {
    // The entries stay, as null, so a late Unlock still finds its index.
    ReleaseFrom(0);
    fHeap = nullptr;
}

void TileArray::ReleaseFrom(std::size_t firstIndex) noexcept {
    // Last first, so that the slots are used again in the order in which they lie in the file.
    for (std::size_t index = fTiles.size(); index > firstIndex; --index) {
        fTiles[index - 1].reset();
    }
}

CVirtualHeap& TileArray::GetHeap() const {
    if (!fHeap) throw CSystemError(ERROR_INVALID_HANDLE);
    return *fHeap;
}

}  // namespace Orvix
