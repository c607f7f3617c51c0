#pragma once

#include "core/platform/win32.h"

#include <cstdint>

namespace Orvix {

/// A colour as 0xAARRGGBB. Drawing ignores the alpha: 0x00FFFFFF and 0xFFFFFFFF are both white.
class CColor {
public:
    static constexpr std::uint8_t kOpaque = 0xFF;

    constexpr CColor() = default;
    constexpr explicit CColor(std::uint32_t argb) : fARGB(argb) {}
    constexpr CColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = kOpaque)
        : fARGB(std::uint32_t{alpha} << kAlphaShift | red << kRedShift | green << kGreenShift | blue) {}

    static constexpr CColor FromNative(COLORREF native) {
        return {GetRValue(native), GetGValue(native), GetBValue(native)};
    }
    /// Palette-relative, as a device context wants it.
    constexpr COLORREF ToNative() const { return PALETTERGB(GetRed(), GetGreen(), GetBlue()); }

    constexpr std::uint32_t GetARGB() const { return fARGB; }
    constexpr std::uint8_t GetAlpha() const { return static_cast<std::uint8_t>(fARGB >> kAlphaShift); }
    constexpr std::uint8_t GetRed() const { return static_cast<std::uint8_t>(fARGB >> kRedShift); }
    constexpr std::uint8_t GetGreen() const { return static_cast<std::uint8_t>(fARGB >> kGreenShift); }
    constexpr std::uint8_t GetBlue() const { return static_cast<std::uint8_t>(fARGB); }

    friend constexpr bool operator==(CColor, CColor) = default;

private:
    static constexpr int kAlphaShift = 24;
    static constexpr int kRedShift = 16;
    static constexpr int kGreenShift = 8;

    std::uint32_t fARGB = 0;
};

// The colours that fills, pens and fonts start with. Their alpha is 0.
inline constexpr CColor kBlack{0x00000000};
inline constexpr CColor kWhite{0x00FFFFFF};

}  // namespace Orvix
