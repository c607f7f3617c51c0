/*
 * Checks the course of a drag under CViewTracker and the distance that CTracker scrolls. A
 * TrackedPane turns hooks into words for its listener; the Tracker fixture logs each word, may run
 * an action inside one chosen hook, and adds how Run ended. A test plays its steps and compares
 * the whole log, so a missing, extra or misplaced call shows.
 */
#include "core/ids/standard_ids.h"
#include "core/messages/keyboard_message.h"
#include "tests/support/event_log.h"
#include "tests/support/message_box_watcher.h"
#include "tests/windows/tracking/drag_fixture.h"
#include "windows/tracking/view_tracker.h"

#include <stdexcept>

namespace Orvix {
namespace {

std::string ToText(RealPoint point) {
    const auto [x, y] = FloorToIntPoint(point);
    return std::to_string(x) + "," + std::to_string(y);
}

/// Tracks its presses, and tells a listener of every hook. The listener's answer is the hook's.
class TrackedPane : public DragPane {
public:
    using Listener = std::function<bool(const std::string&)>;

    TrackedPane(CView& parent, Listener listener) : DragPane(parent), fListener(std::move(listener)) {}

    void TrackBegin(CViewTracker&) override { Tell("begin"); }
    bool TrackStart(CViewTracker& tracker) override { return Tell("start:" + ToText(tracker.GetStartEvent().fPoint)); }
    bool TrackStep1(CViewTracker& tracker, bool moved, bool /*modifiersChanged*/) override {
        EXPECT_EQ(GetPort().GetOrigin(), GetWindowOrigin());
        const CEventInfo& event = tracker.GetCurrentEvent();
        if (moved) return Tell("move:" + ToText(event.fPoint));
        return Tell(event.fModifiers.Has(kModifier_Shift) ? "shift" : "plain");
    }
    // Other key messages are accepted without a word, so that one typed letter logs a single key.
    bool TrackStep2(CViewTracker&, const CKeyboardMessage& key) override {
        return key.GetId() != kMessage_KeyDown || Tell("key");
    }
    bool TrackStep3(CViewTracker&, const CMouseEventInfo& click) override {
        return Tell("click:" + ToText(GlobalToLocal(click.fPoint)));
    }
    bool TrackStep4(CViewTracker&, double /*time*/) override {
        // Counted rather than logged, since the number of idle steps depends on how long the drag
        // lasts.
        ++fIdleSteps;
        return true;
    }
    void TrackEnd(CViewTracker&, bool cancelled) override { Tell(cancelled ? "cancel" : "end"); }
    void TrackFinish(CViewTracker&) override { Tell("finish"); }

    int fIdleSteps = 0;

private:
    // A copy is called, because the listener may delete this pane, and fListener with it, before
    // it returns.
    bool Tell(const std::string& hook) const { return Listener{fListener}(hook); }

    const Listener fListener;
};

struct Tracker : DragTest {
    TrackedPane& AddPane(TrackerOptions options = {}) {
        auto& pane = fWindow.Add<TrackedPane>([this](const std::string& hook) {
            fLog.Add(hook);
            // The hook is logged before its action runs, so words that the action adds come after
            // it. The match is by prefix, as start arrives as start:10,20; no hook begins with
            // none, so by default each one is accepted.
            return !hook.starts_with(fSpecialHook) || fInSpecialHook();
        });
        pane.fOnPress = [this, &pane, options](const CMouseEventInfo& press) {
            CViewTracker tracker{pane, options};
            tracker.Run(press);
            // Reads only the tracker and the fixture, since the pane may be gone by now.
            fLog.Add(tracker.EndedNormally() ? "done" : tracker.WasCancelled() ? "cancelled" : "refused");
        };
        return pane;
    }

    void InHook(const char* hook, std::function<bool()> action) {
        fSpecialHook = hook;
        fInSpecialHook = std::move(action);
    }

