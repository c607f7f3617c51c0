/*
 * Stores where the frame has placed a case's tab, and ties the case's hover tip to that tab.
 */
#include "panes/frames/tabbed_pane.h"

#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "windows/tips/tip.h"

namespace Orvix {

CTabbedPane::CTabbedPane(CView& parent, const CViewBuildContext& context)
    : CCasePane(parent, context), fIcon(ReadIcon(context)) {
    if (!FindTip(TipKind::Hover) && !FindTip(TipKind::HoverEnabled) && !FindTip(TipKind::HoverDisabled))
        UseTitleAsTip();
}

void CTabbedPane::UseTitleAsTip() {
    DeleteTips();
    AddTip(GetTitle(), TipKind::Hover);
}

// Putting a tab back only sets the flag; the pane itself stays hidden until it is shown
// separately.
void CTabbedPane::SetShownInStrip(bool shown) {
    fShownInStrip = shown;
    if (!shown) Hide();
}

void CTabbedPane::SetTabPlace(const IntRect& rect, const IntRect& hit) {
    fTabRect = rect;
    fTabRegion.SetRect(hit);
}

void CTabbedPane::ShowHoverTip(const CEventInfo&) {
    CTip::HideCurrent();
}

// The tab's place is kept in the frame's coordinates, hence the conversion to the pane's own.
IntRect CTabbedPane::GetTipRect(const CTip&) const {
    return ParentToLocalRect(fTabRect);
}

}  // namespace Orvix
