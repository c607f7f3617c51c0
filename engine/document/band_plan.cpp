/*
 * Fixes the number of bands once, from an estimate of the memory that the whole image takes, and
 * derives every band's rows from that number.
 */
#include "engine/document/band_plan.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Project {

using namespace Orvix;

namespace {

constexpr std::uint64_t kBandBytes = 20'000'000;

int CountBands(IntPoint size, Lumetra::ImageFormat format, std::uint64_t sourceCount) {
    // 64-bit from the first product on, so large images do not overflow.
    const std::uint64_t channelBytes = sourceCount * (format.bitsPerChannel / CHAR_BIT) + sizeof(float);
    const std::uint64_t imageBytes = channelBytes * format.channelCount * size.x * size.y;
    return static_cast<int>(std::min<std::uint64_t>(imageBytes / kBandBytes + 1, size.y));
}

}  // namespace

PBandPlan::PBandPlan(IntPoint size, Lumetra::ImageFormat format, int sourceCount)
    : fSize(size), fCount(CountBands(size, format, sourceCount)) {}

IntRect PBandPlan::GetBand(int index) const {
    const int top = GetTop(index);
    return IntRect::At({0, top}, {fSize.x, GetTop(index + 1) - top});
}

int PBandPlan::GetTop(int index) const {
    // Ten rows in three bands give tops 0, 4, 7 and 10, thus heights 4, 3 and 3.
    return index * (fSize.y / fCount) + std::min(index, fSize.y % fCount);
}

}  // namespace Project
