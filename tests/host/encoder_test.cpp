/*
 * Checks the image encoder from three sides: pictures must come back from the decoder unchanged, a
 * PNG must have the right bytes, and a sink that fails must stop the writing. MakeNoise supplies
 * repeatable pictures to the first and last tests. The test of the bytes does without the decoder:
 * ReadChunks cuts the file into chunks and zlib unpacks their joined data, so that a mistake
 * shared by encoder and decoder would still show.
 */
#include "host/images/encoder.h"

#include "host/images/decoder.h"
#include "host/images/picture.h"
#include "host/system/com.h"
#include "host/system/failure.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <climits>
#include <cstdint>
#include <string_view>

namespace StandIn {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

/// Levels from black to white, white and black among them, the same for the same format.
Image MakeNoise(const ImageFormat& format) {
    Image image{format};
    std::uint32_t state = static_cast<std::uint32_t>(format.width * 7919 + format.height);
    const int white = GetWhiteLevel(format.depth);
    for (int y = 0; y < format.height; ++y) {
        for (int x = 0; x < format.width; ++x) {
            for (int channel = 0; channel < format.GetChannelCount(); ++channel) {
                // The state moves on for each sample, used or not. Its shift by 8 below leaves 24
                // bits, so that the cast to int and the remainder cannot turn negative. The other
                // samples climb by 37 per pixel and wrap: where white is 255, x = 7 in row 0 gives
                // 259 % 256 = 3.
                state = state * 1664525u + 1013904223u;
                // Smooth enough across a row that the filters matter, with every level possible.
                const int level = (x + y) % 5 == 0 ? static_cast<int>(state >> 8) % (white + 1)
                                                   : (x * 37 + y * 11 + channel * 101) % (white + 1);
                image.SetLevel(x, y, channel, level);
            }
        }
    }
    // Set after the loop, which may miss either end. In a 1 x 1 grey picture both calls meet the
    // same sample, which ends as white.
    image.SetLevel(0, 0, 0, 0);
    image.SetLevel(format.width - 1, format.height - 1, 0, white);
    return image;
}

TEST(Encoder, WritesPicturesThatReadBackExactly) {
    using enum Colors;
    using enum Depth;
    using enum ImageFileKind;
    const struct {
        ImageFileKind kind;
        ImageFormat format;
    } cases[] = {
        {Png, {1, 1, Gray, Bits8}},    {Png, {7, 3, Rgb, Bits8}},       {Png, {33, 17, Gray, Bits16}},
        {Png, {5, 1, Rgb, Bits16}},    {Png, {1001, 601, Rgb, Bits16}}, {Png, {2003, 701, Gray, Bits8}},
        {Tiff, {1, 1, Gray, Bits16}},  {Tiff, {9, 1, Rgb, Bits8}},      {Tiff, {1, 9, Gray, Bits8}},
        {Tiff, {17, 33, Rgb, Bits16}}, {Tiff, {601, 301, Rgb, Bits16}},
    };
    const OleScope ole;
    for (const auto& c : cases) {
        const ImageFormat& f = c.format;
        SCOPED_TRACE((c.kind == Png ? "PNG "s : "TIFF "s) + std::to_string(f.width) + " x " + std::to_string(f.height) +
                     (f.colors == Gray ? " grey " : " RGB ") + std::to_string(static_cast<int>(f.depth)));
        const Image written = MakeNoise(f);
        const Image read = DecodeImage(EncodeImage(written, c.kind));
        // Ends the test on a mismatch, so that the planes are compared only between pictures of
        // one format.
        ASSERT_EQ(read.GetFormat(), f);
        for (int channel = 0; channel < f.GetChannelCount(); ++channel) {
            read.VisitPlane(channel, [&](auto readPlane) {
                written.VisitPlane(channel, [&](auto writtenPlane) {
                    // Inside a lambda the assertion leaves only the lambda, so the remaining
                    // channels are still compared.
                    ASSERT_TRUE(std::ranges::equal(readPlane, writtenPlane)) << "channel " << channel;
                });
            });
        }
    }
}

std::uint32_t ReadNumber(std::string_view bytes) {
    std::uint32_t number = 0;
    // Big-endian: 00 00 01 02 gives 258. Without the cast, a byte from 0x80 up would be extended
    // by its sign and overwrite the higher bits.
    for (const char byte : bytes.substr(0, 4))
        number = number << CHAR_BIT | static_cast<std::uint8_t>(byte);
    return number;
}

/// The chunks of a PNG file by their types, in their order, with their CRCs checked.
std::vector<std::pair<std::string, std::string>> ReadChunks(std::string_view file) {
    std::vector<std::pair<std::string, std::string>> chunks;
    EXPECT_TRUE(file.starts_with("\x89PNG\r\n\x1A\n"sv));
    // Past the 8 bytes of the signature, a chunk is its size, type, data and CRC, so it takes 12
    // bytes more than its data. A file cut within a chunk's header makes substr throw.
    for (std::string_view rest = file.substr(8); !rest.empty();) {
        const std::uint32_t size = ReadNumber(rest);
        const std::string_view typeAndData = rest.substr(4, 4 + size);
        // A PNG's CRC covers the type and the data, but not the size before them.
        const uLong crc = ::crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
        EXPECT_EQ(ReadNumber(rest.substr(8 + size)), crc) << typeAndData.substr(0, 4);
        chunks.emplace_back(typeAndData.substr(0, 4), typeAndData.substr(4));
        rest.remove_prefix(12 + size);
    }
    return chunks;
}

TEST(Encoder, JoinsThePiecesOfAPngIntoOneStreamOfBigEndianSamples) {
    // Tall enough for several pieces; the first pixel is 1 and white, 0x0002 and 0xFFFF in the file.
    Image image{{1500, 400, Colors::Gray, Depth::Bits16}};
    image.SetLevel(0, 0, 0, 1);
    image.SetLevel(1, 0, 0, 32768);
    const auto chunks = ReadChunks(EncodeImage(image, ImageFileKind::Png));

    std::vector<std::string> types;
    std::string stream;
    for (const auto& [type, data] : chunks) {
        // Neighbours of one type count once, so a run of IDAT chunks gives one entry, while an
        // IDAT after another chunk would give a second.
        if (types.empty() || types.back() != type) types.push_back(type);
        if (type == "IDAT") stream += data;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "sRGB", "gAMA", "IDAT", "IEND"}));
    EXPECT_GT(std::ranges::count(chunks, "IDAT", &std::pair<std::string, std::string>::first), 2);

    // A row is its filter byte and 1500 samples of 2 bytes: 400 x 3001 = 1,200,400. The one byte
    // to spare must stay unused, which shows that the stream holds no more than the rows.
    std::string rows(400 * (1 + 1500 * 2) + 1, '\0');
    z_stream inflater{};
    ASSERT_EQ(::inflateInit(&inflater), Z_OK);
    inflater.next_in = reinterpret_cast<Bytef*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());
    inflater.next_out = reinterpret_cast<Bytef*>(rows.data());
    inflater.avail_out = static_cast<uInt>(rows.size());
    // One stream that ends with its checksum at the end of the last chunk, and holds every row.
    EXPECT_EQ(::inflate(&inflater, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(inflater.avail_in, 0u);
    EXPECT_EQ(inflater.avail_out, 1u);
    ::inflateEnd(&inflater);
    // The first row's bytes, by its filter: none, left, up, average, Paeth, with nothing above.
    const std::string_view filtered[] = {"\x00\x02\xFF\xFF"sv, "\x00\x02\xFF\xFD"sv, "\x00\x02\xFF\xFF"sv,
                                         "\x00\x02\xFF\xFE"sv, "\x00\x02\xFF\xFD"sv};
    // For the bytes 00 02 FF FF the left filter takes off the pixel before, FF - 02 = FD, and the
    // average filter half of it, FF - 01 = FE.
    const auto filter = static_cast<std::size_t>(rows[0]);
    ASSERT_LT(filter, std::size(filtered));
    EXPECT_EQ(std::string_view{rows}.substr(1, 4), filtered[filter]);
}

TEST(Encoder, StopsAtTheFirstBytesThatCannotBeWritten) {
    const Picture picture = Picture::FromImage(MakeNoise({900, 800, Colors::Rgb, Depth::Bits16}));
    for (const ImageFileKind kind : {ImageFileKind::Png, ImageFileKind::Tiff}) {
        int calls = 0;
        const auto fillDisk = [&](std::string_view) {
            // The count rises before the throw, so a write tried after the failure would make it
            // 4.
            if (++calls == 3) throw Failure{"the disk is full"};
        };
        EXPECT_THROW(WritePicture(picture.GetRows(), kind, fillDisk), Failure);
        EXPECT_EQ(calls, 3);
    }
}

}  // namespace
}  // namespace StandIn
