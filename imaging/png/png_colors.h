#pragma once

#include "core/streams/container.h"
#include "imaging/png/png_format.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Orvix {

/// What the 8-bit samples of a PNG file stand for, given its palette and its transparency: grey or red, green and blue,
/// and after them alpha if there is any.
class CPNGColors {
public:
    static constexpr int kMaximumPlaneCount = 4;
    /// One value per plane.
    using Color = std::array<std::uint8_t, kMaximumPlaneCount>;

    explicit CPNGColors(const CPNGFormat& format);

    void ReadPalette(CContainer& chunkData);
    void ReadTransparency(CContainer& chunkData);

    int GetPlaneCount() const;
    /// `samples` has one value per channel of the file.
    Color GetColor(std::span<const std::uint8_t> samples) const;

private:
    PNGColorType fColorType;
    int fChannelCount;
    std::array<Color, 256> fPalette;
    bool fHasPaletteAlpha = false;
    /// The samples of the one transparent colour; empty when there is none.
    std::vector<std::uint16_t> fKey;
};

}  // namespace Orvix
