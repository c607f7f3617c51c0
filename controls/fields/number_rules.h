#pragma once

#include "core/locale/system_locale.h"
#include "core/messages/value_message.h"
#include "core/text/str.h"
#include "layout/vocabulary/control_constants.h"

#include <cstdint>

namespace Orvix {

/// How a number field prints, reads, bounds and steps its number. Plain arithmetic: the field applies it to its text,
/// and tests need no window. Separators default to the user's.
struct NumberRules {
    static constexpr CNumber kDefaultMinimum = -2147483648.0;
    static constexpr CNumber kDefaultMaximum = 2147483647.0;
    static constexpr std::int32_t kDefaultDecimalDigits = 2;

    /// In the format: decimals rounded half away from zero, or a whole number padded with zeros after its sign to
    /// `decimalDigits` characters; '+' before a positive number with kNumber_ShowPlus. Never "-0".
    CStr Format(CNumber value, char32_t separator = GetDecimalSeparator()) const;
    /// The number at the start of typed text, which may have full-width digits and the separator. Text that is no
    /// number, or reads as none (NaN), gives 0.
    static CNumber Parse(const CStr& text, char32_t separator = GetDecimalSeparator());

    /// Below the minimum gives the minimum, else above the maximum the maximum. NaN gives the minimum.
    CNumber Clamp(CNumber value) const;
    /// Adds and clamps; with kNumber_WrapAround, wraps within the bounds instead, the maximum itself to the minimum.
    CNumber Step(CNumber value, CNumber delta) const;
    /// Within the bounds at the precision of `decimalDigits`: a value that rounds to a bound counts as in range.
    bool IsInRange(CNumber value) const;
    /// Whether a typed character may go into the text: control characters, digits, and the point, '+' and '-' where
    /// the format and the bounds allow them.
    bool AcceptsCharacter(char32_t character, char32_t separator = GetDecimalSeparator()) const;

    bool IsDecimal() const { return format.Has(kNumber_Decimal); }

    NumberOptions format = kNumber_Default;
    std::int32_t decimalDigits = kDefaultDecimalDigits;
    CNumber minimum = kDefaultMinimum;
    CNumber maximum = kDefaultMaximum;
};

}  // namespace Orvix
