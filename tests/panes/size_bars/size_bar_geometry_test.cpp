/*
 * Checks the arithmetic of a bar between two panes without any window. Offsets and shifts are
 * signed: a positive one moves the bar towards the second pane, so the first grows by what the
 * second loses. A pane's size is optional, and a missing pane sets no limit on its side. The tests
 * cover limits during a drag, the settling of a pane left too small, the easing curve and the
 * distance to the snap side.
 */
#include "panes/size_bars/size_bar_geometry.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(SizeBarGeometry, SoftMinimumsSnapNearThemAndCollapseSmallPanes) {
    // A drag from panes of 200 and 200.
    const SizeBarPress press{200, 200};
    // The first pane would be 200 + offset wide and the second 200 - offset. At -105 the first
    // would be 95, near its minimum of 100, so the offset becomes -100; at -195 only 5 would
    // remain and the pane closes at -200. A hard limit stops a pane at its minimum but does not
    // pull from above: -95 leaves 105 and stays.
    const struct {
        const char* why;
        std::int32_t firstMinimum, secondMinimum, limitKind, offset, expected;
    } cases[] = {
        {"95 snaps up to 100", 100, 0, kSizeBar_LimitSoft, -105, -100},
        {"108 snaps down to 100", 100, 0, kSizeBar_LimitSoft, -92, -100},
        {"5 collapses", 100, 0, kSizeBar_LimitSoft, -195, -200},
        {"50 stays while dragging", 100, 0, kSizeBar_LimitSoft, -150, -150},
        {"0 is left alone", 100, 0, kSizeBar_LimitSoft, -200, -200},
        {"no limit kind is soft", 100, 0, kSizeBar_LimitNone, -105, -100},
        {"the second pane snaps", 0, 100, kSizeBar_LimitSoft, 95, 100},
        {"the second pane collapses", 0, 100, kSizeBar_LimitSoft, 193, 200},
        {"the first pane's snap ends it", 100, 300, kSizeBar_LimitSoft, -95, -100},
        {"far from both minimums", 100, 100, kSizeBar_LimitSoft, 20, 20},
        {"hard: the first keeps its minimum", 100, 0, kSizeBar_LimitHard, -150, -100},
        {"hard: the second keeps its minimum", 0, 100, kSizeBar_LimitHard, 180, 100},
        {"hard: nothing near a minimum", 100, 100, kSizeBar_LimitHard, -95, -95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Only the hard kind sets the flag, so no limit kind and the soft one give the same
        // limits.
        const SizeBarLimits limits{c.firstMinimum, c.secondMinimum, c.limitKind == kSizeBar_LimitHard};
        EXPECT_EQ(ConstrainSizeBarOffset(c.offset, press, limits), c.expected);
    }
    // The same offset snaps to -100 when the first pane is there; without it, its minimum is
    // ignored.
    EXPECT_EQ(ConstrainSizeBarOffset(-105, {std::nullopt, 200}, {100, 0, false}), -105) << "no first pane";
}

// The offset is kept from minus the first size to the second size, here -200 to 150. With a first
// size of -5 counted as 0, the bar cannot move back at all and -10 becomes 0.
TEST(SizeBarGeometry, TheBarPassesTheFarEdgeOfNeitherPane) {
    EXPECT_EQ(ClampSizeBarOffset(-300, {200, 150}), -200);
    EXPECT_EQ(ClampSizeBarOffset(300, {200, 150}), 150);
    EXPECT_EQ(ClampSizeBarOffset(40, {200, 150}), 40);
    EXPECT_EQ(ClampSizeBarOffset(-300, {std::nullopt, 150}), -300) << "nothing stops it on the missing side";
    EXPECT_EQ(ClampSizeBarOffset(300, {200, std::nullopt}), 300);
    EXPECT_EQ(ClampSizeBarOffset(-10, {-5, 150}), 0) << "a negative size counts as 0";
}

// The result is a shift for the bar, so its sign depends on the pane. At 50 of 100 the first pane
// grows by +50, at 49 it closes by -49; for the second pane the same sizes give -50 and +49. A
// size of exactly 0 is left closed.
TEST(SizeBarGeometry, APaneLeftBelowItsMinimumGrowsToItOrCollapses) {
    const SizeBarLimits limits{100, 100, false};
    EXPECT_EQ(SettleSizeBarShift(50, 300, limits), 50) << "half of the minimum grows";
    EXPECT_EQ(SettleSizeBarShift(49, 300, limits), -49);
    EXPECT_EQ(SettleSizeBarShift(300, 50, limits), -50);
    EXPECT_EQ(SettleSizeBarShift(300, 49, limits), 49);
    EXPECT_EQ(SettleSizeBarShift(0, 300, limits), 0) << "a collapsed pane stays so";
    EXPECT_EQ(SettleSizeBarShift(100, 300, limits), 0);
    EXPECT_EQ(SettleSizeBarShift(60, 60, limits), 40) << "only the first is settled";
    EXPECT_EQ(SettleSizeBarShift(60, std::nullopt, {100, 0, true}), 40) << "whatever the limit kind";
}

// The value follows the sine over a quarter turn: halfway is 45 degrees, 100 * 0.707 rounded to
// 71. Progress below 0 is held at the start, where the bare sine would give -71.
TEST(SizeBarGeometry, EaseSineRoundsAndStaysBetweenItsEnds) {
    EXPECT_EQ(EaseSine(0, 100, 0), 0);
    EXPECT_EQ(EaseSine(0, 100, 0.5), 71);
    EXPECT_EQ(EaseSine(0, 100, 1), 100);
    EXPECT_EQ(EaseSine(10, 20, 1.0 / 3), 15) << "the sine of 30 degrees is a half";
    EXPECT_EQ(EaseSine(0, 100, -0.5), 0);
    EXPECT_EQ(EaseSine(0, 7, 1.2), 7);
}

// The bar's own thickness of 7 is not counted: to the left it is 110 - 10 = 100, to the right 300
// - 117 = 183. For stacked panes left means the top one, 45 - 5 = 40, and without a snap side the
// distance is that of the second pane, 90 - 52 = 38.
TEST(SizeBarGeometry, TheSnapSideDistanceIsFromTheOuterEdgeOfThePaneThere) {
    const IntRect first{10, 0, 110, 50};
    const IntRect bar{110, 0, 117, 50};
    const IntRect second{117, 0, 300, 50};
    EXPECT_EQ(SnapSideDistance({true}, kSizeBar_SnapLeft, bar, first, second), 100);
    EXPECT_EQ(SnapSideDistance({true}, kSizeBar_SnapRight, bar, first, second), 183);
    const IntRect top{0, 5, 50, 45};
    const IntRect across{0, 45, 50, 52};
    const IntRect bottom{0, 52, 50, 90};
    EXPECT_EQ(SnapSideDistance({false}, kSizeBar_SnapLeft, across, top, bottom), 40);
    EXPECT_EQ(SnapSideDistance({false}, kSizeBar_SnapNone, across, top, bottom), 38);
}

}  // namespace
}  // namespace Orvix
