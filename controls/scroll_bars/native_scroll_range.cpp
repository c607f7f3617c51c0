/*
 * Converts between a range of doubles and the whole-number positions of a native scroll bar,
 * limiting each result before it becomes an integer.
 */
#include "controls/scroll_bars/native_scroll_range.h"

#include "core/base/numbers.h"

#include <cmath>

namespace Orvix {
namespace {

/// Rounds half away from zero into 0..limit; a number that is none gives 0.
std::int32_t RoundInto(double number, std::int32_t limit) {
    const double rounded = RoundHalfAwayFromZero(number);
    // Negated so that a number that is none, which fails every comparison, also ends here and
    // never reaches the cast.
    if (!(rounded > 0)) return 0;
    return rounded < limit ? static_cast<std::int32_t>(rounded) : limit;
}

}  // namespace

CNativeScrollRange::CNativeScrollRange(CNumber minimum, CNumber maximum)
    : fMinimum(minimum),
      fRange(maximum - minimum),
      // Compared while still a double: a range beyond 32 bits would not survive the cast.
      fSteps(RoundInto(std::ceil(std::abs(fRange)), kMostSteps)) {}

std::int32_t CNativeScrollRange::PositionOf(CNumber value) const {
    if (fRange == 0) return 0;
    // For 0 to 100000 there are 32767 steps, so 50000 gives 16383.5 and rounds to 16384.
    return RoundInto(fSteps * (value - fMinimum) / fRange, fSteps);
}

std::int32_t CNativeScrollRange::PageOf(CNumber pageSize) const {
    if (!(std::abs(fRange) > 0)) return 0;
    return RoundInto(fSteps * pageSize / std::abs(fRange), kLargestPage);
}

CNumber CNativeScrollRange::ValueAt(std::int32_t position) const {
    return fSteps > 0 ? fMinimum + fRange * position / fSteps : fMinimum;
}

SCROLLINFO CNativeScrollRange::MakeScrollInfo(CNumber value, CNumber pageSize) const {
    const std::int32_t page = PageOf(pageSize);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    // The system lets the thumb go no further than nMax - nPage + 1. With 100 steps and a page of
    // 10, nMax is 109 and the last position is 100.
    info.nMax = fSteps + (page > 1 ? page - 1 : 0);
    info.nPage = static_cast<UINT>(page);
    info.nPos = PositionOf(value);
    info.nTrackPos = 0;
    return info;
}

}  // namespace Orvix
