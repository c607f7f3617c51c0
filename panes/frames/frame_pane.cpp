/*
 * Draws a frame of a chosen style around a pane's contents and works out the room that it takes.
 * On each side the margin is the larger of the size asked for and the inset that the style needs.
 * MeasureForLayout feeds these margins to the layout as defaults, GetConvertedContentFrame turns
 * them into rectangles for the contents or for a frame insert, and OnDraw places the frame's
 * outline within them.
 */
#include "panes/frames/frame_pane.h"

#include "drawing/graphics/frame_graphic.h"
#include "drawing/ports/system_port.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "windows/views/view_readers.h"

#include <algorithm>

namespace Orvix {
namespace {

FrameKind ReadStyle(const CViewBuildContext& context) {
    return static_cast<FrameKind>(ReadFrameStyle(context, kFrameEmpty));
}

Insets ReadSizes(const CViewBuildContext& context) {
    return {ReadFrameSizeLeft(context, 0), ReadFrameSizeTop(context, 0), ReadFrameSizeRight(context, 0),
            ReadFrameSizeBottom(context, 0)};
}

/// Where the frame's outer edge lies: the spare room of the band is shared, its odd pixel going outside the frame.
std::int32_t OuterOffset(std::int32_t margin, std::int32_t inset) {
    // A margin of 9 and an inset of 4 leave 5 spare pixels: 5 - 2 = 3 go outside the frame and 2
    // inside it.
    const std::int32_t spare = margin - inset;
    return spare - spare / 2;
}

void FillIfUnset(LayoutAttributes::Pixels& value, std::int32_t fallback) {
    if (!value) value = fallback;
}

}  // namespace

CFramePane::CFramePane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context, ReadFrameInterior(context, &parent),
            ReadViewOptions(context, {}, {.forced = kView_Target}), ReadViewBinding(context),
            {ReadViewBoundsWidth(context, 0), ReadViewBoundsHeight(context, 0)}, ReadViewId(context, {})),
      fStyle(ReadStyle(context)),
      fFrameSize(ReadSizes(context)) {}

CFramePane::CFramePane(CView& parent, const CViewBuildContext& context, const IntRect& frame, const Insets& frameSize,
                       ViewOptions options, ViewBinding binding, CObjID id, FrameKind style)
    : CPane(parent, context, frame, options | kView_Target, binding, id), fStyle(style), fFrameSize(frameSize) {}

// Each side is decided alone: with an inset of 4, a size of 2 gives 4 and a size of 16 gives 16.
Insets CFramePane::GetMarginsFor(FrameKind style, const Insets& frameSize) {
    const Insets insets = CFrameGraphic::GetInsets(style);
    return {std::max(frameSize.left, insets.left), std::max(frameSize.top, insets.top),
            std::max(frameSize.right, insets.right), std::max(frameSize.bottom, insets.bottom)};
}

// Reads style and sizes from the context, not from fStyle and fFrameSize. The defaults have to be
// in the attributes before CPane measures with them.
void CFramePane::MeasureForLayout(CView& root, CViewBuildContext& context) {
    const Insets margins = GetMarginsFor(ReadStyle(context), ReadSizes(context));
    LayoutAttributes& attributes = context.GetAttributes();
    FillIfUnset(attributes.width, margins.left + margins.right);
    FillIfUnset(attributes.height, margins.top + margins.bottom);
    // The more general setting wins: a margin for all sides blocks every default, and marginWidth
    // or marginHeight blocks those of its two sides. Otherwise each side that the layout left open
    // is filled by itself.
    if (!attributes.margin) {
        if (!attributes.marginWidth) {
            FillIfUnset(attributes.marginLeft, margins.left);
            FillIfUnset(attributes.marginRight, margins.right);
        }
        if (!attributes.marginHeight) {
            FillIfUnset(attributes.marginTop, margins.top);
            FillIfUnset(attributes.marginBottom, margins.bottom);
        }
    }
    CPane::MeasureForLayout(root, context);
}

// Only repaints; the children are not laid out again here.
void CFramePane::SetFrameSize(const Insets& frameSize) {
    fFrameSize = frameSize;
    if (IsVisible()) InvalidateAll();
}

// The insert bands run the full length of their side, so neighbouring bands overlap in the
// corners. For a content frame of 0, 0, 100, 80 and a top margin of 16, the top band is 0, 0, 100,
// 16; other kinds get what is left inside all four margins.
IntRect CFramePane::GetConvertedContentFrame(InteriorKind kind) const {
    const IntRect b = GetContentFrame();
    const Insets m = GetFrameMargins();
    switch (kind) {
        case kInterior_FrameInsertTop: return {b.left, b.top, b.right, b.top + m.top};
        case kInterior_FrameInsertLeft: return {b.left, b.top, b.left + m.left, b.bottom};
        case kInterior_FrameInsertBottom: return {b.left, b.bottom - m.bottom, b.right, b.bottom};
        case kInterior_FrameInsertRight: return {b.right - m.right, b.top, b.right, b.bottom};
        default: return m.GetInterior(b);
    }
}

BackFill CFramePane::GetBackFill() const {
    // A style with a divider fill brings its own background, with the pattern's origin at zero.
    if (const std::optional<CFill> gray = GetBrightnessDividerFill(fStyle)) return {*gray, {}};
    return CPane::GetBackFill();
}

void CFramePane::OnDraw(const CDrawArea& area) {
    if (fStyle == kFrameEmpty) {
        DrawFrameInterior(area);
        return;
    }
    const Insets insets = CFrameGraphic::GetInsets(fStyle);
    const Insets margins = GetFrameMargins();
    const Insets outerOffsets{OuterOffset(margins.left, insets.left), OuterOffset(margins.top, insets.top),
                              OuterOffset(margins.right, insets.right), OuterOffset(margins.bottom, insets.bottom)};
    const IntRect outer = outerOffsets.GetInterior(GetContentFrame());
    const CFrameGraphic graphic{outer, fStyle};
    // A group frame gets the interior painted beneath all of it. For other styles the ring that
    // the frame occupies is cut out of the interior, so the two do not paint over each other
    // there.
    if (graphic.IsGroupFrame()) {
        DrawFrameInterior(area);
    } else {
        CRegion ring;
        ring.SetFrame(outer, insets.GetInterior(outer));
        const CDrawArea inside{area.GetPort(), area.GetRegion() - ring};
        // When only the ring needs repainting, nothing is left of the interior to draw.
        if (!inside.GetRegion().IsEmpty()) DrawFrameInterior(inside);
    }
    // Comes last, so that the interior cannot cover the frame.
    area.GetPort().Draw(graphic);
}

}  // namespace Orvix
