#pragma once

#include "core/platform/win32.h"

#include <functional>
#include <vector>

namespace Orvix {

/// A view or window whose native window can carry a timer.
class ITimerOwner {
public:
    /// Null while there is no native window.
    virtual HWND GetTimerWindow() const = 0;

protected:
    virtual ~ITimerOwner() = default;
};

/// Fires the running timers that have no window and whose interval has passed. What they throw passes on.
void FireDueTimers(double now);

/// Fires at an interval. When its owner has a native window at the start, any message loop fires it; otherwise the
/// steps of the process poll it. While it fires, it and any other timer may be stopped or deleted.
class CTimer {
public:
    /// `elapsed` is the time since the timer was started or last fired.
    using Callback = std::function<void(CTimer& timer, double time, double elapsed)>;

    explicit CTimer(double interval, const ITimerOwner* owner = nullptr);
    /// Fires once a second.
    explicit CTimer(Callback callback, const ITimerOwner* owner = nullptr);
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;
    /// Stops without calling OnStopped.
    virtual ~CTimer();

    void SetCallback(Callback callback) { fCallback = std::move(callback); }

    bool IsRunning() const { return fRunning; }
    void Start();
    void Stop();

protected:
    virtual void OnStarted(double /*time*/) {}
    virtual void OnStopped() {}
    /// Calls the callback, if there is one.
    virtual void Fire(double time, double elapsed);

private:
    friend void FireDueTimers(double now);

    static void CALLBACK WindowTimerProc(HWND window, UINT message, UINT_PTR id, DWORD milliseconds);
    static std::vector<CTimer*> ListRunning();
    /// The link of the running list that leads to `timer`, which need not exist; the null one at the end if none does.
    static CTimer*& FindLink(const CTimer* timer);

    void Halt();
    void FireAt(double time);

    const double fInterval;
    const ITimerOwner* const fOwner;
    Callback fCallback;

    bool fRunning = false;
    double fLastFireTime = 0;
    HWND fWindow = nullptr;  // the one that the native timer was set on: the owner's may have changed since
    UINT_PTR fNativeId = 0;
    CTimer* fNextRunning = nullptr;
};

}  // namespace Orvix
