#pragma once

#include "panes/progress/progress_bar.h"

namespace Orvix {

/// The progress bar in the system's style: the bar lies two pixels inside its frame, within a one-pixel sunken border
/// and a ring of the face colour, and its empty part is the face colour too. The progress dialog and the zoom and
/// progress combo show this one.
class CSystemProgress : public CProgressBar {
public:
    static constexpr std::int32_t kDefaultHeight = 14;
    static constexpr IntPoint kNaturalSize{16, kDefaultHeight};
    static constexpr IntPoint kPreferredSize{100, kDefaultHeight};

    using CProgressBar::CProgressBar;

    /// Fills in an unset width with 100 and an unset height with 14.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    IntPoint GetMinimumSize() const override { return kNaturalSize; }
    IntPoint GetPreferredSize() const override { return kPreferredSize; }

protected:
    CRegion GetBarRegion() const override;
    void DrawBar(const CDrawArea& area) override;
    void DrawOutside(const CDrawArea& area) override;
};

}  // namespace Orvix
