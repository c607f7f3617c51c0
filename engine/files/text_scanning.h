// Reading the 8-bit texts of source records and response-curve files. Nothing here reads beyond the text it is given,
// or depends on the locale. A "Take" removes from the text what it has read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Project {

std::string_view UpToNul(std::string_view text);

/// Takes the separator too, but does not answer it. Without one, takes all.
std::string_view TakeUpTo(std::string_view& text, char separator);
void SkipSpace(std::string_view& text);

// These three pass over leading white space.

std::string_view TakeWord(std::string_view& text);
/// None unless a decimal integer comes first that fits.
std::optional<std::int32_t> TakeInteger(std::string_view& text);
/// 0 when no decimal number comes first; infinite when it is too large.
double GetLeadingReal(std::string_view text);

/// Makes one byte of each '%' and the two characters after it. One that is missing, or no hexadecimal digit, counts 0.
std::string DecodePercentEscapes(std::string_view text);

}  // namespace Project
