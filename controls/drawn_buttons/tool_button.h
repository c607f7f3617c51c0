#pragma once

#include "controls/drawn_buttons/custom_button.h"
#include "controls/drawn_buttons/tool_set.h"

namespace Orvix {

/// A drawn button that stands for one tool of a tool set, or one variant of it: it shows the tool's images, is on
/// while its tool is the set's current one, and makes its tool current when pressed, at once, without following the
/// press. A button whose set does not exist stays off and does nothing.
class CToolButton : public CCustomButton {
public:
    /// An unset width is 24, an unset height 20.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    /// The pane's properties, and the set of "tool_set", which tells the button what it stands for.
    CToolButton(CView& parent, const CViewBuildContext& context);
    ~CToolButton() override;

    /// The set is going: the button forgets it if it is the button's.
    virtual void ForgetToolSet(const CToolSet& set);
    /// A tool and no variant.
    virtual bool IsWholeTool() const { return fTool && !fVariant; }
    /// A tool and one of its variants.
    virtual bool IsVariant() const { return fTool && fVariant; }
    virtual CToolSet* GetToolSet() const { return fToolSet; }
    virtual CTool* GetTool() const { return fTool; }
    /// The button's variant, else the tool's current variant, else the tool; null without a tool.
    virtual CToolItem* GetCurrentItem() const;
    /// Empty without a current item.
    virtual const CStateImageSetRef& GetCurrentImages() const;
    /// On when the tool is the button's and the button stands for the whole tool or for that variant. With `redraw`
    /// a change is painted at once.
    virtual void Update(const CTool* tool, const CToolItem* variant, bool redraw);
    /// Update with the set's current tool and variant.
    virtual void Refresh(bool redraw);

    /// The set makes the button's item current.
    void Clicked(CModifierKeys modifiers, double time) override;

protected:
    void OnDraw(const CDrawArea& area) override;
    virtual void DrawNormal(CSystemPort& port, const IntRect& rect, bool rollover);
    /// The look of a button that is on, or pressed.
    virtual void DrawSelected(CSystemPort& port, const IntRect& rect, bool rollover);
    virtual void DrawDisabled(CSystemPort& port, const IntRect& rect);

    // Each runs the item's hook and clicks at once, when the button can be used.
    void OnPrimaryDown(const CMouseEventInfo& event) override;
    void OnContextDown(const CMouseEventInfo& event) override;
    /// The item's answer; unhandled without one.
    bool OnPrimaryMultiClick(const CMouseEventInfo& event, std::uint32_t count) override;

private:
    void PressAtOnce(const CMouseEventInfo& event);
    /// The image of the current item for the button's state, never pressed.
    CResourceImage GetShownImage(bool rollover) const;

    CToolSet* fToolSet = nullptr;
    CTool* fTool = nullptr;
    CToolItem* fVariant = nullptr;
};

}  // namespace Orvix
