// The toning at the settings as the dialog opens, judged as a photographer would judge it beside the photographs of a
// bracket: scenes of known radiance, photographed by an ideal camera, toned, and measured against those photographs.
#include "host/toning/camera_slope.h"
#include "host/toning/key_light.h"
#include "host/toning/key_placement.h"
#include "host/toning/shadow_floor.h"
#include "host/toning/tone_mapper.h"
#include "tests/host/toning/photographic_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <vector>

namespace StandIn {
namespace {

using Lumetra::ToningMethod;
using Lumetra::ToningParams;

/// Linear radiance, red, green and blue side by side, at the arbitrary scale of a merge.
struct Scene {
    int width;
    int height;
    std::vector<float> rgb;

    Scene(int width, int height, std::array<float, 3> fill)
        : width(width), height(height), rgb(static_cast<std::size_t>(width) * height * 3) {
        Paint(0, width, 0, height, fill);
    }
    float* At(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
    void Paint(int x0, int x1, int y0, int y1, std::array<float, 3> colour) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                std::copy(colour.begin(), colour.end(), At(x, y));
    }
};

std::uint8_t Encode(double linear) {
    const double clipped = std::clamp(linear, 0.0, 1.0);
    const double encoded = clipped <= 0.0031308 ? 12.92 * clipped : 1.055 * std::pow(clipped, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(encoded * 255));
}

/// What an ideal sRGB camera makes of the scene at each of `times`: a pixel is white where radiance times time
/// reaches 1.
std::vector<LevelPicture> Photograph(const Scene& scene, const std::vector<double>& times) {
    std::vector<LevelPicture> photographs;
    for (const double time : times) {
        LevelPicture photograph{scene.width, scene.height, std::vector<std::uint8_t>(scene.rgb.size())};
        std::ranges::transform(scene.rgb, photograph.rgb.begin(), [&](float value) { return Encode(value * time); });
        photographs.push_back(std::move(photograph));
    }
    return photographs;
}

LevelPicture Tone(const ToningParams& params, Scene& scene, const CameraColour& camera = {},
                  const std::optional<ShadowFloor>& floor = std::nullopt,
                  const std::optional<KeyLight>& light = std::nullopt) {
    LevelPicture toned{scene.width, scene.height, std::vector<std::uint8_t>(scene.rgb.size())};
    ToneMap(params, 1, RadianceSamples::Interleaved(scene.width, scene.height, scene.rgb.data()),
            Toned8Samples::Interleaved(scene.width, scene.height, toned.rgb.data()), camera, floor, light);
    return toned;
}

/// A photograph as the host reads it, taken in `seconds` at f/8 and ISO 100.
Exposure ToExposure(const LevelPicture& photograph, double seconds) {
    auto image = std::make_shared<Image>(ImageFormat{photograph.width, photograph.height, Colors::Rgb, Depth::Bits8});
    for (int y = 0; y < photograph.height; ++y)
        for (int x = 0; x < photograph.width; ++x)
            for (int c = 0; c < 3; ++c)
                image->SetLevel(x, y, c, photograph.At(x, y)[c]);
    return {"shot", {seconds, 8, 100}, std::move(image)};
}

/// The photographs as the host reads them, taken in `times`, in their order.
std::vector<Exposure> ToBracket(const std::vector<LevelPicture>& photographs, const std::vector<double>& times) {
    std::vector<Exposure> bracket;
    for (const double seconds : times)
        bracket.push_back(ToExposure(photographs[bracket.size()], seconds));
    return bracket;
}

/// Grey tiles of 16 pixels, alternately `lighter` and `darker`, over x0-x1 and y0-y1, the first at (x0, y0) lighter.
void PaintTiles(Scene& scene, int x0, int x1, int y0, int y1, float lighter, float darker) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float light = ((x / 16 + y / 16) % 2 == 0) ? lighter : darker;
            std::copy_n(std::array<float, 3>{light, light, light}.begin(), 3, scene.At(x, y));
        }
}

PhotographicFigures ToneAndJudge(Scene& scene, std::initializer_list<double> times) {
    return MeasurePhotographically(Tone(MakeDialogDefaults(scene.width, scene.height), scene),
                                   Photograph(scene, times));
}

/// The level below which the darkest half percent of the pixels lie, in their brightest channel.
int GetBlackLevel(const LevelPicture& picture) {
    std::vector<int> darkness;
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3)
        darkness.push_back(std::max({picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2]}));
    const auto nth = darkness.begin() + static_cast<std::ptrdiff_t>(darkness.size() / 200);
    std::ranges::nth_element(darkness, nth);
    return *nth;
}

