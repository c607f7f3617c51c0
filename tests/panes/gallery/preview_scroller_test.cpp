// The scroller that frames the merge dialog's preview: a zoom pane with both bars, and the zoom and progress combo in
// the gap left of the horizontal bar. Built from the same layout keys as the dialog's.
#include "controls/ranges/scrollbar_control.h"
#include "panes/progress/zoom_panel.h"
#include "panes/progress/zoom_progress_combo.h"
#include "panes/scrolling/scroller.h"
#include "panes/scrolling/zoom_pane.h"
#include "tests/panes/pane_fixture.h"
#include "tests/support/canvas.h"
#include "windows/window/dialog.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Orvix {
namespace {

// The scroller keeps a gap as wide as the combo's default width, and the combo, which states no
// size, is put into that gap. The preview's 512 by 600 is larger than the scroller's 420 by 260,
// so the preview must be fitted to the scroller's pane or it would cover the combo.
constexpr const char* kLayout = R"(
    CDialog(window_features: kWin_CanMove + kWin_CanTarget, margin: 10) {
        CScroller(view_id: 'test/scroller', width: 420, height: 260, view_options: kView_Target,
                  view_binding: kBind_Sizeable, scroller_attributes: kScroller_XBar + kScroller_YBar + kScroller_WellFrame,
                  scroller_gap_left: kZoomCombo_DefaultWidth) {
            CZoomProgressCombo(view_id: 'test/combo', frame_interior: kInterior_ScrollerGapLeft,
                               view_binding: kBind_FixedBottomLeft, in_scroll_gap: true);
            CZoomPane(view_id: 'test/preview', width: 512, height: 600, frame_interior: kInterior_ScrollerPane,
                      view_options: kView_Target + kView_Bullseye + kView_DrawParts + kView_ChunkyScroll,
                      view_binding: kBind_Sizeable + kBind_Scrollable, view_bounds_width: 2000,
                      view_bounds_height: 1500, zoom_min: '0.001', zoom_max: '2.000');
        }
    })";

class PreviewScroller : public PaneTest {
protected:
    PreviewScroller() {
        fDialog.LoadLayoutText(kLayout);
        ActivateAndWait(fDialog);
        Settle();
    }

    // Throws in both cases of failure: a key that was not built is named in the message, and a
    // pane of another type makes the reference cast throw std::bad_cast.
    template <class T>
    T& Find(const char* key) {
        CPane* const pane = fDialog.FindChild(RegisterObjectId(key));
        if (!pane) throw std::runtime_error(std::string{key} + " was not built");
        return dynamic_cast<T&>(*pane);
    }

    // A pane's frame is relative to its parent. The combo, the bar and the preview need not share
    // one, so they are compared in window coordinates.
    IntRect InWindow(const CPane& pane) { return pane.GetParentView()->LocalToWindowRect(pane.GetFrame()); }

    CDialog fDialog{CurrentProcess(), {}, WindowPlacement{kMonitor_Main, {}, {60, 60}}, {}};
};

TEST_F(PreviewScroller, HoldsTheZoomComboInTheGapBesideItsHorizontalBar) {
    auto& scroller = Find<CScroller>("test/scroller");
    auto& combo = Find<CZoomProgressCombo>("test/combo");
    auto* const bar = dynamic_cast<CPane*>(scroller.GetHorizontalBar());
    // Has to be an assertion that ends the test, because the bar is dereferenced below.
    ASSERT_NE(bar, nullptr);

    const IntRect comboFrame = InWindow(combo);
    const IntRect barFrame = InWindow(*bar);
    EXPECT_EQ(comboFrame.GetWidth(), 232);
    // A right edge is exclusive, so equal values mean that the two touch without a gap or an
    // overlap.
    EXPECT_EQ(comboFrame.right, barFrame.left) << "the bar starts where the combo ends";
    EXPECT_EQ(comboFrame.bottom, barFrame.bottom) << "both in the bottom row";
    EXPECT_TRUE(comboFrame.Intersection(InWindow(Find<CZoomPane>("test/preview"))).IsEmpty());

    // Resizing keeps the combo at the bottom left and lets the bar take the new width.
    fDialog.ResizeClientBy({80, 40});
    Settle();
    // Bound to the bottom left, the combo moves down by the 40 pixels of added height and keeps
    // its distance from the left. The bar gets all 80 pixels of added width, since the gap does
    // not grow.
    EXPECT_EQ(InWindow(combo).GetTopLeft(), comboFrame.GetTopLeft() + (IntPoint{0, 40}));
    EXPECT_EQ(InWindow(*bar).GetWidth(), barFrame.GetWidth() + 80);

    TakeScreenshot(fDialog)->KeepForPeople("preview-scroller");
}

}  // namespace
}  // namespace Orvix
