/*
 * Checks that CRegion combines, frames, moves and copies regions correctly, and that it reports
 * system errors without leaking native objects. Shapes are compared by their bounds and by rows of
 * pixels read through ContainsPoint.
 */
#include "drawing/regions/region.h"

#include "tests/support/gdi_object_count.h"
#include "tests/support/system_error_of.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

/// The first six pixels of a row, '#' where the region has them.
std::string RowOf(const CRegion& region, int y) {
    std::string row;
    for (int x = 0; x < 6; ++x) {
        row += region.ContainsPoint({x, y}) ? '#' : '.';
    }
    return row;
}

TEST(Region, CombinesIntoANewRegionOrIntoEitherOperand) {
    const std::pair<CRegion::Operation*, std::string> cases[] = {{CRegion::Union, "#####."},
                                                                 {CRegion::Intersection, "..#..."},
                                                                 {CRegion::Difference, "##...."},
                                                                 {CRegion::ExclusiveOr, "##.##."}};
    const CRegion a{{0, 0, 3, 1}};
    const CRegion b{{2, 0, 5, 1}};
    // The result may be one of the operands, so an operation must not overwrite its target before
    // it has read both sources. It returns whether the result has pixels.
    for (const auto& [operation, expected] : cases) {
        CRegion first = a;
        CRegion second = b;
        EXPECT_TRUE(operation(first, b, first));
        EXPECT_TRUE(operation(a, second, second));
        EXPECT_EQ(RowOf(first, 0), expected);
        EXPECT_EQ(RowOf(second, 0), expected);
        EXPECT_EQ(RowOf(CRegion{a, b, operation}, 0), expected);
    }

    CRegion nothing = b;
    EXPECT_FALSE(CRegion::Difference(a, a, nothing));
    // Moving an empty region must leave its bounds at zero, not shift them to {5, 5}.
    nothing.Offset({5, 5});
    EXPECT_TRUE(nothing.IsEmpty());
    EXPECT_EQ(nothing.GetBounds(), IntRect{});
}

TEST(Region, AFrameHasAHoleThatMovesWithIt) {
    CRegion frame;
    // The inner rectangle reaches below the outer one, so the hole is open at the bottom. After
    // the move it covers {2, 0, 5, 4}, which is why that rectangle misses the frame and one a
    // column wider touches it.
    frame.SetFrame({0, 0, 5, 5}, {1, 1, 4, 9});
    frame.Offset({1, -1});

    EXPECT_EQ(frame.GetBounds(), (IntRect{1, -1, 6, 4}));
    EXPECT_EQ(RowOf(frame, 3), ".#...#");
    EXPECT_FALSE(frame.IntersectsRect({2, 0, 5, 4}));
    EXPECT_TRUE(frame.IntersectsRect({2, 0, 6, 4}));
}

TEST(Region, ARectangleInsetBeyondItsMiddleHasNoPixels) {
    const IntRect outer{0, 0, 3, 3};
    // Insetting 3 pixels by 2 from each side gives {2, 2, 1, 1}, inside out. It counts as empty,
    // so the frame has no hole.
    const IntRect inner = outer.InsetBy(2, 2);
    CRegion frame;
    frame.SetFrame(outer, inner);

    EXPECT_TRUE(CRegion{inner}.IsEmpty());
    EXPECT_EQ(RowOf(frame, 1), "###...");
    EXPECT_FALSE(frame.IntersectsRect(inner));
}

TEST(Region, ThrowsWhatTheSystemRefusesAndLeaksNothing) {
    const int before = CountGdiObjects();
    {
        CRegion lost;
        ASSERT_EQ(CountGdiObjects(), before + 1);
        ::DeleteObject(lost.GetHandle());

        // The native region is gone, so setting and copying fail with an exception, while Offset
        // lets the failure pass in silence.
        EXPECT_EQ(SystemErrorOf([&] { lost.SetRect({0, 0, 1, 1}); }), ERROR_OUTOFMEMORY);
        EXPECT_EQ(SystemErrorOf([&] { const CRegion copy = lost; }), ERROR_OUTOFMEMORY);
        EXPECT_EQ(SystemErrorOf([&] { lost.Offset({1, 1}); }), 0);
    }
    EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
}  // namespace Orvix
