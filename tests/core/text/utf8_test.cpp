/*
 * Checks the UTF-8 coder by itself and then through CStr, where UTF-16 surrogates come in. Each
 * code is encoded, decoded again, and then decoded with its last byte cut off, including the five-
 * and six-byte forms that lie beyond Unicode.
 */
#include "core/text/utf8.h"

#include "core/text/str.h"

#include <gtest/gtest.h>

#include <array>

namespace Orvix {
namespace {

std::string Encode(char32_t code) {
    std::array<char, kMaxUTF8Length> bytes;
    // Both arguments are evaluated before the string is built, so bytes is filled by the time it
    // is copied. The length matters, as the array has no terminator.
    return {bytes.data(), EncodeUTF8(code, bytes)};
}

TEST(UTF8, EncodesAndDecodesEveryLength) {
    const struct {
        char32_t code;
        std::string_view bytes;
    } cases[] = {{0x7F, "\x7F"},
                 {0x80, "\xC2\x80"},
                 {0x7FF, "\xDF\xBF"},
                 {0x20AC, "\xE2\x82\xAC"},
                 {0x10000, "\xF0\x90\x80\x80"},
                 {0x200000, "\xF8\x88\x80\x80\x80"},
                 {0x4000000, "\xFC\x84\x80\x80\x80\x80"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        EXPECT_EQ(Encode(c.code), c.bytes);
        EXPECT_EQ(DecodeUTF8(c.bytes).code, c.code);
        EXPECT_EQ(DecodeUTF8(c.bytes).length, c.bytes.size());

        // For the one-byte code this leaves an empty view. Decoding a cut sequence reports length
        // 0, so a caller that advances by the length alone would never get on.
        const std::string_view cut = c.bytes.substr(0, c.bytes.size() - 1);
        EXPECT_EQ(DecodeUTF8(cut).code, kReplacementChar);
        EXPECT_EQ(DecodeUTF8(cut).length, 0u);
        EXPECT_EQ(ByteLengthOfChars(cut, 10), cut.size());
    }
    EXPECT_EQ(Encode(0x7FFFFFFF), "\xEF\xBF\xBD");
    // Counting stops at the stray byte, so the z behind it is left out.
    EXPECT_EQ(CountUTF8Chars("a\xC3\xA9\x80z"), 2u);
}

TEST(UTF8, JoinsSurrogatePairsAndKeepsLoneOnes) {
    const CStr text = CStr::CStrFromWide(L"\xDE00\xD83D\xDE00\xD800");
    // The middle two units join into one character of 4 bytes; the lone ones take 3 bytes each,
    // which lets them come back unchanged.
    EXPECT_EQ(text.GetBytes(), "\xED\xB8\x80\xF0\x9F\x98\x80\xED\xA0\x80");
    EXPECT_EQ(text.GetLength(), 3u);
    EXPECT_EQ(text.ToStdWString(), L"\xDE00\xD83D\xDE00\xD800");
    EXPECT_EQ(CStr::CStrFromChar(0x110000, 2).ToStdWString(), L"\xFFFD\xFFFD");
}

}  // namespace
}  // namespace Orvix
