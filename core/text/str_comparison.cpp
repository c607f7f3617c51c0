#include "core/platform/win32.h"
#include "core/text/str.h"

#include <algorithm>

namespace Orvix {
namespace {

std::string_view ViewOf(const char* text) {
    return text ? text : "";
}

int CompareBytes(std::string_view a, std::string_view b, LetterCase letterCase) {
    const auto fold = [letterCase](unsigned char byte) {
        return letterCase == LetterCase::Ignore && byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
    };
    const auto order = std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                              [&](char x, char y) { return fold(x) <=> fold(y); });
    return (order > 0) - (order < 0);
}

}  // namespace

bool CStr::EqualsCString(const char* text) const {
    return GetBytes() == ViewOf(text);
}

int CStr::CompareCString(const char* text, LetterCase letterCase) const {
    if (ViewOf(text).empty()) return HasText() ? 1 : 0;

    const std::string_view bytes = GetBytes();
    return CompareBytes(bytes.substr(0, bytes.find('\0')), text, letterCase);
}

bool CStr::StartsWithCString(const char* prefix, LetterCase letterCase) const {
    const std::string_view wanted = ViewOf(prefix);
    return !wanted.empty() && CompareBytes(GetBytes().substr(0, wanted.size()), wanted, letterCase) == 0;
}

int CStr::Compare(const CStr& other, LetterCase letterCase, Diacritics diacritics, SortLocale locale) const {
    if (IsEmpty() || other.IsEmpty()) return HasText() - other.HasText();

    DWORD options = NORM_IGNOREWIDTH | SORT_STRINGSORT;
    if (letterCase == LetterCase::Ignore) options |= NORM_IGNORECASE;
    if (diacritics == Diacritics::Ignore) options |= NORM_IGNORENONSPACE;

    const std::wstring a = ToStdWString();
    const std::wstring b = other.ToStdWString();
    const int answer =
        ::CompareStringW(locale == SortLocale::System ? LOCALE_SYSTEM_DEFAULT : LOCALE_INVARIANT, options, a.data(),
                         static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
    return answer == 0 ? -1 : answer - CSTR_EQUAL;
}

}  // namespace Orvix