double MeanLuma(const LevelPicture& picture, int x0, int x1, int y0, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = picture.At(x, y);
            sum += 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
        }
    return sum / ((x1 - x0) * (y1 - y0));
}

/// A chart of bright, saturated patches in daylight beside a box in shade. Yellow, peach, yellow-green, orange, sky
/// blue and red, as light as a chart's lightest colours; then a white and a mid grey patch, at x 192-223 and 224-255.
Scene MakeChart() {
    Scene chart{256, 192, {0.3f, 0.3f, 0.28f}};
    chart.Paint(0, 256, 96, 192, {0.02f, 0.02f, 0.018f});
    const std::array<float, 3> patches[] = {
        {0.80f, 0.75f, 0.05f}, {0.85f, 0.55f, 0.40f}, {0.55f, 0.80f, 0.15f}, {0.85f, 0.40f, 0.05f},
        {0.30f, 0.55f, 0.85f}, {0.70f, 0.08f, 0.06f}, {0.90f, 0.90f, 0.90f}, {0.18f, 0.18f, 0.18f},
    };
    for (int k = 0; k < 8; ++k)
        chart.Paint(k * 32, k * 32 + 32, 32, 64, patches[k]);
    return chart;
}

// Each patch's colour, near white, keeps its saturation instead of bleaching towards white.
TEST(PhotographicToning, KeepsTheSaturationOfBrightColours) {
    Scene chart = MakeChart();
    const PhotographicFigures figures = ToneAndJudge(chart, {16, 4, 1});
    ASSERT_GE(figures.colouredBlocks, 10u);
    EXPECT_GE(figures.saturationMedian, 0.95);
    EXPECT_GE(figures.saturationLow, 0.8);
}

// A camera whose response, from level x to light, is (x + x^2) / 2 takes its levels far more steeply than the display's
// encoding, as most cameras do where colours lie, and its photographs are that much more vivid than the light shown
// through the display's curve. With the camera's colour that its photographs tell, the toning gives each patch the
// colour that they show, and grey stays grey.
TEST(PhotographicToning, GivesTheColourThatTheCameraRendered) {
    Scene chart = MakeChart();
    std::vector<LevelPicture> photographs;
    std::vector<Exposure> bracket;
    for (const double time : {16.0, 4.0, 1.0}) {
        LevelPicture photograph{chart.width, chart.height, std::vector<std::uint8_t>(chart.rgb.size())};
        std::ranges::transform(chart.rgb, photograph.rgb.begin(), [&](float value) {
            const double light = std::clamp(value * time, 0.0, 1.0);
            return static_cast<std::uint8_t>(std::lround((std::sqrt(0.25 + 2 * light) - 0.5) * 255));
        });
        bracket.push_back(ToExposure(photograph, time));
        photographs.push_back(std::move(photograph));
    }
    const ToningParams params = MakeDialogDefaults(chart.width, chart.height);
    const LevelPicture toned = Tone(params, chart, EstimateCameraColour(bracket));
    const PhotographicFigures figures = MeasurePhotographically(toned, photographs);
    ASSERT_GE(figures.colouredBlocks, 10u);
    EXPECT_GE(figures.saturationMedian, 0.95);
    EXPECT_GE(figures.saturationLow, 0.8);
    EXPECT_LE(figures.saturationMedian, 1.2);
    // Without it the chart shows the light's colour, which these photographs show more vividly.
    EXPECT_LT(MeasurePhotographically(Tone(params, chart), photographs).saturationMedian, 0.8);
    for (const int x : {200, 240}) {
        const std::uint8_t* grey = toned.At(x, 48);
        EXPECT_NEAR(grey[0], grey[1], 1) << x;
        EXPECT_NEAR(grey[2], grey[1], 1) << x;
    }
}

// Photographs by an ideal sRGB camera tell its colour as the display's own, and the picture is the one toned with the
// radiance's colour, to a level.
TEST(PhotographicToning, KeepsTheColourOfAnSrgbCamerasPhotographs) {
    Scene chart = MakeChart();
    const std::vector<Exposure> bracket = ToBracket(Photograph(chart, {16, 4, 1}), {16, 4, 1});
    const ToningParams params = MakeDialogDefaults(chart.width, chart.height);
    const CameraColour camera = EstimateCameraColour(bracket);
    ASSERT_FALSE(camera.KeepsRatios());
    const LevelPicture withCamera = Tone(params, chart, camera);
    const LevelPicture withRadiance = Tone(params, chart);
    for (std::size_t i = 0; i < withCamera.rgb.size(); ++i)
        ASSERT_NEAR(withCamera.rgb[i], withRadiance.rgb[i], 1) << i;
}

