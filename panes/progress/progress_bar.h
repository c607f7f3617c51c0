#pragma once

#include "drawing/values/pattern.h"
#include "windows/views/pane.h"

#include <cstdint>

namespace Orvix {

/// A drawn bar that shows how far a task has come, as a fraction from 0 to 1, or with moving diagonal stripes while
/// the fraction is negative (a task of open length). It redraws only when its value or its stripes change, and the
/// stripes move at most once every kStripeSeconds. With auto hide, a full bar vanishes and the parent shows through.
class CProgressBar : public CPane {
public:
    static constexpr double kStripeSeconds = 0.05;
    static constexpr std::uint32_t kStripePhases = 8;

    /// The pane's properties and "progress_auto_hide".
    CProgressBar(CView& parent, const CViewBuildContext& context);
    CProgressBar(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                 bool autoHide);

    double GetValue() const { return fValue; }
    bool IsAutoHide() const { return fAutoHide; }
    /// Counts the steps of the stripes; only the lowest three bits choose the pattern.
    std::uint32_t GetStripePhase() const { return fStripePhase; }
    /// Whether nothing of the bar shows: auto hide is on and the bar is full.
    bool IsHidden() const { return fAutoHide && fValue >= 1.0; }

    /// Stores the fraction, at most 1.0; a negative one moves the stripes when their time has come.
    virtual void ApplyValue(double fraction, Repaint when);
    void SetFull(Repaint when) { ApplyValue(1.0, when); }
    /// A total of 0 counts as done.
    void SetCounts(double done, double total, Repaint when) { ApplyValue(total == 0 ? 1.0 : done / total, when); }

    /// The stripes of a phase: the rows of the band, begun `phase` rows later.
    static Pattern GetStripePattern(std::uint32_t phase);

protected:
    /// Redraws what a change from `previous` to `value` touches.
    virtual void Update(double previous, double value, Repaint when);
    /// Where the bar lies: here the whole bounds.
    virtual CRegion GetBarRegion() const { return CRegion{GetBounds()}; }
    /// Paints the bar into `frame`: the stripes, or the done part in the selection colour and the rest in `track`.
    void PaintBar(CSystemPort& port, const IntRect& frame, const CFill& track) const;
    virtual void DrawBar(const CDrawArea& area);
    /// What lies outside the bar region: here the parent's content.
    virtual void DrawOutside(const CDrawArea& area) { DrawUnderlay(area); }

    void OnDraw(const CDrawArea& area) override;

private:
    double fValue = 0.0;
    bool fAutoHide;
    std::uint32_t fStripePhase = 0;
    double fLastStepTime;
};

}  // namespace Orvix
