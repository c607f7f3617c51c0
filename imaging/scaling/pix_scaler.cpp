/*
 * Keeps a table of weights for each axis and uses it to scale any part of the destination
 * rectangle. SetRects builds the tables, GetSourceRect reads from them which pixels a part needs,
 * and ScaleRect opens both regions and runs the resampler over their planes in the sample type
 * that the kind selects.
 */
#include "imaging/scaling/pix_scaler.h"

#include "core/base/scope_exit.h"
#include "imaging/scaling/plane_resampler.h"
#include "imaging/tiling/pix_region.h"

#include <algorithm>
#include <cstdint>

namespace Orvix {

namespace {

/// Calls `action` with a value of the kind's type.
template <class Action>
auto WithSampleType(SampleKind kind, Action action) {
    // The value only carries its type, and every action must return the same type for each of the
    // three.
    if (kind == SampleKind::UInt8) return action(std::uint8_t{});
    if (kind == SampleKind::UInt16) return action(std::uint16_t{});
    return action(float{});
}

}  // namespace

void CPixScaler::Clear() {
    CPixProcess::Clear();
    fDestinationRect = {};
    fSourceRect = {};
    fAcross = {};
    fDown = {};
}

void CPixScaler::SetRects(const IntRect& destinationRect, const IntRect& sourceRect) {
    if (destinationRect == fDestinationRect && sourceRect == fSourceRect) return;

    // Runs on an empty rectangle and when building a table throws, so tables and rectangles never
    // disagree. Clear is virtual, so a derived class drops its own state too.
    ScopeExit clear{[this] { Clear(); }};
    if (destinationRect.IsEmpty() || sourceRect.IsEmpty()) return;
    fAcross = {destinationRect.GetWidth(), sourceRect.GetWidth()};
    fDown = {destinationRect.GetHeight(), sourceRect.GetHeight()};
    fDestinationRect = destinationRect;
    fSourceRect = sourceRect;
    clear.Dismiss();
}

// Entries rise along each axis, so the first and last ones bound all the samples. If 5 columns
// starting at x = 10 become 2, the second column has samples 2 to 4 and needs x from 12 up to, but
// not including, 15.
IntRect CPixScaler::GetSourceRect(const IntRect& part) const {
    const IntRect entries = part.OffsetBy(-fDestinationRect.GetTopLeft());
    const auto columns = fAcross.GetEntries();
    const auto rows = fDown.GetEntries();
    const IntRect samples{columns[entries.left].first, rows[entries.top].first, columns[entries.right - 1].last + 1,
                          rows[entries.bottom - 1].last + 1};
    return samples.OffsetBy(fSourceRect.GetTopLeft());
}

bool CPixScaler::HasDepthOf(const CPixmap& pixmap) const {
    return pixmap.GetBitsPerSample() ==
           WithSampleType(fKind, [](auto sample) { return int{sizeof sample * CHAR_BIT}; });
}

void CPixScaler::ScaleRect(CPixmap& destination, const CPixmap& source, const IntRect& part,
                           PlaneRange destinationPlanes, PlaneRange sourcePlanes) const {
    CPixRegion to{destination, part, destinationPlanes};
    const CPixRegion from{source, GetSourceRect(part), sourcePlanes};
    WithSampleType(fKind, [&]<class Sample>(Sample) { ScalePlanes<Sample>(to.GetBuffer(), from.GetBuffer()); });
    // Marking and flushing wait until all planes are written; an exception before that skips both.
    to.MarkModified();
    to.Flush();
}

template <class Sample>
void CPixScaler::ScalePlanes(const CPixelBuffer& destination, const CPixelBuffer& source) const {
    // The tables count from the destination rectangle's corner: with that at x = 100, a part at x
    // = 228 begins at entry 128.
    const IntPoint offset = destination.GetBounds().GetTopLeft() - fDestinationRect.GetTopLeft();
    CPlaneResampler<Sample> resampler{destination, source, fAcross, fDown, offset};
    for (int plane = std::min(destination.GetPlaneCount(), source.GetPlaneCount()) - 1; plane >= 0; --plane) {
        resampler.Resample(plane);
    }
}

}  // namespace Orvix