// A street lamp at night: a head whose arms are eleven stops above the wall around it, and the narrow gaps between
// them eight stops under the arms, so small a part of the picture that it lies beyond the brightest half percent. Given
// room of its own under the shoulder, its arms and gaps stay apart instead of becoming a white disc.
TEST(PhotographicToning, KeepsTheStructureOfALampEightStopsAboveItsSurroundings) {
    Scene night{512, 512, {0.01f, 0.01f, 0.012f}};
    night.Paint(0, 512, 400, 512, {0.002f, 0.002f, 0.002f});
    // A facade lit by the lamp, three stops above the wall.
    night.Paint(64, 192, 192, 320, {0.08f, 0.075f, 0.07f});
    for (int y = 240; y < 272; ++y)
        for (int x = 320; x < 352; ++x) {
            const float light = x % 4 != 3 ? 20.48f : 0.08f;
            std::copy_n(std::array<float, 3>{light, light * 0.95f, light * 0.85f}.begin(), 3, night.At(x, y));
        }
    const PhotographicFigures figures = ToneAndJudge(night, {64, 8, 1, 1.0 / 8, 1.0 / 64});
    ASSERT_GE(figures.brightBlocks, 4u);
    EXPECT_GE(figures.spreadLow, 0.3);
}

/// A street whose walls run from one tone to another two stops brighter, from top to bottom.
Scene MakeStreet(float darkest) {
    Scene street{256, 192, {}};
    for (int y = 0; y < street.height; ++y) {
        const float light = darkest * std::exp2(2.0f * static_cast<float>(y) / static_cast<float>(street.height));
        street.Paint(0, street.width, y, y + 1, {light, light, light * 1.1f});
    }
    return street;
}

// Dusk: the same street with its windows lit far above it, eight stops, stays dim, as a photographer exposing for
// the lights would show it; by day, with its lights a few stops above its key, it keeps its key near middle grey; and
// Exposure moves both.
TEST(PhotographicToning, ShowsDuskDimAndDaylightBrightAndExposureMovesBoth) {
    Scene daylight = MakeStreet(0.05f);
    daylight.Paint(0, 256, 0, 16, {0.4f, 0.45f, 0.6f});
    Scene dusk = MakeStreet(0.05f);
    for (const int x : {32, 96, 160, 224})
        dusk.Paint(x, x + 16, 64, 80, {20, 18, 14});
    const auto medianAt = [](Scene& scene, float exposure) {
        ToningParams params = MakeDialogDefaults(scene.width, scene.height);
        params.localExposure = exposure;
        return MeasurePhotographically(Tone(params, scene), {}).medianLevel;
    };
    EXPECT_LE(medianAt(dusk, 0), 95);
    // Middle grey is level 118.
    EXPECT_NEAR(medianAt(daylight, 0), 118, 10);
    for (Scene* scene : {&dusk, &daylight}) {
        EXPECT_GT(medianAt(*scene, 1), medianAt(*scene, 0) + 10);
        EXPECT_LT(medianAt(*scene, -1), medianAt(*scene, 0) - 10);
    }
}

double GetMedianLevel(const LevelPicture& picture) {
    return MeasurePhotographically(picture, {}).medianLevel;
}

/// The medians of pictures that follow each other, with the largest step between two that follow each other.
double GetLargestStep(const std::vector<double>& medians) {
    double largest = 0;
    for (std::size_t i = 1; i < medians.size(); ++i)
        largest = std::max(largest, std::abs(medians[i] - medians[i - 1]));
    return largest;
}

/// A room by daylight: a wall whose grain, four pixels across, lies half a stop either way of its tone, and whose
/// tone a reflected-light meter reads as exposure value 7, beside a window onto the day seven stops brighter, of
/// `windowPixels` pixels out of 40000, each a twentieth of a percent; photographed by four frames two stops apart.
struct DaylightRoom {
    static constexpr int kSide = 200;
    static constexpr int kWindowWidth = 20;
    static constexpr float kWall = 0.36f;
    static constexpr float kWindowStops = 7;
    inline static const std::vector<double> kTimes = {1.0 / 2, 1.0 / 8, 1.0 / 32, 1.0 / 128};

