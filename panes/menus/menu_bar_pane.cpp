#include "panes/menus/menu_bar_pane.h"

#include "core/base/scope_exit.h"
#include "drawing/graphics/frame_graphic.h"
#include "drawing/ports/system_port.h"
#include "drawing/regions/draw_area.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "panes/menus/menu_bar.h"
#include "windows/cursors/cursor.h"
#include "windows/cursors/standard_cursors.h"

namespace Orvix {
namespace {

constexpr IntPoint kDefaultSize{100, 23};

}  // namespace

CMenuBarPane::CMenuBarPane(CView& parent, const CViewBuildContext& context)
    : CPane(parent, context), fFont(ReadMenuBarFont(context)) {}

CMenuBarPane::CMenuBarPane(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                           const CFont& font)
    : CPane(parent, frame, options, binding, id), fFont(font) {}

void CMenuBarPane::MeasureForLayout(CView& root, CViewBuildContext& context) {
    LayoutAttributes& attributes = context.GetAttributes();
    attributes.width = attributes.width.value_or(kDefaultSize.x);
    attributes.height = attributes.height.value_or(kDefaultSize.y);
    CPane::MeasureForLayout(root, context);
}

void CMenuBarPane::SetMenuBar(CMenuBar* menuBar, Repaint when) {
    if (menuBar == fMenuBar) return;
    fMenuBar = menuBar;
    fLaidOut = false;
    Redraw(when);
}

void CMenuBarPane::InvalidateLayout() {
    fLaidOut = false;
    Redraw(Repaint::Later);
}

// ---- Where the titles lie ----

bool CMenuBarPane::IsLaidOut() const {
    // A menu appended since the titles were measured has no extent yet.
    return fLaidOut && fExtents.size() == (fMenuBar ? fMenuBar->CountMenus() : 0);
}

void CMenuBarPane::Layout(bool force) {
    if (!force && IsLaidOut()) return;
    CSystemPort& port = GetPort();
    const CFontInfo metrics = port.GetFontInfo(fFont);
    fTextHeight = metrics.ascent + metrics.descent;
    fPad = port.MeasureTextWith("0", fFont);
    fStartX = 2 * fPad;
    fTextTop = (GetBoundsHeight() - fTextHeight) / 2;
    fExtents.clear();
    if (fMenuBar) {
        std::int32_t x = fStartX;
        for (std::size_t index = 0; index < fMenuBar->CountMenus(); ++index) {
            const std::int32_t width = port.MeasureTextWith(fMenuBar->GetMenu(index).GetText(), fFont);
            fExtents.push_back({x, width});
            x += width + 2 * fPad;
        }
    }
    fLaidOut = true;
}

IntRect CMenuBarPane::GetTextRect(std::size_t index) const {
    const IntRect bounds = GetBounds();
    if (index >= fExtents.size()) return {bounds.left, bounds.top, bounds.left, bounds.top};
    const TitleExtent& extent = fExtents[index];
    const std::int32_t left = bounds.left + extent.x;
    const std::int32_t top = bounds.top + fTextTop;
    return {left, top, left + extent.width, top + fTextHeight};
}

IntRect CMenuBarPane::GetTitleFrame(std::size_t index) const {
    const IntRect text = GetTextRect(index);
    const IntRect bounds = GetBounds();
    return {text.left - fPad, bounds.top, text.right + fPad, bounds.bottom};
}

std::int32_t CMenuBarPane::HitTest(const CEventInfo& event) {
    Layout(false);
    const IntPoint point = FloorToIntPoint(event.fPoint);
    for (std::size_t index = 0; index < fExtents.size(); ++index) {
        if (GetTitleFrame(index).Contains(point)) return static_cast<std::int32_t>(index);
    }
    return -1;
}

// ---- State ----

void CMenuBarPane::RedrawTitle(std::int32_t index, Repaint when) {
    if (index < 0 || !IsVisible()) return;
    RedrawRegion(CRegion{GetTitleFrame(static_cast<std::size_t>(index))}, when);
}

void CMenuBarPane::SetHotAndOpen(HotAndOpen state, Repaint when) {
    const HotAndOpen before = std::exchange(fState, state);
    if (before.hot != state.hot) {
        RedrawTitle(before.hot, when);
        RedrawTitle(state.hot, when);
    }
    if (before.open != state.open) {
        RedrawTitle(before.open, when);
        RedrawTitle(state.open, when);
    }
}

void CMenuBarPane::ClearHot() {
    SetHotAndOpen({-1, fState.open}, Repaint::Now);
}

void CMenuBarPane::TrackHot(const CEventInfo& event) {
    const std::int32_t index = HitTest(event);
    if (index < 0) return ClearHot();
    SetHotAndOpen({index, fState.open}, Repaint::Now);
}

// ---- The mouse ----

void CMenuBarPane::OnMouseEnter(const CEventInfo& event) {
    Layout(false);
    TrackHot(event);
}

void CMenuBarPane::OnMouseMoved(const CEventInfo& event) {
    Layout(false);
    TrackHot(event);
}

void CMenuBarPane::OnMouseLeave() {
    Layout(false);
    ClearHot();
}

void CMenuBarPane::AdjustCursor(const CEventInfo&) {
    Layout(false);
    GetArrowCursor().Show();
}

void CMenuBarPane::OpenMenuAt(const CMouseEventInfo& event) {
    Layout(false);
    if (!IsActive() || !IsEnabled() || !fMenuBar) return;
    const std::int32_t index = HitTest(event);
    if (index < 0 || static_cast<std::size_t>(index) >= fMenuBar->CountMenus()) return;
    CMenu& menu = fMenuBar->GetMenu(static_cast<std::size_t>(index));
    if (menu.ClosedSince(event.fTime)) return;

    CMouseEventInfo atAnchor = event;
    const IntRect frame = GetTitleFrame(static_cast<std::size_t>(index));
    atAnchor.fPoint = RealPointFromInt(LocalToGlobalPoint({frame.left, frame.bottom + 1}));
    const std::int32_t openBefore = fState.open;
    SetHotAndOpen({fState.hot, index}, Repaint::Now);
    // The command may delete the pane, or throw: the title must not stay sunk.
    const WeakRef<CMessenger> self{this};
    const ScopeExit restore{[&]() noexcept {
        if (self) SetHotAndOpen({-1, openBefore}, Repaint::Now);
    }};
    menu.TrackPopup(GetTarget(), atAnchor, 0, 0);
}

// ---- Drawing ----

BackFill CMenuBarPane::GetBackFill() const {
    return {TheDrawTools()->GetBackgroundFill(), {0, 0}};
}

void CMenuBarPane::OnDraw(const CDrawArea& area) {
    Layout(false);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): erases with the back fill, where a pane draws what lies beneath.
    CView::OnDraw(area);
    if (!fMenuBar) return;
    CSystemPort& port = area.GetPort();
    const bool active = IsActive() && IsEnabled();
    for (std::size_t index = 0; index < fExtents.size(); ++index)
        DrawTitle(port, index, active);
}

void CMenuBarPane::DrawTitle(CSystemPort& port, std::size_t index, bool active) {
    const CMenu& menu = fMenuBar->GetMenu(index);
    const auto signedIndex = static_cast<std::int32_t>(index);
    const TitleExtent& extent = fExtents[index];
    const IntRect bounds = GetBounds();
    const IntRect around{bounds.left + extent.x - fPad, bounds.top + 1, bounds.left + extent.x + extent.width + fPad,
                         bounds.bottom - 1};
    IntRect text = GetTextRect(index);
    const bool open = active && signedIndex == fState.open;
    if (open) {
        port.Draw(CFrameGraphic{around, kFrameIn3D});
        text = text.OffsetBy({1, 1});
    } else if (active && signedIndex == fState.hot) {
        port.Draw(CFrameGraphic{around, kFrameOut3D});
    }
    const bool dimmed = !open && (!active || !menu.IsEnabled());
    port.DrawTextInRectWith(menu.GetText(), text, fFont, kAlign_Left, kAlign_Top,
                            dimmed ? kText_Disabled : TextFlags{});
}

}  // namespace Orvix
