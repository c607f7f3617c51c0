/*
 * Scans text by cutting pieces off the front of a view. All removal goes through Take, which copes
 * with too large a count, so the callers can pass on a failed search as it is. The views answered
 * point into the caller's buffer and must not outlive it.
 */
#include "engine/files/text_scanning.h"

#include "core/text/str.h"

#include <algorithm>
#include <charconv>

namespace Project {
namespace {

constexpr std::string_view kSpace = " \t\n\v\f\r";
constexpr int kHexadecimal = 16;

std::string_view Take(std::string_view& text, std::size_t count) {
    // substr cuts the count down to what is there, so npos takes everything; remove_prefix has no
    // such check and needs the real size.
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

int TakeHexDigit(std::string_view& text) {
    const std::string_view digit = Take(text, 1);
    // from_chars leaves this 0 when the character is missing or no digit.
    int value = 0;
    std::from_chars(digit.data(), digit.data() + digit.size(), value, kHexadecimal);
    return value;
}

}  // namespace

std::string_view UpToNul(std::string_view text) {
    return TakeUpTo(text, '\0');
}

std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view taken = Take(text, text.find(separator));
    // Drops the separator: "ab\ncd" answers "ab" and leaves "cd". Without one the text is already
    // empty, and this does nothing.
    Take(text, 1);
    return taken;
}

void SkipSpace(std::string_view& text) {
    Take(text, text.find_first_not_of(kSpace));
}

std::string_view TakeWord(std::string_view& text) {
    SkipSpace(text);
    return Take(text, text.find_first_of(kSpace));
}

std::optional<std::int32_t> TakeInteger(std::string_view& text) {
    SkipSpace(text);
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) Take(text, 1);

    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits that overflow are removed too, though the answer is none.
    Take(text, end - text.data());
    return error == std::errc{} ? std::optional{value} : std::nullopt;
}

double GetLeadingReal(std::string_view text) {
    return Orvix::CStr::CStrFromBytes(text).ToDouble();
}

std::string DecodePercentEscapes(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const char character = Take(text, 1).front();
        if (character == '%') {
            // Read in a statement of its own, because the operands of + have no fixed order: "%4A"
            // must give 4 * 16 + 10 = 74.
            const int high = TakeHexDigit(text);
            decoded += static_cast<char>(high * kHexadecimal + TakeHexDigit(text));
        } else {
            decoded += character;
        }
    }
    return decoded;
}

}  // namespace Project
