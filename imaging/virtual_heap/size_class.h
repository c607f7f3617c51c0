#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvix {

/// The size of a tile: class 0 has 256 bytes, and each further class twice as many, up to 8 MB.
enum class SizeClass : std::uint8_t {};

inline constexpr std::size_t kSizeClassCount = 16;
inline constexpr std::uint32_t kSmallestTileBytes = 256;

constexpr std::size_t IndexOf(SizeClass sizeClass) {
    return static_cast<std::size_t>(sizeClass);
}

constexpr std::uint32_t BytesOf(SizeClass sizeClass) {
    return kSmallestTileBytes << IndexOf(sizeClass);
}

}  // namespace Orvix
