/*
 * Shows a document in units of its own by keeping two things in step: the DocumentScale stored
 * here and the content frame of the base pane. Once the pane is built, changes of scale or
 * resolution run through ComputeScale, which merges the change, lets fitting override the scale,
 * stores the result and then resizes the content frame with ZoomBounds. The conversions between
 * pixels and document read just the view bounds and the content frame, so both must describe the
 * same state. An axis that does not scroll takes its view bounds from the content frame instead.
 */
#include "panes/scrolling/scale_pane.h"

#include "core/base/numbers.h"
#include "drawing/regions/region.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

constexpr RealPoint kCentre{0.5, 0.5};

std::int32_t ReadCushion(const CViewBuildContext& context) {
    // A negative cushion counts as none, since it would make the available area larger than the
    // bounds.
    return std::max(ReadFitInViewCushion(context, 0), 0);
}

std::int32_t ClampInto(std::int32_t value, std::int32_t low, std::int32_t high) {
    // The low end is applied last, so it wins when the range is empty: 5 clamped into 0 to -1
    // gives 0.
    return std::max(low, std::min(value, high));
}

}  // namespace

/// What the builder form reads, before the pane exists.
struct CScalePane::LayoutScale {
    explicit LayoutScale(const CViewBuildContext& context)
        : documentSize{ReadViewBoundsWidth(context, 0), ReadViewBoundsHeight(context, 0)},
          scale{ReadScaleX(context, 1.0), ReadScaleY(context, 1.0)},
          baseResolution{ReadBaseResolutionX(context, 72.0), ReadBaseResolutionY(context, 72.0)},
          localResolution{ReadLocalResolutionX(context, 72.0), ReadLocalResolutionY(context, 72.0)},
          fit(ReadFitInView(context, false)) {}

    // The base constructor needs this size before fDocument exists. 200 units at local 144, base
    // 72 and scale 0.5 give 200 pixels.
    IntPoint GetContentSize() const {
        return {RoundToPixel(documentSize.x * localResolution.x / baseResolution.x * scale.x),
                RoundToPixel(documentSize.y * localResolution.y / baseResolution.y * scale.y)};
    }

    IntPoint documentSize;
    RealPoint scale;
    RealPoint baseResolution;
    RealPoint localResolution;
    bool fit;
};

// The temporary holding the properties lives until the delegated constructor has finished, so that
// one can take it by reference.
CScalePane::CScalePane(CView& parent, const CViewBuildContext& context)
    : CScalePane(parent, context, LayoutScale{context}) {}

CScalePane::CScalePane(CView& parent, const CViewBuildContext& context, const LayoutScale& layout)
    : CScrollPane(parent, context, ReadFrameInterior(context, &parent), ReadViewOptions(context),
                  ReadViewBinding(context), layout.GetContentSize(), ReadViewId(context, {})),
      fFitCushion(ReadCushion(context)) {
    // Starting from the content frame, with scale 1 and equal resolutions, leaves units equal to
    // pixels on an axis that does not scroll.
    DocumentScale document{.viewBounds = GetContentFrame()};
    if (IsXScrollable()) {
        document.viewBounds.left = 0;
        document.viewBounds.right = layout.documentSize.x;
        document.scale.x = layout.scale.x;
        document.baseResolution.x = layout.baseResolution.x;
        document.localResolution.x = layout.localResolution.x;
    }
    if (IsYScrollable()) {
        document.viewBounds.top = 0;
        document.viewBounds.bottom = layout.documentSize.y;
        document.scale.y = layout.scale.y;
        document.baseResolution.y = layout.baseResolution.y;
        document.localResolution.y = layout.localResolution.y;
    }
    Store(document);
    // Must follow Store, because ComputeScale starts from fDocument. During construction the calls
    // reach this class's versions, not overrides in a derived class.
    if (layout.fit) FitInView();
}

// With one resolution for both roles the ratio is 1, so the content size is units times scale: 300
// units at 0.5 take 150 pixels.
CScalePane::CScalePane(CView& parent, const CViewBuildContext& context, IntPoint documentSize, RealPoint scale,
                       RealPoint resolution)
    : CScrollPane(
          parent, context, ReadFrameInterior(context, &parent), ReadViewOptions(context), ReadViewBinding(context),
          {RoundToPixel(documentSize.x * scale.x), RoundToPixel(documentSize.y * scale.y)}, ReadViewId(context, {})),
      fFitCushion(ReadCushion(context)) {
    DocumentScale document{.viewBounds = GetContentFrame()};
    if (IsXScrollable()) {
        document.viewBounds.left = 0;
        document.viewBounds.right = documentSize.x;
        document.scale.x = scale.x;
        document.baseResolution.x = document.localResolution.x = resolution.x;
    }
    if (IsYScrollable()) {
        document.viewBounds.top = 0;
        document.viewBounds.bottom = documentSize.y;
        document.scale.y = scale.y;
        document.baseResolution.y = document.localResolution.y = resolution.y;
    }
    Store(document);
    if (ReadFitInView(context, false)) FitInView();
}

