/*
 * Paints lines, rectangles, ovals, regions and borders with GDI. A shape comes with a fill, a pen
 * or both; SelectPaint makes these the port's current paint and returns the device context, and
 * must run before any helper that relies on the selected brush or pen. Which GDI call follows
 * depends on the paint: cosmetic pens trace real lines, while wide ones are mostly painted as
 * regions. Borders are cut into rectangles or a frame region and go back through the port's public
 * fill operations.
 */
#include "drawing/ports/system_port.h"

#include "core/geometry/native_geometry.h"
#include "drawing/tools/draw_tools.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace Orvix {

namespace {

/// One pixel further along a line, for GDI, which leaves out the last pixel.
IntPoint StepPastEnd(IntPoint from, IntPoint to) {
    // The ends must differ, or the division by `steps` has a zero divisor; StrokeLine handles
    // equal ends itself. From (0, 0) to (10, 4) there are 10 steps, so x becomes 11 and y becomes
    // 4.4, rounded to 4.
    const RealPoint delta = RealPointFromInt(to) - RealPointFromInt(from);
    const double steps = std::max(std::abs(delta.x), std::abs(delta.y));
    const auto extend = [steps](double distance) { return RoundHalfAwayFromZero(distance * (steps + 1) / steps); };
    return from + TruncToIntPoint({extend(delta.x), extend(delta.y)});
}

// An even size puts its extra pixel above and left: 4 centred on 10 covers 8 to 11, while 3 covers
// 9 to 11.
IntRect CenterOn(IntPoint point, IntPoint size) {
    return IntRect::At(point - IntPoint{size.x / 2, size.y / 2}, size);
}

/// What a geometric pen, with its square ends, covers at a point.
IntRect GetNib(const CPen& pen, IntPoint point) {
    // Only the pen's width counts, and a width of 0 still covers one pixel.
    const int width = std::max(pen.GetSize().x, 1);
    return CenterOn(point, {width, width});
}

/// The square nib swept along the pixels of a line, both ends included: what a wide pen covers, to the pixel.
CRegion SweepNib(const CPen& pen, IntPoint from, IntPoint to) {
    const IntPoint delta = to - from;
    // Stepping along the longer axis moves the nib by at most one pixel each way, so the sweep has
    // no gaps.
    const int steps = std::max(std::abs(delta.x), std::abs(delta.y));
    CRegion swept{GetNib(pen, from)};
    for (int step = 1; step <= steps; ++step) {
        // From (0, 0) to (4, 2) the nib visits (1, 1), (2, 1), (3, 2) and (4, 2), since halves
        // round away from zero.
        const IntPoint along{
            from.x + static_cast<int>(RoundHalfAwayFromZero(static_cast<double>(delta.x) * step / steps)),
            from.y + static_cast<int>(RoundHalfAwayFromZero(static_cast<double>(delta.y) * step / steps))};
        CRegion::Union(swept, CRegion{GetNib(pen, along)}, swept);
    }
    return swept;
}

// The pen must be selected for these. A geometric one paints with its brush, which carries its pattern. Its strokes
// are painted as regions, because not every system widens a path to the pixel: a short slanting one may come out as
// a blot.

void StrokeSegment(HDC dc, const CPen& pen, IntPoint from, IntPoint to) {
    const auto traceTo = [&](IntPoint end) {
        ::MoveToEx(dc, from.x, from.y, nullptr);
        ::LineTo(dc, end.x, end.y);
    };
    // Three cases: a cosmetic pen traces the line; along an axis, the rectangle around both end
    // nibs is already the whole stroke; only a slanting line needs the costlier sweep. A pen 3
    // wide from (5, 5) to (9, 5) joins columns 4 to 6 and 8 to 10 into one bar from 4 to 10.
    if (pen.IsCosmetic()) {
        traceTo(StepPastEnd(from, to));
    } else if (from.x == to.x || from.y == to.y) {
        ::PaintRgn(dc, CRegion{GetNib(pen, from).Union(GetNib(pen, to))}.GetHandle());
    } else {
        ::PaintRgn(dc, SweepNib(pen, from, to).GetHandle());
    }
}

void StrokeOutline(HDC dc, const CPen& pen, const IntRect& rect) {
    if (pen.IsCosmetic()) {
        const auto [left, top, right, bottom] = rect;
        // The first corner is repeated to close the outline. Polyline leaves out its last pixel,
        // but that one was already drawn as the start.
        const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        ::Polyline(dc, corners, std::size(corners));
    } else {
        const IntRect outer = GetNib(pen, rect.GetTopLeft()).Union(GetNib(pen, rect.GetBottomRight()));
        CRegion outline;
        // The stroke straddles the edge. For a rectangle from 0 to 10 and a pen 2 wide, the outer
        // edge runs from -1 to 11 and the inner from 1 to 9.
        outline.SetFrame(outer, Insets::Uniform(GetNib(pen, {}).GetWidth()).GetInterior(outer));
        ::PaintRgn(dc, outline.GetHandle());
    }
}

/// Ignores the mix mode.
void CopyBrushInto(HDC dc, const IntRect& rect, HBRUSH brush) {
    const RECT native = ToNative(rect);
    if (!rect.IsEmpty()) ::FillRect(dc, &native, brush);
}

struct Band {
    IntRect rect;
    const CFill* fill;
};

// Paints in list order, so later bands cover earlier ones; FrameSides depends on that. A null fill
// skips its band.
void FillBands(CSystemPort& port, std::initializer_list<Band> bands) {
    for (const auto& [rect, fill] : bands) {
        if (fill) port.FillRectWith(rect, *fill);
    }
}

}  // namespace

