/*
 * Compares scaled pixmaps with values worked out by hand, in memory and in tiles. Reducing takes
 * the mean over the stretch of source that a pixel covers, with partial samples weighted by their
 * share; enlarging interpolates between samples with the ends kept in place. Rows and columns are
 * scaled in separate passes, so lines are tried in both directions and rounding between the passes
 * is tested on its own. The last test checks the weights themselves for many pairs of lengths.
 */
#include "imaging/scaling/pixmap_scaler.h"

#include "imaging/tiling/pix_region.h"
#include "imaging/tiling/rect_operations.h"
#include "tests/imaging/samples.h"
#include "tests/imaging/tiling/watched_pixmap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Orvix {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Every case is also run turned on its side, so that both passes do each kind of work.
template <class Sample>
void ExpectScaledLines(SampleKind kind, Sample unit) {
    // In "3 into 2" each result covers 1.5 samples: (30 + 60 / 2) / 1.5 = 40 and (60 / 2 + 91) /
    // 1.5 = 80.67. In "2 into 5" the ends stay put and the four steps between them are a quarter
    // each: 10, 12.75, 15.5 and so on.
    const struct {
        const char* why;
        std::vector<double> source, expected;
    } cases[] = {
        {"same size", {3, 255, 0}, {3, 255, 0}},
        {"4 into 2", {10, 21, 255, 255}, {15.5, 255}},
        {"3 into 2", {30, 60, 91}, {40, 80.666667}},
        {"5 into 2", {10, 20, 40, 80, 160}, {20, 104}},
        {"2 into 5", {10, 21}, {10, 12.75, 15.5, 18.25, 21}},
        {"3 into 5", {0, 255, 100}, {0, 127.5, 255, 177.5, 100}},
        {"1 into 3", {7}, {7, 7, 7}},
    };
    for (const auto& c : cases) {
        for (const bool isRow : {true, false}) {
            // The plus sign promotes an 8-bit unit to int, which prints as a number and not as a
            // character.
            SCOPED_TRACE(testing::Message() << c.why << (isRow ? " across" : " down") << " in units of " << +unit);
            const auto line = [&](int length) { return isRow ? IntPoint{length, 1} : IntPoint{1, length}; };
            std::vector<Sample> samples;
            for (const double value : c.source) {
                samples.push_back(static_cast<Sample>(value * unit));
            }

            CMemoryPixmap destination{sizeof(Sample) * CHAR_BIT, line(c.expected.size()), 1};
            ScalePixmap(destination, MakePixmap<Sample>(line(samples.size()), {samples}), kind);

            const std::vector<Sample> scaled = ReadPlane<Sample>(destination);
            for (std::size_t i = 0; i < scaled.size(); ++i) {
                const double exact = c.expected[i] * unit;
                // Integer samples must match the rounded value, with halves going up: 15.5 becomes
                // 16, and in units of 257 the exact 3983.5 becomes 3984.
                EXPECT_NEAR(scaled[i], std::is_integral_v<Sample> ? std::round(exact) : exact, 1e-5) << i;
            }
        }
    }
}

TEST(PixmapScaler, AveragesWhenReducingAndInterpolatesWhenEnlarging) {
    ExpectScaledLines<std::uint8_t>(SampleKind::UInt8, 1);
    // 255 * 257 is 65535, so the lines reach the top of the 16-bit range.
    ExpectScaledLines<std::uint16_t>(SampleKind::UInt16, 257);
    ExpectScaledLines<float>(SampleKind::Float32, -0.125f);
}

TEST(PixmapScaler, RoundsAfterEachPassAndKeepsToItsRectanglesAndPlanes) {
    // The 99s fill plane 0 and the first column of plane 1, neither of which the first call below
    // should read. Any leak from them would show up in the result.
    CMemoryPixmap source = MakePixmap<std::uint8_t>({3, 2}, {Bytes(6, 99), {99, 0, 1, 99, 0, 0}});
    source.SetOrigin({-7, -7});
    CMemoryPixmap destination = MakePixmap<std::uint8_t>({2, 1}, {{5, 5}, {5, 5}});

    // The rows come to 1 and 0, and those to 1, although the mean of all four is 0.25.
    ScalePixmapRect(destination, source, {1, 0, 2, 1}, {-6, -7, -4, -5}, SampleKind::UInt8, kAllPlanes, {1, 1});
    // Source plane 1 lands in the first plane of the destination. The destination's second plane
    // has no source plane left to pair with and keeps its fives.
    EXPECT_EQ(ReadPlane<std::uint8_t>(destination, 0), (Bytes{5, 1}));
    EXPECT_EQ(ReadPlane<std::uint8_t>(destination, 1), (Bytes{5, 5}));

    // These three calls must change nothing: the first destination rectangle ends beyond column 2,
    // the source rectangle of the second starts left of -7, and the third names 32-bit samples for
    // pixmaps of 8 bits.
    ScalePixmapRect(destination, source, {1, 0, 3, 1}, source.GetBounds(), SampleKind::UInt8);
    ScalePixmapRect(destination, source, destination.GetBounds(), {-8, -7, -4, -5}, SampleKind::UInt8);
    ScalePixmap(destination, source, SampleKind::Float32);
    EXPECT_EQ(ReadPlane<std::uint8_t>(destination, 0), (Bytes{5, 1}));
}

