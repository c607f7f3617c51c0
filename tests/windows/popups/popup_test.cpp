/*
 * Opens popups beside a test window and checks where they appear, what closes them and what
 * becomes of a press or drag under way. An opener pane stands behind each popup, can start it from
 * a mouse press and counts the message that reports its closing. Steps given to Perform act while
 * a press is still being tracked, so a test can look at it or close the popup midway.
 */
#include "windows/popups/popup.h"

#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "tests/support/window_driver.h"
#include "windows/tracking/view_tracker.h"
#include "windows/views/pane.h"

namespace Orvix {
namespace {

class Opener : public CPane {
public:
    explicit Opener(CView& parent) : CPane(parent, IntRect{10, 10, 50, 30}, kView_TabStop, {}, {}) {}

    int fClosings = 0;
    // While this is empty a press does nothing, so clicks on the opener leave the popup alone.
    std::function<void(const CMouseEventInfo&)> fOnPress;

protected:
    void OnPrimaryDown(const CMouseEventInfo& event) override {
        // Moves the point from the pane's own coordinates to global ones before the press is
        // passed on.
        if (fOnPress) fOnPress(event.OffsetBy(RealPointFromInt(GetGlobalOffset())));
    }
    bool DoCommand(const CCommandMessage& message) override {
        if (message.GetId() != kMessage_PopupClosed) return false;
        ++fClosings;
        return true;
    }
};

class DraggedPane : public CPane {
public:
    DraggedPane(CView& parent, std::string& log) : CPane(parent, IntRect{0, 0, 100, 100}, {}, {}, {}), fLog(log) {}
    // Logged so that a test can see whether the drag ended before the pane was destroyed.
    ~DraggedPane() override { fLog += "deleted"; }

    void TrackEnd(CViewTracker&, bool cancelled) override { fLog += cancelled ? "cancelled " : "ended "; }

protected:
    void OnPrimaryDown(const CMouseEventInfo& event) override { CViewTracker{*this}.Run(event); }

private:
    std::string& fLog;
};

class Popup : public WindowTest {
protected:
    static constexpr IntPoint kBesideWindow{550, 200};

    TestWindow fWindow;
    Opener& fOpener = fWindow.Add<Opener>();
    // Declared after the window, so it is destroyed first, while its opener still exists.
    CPopup fPopup{&fOpener, kWin_CanBullseye, {}, {}};
};

TEST_F(Popup, OpensAtItsPointUnlessThatLeavesTheWorkArea) {
    // Half of the width of 100 goes to the left of the point: 300 - 50 = 250.
    fPopup.OpenAt({300, 200}, {0.5, 0});
    EXPECT_EQ(fPopup.GetClientFrame(), (IntRect{250, 200, 350, 300}));
    fPopup.Stop();

    const IntPoint corner = fWindow.GetWorkArea().GetBottomRight();
    // Only 5 pixels are left to the corner, so the popup moves back until its outer edge meets it,
    // and keeps its size.
    fPopup.OpenAt(corner - IntPoint{5, 5}, {});
    EXPECT_EQ(fPopup.GetOuterFrame().GetBottomRight(), corner);
    EXPECT_EQ(fPopup.GetClientSize(), (IntPoint{100, 100}));
}

TEST_F(Popup, AClickClosesThoseThatItLiesOutsideOfUnlessItIsOnTheirOpener) {
    fPopup.OpenAt(kBesideWindow, {});
    // Its opener lies inside the first popup, so its closing is not counted by fOpener.
    CPopup nested{&fPopup.Add<Opener>(), kWin_CanBullseye, {}, {}};
    nested.OpenAt(kBesideWindow + IntPoint{0, 120}, {});
    Settle();

    Click(nested);
    EXPECT_TRUE(nested.IsRunning());
    Click(fPopup);
    EXPECT_FALSE(nested.IsRunning());
    Click(fOpener);
    EXPECT_TRUE(fPopup.IsRunning());
    EXPECT_EQ(fOpener.fClosings, 0);

    Click(fWindow);
    EXPECT_FALSE(CPopup::AnyOpen());
    EXPECT_EQ(fOpener.fClosings, 1);
}

TEST_F(Popup, ReturnAndEscapeCloseIt) {
    for (const WORD key : {VK_RETURN, VK_ESCAPE}) {
        fPopup.OpenAt(kBesideWindow, {});
        TypeKey('A');
        EXPECT_FALSE(fPopup.IsStopPending());
        TypeKey(key);
        // The key only marks the popup for stopping, and Stop below completes it, which gives one
        // closing for each key.
        EXPECT_TRUE(fPopup.IsStopPending());
        fPopup.Stop();
    }
    EXPECT_EQ(fOpener.fClosings, 2);
}

TEST_F(Popup, TakesOverItsOpeningPressAndTellsAClickFromAGesture) {
    constexpr double kLongerThanAnyClick = 100;
    for (const bool isGesture : {false, true}) {
        std::optional<bool> answer;
        fOpener.fOnPress = [&](CMouseEventInfo press) {
            // Shifts the press 100 into the past, so that the release seems late, as in a gesture,
            // or into the future, so that it counts as a click.
            press.fTime += isGesture ? -kLongerThanAnyClick : kLongerThanAnyClick;
            answer = fPopup.PopUp(press, kBesideWindow, {});
        };
        Perform({MoveTo(CenterOf(fOpener)), Press(), MoveTo(kBesideWindow + IntPoint{30, 40}),
                 [&] {
                     // Holds back the release until the popup's own tracker has the pointer, at
                     // 30, 40 from the popup's corner.
                     return fPopup.GetTracker() && fPopup.GetTracker()->GetCurrentEvent().fPoint == RealPoint{30, 40};
                 },
                 Release()});
        EXPECT_EQ(answer, isGesture);
        EXPECT_TRUE(fPopup.IsRunning());
        fPopup.Stop();
    }
}

TEST_F(Popup, ClosingItDuringADragCancelsTheDragBeforeItsViewGoes) {
    std::string log;
    fPopup.OpenAt(kBesideWindow, {});
    const IntPoint start = CenterOf(fPopup.Add<DraggedPane>(log));
    Settle();

    // Closes only once a tracker exists, since before that there is no drag to cancel. The later
    // move and release must find nothing left to act on.
    Perform({MoveTo(start), Press(), [&] { return fPopup.GetTracker() != nullptr; },
             [] { CPopup::CloseAll(UpdateWindows::Yes); }, MoveTo(start + IntPoint{9, 9}), Release()});
    EXPECT_EQ(log, "cancelled deleted");
    EXPECT_EQ(::GetCapture(), nullptr);
}

}  // namespace
}  // namespace Orvix
