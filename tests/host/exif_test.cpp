/*
 * Checks what ReadExif finds in TIFF, JPEG and PNG files built in memory. MakeTiff writes the
 * fields of kShot, and MakeJpeg and MakePng wrap that same structure, so that one expected value
 * serves the six files of MakeAllKinds. The later tests cut those files short, fill fields with
 * nonsense or change bytes at random. The rule throughout is that a value which cannot be read
 * stays 0 or empty, and that a number given is finite and not negative.
 */
#include "host/images/exif.h"

#include "tests/host/crafted_png.h"
#include "tests/host/tiff_builder.h"
#include "tests/support/mutations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace StandIn {
namespace {

using namespace std::string_literals;

// Compared exactly with what is read, which works because 56 / 10 rounds to the same double as
// 5.6.
const ExposureData kShot{1.0 / 250, 5.6, 400, "Model Seven"};

std::string MakeTiff(TiffBuilder::Order order) {
    TiffBuilder tiff{order};
    // The EXIF directory is written first, because the main one must state its offset. The ISO
    // field holds two values, of which the first counts, and the spaces after the model must be
    // dropped.
    const std::uint32_t exif =
        tiff.AddDirectory({tiff.Rational(kTag_ExposureTime, 1, 250), tiff.Rational(kTag_FNumber, 56, 10),
                           tiff.Shorts(kTag_Iso, {400, 7})});
    return tiff.Finish({tiff.Text(kTag_Model, "Model Seven  "), tiff.Long(kTag_ExifDirectory, exif)});
}

std::string MakeSegment(char marker, const std::string& payload) {
    // A JPEG segment's length counts its own two bytes but not the marker, high byte first: "JFIF"
    // gives 00 06. A payload above 65533 bytes would not fit the field.
    const std::size_t length = payload.size() + 2;
    return "\xFF"s + marker + static_cast<char>(length >> 8) + static_cast<char>(length) + payload;
}

/// The EXIF segment follows two others, one of them under the same marker, and a fill byte.
std::string MakeJpeg(TiffBuilder::Order order) {
    return "\xFF\xD8"s + MakeSegment('\xE0', "JFIF") + MakeSegment('\xE1', "other data") + '\xFF' +
           MakeSegment('\xE1', "Exif\0\0"s + MakeTiff(order)) + MakeSegment('\xDA', "scan");
}

/// The EXIF chunk, which holds the TIFF structure alone, follows the header.
std::string MakePng(TiffBuilder::Order order) {
    // The PNG signature takes 8 bytes and the header chunk 25: 4 for its size, 4 for its type, 13
    // of data and 4 for its CRC.
    constexpr std::size_t kAfterHeader = 8 + 25;
    return MakeZeroPng(1, 1, 8, PngColorType::Gray).insert(kAfterHeader, MakeChunk("eXIf", MakeTiff(order)));
}

std::vector<std::string> MakeAllKinds() {
    using enum TiffBuilder::Order;
    return {MakeTiff(LittleEndian), MakeTiff(BigEndian),   MakeJpeg(LittleEndian),
            MakeJpeg(BigEndian),    MakePng(LittleEndian), MakePng(BigEndian)};
}

TEST(Exif, ReadsTiffAndJpegInBothByteOrders) {
    for (const std::string& file : MakeAllKinds()) {
        EXPECT_EQ(ReadExif(file), kShot);
    }
}

// The field holds the time as a power of two, 2^-stops: 8 gives 1/256 s and -2 gives 4 s. A
// million stops would come to 0, which means unknown. A denominator of 0 in the table leaves out
// the plain time.
TEST(Exif, TakesTheShutterSpeedInStopsWhereTheTimeIsMissing) {
    constexpr int kTag_ShutterSpeedValue = 0x9201;
    const struct {
        const char* why;
        std::int32_t stops;
        std::uint32_t timeDenominator;
        double expected;
    } cases[] = {
        {"8 stops alone", 8, 0, 1.0 / 256},
        {"-2 stops alone", -2, 0, 4},
        {"beside the time, which wins", 8, 250, 1.0 / 250},
        {"beyond any shutter", 1'000'000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TiffBuilder tiff;
        std::vector<std::string> fields;
        if (c.timeDenominator != 0) fields.push_back(tiff.Rational(kTag_ExposureTime, 1, c.timeDenominator));
        // A signed rational is two 32-bit numbers, here the stops over 1. The cast keeps the bits
        // of a negative one, so -2 is written as 0xFFFFFFFE.
        fields.push_back(tiff.Field(kTag_ShutterSpeedValue, TiffBuilder::Type::SignedRational, 1,
                                    tiff.Encode(static_cast<std::uint32_t>(c.stops), 4) + tiff.Encode(1, 4)));
        const std::uint32_t exif = tiff.AddDirectory(fields);
        const std::string file = tiff.Finish({tiff.Long(kTag_ExifDirectory, exif)});
        EXPECT_EQ(ReadExif(file).seconds, c.expected);
        EXPECT_EQ(ReadExif("\xFF\xD8"s + MakeSegment('\xE1', "Exif\0\0"s + file)).seconds, c.expected);
    }
}

TEST(Exif, ACutFileLosesValuesButInventsNone) {
    for (const std::string& file : MakeAllKinds()) {
        // Tries each length from nothing to one byte short of the whole. Half a name, or a number
        // made of half its bytes, would fail.
        for (std::size_t size = 0; size < file.size(); ++size) {
            SCOPED_TRACE(size);
            const ExposureData data = ReadExif(file.substr(0, size));
            EXPECT_TRUE(data.seconds == 0 || data.seconds == kShot.seconds);
            EXPECT_TRUE(data.fNumber == 0 || data.fNumber == kShot.fNumber);
            EXPECT_TRUE(data.iso == 0 || data.iso == kShot.iso);
            EXPECT_TRUE(data.camera.empty() || data.camera == kShot.camera);
        }
    }
}

TEST(Exif, SenselessFieldsStayUnknown) {
    TiffBuilder tiff{TiffBuilder::Order::LittleEndian};
    // The offset at which the next directory will start, so that the directory points to itself. A
    // reader that followed such links without a limit would never end.
    const std::uint32_t toItself = tiff.GetSize();
    tiff.AddDirectory({tiff.Long(kTag_ExifDirectory, toItself)});
    // The fields in turn: a time divided by 0, an f-number whose 8 bytes would start 4 bytes below
    // the 32-bit limit, a text of 4 billion characters, an ISO given as text, and the link to the
    // loop.
    const std::string file = tiff.Finish({
        tiff.Rational(kTag_ExposureTime, 1, 0),
        tiff.Field(kTag_FNumber, TiffBuilder::Type::Rational, 1, tiff.Encode(0xFFFFFFFC, 4)),
        tiff.Field(kTag_Model, TiffBuilder::Type::Text, 0xFFFFFFFF, tiff.Encode(8, 4)),
        tiff.Text(kTag_Iso, "100"),
        tiff.Long(kTag_ExifDirectory, toItself),
    });
    // A time over 0 is no time, and is kept apart for the message.
    EXPECT_EQ(ReadExif(file), ExposureData{.senselessSeconds = 0.0});
    // Segment lengths of 0 and 1 are less than the two bytes that the length itself takes.
    EXPECT_EQ(ReadExif("\xFF\xD8\xFF\xE1\0\0\xFF\xE1\0\1"s), ExposureData{});
}

TEST(Exif, KeepsATimeOfZeroOrLessApartAsNoTime) {
    const struct {
        const char* why;
        TiffBuilder::Type type;
        std::int32_t numerator;
        double expected;
    } cases[] = {
        {"zero", TiffBuilder::Type::Rational, 0, 0},
        {"negative", TiffBuilder::Type::SignedRational, -1, -0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TiffBuilder tiff;
        const std::string value = tiff.Encode(static_cast<std::uint32_t>(c.numerator), 4) + tiff.Encode(2, 4);
        const std::uint32_t exif = tiff.AddDirectory({tiff.Field(kTag_ExposureTime, c.type, 1, value)});
        const ExposureData data = ReadExif(tiff.Finish({tiff.Long(kTag_ExifDirectory, exif)}));
        EXPECT_EQ(data.seconds, 0);
        EXPECT_EQ(data.senselessSeconds, c.expected);
    }
}

TEST(Exif, MutatedFilesGiveUsableNumbers) {
    // The fixed seed repeats the same changes at each run, so that a failing round can be met
    // again.
    std::mt19937 random{1};
    for (const std::string& file : MakeAllKinds()) {
        for (int round = 0; round < 2000; ++round) {
            std::string mutated = file;
            for (int change = 0; change < 3; ++change) {
                // About half the changes write 0xFF, which turns counts and offsets into huge ones
                // more often than chance would.
                mutated[random() % mutated.size()] = static_cast<char>(random() % 2 ? random() : 0xFF);
            }
            const ExposureData data = ReadExif(mutated);
            for (const double number : {data.seconds, data.fNumber, data.iso}) {
                ASSERT_TRUE(std::isfinite(number) && number >= 0) << "round " << round;
            }
        }
    }
}

TEST(ExifMutations, GiveUsableNumbers) {
    Orvix::FeedMutations<Orvix::NothingThrown>(MakeAllKinds(), [](std::string_view file) {
        const ExposureData data = ReadExif(file);
        for (const double number : {data.seconds, data.fNumber, data.iso}) {
            // Leaves only this call of the lambda, not the test.
            ASSERT_TRUE(std::isfinite(number) && number >= 0);
        }
    });
}

}  // namespace
}  // namespace StandIn