    EventLog fLog;
    std::string fSpecialHook = "none";
    std::function<bool()> fInSpecialHook;
};

TEST_F(Tracker, ReportsADragInLocalCoordinatesAlsoBeyondTheWindow) {
    const TrackedPane& pane = AddPane();
    Perform({MoveTo(At(10, 20)), Press(), MoveTo(At(30, 25)),
             [&] { EXPECT_EQ(::GetCapture(), fWindow.GetWindowHandle()); },  //
             KeyDown(VK_SHIFT), KeyUp(VK_SHIFT), MoveTo(At(-200, 500)), Release()});

    EXPECT_EQ(fLog.Take(), "begin start:10,20 move:30,25 shift plain move:-200,500 end finish done");
    EXPECT_EQ(pane.GetScrollPosition(), IntPoint{});
    EXPECT_FALSE(fWindow.GetTracker());
}

TEST_F(Tracker, GetsKeysClicksAndIdleTimeOnlyWhenItAsks) {
    const struct {
        TrackerOptions options;
        const char* expected;
    } cases[] = {
        {{}, "begin start:10,20 end finish done"},
        {kTracker_Keys | kTracker_IdleSteps, "begin start:10,20 key end finish done"},
        {kTracker_Clicks, "begin start:10,20 click:10,20 end finish done"},
    };
    for (const auto& c : cases) {
        TrackedPane& pane = AddPane(c.options);
        Perform({MoveTo(At(10, 20)), Press(), Type('A'), Press(MOUSEEVENTF_RIGHTDOWN), Release(MOUSEEVENTF_RIGHTDOWN),
                 Release()});
        EXPECT_EQ(fLog.Take(), c.expected);
        EXPECT_EQ(pane.fIdleSteps > 0, c.options.Has(kTracker_IdleSteps));
        fWindow.DeleteChild(pane);
    }
}

TEST_F(Tracker, KeepsThePointInsideTheContentWhenAsked) {
    AddPane(kTracker_KeepInside);
    // The point is held to the content of 400 by 300, not to the smaller pane: 500 becomes 299,
    // the last row.
    Drag(At(10, 20), At(-30, 500));
    EXPECT_EQ(fLog.Take(), "begin start:10,20 move:0,299 end finish done");
}

TEST_F(Tracker, EndsWhenAHookRefuses) {
    AddPane();
    InHook("start", [] { return false; });
    Drag(At(10, 20), At(30, 25));
    EXPECT_EQ(fLog.Take(), "begin start:10,20 finish refused");

    InHook("move", [] { return false; });
    // The pointer still rests at {30, 25}, where the last drag left it. A refused start brought
    // finish without end; a refused move brings both, and the move to {50, 25} goes unreported.
    Perform({Press(), MoveTo(At(40, 25)), MoveTo(At(50, 25)), Release()});
    EXPECT_EQ(fLog.Take(), "begin start:30,25 move:40,25 end finish refused");
}

TEST_F(Tracker, IsCancelledWhenTheSystemEndsTheMode) {
    AddPane();
    Perform({MoveTo(At(10, 20)), Press(), MoveTo(At(30, 25)), CancelMode(fWindow), MoveTo(At(40, 25)), Release()});
    EXPECT_EQ(fLog.Take(), "begin start:10,20 move:30,25 cancel finish cancelled");
}

TEST_F(Tracker, IsCancelledByAnExceptionWhichIsReportedOnce) {
    AddPane();
    // Thrown from start, the exception leaves Run, so the handler logs no result. Thrown from
    // move, it is dealt with before Run returns, and the handler logs a cancelled drag.
    for (const auto& [hook, expected] : {std::pair{"start", "begin start:10,20 finish"},
                                         {"move", "begin start:10,20 move:30,25 cancel finish cancelled"}}) {
        const MessageBoxWatcher watcher;
        InHook(hook, []() -> bool { throw std::runtime_error{"broken"}; });
        Drag(At(10, 20), At(30, 25));
        EXPECT_EQ(fLog.Take(), expected);
        EXPECT_EQ(watcher.GetBoxes().size(), 1u);
    }
}

TEST_F(Tracker, CallsNothingMoreOnceItsWindowHasBeenTakenDown) {
    // closed is logged once Stop has returned, so the hooks named before it ran while the window
    // was still being taken down. Closing in begin brings no finish, in start a finish alone, and
    // in move a cancel as well. Even a drag closed in end counts as cancelled.
    const struct {
        const char* closingHook;
        const char* expected;
    } cases[] = {
        {"begin", "begin closed cancelled"},
        {"start", "begin start:10,20 finish closed cancelled"},
        {"move", "begin start:10,20 move:30,25 cancel finish closed cancelled"},
        {"end", "begin start:10,20 move:30,25 end finish closed cancelled"},
    };
    for (const auto& c : cases) {
        fWindow.Start();
        ActivateAndWait(fWindow);
        AddPane(kTracker_IdleSteps);
        InHook(c.closingHook, [&] {
            fWindow.Stop();
            fLog.Add("closed");
            return true;
        });
        Drag(At(10, 20), At(30, 25));
        EXPECT_EQ(fLog.Take(), c.expected);
    }
}

TEST_F(Tracker, OutlivesItsViewAndItsWindow) {
    TrackedPane& pane = AddPane(kTracker_IdleSteps);
    // Deleted between two hooks, the pane hears neither cancel nor finish; only the handler's
    // result follows.
    Perform({MoveTo(At(10, 20)), Press(), [&] { fWindow.DeleteChild(pane); }, MoveTo(At(30, 25)), Release()});
    EXPECT_EQ(fLog.Take(), "begin start:10,20 cancelled");

    auto window = std::make_unique<TestWindow>();
    auto& doomed = window->Add<TrackedPane>([&](const std::string& hook) {
        fLog.Add(hook);
        // Destroys the window from inside its own hook. The calls of cancel and finish come while
        // that is going on, and as neither word begins with move, the reset is not repeated. No
        // result follows, since this handler logs none.
        if (hook.starts_with("move")) window.reset();
        return true;
    });
    doomed.fOnPress = [&](const CMouseEventInfo& press) { CViewTracker{doomed}.Run(press); };
    Drag(At(10, 20), At(30, 25));
    EXPECT_EQ(fLog.Take(), "begin start:10,20 move:30,25 cancel finish");
}

/// Ends the drag after the first scroll.
struct OneScrollTracker : CTracker {
    using CTracker::CTracker;
    // One step makes the expected position exact; otherwise the scrolling could go on for as long
    // as the pointer stayed outside.
    void DidScroll(IntPoint /*delta*/) override { Stop(); }
};

TEST_F(Tracker, ScrollsAsFarAsThePointerIsBeyondTheView) {
    // Each case starts at {50, 50} and scrolls at most once. The pane's last column is 99, so 100
    // is 1 beyond and scrolls to 51, or to 58 with a minimum of 8. A distance of 20 exceeds that
    // minimum and counts in full, giving 30, while 50 less 70 is held to 0.
    const struct {
        const char* why;
        TrackerOptions options;
        IntPoint minimum, pointer, expected;
    } cases[] = {
        {"just beyond", kTracker_AutoScroll, {}, {100, 40}, {51, 50}},
        {"a minimum step", kTracker_AutoScroll, {8, 8}, {100, 40}, {58, 50}},
        {"backward", kTracker_AutoScroll, {8, 8}, {-3, -20}, {42, 30}},
        {"one axis, to its end", kTracker_AutoScrollY, {}, {120, -70}, {50, 0}},
        {"inside", kTracker_AutoScroll, {8, 8}, {99, 79}, {50, 50}},
    };
    auto& pane = fWindow.Add<DragPane>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        pane.SetScrollPosition({50, 50});
        pane.fOnPress = [&](const CMouseEventInfo& press) {
            OneScrollTracker tracker{pane, c.options};
            tracker.SetMinimumScrollSteps(c.minimum);
            // Asked before Run, while the position is still {50, 50}, so an expected position that
            // differs means that a scroll is due.
            EXPECT_EQ(tracker.WouldAutoScroll(RealPointFromInt(At(c.pointer.x, c.pointer.y))),
                      c.expected != pane.GetScrollPosition());
            tracker.Run(press);
        };
        Drag(At(10, 20), At(c.pointer.x, c.pointer.y));
        EXPECT_EQ(pane.GetScrollPosition(), c.expected);
    }
}

}  // namespace
}  // namespace Orvix
