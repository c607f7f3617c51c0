/*
 * Checks the progress bars by counting how often they draw and by reading the colours of their
 * middle row from a screenshot. CountingBar wraps either kind of bar, and the bars lie on a white
 * backdrop so that a hidden one can be told from the face colour. Changes are made with
 * Repaint::Now, which paints within the call, so counts and pixels can be compared right after it.
 * The layout test at the end builds both bars from text instead.
 */
#include "panes/progress/progress_bar.h"
#include "core/time/clock.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "panes/progress/system_progress.h"
#include "tests/panes/pane_fixture.h"

#include <vector>

namespace Orvix {
namespace {

/// Counts how often its bar is painted.
template <class Bar>
class CountingBar final : public Bar {
public:
    using Bar::Bar;
    // Counts from construction, first paint included, so the tests compare it with a value taken
    // after the bar has settled and not with 0.
    int fDraws = 0;

protected:
    void DrawBar(const CDrawArea& area) override {
        ++fDraws;
        Bar::DrawBar(area);
    }
};

/// A white ground, unlike the window's face colour, for what shows through a hidden bar.
class Backdrop final : public CPane {
public:
    using CPane::CPane;
    BackFill GetBackFill() const override { return {CFill{kWhite}}; }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): erases with the back fill, where a pane draws what lies beneath.
    void OnDraw(const CDrawArea& area) override { CView::OnDraw(area); }
};

class ProgressBar : public PaneTest {
protected:
    template <class Bar = CountingBar<CProgressBar>>
    Bar& AddBar(const IntRect& frame, bool autoHide = false) {
        Bar& bar = fBackdrop.Add<Bar>(frame, kView_NoOptions, kBind_Fixed, CObjID{}, autoHide);
        // Lets the first paint pass before the bar is handed out, so that it does not slip into a
        // test's count.
        Settle();
        return bar;
    }

    /// The colours along the bar's middle row.
    std::vector<Canvas::Rgb> ShootRow(const CView& bar) {
        const IntPoint size = bar.GetFrame().GetSize();
        // The shot has the bar's own size, taken at its place on the screen, so x counts from the
        // bar's left edge. In a bar 14 pixels high the middle row is 7.
        const auto shot = TakeScreenshot(IntRect::At(PointIn(bar, {}), size));
        std::vector<Canvas::Rgb> row;
        for (std::int32_t x = 0; x < size.x; ++x) {
            row.push_back(shot->At({x, size.y / 2}));
        }
        return row;
    }

    static Canvas::Rgb Selection() { return Canvas::ToRgb(TheDrawTools()->GetSelectionColor()); }

    TestWindow fWindow;
    // Is made by fWindow, so it must stay declared after it.
    Backdrop& fBackdrop = fWindow.Add<Backdrop>(IntRect{0, 0, 200, 100}, kView_NoOptions, kBind_Fixed);
};

TEST_F(ProgressBar, KeepsItsValueWithinOneAndDrawsOnlyWhenItChanges) {
    auto& bar = AddBar({10, 10, 110, 24});
    const int settled = bar.fDraws;

    bar.ApplyValue(0.5, Repaint::Now);
    bar.ApplyValue(0.5, Repaint::Now);
    EXPECT_EQ(bar.fDraws, settled + 1) << "the same value twice draws once";

    // The value is cut to 1.0, which is a change from 0.5 and draws; SetFull then finds 1.0
    // already there.
    bar.ApplyValue(1.5, Repaint::Now);
    EXPECT_EQ(bar.GetValue(), 1.0);
    bar.SetFull(Repaint::Now);
    EXPECT_EQ(bar.fDraws, settled + 2) << "1.5 is stored as 1.0, so full is no change";

    // 3 of 4 gives 0.75. A total of 0 has no quotient, so it is taken as full.
    bar.SetCounts(3, 4, Repaint::Now);
    EXPECT_EQ(bar.GetValue(), 0.75);
    bar.SetCounts(3, 0, Repaint::Now);
    EXPECT_EQ(bar.GetValue(), 1.0) << "nothing to do is all done";
}

TEST_F(ProgressBar, FillsTheShareDoneInTheSelectionColour) {
    // The width is 101 so that a half and a quarter fall between pixels and show the rounding:
    // 50.5 becomes 51 and 25.25 becomes 25.
    auto& bar = AddBar({10, 10, 111, 24});
    const Canvas::Rgb track = Canvas::ToRgb(TheDrawTools()->GetContentFill().GetColor());
    // With equal colours the comparison below would pass whatever the bar drew.
    ASSERT_NE(Selection(), track);
    const struct {
        double value;
        std::int32_t filled;
    } cases[] = {{0.0, 0}, {0.5, 51}, {0.25, 25}, {1.0, 101}};  // 101 × 0.5 rounds up, 101 × 0.25 down
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        bar.ApplyValue(c.value, Repaint::Now);
        const std::vector<Canvas::Rgb> row = ShootRow(bar);
        for (std::int32_t x = 0; x < 101; ++x) {
            ASSERT_EQ(row[x], x < c.filled ? Selection() : track) << "column " << x;
        }
    }
}

