/*
 * Shows a document at one zoom factor for both axes and turns clicks, rubber bands and Alt with
 * the wheel into zooming, and Space with a drag into panning. Most changes go through SetZoom,
 * which clamps to the effective limits, rescales through CScalePane and then calls OnZoomChanged.
 * Where the scale is set without SetZoom, fZoom is copied back from GetScale, so the two must be
 * kept equal. ClampZoomLimits derives the effective limits from the requested ones and the
 * document's size, and must run again when the resolution changes.
 */
#include "panes/scrolling/zoom_pane.h"

#include "controls/buttons/system_button.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "layout/readers/property_readers.h"
#include "panes/scrolling/zoom_steps.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/tracking/panner.h"
#include "windows/tracking/zoom_tracker.h"

#include <algorithm>
#include <cmath>

namespace Orvix {
namespace {

constexpr RealPoint kCentre{0.5, 0.5};
// One sixteenth and sixteen times, used when the layout gives no limits of its own.
constexpr double kDefaultZoomMinimum = 0.0625;
constexpr double kDefaultZoomMaximum = 16.0;
/// The largest content, in pixels, of a view with small coordinates, and of one with big coordinates.
constexpr std::int32_t kSmallCoordinateLimit = 32000;
// Two such lengths add up to 2^31 - 2, which still fits a signed 32-bit integer.
constexpr std::int32_t kBigCoordinateLimit = (1 << 30) - 1;
/// A rubber band no larger than this, on both axes, counts as a click.
constexpr std::int32_t kClickBandSize = 4;
constexpr TrackerOptions kZoomTracking = kTracker_AutoScroll | kTracker_IdleSteps | kTracker_KeepInside;
constexpr CColor kInteriorColor{0x00FFFFFF};
constexpr CColor kDocumentLineColor{0x00000000};

}  // namespace

CZoomPane::CZoomPane(CView& parent, const CViewBuildContext& context) : CScalePane(parent, context) {
    FinishConstruction(ReadZoom(context, 1.0), ReadZoomMin(context, kDefaultZoomMinimum),
                       ReadZoomMax(context, kDefaultZoomMaximum));
}

CZoomPane::CZoomPane(CView& parent, const CViewBuildContext& context, IntPoint documentSize, RealPoint resolution,
                     double zoom, double zoomMinimum, double zoomMaximum)
    : CScalePane(parent, context, documentSize, {zoom, zoom}, resolution) {
    FinishConstruction(zoom, zoomMinimum, zoomMaximum);
}

// The pane may go while the mouse is still over it; without this the Space key would stay
// suspended for system buttons.
CZoomPane::~CZoomPane() {
    ResumeSpaceKey();
}

// Without parts, the view would never ask for the inside and the outside of the document.
void CZoomPane::FinishConstruction(double zoom, double zoomMinimum, double zoomMaximum) {
    fZoom = zoom;
    // The effective limits start at the requested ones, so they hold usable values until
    // ClampZoomLimits narrows them.
    fZoomMinimum = fEffectiveMinimum = zoomMinimum;
    fZoomMaximum = fEffectiveMaximum = zoomMaximum;
    SetDrawParts(true);
    // Called by hand because a virtual call from the base constructor does not reach this
    // override, and fFittedRect would stay unset.
    OnScaleComputed();
    // Comes last, as it may change the zoom and so needs all the fields above.
    ClampZoomLimits();
}

// ---- Zoom ----

void CZoomPane::SetZoom(double zoom, std::optional<RealPoint> anchor) {
    if (zoom < fEffectiveMinimum) {
        zoom = fEffectiveMinimum;
    } else if (zoom > fEffectiveMaximum) {
        zoom = fEffectiveMaximum;
    }
    // Tested after clamping, so a request beyond a limit does nothing when the zoom already stands
    // at that limit.
    if (zoom == fZoom) return;

    // Stored before the scale is computed, so that code run on the way sees the new zoom.
    fZoom = zoom;
    ComputeScale({.scale = RealPoint{zoom, zoom}}, anchor, kCentre, KeepValue);
    OnZoomChanged();
}

// The next step may lie beyond the maximum; SetZoom then stops at the maximum itself.
void CZoomPane::ZoomIn(std::optional<RealPoint> anchor) {
    if (fEffectiveMaximum > fZoom) SetZoom(NextZoomIn(fZoom), anchor);
}

void CZoomPane::ZoomOut(std::optional<RealPoint> anchor) {
    if (fZoom > fEffectiveMinimum) SetZoom(NextZoomOut(fZoom), anchor);
}

// Returns the zoom unchanged at the limit. OnWheel2 also uses this as the upper neighbour for its
// finer steps.
double CZoomPane::NextZoomIn(double zoom) const {
    return zoom >= fEffectiveMaximum ? zoom : GetZoomStepAbove(zoom);
}

double CZoomPane::NextZoomOut(double zoom) const {
    return zoom <= fEffectiveMinimum ? zoom : GetZoomStepBelow(zoom);
}

void CZoomPane::ClampZoomLimits() {
    const DocumentScale& document = GetDocumentScale();
    const std::int32_t limit = IsSmallCoordinates() ? kSmallCoordinateLimit : kBigCoordinateLimit;
    // Limits can only be narrowed here. For a document 4000 by 500 pixels at zoom 1, a limit of
    // 32000 allows 8 and 64; the smaller, 8, replaces a requested maximum of 16. The requested
    // values stay in their own fields for the next calculation.
    fEffectiveMinimum = std::max(fZoomMinimum, document.GetLargerPixelFitScale(1));
    fEffectiveMaximum = std::min(fZoomMaximum, document.GetSmallerPixelFitScale(limit));
    // Setting the current zoom again pulls it inside the new limits, and does nothing if it is
    // already there.
    SetZoom(fZoom, std::nullopt);
}

double CZoomPane::GetFitZoom() const {
    const RealPoint fits = GetDocumentScale().GetPixelFitScales(GetAvailableSize());
    // The smaller factor lets the whole document fit on both axes.
    return std::min(fits.x, fits.y);
}

void CZoomPane::ZoomToRect(const IntRect& pixels, bool doNotEnlarge) {
    // Also keeps the divisions below from dividing by a width or height of zero.
    if (pixels.IsEmpty()) return;

    const RealPoint centre{std::floor(pixels.left + 0.5 * pixels.GetWidth()),
                           std::floor(pixels.top + 0.5 * pixels.GetHeight())};
    const RealPoint fits = GetDocumentScale().GetPixelFitScales(GetAvailableSize());
    const IntPoint content = GetContentFrame().GetSize();
    // The zoom that fits the whole document is raised by the share of it that the rectangle takes.
    // With a content of 800 at zoom 2 and 600 pixels available, the fit is 1.5; a rectangle 200
    // wide makes that 6.
    const double zoomX = fits.x * (static_cast<double>(content.x) / pixels.GetWidth());
    const double zoomY = fits.y * (static_cast<double>(content.y) / pixels.GetHeight());
    const double zoom = std::min(zoomX, zoomY);
    // Leaves the zoom as it is instead of going to 1.0.
    if (doNotEnlarge && zoom > 1.0) return;
    // The centre is converted while the old scale still holds, since the rectangle was measured in
    // its pixels.
    SetZoom(zoom, PixelToDocument(centre));
}

void CZoomPane::ZoomToFitAll() {
    // The content frame as the rectangle makes both ratios 1, so the result is the same as
    // GetFitZoom, subject to the limits.
    ZoomToRect(GetContentFrame(), false);
}

void CZoomPane::ZoomToFitNoEnlarge() {
    ZoomToRect(GetContentFrame(), true);
}

void CZoomPane::ZoomToFit(bool doNotEnlarge) {
    CScalePane::ZoomToFit(doNotEnlarge);
    // The base class chose the scale without SetZoom, so the zoom has to be read back.
    fZoom = GetScale().x;
    OnZoomChanged();
}

void CZoomPane::SetPrintSize(bool on) {
    if (on == fPrintSize) return;

    fPrintSize = on;
    // On a display taken as 72 pixels per inch, the document then shows at its physical size.
    constexpr RealPoint kPrintResolution{72.0, 72.0};
    // Turning the print size on or off both start again from scale 1.0; an earlier zoom is not
    // restored.
    ComputeScale({.scale = RealPoint{1.0, 1.0}, .localResolution = on ? kPrintResolution : GetBaseResolution()},
                 std::nullopt, kCentre, KeepValue);
    fZoom = GetScale().x;
    OnZoomChanged();
    // The new resolution changes the document's size in pixels and with it the limits. If this
    // moves the zoom, OnZoomChanged runs a second time.
    ClampZoomLimits();
}

void CZoomPane::ZoomToActualPixels() {
    // Comes first because it resets the scale when the print size was on. When it was off this
    // returns at once, and SetZoom does the work.
    SetPrintSize(false);
    SetZoom(1.0, std::nullopt);
}

void CZoomPane::OnScaleComputed() {
    fFittedRect = FitWithinKeepingAspect(GetContentFrame().GetSize(), GetViewBounds().GetSize());
}

// ---- The mouse ----

bool CZoomPane::IsSpaceTakenByButton() const {
    // A focused system button reacts to Space itself, so the pane leaves the key to it unless the
    // buttons have been suspended.
    return !fSpaceSuspended && dynamic_cast<CSystemButton*>(CurrentTarget()) != nullptr;
}

void CZoomPane::OnMouseEnter(const CEventInfo& /*event*/) {
    // The flag pairs each suspension with one resumption, even if a second enter arrives without a
    // leave.
    if (fSpaceSuspended) return;
    fSpaceSuspended = true;
    CSystemButton::SuspendSpaceKey();
}

void CZoomPane::OnMouseLeave() {
    ResumeSpaceKey();
}

void CZoomPane::ResumeSpaceKey() {
    // Both leaving and destruction call this, so it must be harmless when nothing is suspended.
    if (!fSpaceSuspended) return;
    fSpaceSuspended = false;
    CSystemButton::ResumeSpaceKey();
}

void CZoomPane::AdjustCursor(const CEventInfo& event) {
    const CModifierKeys keys = event.fModifiers;
    // Alt is tested first, so Alt with Command shows the zoom-out cursor, in line with what
    // TrackZoom does for those keys.
    if (keys.Has(kModifier_Alt)) {
        GetZoomOutCursor().Show();
    } else if (keys.HasAny(kModifier_Ctrl | kModifier_Command)) {
        GetZoomInCursor().Show();
    } else if (keys.Has(kModifier_Space) && !IsSpaceTakenByButton()) {
        GetHandCursor().Show();
    } else {
        GetCrossCursor().Show();
    }
}

void CZoomPane::OnPrimaryDown(const CMouseEventInfo& press) {
    if (!IsUsable()) return;
    const CModifierKeys keys = press.fModifiers;
    // The zoom keys win over Space; Space pans only when no focused button claims it.
    if (keys.HasAny(kModifier_Command | kModifier_Alt)) {
        TrackZoom(press, keys.Has(kModifier_Alt));
    } else if (keys.Has(kModifier_Space) && !IsSpaceTakenByButton()) {
        TrackPan(press);
    } else {
        OnPlainClick(press);
    }
}

void CZoomPane::TrackZoom(const CMouseEventInfo& press, bool zoomOut) {
    // Zooming out acts at once on the press; only zooming in waits for a rubber band.
    if (zoomOut) {
        ZoomOut(PixelToDocument(press.fPoint));
        return;
    }

    // The pane may be destroyed while the tracker runs, so no member may be touched before this
    // reference has been checked.
    const WeakRef self{this};
    CZoomTracker tracker{*this, kZoomTracking};
    tracker.Run(press);
    if (!self) return;

    const IntRect band = tracker.GetZoomRect();
    // One long side is enough: a band of 5 by 1 zooms to the rectangle, one of 4 by 4 zooms in a
    // step at the point pressed.
    if (!band.IsEmpty() && (band.GetWidth() > kClickBandSize || band.GetHeight() > kClickBandSize)) {
        ZoomToRect(band, false);
    } else {
        ZoomIn(PixelToDocument(press.fPoint));
    }
}

void CZoomPane::TrackPan(const CMouseEventInfo& press) {
    CPanner panner{*this, kPan_BothAxes};
    GetClosedHandCursor().Show();
    panner.Run(press);
}

bool CZoomPane::OnWheel2(const CEventInfo& event, WheelAxis axis, std::int32_t amount) {
    // Without Alt, or in a disabled or inactive pane, the wheel keeps its ordinary meaning in the
    // base class.
    if (!event.fModifiers.Has(kModifier_Alt) || !IsEnabled() || !IsActive()) {
        return CScalePane::OnWheel2(event, axis, amount);
    }

    // This modifier chooses whole zoom steps; otherwise the wheel moves by a tenth. In both cases
    // a negative amount zooms in.
    if (event.fModifiers.Has(kModifier_DragFlag)) {
        if (amount > 0) ZoomOut(std::nullopt);
        if (amount < 0) ZoomIn(std::nullopt);
    } else if (amount != 0) {
        // Handed over as functions so that the neighbouring steps respect the effective limits.
        const auto above = [this](double zoom) { return NextZoomIn(zoom); };
        const auto below = [this](double zoom) { return NextZoomOut(zoom); };
        SetZoom(MoveZoomByATenth(fZoom, amount < 0, above, below), std::nullopt);
    }
    // Alt with the wheel is consumed even for an amount of 0, so it does not scroll the pane as
    // well.
    return true;
}

// ---- Drawing ----

void CZoomPane::OnDrawInside(const CDrawArea& area) {
    area.GetPort().FillRegionWith(area.GetRegion(), CFill{kInteriorColor});
}

void CZoomPane::OnDrawOutside(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    // The fill must come before the outline, which lies in the same outside area.
    port.FillRegionWith(area.GetRegion(), TheDrawTools()->GetWorkspaceFill());
    const IntRect content = GetContentFrame();
    if (content.IsEmpty()) return;

    // A pen hangs below and to the right of the outline that it follows.
    const IntRect line = content.InsetBy(-1, -1);
    // For a content of 10, 10, 110, 60 this passes 9, 9, 110, 60. The pen's own pixel at the right
    // and bottom then falls just outside the content, as it does at the left and top.
    port.FrameRectWith({line.left, line.top, line.right - 1, line.bottom - 1}, CPen{kDocumentLineColor});
}

}  // namespace Orvix
