/*
 * Turns a radiance map into an exposure by scaling it with the time, encoding it with the sRGB
 * curve, adding repeatable grain and rounding to the sample type. The curve's table is built on
 * the first shot and shared by all later ones.
 */
#include "host/sample/camera.h"

#include "host/images/srgb_curve.h"
#include "host/sample/noise.h"
#include "host/system/text.h"

#include <algorithm>
#include <bit>

namespace StandIn {
namespace {

constexpr double kFNumber = 8;
constexpr double kIso = 100;
constexpr char kModel[] = "Sample Camera";

/// The sRGB curve from a table, true to a twentieth of a 16-bit level.
class SrgbCurve {
public:
    SrgbCurve() {
        // Goes one step past white, because Encode() at light 1 lands on step kSteps and still
        // reads the value after it.
        for (int step = 0; step <= kSteps + 1; ++step) {
            const double light = static_cast<double>(step) / kSteps;
            fValues.push_back(static_cast<float>(EncodeSrgb(light)));
        }
    }

    float Encode(float light) const {
        const float place = std::clamp(light, 0.0f, 1.0f) * kSteps;
        const int step = static_cast<int>(place);
        return fValues[step] + (fValues[step + 1] - fValues[step]) * (place - step);
    }

private:
    static constexpr int kSteps = 1 << 14;
    std::vector<float> fValues;
};

/// Bell-shaped enough, with mean 0 and standard deviation 1.
float GetGrain(std::uint32_t seed, std::size_t index) {
    // The difference of two even spreads from 0 to 1 has a variance of 1/12 + 1/12, and the root
    // of 1/6 is 0.408248.
    constexpr float kDeviationOfDifference = 0.408248f;
    const std::uint32_t first = Scramble(seed + static_cast<std::uint32_t>(index));
    return (ToFraction(first) - ToFraction(Scramble(first))) / kDeviationOfDifference;
}

}  // namespace

Exposure Camera::Photograph(const FloatMap& scene, double seconds) const {
    static const SrgbCurve curve;
    const auto time = static_cast<float>(seconds);
    const auto white = static_cast<float>(GetWhiteLevel(depth));
    const float deviation = noise / GetWhiteLevel(Depth::Bits8);

    auto image = std::make_shared<Image>(ImageFormat{scene.width, scene.height, colors, depth});
    for (int channel = 0; channel < image->GetFormat().GetChannelCount(); ++channel) {
        // Time and channel make the seed, so a repeated shot gets the same grain while its
        // channels differ.
        const std::uint32_t seed = Scramble(std::bit_cast<std::uint32_t>(time) + channel);
        image->VisitPlane(channel, [&]<class Sample>(std::span<Sample> plane) {
            for (std::size_t i = 0; i < plane.size(); ++i) {
                const Radiance& radiance = scene.pixels[i];
                const float light = time * (colors == Colors::Gray ? GetLuminance(radiance) : radiance[channel]);
                float value = curve.Encode(light);
                // A full photosite has no noise.
                if (deviation > 0 && light < 1) value += deviation * GetGrain(seed, i);
                // Grain can push a value out of range, so the clamp precedes the scaling. Adding
                // 0.5 makes the cast round to the nearest level.
                plane[i] = static_cast<Sample>(std::clamp(value, 0.0f, 1.0f) * white + 0.5f);
            }
        });
    }
    return {FormatNumber(seconds) + " s", {seconds, kFNumber, kIso, kModel}, std::move(image)};
}

}  // namespace StandIn
