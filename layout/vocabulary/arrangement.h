#pragma once

#include <cstdint>

namespace Orvix {

/// How a view arranges its children: the values of "placement".
enum class LayoutPlacement : std::int32_t {
    Column = 0,
    Row = 1,
    Offscreen = 2,  ///< On top of each other.
};

/// Where a view lies in its parent along one axis: the values of "horizontal" and "vertical".
enum class LayoutAlignment : std::int32_t {
    NotGiven = 0,
    Fill = 1,
    Center = 2,
    Proportional = 3,
    Start = 4,  ///< Left or top.
    End = 5,    ///< Right or bottom.
};

}  // namespace Orvix
