#include "host/toning/key_light.h"

#include "host/sample/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace StandIn {
namespace {

/// A scene whose left half is a stop under middle grey at 1 s at f/8 and ISO 100 and whose right half a stop above
/// it: its log-average lies at middle grey there, and so reads exposure value 6.
FloatMap MakeTwoToneScene() {
    constexpr int kSide = 64;
    FloatMap scene{kSide, kSide, std::vector<Radiance>(kSide * kSide)};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float light = x < kSide / 2 ? 0.09f : 0.36f;
            scene.At(x, y) = {light, light, light};
        }
    return scene;
}

// The key's light is what a meter would read at ISO 100: the photographs' time, f-number and ISO each count, in stops,
// and photographs that do not tell all three tell none.
TEST(KeyLight, ReadsTheKeysLightFromTheExposuresOfThePhotographs) {
    const struct {
        const char* why;
        double fNumber;
        double iso;
        std::vector<double> times;
        std::optional<double> expected;
    } cases[] = {
        {"f/8, ISO 100", 8, 100, {4, 1, 1.0 / 4}, 6},
        {"one photograph", 8, 100, {1}, 6},
        {"wider aperture, faster film", 4, 400, {4, 1, 1.0 / 4}, 2},
        {"ISO 200", 8, 200, {4, 1, 1.0 / 4}, 5},
        {"no f-number", 0, 100, {4, 1, 1.0 / 4}, std::nullopt},
        {"no ISO", 8, 0, {4, 1, 1.0 / 4}, std::nullopt},
        {"no times", 8, 100, {0, 0, 0}, std::nullopt},
    };
    const FloatMap scene = MakeTwoToneScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<Exposure> bracket;
        for (const double seconds : c.times) {
            // The same photographs whatever the settings say: the light that they tell differs.
            Exposure shot = Camera{}.Photograph(scene, seconds > 0 ? seconds : 1);
            shot.data = {.seconds = seconds, .fNumber = c.fNumber, .iso = c.iso};
            bracket.push_back(shot);
        }
        const std::optional<KeyLight> light = KeyLight::Estimate(bracket);
        ASSERT_EQ(light.has_value(), c.expected.has_value());
        if (light) {
            EXPECT_NEAR(light->GetExposureValue(), *c.expected, 0.05);
        }
    }
}

TEST(KeyLight, TellsNoneForPhotographsOfDifferentSizes) {
    FloatMap small = MakeTwoToneScene();
    small.width /= 2;
    small.pixels.resize(small.pixels.size() / 2);
    const std::vector<Exposure> bracket = {Camera{}.Photograph(MakeTwoToneScene(), 1), Camera{}.Photograph(small, 4)};
    EXPECT_FALSE(KeyLight::Estimate(bracket));
    EXPECT_FALSE(KeyLight::Estimate({}));
}

}  // namespace
}  // namespace StandIn
