#include "core/text/string_resource.h"

#include "core/text/string_escapes.h"

#include <algorithm>

namespace Orvix {
namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;
constexpr wchar_t kReversedByteOrderMark = 0xFFFE;

std::wstring ReadUnits(CContainer& source) {
    std::wstring units;
    if (source.GetRemaining() < 2 * sizeof(wchar_t)) return units;

    source.SetByteOrder(ByteOrder::BigEndian);
    const auto first = source.ReadValue<wchar_t>();
    if (first == kReversedByteOrderMark) {
        source.SetByteOrder(ByteOrder::LittleEndian);
    } else if (first != kByteOrderMark) {
        units += first;
    }

    while (source.GetRemaining() >= sizeof(wchar_t)) {
        units += source.ReadValue<wchar_t>();
    }
    return units;
}

/// Takes the text up to the first of the delimiters off `text`, and the delimiter too.
std::wstring_view TakeUntil(std::wstring_view& text, std::wstring_view delimiters) {
    const std::wstring_view taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::string ParseKey(std::wstring_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(L"\"$"), text.size()));
    std::string key(text.size(), '\0');
    std::ranges::transform(text, key.begin(), [](wchar_t unit) { return static_cast<char>(unit); });
    return key;
}

CStr ParseValue(std::wstring_view text) {
    std::wstring value;
    bool quotesNext = false;
    for (const wchar_t unit : text) {
        quotesNext = !quotesNext && unit == L'\\';
        if (!quotesNext) value += unit;
    }
    if (value.ends_with(L'"')) value.pop_back();
    return DecodeStringEscapes(CStr::CStrFromStdWString(value));
}

}  // namespace

void ParseStringResource(CStringTable& table, CContainer& source, IfPresent ifPresent) {
    const std::wstring units = ReadUnits(source);
    for (std::wstring_view rest = units; !rest.empty();) {
        std::wstring_view line = TakeUntil(rest, L"\r\n");
        const std::string key = ParseKey(TakeUntil(line, L"="));
        if (!key.empty()) table.Insert(key, ParseValue(line), ifPresent);
    }
}

}  // namespace Orvix
