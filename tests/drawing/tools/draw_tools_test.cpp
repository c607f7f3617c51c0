/*
 * Exercises the shared drawing tools: cached fills and pens, fonts looked up by id, and off-screen
 * buffers that are reused between requests. TheDrawTools creates the object on demand, and
 * ReloadDrawTools drops it so that the next call picks up the current system colours. The tests
 * share that one object, so what an earlier call cached or grew can still be there later.
 */
#include "drawing/tools/draw_tools.h"

#include "core/errors/system_error.h"
#include "core/process/process.h"
#include "core/text/string_table.h"
#include "tests/drawing/look_fixtures.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(DrawTools, KeepTheirPaintsUntilReloadedAndCopiesOutliveThat) {
    ReloadDrawTools();
    // GiveNull looks without creating, which shows that the reload has left nothing behind.
    EXPECT_EQ(TheDrawTools(IfMissing::GiveNull), nullptr);

    const CColor systemFace = CColor::FromNative(::GetSysColor(COLOR_BTNFACE));
    const CFill kept = TheDrawTools()->GetFaceFill();
    EXPECT_EQ(TheDrawTools()->GetBackgroundFill().GetBrush(), kept.GetBrush());

    // From here the tools answer with the replaced colours, while the fill copied before must
    // still own its brush and paint the old face colour.
    const DistinctColors colors;
    EXPECT_EQ(TheDrawTools()->GetBackgroundFill().GetColor(), DistinctColors::kFace);
    EXPECT_EQ(TheDrawTools()->GetFramePen().GetColor(), DistinctColors::kShadow);
    Canvas canvas{{1, 1}, kBlack};
    canvas.FillRectWith({0, 0, 1, 1}, kept);
    EXPECT_EQ(canvas.Count(systemFace), 1);
}

// The left half starts black and the right half white. The checker inverts columns 0 and 2 of the
// top row, the fill the whole second row, and the pen columns 1 and 2 of the third.
TEST(DrawTools, InvertingPaintsInvert) {
    Canvas canvas{{4, 3}};
    canvas.FillRectWith({0, 0, 2, 3}, TheDrawTools()->GetSolidBlackFill());
    canvas.FillRectWith({0, 0, 4, 1}, TheDrawTools()->GetFill(LookPaint::InvertChecker));
    canvas.FillRectWith({0, 1, 4, 2}, TheDrawTools()->GetInvertFill());
    canvas.DrawLineWith({1, 2}, {2, 2}, TheDrawTools()->GetPen(LookPaint::Invert));
    EXPECT_EQ(canvas.Sketch(), ".##. ..## #.#.");
}

LOGFONTW Describe(HGDIOBJ font) {
    LOGFONTW description{};
    ::GetObjectW(font, sizeof description, &description);
    return description;
}

// Nothing below hands this process to the tools: constructing it is enough for them to consult it.
// It asks for the UI face and records the id of each font that is registered.
class CLanguageFaceProcess final : public CProcess {
public:
    bool UsesUIFontFace() const override { return true; }
    void RegisterFont(std::int32_t id, const CFont&) override { fShown.push_back(id); }

    std::vector<std::int32_t> fShown;
};

