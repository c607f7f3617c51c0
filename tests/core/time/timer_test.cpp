/*
 * Checks both ways in which a timer can fire. Without a window it is polled by FireDueTimers,
 * which takes the time as an argument, so the tests can jump ahead without waiting. With a window
 * it runs on real WM_TIMER messages, which the tests fetch and dispatch themselves.
 */
#include "core/time/timer.h"

#include "core/errors/exception.h"
#include "core/time/clock.h"
#include "tests/support/event_log.h"
#include "tests/support/message_box_watcher.h"
#include "tests/support/plain_window.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr double kShortInterval = 0.01;

struct Owner : ITimerOwner {
    explicit Owner(HWND window) : fWindow(window) {}
    HWND GetTimerWindow() const override { return fWindow; }
    // Public and not constant, so that a test can change the answer of GetTimerWindow while a
    // timer runs.
    HWND fWindow;
};

// Blocks until a timer message arrives and leaves dispatching to the caller, who may therefore
// hold it back.
MSG WaitForTimerMessage(HWND window) {
    MSG message{};
    ::GetMessageW(&message, window, WM_TIMER, WM_TIMER);
    return message;
}

TEST(Timer, IsPolledWhenItsOwnerHasNoWindow) {
    const Owner owner{nullptr};
    std::vector<double> elapsedTimes;
    CTimer timer{[&](CTimer&, double, double elapsed) { elapsedTimes.push_back(elapsed); }, &owner};
    // A whole number keeps the sums with halves exact, so the elapsed times can be compared
    // without a tolerance.
    const double start = std::floor(GetTickTime());
    timer.Start();

    FireDueTimers(start + 0.5);
    EXPECT_TRUE(elapsedTimes.empty());
    for (const double later : {100.0, 100.5, 101.0, 103.0}) {
        FireDueTimers(start + later);
    }
    timer.Stop();
    FireDueTimers(start + 200);

    // The call at 100.5 comes too early and fires nothing. The one at 103 fires once with 2
    // seconds elapsed and does not make up for the second that was missed. The first elapsed time
    // depends on the real clock and is not checked.
    ASSERT_EQ(elapsedTimes.size(), 3u);
    EXPECT_EQ(elapsedTimes[1], 1);
    EXPECT_EQ(elapsedTimes[2], 2);
}

TEST(Timer, FiringMayStopOrDeleteAnyTimer) {
    EventLog log;
    std::array<std::unique_ptr<CTimer>, 4> timers;
    const auto start = [&](std::size_t index, std::function<void()> action) {
        timers[index] = std::make_unique<CTimer>([&log, index, action](CTimer&, double, double) {
            action();
            log.Add(std::to_string(index));
        });
        timers[index]->Start();
    };
    // Timer 0 deletes itself, yet its callback goes on to log its index. The function and its
    // captures therefore have to outlive the timer until the call returns, and the walk over the
    // timers has to bear losing 0 and 1.
    start(0, [&] {
        timers[0].reset();
        timers[1].reset();
        timers[2]->Stop();
    });
    start(1, [] {});
    start(2, [] {});
    start(3, [&] { timers[3]->Stop(); });

    FireDueTimers(GetTickTime() + 10);
    FireDueTimers(GetTickTime() + 20);
    // Timer 3 stopped itself on the first pass, so the second pass adds nothing.
    EXPECT_EQ(log.Take(), "0 3");
}

TEST(Timer, OnAWindowFiresFromAnyLoopAndSurvivesAFailure) {
    const MessageBoxWatcher watcher;
    const PlainWindow window;
    const Owner owner{window.Get()};
    int fired = 0;
    CTimer timer{kShortInterval, &owner};
    timer.SetCallback([&](CTimer&, double, double) {
        if (++fired == 1) throw CError{"Late"};
    });
    timer.Start();

    // A timer that is set on a window is left out of the polling, however late it is.
    FireDueTimers(GetTickTime() + 10);
    EXPECT_EQ(fired, 0);
    // The first firing throws. The error ends in a message box instead of leaving the window
    // procedure, and the timer has to fire again for this loop to end.
    while (fired < 2) {
        const MSG message = WaitForTimerMessage(window.Get());
        ::DispatchMessageW(&message);
    }
    EXPECT_EQ(watcher.GetTexts(), std::vector<std::wstring>{L"Late"});
}

TEST(Timer, IsKilledOnTheWindowThatItWasSetOn) {
    const PlainWindow window;
    Owner owner{window.Get()};
    auto timer = std::make_unique<CTimer>(kShortInterval, &owner);
    timer->SetCallback([](CTimer&, double, double) { ADD_FAILURE() << "fired after its end"; });
    timer->Start();
    // Taken off the queue but not yet delivered, this message outlives the timer.
    const MSG stale = WaitForTimerMessage(window.Get());

    // From here on the owner no longer names the window, so the timer has to remember where it was
    // set.
    owner.fWindow = nullptr;
    timer.reset();
    // KillTimer fails because the deletion has already removed the timer with this identifier.
    // Dispatching the old message must then call nothing.
    EXPECT_FALSE(::KillTimer(window.Get(), stale.wParam));
    ::DispatchMessageW(&stale);
}

}  // namespace
}  // namespace Orvix
