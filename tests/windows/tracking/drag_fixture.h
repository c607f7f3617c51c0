#pragma once

#include "tests/support/window_driver.h"
#include "windows/tracking/tracker.h"
#include "windows/views/pane.h"

#include <functional>

namespace Orvix {

/// A pane that scrolls over 400 by 300 pixels of content, and hands its presses to the test. It is grey, but for a red
/// square at kLandmark.
class DragPane : public CPane {
public:
    static constexpr IntRect kFrame{50, 40, 150, 120};
    static constexpr IntRect kLandmark{110, 90, 114, 94};
    static constexpr CColor kGrey{0x808080};
    static constexpr CColor kRed{0xFF0000};

    explicit DragPane(CView& parent, ViewOptions options = {})
        : CPane(parent, kFrame, options | kView_Bullseye, kBind_ScrollTopLeft, {400, 300}, {}) {
        InvalidateWhole();
    }

    void OnDraw(const CDrawArea& area) override {
        area.GetPort().FillRectWith(area.GetBounds(), CFill{kGrey});
        area.GetPort().FillRectWith(kLandmark.OffsetBy(GetContentFrame().GetTopLeft()), CFill{kRed});
    }

    std::function<void(const CMouseEventInfo&)> fOnPress;

protected:
    void OnPrimaryDown(const CMouseEventInfo& press) override {
        // A copy, since the pane may not outlive the drag.
        std::function{fOnPress}(press);
    }
};

struct DragTest : WindowTest {
    /// The screen point at an offset from a DragPane's corner.
    static IntPoint At(int x, int y) {
        return TestWindow::kClientFrame.GetTopLeft() + DragPane::kFrame.GetTopLeft() + IntPoint{x, y};
    }

    void TearDown() override {
        EXPECT_FALSE(CurrentTracker());
        EXPECT_FALSE(::GetCapture());
    }

    TestWindow fWindow;
};

}  // namespace Orvix
