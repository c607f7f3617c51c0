/*
 * Collects a PNG file's palette and transparency, then turns each pixel's samples into one value
 * per plane. Both chunks must be read before GetPlaneCount is asked, since transparency can add an
 * alpha plane.
 */
#include "imaging/png/png_colors.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr int kRGBCount = 3;
constexpr std::uint8_t kTransparent = 0;
constexpr std::uint8_t kOpaque = 255;

}  // namespace

CPNGColors::CPNGColors(const CPNGFormat& format)
    : fColorType(format.GetColorType()), fChannelCount(format.GetChannelCount()) {
    // Entries that the file does not supply stay opaque black, and with 256 of them an 8-bit index
    // is always in range.
    fPalette.fill({0, 0, 0, kOpaque});
}

void CPNGColors::ReadPalette(CContainer& chunkData) {
    // An incomplete last entry is dropped: 10 bytes give 3 colours.
    const std::size_t count = std::min(chunkData.GetLength() / kRGBCount, fPalette.size());
    for (Color& entry : std::span{fPalette}.first(count)) {
        std::generate_n(entry.begin(), kRGBCount, [&] { return chunkData.ReadValue<std::uint8_t>(); });
    }
}

void CPNGColors::ReadTransparency(CContainer& chunkData) {
    if (fColorType == PNGColorType::Palette) {
        const std::size_t count = std::min(chunkData.GetLength(), fPalette.size());
        // The chunk may be shorter than the palette; later entries keep their opaque alpha.
        for (Color& entry : std::span{fPalette}.first(count)) {
            entry.back() = chunkData.ReadValue<std::uint8_t>();
        }
        fHasPaletteAlpha = count > 0;
    } else if (fColorType == PNGColorType::Gray || fColorType == PNGColorType::RGB) {
        fKey.resize(fChannelCount);
        std::ranges::generate(fKey, [&] { return chunkData.ReadValue<std::uint16_t>(); });
    }
}

int CPNGColors::GetPlaneCount() const {
    if (fColorType == PNGColorType::Palette) return kRGBCount + (fHasPaletteAlpha ? 1 : 0);
    return fChannelCount + (fKey.empty() ? 0 : 1);
}

CPNGColors::Color CPNGColors::GetColor(std::span<const std::uint8_t> samples) const {
    if (fColorType == PNGColorType::Palette) return fPalette[samples.front()];

    Color color{};
    std::ranges::copy(samples, color.begin());
    // Alpha follows the channels, at index 1 for grey and 3 for RGB. A pixel is transparent only
    // if all its samples match the key.
    if (!fKey.empty()) color[samples.size()] = std::ranges::equal(samples, fKey) ? kTransparent : kOpaque;
    return color;
}

}  // namespace Orvix
