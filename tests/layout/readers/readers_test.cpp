/*
 * Feeds small property lists to the readers that turn a view's properties into numbers, text,
 * rectangles, flags, fonts, colours and images. Read wraps the list in a view V, and the reader
 * runs on a context for that view with the given defaults. The tables mainly pin which key wins
 * when several apply, and what a value of an unexpected kind turns into.
 */
#include "drawing/tools/draw_tools.h"
#include "layout/language/qel_value.h"
#include "layout/readers/drawing_readers.h"
#include "layout/readers/option_readers.h"
#include "layout/readers/property_readers.h"
#include "tests/layout/fake_class.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

// std::invoke lets one helper take member functions of CViewBuildContext, such as FindInt, as well
// as the Read functions. The arguments are captured by reference, so the reader has to run before
// this call returns.
template <class Reader, class... Arguments>
auto Read(const std::string& properties, const Reader& reader, const Arguments&... arguments) {
    return ReadFromView("V(" + properties + ");",
                        [&](const CViewBuildContext& context) { return std::invoke(reader, context, arguments...); });
}

// An absent key gives std::nullopt for every type. A text counts as true even when empty, and its
// number is unset except for '22.0', whose four characters read as the character constant of the
// same spelling. As a real number the longest valid start counts, so '-00.25e1x' is -2.5, while
// 'inf' is 0.
TEST(PropertyGetters, ReadEveryKindOfValueAsEveryType) {
    const struct {
        const char* properties;
        std::optional<std::int32_t> number;
        std::optional<bool> flag;
        std::optional<CStr> text;
        std::optional<double> real;
        std::optional<CObjID> id;
    } cases[] = {
        {"", {}, {}, {}, {}, {}},
        {"k: 0", 0, false, {}, 0, CObjID{}},
        {"k: 12", 12, true, {}, 12, CObjID{12}},
        {"k: ''", kUnsetNumber, true, {}, 0, CObjID{}},
        {"k: nothing + 0", kUnsetNumber, true, {}, 0, CObjID{}},
        {"k: '-00.25e1x'", kUnsetNumber, true, "-00.25e1x", -2.5, RegisterObjectId("-00.25e1x")},
        {"k: 'inf'", kUnsetNumber, true, "inf", 0, RegisterObjectId("inf")},
        {"a: '22.0', k: a", '22.0', true, "22.0", 22, RegisterObjectId("22.0")},
        {"k: '\xC2\xB5m'", kUnsetNumber, true, CStr::CStrFromWide(L"\u00B5m"), 0, RegisterObjectId("\xC2\xB5m")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        EXPECT_EQ(Read(c.properties, &CViewBuildContext::FindInt, "k"), c.number);
        EXPECT_EQ(Read(c.properties, &CViewBuildContext::FindBool, "k"), c.flag);
        EXPECT_EQ(Read(c.properties, &CViewBuildContext::FindString, "k"), c.text);
        EXPECT_EQ(Read(c.properties, &CViewBuildContext::FindDouble, "k"), c.real);
        EXPECT_EQ(Read(c.properties, &CViewBuildContext::FindObjID, "k"), c.id);
    }
}

// The most specific key wins for a side: with frame_size 3, frame_size_x 5 and frame_size_left 1,
// the left is 1, the right 5, and top and bottom are 3. Sides without a key keep the caller's
// value, as the 1 and 3 of the white space do.
TEST(PropertyReaders, FallBackFromTheSpecificKeyToTheGeneralOneToTheCaller) {
    EXPECT_EQ(Read("frame_size: 3, frame_size_x: 5, frame_size_left: 1", ReadFrameSize, IntRect{}),
              (IntRect{1, 3, 5, 3}));
    EXPECT_EQ(Read("white_space_y: 9", ReadWhiteSpace, IntRect{1, 2, 3, 4}), (IntRect{1, 9, 3, 9}));
    EXPECT_EQ(Read("cell_size_y: 8", ReadCellSize, IntPoint{1, 2}), (IntPoint{1, 8}));
    EXPECT_EQ(Read("resolution: 96", ReadBaseResolutionX, 72.0), 96);
    // A given false counts as given, so ok_button does not override it.
    EXPECT_EQ(Read("default_button: false, ok_button: true", ReadDefaultButton, true), false);
    EXPECT_EQ(Read("window_style: kWin_Palette", ReadWindowStyle, kWin_Document), kWin_Palette);

    EXPECT_EQ(Read("", ReadMajorIncrement), 10);
    // Without a major_increment the result is ten times the increment.
    EXPECT_EQ(Read("increment: '0.5'", ReadMajorIncrement), 5);
    EXPECT_EQ(Read("increment: 2, major_increment: 3", ReadMajorIncrement), 3);
}

// The group key replaces the caller's defaults, then single keys set or clear flags, whatever
// their order in the text. Forbidden bits are removed before forced ones are added: 6 without 0x6
// is 0, and adding 0x3 gives 3, so a bit in both masks ends up set.
TEST(OptionReaders, ApplyTheGroupThenEachKeyThenTheMasks) {
    using Masks = FlagSetReader<WindowFeatures>::Masks;
    const struct {
        const char* properties;
        Masks masks;
        std::uint32_t expected;
    } cases[] = {
        {"", {}, 0x1},
        {"window_can_move: true", {}, 0x3},
        {"window_can_size: false, window_features: kWin_CanMove + kWin_CanSize", {}, 0x2},
        {"window_can_maximize: false, window_can_zoom: true", {}, 0x1},
        {"window_features: 6", {.forced = kWin_CanClose | kWin_CanMove, .forbidden = kWin_CanMove | kWin_CanSize}, 0x3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.properties, ReadWindowFeatures, kWin_CanClose, c.masks).GetBits(), c.expected) << c.properties;
    }
}

