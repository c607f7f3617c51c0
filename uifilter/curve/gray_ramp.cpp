/*
 * Paints a grey gradient line by line along the pane's longer side and, when the layout asks for
 * it, a swap image at the top centre. Painting and hit testing share one rectangle, kept relative
 * to the content frame. A click inside it only passes a message up; the gradient turns round when
 * ToggleReversed is called.
 */
#include "uifilter/curve/gray_ramp.h"

#include "core/messages/value_message.h"
#include "drawing/ports/system_port.h"
#include "drawing/regions/draw_area.h"
#include "drawing/values/pen.h"
#include "layout/building/view_build_context.h"

#include <algorithm>

namespace Project {

using namespace Orvix;

namespace {

constexpr const char* kSwapImage = "SwapAxisR.png";
constexpr const char* kSwapImageReversed = "SwapAxisL.png";

CResourceImage LoadIf(bool wanted, const char* name) {
    return wanted ? CResourceImage::LoadFromResource(name) : CResourceImage{};
}

}  // namespace

// fSwitchControl must stay declared before the two images: members are initialised in declaration
// order, and both LoadIf calls read it.
CGrayRamp::CGrayRamp(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context),
      fSwitchControl(context.GetBool("switch_control", false)),
      fNormalImage(LoadIf(fSwitchControl, kSwapImage)),
      fReversedImage(LoadIf(fSwitchControl, kSwapImageReversed)) {}

void CGrayRamp::ToggleReversed() {
    fReversed = !fReversed;
    // Both the gradient and the choice of swap image depend on the flag, so the whole pane is
    // repainted.
    InvalidateWhole();
}

IntRect CGrayRamp::GetSwapButtonRect() const {
    if (!fSwitchControl) return {};
    const IntPoint size = fNormalImage.GetSize();
    // A 20 wide image in a 100 wide frame starts at 50 - 10 = 40 and ends at 60.
    const std::int32_t left = GetContentFrame().GetWidth() / 2 - size.x / 2;
    return IntRect{left, 0, left + size.x, size.y};
}

void CGrayRamp::DrawGradient(CSystemPort& port, const IntRect& frame) const {
    const std::int32_t h = frame.GetHeight();
    const std::int32_t w = frame.GetWidth();
    const std::int32_t n = std::max(h, w);
    if (n <= 0) return;
    const double step = 255.0 / n;
    double level = 0.0;
    for (std::int32_t i = 0; i < n; ++i, level += step) {
        const auto grey = static_cast<std::uint8_t>(std::clamp(static_cast<int>(level + 0.5), 0, 255));
        const std::uint8_t shown = fReversed ? static_cast<std::uint8_t>(255 - grey) : grey;
        const CPen pen{CColor{shown, shown, shown}, 1};
        // A tall ramp is filled from its bottom row upwards; a square one counts as horizontal.
        if (h > w) {
            const IntPoint from = frame.GetTopLeft() + IntPoint{0, h - 1 - i};
            port.DrawLineWith(from, from + IntPoint{w - 1, 0}, pen);
        } else {
            const IntPoint from = frame.GetTopLeft() + IntPoint{i, 0};
            port.DrawLineWith(from, from + IntPoint{0, h}, pen);
        }
    }
}

void CGrayRamp::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    const IntRect frame = GetContentFrame();
    DrawGradient(port, frame);
    if (!fSwitchControl) return;
    const CResourceImage& image = fReversed ? fReversedImage : fNormalImage;
    if (!image.IsEmpty()) port.DrawImageAt(image, frame.GetTopLeft() + GetSwapButtonRect().GetTopLeft());
}

void CGrayRamp::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!fSwitchControl) return;
    const IntPoint point = TruncToIntPoint(event.fPoint) - GetContentFrame().GetTopLeft();
    if (!GetSwapButtonRect().Contains(point)) return;
    PassUpValue(CValueMessage{this, event.fModifiers, event.fTime, GetId(), ChangeKind::Changed});
}

}  // namespace Project