TEST_F(ProgressBar, StripesAdvanceAtMostEveryTwentiethOfASecond) {
    EXPECT_EQ(CProgressBar::GetStripePattern(0).rows, (Pattern{{0x87, 0xC3, 0xE1, 0xF0, 0x78, 0x3C, 0x1E, 0x0F}}.rows));
    EXPECT_EQ(CProgressBar::GetStripePattern(1).rows, (Pattern{{0xC3, 0xE1, 0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87}}.rows));
    // The phases repeat after eight, so 9 gives the same pattern as 1.
    EXPECT_EQ(CProgressBar::GetStripePattern(9), CProgressBar::GetStripePattern(1)) << "eight phases";

    auto& bar = AddBar({10, 10, 110, 24});
    bar.ApplyValue(0.5, Repaint::Now);
    const int before = bar.fDraws;
    // A value below 0 stands for work whose end is not known, and the bar shows stripes instead of
    // a share.
    bar.ApplyValue(-1, Repaint::Now);
    EXPECT_EQ(bar.fDraws, before + 1) << "the first open-ended value draws at once";
    EXPECT_EQ(bar.GetStripePhase(), 0u) << "but does not step";

    // Set every hundredth of a second, the stripes step at most every twentieth. Each step happens between the times
    // taken just before and just after its call.
    struct Step {
        double before;
        double after;
    };
    std::vector<Step> steps;
    const double start = GetTickTime();
    while (steps.size() < 4) {
        // The pause is much shorter than a stripe step, so several calls fall between two steps
        // and must neither step nor draw.
        SleepFor(0.01);
        // Phase and draws are read again just before the call, so any difference after it comes
        // from that call alone.
        const std::uint32_t phase = bar.GetStripePhase();
        const int draws = bar.fDraws;
        const double before = GetTickTime();
        bar.ApplyValue(-1, Repaint::Now);
        const double after = GetTickTime();
        EXPECT_EQ(bar.fDraws - draws, int(bar.GetStripePhase() - phase)) << "a draw for each step, and only then";
        if (bar.GetStripePhase() != phase) steps.push_back({before, after});
        // Ends the test if the stripes never move, as the loop waits for four steps.
        ASSERT_LT(GetTickTime() - start, 5.0);
    }
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // The earlier step came after its before and the later one before its after, so this span
        // is never shorter than the true one. A slow machine can only lengthen it. Taking the two
        // inner times instead could come out too short although the bar kept its pace.
        EXPECT_GT(steps[i].after - steps[i - 1].before, CProgressBar::kStripeSeconds);
    }

    const std::vector<Canvas::Rgb> row = ShootRow(bar);
    EXPECT_NE(std::count(row.begin(), row.end(), Selection()), 0) << "stripes show";
    EXPECT_LT(std::count(row.begin(), row.end(), Selection()), 100) << "and gaps between them";
}

TEST_F(ProgressBar, AnAutoHidingSystemBarVanishesWhenFullAndReturnsBelow) {
    auto& bar = AddBar<CountingBar<CSystemProgress>>({10, 10, 110, 24}, true);
    const Canvas::Rgb parent = Canvas::ToRgb(kWhite);
    const Canvas::Rgb face = Canvas::ToRgb(TheDrawTools()->GetFaceFill().GetColor());
    // The colours have to differ, or a hidden bar would look just like an empty one.
    ASSERT_NE(parent, face);

    std::vector<Canvas::Rgb> row = ShootRow(bar);
    EXPECT_EQ(row[1], face) << "the ring";
    EXPECT_EQ(row[50], face) << "an empty bar is the face colour";

    // With a total of 0 the bar is full, and a full bar that hides itself disappears.
    bar.SetCounts(7, 0, Repaint::Now);
    EXPECT_TRUE(bar.IsHidden());
    row = ShootRow(bar);
    EXPECT_EQ(std::count(row.begin(), row.end(), parent), 100) << "the parent shows through";

    bar.ApplyValue(0.5, Repaint::Now);
    row = ShootRow(bar);
    EXPECT_EQ(row[1], face) << "drawn again in full, ring and all";
    // Of the 100 pixels the ring takes two on each side and leaves 96. Half of that is 48, which
    // fills columns 2 to 49.
    EXPECT_EQ(row[2], Selection());
    EXPECT_EQ(row[49], Selection()) << "the bar lies two pixels in, so half of 96 ends before 50";
    EXPECT_EQ(row[50], face);
}

TEST_F(ProgressBar, ALayoutBuildsBothWithTheirSizes) {
    CViewBuildContext context{{.parent = &fWindow, .rootView = &fWindow}};
    context.Generate(R"(
        CPane(placement: place_column) {
            CProgressBar(view_id: 'test/bar', width: 50, height: 9, progress_auto_hide: true);
            CSystemProgress(view_id: 'test/system');
        })");
    // Registering a name again gives the id that the layout used for it, so the child can be found
    // by the same text.
    const auto* bar = dynamic_cast<CProgressBar*>(fWindow.FindChild(RegisterObjectId("test/bar")));
    const auto* system = dynamic_cast<CSystemProgress*>(fWindow.FindChild(RegisterObjectId("test/system")));
    ASSERT_TRUE(bar && system);
    EXPECT_TRUE(bar->IsAutoHide());
    // The second bar names neither size nor hiding in the layout, so these checks show its
    // defaults: no hiding, 100 by 14.
    EXPECT_FALSE(system->IsAutoHide());
    EXPECT_EQ(bar->GetFrame().GetSize(), (IntPoint{50, 9}));
    EXPECT_EQ(system->GetFrame().GetSize(), (IntPoint{100, 14}));
}

}  // namespace
}  // namespace Orvix
