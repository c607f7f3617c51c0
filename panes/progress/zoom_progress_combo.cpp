/*
 * Sets two children side by side, a zoom panel at the left and a progress bar over the rest of the
 * width, and paints a framed background behind them. Both constructors end in CreateChildren,
 * which places the children by the bounds that the pane has at that moment and gives each a
 * binding for later size changes. The children are not stored but looked up by id on each request.
 * The scroll gap flag goes into the zoom panel's default size and shifts the drawn rectangle.
 */
#include "panes/progress/zoom_progress_combo.h"

#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "panes/progress/system_progress.h"
#include "panes/progress/zoom_panel.h"
#include "windows/views/view_readers.h"

namespace Orvix {
namespace {

/// From the combo's top to the bar's.
constexpr std::int32_t kProgressTop = 2;

}  // namespace

CZoomProgressCombo::CZoomProgressCombo(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, kView_NoOptions, {.forced = kView_Target}), ReadViewBinding(context),
            {ReadViewBoundsWidth(context, 0), ReadViewBoundsHeight(context, 0)}, ReadViewId(context, {})),
      fInScrollGap(context.GetBool("in_scroll_gap", false)) {
    CreateChildren();
}

CZoomProgressCombo::CZoomProgressCombo(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding,
                                       CObjID id, bool inScrollGap)
    : CPane(parent, frame, options, binding, id), fInScrollGap(inScrollGap) {
    CreateChildren();
}

void CZoomProgressCombo::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    if (!attributes.width || !attributes.height) {
        // Read from the context rather than from fInScrollGap, because this static function has no
        // pane to ask.
        const bool inScrollGap = context.GetBool("in_scroll_gap", false);
        // A size that the layout gives wins: with a width of 300 and no height, only the height is
        // filled in.
        attributes.width = attributes.width.value_or(DefaultWidth(inScrollGap));
        attributes.height = attributes.height.value_or(CZoomPanel::DefaultHeight(inScrollGap));
    }
    CPane::MeasureForLayout(root, context);
}

std::int32_t CZoomProgressCombo::DefaultWidth(bool inScrollGap) {
    return CZoomPanel::DefaultWidth(inScrollGap) + kProgressWidth;
}

IntPoint CZoomProgressCombo::GetMinimumSize() const {
    return {DefaultWidth(fInScrollGap), CZoomPanel::DefaultHeight(fInScrollGap)};
}

// A child that throws takes the one made before it along, as the pane's destructor deletes its children.
void CZoomProgressCombo::CreateChildren() {
    const IntRect r = GetBounds();
    const std::int32_t zoomWidth = CZoomPanel::DefaultWidth(fInScrollGap);
    Add<CZoomPanel>(IntRect{r.left, r.top, r.left + zoomWidth, r.bottom}, kView_NoOptions, kBind_YSizeable | kBind_Left,
                    kZoomCombo_Zoom, fInScrollGap);
    const std::int32_t barTop = r.top + kProgressTop;
    // One pixel stays free on both sides of the bar. At the default width the right edge is
    // zoomWidth + 120, so the bar runs from zoomWidth + 1 to zoomWidth + 119 and is 118 wide.
    Add<CSystemProgress>(IntRect{r.left + zoomWidth + 1, barTop, r.right - 1, barTop + CSystemProgress::kDefaultHeight},
                         kView_NoOptions, kBind_XSizeable | kBind_Top, kZoomCombo_Progress, true);
}

CZoomPanel* CZoomProgressCombo::GetZoomPanel() const {
    return dynamic_cast<CZoomPanel*>(FindChild(kZoomCombo_Zoom, Search::Deep));
}

CSystemProgress* CZoomProgressCombo::GetProgress() const {
    return dynamic_cast<CSystemProgress*>(FindChild(kZoomCombo_Progress, Search::Deep));
}

IntRect CZoomProgressCombo::GetDrawRect() const {
    IntRect rect = GetBounds();
    if (fInScrollGap) --rect.left;
    return rect;
}

void CZoomProgressCombo::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    const IntRect rect = GetDrawRect();
    // The pen's frame takes the rectangle's last column and row as its own.
    port.FrameRectWith({rect.left, rect.top, rect.right - 1, rect.bottom - 1}, TheDrawTools()->GetFramePen());
    // Inset by one so that the fill leaves the frame standing: for a rectangle from 0 to 200 it
    // covers columns 1 to 198.
    port.FillRectWith(rect.InsetBy(1, 1), GetBackFill().fill);
}

}  // namespace Orvix
