/*
 * Reads the PNG header and plans the layout of the inflated data. The constructor validates the
 * fields in file order, then AddPass lays the passes end to end, so that fInflatedBytes ends as
 * the size of the whole.
 */
#include "imaging/png/png_format.h"

#include "core/errors/exception.h"

#include <algorithm>
#include <climits>

namespace Orvix {
namespace {

constexpr std::size_t kHeaderBytes = 13;
constexpr std::uint8_t kAdaptiveFiltering = 0;
constexpr std::uint8_t kAdam7Interlacing = 1;
/// A decoded pixel takes up to four bytes.
constexpr std::uint64_t kMaximumPixelCount = UINT32_MAX / 4;

// The passes stand in the order in which their rows follow one another in the data, and each start
// lies below its step.
constexpr struct {
    IntPoint start;
    IntPoint step;
} kAdam7Passes[] = {
    {{0, 0}, {8, 8}}, {{4, 0}, {8, 8}}, {{0, 4}, {4, 8}}, {{2, 0}, {4, 4}},
    {{0, 2}, {2, 4}}, {{1, 0}, {2, 2}}, {{0, 1}, {1, 2}},
};

void RequireOfHeader(bool condition) {
    if (!condition) throw CError("$$$/Orvix/PNGDecoder/Error/InvalidHeader=The PNG header data is not valid.");
}

IntPoint ReadSize(CContainer& header) {
    const std::uint64_t width = header.ReadValue<std::uint32_t>();
    const std::uint64_t height = header.ReadValue<std::uint32_t>();
    // The 64-bit product of two 32-bit values cannot wrap. Each side is tested too, since a zero
    // side would hide a huge other one; within the limit both fit an int.
    RequireOfHeader(std::max({width, height, width * height}) <= kMaximumPixelCount);
    return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

CPNGFormat::CPNGFormat(FourCharCode chunkType, CContainer& chunkData) {
    RequireOfHeader(chunkType == 'IHDR' && chunkData.GetLength() >= kHeaderBytes);
    fSize = ReadSize(chunkData);
    fBitDepth = chunkData.ReadValue<std::uint8_t>();
    fColorType = PNGColorType{chunkData.ReadValue<std::uint8_t>()};
    chunkData.SkipRead(1);  // The compression method: there is only one.
    RequireOfHeader(chunkData.ReadValue<std::uint8_t>() == kAdaptiveFiltering);

    if (chunkData.ReadValue<std::uint8_t>() == kAdam7Interlacing) {
        for (const auto& [start, step] : kAdam7Passes) {
            AddPass(start, step);
        }
    } else {
        AddPass({0, 0}, {1, 1});
    }
    // Tested after the passes are added, because the total includes a filter byte for every row.
    RequireOfHeader(fInflatedBytes <= UINT32_MAX);
}

int CPNGFormat::GetChannelCount() const {
    switch (fColorType) {
        case PNGColorType::Gray:
        case PNGColorType::Palette: return 1;
        case PNGColorType::GrayAlpha: return 2;
        case PNGColorType::RGB: return 3;
        case PNGColorType::RGBA: return 4;
    }
    return 0;
}

void CPNGFormat::AddPass(IntPoint start, IntPoint step) {
    // Rounds up the number of steps that fit. From start 4 with step 8, a width of 5 gives (5 - 4
    // + 7) / 8 = 1 column, and a width of 4 gives 0.
    const IntPoint size{(fSize.x - start.x + step.x - 1) / step.x, (fSize.y - start.y + step.y - 1) / step.y};
    // An empty pass takes no space in the data, not even for filter bytes.
    if (size.x == 0 || size.y == 0) return;

    const std::size_t rowBits = static_cast<std::size_t>(size.x) * GetChannelCount() * fBitDepth;
    // The total so far is the pass's offset, so it is stored before being increased. Five RGB
    // pixels of 8 bits take 1 + 15 = 16 bytes per row.
    fPasses.push_back({start, step, size, fInflatedBytes, 1 + (rowBits + CHAR_BIT - 1) / CHAR_BIT});
    fInflatedBytes += fPasses.back().GetByteCount();
}

}  // namespace Orvix