    Scene scene{kSide, kSide, {}};

    explicit DaylightRoom(int windowRows) {
        constexpr std::uint32_t kMixer = 2654435761u;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const std::uint32_t hash = (static_cast<std::uint32_t>(y / 4 * kSide + x / 4) * kMixer) >> 16;
                const float grain = static_cast<float>(hash % 1024) / 1024 - 0.5f;
                const float light = kWall * std::exp2(grain);
                std::copy_n(std::array<float, 3>{light, light, light * 0.95f}.begin(), 3, scene.At(x, y));
            }
        const float window = kWall * std::exp2(kWindowStops);
        scene.Paint(150, 150 + kWindowWidth, 20, 20 + windowRows, {window, window, window * 1.1f});
    }
};

// Two framings of one room, the window a tenth of a percent of the picture larger in one, come out alike: as the
// window grows from none to a twentieth of the picture, the picture darkens, if at all, by degrees, whether the
// photographs' exposures tell the room's light or the radiance is toned alone.
TEST(PhotographicToning, TonesARoomAlikeWhateverShareOfItsPictureTheWindowTakes) {
    std::vector<double> medians;
    std::vector<double> alone;
    for (int rows = 0; rows <= 100; ++rows) {
        DaylightRoom room{rows};
        Scene& scene = room.scene;
        const std::optional<KeyLight> light =
            KeyLight::Estimate(ToBracket(Photograph(scene, DaylightRoom::kTimes), DaylightRoom::kTimes));
        ASSERT_TRUE(light);
        const ToningParams params = MakeDialogDefaults(scene.width, scene.height);
        medians.push_back(GetMedianLevel(Tone(params, scene, {}, {}, light)));
        alone.push_back(GetMedianLevel(Tone(params, scene)));
    }
    EXPECT_LE(GetLargestStep(alone), 8);
    EXPECT_LE(GetLargestStep(medians), 8);
    // The window at 0.40, 0.45, 0.55 and 0.60 % of the picture.
    const auto [least, most] = std::minmax({medians[8], medians[9], medians[11], medians[12]});
    EXPECT_LE(most - least, 8);
    // A room by daylight is no dim scene: with a small window its key stays near middle grey, level 118.
    EXPECT_NEAR(medians[8], 118, 12);
}

// A street at night, its walls two stops apart from top to bottom and lamps six stops above its key, photographed at
// f/8 and ISO 100 from 1/2 s to 30 s, so that its key reads exposure value 2: it is toned as night, darker than its
// pixels alone would show it. The same pixels taken in shorter times are the same street at dusk and by day, and they
// come out brighter, the more the brighter the light, by degrees.
TEST(PhotographicToning, TonesNightAsNightAndDuskAndDayBrighterByTheirExposures) {
    // Its key lies at middle grey in a photograph of 16 s.
    Scene street = MakeStreet(kMiddleGrey / 16 / 2);
    const float lamp = kMiddleGrey / 16 * 64;
    for (const int x : {40, 120, 200})
        street.Paint(x, x + 16, 40, 56, {lamp, lamp * 0.9f, lamp * 0.7f});
    const std::vector<double> times = {30, 8, 2, 1.0 / 2};
    const std::vector<LevelPicture> photographs = Photograph(street, times);
    const auto medianAt = [&](double exposureValue) {
        std::vector<double> shorter;
        for (const double time : times)
            shorter.push_back(time / std::exp2(exposureValue - 2));
        const std::optional<KeyLight> light = KeyLight::Estimate(ToBracket(photographs, shorter));
        EXPECT_TRUE(light);
        if (!light) return 0.0;
        EXPECT_NEAR(light->GetExposureValue(), exposureValue, 0.3);
        return GetMedianLevel(Tone(MakeDialogDefaults(street.width, street.height), street, {}, {}, light));
    };
    const double night = medianAt(2);
    const double dusk = medianAt(5);
    const double day = medianAt(13);
    EXPECT_LE(night, 80);
    EXPECT_LT(night, GetMedianLevel(Tone(MakeDialogDefaults(street.width, street.height), street)));
    EXPECT_LT(night, dusk);
    EXPECT_LT(dusk, day);
    EXPECT_NEAR(day, 118, 12);
    std::vector<double> medians;
    for (int third = 0; third <= 36; ++third)
        medians.push_back(medianAt(1 + third / 3.0));
    EXPECT_LE(GetLargestStep(medians), 8);
}

