#pragma once

#include "imaging/images/state_image_set.h"
#include "panes/size_bars/size_bar_geometry.h"
#include "windows/views/pane.h"

#include <cstdint>
#include <memory>

namespace Orvix {

class CSizeBarTracker;

/// A thin pane between two sibling panes that moves the boundary between them: a drag grows one and shrinks the
/// other, within the panes' minimum sizes, and a double click snaps the bar against its snap side, hiding the pane
/// there, and a second one restores it. The panes are found by their ids in the bar's window whenever they are needed.
/// The bar draws a bevel with a grip, or its icon when it has one.
class CSizeBar : public CPane {
public:
    /// What the bar is between and how it moves.
    struct Setup {
        CObjID firstPaneId;
        CObjID secondPaneId;
        std::int32_t orientation = kSizeBar_Vertical;
        std::int32_t snapDirection = kSizeBar_SnapNone;
        std::int32_t limitKind = kSizeBar_LimitNone;
        std::int32_t firstMinimum = 0;
        std::int32_t secondMinimum = 0;
        bool animated = false;
    };

    /// Reads "orientation", "snap_direction", "limit_kind", "left_id", "right_id", "left_min", "right_min",
    /// "animated", the icons and the pane's own properties, the options as they are given.
    CSizeBar(CView& parent, const CViewBuildContext& context);
    /// Adds kView_InvalidOnActivate to the options. The icons and their offset still come from the context.
    CSizeBar(CView& parent, const CViewBuildContext& context, const IntRect& frame, ViewOptions options,
             ViewBinding binding, CObjID id, const Setup& setup);
    ~CSizeBar() override;

    /// Fills in the size that the layout leaves out: 7 across the axis and 11 along the other.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);
    static void MeasureForOrientation(CView& root, CViewBuildContext& context, std::int32_t orientation);

    const Setup& GetSetup() const { return fSetup; }
    bool IsVertical() const { return fSetup.orientation == kSizeBar_Vertical; }
    SizeBarAxis GetAxis() const { return {IsVertical()}; }
    bool IsHovered() const { return fHovered; }

    /// Only with a snap direction.
    virtual bool IsSnapped() const { return fSetup.snapDirection != kSizeBar_SnapNone && fSnapped; }
    /// Snaps the bar against its snap side, or restores it; animated when asked and the bar is visible. Needs both
    /// panes.
    virtual void ToggleSnap();
    virtual bool IsAnimated() const { return fSetup.animated; }
    virtual void SetAnimated(bool animated) { fSetup.animated = animated; }
    /// The left edge of the bar's frame, whatever the orientation.
    virtual std::int32_t GetPosition() const { return GetFrame().left; }
    /// Puts the bar's near edge at the coordinate of its axis, and the panes' edges against it. Needs both panes.
    virtual void SetPosition(std::int32_t coordinate);
    /// Gives the pane the frame, and hides it while the frame is empty.
    virtual void PlacePane(CView* pane, const IntRect& frame);
    /// For one drag; either pane may be missing.
    virtual std::unique_ptr<CSizeBarTracker> MakeTracker();

    CView* FindFirstPane() const { return FindPane(fSetup.firstPaneId); }
    CView* FindSecondPane() const { return FindPane(fSetup.secondPaneId); }

    IntPoint GetMinimumSize() const override;
    void OnDraw(const CDrawArea& area) override;
    void AdjustCursor(const CEventInfo& event) override;

protected:
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseLeave() override;
    void OnPrimaryDown(const CMouseEventInfo& event) override;
    bool OnPrimaryMultiClick(const CMouseEventInfo& event, std::uint32_t count) override;

private:
    CView* FindPane(CObjID id) const;
    bool IsUsableBar() const { return IsActive() && IsEnabled(); }
    void DrawBevel(CSystemPort& port, const IntRect& content);
    /// Moves the bar from `frame` along its axis, with the panes' edges against it.
    void PlaceAt(const IntRect& frame, std::int32_t offset, CView& first, CView& second, const IntRect& firstFrame,
                 const IntRect& secondFrame);

    Setup fSetup;
    bool fSnapped = false;
    /// The distance from the snap side before the bar snapped, which the next toggle restores.
    std::int32_t fSavedDistance = 0;
    bool fHovered = false;
    IntPoint fIconOffset;
    CStateImageSetRef fIcon;
    CStateImageSetRef fDarkIcon;
};

/// A size bar between a left and a right pane, read from "left_id", "right_id", "left_min" and "right_min".
class CVerticalSizeBar : public CSizeBar {
public:
    CVerticalSizeBar(CView& parent, const CViewBuildContext& context);
    static void MeasureForLayout(CView& root, CViewBuildContext& context);
};

/// A size bar between a top and a bottom pane, read from "top_id", "bottom_id", "top_min" and "bottom_min".
class CHorizontalSizeBar : public CSizeBar {
public:
    CHorizontalSizeBar(CView& parent, const CViewBuildContext& context);
    static void MeasureForLayout(CView& root, CViewBuildContext& context);
};

}  // namespace Orvix
