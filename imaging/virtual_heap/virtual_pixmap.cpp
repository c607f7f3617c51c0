/*
 * Maps a tile's plane, row and column to an index in one flat TileArray, and sizes that array to
 * cover the pixmap. The index depends on the current grid, so after a resize the same position may
 * lead to another tile.
 */
#include "imaging/virtual_heap/virtual_pixmap.h"

#include "core/base/scope_exit.h"
#include "core/errors/system_error.h"

#include <cassert>

namespace Orvix {

CVirtualPixmap::CVirtualPixmap(int bitsPerSample, IntPoint size, int planeCount, SizeClass sizeClass,
                               VirtualPixmapFlags flags)
    : CPixmap(bitsPerSample, size, planeCount),
      fTiles(sizeClass),
      fTileSize(TileSizeOf(sizeClass, bitsPerSample)),
      fIsInterleaved(flags.Has(kVirtual_Interleaved)) {
    fTiles.Resize(CountTiles(GetSize()));
    if (flags.Has(kVirtual_AcquireAll)) fTiles.Fill();
}

void CVirtualPixmap::ResizeStorage(IntPoint size) {
    // The undo counts with GetSize, which must still give the old size while this runs.
    fTiles.Resize(CountTiles(size));
    // Going back to a count that the array has had needs no memory.
    ScopeExit undo{[this] { fTiles.Resize(CountTiles(GetSize())); }};
    fTiles.Fill();
    undo.Dismiss();
}

IntPoint CVirtualPixmap::GetGrid(IntPoint size) const {
    // An extent of 100 under tiles of 64 gives 1 + 1 = 2. Adding tileExtent - 1 before dividing
    // could overflow for a large extent.
    const auto cover = [](int extent, int tileExtent) { return extent / tileExtent + (extent % tileExtent != 0); };
    return {cover(size.x, fTileSize.x), cover(size.y, fTileSize.y)};
}

std::size_t CVirtualPixmap::CountTiles(IntPoint size) const {
    const IntPoint grid = GetGrid(size);
    const std::size_t perPlane = static_cast<std::size_t>(grid.x) * grid.y;
    // GetIndex calculates in int, so the count over all planes has to fit into one.
    if (perPlane > INT_MAX || perPlane * GetPlaneCount() > INT_MAX) throw CSystemError(ERROR_OUTOFMEMORY);
    return perPlane * GetPlaneCount();
}

std::size_t CVirtualPixmap::GetIndex(TilePosition tile) const {
    const IntPoint grid = GetGrid(GetSize());
    assert(IntRect::At({}, grid).Contains(IntPoint{tile.column, tile.row}));
    assert(0 <= tile.plane && tile.plane < GetPlaneCount());

    const int inPlane = tile.row * grid.x + tile.column;
    // In a grid of 4 by 3 with 3 planes, column 1 of row 2 is 9 within its plane. For plane 1 that
    // makes 9 * 3 + 1 = 28 interleaved, and 1 * 4 * 3 + 9 = 21 otherwise.
    return fIsInterleaved ? inPlane * GetPlaneCount() + tile.plane : tile.plane * grid.x * grid.y + inPlane;
}

}  // namespace Orvix
