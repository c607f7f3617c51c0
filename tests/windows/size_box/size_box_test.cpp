/*
 * Drags the size box of a window with simulated input and checks the window's size after each
 * step, the begin and end messages, and when the grip is shown or works at all. The window sets
 * limits of 200 by 150 and 400 by 300 and logs the messages. The fixture finds the grip once, and
 * the moves are offsets from that first point.
 */
#include "windows/size_box/size_box.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "tests/support/event_log.h"
#include "tests/support/scoped_look.h"
#include "tests/support/window_driver.h"
#include "windows/tracking/tracker.h"

namespace Orvix {
namespace {

/// 300 by 200 pixels at first.
struct SizeableWindow : TestWindow {
    SizeableWindow() : TestWindow(kWin_CanSize | kWin_HasSizeBox) {}

    CSizeBox& GetBox() const { return dynamic_cast<CSizeBox&>(*FindChild(kId_WindowSizeBox)); }

    IntPoint GetMinimumSize() const override { return {200, 150}; }
    IntPoint GetMaximumSize() const override { return {400, 300}; }

    bool DoCommand(const CCommandMessage& message) override {
        if (message.GetId() == kMessage_SizeBoxBegin) fLog.Add("begin");
        if (message.GetId() == kMessage_SizeBoxEnd) fLog.Add("end");
        // False even for the logged messages: the window only listens in and does not claim them.
        return false;
    }

    EventLog fLog;
};

struct SizeBox : WindowTest {
    // Takes the grip as shown when at least one pixel of the box differs from its back fill, so
    // the check works for either look without a reference picture.
    bool ShowsGrip() const {
        const CSizeBox& box = fWindow.GetBox();
        const std::unique_ptr shown = TakeScreenshot(IntRect::At(PointIn(box, {}), CSizeBox::kSize));
        return shown->Count(box.GetBackFill().fill.GetColor()) < CSizeBox::kSize.x * CSizeBox::kSize.y;
    }

    // Copies the size into the step, which runs later, when the argument is gone.
    UserStep ExpectSize(IntPoint size) {
        return [this, size] { EXPECT_EQ(fWindow.GetClientSize(), size); };
    }

    SizeableWindow fWindow;
    // Needs fWindow, so it is declared after it. It keeps the first position even while the box
    // moves along with the window's corner.
    const IntPoint fGrip = CenterOf(fWindow.GetBox());
};

TEST_F(SizeBox, ResizesItsWindowLiveAndWithinItsLimits) {
    // Each size counts from the start of the drag: 300 + 500 and 200 - 150 give 800 by 50, held to
    // 400 by 150. Then 100 by 700 is held to 200 by 300, and the last move gives 340 by 225,
    // untouched by the limits met before.
    Perform({MoveTo(fGrip), [] { EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_SIZENWSE)); }, Press(),
             [&] { EXPECT_TRUE(fWindow.IsSizing()); },                     //
             MoveTo(fGrip + IntPoint{500, -150}), ExpectSize({400, 150}),  //
             MoveTo(fGrip + IntPoint{-200, 500}), ExpectSize({200, 300}),  //
             MoveTo(fGrip + IntPoint{40, 25}), ExpectSize({340, 225}), Release()});

    EXPECT_EQ(fWindow.GetClientFrame(), (IntRect{200, 200, 540, 425}));
    // The box follows the corner: 340 - 16 = 324 and 225 - 16 = 209.
    EXPECT_EQ(fWindow.GetBox().GetFrame(), (IntRect{324, 209, 340, 225}));
    EXPECT_FALSE(fWindow.IsSizing());
    EXPECT_EQ(fWindow.fLog.Take(), "begin end");
}

