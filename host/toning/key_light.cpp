#include "host/toning/key_light.h"

#include "host/images/level_survey.h"
#include "host/images/srgb_curve.h"
#include "host/toning/key_placement.h"

#include <cmath>
#include <limits>
#include <vector>

namespace StandIn {
namespace {

/// Pixels read from each photograph, on an even grid.
constexpr double kKeyPixels = 1 << 14;
/// The ISO at which exposure values are told.
constexpr double kReferenceIso = 100;
/// The level a photograph gives a pixel that it shows black, which tells only that its light is no more than that.
constexpr double kLeastLevel = 1.0 / 255;

struct Photograph {
    const Image* image;
    /// The exposure value of its settings at ISO 100: the scene's light that it shows at middle grey.
    double exposureValue;
};

/// The photographs that tell their settings, all of one size; none unless every one of them does.
std::vector<Photograph> FindMeteredPhotographs(std::span<const Exposure> bracket) {
    std::vector<Photograph> photographs;
    for (const Exposure& exposure : bracket) {
        if (!exposure.image) continue;
        const ExposureData& data = exposure.data;
        if (!(data.seconds > 0 && data.fNumber > 0 && data.iso > 0)) return {};
        const double value =
            2 * std::log2(data.fNumber) - std::log2(data.seconds) - std::log2(data.iso / kReferenceIso);
        if (!std::isfinite(value)) return {};
        photographs.push_back({exposure.image.get(), value});
    }
    if (photographs.empty()) return {};
    const ImageFormat& format = photographs.front().image->GetFormat();
    for (const Photograph& photograph : photographs) {
        const ImageFormat& other = photograph.image->GetFormat();
        if (other.width != format.width || other.height != format.height) return {};
    }
    return photographs;
}

}  // namespace

std::optional<KeyLight> KeyLight::Estimate(std::span<const Exposure> bracket) {
    const std::vector<Photograph> photographs = FindMeteredPhotographs(bracket);
    if (photographs.empty()) return std::nullopt;
    const double middleLevel = EncodeSrgb(static_cast<double>(kMiddleGrey));
    double sum = 0;
    double count = 0;
    ForEachGridPixel(photographs.front().image->GetFormat(), kKeyPixels, [&](int x, int y) {
        // The photograph that shows the pixel nearest middle grey tells its light best, whatever the camera's curve.
        double nearest = std::numeric_limits<double>::infinity();
        double light = 0;
        for (const Photograph& photograph : photographs) {
            const double level = std::max(GetLuma(*photograph.image, x, y), kLeastLevel);
            if (std::abs(level - middleLevel) >= nearest) continue;
            nearest = std::abs(level - middleLevel);
            light = photograph.exposureValue + std::log2(DecodeSrgb(level) / kMiddleGrey);
        }
        sum += light;
        count += 1;
    });
    if (count == 0) return std::nullopt;
    return KeyLight{sum / count};
}

}  // namespace StandIn