void CScalePane::Store(const DocumentScale& document) {
    fDocument = document;
    // Kept as a cached product, so scale and resolutions must be changed through here or
    // GetEffectiveScale goes stale.
    fEffectiveScale = document.GetEffectiveScale();
}

// ---- Scale ----

DocumentScale CScalePane::Merge(const ScaleChange& change) const {
    DocumentScale next = fDocument;
    // One axis of the change: its view bounds, and each of its numbers that is positive.
    const auto takeAxis = [&](std::int32_t IntRect::*low, std::int32_t IntRect::*high, double RealPoint::*axis) {
        if (change.viewBounds) {
            next.viewBounds.*low = (*change.viewBounds).*low;
            next.viewBounds.*high = (*change.viewBounds).*high;
        }
        for (const auto& [given, stored] :
             {std::pair{&change.scale, &next.scale}, std::pair{&change.baseResolution, &next.baseResolution},
              std::pair{&change.localResolution, &next.localResolution}}) {
            // A NaN fails this comparison too and leaves the stored number alone.
            if (*given && (**given).*axis > 0) (*stored).*axis = (**given).*axis;
        }
    };
    // Values given for an axis that does not scroll are dropped here without notice.
    if (IsXScrollable()) takeAxis(&IntRect::left, &IntRect::right, &RealPoint::x);
    if (IsYScrollable()) takeAxis(&IntRect::top, &IntRect::bottom, &RealPoint::y);
    return next;
}

void CScalePane::ComputeScale(const ScaleChange& change, std::optional<RealPoint> anchor, RealPoint fraction,
                              PixelRounding round) {
    DocumentScale next = Merge(change);
    if (IsFitInView()) {
        // A document or an area without room has no fit scale: the one stored stays.
        const std::optional<double> fit = next.GetFitScale(GetAvailableSize());
        next.scale = fit ? RealPoint{*fit, *fit} : fDocument.scale;
    }
    // Ends a refit that finds the same scale without touching the content frame. An anchor passed
    // along has no effect then, so this function cannot be used just to scroll.
    if (next == fDocument) {
        OnScaleComputed();
        return;
    }

    IntPoint fixed;
    if (anchor) {
        fixed = {TruncToPixel(anchor->x), TruncToPixel(anchor->y)};
    } else {
        const IntRect bounds = GetBounds();
        const IntPoint centre{TruncToPixel(bounds.left + 0.5 * bounds.GetWidth()),
                              TruncToPixel(bounds.top + 0.5 * bounds.GetHeight())};
        // Uses the old content frame and the old view bounds, so it has to run before Store. With
        // 200 pixels showing 400 units, a centre at pixel 50 is unit 100. The caller's fraction is
        // replaced, since this point belongs in the middle.
        fixed = RectMapping{GetContentFrame(), fDocument.viewBounds}.Map(centre, FloorValue);
        fraction = kCentre;
    }

    // Stored before ZoomBounds, so that code which runs during the zoom already reads the new
    // scale.
    Store(next);
    IntRect content = GetContentFrame();
    const IntPoint size = next.GetPixelSize();
    if (IsXScrollable()) {
        content.left = 0;
        content.right = size.x;
    }
    if (IsYScrollable()) {
        content.top = 0;
        content.bottom = size.y;
    }
    const IntRect& view = next.viewBounds;
    // The anchor may lie outside the new view bounds. The last unit is right - 1, and an empty
    // axis yields its low edge.
    fixed = {ClampInto(fixed.x, view.left, view.right - 1), ClampInto(fixed.y, view.top, view.bottom - 1)};
    // The point goes back to pixels through the new frame: unit 100 of 400 lands on pixel 200 when
    // the content is now 800 wide.
    ZoomBounds(content, RectMapping{view, content}.Map(fixed, FloorValue), fraction, round, Invalidate::Yes);
    OnScaleComputed();
}

