/*
 * Hands out consecutive slots at the end of a file that grows to hold them.
 */
#include "imaging/virtual_heap/scratch_file.h"

#include "core/files/file.h"

#include <algorithm>
#include <string>

namespace Orvix {

ScratchFile::ScratchFile(const CDirectory& folder, std::wstring_view stem, std::uint32_t index, ScratchLimits limits)
    : fVolume(folder),
      fPort(CFile::AtPath(folder.GetWidePath() + std::wstring{stem} + std::to_wstring(index) + L".tmp"),
            OpenMode::Scratch),
      fIndex(index),
      fLimits(limits) {}

std::vector<TileLocation> ScratchFile::AllocateTiles(SizeClass sizeClass, std::size_t count) {
    count = std::min(count, fLimits.CountSlotsThatFit(sizeClass, fSize, fVolume.GetFreeBytes()));
    if (count == 0) return {};

    std::vector<TileLocation> slots;
    std::uint64_t end = fSize;
    // With 1024 bytes in use, three slots of 512 start at 1024, 1536 and 2048, and the file grows
    // to 2560.
    for (; slots.size() < count; end += BytesOf(sizeClass)) {
        slots.emplace_back(fIndex, end);
    }
    // fSize follows only once the file has grown, so a failure here uses up no space.
    fPort.SetSize(end);
    fSize = end;
    return slots;
}

}  // namespace Orvix
