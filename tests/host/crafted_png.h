#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace StandIn {

enum class PngColorType { Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, RgbAlpha = 6 };

/// A chunk of this type and data, with its length and checksum.
std::string MakeChunk(const std::string& type, const std::string& data);

/// A sound PNG file whose samples are all 0, made in a moment whatever its size: each row is compressed alone, so that
/// its bytes repeat. A 40000 x 40000 RGB picture takes some 5 MB.
std::string MakeZeroPng(std::uint32_t width, std::uint32_t height, int bitDepth, PngColorType colorType);

/// A PNG file of this header, interlaced or not, whose image data is `filtered` compressed, spread over `chunkCount`
/// chunks. `filtered` holds each row's filter byte and samples, pass after pass where it is interlaced.
std::string MakePng(std::uint32_t width, std::uint32_t height, int bitDepth, PngColorType colorType, bool isInterlaced,
                    std::string_view filtered, int chunkCount = 1);

/// A small RGB JPEG of the system's encoder whose frame header is made to say these sides, as a crafted file's would.
std::string MakeJpegClaiming(std::uint16_t width, std::uint16_t height);

}  // namespace StandIn
