/*
 * Follows a loop that walks one or more tiled pixmaps in step, in pieces that never cross a tile
 * line of any of them. The tests collect the bounds of each piece and compare the whole list, so
 * the order of the pieces counts too. The watched pixmaps count their locks and can be told to
 * fail after a number of them, which shows whether tiles are let go when a walk ends, stops early
 * or throws.
 */
#include "imaging/tiling/pix_loop.h"

#include "tests/imaging/tiling/watched_pixmap.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

// Returns the pieces in the coordinates of the pixmap with this index. The callback returns true
// to go on; false would end the run after the first piece.
std::vector<IntRect> ListPieces(CPixLoop& loop, int index) {
    std::vector<IntRect> pieces;
    loop.Run([&](CPixLoop&) {
        pieces.push_back(loop.GetBuffer(index).GetBounds());
        return true;
    });
    return pieces;
}

TEST(PixLoop, CutsTheRectangleByOneGridAndEachPieceByTheOther) {
    const WatchedPixmap leading{{600, 300}, 1, {256, 256}};
    const WatchedPixmap other{{300, 300}, 1, {128, 512}};
    const IntRect rect{200, 0, 500, 300};

    CPixLoop loop{leading, rect};
    EXPECT_EQ(
        ListPieces(loop, 0),
        (std::vector<IntRect>{{200, 0, 256, 256}, {256, 0, 500, 256}, {200, 256, 256, 300}, {256, 256, 500, 300}}));

    // Column 200 of the leading pixmap lies over column 0 of this one, so the leading tile line at
    // 256 falls at 56. With this pixmap's own lines at 128 and 256, each row of pieces is cut at
    // 56, 128 and 256. Its tiles are 512 high, so only the leading line at 256 cuts downwards.
    ASSERT_TRUE(loop.Add(other, other.GetBounds()));
    // One column further on, the same tile line falls at 55 instead of 56 and so counts as a grid
    // of its own. Refused pixmaps take no index: index 1 below is still the other pixmap.
    EXPECT_FALSE(loop.Add(leading, rect.OffsetBy({1, 0}))) << "a third grid";
    EXPECT_FALSE(loop.Add(other, {0, 0, 10, 10})) << "another size";
    EXPECT_TRUE(loop.Add(leading, rect));
    EXPECT_EQ(ListPieces(loop, 1), (std::vector<IntRect>{{0, 0, 56, 256},
                                                         {56, 0, 128, 256},
                                                         {128, 0, 256, 256},
                                                         {256, 0, 300, 256},
                                                         {0, 256, 56, 300},
                                                         {56, 256, 128, 300},
                                                         {128, 256, 256, 300},
                                                         {256, 256, 300, 300}}));
}

TEST(PixLoop, LeavesNothingLockedHoweverItEnds) {
    WatchedPixmap leading{{8, 8}, 3, {4, 4}};
    WatchedPixmap other{{8, 8}, 3, {3, 3}};
    WatchedPixmap single{{8, 8}, 3, {8, 8}};
    CPixLoop loop;
    for (const WatchedPixmap* pixmap : {&leading, &other, &single}) {
        loop.Add(*pixmap, pixmap->GetBounds());
    }
    const auto countLocks = [&] { return leading.GetLockCount() + other.GetLockCount() + single.GetLockCount(); };

    int steps = 0;
    loop.Run([&](CPixLoop&) {
        // Three pixmaps with three planes each, and one lock per plane.
        EXPECT_EQ(countLocks(), 9);
        return ++steps < 2;
    });
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(countLocks(), 0);

    for (WatchedPixmap* failing : {&leading, &other, &single}) {
        // Fails at the lock of the third plane, when two planes of the same tile are already
        // locked and have to be released.
        failing->AllowLocks(2);
        EXPECT_THROW(ListPieces(loop, 0), std::runtime_error);
        EXPECT_EQ(countLocks(), 0);
        failing->AllowLocks(INT_MAX);
    }
}

TEST(PixAccess, StartsOverWithANewRectangle) {
    const WatchedPixmap pixmap{{8, 8}, 2, {4, 4}};
    CPixAccess access{pixmap, pixmap.GetBounds()};
    ASSERT_TRUE(access.MoveTo({1, 1}, kTile_Touch));

    // Drops the tile that MoveTo locked. The new rectangle reaches past the pixmap and is clipped
    // to column 8, so the line at 4 cuts it into two pieces.
    access.SetRect({2, 2, 20, 3});
    EXPECT_EQ(pixmap.GetLockCount(), 0);
    std::vector<IntRect> pieces;
    while (access.Next(kTile_Touch)) {
        pieces.push_back(access.GetPiece());
    }
    EXPECT_EQ(pieces, (std::vector<IntRect>{{2, 2, 4, 3}, {4, 2, 8, 3}}));
    // The call to Next that finds no further piece also releases the last one.
    EXPECT_EQ(pixmap.GetLockCount(), 0);
}

}  // namespace
}  // namespace Orvix
