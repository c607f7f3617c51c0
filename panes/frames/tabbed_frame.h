#pragma once

#include "core/base/weak_ref.h"
#include "panes/frames/switch_pane.h"
#include "panes/frames/tab_layout.h"

#include <optional>

namespace Orvix {

class CMenu;
class CTabbedPane;

/// What the options button of a tabbed frame shows, as a menu pop-up button's state.
using TabOptionsState = std::uint32_t;
inline constexpr TabOptionsState kTabOptions_Pressed = 0x2;
inline constexpr TabOptionsState kTabOptions_Over = 0x4;

/// A switch pane that draws a strip of tabs along its top, one for each of its CTabbedPane cases, and a frame around
/// the whole. A click on a tab shows that case and reports a plain value message of kind Changed with the frame's id;
/// the receiver asks for the current case. While the current tab has an options menu, a button at the strip's right
/// end opens it.
///
/// Tabs count from 1 in display order; 0 is none. The frame always draws through a buffer.
class CTabbedFrame : public CSwitchPane {
public:
    /// Reads the switch pane's keys, then "tab_style" (kTabStyle_IconBar for icon tabs), "label_font" and
    /// "bold_label_font".
    CTabbedFrame(CView& parent, const CViewBuildContext& context);

    /// Keeps the children below the strip and inside the frame, unless the layout gives margins.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    bool HasIconTabs() const { return fMetrics.icons; }
    const TabMetrics& GetMetrics() const { return fMetrics; }

    virtual std::size_t CountTabs() const { return CountCases(); }
    virtual std::size_t CountShownTabs() const;
    virtual CTabbedPane* TabAt(std::size_t displayIndex) const;
    virtual CTabbedPane* GetCurrentTab() const;
    virtual std::size_t GetCurrentTabIndex() const { return GetCurrentIndex(); }

    /// The bounds inset by 1.
    virtual IntRect GetFrameRect() const;
    virtual IntRect GetStripRect() const;
    virtual IntRect GetOptionsRect() const;

    // These report a change of the current tab.
    virtual void SelectTabById(CObjID id);
    virtual void SelectTabAt(std::size_t displayIndex);
    /// Null shows no case, and reports nothing.
    virtual void SelectTab(CTabbedPane* tab);

    /// Puts a tab into the strip or takes it out. Taking out the current tab makes the nearest shown tab before it
    /// current, else the nearest after it, else none.
    virtual void ShowTabById(CObjID id, bool shown);
    virtual void ShowTabAt(std::size_t displayIndex, bool shown);
    virtual void ShowTab(CTabbedPane* tab, bool shown);

    /// The next layout places the tabs anew. A change of the frame's size does this by itself.
    virtual void InvalidateTabLayout() { fLaidOut.reset(); }
    virtual void LayoutTabs();

    /// The tab under a local point: the current one in front, else its nearest neighbours first.
    virtual CTabbedPane* TabAtPoint(RealPoint point);
    std::size_t GetHoverIndex() const { return fHoverIndex; }
    virtual void SetHoverIndex(std::size_t displayIndex, Repaint when);
    TabOptionsState GetOptionsState() const { return fOptionsState; }
    /// Only kTabOptions_Pressed and kTabOptions_Over count.
    virtual void SetOptionsState(TabOptionsState state, Repaint when);
    CTabbedPane* GetPressedTab() const { return fPressed.Get(); }

    IntRect GetConvertedContentFrame(InteriorKind kind) const override;
    BackFill GetBackFill() const override;
    void OnDraw(const CDrawArea& area) override;
    /// Icon tabs show the tip of the tab under the pointer; text tabs show none.
    void ShowHoverTip(const CEventInfo& event) override;

protected:
    virtual void DrawStrip(const CDrawArea& area);
    virtual void DrawTab(CTabbedPane& tab, bool front, bool withOptions);
    virtual void FillContent(const IntRect& rect);

    virtual void TrackHover(const CEventInfo& event);
    virtual void TrackOptionsHover(const CEventInfo& event);
    virtual void StripMouseDown(const CMouseEventInfo& event);
    /// Selects the tab at once, and follows the mouse until the button is released.
    virtual void TrackTabPress(const CMouseEventInfo& event, CTabbedPane& tab);
    /// Pops up the menu below the options button for the current tab, unless this press closed it. The button looks
    /// pressed meanwhile, and as before afterwards, whatever the chosen command throws.
    virtual void OpenOptionsMenu(const CMouseEventInfo& event, CMenu& menu);

    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseMoved(const CEventInfo& event) override;
    void OnMouseLeave() override;
    void OnPrimaryDown(const CMouseEventInfo& event) override;

private:
    /// Whether the current tab is in the strip and has a menu for the options button.
    CMenu* GetShownOptionsMenu() const;
    void DrawTextStrip();
    void DrawIconStrip();
    void DrawTextTab(CTabbedPane& tab, bool front, bool withOptions);
    void DrawIconTab(CTabbedPane& tab, bool front);
    void DrawOptionsButton();
    void RedrawStrip(Repaint when);

    TabMetrics fMetrics;
    CFont fLabelFont;
    CFont fBoldLabelFont;
    std::optional<IntRect> fLaidOut;
    WeakRef<CTabbedPane> fPressed;
    std::size_t fHoverIndex = 0;
    TabOptionsState fOptionsState = 0;
};

}  // namespace Orvix
