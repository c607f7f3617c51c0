#pragma once

#include "core/geometry/rect.h"
#include "panes/size_bars/size_bar_geometry.h"
#include "windows/tracking/tracker.h"

namespace Orvix {

class CSizeBar;
class CView;

/// One drag of a size bar, in screen coordinates on the bar's window: it moves the bar and the panes' edges with the
/// pointer, never past a pane's far edge and within the panes' minimums, and settles a pane left below its minimum
/// when the button is released. The window is in its sizing state meanwhile.
class CSizeBarTracker : public CTracker {
public:
    /// Either pane may be null. The bar must have a window.
    CSizeBarTracker(CSizeBar& bar, CView* firstPane, CView* secondPane, bool vertical);

    /// The minimums applied to an offset from the press.
    virtual void ConstrainOffset(std::int32_t& offset);
    // What CSizeBar::PlacePane does, for each pane.
    virtual void PlaceLeftPane(const IntRect& frame);
    virtual void PlaceRightPane(const IntRect& frame);

    std::int32_t GetLastOffset() const { return fLastOffset; }

protected:
    bool TrackStart() override;
    bool TrackStep1(bool moved, bool modifiersChanged) override;
    void TrackEnd(bool cancelled) override;

private:
    /// The bounds of each pane and the bar's limits.
    SizeBarPress GetPressSizes() const;
    SizeBarLimits GetLimits() const;
    void SetSizing(bool sizing) const;

    CSizeBar& fBar;
    CView* fFirstPane;
    CView* fSecondPane;
    std::int32_t fFirstSize = 0;
    std::int32_t fSecondSize = 0;
    IntRect fBarFrame;
    IntRect fFirstFrame;
    IntRect fSecondFrame;
    std::int32_t fLastOffset = 0;
    SizeBarAxis fAxis;
};

}  // namespace Orvix
