#pragma once

#include "host/images/image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace StandIn {

/// What the header of a JPEG, PNG or TIFF file tells of its first picture, found without decoding a pixel, so that a
/// bracket can be compared and weighed before any of it is decoded.
struct ImageHeader {
    /// The picture as the decoder gives it.
    ImageFormat format;
    /// The bytes in which the system's decoder holds the whole picture: its pixels as the file stores them, or as
    /// colours with alpha where it converts them, in rows of whole 32-bit words.
    std::uint64_t decodedSize = 0;
};

/// Answers `size` bytes of a file from `offset` on, or fewer where the file ends.
using ReadBytes = std::function<std::string(std::uint64_t offset, std::size_t size)>;

/// Throws Failure for a damaged file, for a kind of picture that the decoder cannot give, and for a side that is not
/// within 1 to ImageFormat::kMaxSide.
ImageHeader ReadImageHeader(const ReadBytes& read);
ImageHeader ReadImageHeader(std::string_view file);

/// The file is damaged, or no JPEG, PNG or TIFF file.
[[noreturn]] void ThrowUndecodable();
/// Its pixels are not a camera's levels.
[[noreturn]] void ThrowNoCameraLevels();

}  // namespace StandIn
