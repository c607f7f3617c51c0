#pragma once

#include "host/images/image.h"

#include <string_view>

namespace StandIn {

/// The first picture in the bytes of a JPEG, PNG or TIFF file, as it is stored: neither an orientation nor a colour
/// profile is applied. Alpha is dropped, a palette becomes RGB, and greys of fewer than 8 bits become 8-bit greys.
/// Throws Failure for a damaged file, and for CMYK and floating-point pixels, which are not a camera's levels.
Image DecodeImage(std::string_view file);

}  // namespace StandIn
