#pragma once

#include "core/messages/value_message.h"
#include "core/platform/win32.h"

#include <cstdint>
#include <limits>

namespace Orvix {

/// How the native scroll bar's whole-number positions, from 0 to at most 32767 steps, stand for a range of doubles.
/// Plain arithmetic, limited so that every range, however wide or empty, gives numbers that the system takes.
class CNativeScrollRange {
public:
    static constexpr std::int32_t kMostSteps = 32767;
    /// So that the native maximum, the steps plus the page less one, stays a 32-bit number.
    static constexpr std::int32_t kLargestPage = std::numeric_limits<std::int32_t>::max() - kMostSteps;

    CNativeScrollRange(CNumber minimum, CNumber maximum);

    /// The whole range rounded up, at most kMostSteps; 0 for an empty range.
    std::int32_t GetSteps() const { return fSteps; }
    /// Rounded half away from zero, and limited to 0..steps.
    std::int32_t PositionOf(CNumber value) const;
    /// The page in steps, rounded half away from zero; 0 for an empty range.
    std::int32_t PageOf(CNumber pageSize) const;
    CNumber ValueAt(std::int32_t position) const;

    /// What the native control is given for a value and a page: the range 0..steps, grown by the page less one so
    /// that the thumb can reach the last step.
    SCROLLINFO MakeScrollInfo(CNumber value, CNumber pageSize) const;

private:
    CNumber fMinimum;
    CNumber fRange;
    std::int32_t fSteps;
};

}  // namespace Orvix
