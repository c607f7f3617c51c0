#pragma once

#include "core/geometry/rect.h"
#include "layout/vocabulary/arrangement.h"

#include <cstdint>
#include <optional>

namespace Orvix {

class CExpressionScope;

/// The layout keys of the view being built. A builder's measuring fills in what the layout left out; when the view
/// is created they hold its solved position and size.
struct LayoutAttributes {
    using Pixels = std::optional<std::int32_t>;

    /// Looks through the scope's parents. A placement or an alignment of unknown value counts as not given.
    static LayoutAttributes ReadFrom(const CExpressionScope& scope);
    /// Writes what is given, the outsets spelled out side by side.
    void WriteTo(CExpressionScope& properties) const;

    // The side's own cushion, else that of its axis, else the general one, else the fallback.
    std::int32_t GetCushionLeft(std::int32_t fallback = 0) const;
    std::int32_t GetCushionTop(std::int32_t fallback = 0) const;
    std::int32_t GetCushionRight(std::int32_t fallback = 0) const;
    std::int32_t GetCushionBottom(std::int32_t fallback = 0) const;

    /// Turns a given width or height of the view into that of its box. The last step of measuring a pane.
    void AddCushions();
    /// The box less its cushions: the rectangle that the view gets. What is not given counts as 0, uncushioned.
    IntRect GetFrame() const;

    std::optional<LayoutPlacement> placement;
    std::optional<LayoutAlignment> horizontal, vertical, childHorizontal, childVertical;
    Pixels width, height;
    Pixels left, top, right, bottom;
    Pixels leftOffset, topOffset;
    /// Between the view's edge and its children.
    Pixels margin, marginWidth, marginHeight, marginLeft, marginTop, marginRight, marginBottom;
    /// How far the view draws beyond its box.
    Pixels outset, outsetWidth, outsetHeight, outsetLeft, outsetTop, outsetRight, outsetBottom;
    /// Between the box and the view's frame.
    Pixels cushion, cushionX, cushionY, cushionLeft, cushionTop, cushionRight, cushionBottom;
    Pixels spacing, inset, topInset;
};

}  // namespace Orvix
