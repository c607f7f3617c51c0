#pragma once

#include "drawing/fonts/font.h"
#include "windows/views/pane.h"

#include <cstdint>
#include <vector>

namespace Orvix {

class CMenuBar;

/// A menu bar drawn inside a view instead of the window's native one: the menus' titles in a row, the one under the
/// pointer raised, the open one sunk; a press on a title opens its menu below it. The bar is borrowed, and is set in
/// code.
class CMenuBarPane : public CPane {
public:
    /// Where a title lies: its left edge from the bounds' left, and its width.
    struct TitleExtent {
        std::int32_t x = 0;
        std::int32_t width = 0;
    };

    /// The title under the pointer and the one whose menu is open; -1 for none.
    struct HotAndOpen {
        std::int32_t hot = -1;
        std::int32_t open = -1;
        friend bool operator==(const HotAndOpen&, const HotAndOpen&) = default;
    };

    /// Reads the pane's properties and "menu_bar_font".
    CMenuBarPane(CView& parent, const CViewBuildContext& context);
    CMenuBarPane(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                 const CFont& font);

    /// A width and a height that the layout leaves out are 100 and 23.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    CMenuBar* GetMenuBar() const { return fMenuBar; }
    /// Null shows none.
    virtual void SetMenuBar(CMenuBar* menuBar, Repaint when);
    /// The titles are measured again before they are next used.
    virtual void InvalidateLayout();
    /// Where the menus send their messages: null for the keyboard target.
    virtual CMessenger* GetTarget() const { return nullptr; }

    /// An empty rectangle at the bounds' left for an index beyond the menus.
    virtual IntRect GetTextRect(std::size_t index) const;
    /// The text rectangle and the pad on either side, the bounds' full height. The frames of neighbours touch.
    virtual IntRect GetTitleFrame(std::size_t index) const;
    virtual void RedrawTitle(std::int32_t index, Repaint when);
    virtual HotAndOpen GetHotAndOpen() const { return fState; }
    /// Redraws the titles whose state changes.
    virtual void SetHotAndOpen(HotAndOpen state, Repaint when);
    /// The title under the event's point, or -1.
    virtual std::int32_t HitTest(const CEventInfo& event);
    virtual void ClearHot();
    virtual void TrackHot(const CEventInfo& event);
    /// Measures the titles, unless that is done and the bar has as many menus as were measured.
    virtual void Layout(bool force);

    BackFill GetBackFill() const override;
    void OnDraw(const CDrawArea& area) override;
    void AdjustCursor(const CEventInfo& event) override;
    using CPane::HitTest;

protected:
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseMoved(const CEventInfo& event) override;
    void OnMouseLeave() override;
    void OnPrimaryDown(const CMouseEventInfo& event) override { OpenMenuAt(event); }
    void OnContextDown(const CMouseEventInfo& event) override { OpenMenuAt(event); }

private:
    bool IsLaidOut() const;
    void OpenMenuAt(const CMouseEventInfo& event);
    void DrawTitle(CSystemPort& port, std::size_t index, bool active);

    CMenuBar* fMenuBar = nullptr;
    CFont fFont;
    std::vector<TitleExtent> fExtents;
    HotAndOpen fState;
    std::int32_t fStartX = 0;
    std::int32_t fTextTop = 0;
    std::int32_t fTextHeight = 0;
    std::int32_t fPad = 0;
    bool fLaidOut = false;
};

}  // namespace Orvix
