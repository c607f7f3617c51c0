/*
 * Exercises what a press can turn into: a wait for a drag or a time, a pan of the content, or a
 * zoom band. A test stores a handler in a DragPane's fOnPress, and the handler runs its wait or
 * tracker inside the press while the steps of Perform or Drag play. Results are read from
 * variables the handler sets, from the scroll position, or from pixels that CapturePane copies out
 * of the window.
 */
#include "core/time/clock.h"
#include "tests/windows/tracking/drag_fixture.h"
#include "windows/tracking/drag_geometry.h"
#include "windows/tracking/mouse_wait.h"
#include "windows/tracking/panner.h"
#include "windows/tracking/zoom_tracker.h"

#include <optional>

namespace Orvix {
namespace {

/// What the window shows of its pane. It runs no loop, so a step of the user's may call it.
std::unique_ptr<Canvas> CapturePane(CWindow& window) {
    // The canvas has the pane's size and starts grey, so ink is whatever differs from the pane's
    // ground, and its bounds count from the pane's corner.
    auto canvas = std::make_unique<Canvas>(DragPane::kFrame.GetSize(), DragPane::kGrey);
    const CContextState restore{window};
    window.ResetAll();
    canvas->CopyFrom(window, DragPane::kFrame, canvas->GetBounds());
    return canvas;
}

TEST(DragGeometry, ShiftKeepsAMovementToOneAxis) {
    // Shift keeps the longer direction, and Command with it the shorter: {9, 5} becomes {0, 5}. A
    // tie such as {5, 5} keeps the vertical, and without Shift the movement stays whole.
    const struct {
        CModifierKeys modifiers;
        IntPoint movement, expected;
    } cases[] = {
        {kModifier_Alt, {3, -5}, {3, -5}},
        {kModifier_Shift, {3, -5}, {0, -5}},
        {kModifier_Shift, {-6, 5}, {-6, 0}},
        {kModifier_Shift, {5, 5}, {0, 5}},
        {kModifier_Shift | kModifier_Command, {9, 5}, {0, 5}},
        {kModifier_Shift | kModifier_Command | kModifier_Alt, {3, 5}, {3, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConstrainToAxis(c.movement, c.modifiers), c.expected);
    }
}

using MouseWait = DragTest;

TEST_F(MouseWait, PassesAtEitherThreshold) {
    // Each axis has its own threshold, reached by the size of the movement whatever its sign: {0,
    // -2} meets the 2 of {9, 2}. A threshold of 0 passes without any movement.
    const struct {
        IntPoint thresholds, movement;
        bool expected;
    } cases[] = {{{4, 4}, {3, -3}, false}, {{4, 4}, {4, 0}, true}, {{9, 2}, {0, -2}, true}, {{4, 0}, {}, true}};
    auto& pane = fWindow.Add<DragPane>();
    for (const auto& c : cases) {
        std::optional<bool> passed;
        pane.fOnPress = [&](const CMouseEventInfo& press) { passed = pane.WaitMouse(press, c.thresholds); };
        Drag(At(10, 20), At(10, 20) + c.movement);
        EXPECT_EQ(passed, c.expected);
    }
}

TEST_F(MouseWait, PassesAfterItsTimeButNotAtTheRelease) {
    auto& pane = fWindow.Add<DragPane>();
    std::optional<bool> passed;
    pane.fOnPress = [&](const CMouseEventInfo& press) {
        passed = CMouseWait{pane}.WaitForTime(press, 0.25);
        EXPECT_GE(GetTickTime() - press.fTime, 0.25);
    };
    Perform({MoveTo(At(10, 20)), Press(), MoveTo(At(60, 20)), [&] { return passed.has_value(); }, Release()});
    EXPECT_EQ(passed, true);

    // passed is still true from above, so the false below can only come from this second wait,
    // which the release ends.
    pane.fOnPress = [&](const CMouseEventInfo& press) { passed = CMouseWait{pane}.WaitForTime(press, 3600); };
    Drag(At(10, 20), At(60, 20));
    EXPECT_EQ(passed, false);
}

TEST_F(MouseWait, ADragBeatsTheTimeButACancelPassesNothing) {
    auto& pane = fWindow.Add<DragPane>();
    std::optional<bool> passed;
    pane.fOnPress = [&](const CMouseEventInfo& press) {
        passed = CMouseWait{pane}.WaitForDragOrTime(press, {4, 4}, 3600);
    };
    Drag(At(10, 20), At(60, 20));
    EXPECT_EQ(passed, true);

    // The cancel ends the wait, so the move of 50 pixels after it comes too late to pass as a
    // drag.
    Perform({MoveTo(At(10, 20)), Press(), CancelMode(fWindow), MoveTo(At(60, 20)), Release()});
    EXPECT_EQ(passed, false);
}

using Panner = DragTest;

TEST_F(Panner, TheContentFollowsThePointerAsFarAsItCan) {
    for (const ViewOptions coordinates : {kView_NoOptions, kView_BigCoordinates}) {
        auto& pane = fWindow.Add<DragPane>(coordinates);
        pane.fOnPress = [&](const CMouseEventInfo& press) { CPanner{pane, kPan_BothAxes}.Run(press); };
        // The scroll follows the pointer's whole way from the press, not from the last step. At
        // {120, 50} that way is {30, -20}, which asks for {-30, 20} and is held to {0, 20}; at
        // {10, 20} it is {-80, -50}, which gives {80, 50}.
        Perform({MoveTo(At(90, 70)), Press(), MoveTo(At(120, 50)),
                 [&] {
                     EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{0, 20}));
                 },
                 MoveTo(At(60, 40)), MoveTo(At(10, 20)),
                 [&] {
                     EXPECT_EQ(CapturePane(fWindow)->GetInkBounds(), (IntRect{30, 40, 34, 44}));
                 },
                 Release()});
        EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{80, 50}));
        fWindow.DeleteChild(pane);
    }
}

