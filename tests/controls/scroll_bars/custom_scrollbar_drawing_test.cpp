#include "controls/scroll_bars/custom_scrollbar.h"

#include "tests/controls/scroll_bars/bar_window.h"

#include <set>

namespace Orvix {
namespace {

/// Each style lying down and upright, in the middle of its range with a page of a fifth.
constexpr const char* kLayout = R"(
    CWindow(placement: place_row, margin: 10, spacing: 10) {
        CPane(placement: place_column, spacing: 10) {
            CCustomScrollbar(width: 150, slider_orientation: kSlider_Horizontal, scrollbar_style: kScrollbarStyle_Default,
                             number_maximum: 100, number_value: 50, scroll_page: 25);
            CCustomScrollbar(width: 150, slider_orientation: kSlider_Horizontal, scrollbar_style: kScrollbarStyle_Outline,
                             number_maximum: 100, number_value: 50, scroll_page: 25);
            CCustomScrollbar(width: 150, slider_orientation: kSlider_Horizontal, scrollbar_style: kScrollbarStyle_Ferrant,
                             number_maximum: 100, number_value: 50, scroll_page: 25);
            CCustomScrollbar(width: 150, slider_orientation: kSlider_Horizontal,
                             scrollbar_style: kScrollbarStyle_FerrantMini, number_maximum: 100, number_value: 50,
                             scroll_page: 25);
        }
        CCustomScrollbar(height: 150, slider_orientation: kSlider_Vertical, scrollbar_style: kScrollbarStyle_Default,
                         number_maximum: 100, number_value: 50, scroll_page: 25);
        CCustomScrollbar(height: 150, slider_orientation: kSlider_Vertical, scrollbar_style: kScrollbarStyle_Outline,
                         number_maximum: 100, number_value: 50, scroll_page: 25);
        CCustomScrollbar(height: 150, slider_orientation: kSlider_Vertical, scrollbar_style: kScrollbarStyle_Ferrant,
                         number_maximum: 100, number_value: 50, scroll_page: 25);
        CCustomScrollbar(height: 150, slider_orientation: kSlider_Vertical, scrollbar_style: kScrollbarStyle_FerrantMini,
                         number_maximum: 100, number_value: 50, scroll_page: 25);
    })";

std::vector<CCustomScrollbar*> BarsOf(const CView& view) {
    std::vector<CCustomScrollbar*> bars;
    for (CPane* child : view.GetChildren()) {
        if (auto* bar = dynamic_cast<CCustomScrollbar*>(child))
            bars.push_back(bar);
        else
            // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): a view has no null child.
            std::ranges::copy(BarsOf(*child), std::back_inserter(bars));
    }
    return bars;
}

using CustomScrollbarDrawing = ControlTest;

TEST_F(CustomScrollbarDrawing, EveryStyleCoversItsBarEnabledAndDisabled) {
    BarWindow window{kLayout};
    const std::vector bars = BarsOf(window);
    ASSERT_EQ(bars.size(), 8u);

    for (const bool enabled : {true, false}) {
        for (CCustomScrollbar* bar : bars) {
            bar->SetEnabled(enabled);
            SCOPED_TRACE(testing::Message() << "style " << bar->GetStyle() << (bar->IsVertical() ? " upright" : "")
                                            << (enabled ? "" : " disabled"));
            const IntRect frame = bar->GetFrame();
            const std::unique_ptr shown = TakeScreenshot(IntRect::At(PointIn(*bar, {}), frame.GetSize()));
            const CScrollbarGeometry parts = bar->GetParts();
            const Canvas::Rgb track = shown->At(parts.GetTrack().GetTopLeft() + IntPoint{1, 1});
            const auto standsOut = [&](const IntRect& rect) {
                for (std::int32_t x = rect.left; x < rect.right; ++x) {
                    for (std::int32_t y = rect.top; y < rect.bottom; ++y)
                        if (shown->At({x, y}) != track) return true;
                }
                return false;
            };
            EXPECT_TRUE(standsOut(parts.GetThumb()));
            EXPECT_TRUE(standsOut(parts.GetDecrementArrow()));
            EXPECT_TRUE(standsOut(parts.GetIncrementArrow()));

            if (bar->GetStyle() == kScrollbarStyle_Ferrant || bar->GetStyle() == kScrollbarStyle_FerrantMini) {
                EXPECT_EQ(shown->Count(CColor{0x00E0E0E0}), 0) << "images cover the grey beneath everywhere";
                std::set<Canvas::Rgb> colors;
                for (std::int32_t x = 0; x < frame.GetWidth(); ++x) {
                    for (std::int32_t y = 0; y < frame.GetHeight(); ++y)
                        colors.insert(shown->At({x, y}));
                }
                EXPECT_GE(colors.size(), 4u) << "track, arrow glyphs, thumb face and edge";
            }
        }
    }
}

}  // namespace
}  // namespace Orvix