// Inversion is just another fill, so shapes need no separate path for it. Like any fill drawn
// with, it is set on the port.
CSystemPort::ShapePaint CSystemPort::Inverting() {
    return {.fill = &TheDrawTools()->GetInvertFill()};
}

HDC CSystemPort::SelectPaint(const ShapePaint& paint) {
    // A fill and a pen are set in one call, since a wide pen needs the context's brush too. The
    // pen-only case must come before the last two, which dereference the fill.
    if (paint.fill && paint.pen) {
        SetFillAndPen(*paint.fill, *paint.pen);
    } else if (paint.pen) {
        SetPen(*paint.pen);
    } else if (paint.isBackFill) {
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): a shape without a pen has a fill.
        SetBackFill(*paint.fill);
    } else {
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): a shape without a pen has a fill.
        SetFill(*paint.fill);
    }
    return GetDeviceContext();
}

/// For the calls that outline and fill in one: a wide pen brings a brush along, which must not paint the interior.
HDC CSystemPort::SelectCurvePaint(const ShapePaint& paint) {
    const HDC dc = SelectPaint(paint);
    // Has to follow SelectPaint, which would put the pen's brush back.
    if (!paint.fill) ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    return dc;
}

void CSystemPort::DrawLineWith(IntPoint from, IntPoint to, const CPen& pen) {
    StrokeLine(from, to, pen);
    // Lets the next LineTo carry on from here.
    fPenPosition = to;
}

void CSystemPort::StrokeLine(IntPoint from, IntPoint to, const CPen& pen) {
    const HDC dc = SelectPaint({.pen = &pen});
    // A line of no length becomes a dot of the pen's full size, height included, where longer
    // strokes use a square nib.
    if (from == to) {
        CopyBrushInto(dc, CenterOn(from, pen.GetSize()), pen.GetBrush());
    } else {
        StrokeSegment(dc, pen, from, to);
    }
}

void CSystemPort::DrawRect(const IntRect& rect, const ShapePaint& paint) {
    const HDC dc = SelectPaint(paint);
    // Rectangle keeps its frame inside: with a pen 1 wide and `right` at 10, the frame is in
    // column 9, while StrokeOutline would put it in column 10.
    if (paint.fill && paint.pen) {
        ::Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
    } else if (paint.pen) {
        StrokeOutline(dc, *paint.pen, rect);
    } else if (paint.fill->GetTransferMode() == TransferMode::Copy) {
        // Direct copying is right only for this transfer mode; PaintRgn below respects the others.
        CopyBrushInto(dc, rect, paint.fill->GetBrush());
    } else {
        ::PaintRgn(dc, CRegion{rect}.GetHandle());
    }
}

