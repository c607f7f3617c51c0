/*
 * Holds Log2, Exp2 and Power against the standard library. One test sweeps the range of floats and
 * keeps the worst distance in representable steps, the other pins exact results and special
 * values.
 */
#include "host/toning/exponentials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace StandIn {
namespace {

/// How many floats lie between two of one sign.
int CountSteps(float a, float b) {
    // Neighbouring floats of one sign have bit patterns that differ by 1, so the difference counts
    // steps at any magnitude. Equal infinities give 0.
    return std::abs(std::bit_cast<std::int32_t>(a) - std::bit_cast<std::int32_t>(b));
}

TEST(Exponentials, AgreeWithTheLibraryToTheLastPlaceOverTheWholeRange) {
    // Mantissas across [1, 2) and exponents from the subnormals to the largest floats, with powers that reach far.
    int worst[3] = {};
    for (int e = -149; e <= 127; e += 3) {
        for (int m = 0; m < 64; ++m) {
            const float x = std::ldexp(1.0f + static_cast<float>(m) / 64 + 1e-3f, e);
            if (!std::isfinite(x)) continue;
            // Runs from -4 to 3.875 in eighths.
            const float y = static_cast<float>(m - 32) / 8;
            const float power = std::pow(x, y);
            worst[0] = std::max(worst[0], CountSteps(Log2(x), std::log2(x)));
            // The sum runs from -153 to 130.875, so results that underflow to 0 or overflow to
            // infinity are compared too.
            worst[1] =
                std::max(worst[1], CountSteps(Exp2(static_cast<float>(e) + y), std::exp2(static_cast<float>(e) + y)));
            // Powers that end as 0, subnormal or infinite are left out.
            if (std::isnormal(power)) worst[2] = std::max(worst[2], CountSteps(Power(x, y), power));
        }
    }
    EXPECT_LE(worst[0], 1);
    EXPECT_LE(worst[1], 1);
    EXPECT_LE(worst[2], 2);
}

TEST(Exponentials, GiveTheStandardsAnswersForSpecialValues) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    EXPECT_EQ(Log2(1), 0);
    EXPECT_EQ(Log2(8), 3);
    EXPECT_EQ(Log2(0), -kInfinity);
    EXPECT_EQ(Log2(kInfinity), kInfinity);
    EXPECT_TRUE(std::isnan(Log2(-1)));
    EXPECT_EQ(Exp2(0), 1);
    EXPECT_EQ(Exp2(-3), 0.125f);
    EXPECT_EQ(Exp2(200), kInfinity);
    EXPECT_EQ(Exp2(-200), 0);
    EXPECT_EQ(Exp2(-kInfinity), 0);
    EXPECT_TRUE(std::isnan(Exp2(nan)));
    // Computing Exp2(y * Log2(x)) alone would give NaN here and for Power(0, 0), where 0 meets an
    // infinity; std::pow answers 1 to both.
    EXPECT_EQ(Power(1, nan), 1);
    EXPECT_EQ(Power(0, 0.85f), 0);
    EXPECT_EQ(Power(0, 0), 1);
    EXPECT_EQ(Power(5, 0), 1);
    EXPECT_EQ(Power(4, 0.5f), 2);
    EXPECT_EQ(Power(1e30f, 3), kInfinity);
    EXPECT_TRUE(std::isnan(Power(0.5f, nan)));
}

}  // namespace
}  // namespace StandIn
