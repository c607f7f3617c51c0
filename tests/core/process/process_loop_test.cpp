#include "core/errors/exception.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/messages/keyboard_message.h"
#include "core/messages/value_message.h"
#include "core/process/interface_hooks.h"
#include "core/process/process.h"
#include "core/process/tracker_interface.h"
#include "tests/support/event_log.h"
#include "tests/support/function_task.h"
#include "tests/support/held_input.h"
#include "tests/support/message_box_watcher.h"
#include "tests/support/plain_window.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

/// One framework window that covers the screen, with a pop-up that swallows clicks on request.
struct FakeInterface : IInterfaceHooks, IMouseWindow {
    explicit FakeInterface(EventLog& log) : fLog(log) { SetInterfaceHooks(this); }
    ~FakeInterface() override { SetInterfaceHooks(nullptr); }

    MouseState GetMouseState() const override { return fState; }
    bool ContentContainsScreenPoint(IntPoint point) const override { return point.x >= 0; }
    void OnRoutedMouseMove(const CEventInfo&) override { fOnMouse("move"); }
    void OnRoutedMouseDown(const CMouseEventInfo&) override { fOnMouse("down"); }

    IMouseWindow* FindWindowAt(RealPoint) override { return this; }
    void ClearMouseView() override { fOnMouse("clear"); }
    void SetArrowCursor() override { fOnMouse("arrow"); }
    bool FilterPopupClick(HWND, IntPoint) override {
        fLog.Add("popup");
        return !fSwallowsClicks;
    }
    bool LeaveFloatingWindow(CMessenger&) override {
        fLog.Add("leave");
        return fInFloater;
    }
    bool OfferKeyToThreadWindows(const CKeyboardMessage&) override {
        fLog.Add("offer");
        return false;
    }
    void EnableTips(bool) override {}
    void RelayToTip(const MSG& message) override { fLastRelayed = message.message; }
    void SetStatusText(const CStr&, CView&) override {}
    void BeginModal() override {}
    void EndModal() override {}
    bool IsModal() const override { return false; }
    void SetAppActive(bool active) override { fLog.Add(active ? "active" : "inactive"); }

    EventLog& fLog;
    MouseState fState = MouseState::Accepting;
    bool fSwallowsClicks = false;
    bool fInFloater = false;
    UINT fLastRelayed = 0;
    std::function<void(const char*)> fOnMouse = [](const char*) {};
};

/// Takes F5.
struct MenuBar : IMenuBar {
    explicit MenuBar(EventLog& log) : fLog(log) {}
    void UpdateAll(MenuUpdateCause cause) override { fLog.Add(cause == MenuUpdateCause::Keyboard ? "ask" : "update"); }
    bool HandleKey(const CKeyboardMessage& message) override { return message.MatchesShortcut(KeyCode::F5, {}); }
    EventLog& fLog;
};

struct Application : CProcess {
    explicit Application(EventLog& log) : fLog(log) {}
    std::unique_ptr<IMenuBar> CreateMenuBar() override { return std::make_unique<MenuBar>(fLog); }
    Accelerators GetAccelerators(HWND window) const override { return {fAccelerators.get(), window}; }

    EventLog& fLog;
    UniqueHandle<HACCEL, ::DestroyAcceleratorTable> fAccelerators;
};

struct Tracker : ITracker {
    Tracker(EventLog& log, CObjID button) : fLog(log), fButton(button) {}

    CObjID GetButton() const override { return fButton; }
    bool WantsIdleSteps() const override { return fWantsIdle; }
    bool TrackEvent(const CEventInfo& event) override {
        const CEventInfo previous = std::exchange(fEvent, event);
        return event.fPoint != previous.fPoint;
    }
    void TrackIdle(double) override { fLog.Add("idle"); }
    void Stop() override { fStopped = true; }

    EventLog& fLog;
    CObjID fButton;
    CEventInfo fEvent = CEventInfo::Now(KeyReading::Asynchronous);
    bool fWantsIdle = false;
    bool fStopped = false;
};

