/*
 * Checks the arithmetic of placing and scrolling views on plain values, with no window involved.
 * Three tests fill a ViewGeometry through MakeGeometry, call one operation on it and compare the
 * rectangles or edge deltas that result; the last compares the distances that the scroll functions
 * return for a fixed area of 100 by 100. SCOPED_TRACE tells which row of a table failed.
 */
#include "windows/views/view_geometry.h"

#include "windows/views/scroll_plan.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

ViewGeometry MakeGeometry(const IntRect& bounds, const IntRect& content, ViewBinding binding, bool big = false) {
    return {.location = {},
            .bounds = bounds,
            .extent = {},
            .contentFrame = content,
            .binding = binding,
            .bigCoordinates = big};
}

// The bindings beside the middle place the view against the new middle instead of shifting it by
// 15: "before" ends at 65 and "after" starts there. A view that grows with one half gains what the
// half gains, 75 - 50 = 25, so its length goes from 21 to 46 and the first half gives 19..65.
TEST(ViewGeometry, FollowsItsParentOnEitherAxisAsTheBindingSays) {
    // The view lies from 40 to 61. Its parent grows from 0..100 to -10..140, which moves the middle from 50 to 65.
    const struct {
        const char* why;
        ViewBinding horizontal, vertical;
        int low, high;
    } cases[] = {
        {"unbound", kBind_Fixed, kBind_Fixed, 40, 61},
        {"near edge", kBind_FixedLeft, kBind_FixedTop, 30, 51},
        {"far edge", kBind_FixedRight, kBind_FixedBottom, 80, 101},
        {"both edges: the near one wins", kBind_Left | kBind_Right, kBind_Top | kBind_Bottom, 30, 51},
        {"sizeable", kBind_XSizeable, kBind_YSizeable, 30, 101},
        {"sizeable at the near edge", kBind_SizeLeft, kBind_SizeTop, 30, 61},
        {"sizeable at the far edge", kBind_SizeRight, kBind_SizeBottom, 40, 101},
        {"centred, with an odd length", kBind_FixedMidX, kBind_FixedMidY, 55, 76},
        {"before the middle", kBind_FixedCenterLeft, kBind_FixedCenterTop, 44, 65},
        {"after the middle", kBind_FixedCenterRight, kBind_FixedCenterBottom, 65, 86},
        {"grows with both halves", kBind_SizeMidX, kBind_SizeMidY, 30, 101},
        {"grows with the first half", kBind_SizeCenterLeft, kBind_SizeCenterTop, 19, 65},
        {"grows with the second half", kBind_SizeCenterRight, kBind_SizeCenterBottom, 65, 111},
    };
    const IntRect before{0, 0, 100, 100};
    const IntRect after{-10, -10, 140, 140};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ViewGeometry view = MakeGeometry({0, 0, 21, 21}, {}, c.horizontal);
        view.location = {40, 40};
        // A binding for one axis leaves the other at zero, so the same view can serve for the
        // vertical binding as well.
        EXPECT_EQ(view.FollowParent(after, EdgeDeltas::Between(before, after)),
                  (EdgeDeltas{c.low - 40, 0, c.high - 61, 0}));
        view.binding = c.vertical;
        EXPECT_EQ(view.FollowParent(after, EdgeDeltas::Between(before, after)),
                  (EdgeDeltas{0, c.low - 40, 0, c.high - 61}));
    }
}

// The deltas turn 100 by 50 into 104 by 56 in each row, and the pin decides which edges keep their
// numbers. With the top right pinned, right stays 100 and left becomes 100 - 104 = -4. Without a
// pin the deltas are added to the edges as they are.
TEST(ViewGeometry, KeepsThePinnedCoordinatesThroughAResize) {
    const struct {
        ViewBinding binding;
        IntRect bounds;
    } cases[] = {
        {kBind_Fixed, {0, 0, 104, 56}},        {kBind_PinTopLeft, {0, 0, 104, 56}},
        {kBind_PinTopRight, {-4, 0, 100, 56}}, {kBind_PinBottomLeft, {0, -6, 104, 50}},
        {kBind_NoPin, {-1, -2, 103, 54}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binding.GetBits());
        ViewGeometry view = MakeGeometry({0, 0, 100, 50}, {}, c.binding);
        view.ResizeBounds({-1, -2, 3, 4});
        EXPECT_EQ(view.bounds, c.bounds);
    }
}

