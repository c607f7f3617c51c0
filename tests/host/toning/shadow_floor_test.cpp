#include "host/toning/shadow_floor.h"

#include "host/sample/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace StandIn {
namespace {

/// A lit wall, a shadow that only the longest of the frames below shows (at levels 26 and 34 of 255 in it, 6 and 13
/// in the next), and a void that none shows: a sixteenth of the shadow's light, seven stops under its darker half.
constexpr int kSide = 128;
constexpr int kVoidSide = 16;
constexpr double kVoidShare = double{kVoidSide} * kVoidSide / (kSide * kSide);
constexpr std::array kTimes = {4.0, 1.0, 1.0 / 4, 1.0 / 16};

FloatMap MakeShadowedRoom() {
    FloatMap room{kSide, kSide, std::vector<Radiance>(kSide * kSide, Radiance{0.5f, 0.5f, 0.5f})};
    for (int y = kSide / 2; y < kSide; ++y)
        for (int x = 0; x < kSide / 2; ++x) {
            const float light = (x / 8 + y / 8) % 2 == 0 ? 1.0f / 256 : 1.0f / 512;
            room.At(x, y) = {light, light, light};
        }
    for (int y = kSide - kVoidSide; y < kSide; ++y)
        for (int x = 0; x < kVoidSide; ++x)
            room.At(x, y) = {1.0f / 65536, 1.0f / 65536, 1.0f / 65536};
    return room;
}

std::vector<Exposure> PhotographRoom(const FloatMap& room, const Camera& camera) {
    std::vector<Exposure> bracket;
    for (const double seconds : kTimes)
        bracket.push_back(camera.Photograph(room, seconds));
    return bracket;
}

// Below the floor lie the pixels that no frame shows, the void, and none that the longest shows, however noisy the
// camera, whatever its depth, and whether the exposures are known or typed in.
TEST(ShadowFloor, HidesWhatNoFrameShowsAndNothingThatTheLongestShows) {
    const struct {
        const char* why;
        Camera camera;
        bool isTypedIn;
    } cases[] = {
        {"a camera free of noise", {}, false},
        {"noise of 2 levels", {.noise = 2}, false},
        {"noise of 4 levels", {.noise = 4}, false},
        {"16-bit grey frames", {.depth = Depth::Bits16, .colors = Colors::Gray, .noise = 1}, false},
        {"exposures typed in", {.noise = 2}, true},
    };
    const FloatMap room = MakeShadowedRoom();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<Exposure> bracket = PhotographRoom(room, c.camera);
        if (c.isTypedIn)
            for (Exposure& exposure : bracket)
                exposure.data = {};
        const std::optional<ShadowFloor> floor = ShadowFloor::Estimate(bracket);
        ASSERT_TRUE(floor);
        // Noise lifts a few of the void's samples out of it.
        EXPECT_GE(floor->GetHiddenShare(), 0.9 * kVoidShare);
        EXPECT_LE(floor->GetHiddenShare(), 1.05 * kVoidShare);
        // The shadow's darker half, at 26 in the longest frame, lies above the floor.
        EXPECT_LT(floor->GetLevel(), 20.0 / 255);
        // Found again in the radiance, from the darkest pixels above it, which are that darker half: the floor lies
        // above the void and more than a stop under the shadow.
        const double floorLight = std::exp2(-floor->GetStopsUnderReference()) / 512;
        EXPECT_GT(floorLight, 1.0 / 65536);
        EXPECT_LT(floorLight, 1.0 / 1024);
    }
}

// A bracket whose longest frame shows every pixel hides none; one that tells nothing has no floor.
TEST(ShadowFloor, HidesNothingWhereTheLongestFrameShowsAllAndIsUnknownWithoutABracket) {
    FloatMap lit = MakeShadowedRoom();
    for (Radiance& radiance : lit.pixels)
        radiance = {std::max(radiance[0], 1.0f / 256), std::max(radiance[1], 1.0f / 256),
                    std::max(radiance[2], 1.0f / 256)};
    const std::optional<ShadowFloor> floor = ShadowFloor::Estimate(PhotographRoom(lit, {.noise = 2}));
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->GetHiddenShare(), 0);

    const std::vector<Exposure> bracket = PhotographRoom(MakeShadowedRoom(), {});
    EXPECT_FALSE(ShadowFloor::Estimate({}));
    EXPECT_FALSE(ShadowFloor::Estimate(std::span{bracket}.first(1)));
    std::vector<Exposure> mixed = bracket;
    FloatMap smaller = MakeShadowedRoom();
    smaller.height /= 2;
    smaller.pixels.resize(static_cast<std::size_t>(smaller.width) * smaller.height);
    mixed.back() = Camera{}.Photograph(smaller, kTimes.back());
    EXPECT_FALSE(ShadowFloor::Estimate(mixed));
}

}  // namespace
}  // namespace StandIn
