#include "panes/progress/progress_bar.h"

#include "core/base/numbers.h"
#include "core/time/clock.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "drawing/values/fill.h"
#include "layout/building/view_build_context.h"

#include <algorithm>

namespace Orvix {
namespace {

/// A band four pixels wide that falls to the left.
constexpr Pattern kStripeBand{{0x87, 0xC3, 0xE1, 0xF0, 0x78, 0x3C, 0x1E, 0x0F}};

}  // namespace

CProgressBar::CProgressBar(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context), fAutoHide(context.GetBool("progress_auto_hide", false)), fLastStepTime(GetTickTime()) {}

CProgressBar::CProgressBar(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                           bool autoHide)
    : CPane(parent, frame, options | kView_InvalidOnActivate, binding, id),
      fAutoHide(autoHide),
      fLastStepTime(GetTickTime()) {}

Pattern CProgressBar::GetStripePattern(std::uint32_t phase) {
    Pattern pattern{};
    for (std::uint32_t row = 0; row < kPatternSize; ++row) {
        pattern.rows[row] = kStripeBand.rows[(row + phase) % kStripePhases];
    }
    return pattern;
}

void CProgressBar::ApplyValue(double fraction, Repaint when) {
    const double value = std::min(fraction, 1.0);
    const double previous = fValue;
    bool stepped = false;
    if (previous < 0 && value < 0) {
        const double now = GetTickTime();
        if (now - fLastStepTime > kStripeSeconds) {
            ++fStripePhase;
            fLastStepTime = now;
            stepped = true;
        }
    }
    fValue = value;
    if (value == previous && !stepped) return;
    Update(previous, value, when);
}

void CProgressBar::Update(double previous, double value, Repaint when) {
    if (fAutoHide && (previous >= 1.0 || value >= 1.0)) {
        RedrawOwn(when);
    } else {
        RedrawOwnRegion(GetBarRegion(), when);
    }
}

void CProgressBar::OnDraw(const CDrawArea& area) {
    if (IsHidden()) {
        DrawUnderlay(area);
        return;
    }
    const CRegion bar = GetBarRegion();
    const CRegion outside = area.GetRegion() - bar;
    if (!outside.IsEmpty()) DrawOutside(CDrawArea{area.GetPort(), outside});
    const CRegion inside = area.GetRegion() & bar;
    if (!inside.IsEmpty()) DrawBar(CDrawArea{area.GetPort(), inside});
}

void CProgressBar::DrawBar(const CDrawArea& area) {
    PaintBar(area.GetPort(), GetBounds(), TheDrawTools()->GetContentFill());
}

void CProgressBar::PaintBar(CSystemPort& port, const IntRect& frame, const CFill& track) const {
    CDrawTools& tools = *TheDrawTools();
    if (fValue < 0) {
        CFill stripes{GetStripePattern(fStripePhase)};
        stripes.SetColor(tools.GetSelectionColor());
        port.FillRectWith(frame, stripes);
        return;
    }
    const auto done = static_cast<std::int32_t>(RoundHalfAwayFromZero(frame.GetWidth() * fValue));
    const IntRect filled{frame.left, frame.top, frame.left + done, frame.bottom};
    const IntRect rest{frame.left + done, frame.top, frame.right, frame.bottom};
    if (!filled.IsEmpty()) port.FillRectWith(filled, tools.GetSelectionFill());
    if (!rest.IsEmpty()) port.FillRectWith(rest, track);
}

}  // namespace Orvix
