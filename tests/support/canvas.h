#pragma once

#include "drawing/ports/image.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Orvix {

/// An offscreen image that a test draws into and reads back. Points are local, and colours have no alpha to compare.
class Canvas : public CImage {
public:
    /// 0xRRGGBB.
    using Rgb = std::uint32_t;

    /// The character that stands for a colour in a sketch.
    struct Symbol {
        char character;
        CColor color;
    };

    explicit Canvas(IntPoint size, CColor background = kWhite);

    static constexpr Rgb ToRgb(CColor color) {
        return CColor{color.GetRed(), color.GetGreen(), color.GetBlue(), 0}.GetARGB();
    }

    Rgb At(IntPoint point);
    int Count(CColor color);
    /// The smallest rectangle around all that differs from the background.
    IntRect GetInkBounds();
    /// Every row as characters, with a space between rows: '.' for the background, '#' for black, '?' for a colour
    /// that has no symbol.
    std::string Sketch(std::initializer_list<Symbol> symbols = {});
    /// As a BMP file, for a person to look at.
    void Save(const char* path);
    /// With TONEFUSE_SCREENSHOTS naming a folder, saves the picture there as NAME.bmp for a person to look at; without
    /// it, nothing.
    void KeepForPeople(std::string_view name);

private:
    Rgb fBackground;
};

}  // namespace Orvix
