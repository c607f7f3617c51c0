#include "windows/tips/tip.h"

#include "tests/support/window_driver.h"

#include <commctrl.h>

namespace Orvix {
namespace {

using Tip = WindowTest;

bool IsTipVisible() {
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

}  // namespace
}  // namespace Orvix
