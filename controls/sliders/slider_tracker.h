#pragma once

#include "controls/sliders/custom_slider.h"
#include "windows/tracking/tracker.h"

namespace Orvix {

/// Follows one drag of a drawn slider. The thumb takes hold once the pointer is over the track, follows the pointer
/// while it stays near the slider and goes back to where it began when it strays; each change is reported as part of
/// a gesture. Made by the slider for one press, and run once.
class CSliderTracker final : public CTracker {
public:
    /// Asks for idle steps when the slider's state flag 25 is set.
    explicit CSliderTracker(CCustomSlider& slider);

protected:
    bool TrackStart() override;
    bool TrackStep1(bool moved, bool modifiersChanged) override;
    /// Reports that the pointer rests.
    bool TrackStep4(double time) override;
    /// Puts the flags back as they were before the drag; a cancelled drag puts the value back too.
    void TrackEnd(bool cancelled) override;

private:
    /// The whole pixel along the slider, truncated.
    std::int32_t Along(RealPoint point) const;
    void Follow(RealPoint point);
    /// False when the slider did not outlive the message.
    bool Report(ChangeKind kind, const ValueChange<CNumber>& change, const CEventInfo& event);

    CCustomSlider& fSlider;
    SliderTrackState fStart;
    std::int32_t fGrabOffset = 0;
    bool fGrabbed = false;
};

}  // namespace Orvix
