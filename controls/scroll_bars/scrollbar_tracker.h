#pragma once

#include "controls/scroll_bars/scrollbar_geometry.h"
#include "core/base/weak_ref.h"
#include "windows/tracking/tracker.h"

namespace Orvix {

class CCustomScrollbar;

/// One press on a drawn scroll bar, from the press to the release. On the thumb it drags the thumb; on an arrow or a
/// page area it steps the value at once and then again while the button is held there, the first time after a third
/// of a second and each time in half the time before. It reports the gesture as the bar's value messages.
class CScrollbarTracker final : public CTracker {
public:
    explicit CScrollbarTracker(CCustomScrollbar& bar);

    static constexpr double kInitialDelay = 0.333;
    static constexpr double kMinimumDelay = 0.001;

protected:
    /// Refuses a press that falls on no arrow, page area or thumb.
    bool TrackStart() override;
    bool TrackStep1(bool moved, bool modifiersChanged) override;
    bool TrackStep4(double time) override;
    /// A cancelled drag goes back to the value at the press.
    void TrackEnd(bool cancelled) override;

private:
    bool IsRepeating() const;
    ScrollbarPart PartUnderPointer() const;
    // With the modifier keys of the present event, and its time unless another is given. False when the message took
    // the bar away.
    bool Report(ChangeKind kind, CNumber value, CNumber previous);
    bool Report(ChangeKind kind, CNumber value, CNumber previous, double time);

    WeakRef<CCustomScrollbar> fBar;
    ScrollbarPart fStartPart = ScrollbarPart::None;
    /// The part still held; None while the pointer is off it.
    ScrollbarPart fCurrentPart = ScrollbarPart::None;
    CNumber fStartValue = 0;
    std::int32_t fStartThumbOffset = 0;
    /// Added at each repeat.
    CNumber fStep = 0;
    // In seconds.
    double fLastRepeatTime = 0;
    double fRepeatDelay = kInitialDelay;
};

}  // namespace Orvix
