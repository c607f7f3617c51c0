/*
 * Checks that 32-bit sums, products and conversions stop at the nearest end of the range instead
 * of wrapping, and that NaN becomes 0.
 */
#include "core/base/numbers.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr std::int32_t kMost = 2'147'483'647;
// Written as a subtraction because 2'147'483'648 does not fit an int, even with a minus in front.
constexpr std::int32_t kLeast = -kMost - 1;

TEST(Numbers, WholeNumbersStopAtTheEndsOfTheirRange) {
    EXPECT_EQ(SaturatingSum(kMost, 1), kMost);
    EXPECT_EQ(SaturatingSum(kLeast, -1), kLeast);
    EXPECT_EQ(SaturatingSum(kMost, kLeast), -1);
    // The true product is 2^32, whose low 32 bits are all zero, so wrapping would give 0.
    EXPECT_EQ(SaturatingProduct(65'536, 65'536), kMost);
    EXPECT_EQ(SaturatingProduct(-65'536, 65'536), kLeast);
    EXPECT_EQ(SaturatingProduct(-46'341, -46'340), 2'147'441'940);
    EXPECT_EQ(SaturateToInt32(std::int64_t{1} << 40), kMost);
}

TEST(Numbers, DoublesBecomeTheWholeNumberTowardZeroOrTheNearestEnd) {
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {2.9, 2}, {-2.9, -2}, {3e9, kMost}, {-3e9, kLeast}, {HUGE_VAL, kMost}, {-HUGE_VAL, kLeast}, {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SaturateToInt32(c.value), c.expected);
    }
}

}  // namespace
}  // namespace Orvix
