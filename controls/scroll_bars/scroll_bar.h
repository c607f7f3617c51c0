#pragma once

#include "controls/native/system_control.h"
#include "controls/ranges/scrollbar_control.h"
#include "layout/vocabulary/control_constants.h"

namespace Orvix {

/// A scroll bar over the system's own "SCROLLBAR" control. It keeps its numbers as doubles, shows them on the
/// native control's whole-number positions, and reports what the user does there as the value messages of a
/// gesture: a click on an arrow or a page area as one whole gesture, a drag of the thumb as a gesture that ends at
/// the release.
///
/// The native control covers the pane's frame, and is enabled only while the window is active, the pane enabled and
/// the range not empty.
class CScrollBar : public CSystemControl, public CScrollbarControl {
public:
    /// Reads the pane, the numbers and steps, and "slider_orientation".
    CScrollBar(CView& parent, const CViewBuildContext& context);
    /// In the parent's font. The arrows step by 1, the page areas by 10. With kSlider_AutoOrient the bar is upright
    /// when the frame is taller than wide.
    CScrollBar(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
               SliderOrientation orientation, CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize);

    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    bool IsVertical() const { return fVertical; }

    /// Refreshes the native control when anything changed. Sends nothing.
    void SetValueRangeAndPage(CNumber value, CNumber minimum, CNumber maximum, CNumber pageSize) override;

    /// One notification of the native control (SB_LINEUP .. SB_ENDSCROLL) with its thumb position.
    bool OnScrollNotify(WORD code, WORD position) override;

    IntPoint GetMinimumSize() const override;

protected:
    void OnEnabled() override;
    void OnActivated() override;

private:
    /// Creates the native control, upright for kSlider_Vertical, or for kSlider_AutoOrient when `rect` is taller than
    /// wide, and gives it the numbers.
    void CreateNativeBar(const IntRect& rect, SliderOrientation orientation);
    void ApplyScrollInfo();
    bool MayEnable() const;
    void EnableNative();

    bool fVertical = false;
};

}  // namespace Orvix
