/*
 * Measures brightness from stored levels, weighted as they are and divided by the white of their
 * depth, so that images of 8 and 16 bits compare.
 */
#include "host/images/level_survey.h"

#include "host/images/luminance.h"

namespace StandIn {
namespace {

/// Pixels read for a mean, on an even grid.
constexpr double kSurveyPixels = 4096;

}  // namespace

double GetLuma(const Image& image, int x, int y) {
    const ImageFormat& format = image.GetFormat();
    const double white = GetWhiteLevel(format.depth);
    if (format.GetChannelCount() == 1) return image.GetLevel(x, y, 0) / white;
    return (kLumaRed * image.GetLevel(x, y, 0) + kLumaGreen * image.GetLevel(x, y, 1) +
            kLumaBlue * image.GetLevel(x, y, 2)) /
           white;
}

double GetMeanLuma(const Image& image) {
    double sum = 0;
    double count = 0;
    ForEachGridPixel(image.GetFormat(), kSurveyPixels, [&](int x, int y) {
        sum += GetLuma(image, x, y);
        count += 1;
    });
    // The visits are counted because the grid seldom gives exactly 4096; an image one pixel wide
    // gives none, and so 0.
    return count > 0 ? sum / count : 0;
}

}  // namespace StandIn