void CSystemPort::DrawOval(const IntRect& rect, const ShapePaint& paint) {
    // Only the left and top edges move: a filled oval in 10 to 20 is passed as 9 to 20.
    const int outset = paint.pen && paint.pen->IsCosmetic() ? 0 : 1;
    ::Ellipse(SelectCurvePaint(paint), rect.left - outset, rect.top - outset, rect.right, rect.bottom);
}

void CSystemPort::DrawRoundRect(const IntRect& rect, const ShapePaint& paint, IntPoint oval) {
    // An oval of 9 gives a corner extent of 8, and one of 1 or less gives 0, which leaves square
    // corners.
    const auto cornerExtent = [](int ovalExtent) { return std::max(ovalExtent, 1) - 1; };
    ::RoundRect(SelectCurvePaint(paint), rect.left, rect.top, rect.right, rect.bottom, cornerExtent(oval.x),
                cornerExtent(oval.y < 0 ? oval.x : oval.y));
}

void CSystemPort::DrawRegion(const CRegion& region, const ShapePaint& paint) {
    // Fill and pen are selected separately, because each call needs its own brush. The frame comes
    // second so that it lies over the fill.
    if (paint.fill) ::PaintRgn(SelectPaint({.fill = paint.fill, .isBackFill = paint.isBackFill}), region.GetHandle());
    if (const CPen* pen = paint.pen) {
        ::FrameRgn(SelectPaint({.pen = pen}), region.GetHandle(), pen->GetBrush(), pen->GetSize().x, pen->GetSize().y);
    }
}

void CSystemPort::FrameBands(const IntRect& rect, const Insets& insets, const BandFills& fills) {
    // The eight bands do not overlap, so their order is free. With insets of 2 in a rectangle 100
    // by 50, the top left corner is 2 by 2 and the top band runs from column 2 to 98.
    const IntRect inner = insets.GetInterior(rect);
    FillBands(*this, {
                         {{rect.left, inner.top, inner.left, inner.bottom}, fills.left},
                         {{rect.left, rect.top, inner.left, inner.top}, fills.topLeft},
                         {{inner.left, rect.top, inner.right, inner.top}, fills.top},
                         {{inner.right, rect.top, rect.right, inner.top}, fills.topRight},
                         {{inner.right, inner.top, rect.right, inner.bottom}, fills.right},
                         {{inner.right, inner.bottom, rect.right, rect.bottom}, fills.bottomRight},
                         {{inner.left, inner.bottom, inner.right, rect.bottom}, fills.bottom},
                         {{rect.left, inner.bottom, inner.left, rect.bottom}, fills.bottomLeft},
                     });
}

void CSystemPort::FrameSides(const IntRect& rect, const Insets& insets, const SideFills& fills, CornerRule rule) {
    const IntRect inner = insets.GetInterior(rect);
    // Each side spans the full length of its edge and so shares its corners with two neighbours.
    const Band left{{rect.left, rect.top, inner.left, rect.bottom}, fills.left};
    const Band top{{rect.left, rect.top, rect.right, inner.top}, fills.top};
    const Band right{{inner.right, rect.top, rect.right, rect.bottom}, fills.right};
    const Band bottom{{rect.left, inner.bottom, rect.right, rect.bottom}, fills.bottom};
    // Both orders paint left after top and right after bottom, so with all four fills present the
    // rule changes only the top-right and bottom-left corners.
    if (rule == CornerRule::BottomRightOver) {
        FillBands(*this, {top, left, bottom, right});
    } else {
        FillBands(*this, {bottom, right, top, left});
    }
}

void CSystemPort::FillFrame(const IntRect& rect, const Insets& insets, const CFill& fill) {
    // As a single region, the corners are painted once. Overlapping sides would paint them twice,
    // which shows with a fill that inverts.
    CRegion frame;
    frame.SetFrame(rect, insets.GetInterior(rect));
    FillRegionWith(frame, fill);
}

}  // namespace Orvix
