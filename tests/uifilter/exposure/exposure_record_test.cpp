/*
 * Checks the conversions between exposure text, numbers and exposure values. Text is parsed to a
 * number and printed back, and an exposure value is computed from time, f-number and ISO, then
 * turned back into a record that yields it again.
 */
#include "uifilter/exposure/exposure_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Project {
namespace {

// A missing or zero denominator leaves the numerator, so 1/0 gives 1. A second slash ends the
// reading (2/4/8 is 2/4), while a second point is skipped (1.2.3 is 1.23).
TEST(ExposureText, ReadsFractionsAndDecimalsWithEitherPoint) {
    const struct {
        const char* text;
        char32_t separator;
        double expected;
    } cases[] = {
        {"1/125", U'.', 0.008}, {"1/0", U'.', 1}, {"abc", U'.', 0},   {" 400", U'.', 400},
        {"4,0", U',', 4},       {"4.0", U',', 4}, {"5.6", U'.', 5.6}, {"1.2.3", U'.', 1.23},
        {"2/4/8", U'.', 0.5},   {"1/", U'.', 1},  {"/8", U'.', 0},    {"1/2,5", U',', 0.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ParseFraction(c.text, c.separator), c.expected);
    }
}

TEST(ExposureText, PrintsThirteenDigitsAndNeverAnExponent) {
    const struct {
        double value;
        char32_t separator;
        const char* expected;
    } cases[] = {
        {0.3, U'.', "0.3"},
        {1.95e-05, U'.', "0.0000195"},
        {1.0 / 3, U',', "0,3333333333333"},
        {30, U'.', "30"},
        {123456789012345.0, U'.', "123456789012345"},
        {0.004, U',', "0,004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatExposureNumber(c.value, c.separator), Orvix::CStr{c.expected});
        // The tolerance is relative: a third loses about 3.3e-14 in print, and 3.3e-13 is allowed.
        EXPECT_NEAR(ParseFraction(FormatExposureNumber(c.value, c.separator), c.separator), c.value, 1e-12 * c.value)
            << "the text reads back";
    }
}

// The aperture adds 13 - 2 * log2(f): 9 at f/4, 7 at f/8 and 13 at f/1.
TEST(ExposureValue, CountsTheApertureInStopsOfTheFNumber) {
    const double iso100At60th = std::log2(100) + std::log2(1.0 / 60);
    EXPECT_NEAR(ExposureValueOf(1.0 / 60, 4, 100), iso100At60th + 9, 1e-12);
    EXPECT_NEAR(ExposureValueOf(1.0 / 60, 8, 100), iso100At60th + 7, 1e-12) << "f/8 lets in two stops less";
    EXPECT_NEAR(ExposureValueOf(1.0 / 60, 0, 100), iso100At60th, 1e-12) << "no f-number leaves the term out";
    EXPECT_NEAR(ExposureValueOf(1.0 / 60, 1, 100), iso100At60th + 13, 1e-12);

    EXPECT_DOUBLE_EQ(ApertureValue(4), 4);
    EXPECT_DOUBLE_EQ(ApertureValue(1.4), 2 * std::log2(1.4));
    // At f/1 the formula gives 0, which is also the answer for an unknown f-number. The smallest
    // positive double keeps the two apart and vanishes when taken from 13.
    EXPECT_EQ(ApertureValue(1), std::numeric_limits<double>::denorm_min()) << "0 would say that none is known";
    EXPECT_EQ(ApertureValue(0), 0);
    EXPECT_EQ(ApertureValue(-2), 0);
}

TEST(ExposureValue, ATypedEVBecomesISO100AtF4WithTheTimeThatGivesItBack) {
    for (const double ev : {10.0, 0.0, -3.5, 17.25}) {
        SCOPED_TRACE(ev);
        const EVRecord record = RecordFromEV(ev);
        EXPECT_EQ(record.iso, 100U);
        EXPECT_EQ(record.fNumber, 4.0);
        // For an EV of 10 this is 2^(10 - 9) / 100, or 0.02 s.
        EXPECT_NEAR(record.exposureTime, std::exp2(ev - std::log2(100) - 9), 1e-12 * record.exposureTime);
        EXPECT_NEAR(ExposureValueOf(record.exposureTime, record.fNumber, record.iso), ev, 1e-12);
        EXPECT_EQ(record.ev, ev);
    }
}

}  // namespace
}  // namespace Project