TEST(ViewGeometry, KeepsTheBoundsInsideTheExtent) {
    const IntRect small{0, 0, 49, 20};
    const IntRect large{0, 0, 300, 200};
    const struct {
        const char* why;
        ViewGeometry view;
        // Bounds of 250..350 overrun content of 0..300 and slide back to 200..300; with big
        // coordinates the bounds stay and the content moves by the same 50. Content of 49 in
        // bounds of 100 leaves 51 over: 25 go before it and the odd unit behind.
        IntRect bounds, extent, content;
    } cases[] = {
        {"one axis scrolls",
         MakeGeometry({20, 5, 120, 55}, large, kBind_XScrollable),
         {20, 5, 120, 55},
         {0, 5, 300, 55},
         {0, 5, 300, 55}},
        {"beyond both ends",
         MakeGeometry({250, -9, 350, 41}, large, kBind_Scrollable),
         {200, 0, 300, 50},
         large,
         large},
        {"big coordinates move the content",
         MakeGeometry({250, -9, 350, 41}, large, kBind_Scrollable, true),
         {250, -9, 350, 41},
         {50, -9, 350, 191},
         {50, -9, 350, 191}},
        {"small content is centred",
         MakeGeometry({0, 0, 100, 50}, small, kBind_Scrollable),
         {-25, -15, 75, 35},
         {-25, -15, 75, 35},
         small},
        {"or lies at its limits",
         MakeGeometry({0, 0, 100, 50}, small, kBind_Scrollable | kBind_LimitBottomLeft),
         {0, -30, 100, 20},
         {0, -30, 100, 20},
         small},
    };
    // Copied, because UpdateExtent changes the view and the table is const.
    for (auto c : cases) {
        SCOPED_TRACE(c.why);
        c.view.UpdateExtent();
        EXPECT_EQ(c.view.bounds, c.bounds);
        EXPECT_EQ(c.view.extent, c.extent);
        EXPECT_EQ(c.view.contentFrame, c.content);
    }
}

// Ranges are half open, so 80..100 is wholly outside 100..200. Centring it takes 90 - 150 = -60.
// An item longer than the area is not centred: -100..50 moves by 50 - 200 = -150, just enough to
// fill the area, and one that already covers it stays.
TEST(ScrollPlan, RevealsByTheShortestWayOrByCentring) {
    const struct {
        const char* why;
        int low, high;
        int whollyHidden, partlyHidden, centered;
    } cases[] = {
        {"inside", 120, 140, 0, 0, 0},
        {"just before", 80, 100, -20, -20, -60},
        {"across the near edge", 90, 110, 0, -10, -50},
        {"across the far edge", 190, 210, 0, 10, 50},
        {"just beyond", 200, 220, 20, 20, 60},
        {"too large, before", -100, 50, -150, -150, -150},
        {"too large, beyond", 250, 400, 150, 150, 150},
        {"out on both sides", 50, 230, 0, 30, 0},
    };
    const IntRect bounds{100, 100, 200, 200};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // On the other axis the item lies at 120..140, off centre but in sight, so centring too
        // must leave that axis at 0.
        const IntRect across{c.low, 120, c.high, 140};
        const IntRect down{120, c.low, 140, c.high};
        EXPECT_EQ(GetRevealDistance(bounds, across, RevealWhen::WhollyHidden), (IntPoint{c.whollyHidden, 0}));
        EXPECT_EQ(GetRevealDistance(bounds, down, RevealWhen::PartlyHidden), (IntPoint{0, c.partlyHidden}));
        EXPECT_EQ(GetCenteringDistance(bounds, across), (IntPoint{c.centered, 0}));
        EXPECT_EQ(GetCenteringDistance(bounds, down), (IntPoint{0, c.centered}));
    }
}

}  // namespace
}  // namespace Orvix
