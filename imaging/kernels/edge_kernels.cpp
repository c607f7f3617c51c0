/*
 * Fills the margin row by row, with coordinates first shifted so that the buffer's top-left corner
 * is 0, 0. Rows above and below the inside part are treated whole, the others only at their two
 * sides.
 */
#include "imaging/kernels/edge_kernels.h"

#include "imaging/kernels/sample_rows.h"

#include <algorithm>

namespace Orvix {

namespace {

IntRect ToLocal(const CPixelBuffer& buffer, const IntRect& rect) {
    return rect.OffsetBy(-buffer.GetBounds().GetTopLeft());
}

template <class Sample>
void FillSides(std::span<Sample> row, const IntRect& kept, Sample left, Sample right) {
    std::ranges::fill(row.first(kept.left), left);
    std::ranges::fill(row.subspan(kept.right), right);
}

}  // namespace

void FillEdgesConstant(const CPixelBuffer& buffer, const IntRect& inside) {
    ForEachRow(buffer, [kept = ToLocal(buffer, inside)]<class Sample>(std::span<Sample> row, int, int y) {
        if (kept.top <= y && y < kept.bottom) {
            FillSides(row, kept, Sample{}, Sample{});
        } else {
            std::ranges::fill(row, Sample{});
        }
    });
}

void FillEdgesReplicate(const CPixelBuffer& buffer, const IntRect& inside) {
    ForEachRow(buffer, [&, kept = ToLocal(buffer, inside)]<class Sample>(std::span<Sample> row, int plane, int y) {
        // With rows 2 to 4 kept, row 0 takes row 2 and row 7 takes row 4. Kept columns of inside
        // rows are never written, so the order of rows does not matter.
        const int nearestY = std::clamp(y, kept.top, kept.bottom - 1);
        if (nearestY != y) {
            const std::span<Sample> nearest = buffer.GetRow<Sample>(plane, nearestY);
            std::ranges::copy(nearest.subspan(kept.left, kept.GetWidth()), row.begin() + kept.left);
        }
        // This must follow the copy, as the sides repeat the row's own outermost kept samples;
        // corners thus get the nearest corner sample.
        FillSides(row, kept, row[kept.left], row[kept.right - 1]);
    });
}

}  // namespace Orvix
