/*
 * Turns measured sizes into positions, the second half of SolveLayout. PlaceLayout finishes a
 * container before it enters the children, because Fill or a shared label may still change a
 * child's size. Rows and columns share PlaceAlongFlow for their main axis, told apart by a Flow,
 * and then align each child across it; an overlay has no such axis. GetShare relies on the
 * childrenSum left by MeasureLayout, so measuring has to come first.
 */
#include "layout/solver/solver.h"

#include "core/base/numbers.h"

#include <algorithm>
#include <span>

namespace Orvix {
namespace {

using enum LayoutAlignment;

/// The axis along which a row or a column strings its children.
struct Flow {
    LayoutAlignment GetAlignment(const ViewProxy& child) const {
        const LayoutAlignment given = (child.box.*axis).alignment;
        return given == NotGiven ? defaultAlignment : given;
    }

    BoxAxis LayoutBox::*axis;
    LayoutAlignment defaultAlignment;
};

constexpr Flow kRowFlow{&LayoutBox::x, Start};
// Column children with no alignment count as Center, so they take shares and spread over the spare
// height, where those of a row pack together at the start.
constexpr Flow kColumnFlow{&LayoutBox::y, Center};

bool TakesShare(LayoutAlignment alignment) {
    return alignment == Fill || alignment == Center || alignment == Proportional;
}

/// The spare space that each flexible child gets.
WrappingInt GetShare(const ViewProxy& view, Flow flow) {
    const BoxAxis& container = view.box.*flow.axis;
    const WrappingInt available = container.size - GetTotalSpacing(view) - container.GetMargins();
    const auto takers = std::ranges::count_if(
        view.children, [&](const ViewProxy& child) { return TakesShare(flow.GetAlignment(child)); });
    // Besides avoiding a division by zero, this keeps children from shrinking: in a container that
    // is too small the share is 0 and they run past its end.
    if (takers == 0 || available <= view.box.childrenSum) return 0;
    return (available - view.box.childrenSum) / WrappingInt::Wrap(takers);
}

/// The further along the container a child would begin, the more of its share goes before it.
WrappingInt GetProportionalPosition(const BoxAxis& container, WrappingInt position, WrappingInt size,
                                    WrappingInt share) {
    // In a container of 100 without margins or outsets, a child of 20 that would begin at 30 with
    // a share of 20 has 30 before it and 60 for all others. The ratio is 0.5, so 10 of the share
    // goes before it and it begins at 40.
    const WrappingInt inner = container.size - container.outsetStart - container.outsetEnd - container.GetMargins();
    const double before = (position - container.GetContentStart()).Get();
    const double others = (inner - size - share).Get();
    const double ratio = others == 0 ? 0 : before / others;
    return WrappingInt::Wrap(static_cast<std::int64_t>(RoundHalfAwayFromZero(ratio * share.Get() + position.Get())));
}

/// Stacks the end-aligned children that close the list against the far edge, and gives the children before them.
std::span<ViewProxy> PlaceTrailingRun(ViewProxy& view, Flow flow) {
    const BoxAxis& container = view.box.*flow.axis;
    // With size 200, end margin 10 and spacing 5, closing End children of 30 and 20 land at 135
    // and 170.
    WrappingInt end = container.size - container.marginEnd;
    std::span<ViewProxy> leading = view.children;
    for (; !leading.empty(); leading = leading.first(leading.size() - 1)) {
        BoxAxis& child = leading.back().box.*flow.axis;
        // Tests the alignment as given, without the flow's default, so a child with none ends the
        // run.
        if (child.alignment >= NotGiven && child.alignment < End) break;
        if (child.alignment == End) child.position = end - child.size;
        end = end - child.size - view.box.spacing;
    }
    return leading;
}

void PlaceAlongFlow(ViewProxy& view, Flow flow) {
    const BoxAxis& container = view.box.*flow.axis;
    const WrappingInt share = GetShare(view, flow);
    WrappingInt position = container.GetContentStart();
    for (ViewProxy& proxy : PlaceTrailingRun(view, flow)) {
        BoxAxis& child = proxy.box.*flow.axis;
        const LayoutAlignment alignment = flow.GetAlignment(proxy);
        // Computed before Fill overwrites the size, so the share counts once. In 90 pixels without
        // gaps, a Fill child of 20 and a Center child of 30 get a share of 20 each: the first
        // becomes 40 wide, the second begins at 40 + 10 = 50.
        const WrappingInt slot = TakesShare(alignment) ? child.size + share : child.size;
        switch (alignment) {
            case Fill: child.size = slot; [[fallthrough]];
            case Start:
            // An End child gets here only when a later child has ended the trailing run. It is
            // then placed like Start.
            case End: child.position = position; break;
            case Center: child.position = position + share / 2; break;
            case Proportional: child.position = GetProportionalPosition(container, position, child.size, share); break;
            default: break;
        }
        position += slot + view.box.spacing;
    }
}

void AlignInRow(const LayoutBox& row, LayoutBox& child) {
    // Puts the child's baseline on the row's: with a row inset of 12, a child whose own is 5
    // begins 7 lower. Center and Fill then work from this shifted top, not from the row's content
    // start.
    const WrappingInt top = row.y.GetContentStart() + row.topInset - child.topInset;
    const WrappingInt bottom = row.y.size - row.y.marginEnd + row.y.outsetStart;
    switch (child.y.alignment) {
        case Fill: child.y.size = bottom - top; [[fallthrough]];
        case Start: child.y.position = top; break;
        case NotGiven:
        case Center: child.y.position = top + (bottom - top - child.y.size) / 2; break;
        case End: child.y.position = bottom - child.y.size; break;
        case Proportional: break;
    }
}

/// In a column or an overlay.
void AlignHorizontally(const BoxAxis& container, LayoutBox& child) {
    switch (child.x.alignment) {
        case Fill:
            // Fill takes the whole inner width and drops the inset, which only Start and children
            // with no alignment keep.
            child.x.size = container.size - container.GetMargins();
            child.x.position = container.GetContentStart();
            break;
        case NotGiven:
        case Start: child.x.position = container.GetContentStart() + child.inset; break;
        case Center:
        case Proportional: child.x.position = (container.size - child.x.size) / 2 + container.outsetStart; break;
        // By the left margin and outset, not the right ones.
        case End: child.x.position = container.size - child.x.size - container.GetContentStart(); break;
    }
}

/// Widens the view with its label, and gives by how much.
WrappingInt StretchLabel(LayoutBox& box, WrappingInt labelWidth) {
    const WrappingInt growth = labelWidth - box.labelWidth;
    box.x.size += growth;
    box.labelWidth = labelWidth;
    return growth;
}

void AlignLabel(const LayoutBox& column, LayoutBox& child) {
    // MeasureColumn stored the label width with the start margin included.
    const WrappingInt labelWidth = column.labelWidth - column.x.marginStart;
    const LayoutAlignment alignment = child.x.alignment;
    // The width stays as it is, because AlignHorizontally sets it for Fill. The label width is
    // noted even for a child without a label of its own.
    if (alignment == Fill) child.labelWidth = labelWidth;
    if (child.hasLabel && (alignment == NotGiven || alignment == Start)) StretchLabel(child, labelWidth);
}

void PlaceRow(ViewProxy& view) {
    LayoutBox& row = view.box;
    LayoutBox& first = view.children.front().box;
    if (row.labelWidth > 0 && LendsLabelToRow(first)) {
        // Passes on a label that a column widened: a row label width of 60 with a content start of
        // 5 leaves 55 for the first child. The growth joins childrenSum before PlaceAlongFlow, or
        // GetShare would hand out room that the label has used.
        row.childrenSum += StretchLabel(first, row.labelWidth - row.x.GetContentStart());
    }
    PlaceAlongFlow(view, kRowFlow);
    for (ViewProxy& child : view.children) {
        AlignInRow(row, child.box);
    }
}

void PlaceColumn(ViewProxy& view) {
    PlaceAlongFlow(view, kColumnFlow);
    for (ViewProxy& child : view.children) {
        if (view.box.hasLabel) AlignLabel(view.box, child.box);
        AlignHorizontally(view.box.x, child.box);
    }
}

void PlaceOverlay(ViewProxy& view) {
    const LayoutBox& overlay = view.box;
    for (ViewProxy& child : view.children) {
        child.box.y.position = overlay.y.GetContentStart();
        // The full inner height goes to each child, whatever its vertical alignment says.
        child.box.y.size = overlay.y.size - overlay.y.GetMargins();
        AlignHorizontally(overlay.x, child.box);
    }
}

}  // namespace

void PlaceLayout(ViewProxy& view) {
    if (view.children.empty()) return;
    switch (view.box.placement) {
        case LayoutPlacement::Row: PlaceRow(view); break;
        case LayoutPlacement::Offscreen: PlaceOverlay(view); break;
        default: PlaceColumn(view); break;
    }

    for (ViewProxy& child : view.children) {
        // Added after all siblings have been placed, so an offset moves this child and what is
        // inside it, but no neighbour.
        child.box.x.position += child.box.x.offset;
        child.box.y.position += child.box.y.offset;
        PlaceLayout(child);
    }
}

}  // namespace Orvix
