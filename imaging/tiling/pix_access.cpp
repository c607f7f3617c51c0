/*
 * Steps through the tiles under a rectangle, keeping one piece locked at a time across all the
 * chosen planes. SetRect lays a grid along the pixmap's tile lines, MoveTo and Next choose a
 * piece, and LockPiece points the buffer straight into the locked tiles. Every change of piece
 * goes through Release, which relies on the position and plane count still describing what is
 * locked.
 */
#include "imaging/tiling/pix_access.h"

#include "core/base/scope_exit.h"

#include <algorithm>

namespace Orvix {

// Locking a tile changes no pixel, so it is fair to do to a const pixmap.
CPixAccess::CPixAccess(const CPixmap& pixmap, PlaneRange planes)
    : fPixmap(const_cast<CPixmap&>(pixmap)), fPlanes(planes.ClampedTo(pixmap.GetPlaneCount())) {
    fBuffer.SetPlanes(fPlanes);
    fBuffer.SetBitsPerSample(pixmap.GetBitsPerSample());
}

CPixAccess::CPixAccess(const CPixmap& pixmap, const IntRect& rect, PlaneRange planes) : CPixAccess(pixmap, planes) {
    SetRect(rect);
}

void CPixAccess::SetRect(const IntRect& rect) noexcept {
    // Must precede the change of fFirstTile, from which the tiles to unlock are worked out.
    Release();

    const IntRect inside = rect.Intersection(fPixmap.GetBounds());
    if (inside.IsEmpty()) {
        fGrid.Clear();
        return;
    }
    fFirstTile = {fPixmap.GetTileColumn(inside.left), fPixmap.GetTileRow(inside.top)};
    // With tiles 128 wide, a rectangle from x = 100 to 300 is cut at 128 and 256, into pieces 28,
    // 128 and 44 wide.
    fGrid.SetGrid(inside, IntRect::At({fPixmap.GetTileLeft(fFirstTile.x), fPixmap.GetTileTop(fFirstTile.y)},
                                      {fPixmap.GetTileWidth(), fPixmap.GetTileHeight()}));
}

bool CPixAccess::MoveTo(IntPoint position, TileFlags flags) {
    // Anything outside the grid becomes a position just beyond its edge, where there is no piece.
    position = {std::clamp(position.x, -1, fGrid.GetColumnCount()), std::clamp(position.y, -1, fGrid.GetRowCount())};
    if (position != fPosition) {
        // Release unlocks by the old position and then resets it, so the new one is stored
        // afterwards.
        Release();
        fPosition = position;
        if (HasPiece()) LockPiece(flags);
    } else if (flags.Has(kTile_Touch)) {
        Touch();
    }
    return HasPiece();
}

bool CPixAccess::Next(TileFlags flags) {
    if (fPosition.x + 1 < fGrid.GetColumnCount()) return MoveTo({fPosition.x + 1, fPosition.y}, flags);
    if (fPosition.y + 1 < fGrid.GetRowCount()) return MoveTo({0, fPosition.y + 1}, flags);
    // Parks one column past the last piece, so further calls keep returning false until a Release
    // or SetRect.
    return MoveTo({fGrid.GetColumnCount(), fGrid.GetRowCount() - 1}, flags);
}

void CPixAccess::Release() noexcept {
    // Counts down only the planes that were locked, so it also undoes a LockPiece that failed
    // midway.
    while (fLockedPlaneCount > 0) {
        fPixmap.UnlockTile(GetTile(--fLockedPlaneCount));
        fBuffer.SetPlane(fLockedPlaneCount, nullptr);
    }
    fBuffer.SetBounds({});
    fPosition = kBeforeFirst;
}

// Call it before moving on: after a Release no plane counts as locked, and nothing would be
// marked.
void CPixAccess::MarkModified() noexcept {
    for (int plane = 0; plane < fLockedPlaneCount; ++plane) {
        fPixmap.MarkTileDirty(GetTile(plane));
    }
}

void CPixAccess::Touch() noexcept {
    for (int plane = 0; plane < fLockedPlaneCount; ++plane) {
        fPixmap.TouchTile(GetTile(plane));
    }
}

TilePosition CPixAccess::GetTile(int planeIndex) const {
    return {fFirstTile.x + fPosition.x, fFirstTile.y + fPosition.y, fPlanes.first + planeIndex};
}

void CPixAccess::LockPiece(TileFlags flags) {
    ScopeExit releaseOnFailure{[this] { Release(); }};

    const IntRect piece = fGrid.GetTileRect(fPosition);
    const std::size_t bitOffset = fPixmap.GetBitOffset({fPixmap.GetTileX(piece.left), fPixmap.GetTileY(piece.top)});
    // The count rises only after a lock succeeds. If the third plane throws, the first two are
    // unlocked.
    for (; fLockedPlaneCount < fPlanes.count; ++fLockedPlaneCount) {
        // Samples may be narrower than a byte: an offset of 13 bits is 1 byte here and 5 bits in
        // the buffer's bit offset.
        fBuffer.SetPlane(fLockedPlaneCount, fPixmap.LockTile(GetTile(fLockedPlaneCount), flags) + bitOffset / CHAR_BIT);
    }
    fBuffer.SetBitOffset(static_cast<int>(bitOffset % CHAR_BIT));
    fBuffer.SetRowBytes(fPixmap.GetRowBytes());
    fBuffer.SetBounds(piece);

    releaseOnFailure.Dismiss();
}

}  // namespace Orvix
