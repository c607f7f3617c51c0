#pragma once

#include "controls/ranges/scrollbar_control.h"
#include "controls/scroll_bars/scrollbar_geometry.h"
#include "windows/views/pane.h"

namespace Orvix {

/// The framework's own scroll bar: a track with an arrow at either end and a thumb sized by the page. Pressing an
/// arrow or a page area steps the value and repeats, faster and faster, while the button is held; dragging the thumb
/// follows the pointer. Each change goes up as a number value message of a gesture (began, changed, changed and
/// complete, ended).
///
/// The Default and Outline styles draw in flat colours, for debugging; Ferrant and Ferrant mini draw the scroll-bar
/// images of the drawing tools.
class CCustomScrollbar : public CPane, public CScrollbarControl {
public:
    /// Reads the pane, the numbers and steps, "scrollbar_style" and "slider_orientation". Values reached by dragging
    /// the thumb are whole numbers.
    CCustomScrollbar(CView& parent, const CViewBuildContext& context);
    /// With kSlider_AutoOrient the bar is vertical when the frame is taller than wide. The arrows step by 1, the page
    /// areas by 10.
    CCustomScrollbar(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                     ScrollbarStyle style, SliderOrientation orientation, CNumber value, CNumber minimum,
                     CNumber maximum, CNumber pageSize, bool wholeNumbers);

    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    // The sizes that a scroller gives the bars of a style, in pixels.
    static std::int32_t ThicknessForSize(ScrollbarStyle style);
    static std::int32_t LengthForSize(ScrollbarStyle style);
    static std::int32_t OffsetForSize(ScrollbarStyle style);
    /// Of a bar whose layout leaves it unset.
    static constexpr std::int32_t DefaultLength() { return 64; }

    ScrollbarStyle GetStyle() const { return fStyle; }
    bool IsHorizontal() const { return !fVertical; }
    bool IsVertical() const { return fVertical; }
    bool CanScroll() const;
    bool HasWholeNumbers() const { return fWholeNumbers; }

    // ---- The parts, for the present frame ----

    /// For other numbers than the stored ones.
    CScrollbarGeometry ComputeParts(const ScrollbarNumbers& numbers) const;
    CScrollbarGeometry GetParts() const;
    /// Where the thumb would lie for the value, from the track's start; 0 without a thumb.
    std::int32_t ThumbOffsetForValue(CNumber value) const;
    /// A whole number when the bar has whole numbers.
    CNumber ValueForThumbOffset(double offset) const;
    IntRect GetPartRect(ScrollbarPart part, bool splitAtCentre) const;
    /// The part at a point. Not named HitTest: that of the view, which finds views, would take the same braces.
    ScrollbarPart HitTestPart(IntPoint point) const;

    ScrollbarPart GetRolloverPart() const { return fRolloverPart; }
    ScrollbarPart GetPressedPart() const { return fPressedPart; }
    // With `redraw`, a visible bar shows the change before these return.
    void SetRolloverPart(ScrollbarPart part, bool redraw);
    void SetPressedPart(ScrollbarPart part, bool redraw);
    void SetParts(ScrollbarPart rollover, ScrollbarPart pressed, bool redraw);
    /// Clamps the value into the range. Sends nothing.
    void SetValueAndParts(CNumber value, ScrollbarPart rollover, ScrollbarPart pressed, bool redraw);
    void InvalidatePart(ScrollbarPart part, bool now);

    void SetValueRangeAndPage(CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize) override;

    // ---- The view ----

    IntPoint GetMinimumSize() const override;
    void OnDraw(const CDrawArea& area) override;

protected:
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseMoved(const CEventInfo& event) override;
    void OnMouseLeave() override;
    void OnPrimaryDown(const CMouseEventInfo& event) override;
    void OnContextDown(const CMouseEventInfo& event) override;

private:
    friend class CScrollbarTracker;

    void FollowPointer(const CEventInfo& event);
    void Track(const CMouseEventInfo& press);
    void DrawFlat(CSystemPort& port, const CScrollbarGeometry& parts) const;
    void DrawImages(const CDrawArea& area, const CScrollbarGeometry& parts) const;

    ScrollbarStyle fStyle;
    ScrollbarPart fRolloverPart = ScrollbarPart::None;
    ScrollbarPart fPressedPart = ScrollbarPart::None;
    bool fWholeNumbers;
    bool fVertical = false;
};

}  // namespace Orvix
