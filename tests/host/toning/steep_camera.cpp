/*
 * Simulates one shot by running the camera's response backwards: radiance times the time is capped
 * at 1, solved for the level, given grain, and scaled to the whole levels of the depth.
 */
#include "tests/host/toning/steep_camera.h"

#include "host/images/luminance.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace StandIn {

double GetSteepCameraSlope(double level) {
    return (1 + 2 * level) / (1 + level);
}

Exposure PhotographSteeply(const FloatMap& scene, double seconds, Depth depth, Colors colors, double noise) {
    const double white = GetWhiteLevel(depth);
    // The seed is the time in whole milliseconds, so 0.0125 s and 0.0129 s both start the
    // generator at 12.
    std::mt19937 random{static_cast<std::uint32_t>(seconds * 1000)};
    // A normal distribution refuses a deviation of 0.
    std::normal_distribution<double> grain{0, std::max(noise, 1.0) / GetWhiteLevel(Depth::Bits8)};
    auto image = std::make_shared<Image>(ImageFormat{scene.width, scene.height, colors, depth});
    for (int y = 0; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x)
            for (int c = 0; c < image->GetFormat().GetChannelCount(); ++c) {
                const Radiance& radiance = scene.At(x, y);
                const double light =
                    std::min(1.0, seconds * (colors == Colors::Gray ? GetLuminance(radiance) : radiance[c]));
                // The level whose light is `light`: the root of x^2 + x - 2 light.
                double level = std::sqrt(0.25 + 2 * light) - 0.5;
                // A clipped sample gets no grain, so it stays exactly white and draws nothing from
                // the generator.
                if (noise > 0 && light < 1) level += grain(random);
                image->SetLevel(x, y, c, static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * white)));
            }
    return {std::to_string(seconds) + " s", {seconds, 8, 100, "Steep Camera"}, std::move(image)};
}

}  // namespace StandIn
