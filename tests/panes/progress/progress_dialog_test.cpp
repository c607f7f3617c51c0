/*
 * Uses the dialog as a long computation would: Begin, then Step and Poll by turns, and End when
 * the work is over. The window opens once the delay has passed, and a poll runs the event loop
 * only now and then, which is when a click, a key or a quit takes effect and makes the poll answer
 * false. WorkUntil plays the computation, while the tests put input or messages in its way and
 * watch the answers, the window and the queue.
 */
#include "panes/progress/progress_dialog.h"
#include "controls/buttons/push_button.h"
#include "core/ids/standard_ids.h"
#include "core/time/clock.h"
#include "panes/progress/system_progress.h"
#include "tests/panes/pane_fixture.h"

#include <optional>

namespace Orvix {
namespace {

// The text after the equals sign is what the window shows as its title, "Working".
constexpr char kTitle[] = "$$$/Test/Progress/Title=Working";
constexpr char kMessage[] = "$$$/Test/Progress/Message=Creating file...";

class ProgressDialog : public PaneTest {
protected:
    /// Works as a computation of `total` steps would, a step and then a poll, until the condition holds or a poll
    /// answers false. Answers the last poll's answer. Fails after ten seconds.
    template <class Condition>
    static bool WorkUntil(CProgressDialog& dialog, Condition condition, double total = 100) {
        const double start = GetTickTime();
        // The count stops at the total, so the work can go on past its last step: with 100 steps
        // it stays at 100 of 100 until the condition holds.
        for (double done = 0; !condition(); done = std::min(done + 1, total)) {
            dialog.Step(done, total);
            if (!dialog.Poll(kStep_NoWait)) return false;
            EXPECT_LT(GetTickTime() - start, 10.0);
            // The expectation above records the failure but does not leave the loop, so the break
            // has to. A run that times out therefore answers true as well.
            if (GetTickTime() - start > 10.0) break;
            SleepFor(0.01);
        }
        return true;
    }

    /// Whether a message that was posted to the dialog's window is still waiting, so that no loop has run since.
    static bool IsStillQueued(const CProgressDialog& dialog, UINT message) {
        // PM_NOREMOVE leaves the message where it is, so looking does not change the answer.
        // Giving the same number as both ends of the range passes over other posted messages.
        MSG pending{};
        return ::PeekMessageW(&pending, dialog.GetWindowHandle(), message, message, PM_NOREMOVE) != 0;
    }

