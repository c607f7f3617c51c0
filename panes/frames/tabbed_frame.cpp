/*
 * Draws a strip of tabs above the contents of a switch pane and handles the mouse in it. Tab
 * places are computed lazily by LayoutTabs, which hit testing and drawing both call first, and are
 * stored in the tabs themselves. A press goes from OnPrimaryDown to either a tab or the options
 * menu button of the current tab. Selecting a tab reports up the chain and may thereby destroy the
 * frame, so code that continues after it holds weak references.
 */
#include "panes/frames/tabbed_frame.h"

#include "core/base/scope_exit.h"
#include "core/errors/guard.h"
#include "drawing/ports/port_state.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "layout/building/view_build_context.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/property_readers.h"
#include "layout/vocabulary/pane_constants.h"
#include "panes/frames/tabbed_pane.h"
#include "panes/menus/menu.h"
#include "windows/tips/tip.h"
#include "windows/tracking/view_tracker.h"

namespace Orvix {
namespace {

/// The sides of the frame rectangle, and of the interior within it.
constexpr std::int32_t kFrameInset = 1;
constexpr std::int32_t kOptionsWidth = 18;
/// Of the options button of text tabs, and of the part of the strip where icon tabs lie.
constexpr std::int32_t kTextOptionsHeight = 16;
constexpr std::int32_t kIconTabsHeight = 25;

TabMetrics MetricsFor(std::int32_t style, CSystemPort& port, const CFont& labelFont) {
    if (style != kTabStyle_IconBar) return TabMetrics::ForTextTabs();
    const CFontInfo info = port.GetFontInfo(labelFont);
    // Only icon tabs depend on the font: an ascent of 10 and a descent of 3 give a strip 13 + 30 =
    // 43 pixels high.
    return TabMetrics::ForIconTabs(info.ascent + info.descent);
}

void FillIfUnset(LayoutAttributes::Pixels& value, std::int32_t fallback) {
    if (!value) value = fallback;
}

}  // namespace

CTabbedFrame::CTabbedFrame(CView& parent, const CViewBuildContext& context)
    : CSwitchPane(parent, context), fLabelFont(ReadLabelFont(context)), fBoldLabelFont(ReadBoldLabelFont(context)) {
    // The metrics need the label font, which the initializer list has already read.
    fMetrics = MetricsFor(ReadTabStyle(context, kTabStyle_Default), GetPort(), fLabelFont);
    SetDrawBuffer(true);
}

void CTabbedFrame::MeasureForLayout(CView& root, CViewBuildContext& context) {
    const std::int32_t h =
        MetricsFor(ReadTabStyle(context, kTabStyle_Default), root.GetPort(), ReadLabelFont(context)).stripHeight;
    // One pixel from the bounds to the frame rectangle and one more from there to the interior.
    constexpr std::int32_t kSide = 2 * kFrameInset;
    LayoutAttributes& attributes = context.GetAttributes();
    FillIfUnset(attributes.width, 2 * kSide);
    // For text tabs, whose strip is 16 high, this gives 16 + 4 = 20, just the strip and the edges
    // with no room for contents.
    FillIfUnset(attributes.height, h + 2 * kSide);
    // A margin for all sides, or one for a pair of sides, takes precedence, so single sides are
    // filled in only where neither was given.
    if (!attributes.margin) {
        if (!attributes.marginWidth) {
            FillIfUnset(attributes.marginLeft, kSide);
            FillIfUnset(attributes.marginRight, kSide);
        }
        if (!attributes.marginHeight) {
            // This has to agree with GetConvertedContentFrame: for text tabs both put the interior
            // 18 pixels below the top of the bounds.
            FillIfUnset(attributes.marginTop, h + kSide);
            FillIfUnset(attributes.marginBottom, kSide);
        }
    }
    CPane::MeasureForLayout(root, context);
}

// ---- Tabs ----

std::size_t CTabbedFrame::CountShownTabs() const {
    std::size_t count = 0;
    for (std::size_t index = 1; index <= CountTabs(); ++index) {
        // TabAt gives null for a case that is no tabbed pane, and such a case is not counted.
        if (const CTabbedPane* tab = TabAt(index); tab && tab->IsShownInStrip()) ++count;
    }
    return count;
}

CTabbedPane* CTabbedFrame::TabAt(std::size_t displayIndex) const {
    return dynamic_cast<CTabbedPane*>(CaseAtDisplayIndex(displayIndex));
}

CTabbedPane* CTabbedFrame::GetCurrentTab() const {
    return dynamic_cast<CTabbedPane*>(GetCurrentCase());
}

IntRect CTabbedFrame::GetFrameRect() const {
    return GetBounds().InsetBy(kFrameInset, kFrameInset);
}

IntRect CTabbedFrame::GetStripRect() const {
    return GetTabStrip(GetFrameRect(), fMetrics);
}

IntRect CTabbedFrame::GetOptionsRect() const {
    const IntRect f = GetFrameRect();
    // With icon tabs the button sits below the tabs, in the part of the strip that holds the
    // label: for a strip of 43 it spans 25 to 42 from the frame's top. With text tabs it shares
    // the row with the tabs.
    if (fMetrics.icons)
        return {f.right - kOptionsWidth, f.top + kIconTabsHeight, f.right, f.top + fMetrics.stripHeight - 1};
    return {f.right - kOptionsWidth, f.top, f.right, f.top + kTextOptionsHeight};
}

IntRect CTabbedFrame::GetConvertedContentFrame(InteriorKind) const {
    const IntRect f = GetFrameRect();
    return {f.left + kFrameInset, f.top + fMetrics.stripHeight + kFrameInset, f.right - kFrameInset,
            f.bottom - kFrameInset};
}

void CTabbedFrame::SelectTabById(CObjID id) {
    // Selecting the current tab again neither repaints nor reports.
    if (id == GetCurrentId()) return;
    SelectCaseById(id);
    InvalidateWhole();
    // The report goes out last, when the new case is shown and current. A receiver may dispose of
    // this frame, so nothing here may touch it afterwards.
    PassUpValue(CValueMessage{this, GetId(), ChangeKind::Changed});
}

void CTabbedFrame::SelectTabAt(std::size_t displayIndex) {
    SelectTabById(GetCaseIdAt(displayIndex));
}

void CTabbedFrame::SelectTab(CTabbedPane* tab) {
    if (tab) {
        SelectTabById(tab->GetId());
    } else {
        // Unlike the other branch, clearing the selection this way sends no report.
        SelectCaseAtDisplayIndex(0);
        InvalidateWhole();
    }
}

void CTabbedFrame::ShowTabById(CObjID id, bool shown) {
    ShowTab(dynamic_cast<CTabbedPane*>(FindCase(id)), shown);
}

void CTabbedFrame::ShowTabAt(std::size_t displayIndex, bool shown) {
    ShowTab(TabAt(displayIndex), shown);
}

void CTabbedFrame::ShowTab(CTabbedPane* tab, bool shown) {
    // A null tab, as the callers pass on for an unknown id or index, ends here.
    if (!tab || tab->IsShownInStrip() == shown) return;
    if (!shown && tab == GetCurrentTab()) {
        const std::size_t current = GetCurrentTabIndex();
        const auto isShown = [this](std::size_t index) {
            const CTabbedPane* other = TabAt(index);
            return other && other->IsShownInStrip();
        };
        // The nearest shown tab to the left is preferred, then the nearest to the right. With tab
        // 3 of 4 current and tab 2 hidden, tab 1 is taken; if that is hidden too, tab 4. The value
        // stays 0 when no other tab is shown, and then no tab is selected.
        std::size_t neighbour = 0;
        for (std::size_t index = current - 1; index >= 1 && !neighbour; --index) {
            if (isShown(index)) neighbour = index;
        }
        for (std::size_t index = current + 1; index <= CountTabs() && !neighbour; ++index) {
            if (isShown(index)) neighbour = index;
        }
        // Selecting the neighbour sends a report, and its receiver may dispose of the tab that is
        // being hidden.
        const WeakRef<CTabbedPane> kept{tab};
        SelectTabAt(neighbour);
        if (!kept) return;
    }
    tab->SetShownInStrip(shown);
    // The frame rectangle stays the same, and that is all LayoutTabs compares, so the old places
    // must be discarded explicitly.
    InvalidateTabLayout();
    InvalidateWhole();
}

void CTabbedFrame::LayoutTabs() {
    const IntRect frame = GetFrameRect();
    // Places are recomputed only when the frame rectangle differs. A changed title or set of shown
    // tabs goes unnoticed by this test and needs InvalidateTabLayout.
    if (fLaidOut == frame) return;
    fLaidOut = frame;
    std::vector<CTabbedPane*> shown;
    std::vector<std::int32_t> widths;
    for (std::size_t index = 1; index <= CountTabs(); ++index) {
        CTabbedPane* const tab = TabAt(index);
        if (!tab || !tab->IsShownInStrip()) continue;
        shown.push_back(tab);
        // One width per shown tab is required even where icon tabs ignore it, so that places[i]
        // belongs to shown[i] below. Text titles 40 and 60 wide give tabs 77 and 97 wide; the
        // second starts 77 - 24 = 53 pixels after the first when all fit.
        widths.push_back(fMetrics.icons ? 0 : GetPort().MeasureTextWith(tab->GetTitle(), fBoldLabelFont));
    }
    const std::vector<TabPlace> places = LayOutTabs(frame, fMetrics, widths);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetTabPlace(places[i].rect, places[i].hit);
}

CTabbedPane* CTabbedFrame::TabAtPoint(RealPoint point) {
    const IntPoint at = FloorToIntPoint(point);
    const IntRect frame = GetFrameRect();
    // For icon tabs the band stops above the label and the options button, which are part of the
    // strip but not of any tab.
    const IntRect band{frame.left, frame.top, frame.right,
                       frame.top + (fMetrics.icons ? kIconTabsHeight : fMetrics.stripHeight)};
    if (!band.Contains(at) || CountTabs() == 0) return nullptr;
    // The tab regions tested below come from the layout, which may be out of date until this call.
    LayoutTabs();
    const auto hits = [&](std::size_t index) -> CTabbedPane* {
        CTabbedPane* const tab = TabAt(index);
        return tab && tab->IsShownInStrip() && tab->GetTabRegion().ContainsPoint(at) ? tab : nullptr;
    };
    CTabbedPane* const current = GetCurrentTab();
    if (!current || !current->IsShownInStrip()) {
        for (std::size_t index = 1; index <= CountTabs(); ++index) {
            if (CTabbedPane* tab = hits(index)) return tab;
        }
        return nullptr;
    }
    // The current tab lies in front of the others, and each tab in front of those farther from it.
    const std::size_t currentIndex = GetCurrentTabIndex();
    if (CTabbedPane* tab = hits(currentIndex)) return tab;
    // Text tabs overlap, so the order decides which one gets a point in two of them. With tab 3 of
    // 4 current the order is 3, 2, 1, 4. The index is unsigned, and the loop ends on reaching 0
    // before it could wrap.
    for (std::size_t index = currentIndex - 1; index >= 1; --index) {
        if (CTabbedPane* tab = hits(index)) return tab;
    }
    for (std::size_t index = currentIndex + 1; index <= CountTabs(); ++index) {
        if (CTabbedPane* tab = hits(index)) return tab;
    }
    return nullptr;
}

// ---- Hover and press ----

void CTabbedFrame::RedrawStrip(Repaint when) {
    if (IsVisible()) RedrawOwnRegion(CRegion{GetStripRect()}, when);
}

void CTabbedFrame::SetHoverIndex(std::size_t displayIndex, Repaint when) {
    // Mouse moves within the same tab arrive here repeatedly and must not repaint the strip each
    // time.
    if (displayIndex == fHoverIndex) return;
    fHoverIndex = displayIndex;
    RedrawStrip(when);
}

void CTabbedFrame::SetOptionsState(TabOptionsState state, Repaint when) {
    // Other bits are dropped before the comparison, so they can neither be stored nor cause a
    // repaint.
    const TabOptionsState counted = state & (kTabOptions_Pressed | kTabOptions_Over);
    if (counted == fOptionsState) return;
    fOptionsState = counted;
    if (IsVisible()) RedrawOwnRegion(CRegion{GetOptionsRect()}, when);
}

CMenu* CTabbedFrame::GetShownOptionsMenu() const {
    const CTabbedPane* const current = GetCurrentTab();
    return current && current->IsShownInStrip() ? current->GetOptionsMenu() : nullptr;
}

void CTabbedFrame::TrackHover(const CEventInfo& event) {
    const CTabbedPane* const tab = TabAtPoint(event.fPoint);
    // The hover is kept as a display index, with 0 for no tab, and not as a pointer to a tab that
    // might go away.
    SetHoverIndex(tab ? IndexOfCaseId(tab->GetId()) : 0, Repaint::Later);
}

void CTabbedFrame::TrackOptionsHover(const CEventInfo& event) {
    const bool over = GetShownOptionsMenu() && GetOptionsRect().Contains(FloorToIntPoint(event.fPoint));
    // Only the hover bit changes; the pressed bit belongs to OpenOptionsMenu.
    SetOptionsState(over ? fOptionsState | kTabOptions_Over : fOptionsState & ~kTabOptions_Over, Repaint::Later);
}

void CTabbedFrame::OnMouseEnter(const CEventInfo& event) {
    TrackHover(event);
    TrackOptionsHover(event);
}

void CTabbedFrame::OnMouseMoved(const CEventInfo& event) {
    TrackHover(event);
    TrackOptionsHover(event);
}

void CTabbedFrame::OnMouseLeave() {
    SetOptionsState(fOptionsState & ~kTabOptions_Over, Repaint::Later);
    SetHoverIndex(0, Repaint::Later);
}

void CTabbedFrame::ShowHoverTip(const CEventInfo& event) {
    if (!fMetrics.icons) {
        // Text tabs show their titles in full words already and get no tip, so one left from
        // another view is taken down.
        CTip::HideCurrent();
        return;
    }
    const CTabbedPane* const tab = TabAtPoint(event.fPoint);
    CTip* tip = nullptr;
    if (tab)
        tip = IsEnabled() ? tab->FindTip(TipKind::HoverEnabled, TipKind::Hover) : tab->FindTip(TipKind::HoverDisabled);
    CTip::SetCurrent(tip);
}

void CTabbedFrame::OnPrimaryDown(const CMouseEventInfo& event) {
    if (!IsEnabled() || !IsActive() || !GetStripRect().Contains(FloorToIntPoint(event.fPoint))) return;
    StripMouseDown(event);
}

void CTabbedFrame::StripMouseDown(const CMouseEventInfo& event) {
    // Tabs are tried first, because a crowded row of text tabs can reach under the options button.
    if (CTabbedPane* const tab = TabAtPoint(event.fPoint)) {
        TrackTabPress(event, *tab);
    } else if (CMenu* const menu = GetShownOptionsMenu();
               menu && GetOptionsRect().Contains(FloorToIntPoint(event.fPoint))) {
        OpenOptionsMenu(event, *menu);
    }
}

void CTabbedFrame::OpenOptionsMenu(const CMouseEventInfo& event, CMenu& menu) {
    // A press that has just closed the open menu would otherwise open it again at once.
    if (menu.ClosedSince(event.fTime)) return;
    CMessenger* target = GetCurrentTab();
    if (!target) target = this;
    // When the keyboard target lies inside the tab, the menu's commands start at that target
    // instead of at the tab around it.
    if (target->IsOnTargetPath()) target = CurrentTarget();
    const IntRect options = GetOptionsRect();
    CMouseEventInfo anchor = event;
    anchor.fPoint = RealPointFromInt(LocalToGlobalPoint({options.left + 1, options.bottom}));

    const TabOptionsState before = fOptionsState;
    SetOptionsState(before | kTabOptions_Pressed, Repaint::Now);
    const WeakRef<CTabbedFrame> self{this};
    // Runs on every way out, including an exception from the menu. The frame may be gone by then,
    // hence the weak reference, and the repaint is guarded because nothing may be thrown while the
    // scope is being left. The hover bit is cleared too, as the mouse may have moved away; the
    // next mouse move sets it again if need be.
    const ScopeExit restore{[&] {
        if (self) RunGuarded([&] { SetOptionsState(before & ~kTabOptions_Over, Repaint::Now); });
    }};
    menu.TrackPopup(target, anchor, 0, 0);
}

void CTabbedFrame::TrackTabPress(const CMouseEventInfo& event, CTabbedPane& tab) {
    const WeakRef<CTabbedFrame> self{this};
    // Set before the repaint, so that the tab is already drawn as pressed.
    fPressed = &tab;
    RedrawOwnRegion(tab.GetTabRegion(), Repaint::Now);
    SelectTab(&tab);
    // The report sent by SelectTab may have destroyed the frame, and tracking the mouse below may
    // do so again.
    if (!self) return;
    // Paints the newly selected contents before the tracker takes over until the button is
    // released.
    UpdateWholeNow();
    CViewTracker tracker{*this};
    tracker.Run(event);
    if (!self) return;
    // The press is cleared before the repaint, which would otherwise still show it. The result is
    // null if the tab was disposed of during tracking.
    CTabbedPane* const pressed = std::exchange(fPressed, {}).Get();
    if (pressed) RedrawOwnRegion(pressed->GetTabRegion(), Repaint::Later);
}

// ---- Drawing ----

BackFill CTabbedFrame::GetBackFill() const {
    // The same fill that FillContent uses behind a shown current tab, so that children blend in
    // with it.
    return {TheDrawTools()->GetTabFill(), {}};
}

void CTabbedFrame::OnDraw(const CDrawArea& area) {
    LayoutTabs();
    CSystemPort& port = area.GetPort();
    const IntRect b = GetBounds();
    port.FrameRectWith({b.left, b.top, b.right - 1, b.bottom - 1}, TheDrawTools()->GetTabFramePen());
    const IntRect frame = GetFrameRect();
    const IntRect strip = GetStripRect();
    const IntRect content{frame.left, strip.bottom, frame.right, frame.bottom};
    if (const CRegion inStrip = area.GetRegion() & CRegion{strip}; !inStrip.IsEmpty()) {
        // The saved state is restored at the end of this block. Otherwise the clip to the strip
        // would remain, and the contents below it would be clipped away entirely.
        const CPortState saved{port};
        port.IntersectClip(strip);
        DrawStrip({port, inStrip});
    }
    if (area.GetRegion().IntersectsRect(content)) {
        const CPortState saved{port};
        port.IntersectClip(content);
        FillContent(content);
    }
}

void CTabbedFrame::FillContent(const IntRect& rect) {
    CDrawTools& tools = *TheDrawTools();
    const CTabbedPane* const current = GetCurrentTab();
    // Three cases: a shown current tab gives the contents its own fill, shown tabs of which none
    // is current give the back fill, and an empty strip gives the border fill.
    const CFill& fill = current && current->IsShownInStrip() ? tools.GetTabFill()
                        : CountShownTabs() > 0               ? tools.GetTabBackFill()
                                                             : tools.GetTabBorderFill();
    GetPort().FillRectWith(rect, fill);
}

}  // namespace Orvix
