/*
 * Draws sliders into a window and reads single pixels from a screenshot, so that it tests what is
 * seen and not just the computed rectangles. The first test looks at thumb, groove, fill and tick
 * in every listed look and direction. The second counts calls of a fill function to show when the
 * colours are computed anew, and the last uses a bare subclass to show how the base class orders
 * and clips the painting. Pixel offsets such as 6 + 30 assume a small standard slider whose track
 * starts at 6 with one pixel for each value.
 */
#include "tests/controls/sliders/slider_fixture.h"

#include <vector>

namespace Orvix {
namespace {

constexpr CColor kBlack{0xFF000000};
constexpr CColor kWhite{0xFFFFFFFF};

struct Look {
    SliderStyle style;
    ControlSize size;
};
// The first entry must stay the small standard look: both tests that use this table read fixed
// pixel offsets from sliders made with it.
constexpr Look kLooks[] = {{kSlider_Standard, kControlSize_Small},
                           {kSlider_Standard, kControlSize_Large},
                           {kSlider_Block, kControlSize_Small},
                           {kSlider_Tarnhollow, kControlSize_Small}};

class VelmoraLook : public SliderTest {
protected:
    /// Ranging from 0 to 60, so 73 pixels long, at 20 with a tick at 40 and a fill from black to white.
    CVelmoraSlider& AddSlider(IntPoint corner, Look look, ControlOrientation orientation) {
        // The length of 73 is the 61 positions from 0 to 60 plus 12, which gives each value a
        // pixel of its own. A vertical slider has the same two numbers exchanged.
        const std::int32_t thickness = CVelmoraSlider::Thickness(look.style, look.size);
        const bool vertical = SliderDirection::FromOrientation(orientation).vertical;
        const IntPoint size = vertical ? IntPoint{thickness, 73} : IntPoint{73, thickness};
        auto& slider =
            fWindow.Add<CVelmoraSlider>(IntRect::At(corner, size), kView_NoOptions, kBind_FixedTopLeft, CObjID{},
                                        look.style, look.size, orientation, kTicks_OneLoc, 40, 20, 0, 60);
        slider.SetFill({.kind = kSliderFill_GradientRGB, .first = kBlack, .second = kWhite}, Repaint::Later);
        return slider;
    }
};

TEST_F(VelmoraLook, EveryStyleSizeAndDirectionShowsEnabledOrNot) {
    fWindow.SetClientSize({560, 360});
    std::vector<CVelmoraSlider*> sliders;
    // Each row adds eight sliders, the four enabled ones first. The picks by index further down
    // rely on this order: 0 is the first look pointing up and 4 is its disabled twin. Rows are 85
    // pixels apart, so the upright sliders of 73 do not reach the next row.
    for (std::size_t row = 0; row < std::size(kLooks); ++row) {
        for (const bool enabled : {true, false}) {
            const IntPoint corner{10 + (enabled ? 0 : 280), 10 + static_cast<std::int32_t>(row) * 85};
            for (const auto& [offset, orientation] :
                 {std::pair{IntPoint{0, 0}, kControlOrient_Up}, std::pair{IntPoint{0, 40}, kControlOrient_Down},
                  std::pair{IntPoint{100, 0}, kControlOrient_Left},
                  std::pair{IntPoint{140, 0}, kControlOrient_Right}}) {
                CVelmoraSlider& slider = AddSlider(corner + offset, kLooks[row], orientation);
                slider.SetEnabled(enabled);
                sliders.push_back(&slider);
            }
        }
    }
    const std::unique_ptr<Canvas> screen = TakeScreenshot(fWindow);
    screen->KeepForPeople("velmora_sliders");

    const Canvas::Rgb background = screen->At({5, 5});
    for (const CVelmoraSlider* slider : sliders) {
        SCOPED_TRACE(testing::Message() << "style " << slider->GetStyle() << ", size " << slider->GetControlSize()
                                        << ", orientation " << slider->GetOrientation() << ", enabled "
                                        << slider->IsEnabled());
        // The thumb need not fill its rectangle, so a third of the pixels differing from the
        // background is enough.
        const IntRect thumb = slider->LocalToWindowRect(slider->GetThumbRegion(slider->GetThumbPosition()).GetBounds());
        int thumbInk = 0;
        for (std::int32_t y = thumb.top; y < thumb.bottom; ++y) {
            for (std::int32_t x = thumb.left; x < thumb.right; ++x)
                thumbInk += screen->At({x, y}) != background;
        }
        EXPECT_GT(thumbInk, thumb.GetWidth() * thumb.GetHeight() / 3) << "the thumb shows";
        const IntRect groove = slider->LocalToWindowRect(slider->GetTrackRegion().GetBounds());
        // Looks 3 pixels before the far end of the groove and halfway across it. The thumb stands
        // at 20 of 60 and the tick at 40, so neither can be mistaken for the groove there.
        const IntPoint grooveEnd = slider->IsVertical() ? IntPoint{(groove.left + groove.right) / 2, groove.bottom - 3}
                                                        : IntPoint{groove.right - 3, (groove.top + groove.bottom) / 2};
        EXPECT_NE(screen->At(grooveEnd), background) << "the groove shows";
    }

    // The fill is 61 pixels long, from black to white: its middle is grey. A disabled slider shows none.
    const CVelmoraSlider& enabled = *sliders[0];
    const CVelmoraSlider& disabled = *sliders[4];
    // Pixel 30 of 0 to 60 is a fraction of one half, and 127.5 rounds to 128, which is 0x80. The
    // thumb is centred on pixel 20, far enough away not to cover it.
    const IntPoint middle{6 + 30, 6};
    EXPECT_EQ(screen->At(enabled.GetFrame().GetTopLeft() + middle), 0x808080u);
    EXPECT_NE(screen->At(disabled.GetFrame().GetTopLeft() + middle), 0x808080u);
    // A disabled slider shows no tick either: the tick at 40 lies in the thumb's band, beside the groove.
    const IntPoint tick{6 + 40, 1};
    EXPECT_NE(screen->At(enabled.GetFrame().GetTopLeft() + tick), background);
    EXPECT_EQ(screen->At(disabled.GetFrame().GetTopLeft() + tick), background);
}

TEST_F(VelmoraLook, TheFillIsComputedOncePerChangeOfFill) {
    // The function captures nothing, so its count has to be static; the brightness reaches it
    // through the context pointer instead.
    static int computed = 0;
    const SliderFillFunction counting = [](double fraction, const CVelmoraSlider&, void* context) -> RGBLevels {
        ++computed;
        const auto level = static_cast<std::uint8_t>(fraction * *static_cast<int*>(context));
        return {level, level, level};
    };
    int brightest = 255;
    CVelmoraSlider& slider = AddSlider({20, 20}, kLooks[0], kControlOrient_Default);
    slider.SetFill({.kind = kSliderFill_Custom, .function = counting, .context = &brightest}, Repaint::Later);
    Settle();
    // The first painting fills all 61 pixels, including those that the thumb hides. That is why
    // the thumb can move later without another call.
    EXPECT_EQ(computed, 61) << "a colour for each pixel of the fill";

    // Moves the thumb and removes the tick. Both call for painting, but neither changes the fill,
    // so the count must stand still.
    slider.SetValue(30);
    slider.SetTick(kTicks_None, 0, Repaint::Now);
    Settle();
    EXPECT_EQ(computed, 61);

    // The same function with the same context counts as no change, even though a repaint is asked
    // for at once.
    slider.SetFillFunction(counting, &brightest, Repaint::Now);
    Settle();
    EXPECT_EQ(computed, 61) << "the same fill";

    // The slider cannot see that the number behind the context pointer has changed, so whoever
    // changes it must call InvalidateFill. That brings a second full run: 61 + 61 = 122.
    brightest = 100;
    slider.InvalidateFill();
    Settle();
    EXPECT_EQ(computed, 122);
    // The last pixel of the fill has the fraction 1, so it shows the full new brightness: 100 is
    // 0x64.
    EXPECT_EQ(TakeScreenshot(fWindow)->At(slider.GetFrame().GetTopLeft() + IntPoint{6 + 60, 6}), 0x646464u);

    // A solid colour does without the function, so the count stays at 122 after this painting too.
    slider.SetFill({.kind = kSliderFill_SolidRGB, .first = CColor{0xFF102030}}, Repaint::Now);
    EXPECT_EQ(TakeScreenshot(fWindow)->At(slider.GetFrame().GetTopLeft() + IntPoint{6 + 10, 6}), 0x102030u);
    EXPECT_EQ(computed, 122);
}

/// The least slider that a subclass can make: a red thumb 5 pixels wide on a green groove 4 pixels high. Each part
/// paints all of the slider, so that only the clip keeps it to its place.
class PlainSlider final : public CCustomSlider {
public:
    static constexpr CColor kRed{0xFF0000};
    static constexpr CColor kGreen{0x00FF00};

