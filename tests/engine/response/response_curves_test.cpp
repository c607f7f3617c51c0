/*
 * Tests the recovery of a camera's response curve, and the merge that uses it, on synthetic
 * photographs whose true radiance is known at every pixel. Photograph renders GetTrueRadiance
 * through the sRGB encoding into five sources. The fixture hands these to a PResponseCurves, which
 * the tests steer by curve, reference and used sources before they compare merged pixels. A test
 * that changes the channel count or repaints the sources builds fresh curves, because the
 * fixture's were made from the earlier state.
 */
#include "engine/response/response_curves.h"

#include "engine/merge/radiance_merge.h"
#include "tests/engine/fake_plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace Project {
namespace {

using namespace Orvix;
using Coefficients = std::vector<float>;

constexpr IntPoint kSize{256, 96};
constexpr int kSourceCount = 5;
constexpr int kPatchSide = 16;

/// The camera's true response, which is no polynomial.
double DecodeSrgb(double level) {
    return level <= 0.04045 ? level / 12.92 : std::pow((level + 0.055) / 1.055, 2.4);
}

double EncodeSrgb(double exposure) {
    return exposure <= 0.0031308 ? exposure * 12.92 : 1.055 * std::pow(exposure, 1 / 2.4) - 0.055;
}

/// Flat tinted patches over ten stops, as the middle source sees them.
double GetTrueRadiance(int channel, int x, int y) {
    const int patch = y / kPatchSide * (kSize.x / kPatchSide) + x / kPatchSide;
    // Patches 0 to 95 run from 2^-7 to about 2^2.9, and channels 1 and 2 get 95 and 90 percent of
    // that.
    return std::exp2(patch / 9.6 - 7) * (1 - 0.05 * channel);
}

/// Five sRGB exposures, two stops apart.
SourcePixmaps Photograph(const FakePlugin& plugin, int bits) {
    SourcePixmaps sources;
    for (int source = 0; source < kSourceCount; ++source) {
        CMemoryPixmap& image = *sources.emplace_back(plugin.NewSourcePixmap(kSize, bits));
        for (int c = 0; c < plugin.format.channelCount; ++c) {
            for (int p = 0; p < kSize.x * kSize.y; ++p) {
                const int x = p % kSize.x, y = p / kSize.x;
                // The factors are 16, 4, 1, 1/4 and 1/16. The darkest patch reaches 0.125 in
                // source 0 and the brightest 0.47 in source 4, so no patch is clipped in all
                // sources.
                const double level = EncodeSrgb(std::min(1.0, GetTrueRadiance(c, x, y) * std::exp2(4 - 2 * source)));
                if (bits == 8) image.GetRow<std::uint8_t>(c, y)[x] = std::lround(level * 255);
                // Full scale is 32768 in 16 bits, not 65535.
                if (bits == 16) image.GetRow<std::uint16_t>(c, y)[x] = std::lround(level * 32768);
            }
        }
    }
    return sources;
}

class ResponseCurves : public testing::Test {
protected:
    void Use(std::initializer_list<int> used) {
        for (int source = 0; source < kSourceCount; ++source) {
            plugin.GetSource(source).SetUsed(std::ranges::count(used, source) != 0);
        }
        // The marks must be complete before the curves read them, so this call follows the loop.
        curves.UpdateActiveImages();
    }

    static std::vector<float> MergeRed(PResponseCurves& curves, const SourcePixmaps& sources) {
        CMemoryPixmap radiance(32, kSize, 4);
        curves.Merge(sources, radiance);
        // The copy below takes the first plane as one run of floats, without gaps between the
        // rows.
        const float* red = radiance.GetRow<float>(0, 0).data();
        return {red, red + radiance.GetPixelCount()};
    }

