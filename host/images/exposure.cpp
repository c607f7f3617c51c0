/*
 * Adds up the settings as base-2 logarithms: 1/4 s at f/2 and ISO 100 gives -2 - 2 + 6.64 = 2.64.
 */
#include "host/images/exposure.h"

#include <cmath>

namespace StandIn {

double GetStops(const ExposureData& data) {
    const auto log2OrZero = [](double value) { return value > 0 ? std::log2(value) : 0.0; };
    return std::log2(data.seconds) + log2OrZero(data.iso) - 2 * log2OrZero(data.fNumber);
}

}  // namespace StandIn
