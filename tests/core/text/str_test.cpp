/*
 * Exercises the string class, which holds UTF-8 bytes but counts, edits and walks in characters.
 * The tests move from shared storage and the repair of bad bytes to edits through iterators,
 * conversions, comparisons, and finally labels and paths. An iterator belongs to the string it was
 * made from, so the tests take a fresh one from the string after each edit.
 */
#include "core/text/str.h"

#include "core/memory/block.h"
#include "core/text/utf16_block.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

CStr Wide(const wchar_t* text) {
    return CStr::CStrFromWide(text);
}

TEST(Str, CopiesShareTheirBytesUntilOneIsEdited) {
    CStr original = "curve";
    const char* const bytes = original.GetBytes().data();
    {
        CStr copy = original;
        // Assigning a string to itself must not let go of the bytes that it shares.
        copy = *&copy;
        EXPECT_EQ(copy.GetBytes().data(), bytes);
        copy.AppendChars('s');
        EXPECT_EQ(copy, "curves");
        EXPECT_EQ(original, "curve");
    }
    original.Prepend("a ");
    // The copy is gone, so the original is the only holder again and is edited in place, without
    // moving.
    EXPECT_EQ(original.GetBytes().data(), bytes);
    EXPECT_EQ(original, "a curve");
}

TEST(Str, ATextWithoutBytesIsEmptyHoweverItCameAbout) {
    CStr erased = "abc";
    // A count beyond the end is cut to what is there.
    erased.EraseChars(erased.Begin(), 100);
    // Null pointers, a count of zero and an unknown code page all end as the same empty text, not
    // as an error.
    for (const CStr& text : {erased, CStr{nullptr}, CStr{""}, Wide(nullptr), CStr::CStrFromChar('x', 0),
                             CStr::CStrFromStdString("abc", 12345), CStr{} + CStr{}}) {
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_EQ(text.GetLength(), 0u);
    }
}

TEST(Str, BadBytesAreReplacedSoThatAppendingAndWalkingStayInStep) {
    EXPECT_EQ(CStr{"caf\xE9"}.GetBytes(), "caf?");

    // Each byte that belongs to no complete character becomes one ASCII character: the three bytes
    // of a cut four-byte sequence give three question marks, and é before a stray byte is kept.
    const struct {
        const char* bytes;
        const wchar_t* expected;
    } cases[] = {{"\xA9", L"c"},           {"a\x80", L"a?"},   {"a\xE2", L"a?"},
                 {"\xF0\x9F\x98", L"???"}, {"\xE2=x", L"?=x"}, {"\xC3\xA9\xFF", L"\u00E9?"}};
    for (const auto& c : cases) {
        // A lead byte left at the end would claim the first bytes of the appended text as its own.
        const CStr text = CStr::CStrFromUTF8(c.bytes) + "end";
        const std::wstring expected = std::wstring{c.expected} + L"end";
        EXPECT_EQ(text.ToStdWString(), expected);

        std::wstring backward;
        // End stands behind the last character, so the step back comes before the read. Inserting
        // at the front restores the reading order.
        for (CStrIterator position = text.End(); position.IsPastStart();) {
            position.Prev();
            backward.insert(0, 1, static_cast<wchar_t>(position.GetChar()));
        }
        EXPECT_EQ(backward, expected);
    }
}

TEST(Str, EditsCountInCharactersNotBytes) {
    CStr text = Wide(L"a\u00E9\u20ACb");
    // Takes out é and the euro sign, 2 and 3 bytes long, and puts in two characters of 4 bytes
    // each. The text grows from 7 to 10 bytes but keeps its length of four.
    text.ReplaceChars(CStrIterator{text, 1}, 2, 0x1F600, 2);
    EXPECT_EQ(text, Wide(L"a\U0001F600\U0001F600b"));
    EXPECT_EQ(text.GetLength(), 4u);
    EXPECT_EQ(text.Left(CStrIterator{text, 2}), Wide(L"a\U0001F600"));
    EXPECT_EQ(text.Mid(text.Last()), "b");
    // A range whose end lies before its start is empty.
    EXPECT_EQ(text.Substring(text.Last(), text.Begin()), "");

    EXPECT_EQ(text.Cut(CStrIterator{text, 1}, 2).GetLength(), 2u);
    // The cut left "ab". The text is inserted into itself before its last character, so the source
    // has to survive the edit: a, ab, b.
    text.InsertAt(text.Last(), text);
    text.EnsureTrailingNul();
    // The second call finds the NUL and adds none. The NUL counts as a character, hence the length
    // of 5.
    text.EnsureTrailingNul();
    EXPECT_EQ(text.GetBytes(), std::string_view("aabb\0", 5));
    EXPECT_EQ(text.GetLength(), 5u);
}

TEST(Str, ConvertsToAndFromUTF16AndCodePages) {
    constexpr unsigned kWestern = 1252;
    // In this code page 0x80 is the euro sign and 0xE9 is é, whose capital is 0xC9.
    CStr text = CStr::CStrFromStdString("\x80 caf\xE9", kWestern);
    EXPECT_EQ(text.ToStdWString(), L"\u20AC caf\u00E9");
    text.ToUpper();
    EXPECT_EQ(text.ToStdString(kWestern), "\x80 CAF\xC9");
    EXPECT_STREQ(text.ToTempCString(), "\xE2\x82\xAC CAF\xC3\x89");

    CMemoryBlock block;
    EXPECT_EQ(Wide(L"\U0001F600").ToUTF16(block), 2u);
    InsertUnit(block, 0, L'<');
    // The conversion counts and writes just the two surrogates, so the terminator that the
    // comparison needs is added by hand.
    AppendUnit(block, L'\0');
    EXPECT_STREQ(block.As<wchar_t>().data(), L"<\xD83D\xDE00");
    // A failed conversion also empties the block, so the earlier text cannot be taken for its
    // result.
    EXPECT_EQ(text.ToCodePage(block, 12345), 0u);
    EXPECT_TRUE(block.IsEmpty());
}

