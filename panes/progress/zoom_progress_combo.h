#pragma once

#include "core/ids/object_id.h"
#include "windows/views/pane.h"

namespace Orvix {

class CSystemProgress;
class CZoomPanel;

inline constinit const CNamedId kZoomCombo_Zoom{IdKind::Object, "Orvix/ZoomProgressCombo/Zoom"};
inline constinit const CNamedId kZoomCombo_Progress{IdKind::Object, "Orvix/ZoomProgressCombo/Progress"};

/// The pane in the corner gap of a scroller, left of its horizontal bar: a zoom panel and, beside it, a system
/// progress bar that hides itself whenever it is full. Both are children, made at construction.
class CZoomProgressCombo : public CPane {
public:
    /// Of the progress part.
    static constexpr std::int32_t kProgressWidth = 120;

    /// The pane's properties, always a target, and "in_scroll_gap".
    CZoomProgressCombo(CView& parent, const CViewBuildContext& context);
    CZoomProgressCombo(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                       bool inScrollGap);

    /// Fills in an unset width and height by "in_scroll_gap".
    static void MeasureForLayout(CView& root, CViewBuildContext& context);
    static std::int32_t DefaultWidth(bool inScrollGap);

    // Null when the child is missing or of another class.
    CZoomPanel* GetZoomPanel() const;
    CSystemProgress* GetProgress() const;

    /// The frame, reaching one pixel further left inside the scroll gap.
    virtual IntRect GetDrawRect() const;
    bool IsInScrollGap() const { return fInScrollGap; }

    IntPoint GetMinimumSize() const override;

protected:
    void OnDraw(const CDrawArea& area) override;

private:
    void CreateChildren();

    bool fInScrollGap;
};

}  // namespace Orvix
