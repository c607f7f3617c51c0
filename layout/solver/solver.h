#pragma once

#include "layout/solver/view_proxy.h"

namespace Orvix {

// The dialogs' layouts are tuned to this arithmetic, its asymmetries included: changing it moves their controls.

/// Grows every container to hold its children, bottom-up, and puts reversed children in their final order.
void MeasureLayout(ViewProxy& view);
/// Shares out each measured container's spare space and aligns its children, top-down.
void PlaceLayout(ViewProxy& view);

inline void SolveLayout(ViewProxy& top) {
    MeasureLayout(top);
    PlaceLayout(top);
}

/// The gaps between a container's children, together.
inline WrappingInt GetTotalSpacing(const ViewProxy& container) {
    return container.box.spacing * WrappingInt::Wrap(std::ssize(container.children) - 1);
}

/// Whether a row that begins with this child has that child's label for its own.
inline bool LendsLabelToRow(const LayoutBox& first) {
    return first.hasLabel && first.x.alignment != LayoutAlignment::Center;
}

}  // namespace Orvix
