#include "windows/size_box/size_box.h"

#include "core/geometry/native_geometry.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "drawing/theme/visual_style.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/property_readers.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/tracking/live_resizer.h"
#include "windows/window/window.h"

namespace Orvix {

CSizeBox::CSizeBox(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                   SizeBoxStyle style)
    : CPane(parent, frame, options | kView_InvalidOnActivate, binding, id), fStyle(style) {}

CSizeBox::CSizeBox(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context), fStyle{.live = ReadSizeLive(context, false), .filler = ReadSizeFiller(context, false)} {
    // The grip comes and goes with the window's activation.
    SetInvalidOnActivate(true);
}

void CSizeBox::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    attributes.width = attributes.width.value_or(kSize.x);
    attributes.height = attributes.height.value_or(kSize.y);
    CPane::MeasureForLayout(root, context);
}

bool CSizeBox::CanResize() const {
    const CWindow* const window = GetWindow();
    return window && !window->IsZoomed() && IsActive() && IsEnabled() && IsNormalSize();
}

void CSizeBox::OnDraw(const CDrawArea& area) {
    CSystemPort& port = area.GetPort();
    const IntRect frame = GetContentFrame();
    const CVisualStyle style = CVisualStyle::Open(GetContext()->GetWindowHandle(), VSCLASS_SCROLLBAR);
    if (HasGrip() && !style.IsOpen()) {
        RECT native = ToNative(frame);
        ::DrawFrameControl(port.ResetDrawingState(), &native, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
        return;
    }
    port.FillRectWith(frame, GetBackFill().fill);
    if (HasGrip()) style.DrawBackground(port.ResetDrawingState(), SBP_SIZEBOX, SZB_RIGHTALIGN, frame);
}

void CSizeBox::AdjustCursor(const CEventInfo& /*event*/) {
    (HasGrip() ? GetSizeBoxCursor() : GetArrowCursor()).Show();
}

void CSizeBox::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!HasGrip()) return;

    const WeakRef self{this};
    PassUpCommand(CCommandMessage{this, kMessage_SizeBoxBegin});
    if (!self || !GetWindow()) return;

    CMouseEventInfo press = event;
    press.fPoint = LocalToGlobal(event.fPoint);
    CLiveResizer{*GetWindow()}.Run(press);
    if (self) PassUpCommand(CCommandMessage{this, kMessage_SizeBoxEnd});
}

}  // namespace Orvix
