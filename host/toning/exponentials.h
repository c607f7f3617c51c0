#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace StandIn {

// Logarithms and powers of two for the loops that run over every pixel. They work in double precision, so that each
// result is the float nearest the true value or its neighbour, and they take a few nanoseconds where the runtime
// library's float functions take tens. Special values (zero, the infinities, NaN, what would overflow) go to the
// library, which gives the exact answers that the standard sets.

namespace Exponentials {

inline constexpr double kSquareRootOf2 = 1.4142135623730951;
inline constexpr double kLn2 = 0.6931471805599453;
inline constexpr double kInverseLn2 = 1.4426950408889634;
/// Beyond this, powers of two leave the range of a float and the library says what they become.
inline constexpr double kLargestExponent = 1000;
inline constexpr int kMantissaBits = 52;
inline constexpr int kExponentBias = 1023;
inline constexpr std::uint64_t kExponentMask = 0x7ff;
inline constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;
inline constexpr std::uint64_t kBitsOfOne = 0x3ff0'0000'0000'0000;

/// For x positive and finite. As x = m 2^e with m within a factor of the square root of 2 of 1, log2 x is e plus
/// log2 m, and ln m = 2 atanh((m - 1) / (m + 1)) has a series that converges fast there.
inline double Log2OfPositive(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    int exponent = static_cast<int>((bits >> kMantissaBits) & kExponentMask) - kExponentBias;
    double mantissa = std::bit_cast<double>((bits & kMantissaMask) | kBitsOfOne);
    if (mantissa > kSquareRootOf2) {
        mantissa /= 2;
        ++exponent;
    }
    const double t = (mantissa - 1) / (mantissa + 1);
    const double t2 = t * t;
    // Up to t to the 11th: |t| is at most 0.1716, so the next term adds less than 1e-10 of the sum.
    const double series = 1 + t2 * (1.0 / 3 + t2 * (1.0 / 5 + t2 * (1.0 / 7 + t2 * (1.0 / 9 + t2 * (1.0 / 11)))));
    return exponent + 2 * t * series * kInverseLn2;
}

/// For |x| up to kLargestExponent: 2 to a whole power times e^(f ln 2) with |f| at most 1/2, by its Taylor series.
inline double Exp2OfModerate(double x) {
    const auto whole = static_cast<std::int64_t>(x < 0 ? x - 0.5 : x + 0.5);
    const double y = (x - static_cast<double>(whole)) * kLn2;
    // Up to y to the 9th: |y| is at most 0.347, so the next term adds less than 1e-11 of the sum.
    const double series =
        1 +
        y * (1 + y * (1.0 / 2 +
                      y * (1.0 / 6 + y * (1.0 / 24 +
                                          y * (1.0 / 120 +
                                               y * (1.0 / 720 + y * (1.0 / 5040 + y * (1.0 / 40320 + y / 362880))))))));
    // A power of two beyond the range of a double is made in two steps.
    const std::int64_t half = whole / 2;
    const auto powerOf2 = [](std::int64_t n) {
        return std::bit_cast<double>(static_cast<std::uint64_t>(n + kExponentBias) << kMantissaBits);
    };
    return series * powerOf2(half) * powerOf2(whole - half);
}

}  // namespace Exponentials

inline float Log2(float x) {
    if (!(x > 0) || std::isinf(x)) return std::log2(x);
    return static_cast<float>(Exponentials::Log2OfPositive(x));
}

inline float Exp2(float x) {
    if (!(std::fabs(x) <= Exponentials::kLargestExponent)) return std::exp2(x);
    return static_cast<float>(Exponentials::Exp2OfModerate(x));
}

/// x to the power y.
inline float Power(float x, float y) {
    if (!(x > 0) || std::isinf(x) || !std::isfinite(y)) return std::pow(x, y);
    const double exponent = y * Exponentials::Log2OfPositive(x);
    if (!(std::fabs(exponent) <= Exponentials::kLargestExponent)) return std::pow(x, y);
    return static_cast<float>(Exponentials::Exp2OfModerate(exponent));
}

}  // namespace StandIn
