/*
 * Draws a synthetic picture, sends it through WriteJpeg and DecodeImage and judges the loss by a
 * signal-to-noise ratio, so writer and decoder are checked as a pair. MakeScene gives the same
 * picture for the same format, which lets two files of one scene be compared sample by sample.
 * Other tests look straight at the scaled quantiser steps, the Huffman codes, the first bytes of a
 * file and the settings that WriteJpeg refuses.
 */
#include "bench/jpeg/jpeg_writer.h"

#include "bench/jpeg/entropy_coder.h"
#include "host/images/decoder.h"
#include "host/images/exif.h"
#include "host/images/tiff_directory.h"
#include "host/system/failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace StandIn {
namespace {

using namespace std::string_literals;
using Scans = JpegSettings::Scans;

/// Smooth colours with some fine detail, as a photograph has, and sides that are no whole number of blocks.
Image MakeScene(const ImageFormat& format) {
    Image image{format};
    for (int y = 0; y < format.height; ++y) {
        for (int x = 0; x < format.width; ++x) {
            // Waves about 5 pixels long across and 7 down put energy into the finer frequencies of
            // a block, which coarse steps lose first.
            const double detail = 12 * std::sin(x * 1.3) * std::cos(y * 0.9);
            const double levels[] = {128 + 90 * std::sin(x / 9.0) + detail, 120 + 80 * std::cos(y / 7.0) + detail,
                                     40 + 1.5 * (x + y) + detail};
            // The clamp matters for the third formula: 40 + 1.5 * 144 = 256, so the larger scenes
            // have a corner that saturates.
            for (int channel = 0; channel < format.GetChannelCount(); ++channel)
                image.SetLevel(x, y, channel, static_cast<int>(std::lround(std::clamp(levels[channel], 0.0, 255.0))));
        }
    }
    return image;
}

/// The peak signal-to-noise ratio in decibels over all samples.
double GetPsnr(const Image& original, const Image& decoded) {
    // Size and channel count come from the original alone, so the decoded image must have the same
    // format.
    const ImageFormat& format = original.GetFormat();
    double squares = 0;
    for (int y = 0; y < format.height; ++y) {
        for (int x = 0; x < format.width; ++x) {
            for (int channel = 0; channel < format.GetChannelCount(); ++channel) {
                const int error = original.GetLevel(x, y, channel) - decoded.GetLevel(x, y, channel);
                squares += error * error;
            }
        }
    }
    // The cast comes first so that the whole product is computed in floating point and cannot
    // overflow an int.
    const double mean = squares / (static_cast<double>(format.width) * format.height * format.GetChannelCount());
    // Equal images would divide by zero; the floor gives them about 138 dB instead. A mean squared
    // error of 1 gives about 48 dB.
    return 10 * std::log10(255.0 * 255.0 / std::max(mean, 1e-9));
}

TEST(JpegWriter, FilesDecodeCloseToThePictureAndAlikeInBothScanOrders) {
    using enum Colors;
    using enum JpegSampling;
    const struct {
        ImageFormat format;
        int quality;
        JpegSampling sampling;
        // The bound drops with the quality and with halved colour resolution: at quality 95 the 61
        // x 43 colour scene must reach 40 dB in full sampling but only 36 when halved.
        double leastPsnr;
    } cases[] = {
        {{61, 43, Rgb}, 100, Full, 45},   {{61, 43, Rgb}, 95, Halved, 36},   {{61, 43, Rgb}, 95, Full, 40},
        {{61, 43, Rgb}, 75, Halved, 32},  {{61, 43, Rgb}, 25, Halved, 28},   {{61, 43, Rgb}, 5, Halved, 21},
        {{61, 43, Gray}, 95, Halved, 40}, {{61, 43, Gray}, 10, Full, 24},    {{1, 1, Rgb}, 95, Halved, 38},
        {{17, 9, Rgb}, 95, Halved, 36},   {{300, 200, Rgb}, 90, Halved, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.format.width) + " x " + std::to_string(c.format.height) +
                     (c.format.colors == Gray ? " grey" : " RGB") + " at " + std::to_string(c.quality) +
                     (c.sampling == Full ? ", 4:4:4" : ", 4:2:0"));
        const Image picture = MakeScene(c.format);
        const Image sequential = DecodeImage(WriteJpeg(picture, {c.quality, c.sampling, Scans::Sequential}));
        const Image progressive = DecodeImage(WriteJpeg(picture, {c.quality, c.sampling, Scans::Progressive}));
        EXPECT_EQ(sequential.GetFormat(), c.format);
        EXPECT_GE(GetPsnr(picture, sequential), c.leastPsnr);
        // The scan order changes how the coefficients are stored and not their values, so the
        // images must match exactly. This also carries the noise bound over to the progressive
        // file.
        EXPECT_TRUE(sequential == progressive);
    }
}

TEST(JpegWriter, AFinerQualityKeepsMoreAndTakesMoreBytes) {
    const Image picture = MakeScene({120, 80, Colors::Rgb});
    double lastPsnr = 0;
    std::size_t lastSize = 0;
    for (const int quality : {10, 50, 80, 95}) {
        SCOPED_TRACE(quality);
        const std::string file = WriteJpeg(picture, {.quality = quality});
        const double psnr = GetPsnr(picture, DecodeImage(file));
        // More than 1 dB must be gained at each step, so a quality setting that is ignored or
        // hardly used fails here.
        EXPECT_GT(psnr, lastPsnr + 1);
        EXPECT_GT(file.size(), lastSize);
        lastPsnr = psnr;
        lastSize = file.size();
    }
}

