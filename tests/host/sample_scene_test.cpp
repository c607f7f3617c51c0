/*
 * Checks the sample scene's range of brightness against its bracket of times, and the levels that
 * the camera makes of light.
 */
#include "host/sample/sample_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace StandIn {
namespace {

TEST(SampleScene, SpansTwelveStopsThatItsBracketCovers) {
    std::vector<float> values;
    for (const Radiance& pixel : RenderSampleScene(150, 100).pixels) {
        values.insert(values.end(), pixel.begin(), pixel.end());
    }
    const auto [darkest, brightest] = std::ranges::minmax(values);
    EXPECT_GT(std::log2(brightest / darkest), 12);
    // The longest time must lift the darkest value above 0.01, and the shortest keep the brightest
    // below 1, where levels clip.
    EXPECT_GT(darkest * std::ranges::max(kSampleTimes), 0.01);
    EXPECT_LT(brightest * std::ranges::min(kSampleTimes), 1);
}

TEST(Camera, FollowsTheSrgbCurve) {
    const FloatMap scene{1, 1, {{0.004f, 0.36f, 3}}};
    const auto getLevels = [&](Depth depth) {
        const Exposure exposure = Camera{.depth = depth}.Photograph(scene, 0.5);
        const Image& image = *exposure.image;
        return std::vector{image.GetLevel(0, 0, 0), image.GetLevel(0, 0, 1), image.GetLevel(0, 0, 2)};
    };
    // 0.36 x 0.5 s = 0.18, which the curve takes to 0.461; times 255, that is 118.
    EXPECT_EQ(getLevels(Depth::Bits8), (std::vector{7, 118, 255}));
    // Here full scale is 32768, not 65535.
    EXPECT_EQ(getLevels(Depth::Bits16), (std::vector{847, 15118, 32768}));
}

}  // namespace
}  // namespace StandIn
