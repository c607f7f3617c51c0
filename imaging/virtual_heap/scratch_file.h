#pragma once

#include "core/files/directory.h"
#include "core/files/file_port.h"
#include "core/files/volume.h"
#include "imaging/virtual_heap/scratch_plan.h"
#include "imaging/virtual_heap/tile_location.h"

#include <string_view>
#include <vector>

namespace Orvix {

/// One of the virtual heap's files, all of it handed out as slots. It only grows, and the system removes it when it is
/// closed, even if that is because the process was killed.
class ScratchFile {
public:
    /// The file is named by the stem and the index.
    ScratchFile(const CDirectory& folder, std::wstring_view stem, std::uint32_t index, ScratchLimits limits);

    /// Grows by `count` slots, or by as many as there is room for.
    std::vector<TileLocation> AllocateTiles(SizeClass sizeClass, std::size_t count);

    CFilePort& GetPort() { return fPort; }

private:
    CVolume fVolume;
    CFilePort fPort;
    std::uint32_t fIndex;
    ScratchLimits fLimits;
    std::uint64_t fSize = 0;
};

}  // namespace Orvix
