/*
 * Converts between exposure settings, exposure values and their text. The EV formula itself is
 * left to LXPiece: ExposureValueOf fills one in, and RecordFromEV uses that to find the time that
 * matches a typed EV. The text functions take the decimal separator from the caller, and nothing
 * is kept between calls.
 */
#include "uifilter/exposure/exposure_record.h"

#include "engine/sources/piece.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Project {

using Orvix::CStr;

namespace {

constexpr int kSignificantDigits = 13;
/// Enough for the shortest exposure times anyone types, and no more than a double holds.
constexpr int kMostDecimals = 24;
constexpr double kEVModeISO = 100;
constexpr double kEVModeFNumber = 4.0;

/// The digits of one part of a fraction, and whether it has taken its decimal point.
struct FractionPart {
    std::string digits;
    bool hasPoint = false;

    void Take(char32_t character, char32_t separator) {
        if (character >= U'0' && character <= U'9') {
            digits += static_cast<char>(character);
        } else if ((character == U'.' || character == separator) && !hasPoint) {
            digits += '.';
            hasPoint = true;
        }
    }

    double GetValue() const {
        double value = 0;
        const char* const end = digits.data() + digits.size();
        // An empty part, or a lone point, fails to parse and counts as 0.
        if (std::from_chars(digits.data(), end, value, std::chars_format::fixed).ec != std::errc{}) return 0;
        return value;
    }
};

}  // namespace

double ApertureValue(double fNumber) {
    // Written this way round, the test also catches NaN.
    if (!(fNumber > 0)) return 0;
    const double value = 2 * std::log2(fNumber);
    // f/1 works out at exactly 0, the result for no aperture, so the smallest positive double
    // keeps the two apart. f/4 gives 4.
    return value == 0 ? std::numeric_limits<double>::denorm_min() : value;
}

double ExposureValueOf(double exposureTime, double fNumber, double iso) {
    LXPiece piece;
    piece.SetExposure(exposureTime);
    piece.SetAperture(ApertureValue(fNumber));
    piece.SetISO(iso);
    return piece.GetExposureValue();
}

EVRecord RecordFromEV(double ev) {
    // With no time the records give the EV of ISO 100 at f/4 alone, which the time then makes up to the typed one.
    const double withoutTime = ExposureValueOf(0, kEVModeFNumber, kEVModeISO);
    // An EV three above withoutTime gives a time of 2^3 = 8.
    return {.exposureTime = std::exp2(ev - withoutTime),
            .fNumber = kEVModeFNumber,
            .iso = static_cast<std::uint32_t>(kEVModeISO),
            .ev = ev};
}

double ParseFraction(const CStr& text, char32_t separator) {
    FractionPart numerator;
    FractionPart denominator;
    FractionPart* part = &numerator;
    for (const wchar_t unit : text.ToStdWString()) {
        if (unit == L'/') {
            // A second slash ends the reading: "1/2/3" is 0.5.
            if (part == &denominator) break;
            part = &denominator;
        } else {
            part->Take(unit, separator);
        }
    }
    const double divisor = denominator.GetValue();
    // Without a usable divisor the numerator stands alone: "2.5" gives 2.5 and "1/0" gives 1.
    return numerator.GetValue() / (divisor == 0 ? 1 : divisor);
}

CStr FormatExposureNumber(double value, char32_t separator) {
    if (!std::isfinite(value)) return CStr::FromDouble(value);
    const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // 250 has magnitude 2 and gets 10 decimals. Zero has no logarithm, hence its fixed magnitude.
    const int decimals = std::clamp(kSignificantDigits - 1 - magnitude, 0, kMostDecimals);
    char buffer[400];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // Without a point the zeros at the end are part of the number and must stay.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    CStr printed{text.c_str()};
    printed.LocalizeDecimalPoint(separator);
    return printed;
}

}  // namespace Project
