#pragma once

#include "windows/tracking/tracker.h"

namespace Orvix {

class CPane;

/// Draws a striped band around the pixels between the press and the pointer. With kTracker_IdleSteps the stripes march.
class CZoomTracker : public CTracker {
public:
    CZoomTracker(CPane& pane, TrackerOptions options);

    /// The last band, in the pane's coordinates; empty when the pointer never moved.
    IntRect GetZoomRect() const { return TruncToIntRect(fBand); }

    void DrawTree(const CDrawArea& area) override;

protected:
    bool TrackStart() override;
    bool TrackStep1(bool moved, bool modifiersChanged) override;
    bool TrackStep4(double time) override;
    void TrackEnd(bool cancelled) override;
    void OffsetFeedback(RealPoint delta) override { fBand = fBand.OffsetBy(delta); }

private:
    void DrawBand(const CDrawArea& area) const;
    void RedrawPane(const IntRect& rect);

    RealRect fBand;
    bool fBandShown = false;
    int fPhase = 0;
    double fPhaseTime;
};

}  // namespace Orvix