struct Receiver : CMessenger {
    bool DoValue(const CValueMessage& message) override {
        fWasPosted = message.IsPosted();
        fReceived = message.Clone();
        return true;
    }
    bool fWasPosted = false;
    std::unique_ptr<CMessage> fReceived;
};

struct ProcessLoop : testing::Test {
    ProcessLoop() {
        window.TakeInput();
        window.Observe([this](UINT message, WPARAM) {
            switch (message) {
                case WM_APP: return log.Add("message");
                case WM_COMMAND: return log.Add("command");
                case WM_KEYDOWN: return log.Add("key");
                case WM_CHAR: return log.Add("char");
                case WM_LBUTTONDOWN: return log.Add("press");
                case WM_LBUTTONUP: return log.Add("release");
            }
        });
    }

    /// Steps until a step is idle, and answers what has happened.
    std::string Settle() {
        while (process.ProcessEventStep(kStep_NoWait) || process.HasPendingInput()) {
        }
        return log.Take();
    }
    void Post(UINT message) { ::PostMessageW(window.Get(), message, 0, 0); }
    void PostNote(const char* note, TaskPriority priority = TaskPriority::Normal) {
        PostTask([this, note] { log.Add(note); }, priority);
    }

    EventLog log;
    PlainWindow window;
    FakeInterface hooks{log};
    Application process{log};
};

TEST_F(ProcessLoop, TasksTakeTheirTurnAmongMessagesByPriorityAndAge) {
    PostNote("low", TaskPriority::Low);
    PostNote("older");
    // Long enough for the clock to tick.
    SleepFor(0.05);
    Post(WM_APP);
    SleepFor(0.05);
    PostNote("younger");
    PostNote("youngest");
    PostNote("high", TaskPriority::High);
    SleepFor(0.05);
    Post(WM_APP);
    EXPECT_EQ(Settle(), "high older message younger youngest message low");
}

TEST_F(ProcessLoop, APostedMessageArrivesAsACopyAndForgetsDeadMessengers) {
    Receiver receiver;
    auto doomed = std::make_unique<Receiver>();
    const auto post = [&](CMessenger* target, Delivery delivery) {
        const CValMsg<unsigned> message{doomed.get(), kModifier_Shift, 1.5, CObjID{9}, ChangeKind::Stepped, {3, 2, 1}};
        CMessageEvent::Post(message, target, delivery);
    };

    post(nullptr, Delivery::ToTarget);
    EXPECT_EQ(process.NextTask(), nullptr);
    post(doomed.get(), Delivery::ToTarget);
    post(doomed.get(), Delivery::ToCurrentTarget);
    doomed.reset();
    receiver.Activate(true);
    receiver.SwitchOn(true);
    receiver.BecomeTarget(Force::No);

    process.RunTask();
    EXPECT_EQ(process.NextTask(), nullptr);
    const auto* received = dynamic_cast<const CValMsg<unsigned>*>(receiver.fReceived.get());
    ASSERT_NE(received, nullptr);
    EXPECT_TRUE(receiver.fWasPosted);
    EXPECT_FALSE(received->IsPosted());
    EXPECT_EQ(received->GetSource(), nullptr);
    EXPECT_EQ(received->GetModifiers(), kModifier_Shift);
    EXPECT_EQ(received->GetTime(), 1.5);
    EXPECT_EQ(received->GetPrevious(), 2u);
}

TEST_F(ProcessLoop, MouseRoutingMayDestroyTheReceiverOfTheNextTask) {
    auto receiver = std::make_unique<Receiver>();
    CMessageEvent::Post(CCommandMessage{CObjID{1}}, receiver.get(), Delivery::ToTarget, TaskPriority::High);
    hooks.fOnMouse = [&](const char*) { receiver.reset(); };
    Post(WM_APP);
    process.ProcessEventStep();
    EXPECT_EQ(log.Take(), "message");
}

