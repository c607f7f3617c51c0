/*
 * Runs queued steps from a thread timer, asking the front one at a tick that finds nothing else
 * waiting and dropping it once it answers true. The timer procedure gets no object, so it finds it
 * through a global that construction sets and destruction clears; one object at a time can be
 * served.
 */
#include "bench/idle_steps.h"

#include "bench/user_input.h"

namespace StandIn {
namespace {

constexpr double kPatienceSeconds = 120;

IdleSteps* gCurrent = nullptr;

bool IsQueueEmpty() {
    // The timer that asks is always due again.
    return (HIWORD(::GetQueueStatus(QS_ALLINPUT)) & ~QS_TIMER) == 0;
}

}  // namespace

IdleSteps::IdleSteps(std::deque<Step> steps)
    : fSteps(std::move(steps)), fTimer(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer)) {
    gCurrent = this;
}

IdleSteps::~IdleSteps() {
    ::KillTimer(nullptr, fTimer);
    gCurrent = nullptr;
}

void IdleSteps::SetPace(UINT milliseconds) {
    ::KillTimer(nullptr, fTimer);
    fTimer = ::SetTimer(nullptr, 0, milliseconds, OnTimer);
}

void CALLBACK IdleSteps::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) noexcept {
    if (gCurrent && gCurrent->fTimer == timer) gCurrent->TakeStep();
}

void IdleSteps::TakeStep() {
    if (fSteps.empty() || !IsQueueEmpty()) return;
    if (fSteps.front()()) {
        fSteps.pop_front();
        fStepWatch = {};
    } else if (fStepWatch.GetSeconds() > kPatienceSeconds && !fTimedOut) {
        fTimedOut = true;
        // This step answers false, so it stays queued: IsDone never turns true after a timeout.
        fSteps = {[] {
            TypeKey(VK_ESCAPE);
            return false;
        }};
    }
}

}  // namespace StandIn
