// The readers of layout properties that need a view.
#pragma once

#include "core/geometry/rect.h"

namespace Orvix {

class CView;
class CViewBuildContext;

/// Gives the view the tips that the tip and help keys name.
void ReadTipProperties(const CViewBuildContext& context, CView& view);

/// The frame of the view being built: the parent's interior that "frame_interior" names, else its solved box less the
/// cushions, counted from the corner of the parent's content frame. The parent may be null.
IntRect ReadFrameInterior(const CViewBuildContext& context, const CView* parent);

inline std::int32_t ReadFrameInteriorWidth(const CViewBuildContext& context, const CView* parent) {
    return ReadFrameInterior(context, parent).GetWidth();
}

inline std::int32_t ReadFrameInteriorHeight(const CViewBuildContext& context, const CView* parent) {
    return ReadFrameInterior(context, parent).GetHeight();
}

}  // namespace Orvix
