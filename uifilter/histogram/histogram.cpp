/*
 * Draws the bins of a PHistogramData as vertical lines and then marks the whole stops in red.
 * OnDraw uses DrawHistogram for the pane itself, and DrawBehindCurve uses it dimmed and without
 * erasing.
 */
#include "uifilter/histogram/histogram.h"

#include "drawing/ports/system_port.h"
#include "drawing/regions/draw_area.h"
#include "drawing/values/pen.h"

#include <cmath>
#include <numbers>

namespace Project {

using namespace Orvix;

namespace {

constexpr CColor kBarColor{0, 0, 0};
constexpr CColor kDimmedBarColor{160, 160, 160};
constexpr CColor kStopTickColor{204, 51, 51};
constexpr int kStopTickHeight = 10;

}  // namespace

PHistogram::PHistogram(CView& parent, const CViewBuildContext& context) : CPane(parent, context) {}

void PHistogram::OnDraw(const CDrawArea& area) {
    DrawHistogram(GetBounds(), area.GetPort(), !IsEnabled());
}

void PHistogram::DrawHistogram(const IntRect& bounds, CSystemPort& port, bool dimmed, bool erase) {
    const int height = bounds.GetHeight();
    const int bottom = bounds.top + height;
    port.SetPen(CPen{dimmed ? kDimmedBarColor : kBarColor});
    if (erase) port.EraseRect(bounds);

    // An empty histogram has no peak, and so no bars.
    const int peak = fData.GetPeak();
    // The tallest bin fills the height: with a height of 100 and a peak of 500, a bin of 250 gets
    // 50.
    const float scale = peak > 0 ? static_cast<float>(height) / static_cast<float>(peak) : 0.0f;
    for (int i = 0; i < PHistogramData::kBinCount; ++i) {
        // Reversing changes which bin is read, not where it is drawn: column 0 then shows the last
        // bin. Columns are one unit apart whatever the width of the bounds.
        const int bin = fReversed ? PHistogramData::kLastBin - i : i;
        const int length = static_cast<int>(scale * static_cast<float>(fData.GetBin(bin)));
        port.DrawLine({bounds.left + i, bottom - length}, {bounds.left + i, bottom});
    }

    port.SetPen(CPen{kStopTickColor});
    const PHistogramData::Ranges ranges = fData.GetRanges();
    for (int stop = ranges.lowestStop; stop <= ranges.highestStop; ++stop) {
        // The axis is in natural logarithms, so stop n lies at n ln 2. With logMinimum -1.386 and
        // scale 40, stop 0 gives x = 55.
        const float logStop = static_cast<float>(stop) * std::numbers::ln2_v<float>;
        const int x = static_cast<int>((logStop - ranges.logMinimum) * ranges.scale);
        port.MoveTo({bounds.left + x + 1, bottom});
        port.LineBy({0, -kStopTickHeight});
    }
}

}  // namespace Project
