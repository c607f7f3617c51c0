/*
 * Checks both directions between numbers and text: fixed and shortest formatting, lenient reading
 * of doubles and integers, and the user's decimal separator. Most tests run a table of inputs that
 * includes malformed and overflowing ones, because reading reports no failure and has to give a
 * defined value for each.
 */
#include "core/text/str.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Orvix {
namespace {

TEST(NumberText, RoundsHalvesAwayFromZeroAndNeverShowsMinusZero) {
    // 0.5 is an exact half and goes up to 1. 1.005 is stored as slightly less than it looks, so it
    // gives 1.00. -0.004 rounds to zero and loses its sign.
    const struct {
        double value;
        int decimals;
        CStr fixed, shortest;
    } cases[] = {{2.345, 2, "2.35", "2.35"}, {-2.345, 2, "-2.35", "-2.35"}, {0.5, 0, "1", "1"},
                 {1.005, 2, "1.00", "1"},    {-0.004, 2, "0.00", "0"},      {1e13, 1, "10000000000000.0", "1e+13"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CStr::FromNumber(c.value, c.decimals, NumberFormat::Fixed), c.fixed);
        EXPECT_EQ(CStr::FromNumber(c.value, c.decimals, NumberFormat::Shortest), c.shortest);
    }
    // The sign, 309 digits before the point, the point and 3 decimals make 314 characters, so no
    // fixed small buffer will do.
    EXPECT_EQ(CStr::FromNumber(-1e308, 3, NumberFormat::Fixed).GetLength(), 1 + 309 + 1 + 3u);
    EXPECT_EQ(CStr::FromDouble(2.0 / 3), "0.6666666666667");
    EXPECT_EQ(CStr::FromLong(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(CStr::FromInt(0xFFFFFFFF), "4294967295");
}

TEST(NumberText, ReadsTheLeadingDecimalNumber) {
    // Reading skips leading blanks and stops at the first character that does not fit, so 1,5
    // gives 1 and 0x10 gives 0. Too large a number becomes infinite, too small a one zero.
    const std::pair<CStr, double> cases[] = {
        {" \t+1.5e2x", 150}, {"-.5", -0.5}, {"1,5", 1}, {"2e", 2}, {"0x10", 0},           {"nan", 0},
        {"-inf", 0},         {"+-1", 0},    {".", 0},   {"", 0},   {"-1e999", -HUGE_VAL}, {"1e-999", 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(text.ToDouble(), value) << text;
    }
}

TEST(NumberText, ReadsEveryByteOfAnIntegerAsADigitAndWraps) {
    // A byte that is no digit still takes up a decimal place, as zero: 1a2 gives (1 * 10 + 0) * 10
    // + 2 = 102. 4294967297 is 2^32 + 1 and wraps to 1.
    const std::pair<CStr, std::int32_t> cases[] = {{"-12", -12}, {"1a2", 102},      {"+", 0},
                                                   {"", 0},      {"4294967297", 1}, {"-2147483648", -2147483647 - 1}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(text.ToInteger(), value) << text;
    }
}

TEST(NumberText, ShowsAndAcceptsTheUsersSeparator) {
    CStr text = "v1.2 at 1.5";
    // Only the last point is exchanged; the one in v1.2 stays.
    text.LocalizeDecimalPoint(U',');
    EXPECT_EQ(text, "v1.2 at 1,5");
    EXPECT_EQ(CStr{"1.5"}.ToDoubleLocalized(U','), 1.5);
    // An ideographic space, two full-width digits, the Arabic decimal separator and a plain 5 read
    // as 19.5.
    EXPECT_EQ(CStr::CStrFromWide(L"\u3000\uFF11\uFF19\u066B5").ToDoubleLocalized(U'\u066B'), 19.5);
    EXPECT_EQ(CStr::FromNumberLocalized(1.25, 1, NumberFormat::Fixed).ToDoubleLocalized(), 1.3);
}

}  // namespace
}  // namespace Orvix
