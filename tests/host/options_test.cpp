/*
 * Checks how a command line becomes options and how a bad one is refused. Each case is one line of
 * text, which Parse splits and hands to ParseOptions; a good line is judged by the fields it sets,
 * a bad one by the message of the BadInput it throws. The cases stand in tables and share no
 * state, so a new one takes just one more row.
 */
#include "host/program/options.h"

#include "host/system/text.h"

#include <gtest/gtest.h>

namespace StandIn {
namespace {

// Splits at spaces and knows no quotes, so an argument that holds a space can't be tested through
// it. TakeUntil shortens `line` as it goes, which ends the loop; an empty line gives no arguments
// at all.
Options Parse(std::string_view line) {
    std::vector<std::string> arguments;
    while (!line.empty()) {
        arguments.emplace_back(TakeUntil(line, ' '));
    }
    return ParseOptions(arguments);
}

TEST(Options, ReadsOptionsAmongTheImages) {
    const Options options =
        Parse("a.jpg --times 1/4,0.5,2 -o Out.PFM b.jpg --silent --ghost-reference 2 --depth 32 --report r.json -- -o");
    // What follows `--` is an image even if it looks like an option, so the last `-o` is the third
    // image.
    ASSERT_EQ(options.images.size(), 3u);
    EXPECT_EQ(options.images[1].text, "b.jpg");
    EXPECT_EQ(options.images[2].text, "-o");
    EXPECT_EQ(options.times, (std::vector{0.25, 0.5, 2.0}));
    EXPECT_EQ(options.output.text, "Out.PFM");
    EXPECT_EQ(options.report.value().text, "r.json");
    EXPECT_EQ(options.ghostReference, 2);
    EXPECT_TRUE(options.isSilent);
    EXPECT_EQ(options.depth, 32);
}

TEST(Options, TakesTheDepthThatSuitsTheOutput) {
    // The rows name no image, and that is accepted: only the output's name and an explicit
    // `--depth` matter here. An explicit depth wins over the one that suits the name, as 8 does
    // for x.pfm.
    const struct {
        const char* line;
        const char* output;
        int depth;
    } cases[] = {
        {"", "merged.png", 16},           {"-o x.pfm", "x.pfm", 32},   {"-o x.TIF --depth 8", "x.TIF", 8},
        {"--depth 32", "merged.png", 32}, {"-o x.tiff", "x.tiff", 16}, {"-o x.pfm --depth 8", "x.pfm", 8},
    };
    for (const auto& c : cases) {
        const Options options = Parse(c.line);
        EXPECT_EQ(options.output.text, c.output) << c.line;
        EXPECT_EQ(options.depth, c.depth) << c.line;
    }
}

TEST(Options, RefusesBadArgumentsByName) {
    const struct {
        const char* line;
        // Only the message's start is compared, up to what tells the case from others, so the
        // wording after it may change.
        const char* start;
    } cases[] = {
        {"--fast", "--fast: "},
        {"a b -o", "-o: "},
        {"-o out.jpg", "out.jpg: "},
        {"-o pfm", "pfm: "},
        {"--depth 24", "--depth: '24'"},
        {"only.jpg", "only.jpg: "},
        {"a b --times 1,2,4", "--times: 3 given for 2"},
        {"--times 1,2", "--times: 2 given for 5"},
        {"a b --times 1,0", "--times: '0'"},
        {"a b --times 1,1/0", "--times: '1/0'"},
        {"a b --times 1,-1/-2", "--times: '-1/-2'"},
        {"a b --times 1,2s", "--times: '2s'"},
        {"a b --times 1,1/", "--times: '1/'"},
        {"a b --times 1,nan", "--times: 'nan'"},
        {"a b --times 1,inf", "--times: 'inf'"},
        {"a b --times 1,,2", "--times: '1,,2' has a comma with no time after it"},
        {"a b --times 1,2,", "--times: '1,2,' has a comma with no time after it"},
        {"a b --times ,1,2", "--times: ',1,2' has a comma with no time before it"},
        {"a b --ghost-reference 2", "--ghost-reference: "},
        {"a b --ghost-reference first", "--ghost-reference: 'first' is no number"},
        {"a b c --ghost-reference -1", "--ghost-reference: there is no such image"},
        {"a b --ghost-reference 0", "--ghost-reference: removing what moved takes 3 images or more, and 2"},
        {"a b --report b", "b: the report would overwrite an image"},
        {"a b -o r.png --report r.png", "r.png: the report would overwrite the result"},
        {"a b -o r.tif --report r.pfm", "r.pfm: the report would overwrite the result"},
        {"a.png b -o a.png", "a.png: the result would replace the image a.png"},
        {"a.png b -o a.pfm", "a.png: the result would replace the image a.png"},
        {"merged.pfm b", "merged.pfm: the result would replace the image merged.pfm"},
        {"a b -o \xEF\xBF\xBD.png", "\xEF\xBF\xBD.png: a byte of this name is not UTF-8"},
        {"\xEF\xBF\xBD.jpg b", "\xEF\xBF\xBD.jpg: a byte of this name is not UTF-8"},
    };
    // 260 characters, where a name on the usual file systems ends at 255.
    const std::string overlong = std::string(256, 'a') + ".png";
    // The third line has the long name as a folder within an image's path, so the last part of a
    // path is not the only one that counts.
    for (const std::string& line : {"a b -o " + overlong, "a b --report " + overlong, "sub/" + overlong + "/a b"}) {
        try {
            Parse(line);
            ADD_FAILURE() << "accepted " << line;
        } catch (const BadInput& error) {
            EXPECT_NE(std::string_view{error.what()}.find("longer than file systems take"), std::string::npos);
        }
    }
    for (const auto& c : cases) {
        try {
            Parse(c.line);
            // Recorded without ending the test, so that the rows after it still run.
            ADD_FAILURE() << "accepted " << c.line;
        } catch (const BadInput& error) {
            EXPECT_TRUE(std::string_view{error.what()}.starts_with(c.start)) << c.line << " -> " << error.what();
        }
    }
}

}  // namespace
}  // namespace StandIn
