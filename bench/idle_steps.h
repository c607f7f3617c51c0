#pragma once

#include "core/platform/win32.h"
#include "host/system/stopwatch.h"

#include <deque>
#include <functional>

namespace StandIn {

/// What a user does to a window of this thread, one step at a time, each when the thread has nothing left to do: its
/// queue is empty, so what the step before sent has been handled and painted. The steps run in whatever loop runs then,
/// such as a modal dialog's.
class IdleSteps {
public:
    /// Answers true once it is done; until then it is asked again at the next idle moment.
    using Step = std::function<bool()>;

    explicit IdleSteps(std::deque<Step> steps);
    IdleSteps(const IdleSteps&) = delete;
    IdleSteps& operator=(const IdleSteps&) = delete;
    ~IdleSteps();

    bool IsDone() const { return fSteps.empty(); }
    /// How often the thread is asked whether it is idle: at first as often as the system's timers can, so that the
    /// steps measure answers closely.
    void SetPace(UINT milliseconds);
    /// A step that has not been done after this long gives up, and the steps press Escape until no window is left.
    bool HasTimedOut() const { return fTimedOut; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) noexcept;
    void TakeStep();

    std::deque<Step> fSteps;
    Stopwatch fStepWatch;
    bool fTimedOut = false;
    UINT_PTR fTimer;
};

}  // namespace StandIn
