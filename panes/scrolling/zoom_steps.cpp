/*
 * Finds the neighbours of a zoom in a sorted table, and moves a zoom by tenths of the distance
 * between neighbours that its caller supplies as functions.
 */
#include "panes/scrolling/zoom_steps.h"

#include "core/base/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Orvix {
namespace {

constexpr std::array kZoomSteps{0.001, 0.005, 0.01, 0.025, 0.0625, 0.125, 0.25, 1.0 / 3, 0.5, 2.0 / 3,
                                1.0,   2.0,   3.0,  4.0,   6.0,    8.0,   10.0, 12.0,    16.0};
constexpr double kTopStep = 16;
constexpr double kStepBelowTop = 12;
constexpr double kBottomStep = 0.001;
constexpr double kStepAboveBottom = 0.005;
constexpr double kTenths = 10;

}  // namespace

double GetZoomStepAbove(double zoom) {
    if (std::isnan(zoom)) return zoom;
    // Also keeps upper_bound from answering the table's end, which must not be dereferenced.
    if (zoom >= kStepBelowTop) return kTopStep;
    return *std::ranges::upper_bound(kZoomSteps, zoom);
}

double GetZoomStepBelow(double zoom) {
    if (std::isnan(zoom)) return zoom;
    if (zoom > kStepBelowTop) return kStepBelowTop;
    if (zoom <= kStepAboveBottom) return kBottomStep;
    return *std::prev(std::ranges::lower_bound(kZoomSteps, zoom));
}

double MoveZoomByATenth(double zoom, bool up, const std::function<double(double)>& stepAbove,
                        const std::function<double(double)>& stepBelow) {
    const double high = up ? stepAbove(zoom) : stepAbove(stepBelow(zoom));
    // Going up, the low step comes from the high one, so that a zoom on a step is itself the low
    // end: 1.0 lies between 1.0 and 2.0 and goes to 1.1.
    const double low = up ? stepBelow(high) : stepBelow(zoom);
    // Written this way, a NaN step also gives the zoom back.
    if (!(high > low)) return zoom;

    const double tenths = RoundHalfAwayFromZero((up ? zoom - low : high - zoom) / (high - low) * kTenths);
    const double share = std::clamp((tenths + 1) / kTenths, 0.0, 1.0);
    return up ? low + share * (high - low) : high - share * (high - low);
}

}  // namespace Orvix