TEST_F(ProcessLoop, AWaitingStepWakesByItselfAndFiresPolledTimers) {
    while (process.ProcessEventStep()) {
    }
    EXPECT_EQ(process.GetLastEvent().message, WM_TIMER);

    CTimer timer{0.25};
    double waited = 0;
    timer.SetCallback([&](CTimer&, double, double elapsed) { waited = elapsed; });
    timer.Start();
    int steps = 0;
    for (; waited == 0; ++steps) {
        process.ProcessEventStep();
    }
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(steps, 20) << "the loop spins instead of waiting";
}

TEST_F(ProcessLoop, AStageThatFailsIsReportedAndStarvesNoOther) {
    const MessageBoxWatcher watcher;
    hooks.fOnMouse = [](const char*) { throw CError{"Routing"}; };
    PostNote("task", TaskPriority::High);
    EXPECT_TRUE(process.ProcessEventStep());
    EXPECT_EQ(log.Take(), "task");

    hooks.fOnMouse = [](const char*) {};
    CTimer timer{0.0};
    timer.SetCallback([](CTimer& self, double, double) {
        self.Stop();
        throw CError{"Timer"};
    });
    timer.Start();
    Settle();
    EXPECT_EQ(watcher.GetTexts(), (std::vector<std::wstring>{L"Routing", L"Timer"}));
}

TEST_F(ProcessLoop, AcceleratorsThenShortcutsSeeAKeyBeforeItsWindow) {
    ACCEL accelerator{FVIRTKEY, VK_F2, 1};
    process.fAccelerators.reset(::CreateAcceleratorTableW(&accelerator, 1));
    process.UpdateMenuBar();
    EXPECT_EQ(Settle(), "");

    const std::pair<WORD, const char*> cases[] = {{VK_F2, "command"}, {VK_F5, "ask"}, {'X', "ask key char"}};
    for (const auto& [key, expected] : cases) {
        const auto held = HoldKey(key);
        EXPECT_EQ(Settle(), expected);
    }
}

TEST_F(ProcessLoop, PopupsDecideOnPressesOnlyAndTipsSeeEverything) {
    const auto click = [&] {
        Post(WM_LBUTTONDOWN);
        Post(WM_LBUTTONUP);
        return Settle();
    };
    EXPECT_EQ(click(), "popup press release");
    hooks.fSwallowsClicks = true;
    EXPECT_EQ(click(), "popup release");

    Post(WM_NCRBUTTONDBLCLK);
    EXPECT_TRUE(process.ProcessEventStep());
    EXPECT_EQ(log.Take(), "popup");
    EXPECT_EQ(hooks.fLastRelayed, WM_NCRBUTTONDBLCLK);
}

TEST_F(ProcessLoop, TheMouseGoesOnlyToAWindowThatCanTakeIt) {
    using enum IMouseWindow::MouseState;
    hooks.fOnMouse = [&](const char* what) { log.Add(what); };
    const struct {
        IMouseWindow::MouseState state;
        double x;
        const char* expected;
    } cases[] = {
        {Accepting, 0, "move down"}, {Accepting, -0.5, "clear down"}, {DraggedOver, 0, "down"},
        {Refusing, 0, "arrow"},      {Inactive, 0, "clear"},
    };
    for (const auto& c : cases) {
        hooks.fState = c.state;
        const CMouseEventInfo event{{{c.x, 0}, {}, 0}, kMouseButton_Primary};
        process.RouteMouseMove(event);
        process.RouteMouseDown(event);
        EXPECT_EQ(log.Take(), c.expected);
    }

    hooks.fState = Accepting;
    process.ProcessEventStep(kStep_NoWait | kStep_NoMouseRouting);
    EXPECT_EQ(log.Take(), "clear");

    process.GetMenuBar();
    process.IdleAll();
    process.RouteMouseMove({});
    process.BroadcastChange();
    EXPECT_EQ(log.Take(), "inactive clear clear active update");
}

