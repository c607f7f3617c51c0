/*
 * Checks when tooltips show and when status texts are reported, by playing pointer and key steps
 * at a test window. Hover tips are looked for as system windows of the tooltip class, while status
 * texts are caught in an overridden SetStatusText. A tip without a text of its own gets one from
 * the window's GetTipText override.
 */
#include "windows/tips/tip.h"

#include "tests/support/event_log.h"
#include "tests/support/window_driver.h"
#include "windows/views/pane.h"

#include <commctrl.h>

namespace Orvix {
namespace {

using Tip = WindowTest;

bool IsTipVisible() {
    // With no tooltip window FindWindowW gives null, which IsWindowVisible answers with false, so
    // a missing tip and a hidden one read alike.
    return ::IsWindowVisible(::FindWindowW(TOOLTIPS_CLASSW, nullptr));
}

TEST_F(Tip, AppearsAtTheRestingPointerAndStaysAwayAfterAKey) {
    TestWindow window;
    window.AddTip("Merges the photographs", TipKind::Hover);
    const IntPoint center = CenterOf(window);

    Perform({MoveTo(center), MoveTo(center + IntPoint{2, 2}), [] { return IsTipVisible(); }});

    Perform({Type('A'), MoveTo(center)});
    EXPECT_EQ(::FindWindowW(TOOLTIPS_CLASSW, nullptr), nullptr);
}

TEST_F(Tip, WithoutATextOfItsOwnAsksItsView) {
    struct Window : TestWindow {
        CStr GetTipText(const CTip&) override { return "Asked for"; }
    } window;
    window.AddTip({}, TipKind::Hover);
    const IntPoint center = CenterOf(window);

    // A tip whose text request went unanswered never appears.
    Perform({MoveTo(center), MoveTo(center + IntPoint{2, 2}), [] { return IsTipVisible(); }});
    window.DeleteTips();
    EXPECT_FALSE(IsTipVisible());
}

TEST_F(Tip, AStatusTipReachesTheWindowOnceForEachViewThatIsEntered) {
    struct Window : TestWindow {
        void SetStatusText(const CStr& text, CView&) override { fLog.Add(text.ToStdString(CP_UTF8)); }
        EventLog fLog;
    } window;
    CPane& left = window.Add<CPane>(IntRect{0, 0, 100, 100}, kView_NoOptions, kBind_Fixed);
    CPane& right = window.Add<CPane>(IntRect{100, 0, 200, 100}, kView_NoOptions, kBind_Fixed);
    left.AddTip("$$$/Test/Left=left", TipKind::Status);
    right.AddTip("right", TipKind::Status);

    // The pointer begins wherever the display's last program left it, which may be over either pane.
    Perform({MoveTo(PointIn(window, {250, 150})), [&] { window.fLog.Take(); }});

    // The second move stays inside left and adds nothing to the log. The text of left arrives
    // without the key before its equals sign.
    Perform({MoveTo(CenterOf(left)), MoveTo(PointIn(left, {5, 5})), MoveTo(CenterOf(right))});
    EXPECT_EQ(window.fLog.Take(), "left right");
}

}  // namespace
}  // namespace Orvix
