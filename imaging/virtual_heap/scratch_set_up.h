// Finds the volumes that may hold scratch files, and makes the files.
#pragma once

#include "core/files/volume.h"
#include "imaging/virtual_heap/scratch_file.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Orvix {

/// The fixed drives that are ready.
std::vector<CVolume> FindFixedVolumes();
/// Those of the drives that are local, ready and not optical. The low byte of an item is a drive number, 1 for A:.
std::vector<CVolume> FindListedVolumes(std::span<const std::uint32_t> items);

/// Passes over a volume on which no file can be made. When none is left, makes one file in the temporary folder, and
/// throws if that fails too.
std::vector<ScratchFile> CreateScratchFiles(std::vector<CVolume> volumes, ScratchLimits limits = {});

}  // namespace Orvix
