#include "host/images/image_header.h"
#include "host/images/decoder.h"
#include "host/system/failure.h"

#include "tests/host/crafted_png.h"
#include "tests/host/tiff_builder.h"

#include <gtest/gtest.h>

namespace StandIn {
namespace {

using namespace std::string_literals;
using enum Colors;
using enum Depth;

TEST(ImageHeader, TellsThePictureThatTheDecoderGives) {
    TiffBuilder tiff{TiffBuilder::Order::BigEndian};
    const std::string deepTiff =
        tiff.Finish(tiff.AddPixels(2, 1, TiffBuilder::Photometric::Rgb, {16, 16, 16}, std::string(12, '\1')));
    constexpr int kTag_ExtraSamples = 338, kUnassociatedAlpha = 2;
    TiffBuilder alpha;
    auto alphaFields = alpha.AddPixels(2, 1, TiffBuilder::Photometric::Gray, {8, 8}, "\1\xFF\2\xFF");
    alphaFields.push_back(alpha.Shorts(kTag_ExtraSamples, {kUnassociatedAlpha}));
    const std::string grayAlphaTiff = alpha.Finish(alphaFields);
    const struct {
        const char* why;
        std::string file;
        ImageFormat format;
        std::uint64_t decodedSize;
    } cases[] = {
        {"RGB PNG, in rows of 12 bytes", MakeZeroPng(3, 2, 8, PngColorType::Rgb), {3, 2, Rgb, Bits8}, 24},
        {"16-bit grey PNG", MakeZeroPng(3, 2, 16, PngColorType::Gray), {3, 2, Gray, Bits16}, 16},
        {"2-bit grey PNG", MakeZeroPng(3, 2, 2, PngColorType::Gray), {3, 2, Gray, Bits8}, 24},
        {"grey and alpha", MakeZeroPng(3, 2, 8, PngColorType::GrayAlpha), {3, 2, Rgb, Bits8}, 24},
        {"16-bit grey and alpha", MakeZeroPng(3, 2, 16, PngColorType::GrayAlpha), {3, 2, Rgb, Bits16}, 48},
        {"16-bit RGBA", MakeZeroPng(3, 2, 16, PngColorType::RgbAlpha), {3, 2, Rgb, Bits16}, 48},
        {"palette", MakeZeroPng(3, 2, 1, PngColorType::Palette), {3, 2, Rgb, Bits8}, 24},
        {"JPEG", MakeJpegClaiming(16, 16), {16, 16, Rgb, Bits8}, 768},
        {"16-bit big-endian TIFF", deepTiff, {2, 1, Rgb, Bits16}, 12},
        {"grey and alpha TIFF", grayAlphaTiff, {2, 1, Rgb, Bits8}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ImageHeader header = ReadImageHeader(c.file);
        EXPECT_EQ(header.format, c.format);
        EXPECT_EQ(header.decodedSize, c.decodedSize);
        EXPECT_EQ(DecodeImage(c.file).GetFormat(), c.format);
    }
}

TEST(ImageHeader, RefusesWhatTheDecoderCannotGive) {
    const std::string png = MakeZeroPng(3, 2, 8, PngColorType::Rgb);
    const auto withByte = [](std::string file, std::size_t offset, char byte) {
        file[offset] = byte;
        return file;
    };
    constexpr std::size_t kPngDepthOffset = 24;
    constexpr std::size_t kPngWidthOffset = 16;
    // A JPEG's frame header: its marker, its length, the precision, the sides and the number of components.
    const std::string cmykJpeg = "\xFF\xD8\xFF\xC0\0\x0E\x08\0\x10\0\x10\x04"s + std::string(12, '\1');
    TiffBuilder tiff;
    auto noPhotometric = tiff.AddPixels(1, 1, TiffBuilder::Photometric::Gray, {8}, "\1");
    noPhotometric.erase(noPhotometric.begin() + 3);
    const struct {
        const char* why;
        std::string file;
        const char* message;
    } cases[] = {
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
            ADD_FAILURE() << "read";
        } catch (const Failure& failure) {
            EXPECT_NE(std::string{failure.what()}.find(c.message), std::string::npos) << failure.what();
        }
    }
}

}  // namespace
}  // namespace StandIn