/// A courtyard at dusk, in stops from its shadowed ground (at 0.01): the ground and a hedge, two and four stops under
/// it, fill most of the picture; a tiled wall a stop and a half above it, a lit window three and a half stops above the
/// wall, a blue sky nearly two stops above the ground; a dark post, a stop and a third under the ground, beside a lit
/// sign almost eight stops above the post; lit windows far off, eight stops above the ground, and the lamp behind the
/// near window, twelve.
struct Courtyard {
    static constexpr int kPostLeft = 224;
    static constexpr int kSignLeft = 160;
    static constexpr int kSignRight = 208;
    static constexpr int kSignTop = 64;
    static constexpr int kSignBottom = 128;
    static constexpr int kWindowRight = 64;
    static constexpr int kWallRight = 128;
    static constexpr float kWallStops = 1.5f;
    static constexpr float kWindowStops = 5.0f;

    Scene scene{384, 256, {0.01f, 0.01f, 0.011f}};

    Courtyard() {
        const auto grey = [](float stops) {
            const float light = 0.01f * std::exp2(stops);
            return std::array<float, 3>{light, light, light * 1.05f};
        };
        scene.Paint(0, 384, 176, 256, grey(-2));
        scene.Paint(0, 128, 200, 256, grey(-4));
        scene.Paint(0, kWallRight, 0, 176, grey(kWallStops));
        scene.Paint(8, kWindowRight, 24, 96, grey(kWindowStops));
        scene.Paint(30, 34, 30, 90, grey(12));
        scene.Paint(128, 384, 0, 48, {0.03f, 0.035f, 0.06f});
        for (const int x : {256, 288, 320, 352})
            scene.Paint(x, x + 16, 144, 156, grey(8));
        scene.Paint(kSignLeft, kSignRight, kSignTop, kSignBottom, grey(6.5f));
        scene.Paint(kPostLeft, kPostLeft + 16, 48, 176, grey(-4.0f / 3));
    }
};

// At dusk a lit sign glows against the dark post beside it and a lit window against its wall: the base of such a
// scene is compressed little enough that the sign is shown at nearly four times the post's level or more, and the
// window keeps two fifths of its step above the wall in display stops. Tones a stop apart in the scene stay in their
// order.
TEST(PhotographicToning, ShowsALitSignAndWindowAboveTheirSurroundingsAtDusk) {
    Courtyard courtyard;
    Scene& scene = courtyard.scene;
    const LevelPicture toned = Tone(MakeDialogDefaults(scene.width, scene.height), scene);
    const auto inset = [&](int x0, int x1, int y0, int y1) { return MeanLuma(toned, x0 + 6, x1 - 6, y0 + 6, y1 - 6); };
    const double sign = inset(Courtyard::kSignLeft, Courtyard::kSignRight, Courtyard::kSignTop, Courtyard::kSignBottom);
    const double post =
        inset(Courtyard::kPostLeft, Courtyard::kPostLeft + 16, Courtyard::kSignTop, Courtyard::kSignBottom);
    const double window = inset(36, Courtyard::kWindowRight, 24, 96);
    const double wall = inset(Courtyard::kWindowRight, Courtyard::kWallRight, 24, 96);
    const auto displayStops = [](double luma) {
        const double encoded = luma / 255;
        return std::log2(encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4));
    };
    EXPECT_GE(sign / post, 3.9) << sign << " against " << post;
    EXPECT_GE(displayStops(window) - displayStops(wall), 0.4 * (Courtyard::kWindowStops - Courtyard::kWallStops))
        << window << " against " << wall;
    EXPECT_GT(sign, window);
    EXPECT_GT(window, wall);
    EXPECT_GT(wall, post);
    EXPECT_LE(MeasurePhotographically(toned, {}).medianLevel, 95);
}

// A room whose deepest shadow holds a pattern that only the longest exposure shows, beside a void that no exposure
// shows: the void is black, and the pattern is kept, neither crushed nor merged into one tone.
TEST(PhotographicToning, KeepsTheShadowsThatTheLongestExposureShows) {
    Scene room{256, 256, {1, 1, 1}};
    room.Paint(192, 256, 0, 96, {16, 16, 18});
    PaintTiles(room, 0, 128, 128, 256, 1.0f / 64, 1.0f / 128);
    room.Paint(128, 256, 240, 256, {1.0f / 16384, 1.0f / 16384, 1.0f / 16384});
    const LevelPicture toned = Tone(MakeDialogDefaults(room.width, room.height), room);
    const PhotographicFigures figures = MeasurePhotographically(toned, Photograph(room, {4, 1, 1.0 / 4, 1.0 / 16}));
    EXPECT_LE(figures.crushedShare, 0.005);
    EXPECT_LE(GetBlackLevel(toned), 10);
    // The two tones of the pattern, a stop apart in the scene, inset from their tiles' edges.
    const double lighter = MeanLuma(toned, 4, 12, 132, 140);
    const double darker = MeanLuma(toned, 20, 28, 132, 140);
    EXPECT_GT(darker, 8);
    EXPECT_GT(lighter, darker + 4);
}

