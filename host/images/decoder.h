#pragma once

#include "host/images/image.h"
#include "host/images/image_header.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace StandIn {

/// The most bytes that the system's decoder can hold a picture in: it counts them in 32 bits.
inline constexpr std::uint64_t kMaxDecodedSize = UINT32_MAX;

/// Its sides and the bytes that it is decoded into, as "40000 x 40000 pixels, 4.8 GB".
std::string DescribeSize(const ImageHeader& header);

/// Throws Failure, which gives its size, for a picture too large for the system's decoder.
void CheckDecodable(const ImageHeader& header);

/// The first picture in the bytes of a JPEG, PNG or TIFF file, as it is stored: neither an orientation nor a colour
/// profile is applied. Alpha is dropped, a palette becomes RGB, and greys of fewer than 8 bits become 8-bit greys.
/// Throws Failure for a damaged file, for what the header refuses, and for CMYK and floating-point pixels, which are
/// not a camera's levels; std::bad_alloc where memory ran out.
Image DecodeImage(std::string_view file);

}  // namespace StandIn
