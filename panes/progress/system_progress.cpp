#include "panes/progress/system_progress.h"

#include "core/geometry/insets.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"

namespace Orvix {
namespace {

constexpr std::int32_t kBarInset = 2;

}  // namespace

void CSystemProgress::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    attributes.width = attributes.width.value_or(kPreferredSize.x);
    attributes.height = attributes.height.value_or(kPreferredSize.y);
    CPane::MeasureForLayout(root, context);
}

CRegion CSystemProgress::GetBarRegion() const {
    return CRegion{GetBounds().InsetBy(kBarInset, kBarInset)};
}

void CSystemProgress::DrawBar(const CDrawArea& area) {
    PaintBar(area.GetPort(), GetBounds().InsetBy(kBarInset, kBarInset), TheDrawTools()->GetBackgroundFill());
}

void CSystemProgress::DrawOutside(const CDrawArea& area) {
    CDrawTools& tools = *TheDrawTools();
    CSystemPort& port = area.GetPort();
    const IntRect frame = GetBounds();
    const CFill& shadow = tools.GetShadowFill();
    const CFill& highlight = tools.GetHighlightFill();
    port.FrameSides(frame, Insets::Uniform(1),
                    {.left = &shadow, .top = &shadow, .right = &highlight, .bottom = &highlight});
    port.FillFrame(frame.InsetBy(1, 1), Insets::Uniform(1), tools.GetFaceFill());
}

}  // namespace Orvix
