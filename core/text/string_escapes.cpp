#include "core/text/string_escapes.h"

#include <algorithm>
#include <span>

namespace Orvix {
namespace {

struct Escape {
    char32_t letter;
    std::wstring_view text;
};

// clang-format off
constexpr Escape kCaretEscapes[] = {
    {'"', L"\""},  {'U', L"\""},  {'A', L"'"},   {'`', L"`"},   {'^', L"^"},   {'*', L"*"},
    {'F', L"/"},   {'L', L"\\"},  {'l', L"\\"},  {'Q', L"?"},   {'V', L"|"},
    {'b', L"\b"},  {'n', L"\n"},  {'r', L"\r"},  {'t', L"\t"},  {'N', L"\r\n"},
    {'O', L"Control"},  {'o', L"control"},  {'P', L"Alt"},  {'p', L"alt"},
    {'!', L"\u00AC"},  // Not sign.
    {'#', L"\u2318"},  // Place of interest sign.
    {'B', L"\u2022"},  // Bullet.
    {'C', L"\u00A9"},  // Copyright sign.
    {'D', L"\u00B0"},  // Degree sign.
    {'E', L"\u00EA"},  // e with circumflex.
    {'e', L"\u00E9"},  // e with acute.
    {'I', L"\u2206"},  // Increment.
    {'R', L"\u00AE"},  // Registered sign.
    {'S', L"\u2211"},  // Summation.
    {'T', L"\u2122"},  // Trade mark sign.
    {'[', L"\u201C"},  {']', L"\u201D"},  // Double quotation marks.
    {'{', L"\u2018"},  {'}', L"\u2019"},  // Single quotation marks.
};
// clang-format on

constexpr Escape kBackslashEscapes[] = {{'"', L"\""}, {'\\', L"\\"}, {'n', L"\n"}, {'r', L"\r"}, {'t', L"\t"}};

/// 0 for what is no digit.
char32_t GetHexValue(char32_t digit) {
    if (digit >= U'0' && digit <= U'9') return digit - U'0';
    if (digit >= U'A' && digit <= U'F') return digit - U'A' + 0xA;
    if (digit >= U'a' && digit <= U'f') return digit - U'a' + 0xA;
    return 0;
}

/// The hhhh of "^+hhhh". A text that ends early counts as followed by a single 0.
CStr TakeHexChar(CStrIterator& position) {
    constexpr int kDigitCount = 4;
    constexpr int kDigitBits = 4;

    char32_t code = 0;
    for (int i = 0; i < kDigitCount; ++i) {
        code <<= kDigitBits;
        if (!position.IsNotAtEnd()) break;
        code |= GetHexValue(position.TakeChar());
    }
    return code == 0 ? CStr{} : CStr::CStrFromChar(code);
}

CStr TakeEscape(char32_t introducer, std::span<const Escape> escapes, CStrIterator& position) {
    const char32_t letter = position.TakeChar();
    if (introducer == U'^' && letter == U'+') return TakeHexChar(position);

    const auto escape = std::ranges::find(escapes, letter, &Escape::letter);
    if (escape != escapes.end()) return CStr::CStrFromStdWString(escape->text);
    return CStr::CStrFromChar(introducer) + CStr::CStrFromChar(letter);
}

}  // namespace

CStr DecodeStringEscapes(const CStr& text) {
    CStr decoded;
    for (CStrIterator position = text.Begin(); position.IsNotAtEnd();) {
        const char32_t character = position.TakeChar();
        if (character == U'^' && position.IsNotAtEnd()) {
            decoded.Append(TakeEscape(character, kCaretEscapes, position));
        } else if (character == U'\\' && position.IsNotAtEnd()) {
            decoded.Append(TakeEscape(character, kBackslashEscapes, position));
        } else {
            decoded.AppendChars(character);
        }
    }
    return decoded;
}

}  // namespace Orvix
