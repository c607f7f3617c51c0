/*
 * Works out how much room containers need for their children, the first half of SolveLayout.
 * MeasureLayout goes down to the leaves first, then picks the column, row or overlay pass, which
 * writes to the container's own box alone. Sizes and outsets only grow, so a size given by the
 * layout acts as a minimum. Since childrenSum is added to and reversing changes the list in place,
 * a tree must be measured just once.
 */
#include "layout/solver/solver.h"

#include <algorithm>

namespace Orvix {
namespace {

using enum LayoutAlignment;

void GrowTo(WrappingInt& value, WrappingInt least) {
    value = std::max(value, least);
}

/// What a child draws beyond the container's margins becomes the container's outset.
void AbsorbOutsets(BoxAxis& container, const BoxAxis& first, const BoxAxis& last) {
    // A child outset of 5 against a margin of 3 asks for an outset of 2; one that fits the margin
    // asks for 0 or less.
    GrowTo(container.outsetStart, first.outsetStart - container.marginStart);
    GrowTo(container.outsetEnd, last.outsetEnd - container.marginEnd);
}

void MeasureColumn(ViewProxy& view) {
    LayoutBox& column = view.box;
    AbsorbOutsets(column.y, view.children.front().box.y, view.children.back().box.y);

    WrappingInt widest, widestLabel, widestAfterLabel;
    for (const ViewProxy& proxy : view.children) {
        const LayoutBox& child = proxy.box;
        AbsorbOutsets(column.x, child.x, child.x);
        column.childrenSum += child.y.size;

        const LayoutAlignment alignment = child.x.alignment;
        // Center, End and Proportional children stay out of the shared label column and count with
        // their full width. AlignLabel skips them too, so the two conditions must agree.
        if (alignment != NotGiven && alignment != Fill && alignment != Start) {
            GrowTo(widest, child.x.size);
        } else if (child.hasLabel) {
            column.hasLabel = true;
            GrowTo(widestLabel, child.labelWidth);
            // Label and rest are maximised apart: widths 100 and 90 with labels 40 and 60 need 60
            // + 60 = 120.
            GrowTo(widestAfterLabel, child.x.size - child.labelWidth);
        } else {
            GrowTo(widest, child.x.size + child.inset);
        }
    }

    if (column.hasLabel) GrowTo(column.labelWidth, widestLabel + column.x.marginStart);
    GrowTo(column.y.size, column.childrenSum + GetTotalSpacing(view) + column.y.GetMargins());
    GrowTo(column.x.size, std::max(widestLabel + widestAfterLabel, widest) + column.x.GetMargins());
}

/// Unlike AbsorbOutsets, it counts only what exceeds the row's own outset.
void AbsorbRowOutset(WrappingInt& outset, WrappingInt beyondMargin) {
    // With an outset of 2 and 5 beyond the margin this gives 3, where AbsorbOutsets would give 5.
    GrowTo(outset, std::max(WrappingInt{}, beyondMargin) - outset);
}

void MeasureRow(ViewProxy& view) {
    LayoutBox& row = view.box;
    const LayoutBox& first = view.children.front().box;
    const LayoutBox& last = view.children.back().box;
    AbsorbRowOutset(row.x.outsetStart, first.x.outsetStart - row.x.marginStart);
    AbsorbRowOutset(row.x.outsetEnd, last.x.outsetEnd - row.x.marginEnd);
    if (LendsLabelToRow(first)) {
        row.hasLabel = true;
        // Counted from the row's edge, so outsetStart must be settled first. PlaceRow takes the
        // same content start off again.
        row.labelWidth = first.labelWidth + row.x.GetContentStart();
    }

    WrappingInt belowBaseline;
    for (const ViewProxy& proxy : view.children) {
        const LayoutBox& child = proxy.box;
        GrowTo(row.topInset, child.topInset);
        // Top insets 12 and 5 with heights 20 and 30 need 12 + 25 = 37, more than either child.
        GrowTo(belowBaseline, child.y.size - child.topInset);
        AbsorbOutsets(row.y, child.y, child.y);
        row.childrenSum += child.x.size;
    }

    GrowTo(row.y.size, row.topInset + belowBaseline + row.y.GetMargins());
    GrowTo(row.x.size, row.childrenSum + GetTotalSpacing(view) + row.x.GetMargins());
}

void MeasureOverlay(ViewProxy& view, BoxAxis LayoutBox::*axis) {
    BoxAxis& overlay = view.box.*axis;
    WrappingInt largest;
    for (const ViewProxy& proxy : view.children) {
        const BoxAxis& child = proxy.box.*axis;
        AbsorbOutsets(overlay, child, child);
        GrowTo(largest, child.size);
    }
    GrowTo(overlay.size, largest + overlay.GetMargins());
}

}  // namespace

void MeasureLayout(ViewProxy& view) {
    if (view.children.empty()) return;
    // Must come before the measuring, where front() and back() stand for the children at the
    // edges.
    if (view.box.reverse) std::ranges::reverse(view.children);
    std::ranges::for_each(view.children, MeasureLayout);

    switch (view.box.placement) {
        case LayoutPlacement::Column: MeasureColumn(view); break;
        case LayoutPlacement::Row: MeasureRow(view); break;
        case LayoutPlacement::Offscreen:
            MeasureOverlay(view, &LayoutBox::x);
            MeasureOverlay(view, &LayoutBox::y);
            break;
    }
}

}  // namespace Orvix
