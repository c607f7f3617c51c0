/*
 * Paints a button face from the outside in, each layer taking the interior that the one before it
 * left, and stops once nothing remains.
 */
#include "drawing/graphics/bevel.h"

#include "drawing/tools/draw_tools.h"

namespace Orvix {

void Bevel::Draw(CSystemPort& port, const IntRect& rect) const {
    constexpr Insets kRing = Insets::Uniform(1);
    CDrawTools& tools = *TheDrawTools();

    if (rect.IsEmpty()) return;
    port.FillFrame(rect, kRing, tools.GetFill(outline));

    const IntRect edges = kRing.GetInterior(rect);
    // A rectangle two pixels wide or high is all outline.
    if (edges.IsEmpty()) return;
    const CFill* const first = &tools.GetFill(topLeft);
    const CFill* const second = &tools.GetFill(bottomRight);
    port.FrameSides(edges, kRing, {first, first, second, second}, corners);

    if (const IntRect rest = kRing.GetInterior(edges); !rest.IsEmpty()) port.FillRectWith(rest, tools.GetFill(inside));
}

}  // namespace Orvix
