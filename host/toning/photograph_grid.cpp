/*
 * Gives one pixel's brightness as a share of white, weighing the stored levels without decoding
 * them to light.
 */
#include "host/toning/photograph_grid.h"

#include "host/images/luminance.h"

namespace StandIn {

double GetLuma(const Image& image, int x, int y) {
    const ImageFormat& format = image.GetFormat();
    const double white = GetWhiteLevel(format.depth);
    // A one-channel image has no channel 1 or 2 to weigh.
    if (format.GetChannelCount() == 1) return image.GetLevel(x, y, 0) / white;
    return (kLumaRed * image.GetLevel(x, y, 0) + kLumaGreen * image.GetLevel(x, y, 1) +
            kLumaBlue * image.GetLevel(x, y, 2)) /
           white;
}

}  // namespace StandIn
