#include "host/program/exposure_check.h"
#include "host/program/bracket.h"
#include "host/sample/camera.h"
#include "host/sample/sample_scene.h"
#include "host/system/failure.h"
#include "host/system/text.h"
#include "tests/host/tiff_builder.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace StandIn {
namespace {

/// Maps every level of every image through `curve`, from 0 to 1 onto 0 to 1.
void ApplyCurve(std::vector<Exposure>& bracket, const std::function<double(double)>& curve) {
    for (Exposure& shot : bracket) {
        const ImageFormat& format = shot.image->GetFormat();
        const double white = GetWhiteLevel(format.depth);
        for (int y = 0; y < format.height; ++y)
            for (int x = 0; x < format.width; ++x)
                for (int channel = 0; channel < format.GetChannelCount(); ++channel) {
                    const double value = shot.image->GetLevel(x, y, channel) / white;
                    shot.image->SetLevel(x, y, channel, static_cast<int>(std::lround(curve(value) * white)));
                }
    }
}

/// A strong S-shaped curve, steeper than sRGB in the middle tones and flatter at both ends.
double SCurve(double value) {
    constexpr double kSteepness = 4;
    return 0.5 + 0.5 * std::tanh(kSteepness * (value - 0.5)) / std::tanh(kSteepness / 2);
}

/// What a raw converter writes: sRGB levels turned back into linear light.
double Linear(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

struct Shots {
    std::vector<double> taken;
    /// The times that the user states, in the same order; the taken ones when empty.
    std::vector<double> stated = {};
    Camera camera = {.noise = 2};
    std::function<double(double)> curve = {};
    std::vector<double> fNumbers = {};
};

std::vector<Exposure> Photograph(const Shots& shots) {
    const FloatMap scene = RenderSampleScene(192, 128);
    std::vector<Exposure> bracket;
    for (std::size_t i = 0; i < shots.taken.size(); ++i) {
        Exposure& shot = bracket.emplace_back(shots.camera.Photograph(scene, shots.taken[i]));
        if (!shots.stated.empty()) shot.data.seconds = shots.stated[i];
        if (!shots.fNumbers.empty()) shot.data.fNumber = shots.fNumbers[i];
    }
    if (shots.curve) ApplyCurve(bracket, shots.curve);
    return bracket;
}

const std::vector<std::string> kNames = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"};

TEST(ExposureCheck, TakesRealBrackets) {
    const struct {
        const char* why;
        Shots shots;
    } cases[] = {
        {"two stops apart", {{1, 0.25, 1.0 / 16}}},
        {"no noise", {{1, 0.25, 1.0 / 16}, {}, {}}},
        {"heavy noise", {{1, 0.25, 1.0 / 16}, {}, {.noise = 8}}},
        {"a third of a stop apart", {{1, 0.8, 0.63}}},
        {"three stops apart, much of it white or black", {{8, 1, 1.0 / 8}}},
        {"six shots as a church's", {{16, 4, 1, 0.25, 1.0 / 16, 1.0 / 64}}},
        {"any order", {{1.0 / 16, 1, 0.25}}},
        {"an S-shaped tone curve", {{1, 0.25, 1.0 / 16}, {}, {.noise = 2}, SCurve}},
        {"linear 16-bit levels", {{1, 0.25, 1.0 / 16}, {}, {.depth = Depth::Bits16, .noise = 2}, Linear}},
        {"grey", {{1, 0.25}, {}, {.colors = Colors::Gray, .noise = 2}}},
        // The same time, and the aperture makes the difference.
        {"apertures", {{1, 0.25}, {1, 1}, {.noise = 2}, {}, {8, 16}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<Exposure> bracket = Photograph(c.shots);
        EXPECT_NO_THROW(CheckExposures(bracket, kNames));
    }
}

TEST(ExposureCheck, RefusesTimesThatThePixelsBelie) {
    const struct {
        const char* why;
        Shots shots;
        const char* expected;
    } cases[] = {
        {"reversed",
         {{1, 0.25, 1.0 / 16}, {1.0 / 16, 0.25, 1}},
         "a.jpg: it is brighter than b.jpg, but is stated as the shorter exposure (1/16 s against 1/4 s)"},
        {"reversed with an S-shaped curve",
         {{1, 0.25}, {0.25, 1}, {.noise = 2}, SCurve},
         "a.jpg: it is brighter than b.jpg, but is stated as the shorter exposure (1/4 s against 1 s)"},
        {"two swapped",
         {{1, 0.25, 1.0 / 16}, {1, 1.0 / 16, 0.25}},
         "b.jpg: it is brighter than c.jpg, but is stated as the shorter exposure (1/16 s against 1/4 s)"},
        {"far too long",
         {{1, 0.25, 1.0 / 16}, {1e9, 0.25, 1.0 / 16}},
         "a.jpg: it is stated as 31.9 stops brighter than b.jpg (1e+09 s against 1/4 s), but its pixels are 2"},
        {"next to nothing",
         {{1, 0.25, 1.0 / 16}, {1, 1e-300, 1.0 / 16}},
         "b.jpg: it is brighter than c.jpg, but is stated as the shorter exposure (1e-300 s against 1/16 s)"},
        {"stated as equal",
         {{1, 0.25}, {1, 1}},
         "a.jpg: it is stated as 0 stops brighter than b.jpg (1 s against 1 s), but its pixels are 2"},
        {"apertures stated as equal", {{1, 0.25}, {1, 1}, {.noise = 2}, {}, {8, 8}}, "a.jpg: it is stated as 0 stops"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<Exposure> bracket = Photograph(c.shots);
        try {
            CheckExposures(bracket, kNames);
            ADD_FAILURE() << "taken";
        } catch (const BadInput& error) {
            EXPECT_TRUE(std::string{error.what()}.starts_with(c.expected)) << error.what();
            EXPECT_TRUE(std::string{error.what()}.ends_with("; give the true times with --times")) << error.what();
        }
    }
}

TEST(ExposureCheck, AnAttendedRunLeavesExposuresThatAreAllTheSameToTheUser) {
    const Orvix::TemporaryFolder folder;
    Options options;
    for (const double seconds : {1.0, 0.25}) {
        Exposure shot = Camera{}.Photograph(RenderSampleScene(96, 64), seconds);
        shot.data.seconds = 1;
        const std::wstring name = seconds == 1 ? L"a.tif" : L"b.tif";
        folder.Write(name, EncodeTiff(shot));
        options.images.push_back({ToUtf8(folder.GetPath(name))});
    }
    // The dialog asks for them, as for unknown ones.
    EXPECT_EQ(LoadBracket(options).size(), 2u);
    options.isSilent = true;
    EXPECT_THROW(LoadBracket(options), BadInput);
}

}  // namespace
}  // namespace StandIn