TEST(DrawTools, FontsHaveTheSizeOfTheirFamilyAndTheStyleOfTheirName) {
    CLanguageFaceProcess process;
    // Overrides the size of the medium family, so the medium case shows that sizes can come from
    // the string table.
    TheStringTable()->Insert("/private/Orvix/Font/Win/UIMedium/Size", "13", IfPresent::Replace);
    const struct {
        FontId id;
        int size;
        bool bold, italic;
    } cases[] = {
        {kFont_UI, 11, false, false},           {kFont_UIBoldItalic, 11, true, true},
        {kFont_UILarge, 12, false, false},      {kFont_UIMediumBold, 13, true, false},
        {kFont_UISmallItalic, 10, false, true}, {kFont_UIMicroBoldItalic, 9, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const LOGFONTW font = Describe(FontForLayoutConstant(c.id).GetHandle());
        EXPECT_STREQ(font.lfFaceName, L"Tahoma");
        // A negative height in LOGFONTW asks for the size of the characters without internal
        // leading.
        EXPECT_EQ(font.lfHeight, -c.size);
        EXPECT_EQ(font.lfWeight == FW_BOLD, c.bold);
        EXPECT_EQ(font.lfItalic != 0, c.italic);
    }
    TheDrawTools()->GetUIFont();
    // Each id appears once, in the order of first use. The extra GetUIFont call adds none, because
    // a font is registered when it is made and not each time it is fetched.
    EXPECT_EQ(process.fShown, (std::vector<std::int32_t>{2, 5, 6, 11, 16, 21}));
}

TEST(DrawTools, FontsAreTheStockOnesUnlessTheProcessAsksOtherwise) {
    const LOGFONTW stock = Describe(::GetStockObject(DEFAULT_GUI_FONT));
    const LOGFONTW bold = Describe(FontForLayoutConstant(kFont_UISmallBold).GetHandle());
    EXPECT_STREQ(bold.lfFaceName, stock.lfFaceName);
    EXPECT_EQ(bold.lfHeight, stock.lfHeight);
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_EQ(FontForLayoutConstant(kFont_UIMicro).GetSize(), 9);

    // Ids outside the valid range, the end value kFontCount included, fall back to the stock
    // system font.
    for (const int id : {0, -1, kFontCount}) {
        EXPECT_STREQ(Describe(FontForLayoutConstant(id).GetHandle()).lfFaceName,
                     Describe(::GetStockObject(SYSTEM_FONT)).lfFaceName);
    }
}

// Both sides start at 128 and grow separately: a width of 300 gives 304, and a later height of 200
// gives 204 while the width stays. The buffer's coordinates start at the request's top left
// corner, and its clip is the request alone, so the spare area cannot be drawn on.
TEST(DrawTools, ABufferFollowsTheRequestAndOnlyGrows) {
    const struct {
        IntRect request;
        IntPoint size;
    } steps[] = {
        {{10, 10, 20, 20}, {128, 128}},
        {{0, 0, 300, 50}, {304, 128}},
        {{-500, 700, -495, 705}, {304, 128}},
        {{5, -5, 10, 195}, {304, 204}},
    };
    for (const auto& [request, size] : steps) {
        CImage& buffer = TheDrawTools()->GetColorBuffer(request);
        EXPECT_EQ(buffer.GetLocalBounds(), IntRect::At(request.GetTopLeft(), size));
        EXPECT_EQ(buffer.GetPixmapBounds(), buffer.GetLocalBounds());
        EXPECT_EQ(buffer.GetClip().GetBounds(), request);
    }
    // The view buffer has a size of its own and did not grow with the colour buffer.
    EXPECT_EQ(TheDrawTools()->GetViewBuffer({0, 0, 1, 1}).GetBounds(), (IntRect{0, 0, 128, 128}));
}

TEST(DrawTools, TheGrayBufferRunsFromWhiteToBlackAfterGrowingToo) {
    // Width 500 forces the buffer to grow, and the larger one needs the same gray scale again. A
    // byte stands for darkness: 55 becomes 255 - 55 = 200, or 0xC8.
    for (const int width : {3, 500}) {
        CImage& buffer = TheDrawTools()->GetGrayBuffer({0, 0, width, 1});
        std::ranges::copy(std::array<std::uint8_t, 3>{0, 55, 255},
                          buffer.GetPixmap().GetRow<std::uint8_t>(0, 0).begin());
        Canvas canvas{{3, 1}};
        canvas.CopyFrom(buffer, {0, 0, 3, 1}, {0, 0, 3, 1});
        EXPECT_EQ(ReadPixels(canvas), (std::vector<Canvas::Rgb>{0xFFFFFF, 0xC8C8C8, 0}));
    }
}

TEST(DrawTools, ABufferThatCannotGrowIsMadeAnew) {
    TheDrawTools()->GetCopyBuffer({0, 0, 200, 200});
    // At four bytes a pixel this would take 40 billion bytes. The failure must not leave a
    // half-made buffer behind: the next request gets a fresh one of 128 by 128, not the earlier
    // larger size.
    EXPECT_THROW(TheDrawTools()->GetCopyBuffer({0, 0, 100'000, 100'000}), CSystemError);

    CImage& buffer = TheDrawTools()->GetCopyBuffer({0, 0, 2, 2});
    EXPECT_EQ(buffer.GetBounds(), (IntRect{0, 0, 128, 128}));
    buffer.FillRectWith({0, 0, 2, 2}, CFill{CColor{1, 2, 3}});
    EXPECT_EQ(Canvas::ToRgb(CColor{buffer.GetPixmap().GetRow<std::uint32_t>(0, 1)[1]}), 0x010203u);
}

}  // namespace
}  // namespace Orvix
