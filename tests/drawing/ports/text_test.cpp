/*
 * Covers shortening, measuring, placing, wrapping and colouring of text on a port. ShortenText is
 * tried with a measure that counts characters, and the PortText fixture then draws with a real
 * face. As glyph shapes are not known in advance, its tests mostly compare one drawing with
 * another, or its ink with measured widths and font metrics. The thread through them is that
 * measuring and drawing must agree, since callers size their rectangles by the measured width and
 * text is clipped to them.
 */
#include "drawing/ports/text_fitting.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

constexpr CColor kRed{255, 0, 0};
constexpr CColor kGreen{0, 255, 0};
constexpr CColor kBlue{0, 0, 255};

// The ellipsis costs three of the limit here. Limit 8 leaves five characters, which the middle
// trim splits three before and two after; a limit of 3 leaves none, and the result is then empty,
// not a bare ellipsis. The unlisted trim value 9 acts like the middle one, and kTrim_None returns
// the text whole however long it is.
TEST(TextFitting, KeepsAsManyCharactersAsFitBesideTheEllipsis) {
    const struct {
        const char* text;
        int limit;
        TextTrim trim;
        const char* expected;
    } cases[] = {
        {"abcdefghij", 10, kTrim_End, "abcdefghij"},
        {"abcdefghij", 9, kTrim_End, "abcdef..."},
        {"abcdefghij", 8, kTrim_Start, "...fghij"},
        {"abcdefghij", 8, kTrim_Middle, "abc...ij"},
        {"abcdefghij", 7, TextTrim{9}, "ab...ij"},
        {"abcdefghij", 4, kTrim_Middle, "a..."},
        {"abcdefghij", 3, kTrim_End, ""},
        {"abcdefghij", 3, kTrim_None, "abcdefghij"},
        {"a", 0, kTrim_End, ""},
        {"\u00E4\U0001F600cdef\u20AC", 6, kTrim_Middle, "\u00E4\U0001F600...\u20AC"},
    };
    // Lengths are in characters, not bytes, so the case with an emoji has seven and keeps 6 - 3 =
    // 3 of them, none cut apart.
    const auto countCharacters = [](const CStr& text) { return static_cast<int>(text.GetLength()); };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortenText(CStr::CStrFromUTF8(c.text), c.limit, c.trim, countCharacters).GetBytes(), c.expected);
    }
}

class PortText : public testing::Test {
protected:
    /// Where a drawing leaves ink on a clean canvas.
    IntRect GetInk(auto draw) {
        // Erasing first removes the ink of the previous drawing, so the bounds belong to this one
        // alone. A clip set by an earlier drawing would limit the erasing too, which is why tests
        // that clip do so inside the draw callback and do it last.
        canvas.EraseRect(canvas.GetLocalBounds());
        draw();
        return canvas.GetInkBounds();
    }
    IntRect GetInkAt(const CStr& text, IntPoint point, TextAlign alignX, TextAnchor anchorY, TextFlags flags = {}) {
        return GetInk([&] { canvas.DrawTextAtWith(text, point, font, alignX, anchorY, flags); });
    }

    Canvas canvas{{200, 100}};
    CFont font{"Tahoma", 20, kFontStyle_Bold};
    // Must stay below canvas and font, since members are initialised in the order of declaration
    // and this one uses both.
    const CFontInfo metrics = canvas.GetFontInfo(font);
};

TEST_F(PortText, FitsWithinTheWidthLessTwo) {
    const CStr text = "Exposure &and more";
    for (const TextFlags flags : {TextFlags{}, kText_Mnemonics}) {
        // Fitting asks for two pixels more than the text measures: at width + 2 the text returns
        // unchanged, at width + 1 it is already shortened.
        const int width = canvas.MeasureText(text, flags);
        EXPECT_EQ(canvas.FitText(text, width + 2, kTrim_End, flags), text);
        EXPECT_NE(canvas.FitText(text, width + 1, kTrim_End, flags), text);
        EXPECT_EQ(canvas.FitText(text, canvas.MeasureText("Expo...") + 2, kTrim_End, flags), "Expo...");
    }
    // With the flag set the ampersand is a mark and takes no room; without it, it is a character
    // like the others.
    EXPECT_EQ(canvas.MeasureText("&Open", kText_Mnemonics), canvas.MeasureText("Open"));
    EXPECT_GT(canvas.MeasureText("&Open"), canvas.MeasureText("Open"));
}

