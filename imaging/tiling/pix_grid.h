#pragma once

#include "core/geometry/rect.h"

namespace Orvix {

/// An area cut into tiles along evenly spaced lines; the tiles at its edges may be smaller than the others.
/// A tile is named by its column (x) and row (y).
class CPixGrid {
public:
    virtual ~CPixGrid() = default;

    virtual void Clear();
    /// The lines run along the edges of `tile`, which may lie anywhere.
    virtual void SetGrid(const IntRect& area, const IntRect& tile);
    /// The lines begin at the area's top-left.
    void SetGrid(const IntRect& area, IntPoint tileSize) { SetGrid(area, IntRect::At(area.GetTopLeft(), tileSize)); }
    /// Moves the area together with its lines.
    void SetOrigin(IntPoint origin) { fOrigin = origin; }

    IntRect GetArea() const { return IntRect::At(fOrigin, {fColumns.length, fRows.length}); }
    int GetColumnCount() const { return fColumns.count; }
    int GetRowCount() const { return fRows.count; }
    IntRect GetAllTiles() const { return {0, 0, fColumns.count, fRows.count}; }
    IntRect GetTileRect(IntPoint tile) const;

    /// Whether the two areas, laid on one another, are cut into the same pieces.
    bool CutsLike(const CPixGrid& other) const {
        return fColumns.CutsLike(other.fColumns) && fRows.CutsLike(other.fRows);
    }

private:
    struct Axis {
        static Axis Cut(int length, int lineOffset, int tileLength);

        /// Where a tile begins, from the start of the area; the area's length for the one past the last.
        int GetEdge(int index) const;
        bool CutsLike(const Axis& other) const;

        int length = 0;
        int count = 0;
        int firstLength = 0;
        int tileLength = 0;
    };

    IntPoint fOrigin;
    Axis fColumns;
    Axis fRows;
};

}  // namespace Orvix
