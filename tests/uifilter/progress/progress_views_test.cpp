// How the engine's long work shows on the screen, on real windows.
#include "uifilter/progress/progress_views.h"
#include "controls/registration.h"
#include "core/time/clock.h"
#include "engine/progress/incremental_progress.h"
#include "panes/progress/progress_dialog.h"
#include "panes/progress/system_progress.h"
#include "panes/registration.h"
#include "tests/support/window_driver.h"

namespace Project {
namespace {

using namespace Orvix;

constexpr char kMessage[] = "$$$/Test/Progress/Message=Working...";

/// Makes the views as the plug-in does, and remembers the last.
class ViewFactory final : public IProgressViewFactory {
public:
    explicit ViewFactory(CProgressBar* bar = nullptr) : fBar(bar) {}
    virtual ~ViewFactory() = default;

    // Hands the view to the caller and keeps only a plain pointer to it. A style that yields no
    // view leaves fLast null as well.
    std::unique_ptr<IProgressView> CreateProgressView(const CStr& title, const CStr& message,
                                                      ProgressStyle style) override {
        auto view = MakeProgressView(CurrentProcess(), fBar, title, message, style);
        fLast = view.get();
        return view;
    }

    CProgressBar* fBar;
    // Not owned: it dangles once the progress that holds the view is gone, so it is read only
    // while that progress lives.
    IProgressView* fLast = nullptr;
};

class ProgressViews : public WindowTest {
protected:
    ProgressViews() {
        RegisterControls();
        RegisterPanes();
    }

    /// Steps until the view's dialog has shown its window, and then for a further half second. `begun` is a time
    /// taken before the progress was made, so that the delay, which runs from its making, has passed since.
    static void IncrementPastTheDelay(PIncrementalProgress& progress, ViewFactory& factory, double begun) {
        // Fits only the dialog styles: with any other kind of view the cast to a reference throws.
        auto& dialog = dynamic_cast<PDialogProgressView&>(*factory.fLast).GetDialog();
        // Gives up ten seconds after `begun`, so a dialog that never opens fails the assertion
        // below instead of hanging the test.
        while (!dialog.IsRunning() && GetTickTime() - begun < 10) {
            progress.Increment();
            SleepFor(0.01);
        }
        ASSERT_TRUE(dialog.IsRunning());
        EXPECT_GE(GetTickTime() - begun, PDialogProgressView::kDelaySeconds);
        const double shown = GetTickTime();
        // Two poll periods, so that stepping goes on long enough for the shown dialog to reach its
        // polling, where a pumping one takes messages from the queue.
        while (GetTickTime() - shown < 2 * CProgressDialog::kPollSeconds) {
            progress.Increment();
            SleepFor(0.01);
        }
    }
};

TEST_F(ProgressViews, ALentBarFollowsTheCountAndEndsFull) {
    TestWindow window;
    auto& bar = window.Add<CSystemProgress>(IntRect{10, 10, 110, 24}, kView_NoOptions, kBind_Fixed, CObjID{}, true);
    ViewFactory factory{&bar};
    {
        PIncrementalProgress progress{factory, kMessage, ProgressStyle::Bar};
        progress.SetTotal(4);
        progress.Increment();
        progress.Increment();
        // Two steps of a total of four: 2 / 4 = 0.5.
        EXPECT_EQ(bar.GetValue(), 0.5);
    }
    // The count stopped at two of four, so it is the end of the progress, not its last step, that
    // fills the bar.
    EXPECT_EQ(bar.GetValue(), 1.0);
    EXPECT_TRUE(bar.IsHidden()) << "the combo's bar hides when full";

    // The bar may go first.
    auto progress = std::make_unique<PIncrementalProgress>(factory, kMessage, ProgressStyle::Bar);
    progress->Increment();
    // The factory and the progress were both given this bar. The step and the reset that follow
    // must get by without it.
    window.DeleteChild(bar);
    progress->Increment();
    progress.reset();
}

TEST_F(ProgressViews, WithoutALentBarTheBarStyleShowsNothing) {
    ViewFactory factory;
    EXPECT_EQ(factory.CreateProgressView("", kMessage, ProgressStyle::Bar), nullptr);
    EXPECT_NE(factory.CreateProgressView("", kMessage, ProgressStyle::Dialog), nullptr);
}

TEST_F(ProgressViews, OnlyAProgressThatCanBeCancelledLetsOtherMessagesThrough) {
    constexpr UINT kProbe = WM_APP + 2;
    TestWindow window;
    const auto isProbeQueued = [&] {
        MSG pending{};
        return ::PeekMessageW(&pending, window.GetWindowHandle(), kProbe, kProbe, PM_NOREMOVE) != 0;
    };
    const struct {
        ProgressStyle style;
        bool pumps;
    } cases[] = {{ProgressStyle::Dialog, false}, {ProgressStyle::DialogWithCancel, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pumps);
        ViewFactory factory;
        const double begun = GetTickTime();
        PIncrementalProgress progress{factory, kMessage, c.style};
        // Far more than the loop can reach: with 10 ms sleeps, ten and a half seconds allow about
        // 1050 steps, so the progress cannot finish early.
        progress.SetTotal(1e6);
        ::PostMessageW(window.GetWindowHandle(), kProbe, 0, 0);
        IncrementPastTheDelay(progress, factory, begun);
        // The peek leaves the message in place, so a probe that is gone was taken by the progress
        // itself while it pumped.
        EXPECT_EQ(isProbeQueued(), !c.pumps);
        Settle();
    }
}

}  // namespace
}  // namespace Project
