/*
 * Checks how a region over part of a pixmap loads its buffer, writes it back and reports a failed
 * write. The write tests use a WatchedPixmap, whose lock count tells a region that holds a tile
 * from one that works on a copy. Since that pixmap forgets unmarked changes, the bytes read at the
 * end show what the region really wrote.
 */
#include "imaging/tiling/pix_region.h"

#include "tests/imaging/samples.h"
#include "tests/imaging/tiling/watched_pixmap.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using enum CPixRegion::EdgeMode;

Bytes ReadAll(const CPixmap& pixmap, int plane) {
    return ReadPlane<std::uint8_t>(CPixRegion{pixmap, pixmap.GetBounds(), {plane, 1}}.GetBuffer());
}

void Paint(CPixRegion& region, std::uint8_t value) {
    for (int y = 0; y < region.GetBuffer().GetHeight(); ++y) {
        std::ranges::fill(region.GetBuffer().GetRow<std::uint8_t>(0, y), value);
    }
    region.MarkModified();
}

TEST(PixRegion, FillsWhatLiesOutsideThePixmapByItsEdgeMode) {
    const CMemoryPixmap pixmap = MakePixmap<std::uint16_t>({2, 2}, {{9, 9, 9, 9}, {1, 2, 3, 4}});
    // In the first two cases the 2 by 2 pixmap lies in the middle of a 4 by 4 rectangle. The last
    // rectangle misses the pixmap, which gives zeros even under Replicate.
    const struct {
        CPixRegion::EdgeMode mode;
        IntRect rect;
        Words expected;
    } cases[] = {
        {Constant, {-1, -1, 3, 3}, {0, 0, 0, 0, 0, 1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 0}},
        {Replicate, {-1, -1, 3, 3}, {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}},
        {Replicate, {5, 5, 9, 9}, Words(16, 0)},
    };
    for (const auto& c : cases) {
        CPixRegion region{pixmap, c.rect, {1, 1}, c.mode};
        // These 77s are not marked, so Reload() has to replace them, outside the pixmap too.
        std::ranges::fill(region.GetBuffer().GetRow<std::uint16_t>(0, 0), 77);
        std::ranges::fill(region.GetBuffer().GetRow<std::uint16_t>(0, 1), 77);
        region.Reload();
        EXPECT_EQ(ReadPlane<std::uint16_t>(region.GetBuffer()), c.expected);
    }
}

TEST(PixRegion, WritesBackOnlyWhatIsMarkedAndInside) {
    WatchedPixmap pixmap{{4, 2}, 2, {2, 2}};
    {
        CPixRegion region{pixmap, {0, 0, 1, 2}, {1, 1}};
        EXPECT_EQ(pixmap.GetLockCount(), 1) << "a rectangle within one tile is not copied";
        Paint(region, 1);

        // Columns 1 and 2 lie in different tiles, so the region now works on a copy and holds no
        // lock.
        region.SetRect({1, 0, 3, 1});
        EXPECT_EQ(pixmap.GetLockCount(), 0);
        Paint(region, 2);

        region.SetRect({1, 1, 3, 2});
        // Not marked, so the 9 must be lost; the mark of the previous rectangle must not carry
        // over.
        region.GetBuffer().GetRow<std::uint8_t>(0, 0)[0] = 9;

        region.SetRect({3, 1, 6, 5});
        Paint(region, 3);
    }
    EXPECT_EQ(ReadAll(pixmap, 0), Bytes(8, 0));
    EXPECT_EQ(ReadAll(pixmap, 1), (Bytes{1, 2, 2, 0, 1, 0, 0, 3}));
}

TEST(PixRegion, ReportsAFailedWriteExceptFromItsDestructor) {
    WatchedPixmap pixmap{{4, 2}, 1, {2, 2}};
    CPixRegion flushed{pixmap, pixmap.GetBounds()};
    CPixRegion moved{pixmap, {0, 0, 1, 1}, kAllPlanes, None, CPixRegion::Staging::Always};
    Paint(flushed, 1);
    Paint(moved, 2);
    // Locks stay refused until both regions are destroyed, and an exception leaving a destructor
    // would end the program.
    pixmap.AllowLocks(0);

    EXPECT_THROW(flushed.Flush(), std::runtime_error);
    EXPECT_THROW(moved.SetRect({1, 1, 2, 2}), std::runtime_error);
    EXPECT_EQ(moved.GetBuffer().GetBounds(), IntRect{});
    EXPECT_EQ(pixmap.GetLockCount(), 0);
}

}  // namespace
}  // namespace Orvix
