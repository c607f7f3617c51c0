/*
 * Tests the support code that drives windows in other tests: simulated clicks and drags, scripted
 * typing and the watchdog. A pane logs the modifiers that arrive with its mouse events, so held
 * keys are judged by what a view receives. The typing and watchdog tests do without the WindowTest
 * fixture.
 */
#include "tests/support/window_driver.h"

#include "tests/support/event_log.h"
#include "tests/support/plain_window.h"
#include "windows/tracking/view_tracker.h"
#include "windows/views/pane.h"

namespace Orvix {
namespace {

/// Logs the modifier keys that come with a press and with each step of the drag.
struct KeyWatchingPane : CPane {
    explicit KeyWatchingPane(CView& parent) : CPane(parent, {10, 10, 110, 110}, kView_Bullseye, kBind_Fixed) {}

    void OnPrimaryDown(const CMouseEventInfo& press) override {
        Log("press", press);
        // Follows the drag until it ends, calling TrackStep1 on the way.
        CViewTracker{*this}.Run(press);
    }
    bool TrackStep1(CViewTracker& tracker, bool moved, bool /*modifiersChanged*/) override {
        Log(moved ? "move" : "keys", tracker.GetCurrentEvent());
        return true;
    }
    void Log(const std::string& what, const CEventInfo& event) {
        fLog.Add(what + (event.fModifiers.Has(kModifier_Command) ? "+ctrl" : "") +
                 (event.fModifiers.Has(kModifier_Alt) ? "+alt" : "") +
                 (event.fModifiers.Has(kModifier_Shift) ? "+shift" : "") +
                 (event.fModifiers.Has(kModifier_Space) ? "+space" : ""));
    }

    EventLog fLog;
};

using WindowDriver = WindowTest;

TEST_F(WindowDriver, HoldsModifiersThroughAClickAndADragAndNoLonger) {
    TestWindow window;
    auto& pane = window.Add<KeyWatchingPane>();

    Click(pane, 1, kModifier_Command);
    EXPECT_EQ(pane.fLog.Take(), "press+ctrl");
    Drag(PointIn(pane, {5, 5}), PointIn(pane, {50, 50}), kModifier_Shift | kModifier_Alt);
    EXPECT_EQ(pane.fLog.Take(), "press+alt+shift move+alt+shift");
    // An x of 600 lies far outside the pane, which is 100 wide, yet the step must still arrive
    // with its keys.
    Drag(PointIn(pane, {5, 5}), PointIn(pane, {600, 50}), kModifier_Command | kModifier_Space);
    EXPECT_EQ(pane.fLog.Take(), "press+ctrl+space move+ctrl+space");
    // Asks for no keys, so one left down by the drags before would show up here.
    Drag(PointIn(pane, {5, 5}), PointIn(pane, {50, 50}));
    EXPECT_EQ(pane.fLog.Take(), "press move");
}

TEST(UserScript, TypesIntoAnyWindowFromAnyLoop) {
    PlainWindow window;
    window.TakeInput();
    std::wstring typed;
    window.Observe([&](UINT message, WPARAM character) {
        if (message == WM_CHAR) typed += static_cast<wchar_t>(character);
    });

    const UserScript user{TypeText(L"Ev -1.5 (\u00BD)")};
    // WaitMessage sleeps until a message comes, so the script has to make progress through
    // messages alone.
    while (!user.IsDone() && ::WaitMessage()) {
        DispatchWaitingMessages();
    }
    EXPECT_EQ(typed, L"Ev -1.5 (\u00BD)");
}

TEST(Watchdog, EndsAProgramThatIsStuckAndSaysWhere) {
    // Does not return by itself. EXPECT_EXIT runs it in a child process, which the watchdog has to
    // end.
    const auto hang = [] {
        Watchdog watchdog{std::chrono::milliseconds{10}};
        watchdog.Watch("at", UserStep{[] { return false; }}.fPlace);
        ::Sleep(INFINITE);
    };
    EXPECT_EXIT(hang(), testing::ExitedWithCode(EXIT_FAILURE), "Stuck at .*window_driver_test.cpp:\\d+");
}

}  // namespace
}  // namespace Orvix
