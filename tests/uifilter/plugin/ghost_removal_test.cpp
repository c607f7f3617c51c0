// Ghost removal through the built library, on brackets of the sample scene whose radiance is known.
#include "host/session/plugin_library.h"
#include "tests/uifilter/watched_session.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

namespace Project {
namespace {

using namespace StandIn;

constexpr int kAutomatic = -2;

/// A square of one grey that stands somewhere else in each frame.
struct Walker {
    float radiance;
    int y;
    std::vector<int> xs;

    static constexpr int kSide = 24;

    bool Covers(int frame, int x, int y0) const {
        return xs[frame] <= x && x < xs[frame] + kSide && y <= y0 && y0 < y + kSide;
    }
};

class GhostRemoval : public testing::Test {
protected:
    /// A silent merge to 32 bits; no reference for kNoReference.
    FloatMap Run(const std::vector<Exposure>& exposures, int reference) const {
        Command command{exposures};
        if (reference != kNoReference) command.parameters.Put(Lumetra::kKey_GhostReference, reference);
        WatchedSession session{fLibrary.GetEntryPoint(), command};
        EXPECT_EQ(session.Run(), 0);
        return session.ReadRadiance();
    }

    static constexpr int kNoReference = -1;
    const PluginLibrary fLibrary;
};

/// In stops.
double Deviation(float value, float truth) {
    return std::fabs(std::log2(double{value} / truth));
}

bool IsWithinHalfAStop(const Radiance& value, const Radiance& truth, double scale) {
    for (int c = 0; c < 3; ++c) {
        if (Deviation(static_cast<float>(value[c] / scale), truth[c]) > 0.5) return false;
    }
    return true;
}

TEST_F(GhostRemoval, EachReferenceShowsTheWalkersWhereItsFrameHasThemAndNowhereElse) {
    // Three frames, two stops apart. In the middle and the darkest frame the dark walker lies below the usable levels,
    // and in the brightest the bright one above them, yet each frame still tells its radiance to a fraction of a stop.
    const double times[] = {4, 1, 1.0 / 4};
    const Walker walkers[] = {
        {0.0052f, 8, {10, 60, 110}},   // in the sky, some five stops darker
        {0.243f, 110, {10, 80, 230}},  // on the shore, some three stops brighter
    };
    const FloatMap scene = RenderSampleScene(300, 200);
    std::vector<Exposure> exposures;
    for (int frame = 0; frame < 3; ++frame) {
        FloatMap shot = scene;
        for (const Walker& walker : walkers) {
            for (int y = walker.y; y < walker.y + Walker::kSide; ++y)
                std::fill_n(&shot.At(walker.xs[frame], y), Walker::kSide,
                            Radiance{walker.radiance, walker.radiance, walker.radiance});
        }
        exposures.push_back(Camera{}.Photograph(shot, times[frame]));
    }

    std::vector<FloatMap> merged;
    for (const int reference : {0, 1, 2, kAutomatic}) {
        SCOPED_TRACE(testing::Message{} << "reference " << reference);
        merged.push_back(Run(exposures, reference));
        const FloatMap& result = merged.back();
        int frame = reference;
        if (reference == kAutomatic) {
            frame = static_cast<int>(std::find(merged.begin(), merged.end() - 1, result) - merged.begin());
            ASSERT_LT(frame, 3) << "the automatic choice is one of the frames";
        }

        // The scale of the radiance, from what no walker ever covers.
        std::vector<double> stops;
        for (int y = 0; y < scene.height; ++y) {
            for (int x = 0; x < scene.width; ++x) {
                const auto covers = [&](const Walker& walker) {
                    return std::ranges::any_of(std::views::iota(0, 3), [&](int f) { return walker.Covers(f, x, y); });
                };
                if (std::ranges::none_of(walkers, covers))
                    stops.push_back(std::log2(result.At(x, y)[1] / scene.At(x, y)[1]));
            }
        }
        std::ranges::nth_element(stops, stops.begin() + stops.size() / 2);
        const double scale = std::exp2(stops[stops.size() / 2]);

        for (const Walker& walker : walkers) {
            for (int other = 0; other < 3; ++other) {
                int good = 0;
                for (int y = walker.y; y < walker.y + Walker::kSide; ++y) {
                    for (int x = walker.xs[other]; x < walker.xs[other] + Walker::kSide; ++x) {
                        const Radiance truth = other == frame
                                                   ? Radiance{walker.radiance, walker.radiance, walker.radiance}
                                                   : scene.At(x, y);
                        good += IsWithinHalfAStop(result.At(x, y), truth, scale);
                    }
                }
                EXPECT_GE(good, 0.95 * Walker::kSide * Walker::kSide)
                    << (other == frame ? "the walker of " : "the ground behind the walker of ") << walker.radiance
                    << " in frame " << other;
            }
        }
    }
}

TEST_F(GhostRemoval, NoReferenceMovesAPixelOfAStillBracketByMoreThanAStop) {
    // With noise, which takes the levels of the darker frames' shadows now and then down to 0.
    const std::vector<Exposure> exposures = PhotographBracket(RenderSampleScene(300, 200), Camera{.noise = 2});
    const FloatMap plain = Run(exposures, kNoReference);
    for (const int reference : {0, 1, 2, 3, 4, kAutomatic}) {
        EXPECT_LT(LargestRatioInStops(Run(exposures, reference), plain), 1) << "reference " << reference;
    }
}

}  // namespace
}  // namespace Project