TEST_F(PortText, AnchorsMoveTheLineByTheFontsMetrics) {
    const IntPoint point{100, 50};
    const IntRect onBaseline = GetInkAt("HH", point, kAlign_Left, TextAnchor::Baseline);
    // H has no descender, so the bottom of its ink shows where the baseline lies, give or take a
    // pixel.
    EXPECT_NEAR(onBaseline.bottom, point.y, 1);

    const int width = canvas.MeasureText("HH");
    const auto [ascent, descent, leading, maxCharWidth] = metrics;
    // Each shift leads from a line drawn with its baseline on the point to the same line under
    // another anchor. With ascent 19 and descent 4, say, Middle moves the baseline (19 + 4 + 1) /
    // 2 - 4 = 8 pixels below the point. Leading counts above the line for LineTop and below it for
    // LineBottom. Default and Full alignment place a single line as Left does.
    const struct {
        TextAlign alignX;
        TextAnchor anchorY;
        IntPoint shift;
    } cases[] = {
        {kAlign_Default, TextAnchor::LineTop, {0, ascent + leading}},
        {kAlign_Full, TextAnchor::AscentTop, {0, ascent}},
        {kAlign_Center, TextAnchor::Middle, {-width / 2, (ascent + descent + 1) / 2 - descent}},
        {kAlign_Right, TextAnchor::DescentBottom, {-width, -descent}},
        {kAlign_Left, TextAnchor::LineBottom, {0, -descent - leading}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchorY));
        EXPECT_EQ(GetInkAt("HH", point, c.alignX, c.anchorY), onBaseline.OffsetBy(c.shift));
        EXPECT_EQ(GetInkAt("H&H", point, c.alignX, c.anchorY, kText_Mnemonics | kText_HideMnemonics),
                  onBaseline.OffsetBy(c.shift));
    }
    // A visible mark lies under the baseline and so extends the ink downwards.
    EXPECT_GT(GetInkAt("H&H", point, kAlign_Left, TextAnchor::Baseline, kText_Mnemonics).bottom, onBaseline.bottom);
}

TEST_F(PortText, StaysWithinTheWidthItMeasures) {
    // Small bold faces are where the system's own placement of glyphs runs furthest past the measured advances.
    for (const FontStyle style : {kFontStyle_Plain, kFontStyle_Bold}) {
        for (const int size : {10, 11, 20}) {
            const CFont face{"Tahoma", size, style};
            for (const char* text : {"Tone and Detail", "Edge Glow", "Detail"}) {
                SCOPED_TRACE(testing::Message() << text << " " << size << " " << style.GetBits());
                const int width = canvas.MeasureTextWith(text, face);
                const IntRect ink = GetInk([&] {
                    canvas.DrawTextAtWith(text, {10, 50}, face, kAlign_Left, TextAnchor::Baseline);
                });
                EXPECT_LE(ink.right, 10 + width);
                // Half the size allows for blank space after the last glyph. Without this lower
                // bound, a text that lost its last letter would pass the check above.
                EXPECT_GE(ink.right, 10 + width - size / 2) << "the text is drawn whole";
                // Centring must move the glyphs as a whole, not space them differently.
                EXPECT_EQ(GetInk([&] {
                              canvas.DrawTextAtWith(text, {100, 50}, face, kAlign_Center, TextAnchor::Baseline);
                          }).GetWidth(),
                          ink.GetWidth());
            }
        }
    }
}

