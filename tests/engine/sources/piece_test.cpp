/*
 * Checks how a tab-separated text record becomes a piece and what the piece then reports. Parse
 * fills a fresh piece for each text, so nothing carries over from one case to the next. The tests
 * go from finding the record's line and tokens, through decoding names, to the values worked out
 * from them: the exposure in stops and the place given by corners.
 */
#include "engine/sources/piece.h"

#include <gtest/gtest.h>

#include <string>

namespace Project {
namespace {

using Orvix::CStr;

LXPiece Parse(std::string_view text) {
    LXPiece piece;
    piece.ParseRecord(text);
    return piece;
}

TEST(Piece, ReadsItsOwnLineOnly) {
    // The line break ends the record, so the fConnectedTo and the ISO of 100 behind it are
    // ignored. The empty fISOValue before it counts as unknown, which leaves log2(0.25) = -2 from
    // the exposure time alone.
    const LXPiece piece = Parse(
        "fHeight\t480\tfWidth\t640\tfDepth\t16\tfLayerID\t7\tfAspectRatio\t1.5\tfCameraID\tBox 5\t"
        "fExposure\t0.25\tfISOValue\t\t\nfConnectedTo\t3\tfISOValue\t100\t");

    EXPECT_EQ(piece.GetWidth(), 640);
    EXPECT_EQ(piece.GetHeight(), 480);
    EXPECT_EQ(piece.GetDescription().depth, 16);
    EXPECT_EQ(piece.GetDescription().aspectRatio, 1.5);
    EXPECT_EQ(piece.GetLayerID(), 7);
    EXPECT_EQ(piece.GetConnectedTo(), LXPiece::kNotConnected);
    EXPECT_EQ(piece.GetCameraID(), "Box 5");
    EXPECT_DOUBLE_EQ(piece.GetExposureValue(), -2);
}

TEST(Piece, TakesTheFirstTokenThatBeginsWithTheKey) {
    // The number is read one character past the key, so the value fWidth=9 wins with 9 over the
    // later 2. xfWidth does not begin with the key, and 99999999999 does not fit an int and gives
    // 0.
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"fWidth\t1\tfWidth\t2\t", 1}, {"fName\tfWidth=9\tfWidth\t2\t", 9}, {"fWidth", 0}, {"fWidth\n5", 0},
        {"fWidth\t99999999999\t", 0},  {"xfWidth\t3\tfWidth\t -4\t", -4},   {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.text).GetWidth(), c.width) << c.text;
    }
}

TEST(Piece, DecodesNamesWithoutRunningPastTheirEnd) {
    // A missing or bad hex digit counts as 0: %g1 gives 0x01, and the cut %4 gives 0x40, an @.
    const struct {
        const char* text;
        const wchar_t* name;
    } cases[] = {
        {"fName\tshort\tfFullName\tC:%5cshots\\a%20b.jpg\t", L"a b.jpg"},
        {"fFullName\t\tfName\t%41%g1\t", L"A\x01"},
        {"fName\t%C3%A9%F0%9F%98%80\t", L"\u00E9\U0001F600"},
        {"fName\tcut%\tfWidth\t1\t", L"cut"},
        {"fName\tcut%4\nfWidth\t1\t", L"cut@"},
        {"fName\tcut%E2\tfWidth\t1\t", L"cut\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.text).GetFullName(), CStr::CStrFromWide(c.name)) << c.text;
    }

    const std::string tooLong(400, 'x');
    const LXPiece piece = Parse("fName\t" + tooLong + "\tfCameraID\t" + tooLong);
    EXPECT_EQ(piece.GetFullName().GetLength(), 299u);
    EXPECT_EQ(piece.GetCameraID().size(), 299u);
}

TEST(Piece, ExposureValueCountsTheKnownSettingsInStops) {
    EXPECT_EQ(Parse("fWidth\t1\t").GetExposureValue(), 0);
    // log2(128) = 7, log2(0.125) = -3, and the aperture value 6 counts as 13 - 6 = 7.
    EXPECT_NEAR(Parse("fISOValue\t128\tfExposure\t0.125\tfAperture\t6\t").GetExposureValue(), 7 - 3 + 7, 1e-12);
    EXPECT_NEAR(Parse("fAperture\t4.9406564584124654e-324\t").GetExposureValue(), 13, 1e-12) << "f/1.0";
    // Known settings that cancel must not pass for unknown ones.
    EXPECT_NE(Parse("fISOValue\t100\tfExposure\t0.01\t").GetExposureValue(), 0);
}

TEST(Piece, CornersGiveItsPlace) {
    // Left and top are rounded down, right and bottom up: x from -1.5 to 8.5 becomes -2 to 9.
    const LXPiece moved = Parse("fWidth\t10\tfHeight\t5\tfCorners\t -1.5 2.5  8.5 2.5 8.5 7.5 -1.5 7.5\t");
    EXPECT_FALSE(moved.IsTransformed());
    EXPECT_EQ(moved.GetOrigin(), (Orvix::RealPoint{-2, 2}));
    const auto [top, left, bottom, right] = moved.GetBounds();
    EXPECT_EQ(std::tuple(top, left, bottom, right), std::tuple(2, -2, 8, 9));

    EXPECT_TRUE(Parse("fWidth\t10\tfHeight\t5\tfCorners\t0 0 10 0 10 5 1 5\t").IsTransformed());
    const LXPiece stretched = Parse("fWidth\t10\tfHeight\t5\tfCorners\t0 0 1e300 0 1e300 5 0 5\t");
    EXPECT_TRUE(stretched.IsTransformed());
    EXPECT_EQ(stretched.GetBounds().right, 32767);

    const LXPiece described{{.size = {10, 5}}};
    EXPECT_FALSE(described.IsTransformed());
}

}  // namespace
}  // namespace Project
