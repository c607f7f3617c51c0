/*
 * Runs row kernels over the pieces that CPixLoop finds. Each operation adds its pixmaps to a loop,
 * and ModifyPieces runs the kernel and marks the destination's tile while the loop still stands on
 * it. When the loop refuses a rectangle, nothing is changed and the caller is not told.
 */
#include "imaging/tiling/rect_operations.h"

#include "imaging/kernels/row_kernels.h"
#include "imaging/tiling/pix_loop.h"

#include <vector>

namespace Orvix {

namespace {

// These are positions in the loop, so the destination has to be added first.
constexpr int kDestination = 0;
constexpr int kSource = 1;

/// Runs a kernel that changes the destination's buffer on every piece.
template <class Kernel>
void ModifyPieces(CPixLoop& loop, Kernel kernel) {
    loop.Run([&](CPixLoop& pieces) {
        kernel(pieces.GetBuffer(kDestination));
        pieces.MarkModified(kDestination);
        return true;
    });
}

}  // namespace

void CopyPixmapRect(CPixmap& destination, const CPixmap& source, const IntRect& destinationRect,
                    const IntRect& sourceRect, PlaneRange destinationPlanes, PlaneRange sourcePlanes) {
    CPixLoop loop;
    if (!loop.Add(destination, destinationRect, destinationPlanes)) return;
    if (!loop.Add(source, sourceRect, sourcePlanes)) return;
    ModifyPieces(loop, [&](const CPixelBuffer& piece) { CopyRows(piece, loop.GetBuffer(kSource)); });
}

void FillPixmapRect(CPixmap& pixmap, const IntRect& rect, std::span<const std::uint32_t> values, PlaneRange planes) {
    // If the loop takes no pixmap, Run returns before the step could ask for a buffer.
    CPixLoop loop{pixmap, rect, planes};
    ModifyPieces(loop, [values](const CPixelBuffer& piece) { FillRows(piece, values); });
}

void FillPixmapRectUniform(CPixmap& pixmap, const IntRect& rect, std::uint32_t value, PlaneRange planes) {
    // One value for each plane of the pixmap is enough for any range of them.
    FillPixmapRect(pixmap, rect, std::vector<std::uint32_t>(pixmap.GetPlaneCount(), value), planes);
}

void InvertPixmapRect(CPixmap& pixmap, const IntRect& rect, PlaneRange planes) {
    CPixLoop loop{pixmap, rect, planes};
    ModifyPieces(loop, InvertRows);
}

}  // namespace Orvix
