/*
 * Checks with plain numbers, and no window, how a stored placement becomes a frame, how frames are
 * fitted into a work area and how size limits are worked out. In a request, positive values are
 * pixels and negative ones percentages.
 */
#include "windows/placement/frame_arithmetic.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr IntRect kWorkArea{0, 40, 1004, 744};  // 1000 by 700 inside the slop
constexpr Insets kFrame{5, 25, 5, 5};
// The client area left by slop and frame: 0 + 2 + 5 = 7, 40 + 2 + 25 = 67, 1004 - 2 - 5 = 997 and
// 744 - 2 - 5 = 737.
constexpr IntRect kWholeArea{7, 67, 997, 737};

WindowPlacement Asking(IntPoint size, IntPoint position, WindowState state = kWinState_Default, IntRect last = {}) {
    WindowPlacement placement{kMonitor_Main, size, position};
    placement.SetStateAndFrame(state, last);
    return placement;
}

TEST(FrameArithmetic, APlacementGivesAPossibleFrameWhateverItHolds) {
    WindowPlacement zoomed{kWinState_Zoomed, {0, 0, 1004, 744}};
    zoomed.fUserFrame = {10, 20, 30, 40};
    // A size of -50 takes half of 1000 by 700, less the frame: 500 - 10 = 490 and 350 - 30 = 320.
    // Position -100 then uses up the free room: 7 + 990 - 490 = 507. A stored frame that is inside
    // out or beyond all screens is passed over for the requested size and position.
    const struct {
        const char* why;
        WindowPlacement placement;
        IntRect expected;
    } cases[] = {
        {"the whole area", {}, kWholeArea},
        {"pixels", Asking({200, 100}, {10, 20}), IntRect::At({17, 87}, {200, 100})},
        // The free room is 789 by 570: 394.5 and 188.1.
        {"percentages of the free room", Asking({201, 100}, {-50, -33}), IntRect::At({402, 255}, {201, 100})},
        {"half the area, frame included", Asking({-50, -50}, {-100, 0}), IntRect::At({507, 67}, {490, 320})},
        {"no size", Asking({0, 0}, {0, 0}), {7, 67, 8, 68}},
        {"shown before", Asking({1, 1}, {}, kWinState_Maximized, {-900, 5, -100, 50}), {-900, 5, -100, 50}},
        {"zoomed", zoomed, {10, 20, 30, 40}},
        {"a stored frame inside out", Asking({9, 9}, {}, kWinState_Normal, {50, 50, 10, 90}), {7, 67, 16, 76}},
        {"a stored frame beyond all screens",
         Asking({9, 9}, {}, WindowState{77}, {INT32_MIN, 0, INT32_MAX, 9}),
         {7, 67, 16, 76}},
        {"absurd requests", Asking({INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}), kWholeArea},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GetOpeningFrame(c.placement, kWorkArea, kFrame), c.expected);
    }
}

TEST(FrameArithmetic, AWindowThatCannotFitKeepsItsCaptionInReach) {
    // The width shrinks from 2000 to 1004, but the least height of 800 wins over the 704
    // available.
    const IntRect shrunk = ShrinkToFit({900, -50, 2900, 1950}, kWorkArea.GetSize(), {100, 800});
    EXPECT_EQ(shrunk.GetSize(), (IntPoint{1004, 800}));
    // Too tall to fit, the frame is held at the top edge and sticks out below: 40 + 800 = 840.
    EXPECT_EQ(MoveInside(shrunk, kWorkArea), (IntRect{0, 40, 1004, 840}));
    EXPECT_EQ(MoveInside({990, 740, 1010, 750}, kWorkArea), (IntRect{984, 734, 1004, 744}));
}

TEST(FrameArithmetic, SizeLimitsCountTheFrame) {
    MINMAXINFO limits{};
    limits.ptMaxSize = {1000, 1000};
    limits.ptMinTrackSize = {116, 27};
    // The frame adds 10 by 30. The minimum height 16 + 30 = 46 beats 27, while the width 26 loses
    // to the 116 already there. The width of INT32_MAX comes out as 32767 instead of overflowing.
    ApplySizeLimits(limits, {16, 16}, {INT32_MAX, 500}, kFrame);
    EXPECT_EQ((IntPoint{limits.ptMinTrackSize.x, limits.ptMinTrackSize.y}), (IntPoint{116, 46}));
    EXPECT_EQ((IntPoint{limits.ptMaxTrackSize.x, limits.ptMaxTrackSize.y}), (IntPoint{32767, 530}));
    EXPECT_EQ((IntPoint{limits.ptMaxSize.x, limits.ptMaxSize.y}), (IntPoint{1064, 530}));
}

}  // namespace
}  // namespace Orvix
