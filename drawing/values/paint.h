#pragma once

#include "drawing/values/bitmap.h"
#include "drawing/values/color.h"
#include "drawing/values/gdi_handles.h"
#include "drawing/values/pattern.h"
#include "drawing/values/transfer_mode.h"

namespace Orvix {

/// What a fill and a pen have in common, and the native objects made from it. Where the system refuses a patterned
/// object a solid one stands in; where it refuses that too the handle is null, and selecting it does nothing.
struct Paint {
    CColor color{};
    Pattern pattern = kSolidPattern;
    /// Takes the place of the pattern.
    CBitmap bitmap{};
    TransferMode mode = TransferMode::Copy;

    bool IsPatterned() const { return !bitmap.GetHandle() && pattern != kSolidPattern; }
    bool IsSolid() const { return !bitmap.GetHandle() && pattern == kSolidPattern; }

    UniqueBrush MakeBrush() const;
    /// Geometric pens with square ends and mitred joins, which stay inside the frame of a shape.
    UniquePen MakePen(std::int32_t width) const;
    UniquePen MakeSolidPen(std::int32_t width) const;

    /// A one-bit pattern takes its two colours from the device context.
    void SelectColorsInto(HDC dc) const;
    void SelectModeInto(HDC dc) const;
};

}  // namespace Orvix
