#pragma once

#include <cstdint>

namespace Orvix {

/// When a view's tip applies. A hover tip appears at the pointer; a status tip is handed to the window.
enum class TipKind : std::uint32_t {
    None = 0,
    Hover = 1,
    HoverEnabled = 2,
    HoverDisabled = 3,
    Status = 10,
    StatusEnabled = 11,
    StatusDisabled = 12,
};

}  // namespace Orvix