TEST(JpegWriter, ScalesTheExampleTablesAsUsual) {
    // The first steps of the example tables in zigzag order: 16, 11, 12 for brightness, 17, 18, 18 for colour.
    const struct {
        JpegPlane plane;
        int quality;
        // Quality 50 leaves the table as it is, 25 doubles it, and 95 takes a tenth: 1.6 rounds to
        // 2 and 1.1 to 1. The ends are clamped: at quality 1 the steps stop at 255, and at 100
        // none falls below 1.
        std::array<int, 3> expected;
    } cases[] = {
        {JpegPlane::Luma, 50, {16, 11, 12}}, {JpegPlane::Chroma, 50, {17, 18, 18}},
        {JpegPlane::Luma, 95, {2, 1, 1}},    {JpegPlane::Chroma, 95, {2, 2, 2}},
        {JpegPlane::Luma, 25, {32, 22, 24}}, {JpegPlane::Luma, 1, {255, 255, 255}},
        {JpegPlane::Chroma, 100, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        const JpegSteps steps = ScaleJpegSteps(c.plane, c.quality);
        EXPECT_EQ((std::array<int, 3>{steps[0], steps[1], steps[2]}), c.expected);
    }
    // The finest frequency, 99 in the example brightness table.
    EXPECT_EQ(ScaleJpegSteps(JpegPlane::Luma, 90).back(), 20);
}

TEST(JpegWriter, GivesTheExampleTablesTheirUsualCodes) {
    const HuffmanCodes dc{GetDcDefinition(JpegPlane::Luma)};
    const HuffmanCodes ac{GetAcDefinition(JpegPlane::Luma)};
    const struct {
        const HuffmanCodes& codes;
        std::uint8_t symbol;
        int bits;
        // The length is part of the code, because leading zeros do not show in the bits: 0b00 is
        // two bits long, and 0b010 three.
        int length;
    } cases[] = {
        {dc, 0, 0b00, 2},
        {dc, 1, 0b010, 3},
        {dc, 5, 0b110, 3},
        {dc, 6, 0b1110, 4},
        {dc, 11, 0b111111110, 9},
        {ac, 0x01, 0b00, 2},
        {ac, 0x00, 0b1010, 4},
        {ac, 0xF0, 0b11111111001, 11},
        {ac, 0xFA, 0b1111111111111110, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const HuffmanCodes::Code code = c.codes.Get(c.symbol);
        EXPECT_EQ(code.bits, c.bits);
        EXPECT_EQ(code.length, c.length);
    }
    // The brightness DC table ends at symbol 11, so asking for 12 must throw rather than give an
    // empty code.
    EXPECT_THROW(dc.Get(12), std::logic_error);
}

TEST(JpegWriter, PutsTheExifSegmentFirst) {
    enum class Tag : std::uint16_t { Model = 0x0110 };
    TiffDirectory directory;
    directory.SetText(Tag::Model, "Test camera");
    // The s suffix keeps both null bytes, where a plain literal would end at the first. The
    // directory follows the header directly and is told so, since TIFF offsets count from the
    // start of that header.
    const std::string exif = "Exif\0\0"s + MakeTiffHeader() + directory.Make(kTiffHeaderSize);

    const Image picture = MakeScene({20, 10, Colors::Rgb});
    const std::string file = WriteJpeg(picture, {.exif = exif});
    // A segment's length counts its own two bytes but not the marker before them.
    const std::size_t length = exif.size() + 2;
    // The length is stored high byte first; the second cast keeps just the low byte.
    EXPECT_EQ(file.substr(0, 6), "\xFF\xD8\xFF\xE1"s + static_cast<char>(length >> 8) + static_cast<char>(length));
    EXPECT_EQ(file.substr(6, exif.size()), exif);
    EXPECT_EQ(ReadExif(file).camera, "Test camera");
    // The segment must leave the picture untouched, so the file without it decodes to the same
    // image.
    EXPECT_TRUE(DecodeImage(file) == DecodeImage(WriteJpeg(picture, {})));
}

TEST(JpegWriter, RefusesWhatAJpegFileCannotHold) {
    const Image deep{{4, 4, Colors::Rgb, Depth::Bits16}};
    const Image picture{{4, 4, Colors::Rgb}};
    // With the two length bytes, 65534 characters make 65536, one more than 16 bits can hold. One
    // character less makes 65535 and just fits.
    const std::string tooLong(0xFFFF - 1, 'x');
    EXPECT_THROW(WriteJpeg(deep, {}), Failure);
    EXPECT_THROW(WriteJpeg(picture, {.quality = 0}), Failure);
    EXPECT_THROW(WriteJpeg(picture, {.quality = 101}), Failure);
    EXPECT_THROW(WriteJpeg(picture, {.exif = tooLong}), Failure);
    EXPECT_NO_THROW(WriteJpeg(picture, {.exif = tooLong.substr(1)}));
}

}  // namespace
}  // namespace StandIn
