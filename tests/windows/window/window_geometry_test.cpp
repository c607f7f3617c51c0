/*
 * Checks where a top-level window lies in its various states, whether its placement survives being
 * stored, and which change messages it sends. Document is a real window that starts itself and
 * logs its move and size messages. The tests either call the window's own methods or go through
 * the system with MoveWindow and SendMessage, because both routes must obey the same rules.
 */
#include "core/ids/standard_ids.h"
#include "core/streams/container.h"
#include "tests/support/event_log.h"
#include "tests/support/window_driver.h"
#include "windows/desktop/desktop.h"
#include "windows/window/window.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr IntRect kFrame{200, 150, 500, 350};

struct Document : CWindow {
    explicit Document(const WindowPlacement& placement = {kWinState_Normal, kFrame})
        : CWindow(CurrentProcess(), kWin_Document, kWin_AllFeatures, placement, {}) {
        // Started in the body, when fLog exists and DoValue is already the one called. What
        // opening logs is dropped, so that a test sees its own changes alone.
        Start();
        fLog.Take();
    }

    IntPoint GetMinimumSize() const override { return {150, 120}; }
    bool DoValue(const CValueMessage& message) override {
        // The number of the change kind is appended, so the log shows the phase of a gesture as
        // well as its sort.
        fLog.Add((message.GetId() == kMessage_WindowMove ? "move" : "size") +
                 std::to_string(static_cast<int>(message.GetChangeKind())));
        return true;
    }

    EventLog fLog;
};

WindowPlacement StoreAndRead(const WindowPlacement& placement) {
    CMemoryContainer stored;
    placement.Write(stored);
    // Writing leaves the position behind the data; reading must start at the front.
    stored.SetPosition(0);
    WindowPlacement read;
    read.Read(stored);
    return read;
}

using WindowGeometry = WindowTest;

TEST_F(WindowGeometry, AWindowComesBackAsItWasLeftAndFromThereToItsOwnFrame) {
    const struct {
        const char* why;
        void (CWindow::*change)();
        WindowState state;
    } cases[] = {
        {"normal", &CWindow::ShowNormal, kWinState_Normal},
        {"maximised", &CWindow::ShowMaximized, kWinState_Maximized},
        {"minimised", &CWindow::ShowMinimized, kWinState_Minimized},
        {"zoomed", &CWindow::Zoom, kWinState_Zoomed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Starts from a default placement, so the frame found later must come from SetClientFrame
        // and not from the constructor.
        Document first{WindowPlacement{}};
        first.SetClientFrame(kFrame);
        (first.*c.change)();
        first.Stop();
        EXPECT_EQ(first.GetPlacement().fState, c.state);

        Document second{StoreAndRead(first.GetPlacement())};
        EXPECT_EQ(second.IsMaximized(), c.state == kWinState_Maximized);
        EXPECT_EQ(second.IsMinimized(), c.state == kWinState_Minimized);
        EXPECT_EQ(second.IsZoomed(), c.state == kWinState_Zoomed);
        // The stored placement has to carry the normal frame beside the state, or a window
        // reopened as maximised could not return to kFrame.
        second.ShowNormal();
        EXPECT_EQ(second.GetClientFrame(), kFrame);
        EXPECT_EQ(second.GetBounds().GetSize(), kFrame.GetSize());
    }
}

TEST_F(WindowGeometry, ZoomingTakesTheWholeMonitorUntilTheWindowGoes) {
    Document window;
    window.Zoom();
    EXPECT_EQ(window.GetClientFrame(),
              (IntRect{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}));
    EXPECT_TRUE(TheDesktop().IsFullScreen());
    // Stopping a zoomed window must also release the desktop's full-screen state, without an
    // earlier return to normal.
    window.Stop();
    EXPECT_FALSE(TheDesktop().IsFullScreen());
}

TEST_F(WindowGeometry, AWindowFromAMonitorThatIsGoneIsBroughtBack) {
    Document window{{kWinState_Normal, {9000, -3000, 14000, -2800}}};
    const IntRect workArea = TheDesktop().GetMainMonitor().fWorkArea;

    window.KeepOnScreen(Shrink::ToFit);

    // The frame asked for is 5000 wide and 200 high. The outer frame is cut to the width of the
    // work area, while the height fits and is kept.
    EXPECT_EQ(window.GetOuterFrame().GetTopLeft(), workArea.GetTopLeft());
    EXPECT_EQ(window.GetOuterFrame().right, workArea.right);
    EXPECT_EQ(window.GetBoundsHeight(), 200);
}

TEST_F(WindowGeometry, TheSystemKeepsToTheMinimumSize) {
    Document window;
    ::MoveWindow(window.GetWindowHandle(), 50, 50, 20, 20, TRUE);
    // The minimum holds for the client area, although MoveWindow sets the outer size.
    EXPECT_EQ(window.GetBounds().GetSize(), (IntPoint{150, 120}));
}

TEST_F(WindowGeometry, ADragOfTheFrameIsOneGestureAndAnyOtherChangeIsItsOwn) {
    Document window;
    window.MoveWindowBy({5, 5});
    // A move outside a drag produces the whole sequence by itself. Between the two system messages
    // below, 6 comes once, 7 once per step, and 8 and 2 wait for the end.
    EXPECT_EQ(window.fLog.Take(), "move6 move7 move8 move2");

    ::SendMessageW(window.GetWindowHandle(), WM_ENTERSIZEMOVE, 0, 0);
    window.ResizeClientBy({10, 0});
    window.ResizeClientBy({10, 0});
    ::SendMessageW(window.GetWindowHandle(), WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(window.fLog.Take(), "size6 size7 size7 size8 size2");
}

}  // namespace
}  // namespace Orvix
