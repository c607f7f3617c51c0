/*
 * Stores each axis of a cut area as a few lengths and computes tile edges from them on demand.
 * SetGrid reduces both axes to Cut, and GetTileRect adds the origin back to the edges.
 */
#include "imaging/tiling/pix_grid.h"

#include <algorithm>

namespace Orvix {

void CPixGrid::Clear() {
    fOrigin = {};
    fColumns = {};
    fRows = {};
}

void CPixGrid::SetGrid(const IntRect& area, const IntRect& tile) {
    fOrigin = area.GetTopLeft();
    fColumns = Axis::Cut(area.GetWidth(), tile.left - area.left, tile.GetWidth());
    fRows = Axis::Cut(area.GetHeight(), tile.top - area.top, tile.GetHeight());
}

IntRect CPixGrid::GetTileRect(IntPoint tile) const {
    const IntRect inArea{fColumns.GetEdge(tile.x), fRows.GetEdge(tile.y), fColumns.GetEdge(tile.x + 1),
                         fRows.GetEdge(tile.y + 1)};
    return inArea.OffsetBy(fOrigin);
}

CPixGrid::Axis CPixGrid::Axis::Cut(int length, int lineOffset, int tileLength) {
    if (length < 1) return {};
    tileLength = std::max(tileLength, 1);

    // The remainder keeps the sign of the offset, and a line at 0 cuts nothing, so both cases move
    // up one tile. For length 300, offset -100 and tiles of 128, the first line is at 28 and the
    // edges are 0, 28, 156, 284 and 300.
    int firstLine = lineOffset % tileLength;
    if (firstLine < 1) firstLine += tileLength;
    // The 1 subtracted keeps a line that falls exactly on the far end from adding an empty tile.
    const int lineCount = firstLine < length ? 1 + (length - firstLine - 1) / tileLength : 0;
    return {
        .length = length, .count = lineCount + 1, .firstLength = std::min(firstLine, length), .tileLength = tileLength};
}

int CPixGrid::Axis::GetEdge(int index) const {
    if (index <= 0) return 0;
    return index < count ? firstLength + (index - 1) * tileLength : length;
}

bool CPixGrid::Axis::CutsLike(const Axis& other) const {
    // With one or two tiles, the total and the first length already settle every edge.
    const bool hasInnerTiles = count > 2;
    return length == other.length && count == other.count && firstLength == other.firstLength &&
           (!hasInnerTiles || tileLength == other.tileLength);
}

}  // namespace Orvix