    // Members are built in this order: the pictures need the plugin's format, and the curves need
    // both.
    FakePlugin plugin{kSize, {3, 8}, kSourceCount};
    SourcePixmaps sources = Photograph(plugin, 8);
    PResponseCurves curves{plugin, sources};
};

TEST_F(ResponseCurves, RecoversTheCamerasCurveAndTheScenesRadiance) {
    for (const int channels : {3, 1}) {
        SCOPED_TRACE(channels);
        plugin.format.channelCount = channels;
        PResponseCurves fresh(plugin, Photograph(plugin, 8));
        fresh.SelectAutoCurve();
        // x squared, the fall-back, is a quarter of a stop off.
        for (const float level : {0.15f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            EXPECT_NEAR(std::log2(fresh.GetCurve().Evaluate(level) / DecodeSrgb(level)), 0, 0.06) << level;
        }

        // The curve was fitted to 8-bit pictures but has to serve 16-bit ones as well.
        for (const int bits : {8, 16}) {
            CMemoryPixmap radiance(32, kSize, channels + 1);
            fresh.Merge(Photograph(plugin, bits), radiance);
            for (int p = 0; p < kSize.x * kSize.y; ++p) {
                // Each pixel is checked in one channel, in turn. The 0.08 stops allow an error of
                // about 6 percent.
                const int x = p % kSize.x, y = p / kSize.x, c = p % channels;
                ASSERT_NEAR(std::log2(radiance.GetRow<float>(c, y)[x] / GetTrueRadiance(c, x, y)), 0, 0.08)
                    << bits << " bits, pixel " << p;
            }
        }
    }
}

TEST_F(ResponseCurves, BlendsAFitWithTheStoredCurveAndFallsBackWithoutOne) {
    curves.SelectAutoCurve();
    const float fitted = curves.GetCurve().Evaluate(0.5f);
    curves.SetStoredCoefficients({0, 1});
    curves.SelectAutoCurve();
    // The stored line counts for 0.6 and the fit for 0.4.
    EXPECT_NEAR(curves.GetCurve().Evaluate(0.5f), 0.6 * 0.5 + 0.4 * fitted, 1e-5);

    // A single source has no partner to be fitted against, so the stored curve is taken unblended.
    Use({2});
    curves.SelectAutoCurve();
    EXPECT_EQ(curves.GetCoefficients(), Coefficients({0, 1}));
    // A lone constant is no valid curve, so x squared takes its place.
    curves.SetStoredCoefficients({7});
    curves.SelectAutoCurve();
    EXPECT_EQ(curves.GetCoefficients(), Coefficients({0, 0, 1}));
}

TEST_F(ResponseCurves, KeepsTheGhostReferenceOnItsSourceWhileThatMakesSense) {
    Use({1, 3, 4});
    EXPECT_EQ(curves.GetReferenceImage(), -1) << "none appears by itself";
    EXPECT_EQ(curves.SetReferenceImage(2), -1) << "not in use";
    EXPECT_EQ(curves.SetReferenceImage(4), 4);
    // Source 4 moves from third to fourth place among the used ones, so the reference has to
    // follow the source index and not the position.
    Use({0, 1, 2, 4});
    EXPECT_EQ(curves.GetReferenceImage(), 4);
    Use({0, 1, 2});
    EXPECT_EQ(curves.GetReferenceImage(), 2) << "the least clipped of the rest";
    // Two sources are too few for a reference: the old one goes although source 2 is still in use,
    // and a new one is refused.
    Use({1, 2});
    EXPECT_EQ(curves.GetReferenceImage(), -1);
    EXPECT_EQ(curves.SetReferenceImage(1), -1);
}

TEST_F(ResponseCurves, ChoosesTheLastOfTheBestExposedSources) {
    for (const int source : {1, 2, 3}) {
        // Equal grey makes sources 1 to 3 tie, and the tie goes to the highest index.
        std::fill_n(sources[source]->GetBaseAddress(), sources[source]->GetStorageSize(), std::byte{128});
    }
    sources[4]->Erase();
    EXPECT_EQ(PResponseCurves(plugin, sources).SetReferenceImage(PResponseCurves::kAutomaticReference), 3);
}

TEST_F(ResponseCurves, AnEarlierMergeLeavesNoStaleTables) {
    const std::function<void(PResponseCurves&)> changes[] = {
        [](PResponseCurves& c) { c.SetFromSingleValue(3); },
        [](PResponseCurves& c) { c.SelectAutoCurve(); },
        [](PResponseCurves& c) { c.SetReferenceImage(3); },
        [](PResponseCurves& c) { c.SetReferenceImage(1); },
        [](PResponseCurves& c) { c.UpdateActiveImages(); },
        [](PResponseCurves& c) { c.SetReferenceImage(PResponseCurves::kNoReference); },
    };
    // The marks are set without UpdateActiveImages. The fifth change makes that call, which has to
    // alter the merge like the others.
    for (const int source : {1, 2, 4}) {
        plugin.GetSource(source).SetUsed(true);
    }
    std::vector<float> before = MergeRed(curves, sources);
    // The changes pile up on the same curves with a merge after each, so tables built for one
    // state are there to spoil the next.
    for (std::size_t count = 1; count <= std::size(changes); ++count) {
        changes[count - 1](curves);
        PResponseCurves fresh(plugin, sources);
        // The fresh curves go through the same changes without a merge in between, so they can
        // hold no tables from an earlier state.
        std::for_each_n(changes, count, [&](const auto& change) { change(fresh); });
        const std::vector<float> after = MergeRed(curves, sources);
        EXPECT_TRUE(after == MergeRed(fresh, sources)) << count;
        // Each change must also show in the pixels, or the equality above would prove little. The
        // exchange yields the previous merge and keeps this one for the next round.
        EXPECT_FALSE(after == std::exchange(before, after)) << count;
    }
}

/// The rows from `top` up to `bottom` of each source.
/// The rows of `sources` from `top` up to `bottom`, and those around them that the merge looks at.
SourcePixmaps CutBand(const FakePlugin& plugin, const SourcePixmaps& sources, int top, int bottom) {
    // Clamping drops the margin at the image's edges: a band from row 0 gets one only below.
    const int first = std::max(top - kMergeReach, 0);
    const int end = std::min(bottom + kMergeReach, kSize.y);
    SourcePixmaps band;
    for (const auto& source : sources) {
        CMemoryPixmap& rows = *band.emplace_back(plugin.NewSourcePixmap({kSize.x, end - first}, 16));
        // The bounds give the place in the whole image, while GetRow counts from the band's first
        // row, hence y - first below.
        rows.SetBounds({0, first, kSize.x, end});
        for (int c = 0; c < plugin.format.channelCount; ++c) {
            for (int y = first; y < end; ++y) {
                std::ranges::copy(source->GetRow<std::uint16_t>(c, y),
                                  rows.GetRow<std::uint16_t>(c, y - first).begin());
            }
        }
    }
    return band;
}

TEST_F(ResponseCurves, JudgesGhostsInEveryBandAsInTheWholeImage) {
    // In its top row the brightest source shows the patches below, which are brighter: a share of the first band's
    // samples at their levels that would pass for the scene, but not of the whole image's.
    constexpr int kBandRows = 4;
    // The unnamed argument only carries the sample type, so that the lambda can deduce it.
    const auto haunt = []<class Sample>(SourcePixmaps pictures, Sample) {
        CMemoryPixmap& brightest = *pictures.front();
        for (int c = 0; c < 3; ++c) {
            // Row 16 shows patches 16 to 31, which are 16 / 9.6 = 1.67 stops above those of row 0.
            std::ranges::copy(brightest.GetRow<Sample>(c, kPatchSide), brightest.GetRow<Sample>(c, 0).begin());
        }
        return pictures;
    };
    const SourcePixmaps copies = haunt(Photograph(plugin, 8), std::uint8_t{});
    const SourcePixmaps whole = haunt(Photograph(plugin, 16), std::uint16_t{});
    curves.SetFromSingleValue(2.2f);
    // Without an accepted reference the bands could agree with no ghost judged at all.
    ASSERT_EQ(curves.SetReferenceImage(2), 2);

    CMemoryPixmap merged(32, kSize, 4);
    curves.Merge(whole, copies, merged);
    for (const auto& [top, bottom] : {std::pair{0, kBandRows}, std::pair{kBandRows, kSize.y}}) {
        CMemoryPixmap band(32, {kSize.x, bottom - top}, 4);
        band.SetBounds({0, top, kSize.x, bottom});
        // The copies stay whole for each band, so both merges can judge by the same samples. The
        // changed row is one in four of the first band but one in 96 of the image.
        curves.Merge(CutBand(plugin, whole, top, bottom), copies, band);
        for (int c = 0; c < 3; ++c) {
            for (int y = top; y < bottom; ++y) {
                ASSERT_TRUE(std::ranges::equal(band.GetRow<float>(c, y - top), merged.GetRow<float>(c, y)))
                    << "row " << y;
            }
        }
    }
}

TEST_F(ResponseCurves, ReadsOnlyTheSourcesInUse) {
    curves.SetFromSingleValue(1);
    Use({3});
    // The other four entries stay empty, so a merge that touched them would have no pixmap to
    // read.
    SourcePixmaps onlyOne(kSourceCount);
    onlyOne[3] = std::move(sources[3]);
    // Source 3 was exposed at a quarter, hence the 4. Its first pixel is 2^-9, encoded as 0.0252
    // and stored as level 6, and the linear curve makes that 4 * 6.5 / 256 = 0.102.
    EXPECT_FLOAT_EQ(MergeRed(curves, onlyOne)[0], 4 * (onlyOne[3]->GetRow<std::uint8_t>(0, 0)[0] + 0.5f) / 256);

    // With no source in use the merge gives zero everywhere.
    Use({});
    EXPECT_TRUE(MergeRed(curves, onlyOne) == std::vector<float>(kSize.x * kSize.y));
}

TEST_F(ResponseCurves, AMergeOfAnySizeMakesTenStepsAndEndsTheProgress) {
    // One or three rows have to count as ten steps just as 19 do.
    for (const IntPoint size : {IntPoint{1, 1}, IntPoint{5, 3}, IntPoint{7, 19}}) {
        SourcePixmaps tiny;
        for (int source = 0; source < kSourceCount; ++source) {
            plugin.FillScaledCopy(*tiny.emplace_back(plugin.NewSourcePixmap(size, 8)), source);
        }
        PResponseCurves fresh(plugin, tiny);
        fresh.StartProgress(ProgressStyle::Bar);
        fresh.SelectAutoCurve();
        CMemoryPixmap radiance(32, size, 4);
        radiance.Erase();
        fresh.Merge(tiny, radiance);

        EXPECT_EQ(plugin.progress->done, 10);
        EXPECT_EQ(plugin.progress->total, 10);
        EXPECT_FALSE(plugin.progress->isOpen);
        for (int y = 0; y < size.y; ++y) {
            // Row 18 of 19 stands for row 18 * 96 / 19 = 90 of the full picture.
            const double truth = plugin.GetRadiance(0, {0, y * kSize.y / size.y});
            EXPECT_NEAR(radiance.GetRow<float>(0, y)[0], truth, truth / 20) << "row " << y << " of " << size.y;
        }
    }
}

}  // namespace
}  // namespace Project
