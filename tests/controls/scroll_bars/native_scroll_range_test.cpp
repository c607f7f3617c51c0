/*
 * Checks how a numeric range, even one beyond 32 bits, becomes the whole steps of a Win32 scroll
 * bar with a page and position to match, and how a position turns back into a value; no window is
 * needed.
 */
#include "controls/scroll_bars/native_scroll_range.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Orvix {
namespace {

TEST(NativeScrollRange, GivesTheSystemAStepForEachWholeUnitUpTo32767) {
    const struct {
        const char* why;
        CNumber minimum, maximum, value, page;
        int steps, nMax, nPage, nPos;
    } cases[] = {
        {"empty", 5, 5, 5, 10, 0, 0, 0, 0},
        {"a page of a tenth", 0, 1000, 1000, 100, 1000, 1099, 100, 1000},
        {"at the minimum", -500, 500, -500, 100, 1000, 1099, 100, 0},
        {"a page of one step", 0, 1000, 250, 1, 1000, 1000, 1, 250},
        {"half a unit is one step", 0, 0.5, 0.25, 0, 1, 1, 0, 1},
        {"just below half a step", 0, 0.5, 0.2, 0, 1, 1, 0, 0},
        {"more units than steps", 0, 100000, 50000, 0, 32767, 32767, 0, 16384},
        {"beyond 32 bits", -3e9, 3e9, 3e9, 6e9, 32767, 65533, 32767, 32767},
        {"a page far beyond the range", 0, 10, 0, 1e300, 10, CNativeScrollRange::kLargestPage + 9,
         CNativeScrollRange::kLargestPage, 0},
        {"a page that is no number", 0, 10, 5, std::nan(""), 10, 10, 0, 5},
        {"a page below zero", 0, 10, 5, -4, 10, 10, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CNativeScrollRange range{c.minimum, c.maximum};
        EXPECT_EQ(range.GetSteps(), c.steps);
        const SCROLLINFO info = range.MakeScrollInfo(c.value, c.page);
        EXPECT_EQ(info.cbSize, 28u);
        EXPECT_EQ(info.fMask, UINT{SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL});
        EXPECT_EQ(info.nMin, 0);
        // Windows scrolls a bar no further than nMax - nPage + 1, so a page adds nPage - 1 to the
        // steps: 1000 steps and a page of 100 give 1099, which leaves 1000 reachable.
        EXPECT_EQ(info.nMax, c.nMax);
        EXPECT_EQ(info.nPage, static_cast<UINT>(c.nPage));
        // Rounded to the nearest step, halves upwards: 50000 of 100000 is 16383.5 steps, so 16384.
        EXPECT_EQ(info.nPos, c.nPos);
        EXPECT_EQ(info.nTrackPos, 0);
    }
}

TEST(NativeScrollRange, TurnsPositionsBackIntoValues) {
    const CNativeScrollRange wide{0, 100000};
    EXPECT_EQ(wide.ValueAt(0), 0);
    EXPECT_EQ(wide.ValueAt(32767), 100000);
    EXPECT_DOUBLE_EQ(wide.ValueAt(16384), 100000.0 * 16384 / 32767);
    // A step is about 3.05 units here, and rounding finds the same step again.
    EXPECT_EQ(wide.PositionOf(wide.ValueAt(12345)), 12345);

    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ((CNativeScrollRange{-2, 2}.ValueAt(1)), -1);
    EXPECT_EQ((CNativeScrollRange{7, 7}.ValueAt(3)), 7) << "an empty range has only its minimum";
}

}  // namespace
}  // namespace Orvix