TEST_F(PortText, DrawsALineWithMnemonicsAsTheSameLineWithoutTheirMarks) {
    // The system's own placement of a small face's glyphs runs past the measured advances, so that a label as wide as
    // it measured lost its last character: "Shado&w:" read "Shadow".
    const struct {
        // A doubled ampersand stands for a literal one, so in the third case the mark belongs to
        // the f. The last two columns are the shown text before and up to the marked character,
        // and their widths give the ends of the mark.
        const char* label;
        const char* shown;
        const char* beforeMark;
        const char* throughMark;
    } cases[] = {
        {"Shado&w:", "Shadow:", "Shado", "Shadow"},
        {"&Highlight:", "Highlight:", "", "H"},
        {"R&&D &first", "R&D first", "R&D ", "R&D f"},
    };
    for (const int size : {10, 11}) {
        const CFont face{"Tahoma", size};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.label << " " << size);
            const int width = canvas.MeasureTextWith(c.label, face, kText_Mnemonics);
            EXPECT_EQ(width, canvas.MeasureTextWith(c.shown, face));
            // Exactly the measured width, with nothing to spare, so a glyph placed past its
            // advance would be cut off.
            const IntRect rect = IntRect::At({10, 20}, {width, 40});
            const auto draw = [&](Canvas& into, const char* text, TextFlags flags) {
                into.EraseRect(into.GetLocalBounds());
                into.DrawTextInRectWith(text, rect, face, kAlign_Left, kAlign_Top, flags);
            };
            Canvas plain{canvas.GetLocalBounds().GetSize()};
            draw(plain, c.shown, {});
            draw(canvas, c.label, kText_Mnemonics | kText_HideMnemonics);
            EXPECT_EQ(canvas.Sketch(), plain.Sketch());

            // Shown, the mark adds one row of ink under its character's advance, and nothing else.
            draw(canvas, c.label, kText_Mnemonics);
            // Grows around each pixel that differs between the two canvases, starting from an
            // empty rectangle that adds nothing to a union.
            IntRect added;
            for (int y = 0; y < plain.GetLocalBounds().bottom; ++y) {
                for (int x = 0; x < plain.GetLocalBounds().right; ++x) {
                    if (canvas.At({x, y}) != plain.At({x, y})) added = added.Union(IntRect::At({x, y}, {1, 1}));
                }
            }
            const CFontInfo info = canvas.GetFontInfo(face);
            // Top alignment puts the top of the line, leading included, at the top of the
            // rectangle.
            const int baseline = rect.top + info.ascent + info.leading;
            // The mark is the second row below the baseline coordinate, one pixel high, and ends
            // one pixel before the character's advance does.
            EXPECT_EQ(added, (IntRect{rect.left + canvas.MeasureTextWith(c.beforeMark, face), baseline + 1,
                                      rect.left + canvas.MeasureTextWith(c.throughMark, face) - 1, baseline + 2}));
        }
    }
}

TEST_F(PortText, InARectangleIsAlignedAndClippedToBothItAndTheClip) {
    const IntRect rect{20, 10, 120, 60};
    EXPECT_EQ(GetInk([&] { canvas.DrawTextInRect("Hg", rect, kAlign_Right, kAlign_Bottom); }),
              GetInkAt("Hg", {120, 60}, kAlign_Right, TextAnchor::LineBottom));
    // The anchor {70, 35} is the middle of the rectangle: (20 + 120) / 2 and (10 + 60) / 2.
    EXPECT_EQ(GetInk([&] { canvas.DrawTextInRect("Hg", rect, kAlign_Center, kAlign_Center); }),
              GetInkAt("Hg", {70, 35}, kAlign_Center, TextAnchor::Middle));

    const IntRect clip{50, 0, 200, 100};
    const IntRect ink = GetInk([&] {
        // Set after GetInk has erased the canvas, so that the erasing still covers all of it.
        canvas.SetClip(CRegion{clip});
        canvas.DrawTextInRect("MMMMMMMMMMMMMMMM", rect, kAlign_Left, kAlign_Top);
    });
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(rect.Intersection(clip).Contains(ink));
    // Drawing narrows the clip to the rectangle for a while and has to put the caller's own clip
    // back.
    EXPECT_EQ(canvas.GetClip().GetBounds(), clip);
}

