// The two steps of the event loop. Each stage has its own guard: one that always fails must not starve the others.
#include "core/errors/guard.h"
#include "core/ids/standard_ids.h"
#include "core/messages/keyboard_message.h"
#include "core/process/interface_hooks.h"
#include "core/process/process.h"
#include "core/process/tracker_interface.h"
#include "core/time/clock.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Orvix {
namespace {

struct MessageRange {
    UINT first;
    UINT last;
};

constexpr MessageRange kAllMessages{0, 0};
constexpr MessageRange kKeyMessages{WM_KEYDOWN, WM_UNICHAR};
constexpr MessageRange kMouseMessages{WM_MOUSEMOVE, WM_XBUTTONDBLCLK};
constexpr MessageRange kPaintMessages{WM_PAINT, WM_PAINT};
constexpr MessageRange kTimerMessages{WM_TIMER, WM_TIMER};

constexpr std::array<UINT, 16> kButtonPresses{
    WM_LBUTTONDOWN,   WM_LBUTTONDBLCLK,   WM_RBUTTONDOWN,   WM_RBUTTONDBLCLK,    //
    WM_MBUTTONDOWN,   WM_MBUTTONDBLCLK,   WM_XBUTTONDOWN,   WM_XBUTTONDBLCLK,    //
    WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONDBLCLK,  //
    WM_NCMBUTTONDOWN, WM_NCMBUTTONDBLCLK, WM_NCXBUTTONDOWN, WM_NCXBUTTONDBLCLK,
};

std::optional<MSG> Peek(MessageRange range, UINT removal) {
    MSG message{};
    if (!::PeekMessageW(&message, nullptr, range.first, range.last, removal)) return std::nullopt;
    return message;
}

/// A quit comes as a message too.
std::optional<MSG> Fetch(StepFlags flags) {
    if (flags.Has(kStep_NoWait)) return Peek(kAllMessages, PM_REMOVE);
    MSG message{};
    if (::GetMessageW(&message, nullptr, 0, 0) < 0) return std::nullopt;
    return message;
}

void Dispatch(const MSG& message) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

/// The system makes these up only when nothing else waits.
bool IsIdleMessage(const MSG& message) {
    return message.message == WM_TIMER || message.message == WM_PAINT;
}

/// Where the pointer was as the message was taken.
IntPoint GetMessagePoint(const MSG& message) {
    return {message.pt.x, message.pt.y};
}

bool IsOlder(const MSG& a, const MSG& b) {
    return static_cast<LONG>(a.time - b.time) < 0;
}

bool IsDue(const CProcessEvent& task, const std::optional<MSG>& waiting) {
    if (!waiting || task.GetPriority() > TaskPriority::Normal) return true;
    return task.GetPriority() == TaskPriority::Normal && task.GetTime() <= MillisecondsToSeconds(waiting->time);
}

bool IsReleaseOf(CObjID button, const MSG& message) {
    switch (message.message) {
        case WM_LBUTTONUP: return button == kMouseButton_Primary;
        case WM_RBUTTONUP: return button == kMouseButton_Context;
        case WM_MBUTTONUP: return button == kMouseButton_Tertiary;
        default: return false;
    }
}

/// Takes the older of the waiting key and mouse messages; without either, a paint message, or else a timer's.
std::optional<MSG> FetchForTracking(const std::optional<MSG>& mouse) {
    const std::optional key = Peek(kKeyMessages, PM_NOREMOVE);
    if (key && (!mouse || IsOlder(*key, *mouse))) return Peek(kKeyMessages, PM_REMOVE);
    if (mouse) return Peek(kMouseMessages, PM_REMOVE);
    if (const std::optional paint = Peek(kPaintMessages, PM_REMOVE)) return paint;
    return Peek(kTimerMessages, PM_REMOVE);
}

/// Answers what a step answers: true unless the pass came to its end.
bool RunIdlePass() {
    return !RunGuarded([] { FireDueTimers(GetTickTime()); });
}

}  // namespace

