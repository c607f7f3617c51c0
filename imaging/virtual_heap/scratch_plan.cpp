/*
 * Decides which volume each scratch file goes to, and how many more slots a file may gain. The
 * plan goes through the volumes twice, both times in order of free space. The slot count takes the
 * smaller of the room on the volume and the room in the file.
 */
#include "imaging/virtual_heap/scratch_plan.h"

#include <algorithm>
#include <numeric>

namespace Orvix {
namespace {

std::vector<std::size_t> OrderByFreeSpace(std::span<const std::uint64_t> freeBytes) {
    std::vector<std::size_t> order(freeBytes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (auto place = order.begin(); place != order.end(); ++place) {
        for (auto later = place + 1; later != order.end(); ++later) {
            if (freeBytes[*later] > freeBytes[*place]) std::iter_swap(place, later);
        }
    }
    return order;
}

}  // namespace

std::vector<std::size_t> PlanScratchFiles(std::span<const std::uint64_t> freeBytesOfVolumes) {
    const std::vector<std::size_t> order = OrderByFreeSpace(freeBytesOfVolumes);
    std::vector<std::size_t> plan;
    const auto hasNumbersLeft = [&] { return plan.size() < TileLocation::kMaximumFileCount; };

    for (const std::size_t volume : order) {
        std::uint64_t left = freeBytesOfVolumes[volume];
        // With room for 2.5 and 0.5 full files, the first volume gets two files here and the
        // second none. The loop below adds one each, which makes four.
        for (; left > TileLocation::kMaximumFileSize && hasNumbersLeft(); left -= TileLocation::kMaximumFileSize) {
            plan.push_back(volume);
        }
    }
    for (const std::size_t volume : order) {
        if (hasNumbersLeft()) plan.push_back(volume);
    }
    return plan;
}

std::uint64_t ScratchLimits::CountSlotsThatFit(SizeClass sizeClass, std::uint64_t fileSize,
                                               std::uint64_t freeBytes) const {
    // Takes off no more than there is, as the unsigned result would wrap: 5 MB free with 8 MB in
    // reserve leaves 0.
    const std::uint64_t roomOnVolume = freeBytes - std::min(freeBytes, reserve);
    // Needs a fileSize no larger than maximumSize.
    return std::min(roomOnVolume, maximumSize - fileSize) / BytesOf(sizeClass);
}

}  // namespace Orvix
