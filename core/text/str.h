#pragma once

#include "core/locale/system_locale.h"
#include "core/text/str_iterator.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Orvix {

class CBlock;
struct CStrData;

enum class LetterCase { Ignore, Match };
enum class Diacritics { Ignore, Match };
enum class SortLocale { Invariant, System };

/// Whether a rounded number shows all its decimals ("1.50") or only those that count ("1.5").
enum class NumberFormat { Shortest, Fixed };

/// The one text type: UTF-8, measured in characters, one pointer in size. Copies share their bytes until one is
/// edited, and may be made and dropped on different threads.
class CStr {
public:
    struct NameParts;
    enum class SplitFrom { WholeText, LeafName };

    constexpr CStr() = default;
    /// For literals: bytes of 128 and more become '?'. Null is the empty text.
    CStr(const char* text);
    CStr(const CStr& other) noexcept;
    CStr(CStr&& other) noexcept : fData(std::exchange(other.fData, nullptr)) {}
    CStr& operator=(CStr other) noexcept {
        std::swap(fData, other.fData);
        return *this;
    }
    ~CStr() { Clear(); }

    static CStr CStrFromChar(char32_t character, std::uint32_t count = 1);
    /// Bytes of 128 and more become '?'.
    static CStr CStrFromBytes(std::string_view bytes);
    /// Bytes that are no part of a whole character become '?'.
    static CStr CStrFromUTF8(std::string_view bytes);
    /// Up to the terminating zero. Null is the empty text.
    static CStr CStrFromWide(const wchar_t* text);
    static CStr CStrFromStdWString(std::wstring_view units);
    /// Empty when the system cannot convert the bytes.
    static CStr CStrFromStdString(std::string_view bytes, unsigned codePage);

    void AssignChars(char32_t character, std::uint32_t count) { *this = CStrFromChar(character, count); }
    void AssignUTF8(std::string_view bytes) { *this = CStrFromUTF8(bytes); }
    void AssignWide(const wchar_t* text) { *this = CStrFromWide(text); }
    void AssignUTF16(std::wstring_view units) { *this = CStrFromStdWString(units); }
    void AssignCodePage(std::string_view bytes, unsigned codePage) { *this = CStrFromStdString(bytes, codePage); }
    void Clear() noexcept;

    bool IsEmpty() const { return fData == nullptr; }
    bool HasText() const { return fData != nullptr; }
    /// In characters.
    std::uint32_t GetLength() const;
    /// UTF-8 without a terminator, valid until the string is edited or dropped.
    std::string_view GetBytes() const;
    CStrIterator Begin() const;
    CStrIterator Last() const;
    CStrIterator End() const;

    // Comparing. The orders are -1, 0 and 1.

    friend bool operator==(const CStr& a, const CStr& b) { return a.fData == b.fData || a.GetBytes() == b.GetBytes(); }
    /// By bytes: an order for containers, not for people.
    friend std::strong_ordering operator<=>(const CStr& a, const CStr& b) { return a.GetBytes() <=> b.GetBytes(); }
    /// These three go by bytes, and know the case of 'A' to 'Z' only.
    bool EqualsCString(const char* text) const;
    int CompareCString(const char* text, LetterCase letterCase) const;
    /// False for an empty prefix.
    bool StartsWithCString(const char* prefix, LetterCase letterCase) const;
    /// By the system's rules for a locale; the width of characters never counts.
    int Compare(const CStr& other, LetterCase letterCase, Diacritics diacritics = Diacritics::Match,
                SortLocale locale = SortLocale::Invariant) const;

    // Editing. Positions are iterators on this string; counts stop at its end.

    friend CStr operator+(CStr first, const CStr& second) {
        first.Append(second);
        return first;
    }
    void Append(const CStr& text);
    void Prepend(const CStr& text);
    void InsertAt(const CStrIterator& position, const CStr& text);
    void AppendChars(char32_t character, std::uint32_t count = 1);
    void PrependChars(char32_t character, std::uint32_t count = 1);
    void InsertChars(const CStrIterator& position, char32_t character, std::uint32_t count = 1);
    void EraseChars(const CStrIterator& position, std::uint32_t count);
    void ReplaceChars(const CStrIterator& position, std::uint32_t eraseCount, char32_t character, std::uint32_t count);
    /// Erases characters and gives them back.
    CStr Cut(const CStrIterator& position, std::uint32_t count);
    void EnsureTrailingNul();
    void ToUpper();

    /// The text before the position.
    CStr Left(const CStrIterator& position) const;
    /// The text from the position on.
    CStr Mid(const CStrIterator& position) const;
    CStr Substring(const CStrIterator& from, const CStrIterator& to) const;
    CStr SubstringCount(const CStrIterator& from, std::uint32_t count) const;

    // Labels, in which '&' marks the mnemonic and "&&" stands for an ampersand.

    /// 0 when there is none.
    char32_t GetMnemonic() const;
    void StripMnemonics();
    void DoubleAmpersands();

    // Paths.

    /// '/' when the text holds one, else '\'.
    char32_t GetPathSeparator() const;
    /// Leaves a root alone.
    void StripTrailingSeparator();
    CStr GetLeafName() const;
    /// At the last '.', which goes to neither part.
    NameParts SplitExtension(SplitFrom from = SplitFrom::WholeText) const;

    // Localisable literals: "$$$/Key/Path=Default text".

    /// Resolves a literal; any other text stays as it is.
    void Localize();
    [[nodiscard]] CStr Localized() const;
    /// Replaces the first "^number" by the localised argument.
    CStr& ReplacePlaceholders(std::uint32_t number, const CStr& argument);

    // Numbers. Only the forms called "localized" use the user's decimal separator.

    static CStr FromLong(std::int32_t value);
    static CStr FromInt(std::uint32_t value);
    /// Up to 13 significant digits.
    static CStr FromDouble(double value);
    /// Rounds a half away from zero.
    static CStr FromNumber(double value, int decimals, NumberFormat format);
    static CStr FromNumberLocalized(double value, int decimals, NumberFormat format);
    void LocalizeDecimalPoint(char32_t separator = GetDecimalSeparator());
    /// After the sign every byte is a digit, 0 unless it is '1' to '9'. Wraps around.
    std::int32_t ToInteger() const;
    /// The decimal number at the start of the text; 0 when there is none.
    double ToDouble() const;
    /// For typed text: takes full-width digits too.
    double ToDoubleLocalized(char32_t separator = GetDecimalSeparator()) const;

    // Converting. A block receives no terminator, and the number of its elements is returned.

    std::wstring ToStdWString() const;
    /// Empty when the system cannot convert the text.
    std::string ToStdString(unsigned codePage) const;
    std::size_t ToUTF16(CBlock& units) const;
    std::size_t ToBytes(CBlock& bytes) const;
    std::size_t ToCodePage(CBlock& bytes, unsigned codePage) const;
    /// The bytes and a zero, in a buffer that the next call on any string uses again.
    const char* ToTempCString() const;

    template <class Traits>
    friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& stream, const CStr& text) {
        return stream << text.GetBytes();
    }

private:
    /// Gives an empty string room for its text, which the caller fills in.
    std::span<char> Allocate(std::size_t byteCount, std::size_t charCount);
    void Replace(const CStrIterator& position, std::uint32_t eraseCount, CStr text);

    CStrData* fData = nullptr;
};

struct CStr::NameParts {
    CStr base;
    CStr extension;
};

}  // namespace Orvix

template <>
struct std::hash<Orvix::CStr> {
    std::size_t operator()(const Orvix::CStr& text) const { return std::hash<std::string_view>{}(text.GetBytes()); }
};
