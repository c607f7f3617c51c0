#pragma once

#include "core/geometry/insets.h"
#include "drawing/graphics/frame_kind.h"
#include "drawing/graphics/graphic.h"
#include "drawing/values/fill.h"

#include <optional>

namespace Orvix {

/// A frame or a divider, just inside the edges of a rectangle.
class CFrameGraphic final : public CGraphic {
public:
    CFrameGraphic(const IntRect& rect, FrameKind kind) : fRect(rect), fKind(kind) {}
    explicit CFrameGraphic(FrameKind kind) : CFrameGraphic({}, kind) {}

    static Insets GetInsets(FrameKind kind);
    static IntRect GetOuterRect(const IntRect& interior, FrameKind kind) { return GetInsets(kind).GetOuter(interior); }
    IntRect GetInteriorRect() const { return GetInsets(fKind).GetInterior(fRect); }
    /// A group frame may leave some of its room unpainted, so what lies beneath it must be drawn first.
    bool IsGroupFrame() const;

    void Draw(CSystemPort& port) const override;

private:
    IntRect fRect;
    FrameKind fKind;
};

void DrawFrameKind(CSystemPort& port, const IntRect& rect, FrameKind kind);

/// Nothing unless the kind is one of the dividers that follow the brightness of the interface.
std::optional<CFill> GetBrightnessDividerFill(FrameKind kind);
/// Lighter than a dark interface, darker than a light one. `brightness` runs from 0 to 1.
CColor GetDividerGray(float brightness);

}  // namespace Orvix