bool CProcess::ProcessEventStep(StepFlags flags) {
    const std::optional waiting = Peek(kAllMessages, PM_NOREMOVE);
    if (waiting) fLastEvent = *waiting;
    const std::optional routedAt = RouteMouseForStep(flags, waiting);

    // Only now: the routing may have destroyed a messenger, and its tasks with it.
    if (const CProcessEvent* task = NextTask(); task && IsDue(*task, waiting)) {
        RunGuarded([&] { RunTask(); });
        return true;
    }

    // A nested loop overwrites fLastEvent, so the step keeps to its own copy.
    const std::optional message = Fetch(flags);
    if (!message) return RunIdlePass();
    if (message->message == WM_QUIT) {
        fTakenQuit = static_cast<int>(message->wParam);
        return false;
    }
    fLastEvent = *message;
    // A timer's or paint message moves neither the pointer nor a key: when it finds the pointer where the step routed
    // it, routing it again would only ask the system for the same window, keys and cursor, which is most of what an
    // idle tick costs.
    const bool isRouted = IsIdleMessage(*message) && routedAt == GetMessagePoint(*message);
    if (!flags.Has(kStep_NoMouseRouting) && !isRouted) RouteMouseForStep(flags, message);

    const bool dispatched = RunGuarded(false, [&] { return FilterAndDispatch(*message); });
    return !dispatched || !IsIdleMessage(*message) || RunIdlePass();
}

std::optional<IntPoint> CProcess::RouteMouseForStep(StepFlags flags, const std::optional<MSG>& message) const {
    IInterfaceHooks* const hooks = GetInterfaceHooks();
    if (!hooks) return std::nullopt;
    std::optional<IntPoint> routedAt;
    RunGuarded([&] {
        if (flags.Has(kStep_NoMouseRouting)) {
            hooks->ClearMouseView();
            return;
        }
        const CEventInfo event = message ? CEventInfo::FromNative(*message) : CEventInfo::Now(KeyReading::Synchronous);
        RouteMouseMove(event);
        routedAt = FloorToIntPoint(event.fPoint);
    });
    return routedAt;
}

bool CProcess::FilterAndDispatch(MSG message) {
    if (!PreFilter(message) || TranslateAccelerators(message) || TranslateKeyboard(message)) return false;
    Dispatch(message);
    return true;
}

bool CProcess::PreFilter(const MSG& message) const {
    IInterfaceHooks* const hooks = GetInterfaceHooks();
    if (!hooks) return true;
    hooks->RelayToTip(message);
    const bool isPress = std::ranges::find(kButtonPresses, message.message) != kButtonPresses.end();
    return !isPress || hooks->FilterPopupClick(message.hwnd, {message.pt.x, message.pt.y});
}

bool CProcess::TranslateAccelerators(MSG& message) const {
    if (const HWND client = GetMDIClient(); client && ::TranslateMDISysAccel(client, &message)) return true;
    const Accelerators accelerators = GetAccelerators(message.hwnd);
    return accelerators.fTable && ::TranslateAcceleratorW(accelerators.fWindow, accelerators.fTable, &message);
}

bool CProcess::TranslateKeyboard(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    IMenuBar* const menuBar = GetMenuBar();
    if (!menuBar) return false;
    menuBar->UpdateAll(MenuUpdateCause::Keyboard);
    return menuBar->HandleKey(CKeyboardMessage{message});
}

bool CProcess::TrackingEventStep(ITracker& tracker) {
    const CObjID button = tracker.GetButton();
    const std::optional mouse = Peek(kMouseMessages, PM_NOREMOVE);
    if (!IsMouseButtonDown(button) || (mouse && IsReleaseOf(button, *mouse))) {
        RunGuarded([&] { tracker.Stop(); });
        return true;
    }

    const std::optional message = FetchForTracking(mouse);
    if (message) fLastEvent = *message;
    const CEventInfo event = CEventInfo::Now(KeyReading::Asynchronous);
    const bool changed = RunGuarded(true, [&] { return tracker.TrackEvent(event); });
    if (message) {
        RunGuarded([&] { Dispatch(*message); });
        if (!IsIdleMessage(*message)) return true;
    }

    if (!changed && tracker.WantsIdleSteps()) RunGuarded([&] { tracker.TrackIdle(event.fTime); });
    RunGuarded([&] { RunTask(); });
    return RunIdlePass();
}

void CProcess::RepostQuit() {
    if (const std::optional code = std::exchange(fTakenQuit, std::nullopt)) ::PostQuitMessage(*code);
}

bool CProcess::HasPendingInput() const {
    return NextTask() || Peek(kAllMessages, PM_NOREMOVE);
}

double CProcess::GetLastEventTime() const {
    return MillisecondsToSeconds(fLastEvent.time);
}

void CProcess::RunTask() {
    if (const std::unique_ptr task = fTasks.TakeNext()) task->Run();
}

}  // namespace Orvix
