// UTF-8 in its form of up to six bytes, which covers 31 bits. Nothing here throws or reads beyond the bytes it is
// given.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Orvix {

inline constexpr char32_t kReplacementChar = 0xFFFD;
inline constexpr std::size_t kMaxUTF8Length = 6;

/// What a conversion's output must have room for.
inline constexpr std::size_t kMaxUnitsPerChar = 2;
inline constexpr std::size_t kMaxBytesPerUnit = 3;

/// The length of the character that starts with this byte; 0 for a continuation byte.
std::size_t GetUTF8Length(char leadByte);

/// A character and the number of bytes that encode it.
struct DecodedChar {
    char32_t code;
    std::size_t length;
};

/// The first character. Where none starts, or one is cut off, the replacement character with length 0.
DecodedChar DecodeUTF8(std::string_view bytes);
/// Gives the number of bytes written. Values from 0x7FFFFFFF on become the replacement character.
std::size_t EncodeUTF8(char32_t code, std::span<char> destination);
/// Writes `encoded` over and over, until the destination is full.
void FillEncodedChar(std::string_view encoded, std::span<char> destination);

/// Counts up to the first byte at which no whole character starts.
std::size_t CountUTF8Chars(std::string_view bytes);
/// Replaces every byte at which no whole character starts, a Latin-1 copyright sign by 'c', and counts the characters.
std::size_t RepairUTF8(std::span<char> bytes, char replacement);
/// The bytes that the first `charCount` characters take, or all that there are.
std::size_t ByteLengthOfChars(std::string_view bytes, std::size_t charCount);

/// Gives the number of units written. What lies beyond U+10FFFF becomes the replacement character.
std::size_t UTF8ToUTF16(std::string_view bytes, std::span<wchar_t> destination);

/// What a conversion to UTF-8 wrote.
struct UTF8Size {
    std::size_t byteCount = 0;
    std::size_t charCount = 0;
};

/// A surrogate without its partner is encoded as it is.
UTF8Size UTF16ToUTF8(std::wstring_view units, std::span<char> destination);

/// Bytes of 128 and more become '?'.
void CopyAsSevenBit(std::string_view source, std::span<char> destination);

}  // namespace Orvix
