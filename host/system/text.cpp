/*
 * Converts between UTF-8 and UTF-16 in buffers sized for the worst case and then cut to the length
 * written, and formats and splits short texts.
 */
#include "host/system/text.h"

#include "core/platform/win32.h"

#include <algorithm>

namespace StandIn {

std::string ToUtf8(std::wstring_view text) {
    // A lone UTF-16 unit takes at most three bytes; a surrogate pair takes four for its two units.
    constexpr std::size_t kMaxBytesPerUnit = 3;
    std::string bytes(text.size() * kMaxBytesPerUnit, '\0');
    bytes.resize(::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                       static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

std::wstring ToUtf16(std::string_view text) {
    std::wstring units(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    units.resize(::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, units.data(), size));
    return units;
}

std::string FormatNumber(double number) {
    // As long as a double's shortest form can get, so to_chars does not run out of room.
    char text[sizeof "-1.2345678901234567e-308"];
    return {text, std::to_chars(std::begin(text), std::end(text), number).ptr};
}

std::string FormatHex(unsigned char byte) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
}

std::string ToOneLine(std::string text) {
    std::ranges::replace_if(text, IsControl, ' ');
    return text;
}

std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view part = text.substr(0, text.find(separator));
    // Without a separator the part is the whole text, so the minimum keeps the removal within it:
    // "b" loses one character, not two.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return part;
}

}  // namespace StandIn
