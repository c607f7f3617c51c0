#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace StandIn {

// What is malformed becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
std::wstring ToUtf16(std::string_view text);

/// The shortest text that reads back as the same number.
std::string FormatNumber(double number);

/// None unless the whole text is one number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

/// Two upper-case digits.
std::string FormatHex(unsigned char byte);

constexpr bool IsControl(char character) {
    return static_cast<unsigned char>(character) < ' ';
}

/// With a blank for each tab, line break or other control character.
std::string ToOneLine(std::string text);

/// Removes the text up to and including the next separator, or all of it, and answers the part before the separator.
std::string_view TakeUntil(std::string_view& text, char separator);

}  // namespace StandIn
