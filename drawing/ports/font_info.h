#pragma once

#include <cstdint>

namespace Orvix {

/// A font's metrics on one device, in pixels.
struct CFontInfo {
    std::int32_t ascent = 0;
    std::int32_t descent = 0;
    std::int32_t leading = 0;  ///< The external one.
    std::int32_t maxCharWidth = 0;
};

}  // namespace Orvix