bool CScalePane::IsFitInView() const {
    return fFitInView && IsXScrollable() && IsYScrollable();
}

void CScalePane::FitInView() {
    if (fFitInView || !IsXScrollable() || !IsYScrollable()) return;
    // Set before the call, because ComputeScale asks IsFitInView whether to compute the fit scale.
    fFitInView = true;
    ComputeScale({}, std::nullopt, kCentre, KeepValue);
}

void CScalePane::SetScale(RealPoint scale) {
    // Cleared first, or ComputeScale would replace the given scale by the fit scale.
    fFitInView = false;
    ComputeScale({.scale = scale}, std::nullopt, kCentre, KeepValue);
}

void CScalePane::ZoomToFit(bool doNotEnlarge) {
    RealPoint scale = fDocument.scale;  // when there is no fit scale
    if (const std::optional<double> fit = fDocument.GetFitScale(GetAvailableSize())) {
        if (!doNotEnlarge || *fit <= 1.0) {
            scale = {*fit, *fit};
        } else if (GetBounds().Contains(GetContentFrame()) && std::max(scale.x, scale.y) >= 1.0) {
            // Leaves without ComputeScale, so OnScaleComputed does not run on this path.
            return;
        } else {
            // Reached when the fit would enlarge, say to 2.5: a document at 0.5 goes up to 1.0,
            // and one at 4.0 that reaches beyond the bounds comes down to 1.0.
            scale = {1.0, 1.0};
        }
    }
    ComputeScale({.scale = scale}, std::nullopt, kCentre, KeepValue);
}

IntPoint CScalePane::GetAvailableSize() const {
    // Doubled in 64 bits, as a large cushion would overflow 32. Bounds of 300 with a cushion of 10
    // leave 280. The result may be negative, for which GetFitScale returns no scale.
    const std::int64_t cushions = 2 * static_cast<std::int64_t>(fFitCushion);
    const IntPoint bounds = GetBounds().GetSize();
    return {TruncToPixel(static_cast<double>(bounds.x - cushions)),
            TruncToPixel(static_cast<double>(bounds.y - cushions))};
}

// ---- Mapping ----

RealPoint CScalePane::PixelToDocument(RealPoint pixel) const {
    return RectMapping{GetContentFrame(), fDocument.viewBounds}.Map(pixel);
}

CScalePane::DocumentArea CScalePane::PixelRectToDocRect(const IntRect& pixels) const {
    const IntRect& view = fDocument.viewBounds;
    // Flooring loses a partly touched unit at the right and bottom, hence the extra unit on each
    // side. At 100 pixels for 40 units, pixels 12 to 28 floor to units 4 to 11 and widen to 3 to
    // 12, which cover pixels 7 to 30.
    const IntRect touched = RectMapping{GetContentFrame(), view}.Map(pixels, FloorValue).InsetBy(-1, -1);
    const IntRect document{
        ClampInto(touched.left, view.left, view.right), ClampInto(touched.top, view.top, view.bottom),
        ClampInto(touched.right, view.left, view.right), ClampInto(touched.bottom, view.top, view.bottom)};
    return {document, RectMapping{view, GetContentFrame()}.Map(document, FloorValue)};
}

void CScalePane::InvalidateDocRect(const IntRect& document, Repaint when) {
    const IntRect pixels = RectMapping{fDocument.viewBounds, GetContentFrame()}.Map(document, FloorValue);
    // The extra pixel makes up for flooring: a right edge at 7.5 becomes 7, and the widened region
    // reaches 8.
    RedrawContentRegion(CRegion{pixels.InsetBy(-1, -1)}, when);
}

// ---- Geometry ----

void CScalePane::AdjustBounds(const EdgeDeltas& change) {
    // The base goes first, since the refit measures the bounds through GetAvailableSize.
    CScrollPane::AdjustBounds(change);
    if (IsFitInView()) ComputeScale({}, std::nullopt, kCentre, KeepValue);
}

void CScalePane::UpdateExtent() {
    CScrollPane::UpdateExtent();
    const IntRect content = GetContentFrame();
    if (!IsXScrollable()) {
        // Written directly rather than through Store, as the cached effective scale does not
        // depend on the view bounds.
        fDocument.viewBounds.left = content.left;
        fDocument.viewBounds.right = content.right;
    }
    if (!IsYScrollable()) {
        fDocument.viewBounds.top = content.top;
        fDocument.viewBounds.bottom = content.bottom;
    }
}

}  // namespace Orvix
