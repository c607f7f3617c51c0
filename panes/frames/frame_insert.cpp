/*
 * Lays a strip of children over one band of a frame pane and lets the background show through it.
 * On construction the alignment picks the band, and the parent's band grows if the strip is
 * thicker. Drawing then splits the strip in two: away from the children it paints what lies under
 * this pane, the parent's frame included, and close around them it paints what lies under the
 * parent, which interrupts the frame line.
 */
#include "panes/frames/frame_insert.h"

#include "drawing/ports/port_state.h"
#include "drawing/ports/system_port.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "panes/frames/frame_pane.h"
#include "windows/views/view_readers.h"

#include <algorithm>

namespace Orvix {
namespace {

/// How far the parent's frame line stays away from each child.
constexpr std::int32_t kChildClearance = 2;

// A vertical alignment wins over a horizontal one: End in both directions gives the bottom band,
// not the right.
InteriorKind SideFromAlignment(const LayoutAttributes& attributes) {
    if (attributes.vertical == LayoutAlignment::Start) return kInterior_FrameInsertTop;
    if (attributes.vertical == LayoutAlignment::End) return kInterior_FrameInsertBottom;
    if (attributes.horizontal == LayoutAlignment::Start) return kInterior_FrameInsertLeft;
    if (attributes.horizontal == LayoutAlignment::End) return kInterior_FrameInsertRight;
    return kInterior_FrameInsertTop;
}

}  // namespace

CFrameInsert::CFrameInsert(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, {}, {.forced = kView_Target}), ReadViewBinding(context),
            {ReadViewBoundsWidth(context, 0), ReadViewBoundsHeight(context, 0)}, ReadViewId(context, {})),
      fSide(SideFromAlignment(context.GetAttributes())) {
    WidenParentBand();
}

// The band only ever grows: a strip 16 high turns a top size of 4 into 16, while one 3 high leaves
// it at 4. Under a parent that is not a CFramePane nothing happens.
void CFrameInsert::WidenParentBand() {
    auto* const frame = dynamic_cast<CFramePane*>(GetParentView());
    if (!frame) return;
    Insets sizes = frame->GetFrameSize();
    switch (fSide) {
        case kInterior_FrameInsertLeft: sizes.left = std::max(sizes.left, GetBoundsWidth()); break;
        case kInterior_FrameInsertRight: sizes.right = std::max(sizes.right, GetBoundsWidth()); break;
        case kInterior_FrameInsertBottom: sizes.bottom = std::max(sizes.bottom, GetBoundsHeight()); break;
        default: sizes.top = std::max(sizes.top, GetBoundsHeight()); break;
    }
    frame->SetFrameSize(sizes);
}

CFrameInsert::DrawRegions CFrameInsert::GetDrawRegions() const {
    const CRegion bounds{GetBounds()};
    CRegion children;
    for (const CPane* child : GetChildren()) {
        // A hidden child leaves no gap in the frame line.
        if (!child->IsVisible()) continue;
        const IntRect frame = child->GetFrame();
        const IntRect grown{frame.left - kChildClearance, frame.top - kChildClearance, frame.right + kChildClearance,
                            frame.bottom + kChildClearance};
        children = children | CRegion{grown};
    }
    // Clipping keeps the grown rectangles inside the pane. The two regions answered then do not
    // overlap and together cover the bounds.
    children = children & bounds;
    return {bounds - children, children};
}

BackFill CFrameInsert::GetBackFill() const {
    const CView* const parent = GetParentView();
    const CView* const above = parent ? parent->GetParentView() : nullptr;
    if (!above) return CPane::GetBackFill();
    BackFill fill = above->GetBackFill();
    // Moves the origin from the upper pane's coordinates into this pane's: with offsets of 10 and
    // 5, an origin at 0 becomes -15.
    fill.origin -= parent->GetParentOffset() + GetParentOffset();
    return fill;
}

void CFrameInsert::OnDraw(const CDrawArea& area) {
    const DrawRegions regions = GetDrawRegions();
    const CRegion free = regions.free & area.GetRegion();
    const CRegion children = regions.children & area.GetRegion();
    if (!free.IsEmpty()) DrawUnderlay({area.GetPort(), free});
    auto* const parent = dynamic_cast<CPane*>(GetParentView());
    if (!children.IsEmpty() && parent) {
        // The parent draws in its own coordinates, so the port's origin and the region must both
        // shift by this same offset; shifting only one would paint in the wrong place.
        const IntPoint offset = GetWindowOffset() - parent->GetWindowOffset();
        CSystemPort& port = area.GetPort();
        // Keeps the shifted origin from reaching whatever is drawn through the port afterwards.
        const CPortState saved{port};
        port.OffsetOrigin(offset);
        parent->DrawUnderlay({port, children.OffsetBy(offset)});
    }
}

}  // namespace Orvix