TEST_F(SizeBox, ShiftKeepsToOneSideAndACancelKeepsWhatWasReached) {
    // With Shift the larger move wins and the other side returns to its first size: 40 over 25
    // gives 340 by 200, 25 over 10 gives 300 by 225. Letting go of Shift applies both sides at
    // once, without a mouse move.
    Perform({MoveTo(fGrip), KeyDown(VK_SHIFT), Press(), MoveTo(fGrip + IntPoint{40, 25}), ExpectSize({340, 200}),
             MoveTo(fGrip + IntPoint{10, 25}), ExpectSize({300, 225}), KeyUp(VK_SHIFT), ExpectSize({310, 225}),
             CancelMode(fWindow), MoveTo(fGrip), Release(), ExpectSize({310, 225})});
    EXPECT_FALSE(fWindow.IsSizing());
    EXPECT_EQ(fWindow.fLog.Take(), "begin end");
}

TEST_F(SizeBox, LetsGoWhenItsWindowIsClosedDuringTheDrag) {
    Perform({MoveTo(fGrip), Press(), MoveTo(fGrip + IntPoint{40, 25}),
             [&] {
                 // The tracker has to be gone as soon as Stop returns, and no end message follows.
                 fWindow.Stop();
                 EXPECT_FALSE(CurrentTracker());
             },
             MoveTo(fGrip), Release()});
    EXPECT_EQ(fWindow.fLog.Take(), "begin");
    EXPECT_FALSE(::GetCapture());
}

TEST_F(SizeBox, DoesNothingAsAFillerOrWhenDisabled) {
    CSizeBox& box = fWindow.GetBox();
    for (const bool filler : {true, false}) {
        box.SetFiller(filler);
        // The filler is enabled and the other box is disabled, so each pass has just one reason to
        // do nothing.
        box.SetEnabled(filler);
        box.InvalidateWhole();
        EXPECT_FALSE(ShowsGrip());
        Perform({MoveTo(fGrip), [] { EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW)); }, Press(),
                 MoveTo(fGrip + IntPoint{40, 25}), Release(), ExpectSize({300, 200})});
        EXPECT_EQ(fWindow.fLog.Take(), "");
    }
}

TEST_F(SizeBox, ShowsItsGripOnlyWhileTheWindowIsActiveAndOfNormalSize) {
    for (const Look look : {Look::Themed, Look::Classic}) {
        const ScopedLook scopedLook{look};
        fWindow.InvalidateWhole();
        ActivateAndWait(fWindow);
        EXPECT_TRUE(ShowsGrip());

        // Takes the activation away from the window. It lives for one pass only, so the next look
        // starts without it.
        CWindow other{CurrentProcess(), kWin_Document, kWin_CanMove, {kWinState_Normal, {700, 200, 800, 300}}, {}};
        other.Start();
        ActivateAndWait(other);
        EXPECT_FALSE(ShowsGrip());
    }

    // Active again, so the size state is the only thing left that can forbid resizing.
    ActivateAndWait(fWindow);
    fWindow.Zoom();
    EXPECT_FALSE(fWindow.GetBox().CanResize());
    fWindow.Unzoom();
    EXPECT_TRUE(fWindow.GetBox().CanResize());
    fWindow.ShowMaximized();
    EXPECT_FALSE(fWindow.GetBox().CanResize());
}

TEST_F(SizeBox, TakesItsStyleFromALayoutAndItsSizeWhereThatGivesNone) {
    CWindow window{CurrentProcess(), kWin_Document, kWin_CanMove, {kMonitor_Main, {}, {}}, {}};
    window.LoadLayoutText("CWindow() { CSizeBox(width: 30, size_filler: true); }");

    const auto& box = dynamic_cast<CSizeBox&>(window.GetChild(0));
    // The width comes from the layout, the height of 16 from the box's own size.
    EXPECT_EQ(box.GetFrame().GetSize(), (IntPoint{30, 16}));
    EXPECT_TRUE(box.GetStyle().filler);
    EXPECT_FALSE(box.GetStyle().live);
}

}  // namespace
}  // namespace Orvix
