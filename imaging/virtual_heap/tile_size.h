#pragma once

#include "core/geometry/point.h"
#include "imaging/virtual_heap/size_class.h"

#include <bit>
#include <climits>

namespace Orvix {

// Tile arithmetic for samples of 1, 2, 4, 8, 16 or 32 bits.

/// The side of a square tile, in pixels.
enum class TileSide : unsigned { k64 = 64, k128 = 128, k256 = 256, k512 = 512, k1024 = 1024 };

constexpr SizeClass SizeClassOfSquare(TileSide tileSide, int bitsPerSample) {
    const auto side = static_cast<unsigned>(tileSide);
    const unsigned byteCount = side * side * bitsPerSample / CHAR_BIT;
    return static_cast<SizeClass>(std::countr_zero(byteCount / kSmallestTileBytes));
}

/// In pixels: a square where the samples make one, else twice as wide as high.
constexpr IntPoint TileSizeOf(SizeClass sizeClass, int bitsPerSample) {
    const int exponent = std::countr_zero(BytesOf(sizeClass) * CHAR_BIT / bitsPerSample);
    return {1 << ((exponent + 1) / 2), 1 << (exponent / 2)};
}

}  // namespace Orvix
