#pragma once

#include "imaging/virtual_heap/size_class.h"

#include <cstdint>

namespace Orvix {

/// Where a tile's slot lies in the scratch files, in 32 bits: the file in the top four, then the offset in units of the
/// smallest tile.
class TileLocation {
    static constexpr int kOffsetBits = 28;

public:
    static constexpr std::uint32_t kMaximumFileCount = 1u << (32 - kOffsetBits);
    static constexpr std::uint64_t kMaximumFileSize = std::uint64_t{kSmallestTileBytes} << kOffsetBits;

    constexpr TileLocation(std::uint32_t fileIndex, std::uint64_t byteOffset)
        : fBits(fileIndex << kOffsetBits | static_cast<std::uint32_t>(byteOffset / kSmallestTileBytes)) {}

    constexpr std::uint32_t GetFileIndex() const { return fBits >> kOffsetBits; }
    constexpr std::uint64_t GetByteOffset() const {
        return std::uint64_t{fBits & ((1u << kOffsetBits) - 1)} * kSmallestTileBytes;
    }

private:
    std::uint32_t fBits;
};

}  // namespace Orvix