TEST(Str, ComparesWithCStringsByBytes) {
    // The underscore, 0x5F, lies between capital A, 0x41, and small a, 0x61; its result when case
    // is ignored shows that letters are folded to lower case. 0xE9 sorts after a, so bytes compare
    // as unsigned. A null pointer counts as an empty text.
    const struct {
        const char* text;
        const char* other;
        int matching, ignoring;
    } cases[] = {{"ABC", "abc", -1, 0}, {"ab", "abc", -1, -1}, {"b", "ABC", 1, 1},   {"_", "A", 1, -1},
                 {"a", "\xE9", -1, -1}, {"", "a", -1, -1},     {"a", nullptr, 1, 1}, {"", nullptr, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CStr{c.text}.CompareCString(c.other, LetterCase::Match), c.matching);
        EXPECT_EQ(CStr{c.text}.CompareCString(c.other, LetterCase::Ignore), c.ignoring);
    }
    EXPECT_FALSE(CStr{"zh"}.StartsWithCString("zh_CN", LetterCase::Match));
    // An empty prefix is not a match, unlike in std::string_view.
    EXPECT_FALSE(CStr{"zh"}.StartsWithCString("", LetterCase::Match));
}

TEST(Str, ComparesByLocale) {
    // By bytes the capital B would come before the small a; the locale's order puts apple first.
    EXPECT_EQ(CStr{"apple"}.Compare("Banana", LetterCase::Match), -1);
    EXPECT_EQ(CStr{"apple"}.Compare("APPLE", LetterCase::Ignore), 0);
    EXPECT_NE(CStr{"apple"}.Compare("APPLE", LetterCase::Match), 0);
    EXPECT_EQ(Wide(L"caf\u00E9").Compare("cafe", LetterCase::Match), 1);
    EXPECT_EQ(Wide(L"caf\u00E9").Compare("cafe", LetterCase::Match, Diacritics::Ignore), 0);
    EXPECT_EQ(CStr{}.Compare("a", LetterCase::Match), -1);
}

TEST(Str, KnowsTheMnemonicMarkersOfLabels) {
    // Ampersands are taken in pairs from the left: in &&&x the first two are a literal ampersand
    // and the third marks the x. A single one at the end marks nothing, and stripping removes it.
    const struct {
        CStr label;
        char32_t mnemonic;
        CStr stripped, doubled;
    } cases[] = {{"Save &As", 'A', "Save As", "Save &&As"},
                 {"R&&D", 0, "R&D", "R&&&&D"},
                 {"&&&x", 'x', "&x", "&&&&&&x"},
                 {"End&", 0, "End", "End&&"},
                 {"&", 0, "", "&&"}};
    for (const auto& c : cases) {
        CStr stripped = c.label;
        CStr doubled = c.label;
        stripped.StripMnemonics();
        doubled.DoubleAmpersands();
        EXPECT_EQ(c.label.GetMnemonic(), c.mnemonic) << c.label;
        EXPECT_EQ(stripped, c.stripped);
        EXPECT_EQ(doubled, c.doubled);
    }
}

TEST(Str, TakesPathsApartAndLeavesRootsAlone) {
    // One separator at the end is ignored unless the path is a root, which comes back whole. The
    // extension starts after the last dot of the leaf, so a dot in a folder name does not count,
    // and .profile has an empty base.
    const struct {
        CStr path, leaf, base, extension;
    } cases[] = {{"C:\\dir\\file.txt\\", "file.txt", "file", "txt"},
                 {"/a.x/a.b.c", "a.b.c", "a.b", "c"},
                 {"a.x\\file", "file", "file", ""},
                 {".profile", ".profile", "", "profile"},
                 {"name.", "name.", "name", ""},
                 {"a\\", "a", "a", ""},
                 {"C:\\", "C:\\", "C:\\", ""},
                 {"\\\\", "\\\\", "\\\\", ""},
                 {"/", "/", "/", ""},
                 {"", "", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto [base, extension] = c.path.SplitExtension(CStr::SplitFrom::LeafName);
        EXPECT_EQ(c.path.GetLeafName(), c.leaf);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(extension, c.extension);
    }
}

TEST(StrIterator, WalksAndSearchesWithoutLeavingTheString) {
    const CStr text = Wide(L"h\u00E9llo");
    CStrIterator position{text, 4};
    position.SetIndex(2);
    // h takes one byte and é two, so the third character starts at byte 3.
    EXPECT_EQ(position.GetByteOffset(), 3u);

    ASSERT_TRUE(position.FindString("lo"));
    EXPECT_EQ(position.GetIndex(), 3u);
    // The search starts before the current character, so it finds the l at 2 and not the one it
    // stands on.
    ASSERT_TRUE(position.FindBackward('l'));
    EXPECT_EQ(position.GetIndex(), 2u);

    // A failed search forward leaves the position at the end, where reading gives NUL and does not
    // advance.
    EXPECT_FALSE(position.FindString("lost"));
    EXPECT_EQ(position.NextChar(), U'\0');
    EXPECT_EQ(position.GetIndex(), 5u);
    // A failed search backward leaves it at the start, where a further step back does nothing.
    EXPECT_FALSE(position.FindBackward('x'));
    position.Prev();
    EXPECT_EQ(position.GetChar(), U'h');
}

}  // namespace
}  // namespace Orvix