TEST_F(Panner, KeepsToItsAxes) {
    // The pointer goes {-30, -20}, so a free pan scrolls to {30, 20}. Shift narrows only the pan
    // with both axes, here to the longer one; the vertical pan keeps its 20.
    const struct {
        TrackerOptions axes;
        IntPoint expectedWithShift;
    } cases[] = {{{}, {30, 20}}, {kPan_Horizontal, {30, 0}}, {kPan_Vertical, {0, 20}}, {kPan_BothAxes, {30, 0}}};
    auto& pane = fWindow.Add<DragPane>();
    for (const auto& c : cases) {
        pane.SetScrollPosition({});
        pane.fOnPress = [&](const CMouseEventInfo& press) { CPanner{pane, c.axes}.Run(press); };
        // Shift goes down while the pointer rests, so the change of keys alone has to bring the
        // content back to one axis. It comes up after the release, or the pan would end
        // unconstrained.
        Perform({MoveTo(At(90, 70)), Press(), MoveTo(At(60, 50)), KeyDown(VK_SHIFT), Release(), KeyUp(VK_SHIFT)});
        EXPECT_EQ(pane.GetScrollPosition(), c.expectedWithShift);
    }
}

TEST_F(Panner, ItsHookDrawsAroundTheScrolledChildrenAndMayEndTheDrag) {
    struct PaintingPanner : CPanner {
        using CPanner::CPanner;
        bool OnPanned() override {
            // Covers the red landmark, which the scroll has brought into view at {80, 70}. The
            // Marker stays visible only if this fill is kept off child panes.
            GetContext()->FillRectWith(GetView()->GetContentFrame(), CFill{DragPane::kGrey});
            return false;
        }
    };
    struct Marker : CPane {
        explicit Marker(CView& parent) : CPane(parent, {50, 40, 60, 50}, {}, kBind_ScrollTopLeft) {}
        void OnDraw(const CDrawArea& area) override { area.GetPort().FillRectWith(area.GetBounds(), CFill{kBlack}); }
    };
    auto& pane = fWindow.Add<DragPane>();
    pane.Add<Marker>();
    pane.fOnPress = [&](const CMouseEventInfo& press) { PaintingPanner{pane, kPan_BothAxes}.Run(press); };

    Perform({MoveTo(At(90, 70)), Press(), MoveTo(At(60, 50)), MoveTo(At(10, 10)), Release()});
    EXPECT_EQ(pane.GetScrollPosition(), (IntPoint{30, 20}));
    EXPECT_EQ(CapturePane(fWindow)->GetInkBounds(), (IntRect{20, 20, 30, 30}));
}

