/*
 * Picks the volumes for scratch files and makes the files, whose names share one stem.
 * CreateScratchFiles spreads them over the volumes it was given. When one refuses its file,
 * TrySpreadingFiles takes it off the list and the next round starts from nothing. Each failed
 * round shortens the list, so the loop ends, if need be with no volume left and a single file in
 * the temporary folder.
 */
#include "imaging/virtual_heap/scratch_set_up.h"

#include "core/errors/system_error.h"
#include "imaging/virtual_heap/scratch_plan.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Orvix {
namespace {

constexpr std::size_t kMaximumVolumeCount = 64;

std::wstring MakeNameStem() {
    // Processes that run at the same time differ in their id, so their files can share a folder.
    return std::to_wstring(::GetCurrentProcessId()) + L"_" + std::to_wstring(::GetTickCount()) + L"_MVM_";
}

/// None when a volume refuses its file; that volume is then taken off the list.
std::optional<std::vector<ScratchFile>> TrySpreadingFiles(std::vector<CVolume>& volumes, std::wstring_view stem,
                                                          ScratchLimits limits) {
    std::vector<std::uint64_t> freeBytes(volumes.size());
    // Kept in the order of volumes, so that an index from the plan fits both.
    std::ranges::transform(volumes, freeBytes.begin(), &CVolume::GetFreeBytes);

    std::vector<ScratchFile> files;
    for (const std::size_t volume : PlanScratchFiles(freeBytes)) {
        try {
            files.emplace_back(CDirectory::CDirectoryOfKindOnVolume(volumes[volume], FolderKind::Temporary), stem,
                               files.size(), limits);
        } catch (const CSystemError&) {
            // Erasing shifts the volumes that the plan's indices refer to, so the walk cannot go
            // on. The files made so far are closed on return, and the next try numbers from 0
            // again.
            volumes.erase(volumes.begin() + volume);
            return std::nullopt;
        }
    }
    return files;
}

}  // namespace

std::vector<CVolume> FindFixedVolumes() {
    std::vector<CVolume> volumes;
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        const CVolume volume = CVolume::OfDrive(letter);
        if (volume.IsFixed() && volume.IsMounted()) volumes.push_back(volume);
    }
    return volumes;
}

std::vector<CVolume> FindListedVolumes(std::span<const std::uint32_t> items) {
    std::vector<CVolume> volumes;
    for (const std::uint32_t item : items) {
        // An item of 3 gives C. 0 gives the character before A and 27 the one after Z, and both
        // are skipped.
        const wchar_t letter = L'A' + LOBYTE(item) - 1;
        if (letter < L'A' || letter > L'Z') continue;

        const CVolume volume = CVolume::OfDrive(letter);
        if (!volume.IsRemote() && !volume.IsCDROM() && volume.IsMounted()) volumes.push_back(volume);
        if (volumes.size() == kMaximumVolumeCount) break;
    }
    return volumes;
}

std::vector<ScratchFile> CreateScratchFiles(std::vector<CVolume> volumes, ScratchLimits limits) {
    const std::wstring stem = MakeNameStem();
    // The plan is made anew without a volume that refuses: a large one may have been given every file number.
    while (!volumes.empty()) {
        if (auto files = TrySpreadingFiles(volumes, stem, limits)) return std::move(*files);
    }

    std::vector<ScratchFile> files;
    files.emplace_back(CDirectory::CDirectoryOfKind(FolderKind::Temporary), stem, 0, limits);
    return files;
}

}  // namespace Orvix
