/*
 * Tests how samples for the response fit are drawn from image copies. ChooseSampleStride sets the
 * distance between samples, counted in pixels row by row, and MeasureImage finds the usable
 * levels. SampleImage then averages an 8 x 8 block at each stop and gives 0 for one it refuses.
 * The pictures come from level functions, so the expected values can be worked out by hand.
 */
#include "engine/response/level_image.h"
#include "engine/response/sample_stride.h"
#include "imaging/pixmaps/memory_pixmap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Project {
namespace {

using namespace Orvix;

constexpr LevelRange kUsable{10, 240};

template <class LevelAt>
PLevelImage GreyImage(IntPoint size, LevelAt levelAt) {
    CMemoryPixmap copy(8, size, 1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            copy.GetRow<std::uint8_t>(0, y)[x] = static_cast<std::uint8_t>(levelAt(x, y));
        }
    }
    return PLevelImage(copy);
}

template <class Sample>
int SampleOfColour(std::initializer_list<Sample> planes) {
    CMemoryPixmap copy(sizeof(Sample) * 8, {8, 8}, static_cast<int>(planes.size()));
    // The planes lie one after the other, 64 samples each in an 8 x 8 copy.
    auto* samples = reinterpret_cast<Sample*>(copy.GetBaseAddress());
    for (const Sample level : planes) {
        samples = std::fill_n(samples, 64, level);
    }
    // The copy is exactly one block, so one sample comes back, and at() throws if there is none.
    return PLevelImage(copy).SampleImage(64, {1, 255}, {}).at(0);
}

TEST(SampleStride, SpreadsTheSamplesEvenlyOrFallsBack) {
    const struct {
        IntPoint size;
        int expected;
    } cases[] = {{{512, 341}, 300}, {{341, 512}, 290}, {{512, 512}, 479}, {{512, 8}, 5},
                 {{30, 21}, 1},     {{30, 20}, 1},     {{1, 1}, 1},       {{2, 3000}, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseSampleStride(c.size), c.expected) << c.size.x << " x " << c.size.y;
    }
    // In a width of 2 a stride of 10 always lands in column 0. The search finds nothing, so the 10
    // expected above is the fall-back.
    EXPECT_EQ(FindSampleStride({2, 3000}, 10, 0.1), std::nullopt);
}

TEST(LevelImage, TruncatesTheLuminanceOfEveryKindOfCopy) {
    // The last plane has no say. Levels of 16 bits are divided by 128: 16384 gives 128, while
    // 40000 would give 312 and is held at 255.
    EXPECT_EQ(SampleOfColour<std::uint8_t>({200, 100, 35, 255}), 122);
    EXPECT_EQ(SampleOfColour<std::uint8_t>({77, 255}), 77);
    EXPECT_EQ(SampleOfColour<std::uint16_t>({32768, 0, 0, 9}), 76);
    EXPECT_EQ(SampleOfColour<std::uint16_t>({16384, 9}), 128);
    EXPECT_EQ(SampleOfColour<std::uint16_t>({40000, 9}), 255);
}

TEST(LevelImage, LeavesTheTailsOutOfTheUsableLevels) {
    // The score is the share of all 2560 pixels that lie within the limits. In the second picture
    // the ramp fills only two rows, so levels 3 to 250 hold 496 pixels; the 2048 in the clipped
    // rows lower the score without moving the limits.
    const struct {
        const char* why;
        int (*levelAt)(int x, int y);
        int low, high;
        float score;
    } cases[] = {
        {"a ramp: each tail is one level", [](int x, int) { return x; }, 3, 250, 248 / 256.0f},
        {"clipped pixels are no tail", [](int x, int y) { return y < 2 ? x : y % 2 * 255; }, 3, 250, 248 / 1280.0f},
        {"mid-tones only", [](int, int) { return 128; }, 27, 228, 1},
        {"tails of five pixels", [](int x, int y) { return y > 0 || x > 19 ? 128
                                                           : x < 10        ? x
                                                                           : 265 - x; }, 7, 246,
         (2540 + 3 + 1) / 2560.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto [usable, score] = GreyImage({256, 10}, c.levelAt).MeasureImage();
        EXPECT_EQ(usable.low, c.low);
        EXPECT_EQ(usable.high, c.high);
        EXPECT_FLOAT_EQ(score, c.score);
    }
}

TEST(LevelImage, SamplesOnlyUsableBlocksThatAreOrWereFlat) {
    // Columns of 94 and 106 have the mean 100 and the variance 36, and the previous sample decides
    // about such a block. It does not help against the limits: one pixel of 241 or 9 among the 64
    // is enough to refuse the block.
    const struct {
        const char* why;
        int (*levelAt)(int x, int y);
        BlockSamples previous;
        int expected;
    } cases[] = {
        {"the mean is rounded", [](int x, int) { return 100 + x % 2; }, {}, 101},
        {"a variance of 25 in 100 is flat", [](int x, int) { return 95 + x % 2 * 10; }, {}, 100},
        {"one of 36 is not", [](int x, int) { return 94 + x % 2 * 12; }, {}, 0},
        {"nor after an image that refused the block", [](int x, int) { return 94 + x % 2 * 12; }, {0}, 0},
        {"but it will do after one that took it", [](int x, int) { return 94 + x % 2 * 12; }, {200}, 100},
        {"one pixel too bright", [](int x, int y) { return 240 + (x == 7 && y == 7); }, {200}, 0},
        {"one pixel too dark", [](int x, int y) { return 10 - (x == 7 && y == 7); }, {200}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GreyImage({8, 8}, c.levelAt).SampleImage(64, kUsable, c.previous), BlockSamples(1, c.expected))
            << c.why;
    }
}

TEST(LevelImage, MovesEveryBlockInsideTheImage) {
    // The block at (x, y) has the mean 60 + 2x + 10y.
    const auto sample = [](IntPoint size, int stride) {
        // This slope has a variance of 546 in each block, far from flat, so the blocks pass only
        // because each has an earlier sample of 1.
        return GreyImage(size, [](int x, int y) { return 18 + 2 * x + 10 * y; })
            .SampleImage(stride, kUsable, BlockSamples(99, 1));
    };
    // The pixels (0, 0), (5, 2), (0, 5) and (5, 7) become the blocks (0, 0), (2, 1), (0, 2) and (2, 1).
    EXPECT_EQ(sample({10, 10}, 25), BlockSamples({60, 74, 80, 74}));
    // A block moved left also goes up one row, as (5, 2) did above. The fourth pixel here, (3, 6),
    // would have to go up from row 0, so its block is left out.
    EXPECT_EQ(sample({10, 8}, 21), BlockSamples({60, 62, 64})) << "no row to move up to";
    // A side of seven pixels has no room for a block.
    EXPECT_EQ(sample({7, 10}, 1), BlockSamples());
    EXPECT_EQ(sample({10, 7}, 1), BlockSamples());
}

}  // namespace
}  // namespace Project
