/*
 * Fills an offscreen image with a background colour and reads its pixels back as numbers, as an
 * ink rectangle, as text or as a BMP file. Whatever looks at the whole picture goes through
 * ForEachPixel and At, and colours lose their alpha in ToRgb before they are compared.
 */
#include "tests/support/canvas.h"

#include "imaging/tiling/rect_operations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

namespace Orvix {

namespace {

// Goes row by row from the top, each from left to right. Sketch and Save depend on this order.
void ForEachPixel(Canvas& canvas, auto visit) {
    const IntRect bounds = canvas.GetPixmapBounds();
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) {
            visit(IntPoint{x, y}, canvas.At({x, y}));
        }
    }
}

}  // namespace

Canvas::Canvas(IntPoint size, CColor background) : CImage(size), fBackground(ToRgb(background)) {
    FillPixmapRectUniform(GetPixmap(), GetPixmapBounds(), fBackground);
}

Canvas::Rgb Canvas::At(IntPoint point) {
    const CBasicPixmap& pixmap = GetPixmap();
    // Rows and columns count from the pixmap's origin: with an origin of 10, 5 the point 12, 6 is
    // the third pixel of the second row. The point must lie inside the bounds.
    const IntPoint offset = point - pixmap.GetOrigin();
    return ToRgb(CColor{pixmap.GetRow<std::uint32_t>(0, offset.y)[offset.x]});
}

int Canvas::Count(CColor color) {
    int count = 0;
    ForEachPixel(*this, [&](IntPoint, Rgb pixel) { count += pixel == ToRgb(color); });
    return count;
}

// Pixels at 2, 3 and 5, 4 give the rectangle 2, 3, 6, 5; a picture with nothing but background
// gives an empty one.
IntRect Canvas::GetInkBounds() {
    IntRect ink;
    ForEachPixel(*this, [&](IntPoint point, Rgb pixel) {
        if (pixel != fBackground) ink = ink.Union(IntRect::At(point, {1, 1}));
    });
    return ink;
}

std::string Canvas::Sketch(std::initializer_list<Symbol> symbols) {
    std::map<Rgb, char> characters{{fBackground, '.'}, {ToRgb(kBlack), '#'}};
    for (const auto& [character, color] : symbols) {
        // Assigning lets a caller's symbol replace the preset '.' or '#'.
        characters[ToRgb(color)] = character;
    }

    std::string sketch;
    ForEachPixel(*this, [&](IntPoint point, Rgb pixel) {
        // A 2 by 2 picture with a black diagonal on white reads "#. .#".
        if (point.x == GetPixmapBounds().left && !sketch.empty()) sketch += ' ';
        sketch += characters.contains(pixel) ? characters[pixel] : '?';
    });
    return sketch;
}

void Canvas::KeepForPeople(std::string_view name) {
    if (const char* folder = std::getenv("TONEFUSE_SCREENSHOTS"))
        Save((std::string{folder} + "/" + std::string{name} + ".bmp").c_str());
}

void Canvas::Save(const char* path) {
    // Some viewers take a pixel's spare byte for its opacity.
    constexpr Rgb kOpaque = 0xFF000000;
    std::vector<Rgb> pixels;
    ForEachPixel(*this, [&](IntPoint, Rgb pixel) { pixels.push_back(kOpaque | pixel); });
    const auto pixelBytes = static_cast<DWORD>(pixels.size() * sizeof(Rgb));

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = GetBounds().GetWidth();
    // A negative height marks the rows as running from the top down, as they were gathered.
    info.biHeight = -GetBounds().GetHeight();
    info.biPlanes = 1;
    info.biBitCount = kTrueColorDepth;
    BITMAPFILEHEADER header{};
    header.bfType = MAKEWORD('B', 'M');
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + pixelBytes;

    std::ofstream file{path, std::ios::binary};
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&info), sizeof info);
    file.write(reinterpret_cast<const char*>(pixels.data()), pixelBytes);
    // Flushing here brings out a failed open or write, such as a missing folder.
    EXPECT_TRUE(file.flush()) << path;
}

}  // namespace Orvix