TEST_F(PortText, WrapsOnlyWhenAsked) {
    const int lineHeight = metrics.ascent + metrics.descent;
    // Wide enough for one word and a letter but not for both words, so the text needs two lines
    // when wrapped. Without kText_Wrap the limit is ignored and the full width is returned.
    const int limit = canvas.MeasureText("HHH H");
    EXPECT_EQ(canvas.MeasureTextBox("HHH HHH", font, limit), (IntPoint{canvas.MeasureText("HHH HHH"), lineHeight}));
    EXPECT_EQ(canvas.MeasureTextBox("HHH HHH", font, limit, kText_Wrap).y, 2 * lineHeight);

    const IntRect firstLine = GetInkAt("HHH", {limit, 0}, kAlign_Right, TextAnchor::AscentTop);
    const IntRect ink = GetInk([&] { canvas.DrawWrappedText("HHH HHH", {0, 0, limit, 100}, kAlign_Right); });
    // Lines follow each other by ascent plus descent, without leading, and each is aligned to the
    // right by itself.
    EXPECT_EQ(ink, firstLine.Union(firstLine.OffsetBy({0, lineHeight})));
}

TEST_F(PortText, DrawsAWrappedBlockWholeInTheRectangleThatItMeasures) {
    // Small faces with many wide letters are where the system's own placement runs past the measured lines.
    const CFont face{"Tahoma", 10};
    const CStr text = "Shadow: window widow wow; Saturation: www mmm";
    for (const int limit : {80, 120, 160, 200}) {
        SCOPED_TRACE(limit);
        const IntPoint block = canvas.MeasureTextBox(text, face, limit, kText_Wrap);
        EXPECT_LE(block.x, limit);
        // A little more room breaks the block alike, and so shows what the measured rectangle should.
        ASSERT_EQ(canvas.MeasureTextBox(text, face, block.x + 8, kText_Wrap), block);
        const auto inkIn = [&](IntPoint size) {
            GetInk([&] { canvas.DrawWrappedTextWithFont(text, IntRect::At({10, 10}, size), face, kAlign_Left); });
            // Counts the pixels that are not white, partly covered ones included, so even a shaved
            // edge of a glyph changes the total.
            return canvas.GetLocalBounds().GetWidth() * canvas.GetLocalBounds().GetHeight() - canvas.Count(kWhite);
        };
        EXPECT_EQ(inkIn(block), inkIn(block + IntPoint{8, 0}));
    }
}

// Disabled wins over the fill's colour, that over the pen's, and the font's own blue is used when
// no flag is set. Both the single line and the wrapped path must follow this order.
TEST_F(PortText, TakesTheColourOfTheFirstFlagThatIsSet) {
    font.SetColor(kBlue);
    canvas.SetFillAndPen(CFill{kRed}, CPen{kGreen});
    const std::pair<TextFlags, CColor> cases[] = {
        {kText_Disabled | kText_FillColor, CColor::FromNative(::GetSysColor(COLOR_GRAYTEXT))},
        {kText_FillColor | kText_PenColor, kRed},
        {kText_PenColor, kGreen},
        {{}, kBlue},
    };
    for (const auto& [flags, color] : cases) {
        GetInkAt("HH", {}, kAlign_Left, TextAnchor::LineTop, flags);
        EXPECT_GT(canvas.Count(color), 10) << flags.GetBits();
        GetInk([&] { canvas.DrawWrappedText("HH", canvas.GetBounds(), kAlign_Left, flags); });
        EXPECT_GT(canvas.Count(color), 10) << flags.GetBits();
    }
}

}  // namespace
}  // namespace Orvix
