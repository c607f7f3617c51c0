#include "bench/toning_timings.h"

#include "host/system/stopwatch.h"
#include "host/toning/tone_mapper.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace StandIn {
namespace {

constexpr float kFittedResponse[] = {0.0031f, 0.1099f, 1.219f, -3.2359f, 2.9039f};
/// A floor six stops under the darkest half percent, as the longest photograph of a wide bracket tells one.
const ShadowFloor kFloor{0.01, 0, 0.005, 6};

}  // namespace

void PrintToningTimings(const FloatMap& scene) {
    constexpr float kRadii[] = {5, 50, 500};
    Lumetra::ToningParams params{
        .method = Lumetra::ToningMethod::LocalAdaptation, .gamma = 1, .threshold = 0.5f, .contrast = 1};
    const auto source = RadianceSamples::Interleaved(scene.width, scene.height, scene.pixels.front().data());
    std::vector<std::uint8_t> toned(scene.pixels.size() * 3);
    const auto destination = Toned8Samples::Interleaved(scene.width, scene.height, toned.data());

    std::printf("\n| Local adaptation, %d x %d | Seconds | Times the smallest radius |\n|---|--:|--:|\n", scene.width,
                scene.height);
    double first = 0;
    const auto time = [&](const char* name, float radius, bool smoothsEdges, const CameraColour& camera = {},
                          const std::optional<ShadowFloor>& floor = std::nullopt) {
        params.radius = radius;
        params.smoothsEdges = smoothsEdges;
        const Stopwatch stopwatch;
        ToneMap(params, 1, source, destination, camera, floor);
        const double seconds = stopwatch.GetSeconds();
        if (first == 0) first = seconds;
        std::printf("| %s %.0f | %.3f | %.2f |\n", name, radius, seconds, seconds / first);
    };
    for (const float radius : kRadii) {
        time("radius", radius, false);
    }
    // As the host tones by default.
    time("edge smoothness, radius", kRadii[1], true);
    // A response of the fourth degree, as the merge fits one to a camera's photographs.
    time("edge smoothness and the camera's colour, radius", kRadii[1], true,
         CameraColour::FromResponse(kFittedResponse));
    time("the same and the shadow floor, radius", kRadii[1], true, CameraColour::FromResponse(kFittedResponse), kFloor);
}

}  // namespace StandIn
