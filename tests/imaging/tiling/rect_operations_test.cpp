/*
 * Checks filling, inverting and copying rectangles of pixmaps, at several sample depths and with
 * arguments that do not fit together. The first test runs the three operations in turn on one
 * pixmap, so a later step works on what an earlier one left. The second expects the pixels to stay
 * as they were.
 */
#include "imaging/tiling/rect_operations.h"

#include "tests/imaging/samples.h"

#include <gtest/gtest.h>

#include <limits>

namespace Orvix {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <class Sample>
void FillInvertAndCopy() {
    using Samples = std::vector<Sample>;
    constexpr Sample kMax = std::numeric_limits<Sample>::max();
    CMemoryPixmap pixmap = MakePixmap<Sample>({2, 2}, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
    pixmap.SetOrigin({10, 20});

    const std::uint32_t values[] = {kMax - 7, 8};
    // The rectangle is cut to the pixmap, which leaves column 11. Planes 1 and 2 take one value
    // each.
    FillPixmapRect(pixmap, {11, 0, 99, 99}, values, {1, 2});
    // Row 21 of plane 1 holds 3 and kMax - 7 by now, which become kMax - 3 and 7.
    InvertPixmapRect(pixmap, {0, 21, 99, 22}, {1, 1});
    // Plane 1 of the source lands in plane 0, the first of the destination.
    CopyPixmapRect(pixmap, MakePixmap<Sample>({2, 1}, {{0, 0}, {kMax, 9}}), {10, 20, 12, 21}, {0, 0, 2, 1}, kAllPlanes,
                   {1, 1});

    EXPECT_EQ(ReadPlane<Sample>(pixmap, 0), (Samples{kMax, 9, 3, 4}));
    EXPECT_EQ(ReadPlane<Sample>(pixmap, 1), (Samples{1, kMax - 7, kMax - 3, 7}));
    EXPECT_EQ(ReadPlane<Sample>(pixmap, 2), (Samples{1, 8, 3, 8}));
}

TEST(RectOperations, ChangeOnlyTheirRectangleAndPlanesAtEachDepth) {
    FillInvertAndCopy<std::uint8_t>();
    FillInvertAndCopy<std::uint16_t>();
    FillInvertAndCopy<std::uint32_t>();
}

TEST(RectOperations, LeaveAloneWhatDoesNotMatch) {
    CMemoryPixmap destination = MakePixmap<std::uint8_t>({2, 1}, {{1, 2}});
    const CMemoryPixmap source = MakePixmap<std::uint8_t>({2, 1}, {{8, 9}});
    const IntRect all = source.GetBounds();
    // The source rectangle sticks out by one column, and then nothing is copied, not even the 9
    // that lies inside.
    CopyPixmapRect(destination, source, all, all.OffsetBy({1, 0}));
    CopyPixmapRect(destination, source, all, all.OffsetBy({5, 0}));
    CopyPixmapRect(destination, source, all.OffsetBy({5, 0}), all);
    CopyPixmapRect(destination, MakePixmap<std::uint16_t>({2, 1}, {{8, 9}}), all, all);
    EXPECT_EQ(ReadPlane<std::uint8_t>(destination), (Bytes{1, 2}));
    EXPECT_EQ(ReadPlane<std::uint8_t>(source), (Bytes{8, 9}));

    // Erase() leaves 64-bit samples as they are.
    CMemoryPixmap wide = MakePixmap<std::uint64_t>({1, 1}, {{5}});
    wide.Erase();
    EXPECT_EQ(wide.GetRow<std::uint64_t>(0, 0)[0], 5u);
}

}  // namespace
}  // namespace Orvix
