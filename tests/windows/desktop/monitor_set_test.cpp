/*
 * Checks how a set of two made-up monitors answers which one holds a rectangle, how many it
 * touches and what area windows may use. The two differ in size, depth and work area, so a wrong
 * choice shows up in the bounds that come back.
 */
#include "windows/desktop/monitor_set.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr IntRect kLeft{-2000, 0, 0, 1200};
constexpr IntRect kPrimary{0, 0, 1000, 800};

CMonitorSet MakeTwoMonitors() {
    return CMonitorSet{{{.fBounds = kLeft, .fWorkArea = kLeft, .fDepth = 32},
                        {.fBounds = kPrimary, .fWorkArea = {0, 40, 1000, 800}, .fDepth = 16, .fPrimary = true}}};
}

TEST(MonitorSet, ARectangleBelongsToTheMonitorThatHoldsMostOfIt) {
    // A tie of 50 columns each goes to the primary monitor, although the left one is listed first,
    // larger and deeper. A rectangle that touches neither falls back to the primary too.
    const struct {
        const char* why;
        IntRect rect;
        IntRect holder, largestAndDeepest;
        std::uint32_t touched;
    } cases[] = {
        {"mostly left", {-70, 0, 30, 10}, kLeft, kLeft, 2},
        {"half and half", {-50, 0, 50, 10}, kPrimary, kLeft, 2},
        {"against the edge", {0, 0, 50, 10}, kPrimary, kPrimary, 1},
        {"on neither", {-500, 5000, -400, 5010}, kPrimary, kPrimary, 0},
    };
    const CMonitorSet monitors = MakeTwoMonitors();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(monitors.GetMonitorForRect(c.rect).fBounds, c.holder);
        EXPECT_EQ(monitors.GetLargestMonitorTouching(c.rect).fBounds, c.largestAndDeepest);
        EXPECT_EQ(monitors.GetDeepestMonitorTouching(c.rect).fBounds, c.largestAndDeepest);
        EXPECT_EQ(monitors.CountMonitorsTouching(c.rect), c.touched);
    }
}

TEST(MonitorSet, TheWorkAreaLeavesOutTaskBarsAndWhatNoMonitorShows) {
    const CMonitorSet monitors = MakeTwoMonitors();
    const CRegion workArea = monitors.GetWorkAreaRegion();
    EXPECT_TRUE(workArea.ContainsPoint({-1, 0}));
    // The primary's work area starts at y 40, so 39 lies outside it.
    EXPECT_FALSE(workArea.ContainsPoint({0, 39}));
    // Inside the bounds union, which reaches down to 1200, yet below the primary's last line at
    // 799.
    EXPECT_FALSE(workArea.ContainsPoint({0, 800}));
    EXPECT_EQ(monitors.GetBoundsUnion(), (IntRect{-2000, 0, 1000, 1200}));
}

}  // namespace
}  // namespace Orvix
