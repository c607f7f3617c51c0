// What comes out of the built library for scenes whose radiance is known.
#include "host/session/plugin_library.h"
#include "tests/uifilter/watched_session.h"

#include <cmath>

namespace Project {
namespace {

using namespace StandIn;

// Merges photographs of scenes whose true radiance is known and checks the radiance that the built
// library writes. A test renders a scene, photographs it at several exposure times into a Command
// and passes that to Run, which gives it a session of its own and returns the result. MeasureError
// then compares result and truth in stops, or two results are compared with each other for exact
// equality. Run also leaves the channel reads of the latest session in fReadCount.
class Merge : public testing::Test {
protected:
    /// Throws when the run leaves no result.
    FloatMap Run(const Command& command) {
        WatchedSession session{fLibrary.GetEntryPoint(), command};
        EXPECT_EQ(session.Run(), 0);
        fReadCount = session.GetCalls().Count("channelPorts.read");
        return session.ReadRadiance();
    }

    const PluginLibrary fLibrary;
    std::size_t fReadCount = 0;
};

/// The root mean square of the error in stops, after the one scale that makes it least.
double MeasureError(const FloatMap& result, const FloatMap& truth) {
    EXPECT_EQ(std::pair(result.width, result.height), std::pair(truth.width, truth.height));
    double sum = 0;
    double squares = 0;
    for (std::size_t i = 0; i < truth.pixels.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            // The truth must be above zero in every channel. A result of zero gives minus infinity
            // here and NaN at the end, and as no comparison with NaN holds, the caller's limit
            // fails. The size check above does not stop the function, so at() throws if the result
            // has too few pixels.
            const double stops = std::log2(result.pixels.at(i)[channel] / truth.pixels[i][channel]);
            sum += stops;
            squares += stops * stops;
        }
    }
    const double count = 3.0 * truth.pixels.size();
    // A constant factor between result and truth is a constant offset in stops, which drops out
    // with the mean. Errors of 1.0 and 1.2 stops have a mean of 1.1 and a mean square of 1.22,
    // which gives sqrt(1.22 - 1.21) = 0.1.
    return std::sqrt(squares / count - (sum / count) * (sum / count));
}

FloatMap ToGray(FloatMap scene) {
    for (Radiance& pixel : scene.pixels) {
        pixel.fill(GetLuminance(pixel));
    }
    return scene;
}

TEST_F(Merge, RecoversTheRadianceWithinATenthOfAStop) {
    const FloatMap scene = RenderSampleScene(300, 200);
    for (const Colors colors : {Colors::Rgb, Colors::Gray}) {
        for (const Depth depth : {Depth::Bits8, Depth::Bits16}) {
            SCOPED_TRACE(testing::Message{} << static_cast<int>(colors) << " channels of " << static_cast<int>(depth));
            const FloatMap result = Run(Command{PhotographBracket(scene, {depth, colors})});
            // No channel of a grey image clips before the others, so its fitted curve is nearly the camera's own.
            const bool isGray = colors == Colors::Gray;
            // A tenth of a stop is a factor of about 1.07, and 0.025 of a stop one of about 1.017.
            // Grey sources hold no colour to recover, so their truth is made grey too.
            EXPECT_LT(MeasureError(result, isGray ? ToGray(scene) : scene), isGray ? 0.025 : 0.1);
        }
    }
}

TEST_F(Merge, TakesAnyNumberOfSources) {
    const FloatMap scene = RenderSampleScene(150, 100);
    std::vector<Exposure> exposures;
    // Forty-one exposures, a fifth of a stop apart, with times from 4 down to 4 / 2^8 = 1/64.
    for (int step = 0; step <= 40; ++step) {
        exposures.push_back(Camera{.colors = Colors::Gray}.Photograph(scene, 4 * std::exp2(-step / 5.0)));
    }
    EXPECT_LT(MeasureError(Run(Command{exposures}), ToGray(scene)), 0.025);
}

TEST_F(Merge, KeepsDifferencesThatEightBitsCannotHold) {
    // A ramp that rises by one part in a hundred: about one 8-bit level, or a hundred of 16 bits.
    constexpr int kSteps = 20;
    FloatMap scene = RenderSampleScene(150, 100);
    for (int x = 0; x < kSteps; ++x) {
        // The product with x is a float before the division, so nothing is cut to a whole number.
        // The ramp runs from 0.2 to 0.2 * 1.0095, and the rest of the scene keeps its full range
        // of radiance.
        scene.At(x, 0).fill(0.2f * (1 + 0.01f * x / kSteps));
    }
    const auto countRises = [&](Depth depth) {
        const FloatMap result = Run(Command{PhotographBracket(scene, {depth})});
        int rises = 0;
        for (int x = 1; x < kSteps; ++x) {
            // The patch is grey, so one channel is enough. Equal neighbours do not count as a
            // rise.
            rises += result.At(x, 0)[1] > result.At(x - 1, 0)[1];
        }
        return rises;
    };
    // With 16 bits all 19 pairs of neighbours must rise; with 8 bits at most 4 may, since most
    // neighbours share a level.
    EXPECT_EQ(countRises(Depth::Bits16), kSteps - 1);
    EXPECT_LT(countRises(Depth::Bits8), kSteps / 4);
}

TEST_F(Merge, TakesSixteenBitLevelsAboveWhiteForWhite) {
    const Command command{MakeSmallBracket({Depth::Bits16})};
    const auto runWithLevel = [&](int level) {
        for (const Exposure& exposure : command.layers) {
            // The command is const but its images can be written through their pointers. Each call
            // overwrites the level that the other one set, so the two runs differ in nothing else.
            exposure.image->SetLevel(5, 5, 0, level);
        }
        return Run(command);
    };
    EXPECT_TRUE(runWithLevel(65535) == runWithLevel(32768));
}

TEST_F(Merge, IsRightAtTheEdgeOfEveryBand) {
    // One strip repeated, so that each row must come out like its twin in the first. No band is a whole number of them.
    const FloatMap strip = RenderSampleScene(1501, 61);
    // Sixteen whole strips make 976 rows, and the last 27 rows are the start of a seventeenth. The
    // pixels start empty and are appended row by row.
    FloatMap scene{strip.width, 1003, {}};
    for (int y = 0; y < scene.height; ++y) {
        const Radiance* row = &strip.At(0, y % strip.height);
        scene.pixels.insert(scene.pixels.end(), row, row + strip.width);
    }

    for (const auto& [depth, bandCount] : {std::pair{Depth::Bits8, 3u}, {Depth::Bits16, 4u}}) {
        const FloatMap result = Run(Command{PhotographBracket(scene, {depth})});
        // Five sources of three planes give 15 * (2 + 3) = 75 reads at 8 bits and 15 * (2 + 4) =
        // 90 at 16 bits. A change to the size of the bands changes these numbers.
        EXPECT_EQ(fReadCount, 5 * 3 * (2 + bandCount)) << "each plane of each source, for two copies and each band";
        ASSERT_LT(MeasureError(result, scene), 0.1);
        for (int y = strip.height; y < scene.height; ++y) {
            const Radiance* row = &result.At(0, y);
            // The twin rows must be equal to the last bit, which no tolerance would show at a
            // seam. The assertion stops at the first bad row, so one fault does not report
            // hundreds.
            ASSERT_TRUE(std::equal(row, row + result.width, &result.At(0, y % strip.height))) << "row " << y;
        }
    }
}

TEST_F(Merge, DependsOnNeitherTheOrderOfTheRecordsNorTheNames) {
    Command command{MakeSmallBracket()};
    const FloatMap expected = Run(command);

    std::vector<Exposure> shuffled;
    // No source keeps its old place in this order.
    for (const int source : {3, 0, 4, 2, 1}) {
        shuffled.push_back(command.layers[source]);
    }
    // Replaces the records alone: the command's layers stay in their first order, so records and
    // layers now disagree.
    command.parameters.Put(Lumetra::kKey_Sources, DescribeSources(shuffled));
    EXPECT_TRUE(Run(command) == expected) << "records shuffled";
    EXPECT_TRUE(Run(Command{shuffled}) == expected) << "layers shuffled too";

    shuffled[0].name = "fWidth\t100%";
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
    // follows, and the b and e after it are such digits.
    shuffled[1].name =
        "C:\\\xC3\x9C"
        "ber\\\xE5\x86\x99\xE7\x9C\x9F.jpg";
    shuffled[2].name = std::string(70, 'n');
    EXPECT_TRUE(Run(Command{shuffled}) == expected) << "awkward names";

    // These three differ in their folder alone, so the file name by itself cannot tell one source
    // from another.
    shuffled[0].name = "a\\same.jpg";
    shuffled[1].name = "b\\same.jpg";
    shuffled[3].name = "c\\same.jpg";
    EXPECT_TRUE(Run(Command{shuffled}) == expected) << "equal names";
}

TEST_F(Merge, RemovesWhatMovesWhenGivenAGhostReference) {
    // A patch of middle grey, in front of which something four times brighter passes during the fourth exposure.
    const auto withPatch = [](float radiance) {
        FloatMap scene = RenderSampleScene(300, 200);
        for (int y = 10; y < 20; ++y) {
            std::fill_n(&scene.At(10, y), 10, Radiance{radiance, radiance, radiance});
        }
        return scene;
    };
    std::vector<Exposure> exposures = PhotographBracket(withPatch(2));
    // The patch as merged with nothing moving, against which the later runs are measured.
    const float still = Run(Command{exposures}).At(15, 15)[1];
    exposures[3] = Camera{}.Photograph(withPatch(8), kSampleTimes[3]);
    // The reference counts from the brightest, whatever the order of the records.
    std::ranges::rotate(exposures, exposures.begin() + 1);

    Command command{exposures};
    // Reads the command by reference, so each call sees the reference put last. The passing thing
    // is log2(8 / 2) = 2 stops above the patch: 0 means that it is gone, 2 that it is all there
    // is.
    const auto measurePatch = [&] { return std::log2(Run(command).At(15, 15)[1] / still); };
    EXPECT_GT(measurePatch(), 0.5);
    command.parameters.Put(Lumetra::kKey_GhostReference, 2);
    EXPECT_NEAR(measurePatch(), 0, 0.1);
    command.parameters.Put(Lumetra::kKey_GhostReference, 3);
    EXPECT_NEAR(measurePatch(), 2, 0.25) << "the reference's own view of things is kept";
}

TEST_F(Merge, GivesFiniteNumbersForTinyNarrowAndUniformImages) {
    // The 1200 pixels must equal 40 * 30.
    const auto uniform = [](float value) { return FloatMap{40, 30, std::vector(1200, Radiance{value, value, value})}; };
    const FloatMap scenes[] = {
        RenderSampleScene(1, 1),
        RenderSampleScene(3, 3),
        RenderSampleScene(7, 90),
        RenderSampleScene(3000, 1),
        RenderSampleScene(1, 3000),
        uniform(0),
        uniform(0.5f),
        uniform(1000),
    };
    for (const FloatMap& scene : scenes) {
        for (const Depth depth : {Depth::Bits8, Depth::Bits16}) {
            SCOPED_TRACE(testing::Message{} << scene.width << " x " << scene.height << ", " << scene.pixels[0][0]);
            // A session of its own instead of Run, because the descriptor is needed as well as the
            // radiance.
            WatchedSession session{fLibrary.GetEntryPoint(), Command{PhotographBracket(scene, {depth})}};
            ASSERT_EQ(session.Run(), 0);

            const FloatMap result = session.ReadRadiance();
            EXPECT_EQ(std::pair(result.width, result.height), std::pair(scene.width, scene.height));
            EXPECT_TRUE(std::ranges::all_of(result.pixels, [](const Radiance& pixel) {
                // Zero is allowed, as the black scene may well come out black. That scene is also
                // why MeasureError has no place here: it would divide by zero.
                return std::ranges::all_of(pixel, [](float value) { return std::isfinite(value) && value >= 0; });
            }));
            for (const Key key : {Lumetra::kKey_WhitePoint, Lumetra::kKey_Gamma}) {
                EXPECT_TRUE(std::isfinite(session.GetResults().Get<double>(key))) << GetNameOfKey(key);
            }
        }
    }
}

}  // namespace
}  // namespace Project
