#pragma once

#include "host/images/image.h"

#include <optional>
#include <string_view>

namespace StandIn {

/// The picture of a TIFF file of 16-bit greys with alpha, which the system's decoder does not read, as the document's
/// 16-bit greys; the alpha is dropped. Nothing for any other file. Reads strips and tiles, uncompressed or compressed
/// as LZW, Deflate or PackBits, with or without the horizontal predictor, in either byte order.
/// Throws Failure for a damaged file and for another compression; std::bad_alloc where memory ran out.
std::optional<Image> DecodeDeepGrayAlphaTiff(std::string_view file);

}  // namespace StandIn
