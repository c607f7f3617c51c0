#pragma once

#include "layout/language/wrapping_int.h"
#include "layout/vocabulary/arrangement.h"

namespace Orvix {

/// A view's numbers along one axis, in pixels. Start is left or top, end is right or bottom.
struct BoxAxis {
    WrappingInt GetMargins() const { return marginStart + marginEnd; }
    /// Where the first child begins.
    WrappingInt GetContentStart() const { return outsetStart + marginStart; }

    /// In the parent's box.
    WrappingInt position;
    WrappingInt size;
    /// Added to the position after placement.
    WrappingInt offset;
    // Between the view's edge and its children.
    WrappingInt marginStart;
    WrappingInt marginEnd;
    // How far the view draws beyond its box.
    WrappingInt outsetStart;
    WrappingInt outsetEnd;
    LayoutAlignment alignment = LayoutAlignment::NotGiven;
    LayoutAlignment childAlignment = LayoutAlignment::NotGiven;
};

/// All that the solver knows of a view. The alignments and the placement may be any number that a layout gave.
struct LayoutBox {
    BoxAxis x;
    BoxAxis y;
    LayoutPlacement placement = LayoutPlacement::Column;
    bool reverse = false;
    WrappingInt spacing;
    /// Indent inside a column or an offscreen parent.
    WrappingInt inset;
    /// From the top to the first baseline, by which a row lines up its children.
    WrappingInt topInset;
    /// The leading part of the width, which a column makes equal in all its labelled children.
    WrappingInt labelWidth;
    bool hasLabel = false;
    /// The children's widths in a row or heights in a column, added up when measuring.
    WrappingInt childrenSum;
};

}  // namespace Orvix
