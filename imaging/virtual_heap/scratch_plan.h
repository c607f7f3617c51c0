// How much scratch space goes where. Plain arithmetic on free byte counts.
#pragma once

#include "imaging/virtual_heap/tile_location.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Orvix {

/// For each scratch file to be made, the index of its volume. The emptiest volumes come first, with a file for each
/// full file's worth of their space; then every volume gets one more, while file numbers last.
std::vector<std::size_t> PlanScratchFiles(std::span<const std::uint64_t> freeBytesOfVolumes);

/// Where a scratch file stops growing.
struct ScratchLimits {
    /// The bytes that stay free on the volume.
    std::uint64_t reserve = 8 << 20;
    /// May only be lowered.
    std::uint64_t maximumSize = TileLocation::kMaximumFileSize;

    std::uint64_t CountSlotsThatFit(SizeClass sizeClass, std::uint64_t fileSize, std::uint64_t freeBytes) const;
};

}  // namespace Orvix