// A room whose deepest shadow, a tenth of the picture, holds a pattern that only the longest exposure shows (at levels
// 26 and 34 of 255; the next shows it at 6 and 13), beside a void that none shows, smaller than the darkest half
// percent: with the floor that the photographs tell, the pattern stays a pattern above black, and the void goes to it.
TEST(PhotographicToning, TakesToBlackOnlyWhatNoExposureShows) {
    Scene room{256, 256, {1, 1, 1}};
    room.Paint(192, 256, 0, 96, {16, 16, 18});
    PaintTiles(room, 0, 80, 176, 256, 1.0f / 256, 1.0f / 512);
    // 0.39 % of the pixels, seven stops under the pattern's darker tone.
    room.Paint(80, 96, 240, 256, {1.0f / 65536, 1.0f / 65536, 1.0f / 65536});
    const std::vector<LevelPicture> photographs = Photograph(room, {4, 1, 1.0 / 4, 1.0 / 16});
    const std::optional<ShadowFloor> floor = ShadowFloor::Estimate(ToBracket(photographs, {4, 1, 1.0 / 4, 1.0 / 16}));
    ASSERT_TRUE(floor);
    const LevelPicture toned = Tone(MakeDialogDefaults(room.width, room.height), room, {}, floor);
    EXPECT_LE(MeasurePhotographically(toned, photographs).crushedShare, 0.005);
    // The two tones of the pattern, a stop apart in the scene, inset from their tiles' edges.
    const double darker = MeanLuma(toned, 4, 12, 180, 188);
    const double lighter = MeanLuma(toned, 20, 28, 180, 188);
    EXPECT_GT(darker, 8.5);
    EXPECT_GT(lighter, darker + 4);
    EXPECT_LE(MeanLuma(toned, 84, 92, 244, 252), 2);
}

// A wide scene whose longest exposure shows every pixel: a window eleven stops above the darkest of a textured shadow
// whose grain, four pixels across and a stop either way, takes its pixels apart from the smooth tone beneath. With the
// floor that the photographs tell, which hides nothing, the picture's darkest half percent still reaches the edge of
// black, at level 10 or below, and no more than half a percent of what the photographs show goes to luma 8 or below.
TEST(PhotographicToning, BringsTheDarkestShownTonesOfAWideSceneToTheEdgeOfBlack) {
    Scene room{256, 256, {0.25f, 0.25f, 0.25f}};
    room.Paint(192, 256, 0, 64, {12, 12, 13});
    constexpr std::uint32_t kMixer = 2654435761u;
    for (int y = 128; y < 256; ++y)
        for (int x = 0; x < 128; ++x) {
            const std::uint32_t hash = (static_cast<std::uint32_t>(y / 4 * 256 + x / 4) * kMixer) >> 16;
            const float grain = static_cast<float>(hash % 1024) / 512 - 1;
            const float light = std::exp2(grain) / 128;
            std::copy_n(std::array<float, 3>{light, light, light}.begin(), 3, room.At(x, y));
        }
    const std::vector<LevelPicture> photographs = Photograph(room, {16, 4, 1, 1.0 / 4, 1.0 / 16});
    const std::optional<ShadowFloor> floor =
        ShadowFloor::Estimate(ToBracket(photographs, {16, 4, 1, 1.0 / 4, 1.0 / 16}));
    ASSERT_TRUE(floor);
    ASSERT_LT(floor->GetHiddenShare(), 0.001);
    const LevelPicture toned = Tone(MakeDialogDefaults(room.width, room.height), room, {}, floor);
    EXPECT_LE(GetBlackLevel(toned), 10);
    EXPECT_GE(GetBlackLevel(toned), 8);
    EXPECT_LE(MeasurePhotographically(toned, photographs).crushedShare, 0.005);
}

}  // namespace
}  // namespace StandIn
