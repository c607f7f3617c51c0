#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace StandIn {

// Logarithms and powers of two for the loops that run over every pixel. They work in double precision from small
// tables, so that each result is the float nearest the true value or its neighbour, and they take a few nanoseconds
// where the runtime library's float functions take tens. Special values (zero, the infinities, NaN, what would
// overflow) go to the library, which gives the exact answers that the standard sets.

namespace Exponentials {

inline constexpr double kLn2 = 0.6931471805599453;
inline constexpr double kInverseLn2 = 1.4426950408889634;
/// Beyond this, powers of two leave the range of a float and the library says what they become.
inline constexpr double kLargestExponent = 1000;
inline constexpr int kMantissaBits = 52;
inline constexpr int kExponentBias = 1023;
inline constexpr std::uint64_t kExponentMask = 0x7ff;
inline constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;
inline constexpr std::uint64_t kBitsOfOne = 0x3ff0'0000'0000'0000;

inline constexpr int kTableBits = 7;
inline constexpr int kTableSize = 1 << kTableBits;
inline constexpr int kExp2Bits = 6;
inline constexpr int kExp2Steps = 1 << kExp2Bits;

/// For each of the kTableSize steps that split [1, 2): the reciprocal of its start m0 and log2 m0; for each of the
/// kExp2Steps steps that split [0, 1): 2 to the power of its start.
struct Tables {
    double reciprocals[kTableSize];
    double logarithms[kTableSize];
    double powers[kExp2Steps];
};

inline Tables MakeTables() {
    Tables tables{};
    for (int k = 0; k < kTableSize; ++k) {
        const double start = 1 + static_cast<double>(k) / kTableSize;
        tables.reciprocals[k] = 1 / start;
        tables.logarithms[k] = std::log2(start);
    }
    for (int k = 0; k < kExp2Steps; ++k)
        tables.powers[k] = std::exp2(static_cast<double>(k) / kExp2Steps);
    return tables;
}

/// Made before the program's main function runs.
inline const Tables kTables = MakeTables();

/// For x positive and finite. As x = m 2^e with m in [1, 2), log2 x is e plus the logarithm of the table's step m0 at
/// or below m, plus ln(m / m0) / ln 2, whose series converges fast since m / m0 - 1 is below 1/128.
inline double Log2OfPositive(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int exponent = static_cast<int>((bits >> kMantissaBits) & kExponentMask) - kExponentBias;
    const double mantissa = std::bit_cast<double>((bits & kMantissaMask) | kBitsOfOne);
    const auto step = static_cast<std::size_t>((bits >> (kMantissaBits - kTableBits)) & (kTableSize - 1));
    const double r = mantissa * kTables.reciprocals[step] - 1;
    // Up to r to the 6th: the next term is below 3e-16.
    const double logOfRest = r * (1 + r * (-1.0 / 2 + r * (1.0 / 3 + r * (-1.0 / 4 + r * (1.0 / 5 - r / 6)))));
    return exponent + (kTables.logarithms[step] + logOfRest * kInverseLn2);
}

/// For |x| up to kLargestExponent: 2 to a whole power, times the table's power of two for the nearest sixty-fourth
/// below, times e^(r ln 2) for the rest r, which is at most 1/128, by its Taylor series.
inline double Exp2OfModerate(double x) {
    const auto sixtyFourths = static_cast<std::int64_t>(x * kExp2Steps + (x < 0 ? -0.5 : 0.5));
    const std::int64_t whole = sixtyFourths >> kExp2Bits;
    const double y = (x - static_cast<double>(sixtyFourths) / kExp2Steps) * kLn2;
    // Up to y to the 5th: |y| is at most 0.0055, so the next term is below 1e-16.
    const double series = 1 + y * (1 + y * (1.0 / 2 + y * (1.0 / 6 + y * (1.0 / 24 + y / 120))));
    // A power of two beyond the range of a double is made in two steps.
    const std::int64_t half = whole / 2;
    const auto powerOf2 = [](std::int64_t n) {
        return std::bit_cast<double>(static_cast<std::uint64_t>(n + kExponentBias) << kMantissaBits);
    };
    return kTables.powers[sixtyFourths & (kExp2Steps - 1)] * series * powerOf2(half) * powerOf2(whole - half);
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
