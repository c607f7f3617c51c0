/*
 * Checks that stated exposures are held against the pixels. Photograph renders one scene at the
 * times taken and may then state others, Label names the images for the messages, and
 * CheckExposures must take the true brackets and refuse the false ones with BadInput. The tests
 * thus know both the light that made an image and what its data claim. The last two tests write
 * TIFF files and go through LoadBracket, where a silent run and one with a user at hand differ.
 */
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
    // Changes the images in place. A curve that left the range from 0 to 1 would give levels below
    // black or above white.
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
    // Dividing by tanh(kSteepness / 2) brings the ends to exactly 0 and 1. In between, 0.25 falls
    // to 0.5 - 0.5 x 0.762 / 0.964 = 0.105, so that level 64 of 255 becomes 27.
    return 0.5 + 0.5 * std::tanh(kSteepness * (value - 0.5)) / std::tanh(kSteepness / 2);
}

/// What a raw converter writes: sRGB levels turned back into linear light.
double Linear(double value) {
    // The inverse of the sRGB transfer curve, straight near black and a power above it: 0.5
    // becomes (0.555 / 1.055)^2.4 = 0.214.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The test tables fill this by position, so the order of the members matters. Only the taken
// times, the camera and the curve shape the pixels; the others change what is said about them.
struct Shots {
    std::vector<double> taken;
    /// The times that the user states, in the same order; the taken ones when empty.
    std::vector<double> stated = {};
    // Holds only where a case leaves the camera out. Empty braces in its place give the camera's
    // own defaults instead, as in the case without noise.
    Camera camera = {.noise = 2};
    std::function<double(double)> curve = {};
    // Replaces the f-number in the data and leaves the pixels alone, so a case must choose the
    // taken times to match. When given, it needs an entry for each shot, as the stated times do.
    std::vector<double> fNumbers = {};
    /// Whether the files state the f-number and ISO, or the check is given the usual ones.
    bool statesSettings = true;
};

std::vector<Exposure> Photograph(const Shots& shots) {
    const FloatMap scene = RenderSampleScene(192, 128);
    std::vector<Exposure> bracket;
    for (std::size_t i = 0; i < shots.taken.size(); ++i) {
        // The reference is good until the next shot is added, which may move the vector's
        // elements.
        Exposure& shot = bracket.emplace_back(shots.camera.Photograph(scene, shots.taken[i]));
        if (!shots.stated.empty()) shot.data.seconds = shots.stated[i];
        if (!shots.fNumbers.empty()) shot.data.fNumber = shots.fNumbers[i];
    }
    // An empty function counts as false and leaves the levels as the camera gave them.
    if (shots.curve) ApplyCurve(bracket, shots.curve);
    return bracket;
}

/// The images named a.jpg, b.jpg and on, as their exposures are stated.
std::vector<ImageLabel> Label(const std::vector<Exposure>& bracket, bool statesSettings = true) {
    std::vector<ImageLabel> labels;
    for (const Exposure& shot : bracket) {
        // The letter is worked out before the label is added, so the first image is "a". The
        // letters serve for 26 images.
        ImageLabel& label =
            labels.emplace_back(std::string(1, static_cast<char>('a' + labels.size())) + ".jpg", shot.data);
        // A setting of 0 counts as not stated. The bracket's own data keep theirs.
        if (!statesSettings) label.stated.fNumber = label.stated.iso = 0;
    }
    return labels;
}

// The cases vary spacing, noise, order, depth and tone curve, none of which may look like a false
// time. In the last, both times are stated as 1 s, but f/16 lets in (16 / 8)^2 = 4 times less
// light than f/8, which matches the 0.25 s taken.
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
        EXPECT_NO_THROW(CheckExposures(bracket, Label(bracket)));
    }
}