TEST(PixmapScaler, LeavesNoSeamsBetweenItsTilesAndParts) {
    // On a slope, a mean over whole samples and an interpolation both give the height in the middle.
    const auto height = [](int plane, double x, double y) { return static_cast<float>(x + 2 * y + 100 * plane); };
    CMemoryPixmap source{32, {900, 101}, 2};
    for (int plane = 0; plane < 2; ++plane) {
        for (int y = 0; y < source.GetHeight(); ++y) {
            std::ranges::generate(source.GetRow<float>(plane, y),
                                  [&, x = 0]() mutable { return height(plane, x++, y); });
        }
    }

    CMemoryPixmap destination{IntRect::At({-50, 33}, {300, 201}), 32, 2};
    ScalePixmap(destination, source, SampleKind::Float32);
    for (int plane = 0; plane < 2; ++plane) {
        for (int y = 0; y < destination.GetHeight(); ++y) {
            for (int x = 0; x < destination.GetWidth(); ++x) {
                // Across, 900 into 300 averages columns 3x to 3x + 2, whose mean is 3x + 1. Down,
                // 101 into 201 moves 100 / 200 = 0.5 of a row per step.
                ASSERT_NEAR(destination.GetRow<float>(plane, y)[x], height(plane, 3 * x + 1, y / 2.0), 1e-3)
                    << x << ", " << y;
            }
        }
    }
}

TEST(PixmapScaler, ReadsAndWritesTiledPixmapsInSmallSteps) {
    WatchedPixmap source{{1000, 6}, 1, {64, 4}};
    WatchedPixmap destination{{10, 3}, 1, {4, 2}};
    // Each result covers 100 columns and 2 rows. Column 2 spans 200 to 300 and is half filled,
    // giving 100; row 1 spans rows 2 and 3, of which only the first is filled, so it halves every
    // value again.
    FillPixmapRectUniform(source, {250, 0, 1000, 3}, 200);

    CPixmapScaler scaler{SampleKind::UInt8};
    scaler.SetPixmaps(destination, source);
    EXPECT_EQ(scaler.FinishAll(), 128 * 2);
    EXPECT_EQ(ReadPlane<std::uint8_t>(CPixRegion{destination, {1, 0, 5, 3}}.GetBuffer()),
              (Bytes{0, 100, 200, 200, 0, 50, 100, 100, 0, 0, 0, 0}));

    // The first step reads two tiles and then fails to write them.
    scaler.SetPixmaps(destination, source);
    destination.AllowLocks(2);
    EXPECT_THROW(scaler.StepAny(), std::runtime_error);
    // SetPixmaps starts the count afresh, and a step that throws is not counted as done.
    EXPECT_EQ(scaler.CountDone(), 0);
}

TEST(AxisWeights, CoverExactlyTheSourceAtEveryReduction) {
    for (int sourceLength = 2; sourceLength < 150; ++sourceLength) {
        for (int length = 1; length < sourceLength; ++length) {
            const CAxisWeights weights{length, sourceLength};
            // Rounding in the positions must not push the last entry past the end of the source or
            // leave it short.
            ASSERT_EQ(weights.GetEntries().back().last, sourceLength - 1) << length;
            for (const CAxisWeights::Entry& entry : weights.GetEntries()) {
                // Samples strictly between the first and the last count as 1 each. As the length
                // is below that of the source, a pixel covers more than one sample and so touches
                // at least two; with first 0 and last 1 the middle term is 0 and the two end
                // weights make up the total.
                const double total = entry.firstWeight + (entry.last - entry.first - 1) + entry.lastWeight;
                ASSERT_NEAR(total * weights.GetScale(), 1, 1e-6) << sourceLength << " into " << length;
            }
        }
    }
}

}  // namespace
}  // namespace Orvix