// The key works against its flag: true clears kEdit_NoFrame and false sets it.
TEST(OptionReaders, TakeTextFramedAsTheOppositeOfNoFrame) {
    EXPECT_EQ(Read("text_framed: true", ReadTextOptions, kEdit_NoFrame), kEdit_NoOptions);
    EXPECT_EQ(Read("text_framed: false", ReadTextOptions, kEdit_NoOptions), kEdit_NoFrame);
}

// The text font does not follow control_font, but the menu bar font does, and menu_font beats
// control_font for menus. 21 is still a font, while 22, -1 and a text fall back to the system
// font.
TEST(DrawingReaders, GiveTheLooksFontsAndTheSystemFontForAnyOtherValue) {
    const struct {
        const char* properties;
        const FontReader& reader;
        FontId expected;
    } cases[] = {
        {"control_font: kFont_UISmall", ReadTextFont, kFont_UI},
        {"", ReadBoldLabelFont, kFont_UIBold},
        {"label_font: 14", ReadLabelFont, kFont_UISmall},
        {"push_button_font: 21", ReadPushButtonFont, kFont_UIMicroBoldItalic},
        {"control_font: kFont_UILarge", ReadMenuBarFont, kFont_UILarge},
        {"control_font: kFont_UILarge, menu_font: kFont_UIItalic", ReadMenuFont, kFont_UIItalic},
        {"control_font: 22", ReadControlFont, kFont_System},
        {"control_font: -1", ReadControlFont, kFont_System},
        {"control_font: 'Tahoma'", ReadControlFont, kFont_System},
    };
    for (const auto& c : cases) {
        // Compares handles, so both lookups must lead to one shared font.
        EXPECT_EQ(Read(c.properties, c.reader).GetHandle(), FontForLayoutConstant(c.expected).GetHandle())
            << c.properties;
    }
}

// A channel answers to several letters, such as c for red and v for blue. 300 is clamped to FF and
// -5 to 00, so 0x80112233 becomes 0x80FF2200. In the last case m beats s for green and b beats y
// for blue, while red and alpha stay.
TEST(DrawingReaders, ReplaceAndClampOnlyTheChannelsThatAreGiven) {
    const struct {
        const char* properties;
        const ColorReader& reader;
        std::uint32_t expected;
    } cases[] = {
        {"color2_r: 1", ReadColor1, 0x80112233},
        {"color1_c: 300, color1_v: -5", ReadColor1, 0x80FF2200},
        {"color2_s: 3, color2_m: 2, color2_y: 9, color2_b: 4", ReadColor2, 0x80110204},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.properties, c.reader, CColor{0x80112233}).GetARGB(), c.expected) << c.properties;
    }
}

// 65536 + 700 has 700 in its low 16 bits and so loads the same image as 700. An unknown or empty
// name gives an image of size zero.
TEST(DrawingReaders, LoadImagesByNameOrByTheLowWordOfANumber) {
    const std::pair<const char*, IntPoint> cases[] = {
        {"icon: 'Dot.png'", {1, 1}}, {"icon: 700", {3, 3}}, {"icon: 65536 + 700", {3, 3}},
        {"icon: 'Missing.png'", {}}, {"icon: ''", {}},      {"", {}}};
    for (const auto& [properties, size] : cases) {
        EXPECT_EQ(Read(properties, ReadIcon).GetSize(), size) << properties;
    }
    // Presence counts here, not content: an empty name still gives a result, an absent key does
    // not.
    EXPECT_TRUE(Read("icon: ''", &CViewBuildContext::FindStateImages, "icon"));
    EXPECT_FALSE(Read("", &CViewBuildContext::FindStateImages, "icon"));
}

}  // namespace

}  // namespace Orvix