struct ZoomTracker : DragTest {
    DragPane& AddPane(TrackerOptions options, ViewOptions viewOptions = {}) {
        auto& pane = fWindow.Add<DragPane>(viewOptions);
        pane.fOnPress = [this, &pane, options](const CMouseEventInfo& press) {
            CZoomTracker tracker{pane, options};
            tracker.Run(press);
            // Brought into content coordinates, so that one expectation serves panes with and
            // without kView_BigCoordinates.
            fZoomRect = tracker.GetZoomRect().OffsetBy(pane.GetFrameOffset());
        };
        return pane;
    }

    IntRect fZoomRect;
};

TEST_F(ZoomTracker, ShowsAMarchingBandAndLeavesNoTrace) {
    AddPane(kTracker_IdleSteps);
    std::string firstStripes;
    const auto checkBand = [&] {
        const std::unique_ptr shown = CapturePane(fWindow);
        EXPECT_EQ(shown->GetInkBounds(), (IntRect{5, 10, 11, 21}));
        // An outline one pixel wide: the 66 pixels of the box less the 36 inside. Remains of the
        // larger band pulled to {70, 60} would raise the count.
        EXPECT_EQ(shown->Count(kBlack) + shown->Count(kWhite), 6 * 11 - 4 * 9);
        firstStripes = shown->Sketch();
    };
    Perform({MoveTo(At(10, 10)), Press(), MoveTo(At(70, 60)), MoveTo(At(5, 20)), checkBand,
             [&] { return CapturePane(fWindow)->Sketch() != firstStripes; }, Release()});

    EXPECT_EQ(fZoomRect, (IntRect{5, 10, 11, 21}));
    EXPECT_EQ(CapturePane(fWindow)->GetInkBounds(), IntRect{});
}

TEST_F(ZoomTracker, TheBandOutlastsARepaintButNotACancel) {
    AddPane({});
    const auto expectInk = [&](IntRect ink) -> UserStep {
        return [this, ink] { EXPECT_EQ(CapturePane(fWindow)->GetInkBounds(), ink); };
    };
    Perform({MoveTo(At(10, 10)), Press(), MoveTo(At(70, 60)), [&] { fWindow.InvalidateWhole(); },
             expectInk({10, 10, 71, 61}), CancelMode(fWindow), expectInk({}), Release()});
}

TEST_F(ZoomTracker, StaysAnchoredInTheContentWhileThatScrolls) {
    for (const ViewOptions coordinates : {kView_NoOptions, kView_BigCoordinates}) {
        DragPane& pane = AddPane(kTracker_AutoScroll | kTracker_KeepInside, coordinates);
        // {130, 100} lies beyond the 100 by 80 pane, so the content scrolls to its end at {300,
        // 220}. The pointer at {50, 40} is then over {350, 260}, and the band takes in that pixel
        // too, hence 351 and 261.
        Perform({MoveTo(At(10, 15)), Press(), MoveTo(At(130, 100)),
                 [&] { return pane.GetScrollPosition() == pane.GetScrollRange(); }, MoveTo(At(50, 40)),
                 [&] {
                     // The band's corner, and nothing left behind by the scrolling.
                     const std::unique_ptr shown = CapturePane(fWindow);
                     EXPECT_EQ(shown->GetInkBounds(), (IntRect{0, 0, 51, 41}));
                     // Only the right and bottom edges are in view: 51 across and 41 down, with
                     // their shared corner counted once.
                     EXPECT_EQ(shown->Count(kBlack) + shown->Count(kWhite), 51 + 40);
                 },
                 Release()});
        EXPECT_EQ(fZoomRect, (IntRect{10, 15, 351, 261}));
        EXPECT_EQ(CapturePane(fWindow)->GetInkBounds(), IntRect{});
        fWindow.DeleteChild(pane);
    }
}

}  // namespace
}  // namespace Orvix
