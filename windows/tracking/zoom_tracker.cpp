/*
 * Keeps a striped frame on top of a pane during a drag. Each step puts the new band into fBand and
 * redraws the pane where the old or the new one lies; the view's drawing comes back through
 * DrawTree here, which adds the band last. Idle steps only shift the stripes.
 */
#include "windows/tracking/zoom_tracker.h"

#include "core/time/clock.h"
#include "drawing/ports/port_state.h"
#include "windows/views/context.h"
#include "windows/views/pane.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

constexpr Pattern kStripes{{0x87, 0xC3, 0xE1, 0xF0, 0x78, 0x3C, 0x1E, 0x0F}};
constexpr double kPhaseSeconds = 0.05;
constexpr Insets kBandWidth = Insets::Uniform(1);
/// A band that is cut off this far outside what is drawn shows no false edge.
constexpr std::int32_t kCutMargin = 2;

// The phase must stay below the number of rows, which the remainder in TrackStep4 ensures. At
// phase 2, row 2 comes first.
CFill MakeStripes(int phase) {
    Pattern pattern = kStripes;
    std::ranges::rotate(pattern.rows, pattern.rows.begin() + phase);
    return CFill{pattern};
}

// Both end pixels belong to the span, in either order: from 10 to 14 it is 5 wide, and without
// movement 1.
RealRect SpanPixels(RealPoint a, RealPoint b) {
    return RealRect::At(a, {1, 1}).Union(RealRect::At(b, {1, 1}));
}

}  // namespace

CZoomTracker::CZoomTracker(CPane& pane, TrackerOptions options) : CTracker(pane, options), fPhaseTime(GetTickTime()) {}

bool CZoomTracker::TrackStart() {
    fBand = RealRect::At(GetStartEvent().fPoint, {});
    fBandShown = true;
    return true;
}

bool CZoomTracker::TrackStep1(bool /*moved*/, bool /*modifiersChanged*/) {
    const RealRect old = std::exchange(fBand, SpanPixels(GetStartEvent().fPoint, GetCurrentEvent().fPoint));
    if (fBand != old) RedrawPane(TruncToIntRect(old.Union(fBand)));
    return true;
}

bool CZoomTracker::TrackStep4(double time) {
    if (time - fPhaseTime < kPhaseSeconds) return true;
    fPhase = (fPhase + 1) % kPatternSize;
    fPhaseTime = time;

    CSystemPort& port = *GetContext();
    const CPortState restore{port};
    port.SetClip(GetViewClip());
    // The band covers the same pixels as before, so the pane beneath need not be drawn again.
    DrawBand({port, GetViewClip()});
    return true;
}

void CZoomTracker::TrackEnd(bool /*cancelled*/) {
    // Must come before the redraw, which would otherwise paint the band again through DrawTree.
    // fBand itself stays for GetZoomRect.
    fBandShown = false;
    RedrawPane(GetZoomRect());
}

void CZoomTracker::DrawTree(const CDrawArea& area) {
    CTracker::DrawTree(area);
    DrawBand(area);
}

void CZoomTracker::DrawBand(const CDrawArea& area) const {
    const IntRect band = GetZoomRect().Intersection(area.GetBounds().InsetBy(-kCutMargin, -kCutMargin));
    if (fBandShown && !band.IsEmpty()) area.GetPort().FillFrame(band, kBandWidth, MakeStripes(fPhase));
}

void CZoomTracker::RedrawPane(const IntRect& rect) {
    const CRegion region = CRegion{rect.Intersection(GetViewClip().GetBounds())} & GetViewClip();
    if (region.IsEmpty()) return;

    CSystemPort& port = *GetContext();
    const CPortState restore{port};
    port.SetClip(region);
    GetView()->DrawTree({port, region});
}

}  // namespace Orvix