TEST_F(ProcessLoop, ATimerThatWakesTheLoopRoutesAStillPointerOnlyOnce) {
    Settle();
    hooks.fOnMouse = [&](const char* what) { log.Add(what); };
    Post(WM_APP);
    EXPECT_TRUE(process.ProcessEventStep());
    EXPECT_EQ(log.Take(), "move move message") << "as it waits and as it is taken";

    // Nothing waits: the step routes to where the pointer is, then sleeps until the process's own timer wakes it.
    for (int step = 0; step < 100; ++step) {
        const bool handled = process.ProcessEventStep();
        const std::string routed = log.Take();
        if (handled || process.GetLastEvent().message != WM_TIMER) continue;
        EXPECT_EQ(routed, "move");
        return;
    }
    ADD_FAILURE() << "no timer woke the loop";
}

TEST_F(ProcessLoop, EnterLeavesAFloaterAndOtherKeysGoToTheHotKeys) {
    const CKeyboardMessage enter{kMessage_KeyChar, {VK_RETURN, U'\r'}};
    EXPECT_FALSE(process.HandleKeyboardMessage(enter));
    hooks.fInFloater = true;
    EXPECT_TRUE(process.HandleKeyboardMessage(enter));
    EXPECT_FALSE(process.HandleKeyboardMessage({kMessage_KeyChar, {'X', U'x'}}));
    EXPECT_EQ(log.Take(), "leave offer leave offer");
}

struct Tracking : ProcessLoop {
    /// Steps until the tracker stops or a step is idle, and answers what has happened.
    std::string Track(Tracker& tracker) {
        while (process.TrackingEventStep(tracker) && !tracker.fStopped) {
        }
        return log.Take();
    }
};

TEST_F(Tracking, LastsAsLongAsItsOwnButtonIsHeld) {
    const std::pair<CObjID, DWORD> buttons[] = {{kMouseButton_Primary, MOUSEEVENTF_LEFTDOWN},
                                                {kMouseButton_Context, MOUSEEVENTF_RIGHTDOWN},
                                                {kMouseButton_Tertiary, MOUSEEVENTF_MIDDLEDOWN}};
    for (const auto& [pressed, press] : buttons) {
        Tracker own{log, pressed};
        {
            const auto held = HoldButton(press);
            for (const CObjID button : {buttons[0].first, buttons[1].first, buttons[2].first, CObjID{1}}) {
                Tracker tracker{log, button};
                Track(tracker);
                EXPECT_EQ(tracker.fStopped, button != pressed);
            }
        }
        Track(own);
        EXPECT_TRUE(own.fStopped);
        Settle();
    }
}

TEST_F(Tracking, EndsAtAReleaseEvenIfTheButtonIsDownAgain) {
    Tracker tracker{log, kMouseButton_Primary};
    {
        const auto first = HoldButton(MOUSEEVENTF_LEFTDOWN);
        Settle();
    }
    const auto second = HoldButton(MOUSEEVENTF_LEFTDOWN);
    EXPECT_EQ(Track(tracker), "");
    EXPECT_TRUE(tracker.fStopped);
    EXPECT_EQ(Settle(), "release popup press");
}

TEST_F(Tracking, FollowsThePointerAndKeysButHoldsOtherMessagesBack) {
    const auto held = HoldButton(MOUSEEVENTF_LEFTDOWN);
    Settle();
    Tracker tracker{log, kMouseButton_Primary};

    Post(WM_APP);
    PostNote("task", TaskPriority::Low);
    const auto shift = HoldKey(VK_SHIFT);
    EXPECT_EQ(Track(tracker), "key task");
    EXPECT_EQ(tracker.fEvent.fModifiers, kModifier_Shift);

    ::SetCursorPos(123, 145);
    Track(tracker);
    EXPECT_EQ(tracker.fEvent.fPoint, (RealPoint{123, 145}));

    tracker.fWantsIdle = true;
    CTimer timer{0.0};
    timer.SetCallback([&](CTimer&, double, double) { log.Add("timer"); });
    timer.Start();
    EXPECT_EQ(Track(tracker), "idle timer");
    timer.Stop();
    EXPECT_EQ(Settle(), "message");
}

}  // namespace
}  // namespace Orvix
