/*
 * Checks the histogram's bins, axis and lookups against numbers worked out by hand. HistogramOf
 * turns lists of floats into a one-row image and runs Compute on it, and the tests then query the
 * result. The darkest and the brightest luminance set the two ends of a logarithmic axis of 256
 * bins.
 */
#include "engine/histogram/histogram_data.h"

#include "imaging/pixmaps/memory_pixmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Project {
namespace {

using namespace Orvix;

/// Of one row with these colour planes, and a spare plane full of a value that would show.
PHistogramData HistogramOf(const std::vector<std::vector<float>>& planes) {
    const int count = static_cast<int>(planes.size());
    // The first plane sets the width, so there must be at least one, and no other may be longer
    // than it.
    CMemoryPixmap image(32, {static_cast<int>(planes[0].size()), 1}, count + 1);
    for (int plane = 0; plane < count; ++plane) {
        std::ranges::copy(planes[plane], image.GetRow<float>(plane, 0).begin());
    }
    std::ranges::fill(image.GetRow<float>(count, 0), 1e9f);
    PHistogramData histogram;
    histogram.Compute(image);
    return histogram;
}

TEST(HistogramData, SpreadsTheLuminancesOverALogarithmicAxis) {
    // Ten stops, at 25.5 bins each.
    const PHistogramData histogram = HistogramOf({{0.75f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 6, 24, 768}});
    EXPECT_EQ(histogram.GetBin(0), 1);
    EXPECT_EQ(histogram.GetBin(25), 6);
    EXPECT_EQ(histogram.GetBin(76), 1);
    EXPECT_EQ(histogram.GetBin(127), 1);
    EXPECT_EQ(histogram.GetBin(255), 1);
    EXPECT_EQ(histogram.GetPeak(), 6);
    // Nine of the ten pixels lie in bins 0 to 127, so this is the first bin above them.
    EXPECT_EQ(histogram.GetPercentileBin(), 128);

    const PHistogramData::Ranges ranges = histogram.GetRanges();
    EXPECT_EQ(ranges.lowestStop, 0);
    EXPECT_EQ(ranges.highestStop, 9);
    EXPECT_NEAR(ranges.logMinimum, std::log(0.75), 1e-4);
    EXPECT_NEAR(ranges.scale, 25.5 / std::log(2), 1e-3);

    EXPECT_NEAR(histogram.ValueOfBin(51), 3, 1e-3);
    // By the axis alone 5 would fall near 25.5 * log2(5 / 0.75) = 69.8, but the bins there are
    // empty, and the answer is the next filled one.
    EXPECT_EQ(histogram.BinOfValue(5), 76) << "the bin of 6";
    EXPECT_EQ(histogram.BinOfValue(1e30f), 255);
    EXPECT_EQ(histogram.BinOfValue(-2), 0);
}

TEST(HistogramData, WeighsTheColours) {
    const PHistogramData histogram = HistogramOf({{100, 0, 0}, {0, 100, 0}, {0, 0, 100}});
    EXPECT_NEAR(histogram.ValueOfBin(0), 11, 1e-3);
    EXPECT_NEAR(histogram.ValueOfBin(255), 59, 1e-3);
    EXPECT_EQ(histogram.GetBin(152), 1) << "255 ln(30 / 11) / ln(59 / 11)";
}

TEST(HistogramData, PutsTheBrightestPixelInTheLastBin) {
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): whole numbers, exact in single precision.
    for (float brightest = 2; brightest < 200; ++brightest) {
        // Rounding in the logarithm and the scale must not drop the maximum into bin 254,
        // whichever value it has.
        ASSERT_EQ(HistogramOf({{1, brightest}}).GetBin(255), 1) << brightest;
    }
}

TEST(HistogramData, GivesAUniformImageAnAxis) {
    const PHistogramData histogram = HistogramOf({{0.5f, 0.5f, 0.5f}});
    EXPECT_EQ(histogram.GetBin(0), 3);
    EXPECT_EQ(histogram.GetPercentileBin(), 1);
    // This is 255 / 0.00001: a range of no width is widened to 0.00001, which avoids a division by
    // zero.
    EXPECT_FLOAT_EQ(histogram.GetRanges().scale, 255e5f);
    EXPECT_GT(histogram.ValueOfBin(1), 0.5f);
    EXPECT_EQ(histogram.BinOfValue(0.5f), 255);
}

TEST(HistogramData, CountsWhatIsNoLuminanceAtTheEnds) {
    const PHistogramData histogram = HistogramOf({{NAN, -1, -INFINITY, 1, INFINITY}});
    EXPECT_EQ(histogram.GetBin(0), 3);
    EXPECT_EQ(histogram.GetBin(255), 1);
    // The axis starts at a small positive value, since zero and negative numbers have no finite
    // logarithm.
    EXPECT_NEAR(histogram.ValueOfBin(0), 0.00001, 1e-9);
}

}  // namespace
}  // namespace Project
