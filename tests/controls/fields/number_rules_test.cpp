/*
 * Checks the arithmetic and text rules of number fields without opening a window. Most tests run a
 * table of cases through one loop, with the row's reason in the trace so that a failure names its
 * row. Members left out of a rules object take their defaults. The decimal separator is an
 * argument of each call, which keeps the results independent of the machine's regional settings.
 */
#include "controls/fields/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Orvix {
namespace {

// Fixed adds the trailing zeros that plain decimal drops: 1.5 with two digits prints as "1.50"
// here and as "1.5" without the flag.
constexpr NumberOptions kFixed = kNumber_Decimal | kNumber_FixedDecimal;

// Halves round away from zero, and 0.125 is exact in binary, so it is a true half. The sign is
// settled after rounding: 0.001 with two digits shows as "0.00" and gets no plus, and -0.4 as an
// integer loses its minus. In padding a minus counts toward the width, so -7 in three places is
// "-07", while a plus comes on top, as in "+007".
TEST(NumberRules, PrintsEachFormat) {
    const struct {
        const char* why;
        NumberOptions format;
        std::int32_t digits;
        CNumber value;
        char32_t separator;
        const char* expected;
    } cases[] = {
        {"integer, half up", kNumber_Integer, 2, 2.5, U'.', "3"},
        {"integer, half away from zero", kNumber_Integer, 2, -2.5, U'.', "-3"},
        {"integer, no minus zero", kNumber_Integer, 2, -0.4, U'.', "0"},
        {"integer beyond 32 bits", kNumber_Integer, 2, 3e9, U'.', "3000000000"},
        {"decimal, only the digits that count", kNumber_Decimal, 2, 1.5, U'.', "1.5"},
        {"decimal, rounded", kNumber_Decimal, 2, 0.125, U'.', "0.13"},
        {"decimal, negative rounded", kNumber_Decimal, 2, -0.125, U'.', "-0.13"},
        {"decimal, the user's separator", kNumber_Decimal, 2, 1.5, U',', "1,5"},
        {"fixed", kFixed, 2, 1.5, U'.', "1.50"},
        {"fixed, the user's separator", kFixed, 3, 3, U',', "3,000"},
        {"fixed, no minus zero", kFixed, 2, -0.001, U'.', "0.00"},
        {"padded", kNumber_PadInteger, 3, 7, U'.', "007"},
        {"padded with plus", kNumber_PadInteger | kNumber_ShowPlus, 3, 7, U'.', "+007"},
        {"padded negative, zeros after the sign", kNumber_PadInteger, 3, -7, U'.', "-07"},
        {"padded, longer than the width", kNumber_PadInteger, 3, 12345, U'.', "12345"},
        {"plus", kNumber_ShowPlus, 2, 4, U'.', "+4"},
        {"no plus on zero", kNumber_ShowPlus, 2, 0, U'.', "0"},
        {"no plus on what shows as zero", kFixed | kNumber_ShowPlus, 2, 0.001, U'.', "0.00"},
        {"no plus on a negative", kNumber_ShowPlus | kNumber_Decimal, 2, -1.25, U'.', "-1.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Bounds are left at their defaults, and formatting does not apply them: 3e9 lies outside
        // the default range and is still printed in full.
        const NumberRules rules{.format = c.format, .decimalDigits = c.digits};
        EXPECT_EQ(rules.Format(c.value, c.separator), CStr{c.expected});
    }
}

// Reading takes the number at the front and ignores the rest, so "12abc" is 12, and text without
// one gives 0. The nan rows matter because C's own readers, such as strtod, accept that word as a
// value.
TEST(NumberRules, ReadsWhatTheUserTypesAndTakesWhatIsNoNumberAsZero) {
    const struct {
        const char* why;
        const char* utf8;
        char32_t separator;
        CNumber expected;
    } cases[] = {
        {"whole", "42", U'.', 42},
        {"signed decimal", "-3.25", U'.', -3.25},
        {"plus sign", "+7", U'.', 7},
        {"the user's separator", "1,5", U',', 1.5},
        {"full-width digits", "\xEF\xBC\x91\xEF\xBC\x92", U'.', 12},
        {"leading number only", "12abc", U'.', 12},
        {"letters", "abc", U'.', 0},
        {"empty", "", U'.', 0},
        {"nan", "nan", U'.', 0},
        {"NaN", "NaN", U'.', 0},
        {"minus nan", "-nan", U'.', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CNumber value = NumberRules::Parse(CStr::CStrFromUTF8(c.utf8), c.separator);
        // NaN is unequal to everything, itself included, so the comparison below would fail as
        // well; this line makes the cause plain.
        EXPECT_FALSE(std::isnan(value));
        EXPECT_EQ(value, c.expected);
    }
}

// The values are chosen so that printing loses nothing: 0.125 gets three digits, since with two it
// would print as 0.13 and read back changed. Padding and plus must not disturb reading, so -7 in
// four places prints "-007" and reads as -7. 1e15 is below 2^53, so a double holds it exactly.
TEST(NumberRules, PrintedTextReadsBackAsTheSameNumber) {
    const struct {
        NumberOptions format;
        std::int32_t digits;
        CNumber value;
    } cases[] = {
        {kNumber_PadInteger, 4, -7}, {kNumber_PadInteger | kNumber_ShowPlus, 4, 7}, {kFixed, 2, -12.5},
        {kNumber_Decimal, 3, 0.125}, {kNumber_Integer, 0, -2147483648.0},           {kFixed, 1, 1e15},
    };
    for (const auto& c : cases) {
        const NumberRules rules{.format = c.format, .decimalDigits = c.digits};
        const CStr text = rules.Format(c.value, U',');
        // Both directions must be given the same separator; this one differs from the point, so a
        // reader that knew only the point would lose the decimals.
        EXPECT_EQ(NumberRules::Parse(text, U','), c.value) << text;
    }
}

TEST(NumberRules, ClampsLowerBoundFirstAndNeverKeepsNaN) {
    const NumberRules rules{.minimum = 0, .maximum = 100};
    EXPECT_EQ(rules.Clamp(-5), 0);
    EXPECT_EQ(rules.Clamp(150), 100);
    EXPECT_EQ(rules.Clamp(42), 42);
    // NaN compares false with both bounds, so two plain comparisons would let it through. It has
    // to end at the minimum.
    EXPECT_EQ(rules.Clamp(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(rules.Clamp(HUGE_VAL), 100);
}

// Without wrapping, a step past a bound stops at it: 95 + 10 gives 100. With wrapping, the minimum
// belongs to the range and the maximum does not: 350 + 20 = 370 becomes 10, and 350 + 10 = 360
// becomes 0. In the range from -180 to 180, 170 + 20 = 190 becomes -170. Equal bounds leave a
// width of zero, which cannot be divided by, so the minimum is the answer.
TEST(NumberRules, StepsWithinTheBoundsOrWrapsAroundThem) {
    const struct {
        const char* why;
        NumberOptions format;
        CNumber minimum, maximum, value, delta, expected;
    } cases[] = {
        {"plain", kNumber_Integer, 0, 100, 50, 1, 51},
        {"plain, stops at the maximum", kNumber_Integer, 0, 100, 95, 10, 100},
        {"plain, stops at the minimum", kNumber_Integer, 0, 100, 5, -10, 0},
        {"wraps past the maximum", kNumber_WrapAround, 0, 360, 350, 20, 10},
        {"wraps below the minimum", kNumber_WrapAround, 0, 360, 0, -10, 350},
        {"the maximum wraps to the minimum", kNumber_WrapAround, 0, 360, 350, 10, 0},
        {"wraps several turns", kNumber_WrapAround, 0, 360, 10, -730, 0},
        {"wraps with an offset range", kNumber_WrapAround, -180, 180, 170, 20, -170},
        {"reversed bounds wrap from the maximum", kNumber_WrapAround, 360, 0, 350, 20, 10},
        {"equal bounds give the minimum", kNumber_WrapAround, 5, 5, 5, 3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const NumberRules rules{.format = c.format, .minimum = c.minimum, .maximum = c.maximum};
        EXPECT_EQ(rules.Step(c.value, c.delta), c.expected);
    }
}

// At 1e300 neighbouring doubles lie much further apart than 360, so taking away one turn at a time
// would change nothing and not come to an end. The tiny step vanishes when added to 10. Just the
// range is checked, with the maximum left out because it wraps to the minimum.
TEST(NumberRules, WrapsAHugeStepAtOnce) {
    const NumberRules rules{.format = kNumber_WrapAround, .minimum = 0, .maximum = 360};
    for (const CNumber delta : {-1e300, 1e300, -1e-300}) {
        const CNumber stepped = rules.Step(10, delta);
        EXPECT_GE(stepped, 0) << delta;
        EXPECT_LT(stepped, 360) << delta;
    }
}

// The value is rounded to the field's digits before it is compared: with two digits 1.004 counts
// as 1.00 and fits a maximum of 1, while 1.006 counts as 1.01 and does not. With no digits there
// is no such rounding, so 1.004 is out. Both bounds belong to the range, and infinity lies outside
// it.
TEST(NumberRules, TestsTheRangeAtTheFieldsPrecision) {
    const struct {
        const char* why;
        std::int32_t digits;
        CNumber minimum, maximum, value;
        bool expected;
    } cases[] = {
        {"rounds to the maximum", 2, 0, 1, 1.004, true},
        {"beyond the maximum", 2, 0, 1, 1.006, false},
        {"below the minimum", 2, 0, 1, -0.02, false},
        {"the default range, inside", 2, NumberRules::kDefaultMinimum, NumberRules::kDefaultMaximum, 12345, true},
        {"the default range, its minimum", 2, NumberRules::kDefaultMinimum, NumberRules::kDefaultMaximum,
         NumberRules::kDefaultMinimum, true},
        {"the default range, its maximum", 2, NumberRules::kDefaultMinimum, NumberRules::kDefaultMaximum,
         NumberRules::kDefaultMaximum, true},
        {"the default range, beyond", 2, NumberRules::kDefaultMinimum, NumberRules::kDefaultMaximum, 3e9, false},
        {"no decimals compare exactly", 0, 0, 1, 1.004, false},
        {"infinitely large", 2, 0, 1, HUGE_VAL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const NumberRules rules{.decimalDigits = c.digits, .minimum = c.minimum, .maximum = c.maximum};
        EXPECT_EQ(rules.IsInRange(c.value), c.expected);
    }
}

// Control characters must pass, because Windows delivers Backspace and Ctrl+V to a field as
// characters too, and refusing them would stop editing and pasting. A decimal field takes both the
// point and the user's separator. A minus needs a minimum below 0. A plus needs the show-plus flag
// and also a maximum that is not negative.
TEST(NumberRules, FiltersTypedCharactersByFormatAndBounds) {
    const NumberRules integer{.minimum = 0, .maximum = 100};
    const NumberRules signedDecimal{.format = kNumber_Decimal | kNumber_ShowPlus, .minimum = -1, .maximum = 1};
    const NumberRules plusBelowZero{.format = kNumber_ShowPlus, .minimum = -10, .maximum = -1};
    const struct {
        const char* why;
        // The rows refer to the rules objects above and do not copy them, so those must be
        // declared before the table and last as long as it.
        const NumberRules& rules;
        char32_t character;
        bool expected;
    } cases[] = {
        {"digit", integer, U'7', true},
        {"backspace", integer, U'\b', true},
        {"Ctrl+V", integer, 0x16, true},
        {"delete", integer, 127, true},
        {"letter", integer, U'e', false},
        {"space", integer, U' ', false},
        {"point in an integer", integer, U'.', false},
        {"point in a decimal", signedDecimal, U'.', true},
        {"the user's separator", signedDecimal, U',', true},
        {"minus with a minimum of 0", integer, U'-', false},
        {"minus with a negative minimum", signedDecimal, U'-', true},
        {"plus without show-plus", integer, U'+', false},
        {"plus with show-plus", signedDecimal, U'+', true},
        {"plus with a negative maximum", plusBelowZero, U'+', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.rules.AcceptsCharacter(c.character, U','), c.expected);
    }
}

}  // namespace
}  // namespace Orvix
