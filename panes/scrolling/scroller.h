#pragma once

#include "layout/vocabulary/pane_constants.h"
#include "panes/frames/frame_pane.h"
#include "panes/scrolling/scroller_geometry.h"

namespace Orvix {

class CScrollPane;
class CScrollbarControl;
class CSizeBox;

// The ids of a scroller's children.
inline constinit const CNamedId kScroller_HorizontalBarId{IdKind::Object, "Orvix/Scroller/HorizontalBar"};
inline constinit const CNamedId kScroller_VerticalBarId{IdKind::Object, "Orvix/Scroller/VerticalBar"};
inline constinit const CNamedId kScroller_SizeBoxId{IdKind::Object, "Orvix/Scroller/SizeBox"};

/// A frame pane that holds one scrolled pane with a horizontal and a vertical scroll bar and a size box, native or
/// drawn, and keeps bars and pane in step both ways: the pane's scroll messages set the bars, and the bars' value
/// messages scroll the pane silently, so that nothing loops back. Page Up, Page Down, Home and End scroll the pane.
/// Gaps beside the bars leave room for other views of the layout.
///
/// The scroller is made before its pane, which registers its view id when it is built.
class CScroller : public CFramePane {
public:
    CScroller(CView& parent, const CViewBuildContext& context);
    ~CScroller() override;

    /// The natural size and the margins that keep the scrolled pane clear of the bars, then the frame pane's.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    ScrollerAttributes GetAttributes() const { return fAttributes; }
    bool IsHorizontalBarHidden() const { return fBarState.Has(kBar_HorizontalHidden); }
    bool IsVerticalBarHidden() const { return fBarState.Has(kBar_VerticalHidden); }

    /// Then brings the bars up to date.
    virtual void SetScrolledPaneId(CObjID id);
    CObjID GetScrolledPaneId() const { return fScrolledPaneId; }
    // Null when there is no such child.
    virtual CScrollPane* GetScrolledPane() const;
    virtual CScrollbarControl* GetHorizontalBar() const;
    virtual CScrollbarControl* GetVerticalBar() const;
    virtual CSizeBox* GetSizeBox() const;

    /// Gives the bars the pane's positions, ranges and steps, and with kScroller_AutoHideScrollBars hides a bar that
    /// has nothing to scroll, giving its room to the pane.
    virtual void UpdateScrollBars();

    // Scroll the pane by its steps, and to its ends, notifying.
    virtual void LineUp();
    virtual void LineDown();
    virtual void PageUp();
    virtual void PageDown();
    virtual void ScrollHome();
    virtual void ScrollEnd();

    /// Then brings the bars up to date.
    void AdjustBounds(const EdgeDeltas& change) override;
    IntRect GetConvertedContentFrame(InteriorKind kind) const override;

protected:
    bool OnWheel(const CEventInfo& event, IntPoint amount) override;
    bool OnWheel2(const CEventInfo& event, WheelAxis axis, std::int32_t amount) override;
    bool DoKeyboard(const CKeyboardMessage& message) override;
    bool DoValue(const CValueMessage& message) override;
    bool DoOther(const CMessage& message) override;

private:
    using BarState = Flags<struct ScrollerBarStateTag>;
    static constexpr BarState kBar_HorizontalHidden{0x1};
    static constexpr BarState kBar_VerticalHidden{0x2};
    static constexpr BarState kBar_HorizontalChanging{0x4};
    static constexpr BarState kBar_VerticalChanging{0x8};

    /// One bar's part in UpdateScrollBars: on which axis it lies, and what hiding it moves.
    struct BarAxis;
    static const BarAxis kHorizontalAxis;
    static const BarAxis kVerticalAxis;

    CScrollerGeometry GetGeometry() const;
    void BuildControls();
    void UpdateBar(const BarAxis& axis, CScrollPane& pane);
    void ShowOrHideBar(const BarAxis& axis, CScrollPane& pane, bool wanted);
    /// Scrolls the pane, if there is one, to where `target` says, notifying.
    void ScrollPaneTo(IntPoint (*target)(const CScrollPane& pane));
    CEventInfo ToPane(const CEventInfo& event, const CScrollPane& pane) const;

    ScrollerAttributes fAttributes;
    BarState fBarState;
    std::int32_t fScrollbarStyle = 0;
    Insets fGaps;
    Insets fPaneInsets;
    CObjID fScrolledPaneId;
};

}  // namespace Orvix