    explicit PlainSlider(CView& parent)
        : CCustomSlider(parent, {20, 20, 120, 30}, kView_NoOptions, kBind_FixedTopLeft, {}, kControlSize_Small,
                        kControlOrient_Default, 50, 0, 100) {
        SetDrawBuffer(true);
    }

    // The frame is 100 by 10 pixels and the value 50 of 0 to 100, so the thumb is centred at 10 +
    // 40 = 50. All these coordinates are the slider's own; the test adds the frame's corner of 20
    // to look them up in the window.
    TrackRange GetTrackRange() const override { return {10, 90}; }
    CRegion GetTrackRegion() const override { return CRegion{IntRect{5, 3, 95, 7}}; }
    CRegion GetThumbRegion(std::int32_t position) const override {
        // The right edge is excluded, so this is 5 pixels wide with the position in the middle.
        return CRegion{IntRect{position - 2, 0, position + 3, 10}};
    }

protected:
    void DrawThumb(const CDrawArea& area, std::int32_t) override {
        area.GetPort().FillRectWith(GetBounds(), CFill{kRed});
    }
    void DrawTrack(const CDrawArea& area) override { area.GetPort().FillRectWith(GetBounds(), CFill{kGreen}); }
};

using CustomSlider = SliderTest;

TEST_F(CustomSlider, DrawsTheThumbThenTheGrooveOutsideItThenTheBackground) {
    const PlainSlider& slider = fWindow.Add<PlainSlider>();
    EXPECT_EQ(slider.GetThumbPosition(), 50);
    const std::unique_ptr<Canvas> screen = TakeScreenshot(fWindow);
    // The thumb keeps all of its 50 pixels, although the groove paints over the whole slider. The
    // groove's 360 lose the 20 that lie under the thumb, so each pixel is painted by one part
    // only.
    EXPECT_EQ(screen->Count(PlainSlider::kRed), 5 * 10);
    EXPECT_EQ(screen->Count(PlainSlider::kGreen), 90 * 4 - 5 * 4);
    EXPECT_EQ(screen->At({20 + 50, 20 + 1}), Canvas::ToRgb(PlainSlider::kRed));
    // Pixel 46 is in the groove, just before the thumb that begins at 48. The point (1, 1) checked
    // after it lies outside both regions, so neither part may have coloured it.
    EXPECT_EQ(screen->At({20 + 46, 20 + 5}), Canvas::ToRgb(PlainSlider::kGreen));
    EXPECT_EQ(screen->At({20 + 1, 20 + 1}), screen->At({5, 5})) << "the window's own back fill";
}

}  // namespace
}  // namespace Orvix