    static CPushButton& CancelButtonOf(CProgressDialog& dialog) {
        // Call this only while the dialog is open, because its content is built when the window
        // opens. The button is there even in a dialog that cannot be cancelled, but hidden.
        return dynamic_cast<CPushButton&>(*dialog.FindChild(kId_DefaultCancel));
    }
};

TEST_F(ProgressDialog, OpensOnlyOnceItsDelayHasPassedAndThenMovesItsBar) {
    constexpr double kDelay = 0.4;
    CProgressDialog dialog{CurrentProcess(), kTitle, kMessage, kDelay, true, true};
    // Is read before Begin, so the time measured below holds the whole delay and cannot come out
    // shorter than it.
    const double begun = GetTickTime();
    dialog.Begin();
    dialog.Step(1, 4);
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(dialog.GetProgressBar(), nullptr) << "nothing is built before the window opens";
    EXPECT_TRUE(dialog.Poll(kStep_NoWait));

    WorkUntil(dialog, [&] { return dialog.IsRunning(); });
    EXPECT_GE(GetTickTime() - begun, kDelay);
    ASSERT_NE(dialog.GetProgressBar(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(dialog.GetWindowHandle()));
    EXPECT_EQ(dialog.GetTitle(), "Working");
    TakeScreenshot(dialog)->KeepForPeople("progress-dialog");

    dialog.Step(1, 4);
    EXPECT_EQ(dialog.GetProgressBar()->GetValue(), 0.25);
    dialog.Step(0, 0);
    EXPECT_EQ(dialog.GetProgressBar()->GetValue(), 1.0) << "a total of 0 fills the bar";
    // The bar stands at 1.0 after the total of 0, so it is set back to 0.75 to give Complete
    // something to fill.
    dialog.Step(3, 4);
    dialog.Complete();
    EXPECT_EQ(dialog.GetProgressBar()->GetValue(), 1.0);

    // Is kept from before End, so that the system can be asked whether the window is really
    // destroyed and not just hidden.
    const HWND window = dialog.GetWindowHandle();
    dialog.End();
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_FALSE(::IsWindow(window));
}

TEST_F(ProgressDialog, AShortComputationNeverShowsTheWindowNorRunsTheLoop) {
    // With a delay of 60 seconds the ten steps are over long before the window is due, so neither
    // ShowIfDue nor Poll may open it.
    CProgressDialog dialog{CurrentProcess(), kTitle, kMessage, 60, true, true};
    dialog.Begin();
    for (int step = 1; step <= 10; ++step) {
        dialog.Step(step, 10);
        EXPECT_FALSE(dialog.ShowIfDue());
        EXPECT_TRUE(dialog.Poll(kStep_NoWait));
    }
    dialog.Complete();
    dialog.End();
    EXPECT_EQ(dialog.GetWindowHandle(), nullptr);
}

TEST_F(ProgressDialog, PollsRunTheLoopAtMostEveryQuarterSecond) {
    // A number from the range that Windows leaves to applications. When the message has gone from
    // the queue, a poll has run the loop.
    constexpr UINT kProbe = WM_APP + 1;
    CProgressDialog dialog{CurrentProcess(), kTitle, kMessage, 0, false, true};
    dialog.Begin();
    ASSERT_TRUE(dialog.IsRunning()) << "a delay of 0 opens the window at once";
    Settle();

    // Polls until one has taken the probe. A poll decides by a time that it reads after the one taken just before it
    // and before the one taken just after it, however late a busy machine lets either come. Answers those two of the
    // poll that took the probe, and the time just before the last poll that left it waiting, if any did.
    struct Loop {
        double before;
        double after;
        std::optional<double> lastRefused;
    };
    const auto pollUntilTaken = [&] {
        ::PostMessageW(dialog.GetWindowHandle(), kProbe, 0, 0);
        const double start = GetTickTime();
        Loop loop{start, start, {}};
        // The second condition gives up after ten seconds if no poll takes the probe, and the
        // expectation after the loop then fails.
        while (IsStillQueued(dialog, kProbe) && loop.before - start < 10) {
            loop.before = GetTickTime();
            EXPECT_TRUE(dialog.Poll(kStep_NoWait));
            loop.after = GetTickTime();
            // Stays empty when the very first poll takes the probe.
            if (IsStillQueued(dialog, kProbe)) loop.lastRefused = loop.before;
        }
        EXPECT_FALSE(IsStillQueued(dialog, kProbe));
        return loop;
    };
    const Loop first = pollUntilTaken();
    const Loop second = pollUntilTaken();
    // The first loop ran after first.before and the second before second.after, so the span
    // measured can be longer than the true one but not shorter.
    EXPECT_GT(second.after - first.before, CProgressDialog::kPollSeconds) << "no loop within a quarter second";
    // The last poll that was refused must have begun within the quarter second after the first
    // loop. If none was refused, the difference is 0 and the check holds.
    EXPECT_LE(second.lastRefused.value_or(first.after) - first.after, CProgressDialog::kPollSeconds)
        << "however slowly the polls come, the first that comes after the quarter second runs the loop";
    dialog.End();
}

TEST_F(ProgressDialog, AClickOnCancelMakesThePollsAnswerFalseUntilTheEnd) {
    CProgressDialog dialog{CurrentProcess(), kTitle, kMessage, 0, true, true};
    dialog.Begin();
    CPushButton& cancel = CancelButtonOf(dialog);
    ASSERT_TRUE(cancel.IsVisible());
    Settle();
    {
        const UserScript user{MoveTo(CenterOf(cancel)), Clicks(1)};
        // The condition never holds, so only a poll that answers false ends the work early.
        EXPECT_FALSE(WorkUntil(dialog, [] { return false; })) << "the poll that took the click";
        EXPECT_TRUE(dialog.IsCancelRequested());
        // A poll may take the click before the script counts as done, so events are handled until
        // it has finished and nothing of it reaches the polls below.
        while (!user.IsDone())
            CurrentProcess()->ProcessEventStep();
    }
    EXPECT_FALSE(WorkUntil(dialog, [] { return false; })) << "and the next that runs the loop";

    dialog.End();
    // End clears the request along with the window.
    EXPECT_FALSE(dialog.IsCancelRequested());
    EXPECT_FALSE(dialog.IsRunning());
}

TEST_F(ProgressDialog, EscapeCancelsToo) {
    CProgressDialog dialog{CurrentProcess(), kTitle, kMessage, 0, false, true};
    dialog.Begin();
    // A typed key goes to the active window, so the dialog has to be active before the script
    // starts.
    ActivateAndWait(dialog);
    const UserScript user{Type(VK_ESCAPE)};
    EXPECT_FALSE(WorkUntil(dialog, [] { return false; }));
    EXPECT_TRUE(dialog.IsCancelRequested());
    while (!user.IsDone())
        CurrentProcess()->ProcessEventStep();
    dialog.End();
}

TEST_F(ProgressDialog, AQuitCancelsTheWorkAndIsLeftForTheLoopOutside) {
    CProgressDialog dialog{CurrentProcess(), kTitle, kMessage, 0, false, true};
    dialog.Begin();
    Settle();
    ::PostQuitMessage(4);
    EXPECT_FALSE(WorkUntil(dialog, [] { return false; }));
    EXPECT_TRUE(dialog.IsCancelRequested());
    dialog.End();
    MSG message{};
    // The quit ended the work inside a poll and still has to be in the queue for the outer loop,
    // with its exit code 4 intact. Taking it out here also keeps it from ending a loop in a later
    // test.
    ASSERT_TRUE(::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 4u);
}

TEST_F(ProgressDialog, WithoutCancelTheBarReachesAcross) {
    const struct {
        bool cancellable;
        // The distance from the bar's right end to the content's edge: 126 leaves room for the
        // Cancel button, while 13 equals the margin on the left, so the bar then reaches evenly
        // across.
        std::int32_t barRight;
    } cases[] = {{true, 126}, {false, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancellable);
        CProgressDialog dialog{CurrentProcess(), "", kMessage, 0, false, c.cancellable};
        dialog.Begin();
        const IntRect content = dialog.GetContentFrame();
        EXPECT_EQ(content.GetSize(), CProgressDialog::kSize);
        const IntRect bar = dialog.GetProgressBar()->GetFrame();
        EXPECT_EQ(bar,
                  (IntRect{content.left + 13, content.bottom - 30, content.right - c.barRight, content.bottom - 16}));
        EXPECT_EQ(CancelButtonOf(dialog).IsVisible(), c.cancellable);
        EXPECT_EQ(dialog.GetCancelButton() != nullptr, c.cancellable) << "so Escape presses no hidden button";
        EXPECT_EQ(dialog.GetTitle(), "") << "an empty title leaves the window's own";
        dialog.End();
    }
}

}  // namespace
}  // namespace Orvix
