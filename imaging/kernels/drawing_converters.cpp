/*
 * Turns separate 8-bit planes into packed pixels, one pixel at a time. Each converter supplies a
 * small function for a single pixel, and a shared loop clips the rectangles, walks the rows and
 * hands over the samples. Those that premultiply take their products from the blend table, which
 * they fetch once per call, before the loop starts.
 */
#include "imaging/kernels/drawing_converters.h"

#include "imaging/kernels/blend_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace Orvix {

namespace {

using Level = std::uint8_t;

// The order of the members is the order of the bytes in memory, since destination rows are read
// and written directly as these pixels.
struct BGRAPixel {
    Level blue;
    Level green;
    Level red;
    Level alpha;
};

/// Calls `convert(pixel, samples...)` with each destination pixel and its sample of each of the source's planes.
template <class Pixel, int kPlaneCount, class Convert>
void ConvertPixels(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                   const IntRect& destinationRect, Convert convert) {
    const CPixelBuffer from = source.GetRectBuffer(sourceRect);
    const CPixelBuffer to = destination.GetRectBuffer(destinationRect);
    // Taking the smaller sides keeps both buffers in range: 100 x 50 onto 80 x 60 converts 80 x
    // 50.
    const int width = std::min(from.GetWidth(), to.GetWidth());
    const int height = std::min(from.GetHeight(), to.GetHeight());

    // The sequence 0 to kPlaneCount - 1 expands twice: first into one row span per plane, then
    // into one sample argument per plane. So `convert` must take the pixel and exactly kPlaneCount
    // levels, and the source must have that many planes.
    const auto convertRow = [&]<int... kPlanes>(int y, std::integer_sequence<int, kPlanes...>) {
        const std::array planes{from.GetRow<const Level>(kPlanes, y)...};
        const std::span<Pixel> pixels = to.GetRow<Pixel>(0, y);
        for (int x = 0; x < width; ++x) {
            convert(pixels[x], planes[kPlanes][x]...);
        }
    };
    for (int y = 0; y < height; ++y) {
        convertRow(y, std::make_integer_sequence<int, kPlaneCount>{});
    }
}

// Scales each colour by alpha / 255 and stores the alpha unscaled: a red of 200 at alpha 128
// becomes 100, and at alpha 0 every colour becomes 0.
BGRAPixel Premultiply(const CBlendTable& table, Level red, Level green, Level blue, Level alpha) {
    const CBlendTable::Row& timesAlpha = table[alpha];
    return {timesAlpha[blue], timesAlpha[green], timesAlpha[red], alpha};
}

}  // namespace

void CopyInvertedPlane(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                       const IntRect& destinationRect) {
    // The complement is taken as an int, so the cast brings it back to a byte: 10 becomes 245.
    const auto convert = [](Level& pixel, Level gray) { pixel = static_cast<Level>(~gray); };
    ConvertPixels<Level, 1>(source, destination, sourceRect, destinationRect, convert);
}

void PlanarRGBToBGRX(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                     const IntRect& destinationRect) {
    const auto convert = [](BGRAPixel& pixel, Level red, Level green, Level blue) {
        // The whole pixel is assigned, so its old alpha is passed back in to survive.
        pixel = {blue, green, red, pixel.alpha};
    };
    ConvertPixels<BGRAPixel, 3>(source, destination, sourceRect, destinationRect, convert);
}

void GrayAlphaToPremultipliedBGRA(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                                  const IntRect& destinationRect) {
    const auto convert = [&table = *TheBlendTable()](BGRAPixel& pixel, Level gray, Level alpha) {
        pixel = Premultiply(table, gray, gray, gray, alpha);
    };
    ConvertPixels<BGRAPixel, 2>(source, destination, sourceRect, destinationRect, convert);
}

void RGBAToPremultipliedBGRA(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                             const IntRect& destinationRect) {
    const auto convert = [&table = *TheBlendTable()](BGRAPixel& pixel, Level red, Level green, Level blue,
                                                     Level alpha) {
        pixel = Premultiply(table, red, green, blue, alpha);
    };
    ConvertPixels<BGRAPixel, 4>(source, destination, sourceRect, destinationRect, convert);
}

void PremultiplyBGRAByAlphaPlane(const CBasicPixmap& source, CBasicPixmap& destination, const IntRect& sourceRect,
                                 const IntRect& destinationRect) {
    const auto convert = [&table = *TheBlendTable()](BGRAPixel& pixel, Level alpha) {
        // The colours are read from the destination and passed by value before the pixel is
        // overwritten. Its former alpha plays no part, and a second call would scale the colours
        // again.
        pixel = Premultiply(table, pixel.red, pixel.green, pixel.blue, alpha);
    };
    ConvertPixels<BGRAPixel, 1>(source, destination, sourceRect, destinationRect, convert);
}

}  // namespace Orvix
