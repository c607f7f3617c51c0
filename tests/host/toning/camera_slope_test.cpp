#include "host/toning/camera_slope.h"

#include "host/sample/camera.h"
#include "host/sample/sample_scene.h"
#include "tests/host/toning/steep_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace StandIn {
namespace {

double GetSrgbSlope(double level) {
    return 2.4 * level / (level + 0.055);
}

struct Bracketing {
    const char* name;
    std::vector<double> times;
    Depth depth = Depth::Bits8;
    Colors colors = Colors::Rgb;
    double noise = 0;
};

const Bracketing kBracketings[] = {
    {"five frames two stops apart", {4, 1, 1.0 / 4, 1.0 / 16, 1.0 / 64}},
    {"nine frames a stop apart", {4, 2, 1, 1.0 / 2, 1.0 / 4, 1.0 / 8, 1.0 / 16, 1.0 / 32, 1.0 / 64}},
    {"three frames four stops apart", {4, 1.0 / 4, 1.0 / 64}},
    {"only two frames", {1, 1.0 / 4}},
    {"16-bit scans", {4, 1, 1.0 / 4, 1.0 / 16, 1.0 / 64}, Depth::Bits16},
    {"grey frames", {4, 1, 1.0 / 4, 1.0 / 16, 1.0 / 64}, Depth::Bits8, Colors::Gray},
    {"noisy frames", {4, 1, 1.0 / 4, 1.0 / 16, 1.0 / 64}, Depth::Bits8, Colors::Rgb, 3},
};

constexpr double kLevels[] = {0.12, 0.25, 0.4, 0.55, 0.7, 0.85};
/// How far the estimate may lie from the camera's true slope, as a share of it.
constexpr double kTolerance = 0.08;

// The slope of a camera's response, told by the bracket alone, is that camera's: a camera far steeper than the
// display's encoding and an ideal sRGB camera, however the bracket was shot.
TEST(CameraSlope, IsTheCamerasOwnHoweverTheBracketWasShot) {
    const FloatMap scene = RenderSampleScene(240, 160);
    const struct {
        const char* name;
        std::function<Exposure(double seconds, const Bracketing&)> photograph;
        double (*slope)(double level);
    } cameras[] = {
        {"steep",
         [&](double seconds, const Bracketing& b) {
             return PhotographSteeply(scene, seconds, b.depth, b.colors, b.noise);
         },
         GetSteepCameraSlope},
        {"sRGB",
         [&](double seconds, const Bracketing& b) {
             return Camera{.depth = b.depth, .colors = b.colors, .noise = static_cast<float>(b.noise)}.Photograph(
                 scene, seconds);
         },
         GetSrgbSlope},
    };
    for (const auto& camera : cameras)
        for (const Bracketing& bracketing : kBracketings) {
            SCOPED_TRACE(std::string{camera.name} + ", " + bracketing.name);
            std::vector<Exposure> bracket;
            for (const double seconds : bracketing.times)
                bracket.push_back(camera.photograph(seconds, bracketing));
            const std::optional<CameraSlope> slope = CameraSlope::Estimate(bracket);
            ASSERT_TRUE(slope);
            for (const double level : kLevels) {
                const double truth = camera.slope(level);
                EXPECT_NEAR(slope->GetStopsOfLightPerStopOfLevel(static_cast<float>(level)), truth, kTolerance * truth)
                    << level;
            }
        }
}

// Without two photographs of known, different exposures there is nothing to tell a slope, and the radiance's colour is
// kept rather than guessed.
TEST(CameraSlope, IsNotToldByPhotographsOfOneExposureOrOfUnknownOnes) {
    const FloatMap scene = RenderSampleScene(120, 80);
    Exposure unknown = PhotographSteeply(scene, 1.0 / 4);
    unknown.data.seconds = 0;
    const std::vector<Exposure> brackets[] = {
        {},
        {PhotographSteeply(scene, 1)},
        {PhotographSteeply(scene, 1), PhotographSteeply(scene, 1)},
        {PhotographSteeply(scene, 1), unknown},
        // A black frame and a white one share no pixel within the levels that photographs tell.
        {PhotographSteeply(scene, 1e-6), PhotographSteeply(scene, 1e6)},
    };
    for (const std::vector<Exposure>& bracket : brackets) {
        SCOPED_TRACE(bracket.size());
        EXPECT_FALSE(CameraSlope::Estimate(bracket));
        EXPECT_TRUE(EstimateCameraColour(bracket).KeepsRatios());
    }
}

// An sRGB camera renders colour as the display's encoding does, so its colour is the radiance's own.
TEST(CameraSlope, LeavesTheColourOfAnSrgbCameraAsItIs) {
    const CameraColour colour = EstimateCameraColour(PhotographBracket(RenderSampleScene(240, 160)));
    for (const double level : kLevels)
        EXPECT_NEAR(colour.GetPower(static_cast<float>(level)), 1, 0.05) << level;
}

}  // namespace
}  // namespace StandIn
