/*
 * Follows a localised literal from its key to the text shown: the string table, then the current
 * process, then the default after the equals sign. Resolved texts are kept in a table that
 * outlives a single test, so tests which count requests or reuse a key reload it first. The
 * remaining tests cover the escapes, the placeholders and the parser that fills such a table from
 * UTF-16 lines.
 */
#include "core/process/process.h"
#include "core/text/string_escapes.h"
#include "core/text/string_resource.h"
#include "core/text/string_table.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

// Writes the units in the given byte order, adds one odd byte that the parser has to ignore, and
// rewinds, since parsing starts at the current position.
CStringTable Parse(std::wstring_view units, ByteOrder order) {
    CMemoryContainer source;
    source.SetByteOrder(order);
    for (const wchar_t unit : units) {
        source.WriteValue<wchar_t>(unit);
    }
    source.WriteValue<char>('!');  // Half a unit.
    source.SetPosition(0);

    CStringTable table;
    ParseStringResource(table, source, IfPresent::Replace);
    return table;
}

/// Knows one literal, and spoils every other before it gives up.
class CTranslatingProcess final : public CProcess {
public:
    bool Translate(CStr& text) override {
        ++requests;
        const bool isKnown = text == "$$$/Test/Known=Yes";
        // The text is changed even when the answer is false, so the caller has to take the default
        // from its own copy of the literal.
        text = "Oui^Q";
        return isKnown;
    }
    bool QueryTranslationDisabled() override { return isDisabled; }

    bool isDisabled = false;
    int requests = 0;
};

TEST(Localization, ResolvesLiteralsAndLeavesOtherTextAlone) {
    // The key ends at the first equals sign, so the default may hold others. Three dollar signs
    // without a key give an empty text, while two are no marker and leave even the escape alone. A
    // stored text wins over the default.
    const std::pair<CStr, CStr> cases[] = {{"$$$/Test/Default=a=b^Q", "a=b?"},
                                           {"$$$/Test/NoDefault", ""},
                                           {"$$$=text", ""},
                                           {"$$$", ""},
                                           {"$$/Test/Plain=^Q", "$$/Test/Plain=^Q"},
                                           {"$$$/Test/FromResource=Default", "Stored"}};
    for (const auto& [literal, expected] : cases) {
        EXPECT_EQ(literal.Localized(), expected) << literal;
    }
}

TEST(Localization, AKeyKeepsItsFirstTextUntilTheTableIsReloaded) {
    EXPECT_EQ(CStr{"$$$/Test/Twice=First"}.Localized(), "First");
    EXPECT_EQ(CStr{"$$$/Test/Twice=Second"}.Localized(), "First");
    ReloadStringTable();
    EXPECT_EQ(CStr{"$$$/Test/Twice=Second"}.Localized(), "Second");
}

TEST(Localization, AsksTheProcessOnceForEachKeyAndTakesItsAnswerAsItComes) {
    // Drops what earlier tests resolved; a key that is still in the table would not reach the
    // process and would spoil the count.
    ReloadStringTable();
    // Constructing the process is enough for Localized to consult it.
    CTranslatingProcess process;
    for (int round = 0; round < 2; ++round) {
        // The answer of the process keeps its escape undecoded, whereas the default in the next
        // line is decoded.
        EXPECT_EQ(CStr{"$$$/Test/Known=Yes"}.Localized(), "Oui^Q");
        EXPECT_EQ(CStr{"$$$/Test/Unknown=No^Q"}.Localized(), "No?");
    }
    EXPECT_EQ(process.requests, 2);
}

TEST(Localization, TakesTheDefaultWhenTranslationIsDisabled) {
    ReloadStringTable();
    CTranslatingProcess process;
    process.isDisabled = true;
    EXPECT_EQ(CStr{"$$$/Test/Known=Yes"}.Localized(), "Yes");
}

TEST(Localization, DecodesEscapes) {
    // Both the caret and the backslash start escapes, but the hexadecimal form works with the
    // caret alone. A digit that is not hexadecimal counts as zero, so 0z41 is 0x0041. A code of
    // zero adds nothing, and unknown or cut-off escapes stay as they are.
    const std::pair<CStr, const wchar_t*> cases[] = {{"a^Nb", L"a\r\nb"},
                                                     {"^[^O^]", L"\u201CControl\u201D"},
                                                     {"^^n", L"^n"},
                                                     {"^+20aC1", L"\u20AC1"},
                                                     {"^+0z41", L"A"},
                                                     {"^+41", L"\u0410"},
                                                     {"a^+0000b^+", L"ab"},
                                                     {"^z^0^", L"^z^0^"},
                                                     {"\\n\\\\n\\\"", L"\n\\n\""},
                                                     {"\\q\\+0041\\", L"\\q\\+0041\\"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DecodeStringEscapes(text).ToStdWString(), expected) << text;
    }
}

TEST(Localization, ReplacesTheFirstOfEachPlaceholderByALocalisedArgument) {
    // Each call replaces one occurrence, so the second ^0 is still there at the end. An empty
    // argument removes its marker, and a number that does not occur changes nothing.
    CStr text = "^1 ^0? ^0^2";
    text.ReplacePlaceholders(0, "Curve 1").ReplacePlaceholders(1, "$$$/Test/Verb=Delete");
    text.ReplacePlaceholders(2, "").ReplacePlaceholders(3, "unused");
    EXPECT_EQ(text, "Delete Curve 1? ^0");
}

TEST(StringResource, ReadsKeysAndValuesLineByLine) {
    // The lines end in CR LF, LF or CR. The quotes and the three dollar signs are not part of a
    // key, a line without a key is skipped, and the later of two equal keys wins because Parse
    // asks for Replace.
    const CStringTable table =
        Parse(L"\xFEFF/twice=old\r\n\r\n=no key\n\"$$$/a/b=x\\\"y\"\n/bare\n/sum=1=\\\\ ^D\r$$$/twice=\u20AC",
              ByteOrder::LittleEndian);
    EXPECT_EQ(table.Lookup("/a/b"), "x\"y");
    EXPECT_EQ(table.Lookup("/bare"), "");
    EXPECT_EQ(table.Lookup("/sum"), CStr::CStrFromWide(L"1=\\ \u00B0"));
    EXPECT_EQ(table.Lookup("/twice"), CStr::CStrFromWide(L"\u20AC"));
    EXPECT_EQ(table.Lookup(""), std::nullopt);
}

TEST(StringResource, IsBigEndianUnlessMarkedOtherwise) {
    // The mark is dropped before the first key is read; otherwise /a would not be found.
    EXPECT_EQ(Parse(L"\xFEFF/a=b", ByteOrder::BigEndian).Lookup("/a"), "b");
    EXPECT_EQ(Parse(L"/a=b", ByteOrder::BigEndian).Lookup("/a"), "b");
    // A slash with no name after it makes no entry.
    EXPECT_EQ(Parse(L"/", ByteOrder::BigEndian).Lookup("/"), std::nullopt);
}

}  // namespace
}  // namespace Orvix
