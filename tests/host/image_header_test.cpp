/*
 * Checks that ReadImageHeader foretells what DecodeImage gives, without decoding the pixels
 * itself. The first test builds small PNG, JPEG and TIFF files and compares the header's format
 * with the table and with the decoded picture, and its size with the bytes counted by
 * CountDecodedBytes. The second builds files that cannot be decoded, and looks for the reason in
 * the message of the Failure. Most files are tiny and differ from a good one in a single point, so
 * that a failing case names its cause.
 */
#include "host/images/image_header.h"
#include "host/images/decoder.h"
#include "host/system/failure.h"

#include "tests/host/crafted_png.h"
#include "tests/host/decoded_bytes.h"
#include "tests/host/tiff_builder.h"

#include <gtest/gtest.h>

namespace StandIn {
namespace {

using namespace std::string_literals;
using enum Colors;
using enum Depth;

/// The PNG with a chunk between its header and its data.
std::string WithChunkBeforeData(const std::string& png, const std::string& chunk) {
    constexpr std::size_t kDataOffset = 8 + 25;
    // The insertion works on a copy, so the PNG passed in stays as it was.
    return std::string{png}.insert(kDataOffset, chunk);
}

TEST(ImageHeader, TellsThePictureThatTheDecoderGives) {
    TiffBuilder tiff{TiffBuilder::Order::BigEndian};
    // Two pixels of three 16-bit samples take 2 x 3 x 2 = 12 bytes.
    const std::string deepTiff =
        tiff.Finish(tiff.AddPixels(2, 1, TiffBuilder::Photometric::Rgb, {16, 16, 16}, std::string(12, '\1')));
    constexpr int kTag_ExtraSamples = 338, kUnassociatedAlpha = 2;
    TiffBuilder alpha;
    // The samples alternate between grey and alpha: 1 and 2 are the grey levels, each with an
    // alpha of 255.
    auto alphaFields = alpha.AddPixels(2, 1, TiffBuilder::Photometric::Gray, {8, 8}, "\1\xFF\2\xFF");
    alphaFields.push_back(alpha.Shorts(kTag_ExtraSamples, {kUnassociatedAlpha}));
    const std::string grayAlphaTiff = alpha.Finish(alphaFields);
    // Grey keys of 1 and colour keys of 1, 2, 3, in 16 bits each.
    const std::string grayKey = MakeChunk("tRNS", "\0\1"s);
    // The suffix s keeps the zero bytes; a plain literal would end at the first one.
    const std::string colorKey = MakeChunk("tRNS", "\0\1\0\2\0\3"s);
    // The expected formats follow three rules: alpha and transparent keys add no channel, a
    // palette counts as RGB, and grey of fewer than 8 bits comes out as 8.
    const struct {
        const char* why;
        // The data of the interlaced PNG are 10 bytes. Of the seven passes, a 3 x 2 picture fills
        // the first, fourth and sixth with one pixel each and the seventh with a row of three.
        // With a filter byte per row that is 2 + 2 + 2 + 4.
        std::string file;
        ImageFormat format;
    } cases[] = {
        {"RGB PNG", MakeZeroPng(5, 2, 8, PngColorType::Rgb), {5, 2, Rgb, Bits8}},
        {"16-bit RGB PNG", MakeZeroPng(5, 2, 16, PngColorType::Rgb), {5, 2, Rgb, Bits16}},
        {"grey PNG", MakeZeroPng(5, 2, 8, PngColorType::Gray), {5, 2, Gray, Bits8}},
        {"16-bit grey PNG", MakeZeroPng(5, 2, 16, PngColorType::Gray), {5, 2, Gray, Bits16}},
        {"2-bit grey PNG", MakeZeroPng(5, 2, 2, PngColorType::Gray), {5, 2, Gray, Bits8}},
        {"grey and alpha", MakeZeroPng(5, 2, 8, PngColorType::GrayAlpha), {5, 2, Gray, Bits8}},
        {"16-bit grey and alpha", MakeZeroPng(5, 2, 16, PngColorType::GrayAlpha), {5, 2, Gray, Bits16}},
        {"RGBA", MakeZeroPng(5, 2, 8, PngColorType::RgbAlpha), {5, 2, Rgb, Bits8}},
        {"16-bit RGBA", MakeZeroPng(5, 2, 16, PngColorType::RgbAlpha), {5, 2, Rgb, Bits16}},
        {"palette", MakeZeroPng(5, 2, 1, PngColorType::Palette), {5, 2, Rgb, Bits8}},
        {"8-bit palette with alphas",
         WithChunkBeforeData(MakeZeroPng(5, 2, 8, PngColorType::Palette), MakeChunk("tRNS", "\x80"s)),
         {5, 2, Rgb, Bits8}},
        {"grey, keyed", WithChunkBeforeData(MakeZeroPng(5, 2, 8, PngColorType::Gray), grayKey), {5, 2, Gray, Bits8}},
        {"16-bit grey, keyed",
         WithChunkBeforeData(MakeZeroPng(5, 2, 16, PngColorType::Gray), grayKey),
         {5, 2, Gray, Bits16}},
        {"2-bit grey, keyed",
         WithChunkBeforeData(MakeZeroPng(5, 2, 2, PngColorType::Gray), grayKey),
         {5, 2, Gray, Bits8}},
        {"RGB, keyed", WithChunkBeforeData(MakeZeroPng(5, 2, 8, PngColorType::Rgb), colorKey), {5, 2, Rgb, Bits8}},
        {"16-bit RGB, keyed",
         WithChunkBeforeData(MakeZeroPng(5, 2, 16, PngColorType::Rgb), colorKey),
         {5, 2, Rgb, Bits16}},
        {"interlaced", MakePng(3, 2, 8, PngColorType::Gray, true, "\0\0\0\0\0\0\0\0\0\0"s), {3, 2, Gray, Bits8}},
        {"JPEG", MakeJpegClaiming(16, 16), {16, 16, Rgb, Bits8}},
        {"16-bit big-endian TIFF", deepTiff, {2, 1, Rgb, Bits16}},
        {"grey and alpha TIFF", grayAlphaTiff, {2, 1, Gray, Bits8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ImageHeader header = ReadImageHeader(c.file);
        EXPECT_EQ(header.format, c.format);
        EXPECT_EQ(header.decodedSize, CountDecodedBytes(c.file));
        // Caught here so that a file which the decoder refuses is reported with its message and
        // the other cases still run.
        try {
            EXPECT_EQ(DecodeImage(c.file).GetFormat(), c.format);
        } catch (const Failure& failure) {
            ADD_FAILURE() << failure.what();
        }
    }
}

TEST(ImageHeader, RefusesWhatTheDecoderCannotGive) {
    const std::string png = MakeZeroPng(5, 2, 8, PngColorType::Rgb);
    // Takes the file by value and returns the changed copy. The CRC of a PNG chunk is not renewed.
    const auto withByte = [](std::string file, std::size_t offset, char byte) {
        file[offset] = byte;
        return file;
    };
    // The signature's 8 bytes, the chunk's size and type, and the two sides of 4 bytes each come
    // before the depth: 8 + 4 + 4 + 4 + 4.
    constexpr std::size_t kPngDepthOffset = 24;
    // The width is big-endian. Clearing its last byte, at + 3, turns 5 into 0, and a 1 in its
    // second byte, at + 1, turns 1 into 0x00010001 = 65537.
    constexpr std::size_t kPngWidthOffset = 16;
    // A JPEG's frame header: its marker, its length, the precision, the sides and the number of components.
    const std::string cmykJpeg = "\xFF\xD8\xFF\xC0\0\x0E\x08\0\x10\0\x10\x04"s + std::string(12, '\1');
    TiffBuilder tiff;
    auto noPhotometric = tiff.AddPixels(1, 1, TiffBuilder::Photometric::Gray, {8}, "\1");
    // The field at index 3 is the photometric one, as the order of AddPixels has it. Another order
    // there would take out the wrong field here and replace the wrong one below.
    noPhotometric.erase(noPhotometric.begin() + 3);
    // Raw files as some cameras lay them out: a version of the raw layout beside a preview, or the sensor's samples
    // in the first directory.
    constexpr int kTag_DngVersion = 50706, kTag_Photometric = 262, kColorFilterArray = 32803;
    TiffBuilder versioned;
    auto versionedFields = versioned.AddPixels(1, 1, TiffBuilder::Photometric::Rgb, {8, 8, 8}, "RGB");
    // The picture is a complete RGB one, so the version field alone makes it a raw file.
    versionedFields.push_back(versioned.Field(kTag_DngVersion, TiffBuilder::Type::Byte, 4, "\1\4\0\0"s));
    TiffBuilder sensor;
    auto sensorFields = sensor.AddPixels(2, 2, TiffBuilder::Photometric::Gray, {16}, std::string(8, '\1'));
    // Four samples of 16 bits, as for a grey picture, but now declared as values behind a colour
    // filter.
    sensorFields[3] = sensor.Shorts(kTag_Photometric, {kColorFilterArray});
    // The message is a part that the full text must contain. The scan before the frame must give
    // "damaged" and not "CMYK", so the search for a frame has to stop at the scan.
    const struct {
        const char* why;
        std::string file;
        const char* message;
    } cases[] = {
        {"a raw layout's version", versioned.Finish(versionedFields), "a camera's raw file"},
        {"a sensor's samples", sensor.Finish(sensorFields), "a camera's raw file"},
        {"nothing", "", "damaged"},
        {"a PNG's signature alone", png.substr(0, 8), "damaged"},
        {"4-bit RGB", withByte(png, kPngDepthOffset, 4), "damaged"},
        {"a PNG 0 pixels wide", withByte(png, kPngWidthOffset + 3, 0), "damaged"},
        {"a PNG 65537 pixels wide", withByte(MakeZeroPng(1, 1, 8, PngColorType::Rgb), kPngWidthOffset + 1, 1),
         "1 to 65535 pixels"},
        {"CMYK JPEG", cmykJpeg, "CMYK"},
        {"a JPEG's scan before its frame", "\xFF\xD8\xFF\xDA\0\2"s + cmykJpeg.substr(2), "damaged"},
        {"a TIFF with no colours", tiff.Finish(noPhotometric), "damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            ReadImageHeader(c.file);
            // Runs only if no Failure came, and lets the remaining cases go on.
            ADD_FAILURE() << "read";
        } catch (const Failure& failure) {
            EXPECT_NE(std::string{failure.what()}.find(c.message), std::string::npos) << failure.what();
        }
    }
}

}  // namespace
}  // namespace StandIn
