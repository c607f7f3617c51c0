/*
 * Checks that pixels are read, scaled, converted between depths and written as exact arithmetic
 * demands. MakeGray builds a source image and Describe presents a vector as the caller's memory;
 * Read and Scale join the two and return plain levels, which are compared with results worked out
 * by hand or by a slower method. Rectangles are given as top, left, bottom, right, with the last
 * two exclusive.
 */
#include "host/images/pixel_transfer.h"

#include <gtest/gtest.h>

#include <random>

namespace StandIn {
namespace {

using Lumetra::PixelMemory;
using Lumetra::Rect32;
using Levels = std::vector<int>;

// Takes the levels row by row from the top and derives the height from their count, which must be
// a multiple of `width`: nine levels at width 3 make three rows, and the fifth is the centre.
Image MakeGray(int width, Depth depth, const Levels& levels) {
    Image image{{width, static_cast<int>(levels.size()) / width, Colors::Gray, depth}};
    for (int i = 0; i < std::ssize(levels); ++i) {
        image.SetLevel(i % width, i / width, 0, levels[i]);
    }
    return image;
}

// Rows follow each other without padding. The result points into `samples`, which must outlive it
// and not be resized meanwhile.
template <class Sample>
PixelMemory Describe(std::vector<Sample>& samples, int width) {
    constexpr int kBits = sizeof(Sample) * 8;
    return {.data = samples.data(), .rowBits = width * kBits, .sampleBits = kBits, .depth = kBits};
}

// `area` is in the coordinates of the scaled image, and only its pixels are returned. A refused
// read is recorded as a failure, and the samples come back as zeros.
template <class Sample>
Levels Read(const Image& image, const Lumetra::Scaling& scaling, const Rect32& area, int channel = 0) {
    const int width = area.right - area.left;
    std::vector<Sample> samples(width * (area.bottom - area.top));
    EXPECT_TRUE(ReadPixels(image, channel, scaling, area, Describe(samples, width)));
    return {samples.begin(), samples.end()};
}

Levels Scale(const Image& image, int width, int height, Depth depth) {
    const Rect32 whole{0, 0, image.GetFormat().height, image.GetFormat().width};
    const Rect32 area{0, 0, height, width};
    return depth == Depth::Bits8 ? Read<std::uint8_t>(image, {whole, area}, area)
                                 : Read<std::uint16_t>(image, {whole, area}, area);
}

TEST(PixelTransfer, AveragesTheCoveredAreaAndRoundsOnce) {
    using enum Depth;
    const struct {
        const char* why;
        Image image;
        int width;
        int height;
        Depth depth;
        // Source pixels count by the share that is covered. Halving three columns gives each
        // result 1.5 of them: (0 + 90/2) / 1.5 = 30 and (90/2 + 255) / 1.5 = 200. White is 32768
        // in 16 bits, so 64 becomes 0.498 and rounds to 0, while 65 becomes 0.506 and rounds to 1.
        // The tallest image adds up to about 3.65e10, more than 32 bits hold.
        Levels expected;
    } cases[] = {
        {"halving; a half rounds up", MakeGray(4, Bits8, {0, 1, 10, 20, 0, 1, 30, 41}), 2, 1, Bits8, {1, 25}},
        {"a shared column", MakeGray(3, Bits8, {0, 90, 255}), 2, 1, Bits8, {30, 200}},
        {"a shared row", MakeGray(1, Bits8, {0, 90, 255}), 1, 2, Bits8, {30, 200}},
        {"a centre shared by four", MakeGray(3, Bits8, {9, 0, 0, 0, 90, 0, 0, 0, 0}), 2, 2, Bits8, {14, 10, 10, 10}},
        {"enlarging", MakeGray(2, Bits8, {10, 30}), 3, 1, Bits8, {10, 20, 30}},
        {"16 to 8 bits", MakeGray(5, Bits16, {64, 65, 16384, 32768, 65535}), 5, 1, Bits8, {0, 1, 128, 255, 255}},
        {"8 to 16 bits", MakeGray(3, Bits8, {0, 51, 255}), 3, 1, Bits16, {0, 6554, 32768}},
        {"16 bits keep their detail", MakeGray(2, Bits16, {30000, 30002}), 1, 1, Bits16, {30001}},
        {"the tallest image", MakeGray(17, Bits16, Levels(17 * 65535, 32768)), 1, 1, Bits16, {32768}},
        {"more white rows than 16 bits hold", MakeGray(17, Bits8, Levels(17 * 600, 255)), 1, 1, Bits8, {255}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Scale(c.image, c.width, c.height, c.depth), c.expected) << c.why;
    }
}

TEST(PixelTransfer, AgreesWithEnlargingFirstAndThenAveragingWholePixels) {
    // The old and new sizes share no factor, so the edges between result pixels fall inside source
    // pixels.
    constexpr int kWidth = 37, kHeight = 23, kNewWidth = 8, kNewHeight = 5;
    // A fixed seed, so each run tests the same levels.
    std::mt19937 random{1};
    for (const Depth depth : {Depth::Bits8, Depth::Bits16}) {
        Levels levels(kWidth * kHeight);
        for (int& level : levels) {
            level = random() % (GetWhiteLevel(depth) + 1);
        }

        Levels expected(kNewWidth * kNewHeight);
        // Walks a grid of 296 by 115 cells, in which a source pixel covers 8 by 5 and a result
        // pixel 37 by 23. The cell at x = 40 adds source column 5 to result column 1.
        for (int y = 0; y < kHeight * kNewHeight; ++y) {
            for (int x = 0; x < kWidth * kNewWidth; ++x) {
                expected[y / kHeight * kNewWidth + x / kWidth] += levels[y / kNewHeight * kWidth + x / kNewWidth];
            }
        }
        for (int& sum : expected) {
            // Adds half of the 851 cells before dividing, which rounds to the nearest level. 851
            // is odd, so there are no ties.
            sum = (sum + kWidth * kHeight / 2) / (kWidth * kHeight);
        }
        const Image image = MakeGray(kWidth, depth, levels);
        EXPECT_EQ(Scale(image, kNewWidth, kNewHeight, depth), expected);
        // Rows 2 and 3 of column 3, which begin at source row 9.2 and source column 13.875.
        if (depth == Depth::Bits8) {
            // A part that begins within a source row and column.
            EXPECT_EQ(Read<std::uint8_t>(image, {{0, 0, kHeight, kWidth}, {0, 0, kNewHeight, kNewWidth}}, {2, 3, 4, 4}),
                      (Levels{expected[2 * kNewWidth + 3], expected[3 * kNewWidth + 3]}));
        }
    }
}

TEST(PixelTransfer, ReadsAndWritesAPartOfOneChannel) {
    Image image{{4, 4, Colors::Rgb, Depth::Bits16}};
    // Fills rows 2 and 3, columns 1 to 3, of channel 2: 100 to 300 above, 400 to 600 below.
    std::vector<std::uint16_t> written{100, 200, 300, 400, 500, 600};
    ASSERT_TRUE(WritePixels(image, 2, {2, 1, 4, 4}, Describe(written, 3)));

    const Rect32 whole{0, 0, 4, 4};
    EXPECT_EQ(Read<std::uint16_t>(image, {whole, whole}, {3, 0, 4, 3}, 2), (Levels{0, 400, 500}));
    EXPECT_EQ(Read<std::uint16_t>(image, {whole, whole}, {3, 0, 4, 3}, 1), (Levels{0, 0, 0}));
    // The source's lower right quarter is placed at 10, 10, so row 11 is source row 3.
    EXPECT_EQ(Read<std::uint16_t>(image, {{2, 2, 4, 4}, {10, 10, 12, 12}}, {11, 10, 12, 12}, 2), (Levels{500, 600}));
    // Halved to 2 by 2, the last pixel averages 200, 300, 500 and 600.
    EXPECT_EQ(Read<std::uint16_t>(image, {whole, {10, 10, 12, 12}}, {11, 11, 12, 12}, 2), Levels{400});
}

TEST(PixelTransfer, LeavesThePaddingAndTheOtherSamplesOfAnInterleavedRow) {
    // Rows of 5 bytes with a sample at every second one: bytes 0, 2, 5 and 7 are written, and the
    // others must keep their 9.
    std::vector<std::uint8_t> memory(10, 9);
    const Rect32 whole{0, 0, 2, 2};
    ASSERT_TRUE(ReadPixels(MakeGray(2, Depth::Bits8, {1, 2, 3, 4}), 0, {whole, whole}, whole,
                           {.data = memory.data(), .rowBits = 40, .sampleBits = 16, .depth = 8}));
    EXPECT_EQ(memory, (std::vector<std::uint8_t>{1, 9, 2, 9, 9, 3, 9, 4, 9, 9}));
}

TEST(PixelTransfer, RefusesWhatReachesOutsideAndChangesNothing) {
    Image image = MakeGray(2, Depth::Bits8, {1, 2, 3, 4});
    std::vector<std::uint8_t> samples(16, 9);
    const PixelMemory memory = Describe(samples, 4);
    const Rect32 whole{0, 0, 2, 2};

    // In turn: past the last row, left of the first column, without rows, and with a height that
    // overflows 32 bits.
    for (const Rect32 bad : {Rect32{0, 0, 3, 2}, {0, -1, 2, 2}, {1, 1, 1, 2}, {INT32_MIN, 0, INT32_MAX, 2}}) {
        EXPECT_FALSE(ReadPixels(image, 0, {bad, whole}, whole, memory));
        EXPECT_FALSE(ReadPixels(image, 0, {whole, whole}, bad, memory));
        EXPECT_FALSE(WritePixels(image, 0, bad, memory));
    }
    // Samples 32 bits deep are refused too.
    EXPECT_FALSE(ReadPixels(image, 0, {whole, whole}, whole, {samples.data(), 64, 32, 0, 32}));
    EXPECT_EQ(samples, std::vector<std::uint8_t>(16, 9));
    // Read at its own size, the image shows that the refused writes changed nothing.
    EXPECT_EQ(Scale(image, 2, 2, Depth::Bits8), (Levels{1, 2, 3, 4}));
}

}  // namespace
}  // namespace StandIn
