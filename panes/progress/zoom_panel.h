#pragma once

#include "core/base/flags.h"
#include "core/ids/object_id.h"
#include "imaging/images/state_image_set.h"
#include "windows/views/pane.h"

namespace Orvix {

class CIconButton;
class CMenu;

using ZoomPanelFlags = Flags<struct ZoomPanelFlagsTag>;
inline constexpr ZoomPanelFlags kZoomPanel_FieldPressed{0x2};
inline constexpr ZoomPanelFlags kZoomPanel_ArrowRollover{0x4};

inline constinit const CNamedId kZoomPanel_DecButton{IdKind::Object, "Orvix/ZoomPanel/DecButton"};
inline constinit const CNamedId kZoomPanel_IncButton{IdKind::Object, "Orvix/ZoomPanel/IncButton"};

/// The zoom control of a scrolling view: a zoom-out and a zoom-in button over a small background, then a field that
/// shows the zoom as a percentage, with a drop-down arrow at its right end; a press on the field pops up the zoom menu.
/// It reports nothing itself: the buttons send their commands (kZoomPanel_DecButton, kZoomPanel_IncButton) up the
/// supervisor chain, the menu sends its own, and whoever owns the zoom shows it with SetZoom.
class CZoomPanel : public CPane {
public:
    static constexpr std::int32_t kDefaultWidth = 112;
    static constexpr std::int32_t kButtonWidth = 19;
    static constexpr std::int32_t kButtonsHeight = 18;
    /// Of the arrow column, where the field looks pressed and rolled over.
    static constexpr std::int32_t kArrowWidth = 19;
    /// Of the drop-down button drawn at the field's end.
    static constexpr std::int32_t kDropDownWidth = 17;

    /// The pane's properties and "in_scroll_gap".
    CZoomPanel(CView& parent, const CViewBuildContext& context);
    CZoomPanel(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
               bool inScrollGap);
    ~CZoomPanel() override;

    /// Fills in an unset width and height by "in_scroll_gap".
    static void MeasureForLayout(CView& root, CViewBuildContext& context);
    static constexpr std::int32_t DefaultWidth(bool inScrollGap) {
        return inScrollGap ? kDefaultWidth : kDefaultWidth + 1;
    }
    static std::int32_t DefaultHeight(bool inScrollGap);

    // Null when the child is missing or of another class.
    virtual CIconButton* GetIncButton() const;
    virtual CIconButton* GetDecButton() const;

    virtual IntRect GetRect() const { return GetBounds(); }
    virtual IntRect GetFieldRect() const;
    virtual IntRect GetArrowColumn() const;
    virtual IntRect GetButtonsRect() const;

    /// 1.0 is 100 %.
    virtual double GetZoom() const { return fZoom; }
    virtual void SetZoom(double zoom);
    /// The menu is borrowed: it must outlive the panel, or be taken back with null.
    virtual CMenu* GetMenu() const { return fMenu; }
    virtual void SetMenu(CMenu* menu);
    virtual void SetUnderline(bool underline) { fUnderline = underline; }
    virtual bool IsUnderlined() const { return fUnderline; }
    virtual ZoomPanelFlags GetFlags() const { return fFlags; }
    /// Takes kZoomPanel_FieldPressed and kZoomPanel_ArrowRollover, and redraws the arrow column when they changed.
    virtual void SetFlags(ZoomPanelFlags flags, Repaint when);
    virtual void TrackRollover(RealPoint point);

    bool IsInScrollGap() const { return fInScrollGap; }
    /// The percentage as the field shows it.
    CStr GetZoomText() const;

    IntPoint GetMinimumSize() const override { return {DefaultWidth(fInScrollGap), DefaultHeight(fInScrollGap)}; }
    BackFill GetBackFill() const override;

protected:
    void OnDraw(const CDrawArea& area) override;
    void OnPrimaryDown(const CMouseEventInfo& event) override;
    void OnMouseEnter(const CEventInfo& event) override { TrackRollover(event.fPoint); }
    void OnMouseMoved(const CEventInfo& event) override { TrackRollover(event.fPoint); }
    void OnMouseLeave() override { SetFlags(fFlags.Without(kZoomPanel_ArrowRollover), Repaint::Now); }

private:
    void CreateButtons();
    void PopUpMenu(const CMouseEventInfo& event);
    bool DrawStyledField(CSystemPort& port, const IntRect& field, bool live) const;
    void DrawClassicField(const CDrawArea& area, const IntRect& field, bool live);
    /// The scroll gap's face, or the parent's content outside the gap.
    void DrawGround(const CDrawArea& area, const IntRect& rect);

    double fZoom = 1.0;
    CStr fFormat;
    CMenu* fMenu = nullptr;
    CStateImageSetRef fBackground;
    ZoomPanelFlags fFlags;
    bool fInScrollGap;
    bool fUnderline = false;
};

}  // namespace Orvix
