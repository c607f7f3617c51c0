#pragma once

#include "imaging/pixmaps/pixel_buffer.h"
#include "imaging/pixmaps/pixmap.h"
#include "imaging/tiling/pix_grid.h"

namespace Orvix {

/// Walks a rectangle of a borrowed pixmap in pieces, one for each tile that it touches, and keeps the current piece's
/// tiles locked. It serves readers and writers alike: whoever passes a const pixmap must not write.
class CPixAccess {
public:
    explicit CPixAccess(const CPixmap& pixmap, PlaneRange planes = kAllPlanes);
    CPixAccess(const CPixmap& pixmap, const IntRect& rect, PlaneRange planes = kAllPlanes);
    CPixAccess(const CPixAccess&) = delete;
    CPixAccess& operator=(const CPixAccess&) = delete;
    ~CPixAccess() { Release(); }

    CPixmap& GetPixmap() const { return fPixmap; }
    PlaneRange GetPlanes() const { return fPlanes; }

    /// Clips the rectangle to the pixmap, and starts over before the first piece.
    void SetRect(const IntRect& rect) noexcept;
    void Clear() noexcept { SetRect({}); }
    IntRect GetRect() const { return fGrid.GetArea(); }
    /// How the tiles cut the rectangle into pieces.
    const CPixGrid& GetGrid() const { return fGrid; }
    bool IsInOneTile() const { return fGrid.GetColumnCount() == 1 && fGrid.GetRowCount() == 1; }

    /// Goes to a column and row of the grid; false when there is no such piece. When it throws, it has released.
    bool MoveTo(IntPoint position, TileFlags flags);
    /// Row by row.
    bool Next(TileFlags flags);
    /// Unlocks, and goes back to before the first piece.
    void Release() noexcept;

    /// In global coordinates; empty when there is no current piece.
    IntRect GetPiece() const { return fBuffer.GetBounds(); }
    /// The pixels of the current piece.
    const CPixelBuffer& GetBuffer() const { return fBuffer; }

    /// Must follow a change to the current piece's pixels.
    void MarkModified() noexcept;
    void Touch() noexcept;

private:
    static constexpr IntPoint kBeforeFirst{-1, 0};

    bool HasPiece() const { return fGrid.GetAllTiles().Contains(fPosition); }
    TilePosition GetTile(int planeIndex) const;
    void LockPiece(TileFlags flags);

    CPixmap& fPixmap;
    PlaneRange fPlanes;
    CPixGrid fGrid;
    /// The pixmap's column and row of the grid's first piece.
    IntPoint fFirstTile;
    IntPoint fPosition = kBeforeFirst;
    int fLockedPlaneCount = 0;
    CPixelBuffer fBuffer;
};

}  // namespace Orvix
