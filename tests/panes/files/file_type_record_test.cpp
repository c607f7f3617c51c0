/*
 * Checks how four-character codes turn into text and back, how a file type record answers for its
 * types and extensions, and how a navigator joins such records into one filter string. The
 * conversions run through tables of pairs, and the records are small ones made in place. The
 * navigator gets its records one by one, and its filter is read only after the last of them.
 */
#include "panes/files/file_type_record.h"
#include "panes/files/navigator.h"

#include <gtest/gtest.h>

#include <string>

namespace Orvix {
namespace {

TEST(FourCharCodeText, StopsAtTheFirstSpaceAndPadsWithSpaces) {
    // A code with a space inside loses what follows it: 'a b ' gives "a". Zero and a leading tab
    // both give empty text, so a space is not the only thing that ends it.
    const struct {
        FourCharCode code;
        const char* text;
    } toText[] = {{'rcv ', "rcv"}, {'tiff', "tiff"}, {'a b ', "a"}, {0, ""}, {'\tabc', ""}};
    for (const auto& c : toText) {
        EXPECT_EQ(FourCharCodeToText(c.code), CStr{c.text}) << c.text;
    }

    // Short text is padded on the right and a fifth character is dropped. Empty text becomes four
    // spaces rather than 0, so code 0 does not survive the way to text and back.
    const struct {
        const char* text;
        FourCharCode code;
    } toCode[] = {{"rcv", 'rcv '}, {"jpeg", 'jpeg'}, {"html5", 'html'}, {"", '    '}};
    for (const auto& c : toCode) {
        EXPECT_EQ(TextToFourCharCode(c.text), c.code) << c.text;
    }
    // Three UTF-8 bytes make one character, so one '?' stands for it and not three.
    EXPECT_EQ(TextToFourCharCode(CStr::CStrFromUTF8("\xE2\x82\xAC")), FourCharCode{'?   '}) << "the euro sign";
}

TEST(FileTypeRecord, AnswersItsCodesAndMatchesExtensionsInEitherCase) {
    FileTypeRecord curves{"Curves", 'RCVf', 'QH20', 'rcv '};
    curves.AddExtension('crv ');

    EXPECT_EQ(curves.CountExtensions(), 2u);
    EXPECT_EQ(curves.GetFirstExtension(), FourCharCode{'rcv '});
    EXPECT_EQ(curves.GetExtension(1), FourCharCode{'crv '});
    // Indexes start at 0, and one past the last extension answers 0.
    EXPECT_EQ(curves.GetExtension(2), 0u);
    EXPECT_EQ(curves.GetFirstType(), FourCharCode{'RCVf'});
    EXPECT_TRUE(curves.HasExtension('RCV '));
    EXPECT_TRUE(curves.HasExtension('Crv '));
    EXPECT_FALSE(curves.HasExtension('rcv1'));
    EXPECT_TRUE(curves.HasType('RCVf'));
    EXPECT_FALSE(curves.HasType('TIFF'));

    const FileTypeRecord bare{"Anything", 0, 0, 0};
    EXPECT_EQ(bare.CountExtensions(), 0u);
    EXPECT_EQ(bare.GetFirstExtension(), 0u);
    // A record made with type 0 answers four question marks, yet it matches no real type, unlike
    // the '****' below.
    EXPECT_EQ(bare.GetFirstType(), FourCharCode{0x3F3F3F3F});
    EXPECT_FALSE(bare.HasType('TIFF'));

    FileTypeRecord any{"Any", '****', 0, 0};
    EXPECT_TRUE(any.HasType('TIFF'));
}

TEST(FileTypeRecord, CopiesShareOneRecord) {
    const FileTypeRecord original{"Curves", 'RCVf', 0, 'rcv '};
    FileTypeRecord copy = original;
    // The extension is added through the copy and counted through the original.
    copy.AddExtension('crv ');
    EXPECT_EQ(original.CountExtensions(), 2u);
}

TEST(Navigator, FiltersTheTypesThatHaveADescriptionAndAnExtension) {
    using namespace std::string_literals;
    const struct {
        const char* why;
        std::vector<FileTypeRecord> types;
        // The s suffix keeps the embedded nulls; a plain literal would end at the first one.
        // Description and pattern each end in a null, and one more closes the list.
        std::wstring filter;
    } cases[] = {
        {"none", {}, L"\0\0"s},
        {"one",
         {{"Camera Response Curve (.rcv)", 'RCVf', 'QH20', 'rcv '}},
         L"Camera Response Curve (.rcv)\0*.rcv\0\0"s},
        {"localised, and without a description or an extension",
         {{"", 'TIFF', 0, 'tif '}, {"$$$/Test/Files/Tiff=TIFF files", 'TIFF', 0, 'tif '}, {"Bare", 'BARE', 0, 0}},
         L"TIFF files\0*.tif\0\0"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CNavigator navigator{nullptr, kNavigator_NoOptions, 'QH20'};
        for (const FileTypeRecord& type : c.types) {
            navigator.AddFileType(type);
        }
        EXPECT_EQ(navigator.BuildFilter(), c.filter);
    }

    CNavigator navigator{nullptr, kNavigator_NoOptions, 'QH20'};
    FileTypeRecord images{"Images", 'IMGS', 0, 'tif '};
    images.AddExtension('JPEG');
    navigator.AddFileType(images);
    EXPECT_EQ(navigator.BuildFilter(), L"Images\0*.tif;*.JPEG\0\0"s) << "several extensions";
}

TEST(Navigator, ATitleThatLocalisesToNothingIsNone) {
    CNavigator navigator{nullptr, kNavigator_NoOptions, 'QH20'};
    navigator.SetTitle("Load a curve");
    EXPECT_EQ(navigator.GetTitle(), CStr{"Load a curve"});
    // The text after the equals sign is what shows, and here it is empty. The earlier title is
    // dropped, not kept.
    navigator.SetTitle("$$$/Test/Files/Empty=");
    EXPECT_FALSE(navigator.GetTitle());
}

}  // namespace
}  // namespace Orvix
