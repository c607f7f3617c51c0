#include "core/base/numbers.h"
#include "core/platform/win32.h"
#include "core/text/str.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Orvix {
namespace {

constexpr int kSignificantDigits = 13;
constexpr char32_t kFullWidthZero = 0xFF10;
constexpr char32_t kFullWidthNine = 0xFF19;

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool IsSpace(char32_t character) {
    const auto unit = static_cast<wchar_t>(character);
    WORD type = 0;
    return unit == character && ::GetStringTypeW(CT_CTYPE1, &unit, 1, &type) && (type & C1_SPACE);
}

CStr FormatDouble(double value, std::chars_format format, int precision) {
    // Room for the longest whole part, with sign and point, and the decimals.
    constexpr int kRoom = 2 * std::numeric_limits<double>::max_exponent10;
    std::string text(kRoom + std::max(precision, 0), '\0');
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), value, format, precision).ptr;
    return CStr::CStrFromBytes({text.data(), end});
}

double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = RoundHalfAwayFromZero(value * scale) / scale;
    if (!std::isfinite(rounded)) return value;  // Too large to scale, and so without decimals.
    return rounded == 0 ? 0 : rounded;          // Never "-0".
}

/// Takes a sign off the text, and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    return isNegative;
}

double ParseDouble(std::string_view text);

/// Of an unsigned number that no double can hold: is it too large, rather than too small?
bool IsHuge(std::string_view number) {
    const std::string_view digits = number.substr(0, number.find_first_of("eE"));
    const double point = std::min(digits.find('.'), digits.size());
    const double firstSignificant = digits.find_first_not_of("0.");
    const double exponent = digits == number ? 0 : ParseDouble(number.substr(digits.size() + 1));
    return point - firstSignificant + exponent > 0;
}

double ParseDouble(std::string_view text) {
    const bool isNegative = TakeSign(text);
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return 0;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) return 0;
    if (error == std::errc::result_out_of_range) value = IsHuge({text.data(), end}) ? HUGE_VAL : 0;
    return isNegative ? -value : value;
}

void ReplaceLast(CStr& text, char32_t character, char32_t replacement) {
    if (CStrIterator position = text.End(); position.FindBackward(character)) {
        text.ReplaceChars(position, 1, replacement, 1);
    }
}

}  // namespace

CStr CStr::FromLong(std::int32_t value) {
    return CStrFromBytes(std::to_string(value));
}

CStr CStr::FromInt(std::uint32_t value) {
    return CStrFromBytes(std::to_string(value));
}

CStr CStr::FromDouble(double value) {
    return FormatDouble(value, std::chars_format::general, kSignificantDigits);
}

CStr CStr::FromNumber(double value, int decimals, NumberFormat format) {
    const double rounded = RoundToDecimals(value, decimals);
    if (format == NumberFormat::Shortest) return FromDouble(rounded);
    return FormatDouble(rounded, std::chars_format::fixed, decimals);
}

CStr CStr::FromNumberLocalized(double value, int decimals, NumberFormat format) {
    CStr text = FromNumber(value, decimals, format);
    text.LocalizeDecimalPoint();
    return text;
}

void CStr::LocalizeDecimalPoint(char32_t separator) {
    ReplaceLast(*this, U'.', separator);
}

std::int32_t CStr::ToInteger() const {
    std::string_view digits = GetBytes();
    const bool isNegative = TakeSign(digits);

    std::uint32_t value = 0;
    for (const char byte : digits) {
        value = value * 10 + (IsDigit(byte) ? byte - '0' : 0);
    }
    return static_cast<std::int32_t>(isNegative ? 0 - value : value);
}

double CStr::ToDouble() const {
    CStrIterator start = Begin();
    while (IsSpace(start.GetChar())) {
        start.Next();
    }
    return ParseDouble(GetBytes().substr(start.GetByteOffset()));
}

double CStr::ToDoubleLocalized(char32_t separator) const {
    CStr plain;
    for (CStrIterator position = Begin(); position.IsNotAtEnd();) {
        const char32_t character = position.TakeChar();
        const bool isFullWidthDigit = character >= kFullWidthZero && character <= kFullWidthNine;
        plain.AppendChars(isFullWidthDigit ? U'0' + (character - kFullWidthZero) : character);
    }
    ReplaceLast(plain, separator, U'.');
    return plain.ToDouble();
}

}  // namespace Orvix
