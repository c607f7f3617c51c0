#include "controls/fields/number_rules.h"

#include "core/base/numbers.h"

#include <cmath>

namespace Orvix {
namespace {

constexpr char32_t kFirstPrintable = 32;
constexpr char32_t kDelete = 127;

/// Whole numbers of units of 10^-digits, as the range test counts them: a half rounds up.
double CountUnits(CNumber value, double scale) {
    return std::trunc(scale * value + 0.5);
}

/// `offset` from the start of a cycle of `length`, wrapped into [0, length).
double WrapOffset(double offset, double length) {
    double wrapped = std::fmod(offset, length);
    // Adding the length to a tiny negative remainder may give the length itself.
    if (wrapped < 0) wrapped = std::fmod(wrapped + length, length);
    return wrapped;
}

CStr FormatWhole(CNumber value, std::int32_t width) {
    const bool isNegative = value < 0;
    CStr digits = CStr::FromNumber(std::fabs(value), 0, NumberFormat::Fixed);
    const std::int32_t length = static_cast<std::int32_t>(digits.GetLength()) + (isNegative ? 1 : 0);
    if (length < width) digits.PrependChars(U'0', static_cast<std::uint32_t>(width - length));
    if (isNegative) digits.PrependChars(U'-');
    return digits;
}

}  // namespace

CStr NumberRules::Format(CNumber value, char32_t separator) const {
    const bool isDecimal = IsDecimal();
    CNumber shown = isDecimal ? value : RoundHalfAwayFromZero(value);
    if (shown == 0) shown = 0;  // no "-0"

    CStr text;
    if (isDecimal) {
        const NumberFormat form = format.Has(kNumber_FixedDecimal) ? NumberFormat::Fixed : NumberFormat::Shortest;
        text = CStr::FromNumber(shown, decimalDigits, form);
        text.LocalizeDecimalPoint(separator);
    } else {
        text = FormatWhole(shown, format.Has(kNumber_PadInteger) ? decimalDigits : 0);
    }
    // What the text shows decides the sign, so that 0.001 with two decimals is no "+0.00".
    if (format.Has(kNumber_ShowPlus) && Parse(text, separator) > 0) text.PrependChars(U'+');
    return text;
}

CNumber NumberRules::Parse(const CStr& text, char32_t separator) {
    const CNumber value = text.ToDoubleLocalized(separator);
    return std::isnan(value) ? 0 : value;
}

CNumber NumberRules::Clamp(CNumber value) const {
    // Written so that NaN fails the first test.
    if (!(value >= minimum)) return minimum;
    if (value > maximum) return maximum;
    return value;
}

CNumber NumberRules::Step(CNumber value, CNumber delta) const {
    if (!format.Has(kNumber_WrapAround)) return Clamp(value + delta);
    if (maximum > minimum) return WrapOffset(value + delta - minimum, maximum - minimum) + minimum;
    if (minimum > maximum) return WrapOffset(value + delta - maximum, minimum - maximum) + maximum;
    return minimum;
}

bool NumberRules::IsInRange(CNumber value) const {
    if (decimalDigits < 1) return minimum <= value && value <= maximum;
    // In doubles: the bounds of the default range, scaled, leave 32 bits far behind.
    const double scale = std::pow(10.0, decimalDigits);
    const double units = CountUnits(value, scale);
    return CountUnits(minimum, scale) <= units && units <= CountUnits(maximum, scale);
}

bool NumberRules::AcceptsCharacter(char32_t character, char32_t separator) const {
    if (character < kFirstPrintable || character == kDelete) return true;  // also Ctrl+C, Ctrl+V and Ctrl+X
    if (character >= U'0' && character <= U'9') return true;
    if (character == U'.' || character == separator) return IsDecimal();
    if (character == U'+') return format.Has(kNumber_ShowPlus) && maximum >= 0;
    if (character == U'-') return minimum < 0;
    return false;
}

}  // namespace Orvix
