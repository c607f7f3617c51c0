#pragma once

#include <cstdint>

namespace Orvix {

/// Of a scroll bar of normal size, and so the side of the size box that fills the corner between two.
constexpr std::int32_t StandardScrollBarThickness() {
    return 16;
}

}  // namespace Orvix
