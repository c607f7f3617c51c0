/*
 * Counts presses or releases that follow each other on one view with one button, within the
 * double-click time. Press begins a series or carries it on, Release carries it on or drops it,
 * and both return a number only from the second click on.
 */
#include "windows/views/click_counter.h"

#include <cmath>

namespace Orvix {
namespace {

constexpr double kClickSlop = 3;
/// Seconds that a release has on top of the double-click time, since it comes later than its press.
constexpr double kReleaseAllowance = 0.2;

}  // namespace

std::optional<std::uint32_t> CClickCounter::Press(const CMessenger& view, const CMouseEventInfo& event,
                                                  const Rules& rules) {
    const RealPoint travel = event.fPoint - fPoint;
    const bool onSameSpot = std::abs(travel.x) < kClickSlop && std::abs(travel.y) < kClickSlop;
    if (!onSameSpot || !Continues(view, event, rules.doubleClickTime)) {
        Restart(view, event);
        return std::nullopt;
    }
    if (rules.countOn == CountOn::Release) return std::nullopt;

    fPoint = event.fPoint;
    fTime = event.fTime;
    return ++fCount;
}

std::optional<std::uint32_t> CClickCounter::Release(const CMessenger& view, const CMouseEventInfo& event,
                                                    const Rules& rules) {
    const bool counts = rules.countOn == CountOn::Release;
    // A button held beyond the limit ends the series here. The pointer's travel is not checked.
    if (!Continues(view, event, rules.doubleClickTime + (counts ? kReleaseAllowance : 0))) {
        Reset();
        return std::nullopt;
    }
    if (!counts) return std::nullopt;

    // The first press has been counted too, so the count runs one ahead of the releases.
    const std::uint32_t clicks = fCount++;
    // After the first click fTime stays at the press, so the second press is timed from press to
    // press; later ones are timed from the release before.
    if (clicks == 1) return std::nullopt;
    fTime = event.fTime;
    return clicks;
}

void CClickCounter::Restart(const CMessenger& view, const CMouseEventInfo& event) {
    fView = &view;
    fButton = event.fButton;
    fPoint = event.fPoint;
    fTime = event.fTime;
    fCount = 1;
}

void CClickCounter::Break(CountOn countOn) {
    // The last press stays as the first of a new series, so the next in time gives 2.
    if (countOn == CountOn::Press) {
        fCount = 1;
    } else {
        Reset();
    }
}

bool CClickCounter::Continues(const CMessenger& view, const CMouseEventInfo& event, double timeLimit) const {
    return fView.Get() == &view && fButton == event.fButton && event.fTime - fTime <= timeLimit;
}

}  // namespace Orvix