// The expected texts are only the starts of the messages. Where one ends in "its pixels are 2",
// the digits after it depend on the noise and the curve and are left open. The stated difference
// is exact: 1e9 s against 1/4 s is log2(4e9) = 31.9 stops.
TEST(ExposureCheck, RefusesTimesThatThePixelsBelie) {
    const struct {
        const char* why;
        Shots shots;
        const char* expected;
    } cases[] = {
        {"reversed",
         {{1, 0.25, 1.0 / 16}, {1.0 / 16, 0.25, 1}},
         "a.jpg: it is brighter than b.jpg, but is stated as the shorter exposure (1/16 s at f/8 and ISO 100, against 1/4 s at f/8 and ISO 100)"},
        {"reversed with an S-shaped curve",
         {{1, 0.25}, {0.25, 1}, {.noise = 2}, SCurve},
         "a.jpg: it is brighter than b.jpg, but is stated as the shorter exposure (1/4 s at f/8 and ISO 100, against 1 s at f/8 and ISO 100)"},
        {"two swapped",
         {{1, 0.25, 1.0 / 16}, {1, 1.0 / 16, 0.25}},
         "b.jpg: it is brighter than c.jpg, but is stated as the shorter exposure (1/16 s at f/8 and ISO 100, against 1/4 s at f/8 and ISO 100)"},
        {"far too long",
         {{1, 0.25, 1.0 / 16}, {1e9, 0.25, 1.0 / 16}},
         "a.jpg: it is stated as 31.9 stops brighter than b.jpg (1e+09 s at f/8 and ISO 100, against 1/4 s at f/8 and ISO 100), but its pixels are 2"},
        {"next to nothing",
         {{1, 0.25, 1.0 / 16}, {1, 1e-300, 1.0 / 16}},
         "b.jpg: it is brighter than c.jpg, but is stated as the shorter exposure (1e-300 s at f/8 and ISO 100, against 1/16 s at f/8 and ISO 100)"},
        {"stated as equal",
         {{1, 0.25}, {1, 1}},
         "a.jpg: it is stated as 0 stops brighter than b.jpg (1 s at f/8 and ISO 100, against 1 s at f/8 and ISO 100), but its pixels are 2"},
        {"apertures stated as equal", {{1, 0.25}, {1, 1}, {.noise = 2}, {}, {8, 8}}, "a.jpg: it is stated as 0 stops"},
        // Few pixels of the two lie within range in both: their mean levels tell which is the brighter.
        {"swapped, nine stops apart",
         {{1, 1.0 / 512}, {1.0 / 512, 1}},
         "a.jpg: it is brighter than b.jpg, but is stated as the shorter exposure (1/512 s at f/8 and ISO 100, against 1 s at f/8 and ISO 100)"},
        {"named by the time alone where no file states the settings",
         {{1, 0.25}, {0.25, 1}, {.noise = 2}, {}, {}, false},
         "a.jpg: it is brighter than b.jpg, but is stated as the shorter exposure (1/4 s against 1 s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<Exposure> bracket = Photograph(c.shots);
        try {
            CheckExposures(bracket, Label(bracket, c.shots.statesSettings));
            // Reached only when the check accepts the bracket. It records a failure without
            // throwing, so the loop goes on with the next case.
            ADD_FAILURE() << "taken";
        } catch (const BadInput& error) {
            EXPECT_TRUE(std::string{error.what()}.starts_with(c.expected)) << error.what();
            EXPECT_TRUE(std::string{error.what()}.ends_with("; give the true times with --times")) << error.what();
        }
    }
}

TEST(ExposureCheck, ASmallPatchThatMovedDoesNotOutweighThePicture) {
    // Eight stops apart, the two see hardly a pixel in range, but for a patch of 7 x 7 that something lit in the
    // shorter and darkened in the longer, such as a passing car.
    std::vector<Exposure> bracket = Photograph({{1, 1.0 / 256}});
    // The patch covers 49 of 24,576 pixels, about 0.2 percent, yet it may hold most of those that
    // are in range in both images.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                // The longer exposure gets the darker patch, so the patch alone would say that the
                // order is reversed.
                bracket[0].image->SetLevel(x, y, channel, 100);
                bracket[1].image->SetLevel(x, y, channel, 180);
            }
    EXPECT_NO_THROW(CheckExposures(bracket, Label(bracket)));
    // Swaps the statements and leaves the images. The data now agree with the patch and contradict
    // the rest of the picture, which must win.
    std::swap(bracket[0].data, bracket[1].data);
    EXPECT_THROW(CheckExposures(bracket, Label(bracket)), BadInput);
}

TEST(ExposureCheck, AnAttendedRunLeavesExposuresThatAreAllTheSameToTheUser) {
    const Orvix::TemporaryFolder folder;
    Options options;
    for (const double seconds : {1.0, 0.25}) {
        Exposure shot = Camera{}.Photograph(RenderSampleScene(96, 64), seconds);
        // The two images differ by two stops, but both files state 1 s.
        shot.data.seconds = 1;
        const std::wstring name = seconds == 1 ? L"a.tif" : L"b.tif";
        folder.Write(name, EncodeTiff(shot));
        options.images.push_back({ToUtf8(folder.GetPath(name))});
    }
    // The dialog asks for them, as for unknown ones.
    EXPECT_EQ(LoadBracket(options).size(), 2u);
    // With nobody to ask, the same files are an error. This comes second because the option stays
    // set.
    options.isSilent = true;
    EXPECT_THROW(LoadBracket(options), BadInput);
}

// An ISO of 0 in the table means that the file states none. In the second case 200 stands twice
// against one 400 and is taken. Where no image states an ISO, all get 100 and no note is given.
TEST(ExposureCheck, TakesASettingThatAnImageDoesNotStateFromTheOthersAndSaysSo) {
    const struct {
        const char* why;
        std::vector<double> isos;
        double expected;
        std::vector<std::string> notes;
    } cases[] = {
        {"the others agree",
         {200, 0, 200},
         200,
         {"b.tif: it states no ISO; taken as ISO 200, as the other images state"}},
        {"the most of them",
         {400, 200, 0, 200},
         200,
         {"c.tif: it states no ISO; taken as ISO 200, as most of the other images state"}},
        {"none states it", {0, 0, 0}, 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Orvix::TemporaryFolder folder;
        Options options;
        options.isSilent = true;
        for (std::size_t i = 0; i < c.isos.size(); ++i) {
            // Each shot gets a quarter of the light of the one before: 1, 1/4, 1/16 and 1/64 s.
            // The ISO is changed afterwards and in the data alone, so the pixels follow the times.
            Exposure shot = Camera{}.Photograph(RenderSampleScene(96, 64), std::exp2(-2.0 * static_cast<double>(i)));
            shot.data.iso = c.isos[i];
            const std::wstring name = std::wstring(1, static_cast<wchar_t>(L'a' + i)) + L".tif";
            folder.Write(name, EncodeTiff(shot));
            options.images.push_back({ToUtf8(folder.GetPath(name))});
        }
        std::vector<std::string> notes;
        const std::vector<Exposure> bracket =
            LoadBracket(options, {}, [&](const std::string& note) { notes.push_back(note); });
        for (std::size_t i = 0; i < bracket.size(); ++i)
            EXPECT_EQ(bracket[i].data.iso, c.isos[i] != 0 ? c.isos[i] : c.expected);
        // Ends the test on a different count, since the loop below reads both lists by the same
        // index.
        ASSERT_EQ(notes.size(), c.notes.size());
        for (std::size_t i = 0; i < notes.size(); ++i)
            EXPECT_EQ(notes[i], ToUtf8(folder.GetPath(L"")) + c.notes[i]);
    }
}

}  // namespace
}  // namespace StandIn
