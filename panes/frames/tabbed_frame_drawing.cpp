// How a tabbed frame draws its strip: the tabs behind the current one, the pressed one, the current one in front, and
// the options button.
#include "drawing/ports/port_state.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "panes/frames/tabbed_frame.h"
#include "panes/frames/tabbed_pane.h"

namespace Orvix {
namespace {

// The three pieces of a text tab.
constexpr std::int32_t kLeftPieceWidth = 17;
constexpr std::int32_t kRightPieceWidth = 28;
/// Left of the title, and above its baseline, within a text tab.
constexpr std::int32_t kTitleLeft = 12;
constexpr std::int32_t kTitleAboveBottom = 3;
/// What a title loses of the tab's width.
constexpr std::int32_t kTitleMargins = 32;
/// The part of the strip's bottom edge that the options button keeps.
constexpr std::int32_t kOptionsEdgeGap = 37;
constexpr CColor kBackTitleColor{0x4B, 0x4B, 0x4B};
/// Below the frame's inner top, the bottom of icon tabs.
constexpr std::int32_t kIconTabsHeight = 25;

// The fill images are masks through which the tab tint is painted, and the outline images go over
// them in the same rectangles, so a fill and its outline have to match in shape.
struct TabPieces {
    LookImageSet fillLeft, fillCenter, fillRight;
    LookImageSet outlineLeft, outlineCenter, outlineRight;
};

constexpr TabPieces kFrontPieces{LookImageSet::Tb2FrontLeftFill,  LookImageSet::Tb2FrontCenterFill,
                                 LookImageSet::Tb2FrontRightFill, LookImageSet::Tb2FrontLeftNoGrip,
                                 LookImageSet::Tb2FrontCenter,    LookImageSet::Tb2FrontRight};
constexpr TabPieces kBackPieces{LookImageSet::Tb2BackLeftFill,  LookImageSet::Tb2BackCenterFill,
                                LookImageSet::Tb2BackRightFill, LookImageSet::Tb2BackLeft,
                                LookImageSet::Tb2BackCenter,    LookImageSet::Tb2BackRight};

IntPoint CenterOf(const IntRect& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

CResourceImage Normal(LookImageSet set) {
    return TheDrawTools()->GetImages(set).GetNormalImage();
}

}  // namespace

void CTabbedFrame::DrawStrip(const CDrawArea&) {
    fMetrics.icons ? DrawIconStrip() : DrawTextStrip();
}

// The strip methods draw each tab through this virtual method, so an override sees them all. Icon
// tabs drop withOptions, as DrawIconStrip rules the strip's bottom edge itself.
void CTabbedFrame::DrawTab(CTabbedPane& tab, bool front, bool withOptions) {
    fMetrics.icons ? DrawIconTab(tab, front) : DrawTextTab(tab, front, withOptions);
}

// Paints from back to front, so that where tabs overlap, the one nearer the current tab covers the
// one farther away. With five tabs and the third current, the order is 5, 4, 1, 2, then a pressed
// tab that isn't current, then 3. TabAtPoint looks for the nearest tab first, so the two orders
// have to change together.
void CTabbedFrame::DrawTextStrip() {
    CSystemPort& port = GetPort();
    port.FillRectWith(GetStripRect(), TheDrawTools()->GetTabBorderFill());
    // Leaves just the border fill, without an options button.
    if (CountShownTabs() == 0) return;
    const std::size_t count = CountTabs();
    const std::size_t current = GetCurrentTabIndex();
    CTabbedPane* const pressed = GetPressedTab();
    const auto drawBehind = [&](std::size_t index) {
        CTabbedPane* const tab = TabAt(index);
        if (tab && tab->IsShownInStrip() && tab != pressed) DrawTab(*tab, false, false);
    };
    // Without a current tab, current is 0: this loop then covers every index from the last to the
    // first, and the next one does nothing.
    for (std::size_t index = count; index > current; --index)
        drawBehind(index);
    for (std::size_t index = 1; index < current; ++index)
        drawBehind(index);
    CTabbedPane* const front = GetCurrentTab();
    // front is true here for the look alone: DrawTextTab still compares with the current tab
    // before it draws the bottom edge or picks the bold font.
    if (pressed && pressed != front && pressed->IsShownInStrip()) DrawTab(*pressed, true, false);
    const bool withOptions = GetShownOptionsMenu() != nullptr;
    if (front && front->IsShownInStrip()) DrawTab(*front, true, withOptions);
    if (withOptions) DrawOptionsButton();
}

void CTabbedFrame::DrawTextTab(CTabbedPane& tab, bool front, bool withOptions) {
    CSystemPort& port = GetPort();
    CDrawTools& tools = *TheDrawTools();
    const IntRect r = tab.GetTabRect();
    // A back tab stops one pixel short of the row in which the current tab's white edge is drawn.
    const std::int32_t bottom = front ? r.bottom : r.bottom - 1;
    // The clamps keep the pieces from overlapping in a narrow tab. For a tab from 0 to 100 they
    // span 0 to 17, 17 to 72 and 72 to 100; from 0 to 30, the left keeps its 17 pixels, the centre
    // is empty and the right shrinks to 13.
    const IntRect left{r.left, r.top, std::min(r.left + kLeftPieceWidth, r.right), bottom};
    const IntRect right{std::max(r.right - kRightPieceWidth, left.right), r.top, r.right, bottom};
    const IntRect center{left.right, r.top, right.left, bottom};
    const TabPieces& pieces = front ? kFrontPieces : kBackPieces;
    const CFill& tint = tools.GetTabFill();
    port.DrawImageMask(Normal(pieces.fillLeft), left, tint);
    port.DrawImageMask(Normal(pieces.fillCenter), center, tint);
    port.DrawImageMask(Normal(pieces.fillRight), right, tint);
    port.DrawImage(Normal(pieces.outlineLeft), left);
    port.DrawImage(Normal(pieces.outlineCenter), center);
    port.DrawImage(Normal(pieces.outlineRight), right);

    const bool isCurrent = &tab == GetCurrentTab();
    if (isCurrent) {
        // The strip's bottom edge stays open under the current tab.
        const IntRect frame = GetFrameRect();
        const std::int32_t y = r.bottom - 1;
        // With the frame's right at 300 and the options button shown, the edge ends at 263. The
        // current tab is drawn after the others, so this edge lies over them.
        const std::int32_t edgeEnd = withOptions ? frame.right - kOptionsEdgeGap : frame.right;
        port.FillRectWith({frame.left, y, r.left, y + 1}, tools.GetSolidWhiteFill());
        port.FillRectWith({r.right, y, edgeEnd, y + 1}, tools.GetSolidWhiteFill());
    }

    const CFont& font = isCurrent ? fBoldLabelFont : fLabelFont;
    const CFill backTitle{kBackTitleColor};
    // The state is saved before SetFill because the title's colour is meant for this tab only.
    // backTitle is declared earlier and so outlives the saved state.
    const CPortState saved{port};
    port.SetFill(front ? tools.GetTabTextFill() : backTitle);
    // A tab 100 wide gives its title 68 pixels starting at 12, which leaves 20 at the right.
    const CStr title = port.FitTextWith(tab.GetTitle(), font, r.GetWidth() - kTitleMargins, kTrim_End);
    port.DrawTextAtWith(title, {r.left + kTitleLeft, r.bottom - kTitleAboveBottom}, font, kAlign_Left,
                        TextAnchor::Baseline, kText_FillColor);
}

void CTabbedFrame::DrawOptionsButton() {
    CSystemPort& port = GetPort();
    const IntRect rect = GetOptionsRect();
    if (fMetrics.icons) {
        // The state bits are tested one by one, so 0x6 counts as both pressed and rollover.
        const ImageConditions state{.enabled = IsEnabled(),
                                    .active = IsActive(),
                                    .pressed = (fOptionsState & kTabOptions_Pressed) != 0,
                                    .rollover = (fOptionsState & kTabOptions_Over) != 0};
        port.DrawImageAt(TheDrawTools()->GetIconTabFlyoutImages().GetImageForState(state), CenterOf(rect),
                         kAnchor_Center);
        return;
    }
    port.DrawImageMask(Normal(LookImageSet::Tb2FlyoutShapeFill), rect, TheDrawTools()->GetTabFill());
    port.DrawImage(Normal(LookImageSet::Tb2FlyoutShape), rect);
    const ImageConditions state{.enabled = IsEnabled(),
                                .active = IsActive(),
                                .pressed = (fOptionsState & kTabOptions_Pressed) != 0,
                                .rollover = (fOptionsState & kTabOptions_Over) != 0};
    port.DrawImageAt(TheDrawTools()->GetImages(LookImageSet::Tb2OptionFlyout).GetImageForState(state), CenterOf(rect),
                     kAnchor_Center);
}

void CTabbedFrame::DrawIconStrip() {
    CSystemPort& port = GetPort();
    CDrawTools& tools = *TheDrawTools();
    const IntRect strip = GetStripRect();
    const IntRect tabsPart{strip.left, strip.top, strip.right, strip.top + kIconTabsHeight};
    const IntRect labelPart{strip.left, tabsPart.bottom, strip.right, strip.bottom};
    // The images may leave pixels uncovered, and the buffer holds whatever was drawn last.
    port.FillRectWith(strip, tools.GetTabBorderFill());
    port.DrawImage(tools.GetImage(LookImage::IconTabFillTop), tabsPart);
    port.DrawImage(tools.GetImage(LookImage::IconTabFillBottom), labelPart);
    CTabbedPane* const front = GetCurrentTab();
    for (std::size_t index = 1; index <= CountTabs(); ++index) {
        CTabbedPane* const tab = TabAt(index);
        // A pressed tab that isn't current is drawn in its turn, with front set so that its icon
        // takes the pressed state.
        if (tab && tab->IsShownInStrip() && tab != front) DrawTab(*tab, tab == GetPressedTab(), false);
    }
    // Last of the tabs, because each box reaches 2 pixels beyond its tab on both sides and could
    // cover part of this one.
    if (front && front->IsShownInStrip()) DrawTab(*front, true, false);
    // Drawn after the tabs, so that the line runs unbroken along the strip's last row.
    port.DrawLineWith({strip.left, strip.bottom - 1}, {strip.right - 1, strip.bottom - 1}, tools.GetTabFramePen());
    if (GetShownOptionsMenu()) DrawOptionsButton();
}

// Here front affects only the icon; the box depends on whether the tab is current or pressed.
void CTabbedFrame::DrawIconTab(CTabbedPane& tab, bool front) {
    CSystemPort& port = GetPort();
    CDrawTools& tools = *TheDrawTools();
    const IntRect r = tab.GetTabRect();
    const IntRect box{r.left - 2, r.top - 1, r.right + 2, r.bottom};
    const bool isCurrent = &tab == GetCurrentTab();
    if (isCurrent) {
        port.FillRectWith(box, tools.GetTabFill());
        port.DrawImage(tools.GetIconTabFillTopFront(), box);
    } else {
        const ImageConditions boxState{
            .enabled = IsEnabled(), .active = IsActive(), .pressed = &tab == GetPressedTab()};
        port.DrawImage(tools.GetImages(LookImageSet::IconTabBox).GetImageForState(boxState), box);
    }
    // Tabs count from 1, so a hover index of 0 gives none of them the rollover look.
    const ImageConditions iconState{.enabled = IsEnabled(),
                                    .active = IsActive(),
                                    .pressed = front,
                                    .rollover = IndexOfCaseId(tab.GetId()) == GetHoverIndex()};
    port.DrawImageAt(tab.GetIconRef().GetImageForState(iconState), CenterOf(r), kAnchor_Center);
}

}  // namespace Orvix
