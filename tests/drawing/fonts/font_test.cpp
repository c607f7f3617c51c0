/*
 * Checks fonts by asking Windows what their handles really describe, instead of trusting the
 * values that were set. Covered are fonts made from localised keys over a base font, copies that
 * share a handle until one is changed, duplicates of native handles, and what selecting a font
 * does to a device context. Fonts release their handles as they go out of scope, which the tests
 * use to count objects and to obtain a dead handle.
 */
#include "drawing/fonts/font.h"

#include "tests/drawing/bare_canvas.h"
#include "tests/support/gdi_object_count.h"
#include "tests/support/system_error_of.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

/// "Tahoma -11 bold", from what the system holds.
std::wstring Describe(const CFont& font) {
    // Stays zeroed if the handle is dead, which would give an empty name and a height of 0. A
    // negative height is the size of the characters without the internal leading.
    LOGFONTW native{};
    ::GetObjectW(font.GetHandle(), sizeof native, &native);
    return native.lfFaceName + (L" " + std::to_wstring(native.lfHeight)) +
           (native.lfWeight == FW_BOLD ? L" bold" : L"") + (native.lfItalic ? L" italic" : L"") +
           (native.lfUnderline ? L" underline" : L"") + (native.lfStrikeOut ? L" struck" : L"");
}

TEST(Font, KeysReplaceTheFaceAndSizeOfABaseFont) {
    // With the default face the base font's bold stays and the italic that was asked for is
    // ignored; a face of its own takes the italic. A size that is zero or no number becomes 1. The
    // long name is cut to 31 characters, as the native field has room for 32 with its terminator.
    const struct {
        CStr face, size;
        std::wstring expected;
    } cases[] = {
        {"<default>", "<default>", L"Tahoma -11 bold"},
        {"<default>", "12", L"Tahoma -12 bold"},
        {"Courier", "<default>", L"Courier -11 italic"},
        {"Courier", "0", L"Courier -1 italic"},
        {"Courier", "large", L"Courier -1 italic"},
        {CStr::CStrFromChar('x', 40), "9", std::wstring(31, L'x') + L" -9 italic"},
    };
    const CFont base{"Tahoma", 11, kFontStyle_Bold};
    // Gives every text a key of its own. A key keeps the first text it was resolved to, so a
    // shared one would hand the first case's face to all the others.
    auto keyFor = [count = 0](const CStr& text) mutable {
        return "$$$/Test/Font" + CStr::FromLong(++count) + "=" + text;
    };
    for (const auto& c : cases) {
        const CFont font = MakeFont(keyFor(c.face), keyFor(c.size), kFontStyle_Italic, base);
        EXPECT_EQ(Describe(font), c.expected);
        EXPECT_EQ(Describe(base), L"Tahoma -11 bold");
    }
}

TEST(Font, AChangeLeavesTheOtherHoldersAloneAndLeaksNothing) {
    // The inner scope ends before the second count, so that all fonts have let go of their handles
    // by then.
    const int before = CountGdiObjects();
    {
        const CFont original{"Tahoma", 11, kFontStyle_Bold};
        CFont changed = original;
        EXPECT_EQ(changed.GetHandle(), original.GetHandle());

        changed.SetColor(kWhite);
        // Replaces the whole style, so the bold of the original is gone from the result.
        changed.SetStyle(kFontStyle_Underline | kFontStyle_StrikeOut);
        changed.SetSize(20);
        EXPECT_EQ(Describe(changed), L"Tahoma -20 underline struck");
        EXPECT_EQ(changed.GetSize(), 20);
        EXPECT_EQ(changed.GetColor(), kWhite);
        EXPECT_EQ(Describe(original), L"Tahoma -11 bold");
        EXPECT_EQ(original.GetColor(), kBlack);
    }
    EXPECT_EQ(CountGdiObjects(), before);
}

TEST(Font, DuplicatesANativeFontAndThrowsForADeadOne) {
    // The optional lets the source die in the middle of the test while the duplicate lives on.
    std::optional<CFont> source{{"Tahoma", 14}};
    const HFONT native = source->GetHandle();
    const CFont duplicate{native};
    source.reset();

    EXPECT_EQ(Describe(duplicate), L"Tahoma -14");
    // Nobody holds the source's handle any more, so Windows cannot describe it and the constructor
    // has to throw.
    EXPECT_TRUE(SystemErrorOf([&] { const CFont font{native}; }));
}

TEST(Font, OnlyAnOpaqueOneTouchesTheBackground) {
    constexpr std::uint32_t kGrey = 0x808080;
    for (const auto& [background, expected] :
         {std::pair{TextBackground::Transparent, kGrey}, std::pair{TextBackground::Opaque, 0xFFFFFFu}}) {
        CFont font{background};
        font.SetColor(CColor{0x102030});
        const BareCanvas canvas{kGrey};
        ::SetBkColor(canvas.GetDC(), RGB(1, 2, 3));
        // An opaque font brings its own white background, in place of the colour set just before.
        // A space has no ink, so the pixel below shows the background alone.
        font.SelectInto(canvas.GetDC());
        ::TextOutW(canvas.GetDC(), 0, 0, L" ", 1);

        EXPECT_EQ(canvas.At({1, 1}), expected);
        EXPECT_EQ(::GetTextColor(canvas.GetDC()), PALETTERGB(0x10, 0x20, 0x30));
    }
}

}  // namespace
}  // namespace Orvix
