#pragma once

#include "drawing/regions/region.h"
#include "imaging/images/state_image_set.h"
#include "panes/frames/case_pane.h"

namespace Orvix {

class CMenu;

/// A case of a tabbed frame: the content shown while its tab is current, with the tab's icon, perhaps a menu that
/// the strip's options button opens while the tab is current, and the place of its tab, which the frame lays out.
class CTabbedPane : public CCasePane {
public:
    /// Reads the case pane's keys and "icon". Without a tip of its own, its title becomes its tip.
    CTabbedPane(CView& parent, const CViewBuildContext& context);

    virtual const CStateImageSetRef& GetIconRef() const { return fIcon; }
    virtual void SetIcon(const CStateImageSetRef& icon) { fIcon = icon; }
    /// Borrowed; null for none.
    virtual CMenu* GetOptionsMenu() const { return fOptionsMenu; }
    virtual void SetOptionsMenu(CMenu* menu) { fOptionsMenu = menu; }
    /// Replaces the pane's tips by its title.
    virtual void UseTitleAsTip();

    bool IsShownInStrip() const { return fShownInStrip; }
    /// A tab taken out of the strip is hidden too. The frame's ShowTab also lays out the strip again.
    void SetShownInStrip(bool shown);

    // In the frame's coordinates.
    const IntRect& GetTabRect() const { return fTabRect; }
    const CRegion& GetTabRegion() const { return fTabRegion; }
    void SetTabPlace(const IntRect& rect, const IntRect& hit);

    /// The pane's tips are the tab's: hovering the content shows none.
    void ShowHoverTip(const CEventInfo& event) override;
    /// The tab.
    IntRect GetTipRect(const CTip& tip) const override;

private:
    CMenu* fOptionsMenu = nullptr;
    CStateImageSetRef fIcon;
    IntRect fTabRect;
    CRegion fTabRegion;
    bool fShownInStrip = true;
};

}  // namespace Orvix
