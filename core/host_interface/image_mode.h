#pragma once

#include <cstdint>
#include <iterator>

namespace Lumetra {

/// The colour model and depth of an image. Only the modes that the plug-in merges or shows have names.
/// 16-bit samples run from 0 to 32768; 32-bit samples are floats.
enum class ImageMode : std::int16_t { Gray8 = 1, Rgb8 = 3, Gray16 = 10, Rgb16 = 11, Rgb32 = 16, Gray32 = 17 };

struct ImageFormat {
    int channelCount;
    int bitsPerChannel;
};

/// An unknown mode counts as 8-bit grey.
constexpr ImageFormat GetImageFormat(ImageMode mode) {
    constexpr ImageFormat kFormats[] = {
        {1, 1}, {1, 8},  {1, 8},  {3, 8},  {4, 8},  {3, 8},  {3, 8},  {1, 8},  {1, 8},
        {3, 8}, {1, 16}, {3, 16}, {3, 16}, {4, 16}, {1, 16}, {1, 16}, {3, 32}, {1, 32},
    };
    const auto index = static_cast<std::uint16_t>(mode);
    return index < std::size(kFormats) ? kFormats[index] : GetImageFormat(ImageMode::Gray8);
}

}  // namespace Lumetra
