#include "core/time/timer.h"

#include "core/errors/guard.h"
#include "core/errors/system_error.h"
#include "core/time/clock.h"

#include <utility>

namespace Orvix {
namespace {

constexpr double kDefaultInterval = 1.0;

CTimer* gFirstRunning = nullptr;

}  // namespace

CTimer::CTimer(double interval, const ITimerOwner* owner) : fInterval(interval), fOwner(owner) {}

CTimer::CTimer(Callback callback, const ITimerOwner* owner) : CTimer(kDefaultInterval, owner) {
    SetCallback(std::move(callback));
}

CTimer::~CTimer() {
    if (fRunning) Halt();
}

void CTimer::Start() {
    if (fRunning) return;

    // A polled timer has a native one too, only so that its messages wake the loop.
    fWindow = fOwner ? fOwner->GetTimerWindow() : nullptr;
    const UINT_PTR windowTimerId = reinterpret_cast<UINT_PTR>(this);
    const UINT milliseconds = SecondsToMilliseconds(fInterval);
    fNativeId = fWindow ? ::SetTimer(fWindow, windowTimerId, milliseconds, WindowTimerProc)
                        : ::SetTimer(nullptr, 0, milliseconds, nullptr);
    if (fNativeId == 0) {
        ThrowLastErrorIfSet();
    } else if (fWindow) {
        fNativeId = windowTimerId;  // with a window, SetTimer promises no more than a nonzero answer
    }

    fLastFireTime = GetTickTime();
    FindLink(nullptr) = this;
    fRunning = true;
    OnStarted(fLastFireTime);
}

void CTimer::Stop() {
    if (!fRunning) return;
    Halt();
    OnStopped();
}

void CTimer::Halt() {
    FindLink(this) = fNextRunning;
    fNextRunning = nullptr;
    if (fNativeId != 0) ::KillTimer(fWindow, std::exchange(fNativeId, 0));
    fRunning = false;
}

void CTimer::Fire(double time, double elapsed) {
    // A copy, because the callback may delete the timer or replace itself.
    if (const Callback callback = fCallback) callback(*this, time, elapsed);
}

void CTimer::FireAt(double time) {
    const double elapsed = time - std::exchange(fLastFireTime, time);
    Fire(time, elapsed);
}

CTimer*& CTimer::FindLink(const CTimer* timer) {
    CTimer** link = &gFirstRunning;
    while (*link && *link != timer) {
        link = &(*link)->fNextRunning;
    }
    return *link;
}

std::vector<CTimer*> CTimer::ListRunning() {
    std::vector<CTimer*> timers;
    for (CTimer* timer = gFirstRunning; timer; timer = timer->fNextRunning) {
        timers.push_back(timer);
    }
    return timers;
}

void CALLBACK CTimer::WindowTimerProc(HWND window, UINT /*message*/, UINT_PTR id, DWORD milliseconds) {
    // The message may have outlived its timer.
    CTimer* const timer = FindLink(reinterpret_cast<const CTimer*>(id));
    if (timer && timer->fWindow == window) RunGuarded([&] { timer->FireAt(MillisecondsToSeconds(milliseconds)); });
}

void FireDueTimers(double now) {
    for (const CTimer* listed : CTimer::ListRunning()) {
        CTimer* const timer = CTimer::FindLink(listed);
        if (timer && !timer->fWindow && now - timer->fLastFireTime >= timer->fInterval) timer->FireAt(now);
    }
}

}  // namespace Orvix
