/*
 * Holds DecodeImage and ReadImageHeader to files built in memory, some by an encoder and some laid
 * out by hand. Good files are compared with levels written in the test or with the decoded picture
 * of a plainer file of the same content; bad ones must throw Failure, in some tests with given
 * words in its message. Small coders for LZW, PackBits and Deflate supply the TIFF cases, and the
 * LZW one is checked on a file without alpha before the cases with alpha rely on it.
 */
#include "host/images/decoder.h"
#include "bench/jpeg/jpeg_writer.h"
#include "host/images/system_encoder.h"
#include "host/sample/camera.h"
#include "host/sample/sample_scene.h"
#include "host/system/failure.h"

#include "tests/host/crafted_png.h"
#include "tests/host/decoded_bytes.h"
#include "tests/host/tiff_builder.h"
#include "tests/support/heap_bytes.h"
#include "tests/support/mutations.h"

#include <gtest/gtest.h>
#include <wincodec.h>
#include <zlib.h>

#include <initializer_list>
#include <map>

namespace StandIn {
namespace {

using namespace std::string_literals;

/// More than the decoder takes at a time.
constexpr int kHeight = 70;

/// A picture two pixels wide and kHeight high, all zeros but for its last row.
/// Decoding `file` fails with a message that holds each of `texts`.
void ExpectRefused(const std::string& file, std::initializer_list<std::string_view> texts) {
    // Only a Failure counts as a refusal. An exception of another type leaves this function and
    // fails the test that called it.
    try {
        DecodeImage(file);
        ADD_FAILURE() << "decoded";
    } catch (const Failure& failure) {
        const std::string_view message = failure.what();
        for (const std::string_view text : texts)
            EXPECT_NE(message.find(text), std::string_view::npos) << message;
    }
}

// The last row's size serves as the stride, so it must hold exactly two pixels in the given
// format. Six bytes of 24-bit colour, for example, make 69 x 6 = 414 zeros and then the row, 420
// bytes in all. The levels that the tests look at thus lie behind all the other rows.
std::string Encode(const GUID& container, const GUID& format, const std::string& lastRow) {
    // Opaque colours as alpha, red, green and blue. Indexes 1 and 2 therefore give the levels 1 to
    // 6, the same as the RGB rows in the tests, and index 0 is black.
    static constexpr WICColor kColors[] = {0xFF000000, 0xFF010203, 0xFF040506};
    const std::string pixels = std::string((kHeight - 1) * lastRow.size(), '\0') + lastRow;
    return EncodeWithSystem(
        {.container = container,
         .pixelFormat = format,
         .width = 2,
         .height = kHeight,
         .pixels = {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size()},
         .stride = lastRow.size(),
         .palette = format == GUID_WICPixelFormat8bppIndexed ? kColors : std::span<const WICColor>{}});
}

// Pixel by pixel from the left, with a pixel's channels side by side: two RGB pixels give six
// numbers, red first.
std::vector<int> GetLastRow(const Image& image) {
    std::vector<int> levels;
    for (int x = 0; x < image.GetFormat().width; ++x) {
        for (int channel = 0; channel < image.GetFormat().GetChannelCount(); ++channel) {
            levels.push_back(image.GetLevel(x, image.GetFormat().height - 1, channel));
        }
    }
    return levels;
}

TEST(Decoder, GivesPlanesOfTheDocumentsLevels) {
    using enum Colors;
    using enum Depth;
    // Wine's PNG encoder swaps the bytes of a 16-bit sample, so here both are the same.
    const std::string deepRgb = "\1\1\2\2\3\3\x40\x40\0\0\xFF\xFF"s;
    // The colours are those of deepRgb with an alpha of 0x1010 and of 0xFFFF put in. Both are
    // expected to give the same levels, so alpha must be dropped without scaling the colours by
    // it.
    const std::string deepRgba = "\1\1\2\2\3\3\x10\x10\x40\x40\0\0\xFF\xFF\xFF\xFF"s;
    const struct {
        const char* why;
        const GUID& format;
        // A row that contains a zero byte needs the s suffix, as the two deep rows have; made from
        // a plain literal, the string would end at the first zero. In the 1-bit row the leftmost
        // pixel is the highest bit, so 0x40 is a black pixel and then a white one.
        std::string row;
        Colors colors;
        Depth depth;
        // A 16-bit sample comes out on a scale that ends at 32768, as sample x 32768 / 65535 to
        // the nearest whole number: 0x0101 is 257 and gives 128.502, so 129, while 0x4040 is 16448
        // and gives 8224.
        std::vector<int> expected;
    } cases[] = {
        {"RGB", GUID_WICPixelFormat24bppBGR, "\3\2\1\6\5\4", Rgb, Bits8, {1, 2, 3, 4, 5, 6}},
        {"alpha", GUID_WICPixelFormat32bppBGRA, "\3\2\1\x80\6\5\4\xFF", Rgb, Bits8, {1, 2, 3, 4, 5, 6}},
        {"palette", GUID_WICPixelFormat8bppIndexed, "\1\2", Rgb, Bits8, {1, 2, 3, 4, 5, 6}},
        {"grey", GUID_WICPixelFormat8bppGray, "\7\xFF", Gray, Bits8, {7, 255}},
        {"1 bit", GUID_WICPixelFormatBlackWhite, "\x40", Gray, Bits8, {0, 255}},
        {"16-bit RGB", GUID_WICPixelFormat48bppRGB, deepRgb, Rgb, Bits16, {129, 257, 386, 8224, 0, 32768}},
        {"16-bit alpha", GUID_WICPixelFormat64bppRGBA, deepRgba, Rgb, Bits16, {129, 257, 386, 8224, 0, 32768}},
    };
    // Both containers must give the same levels for the same pixels, so one table serves the two.
    for (const GUID& container : {GUID_ContainerFormatPng, GUID_ContainerFormatTiff}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.why + (container == GUID_ContainerFormatPng ? " in PNG"s : " in TIFF"s));
            const std::string file = Encode(container, c.format, c.row);
            const Image image = DecodeImage(file);
            EXPECT_EQ(image.GetFormat(), (ImageFormat{2, kHeight, c.colors, c.depth}));
            // The header is read apart from the pixels, and has to promise the format that
            // decoding then delivers. The size it promises is compared with what the system's
            // decoder reports for the same file, not with a number kept here.
            EXPECT_EQ(ReadImageHeader(file).format, image.GetFormat());
            EXPECT_EQ(ReadImageHeader(file).decodedSize, CountDecodedBytes(file));
            EXPECT_EQ(GetLastRow(image), c.expected);
        }
    }
}

// PNG stores the high byte first and TIFF names its order at the start of the file. The samples
// have unequal bytes, so a swap shows: 0x0002 read the wrong way round is 512 and would give 256
// where 1 is expected.
TEST(Decoder, Reads16BitSamplesInTheFilesByteOrder) {
    // One pixel: 0x0002, 0x8000, 0xFFFF.
    const std::string png =
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
        "\x10\x02\x00\x00\x00\xC0\xE7\x8F\x9D\x00\x00\x00\x0F\x49\x44\x41\x54\x78\x9C\x63\x60\x60\x6A\x60"
        "\xF8\xFF\x1F\x00\x05\x0E\x02\x81\xB0\xE7\xC1\x10\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s;
    EXPECT_EQ(GetLastRow(DecodeImage(png)), (std::vector{1, 16384, 32768}));

    for (const auto order : {TiffBuilder::Order::LittleEndian, TiffBuilder::Order::BigEndian}) {
        TiffBuilder tiff{order};
        // The builder writes each sample in its own byte order. The samples may go into the second
        // builder below only because that one is made with the same order.
        const std::string samples = tiff.Encode(0x0002, 2) + tiff.Encode(0x8000, 2);
        const std::string file = tiff.Finish(tiff.AddPixels(2, 1, TiffBuilder::Photometric::Gray, {16}, samples));
        EXPECT_EQ(GetLastRow(DecodeImage(file)), (std::vector{1, 16384}));

        TiffBuilder rgb{order};
        const auto fields =
            rgb.AddPixels(1, 1, TiffBuilder::Photometric::Rgb, {16, 16, 16}, samples + rgb.Encode(6, 2));
        EXPECT_EQ(GetLastRow(DecodeImage(rgb.Finish(fields))), (std::vector{1, 16384, 3}));
    }
}

TEST(Decoder, ReadsJpegInRgbOrder) {
    // Both pixels are pure red, as the source bytes run blue, green, red. JPEG does not keep exact
    // levels, so the check asks only for red to be clearly above blue; with the channels swapped,
    // blue would be the greater.
    const std::vector<int> row =
        GetLastRow(DecodeImage(Encode(GUID_ContainerFormatJpeg, GUID_WICPixelFormat24bppBGR, "\0\0\xFF\0\0\xFF"s)));
    EXPECT_GT(row.at(0), row.at(2) + 50);
}

/// The file's header and its pixels are those of its plain copy.
void ExpectReadAs(const std::string& file, const Image& expected) {
    // This call stands outside the try block, so a Failure from it ends the calling test. One from
    // decoding the pixels is only recorded, and the caller's loop goes on to its next case.
    EXPECT_EQ(ReadImageHeader(file).format, expected.GetFormat());
    try {
        EXPECT_TRUE(DecodeImage(file) == expected);
    } catch (const Failure& failure) {
        ADD_FAILURE() << failure.what();
    }
}

TEST(Decoder, ReadsAJpegWithBytesBetweenItsSegmentsAsItsPlainCopy) {
    const std::string plain = Encode(GUID_ContainerFormatJpeg, GUID_WICPixelFormat24bppBGR, "\0\x40\xFF\x80\0\x20"s);
    // Before the quantisation tables, which follow the start of the image and the JFIF segment.
    const std::size_t tables = plain.find("\xFF\xDB"s);
    // Without the tables' marker the position would be npos, and insert would throw.
    ASSERT_NE(tables, std::string::npos);
    // Works on a copy, so that each case has just its own bytes put in and the plain file stays as
    // it was.
    const auto inserted = [&](const std::string& bytes) { return std::string{plain}.insert(tables, bytes); };
    const struct {
        const char* why;
        // In the last case the closing 0xFF comes right before the tables' own 0xFF 0xDB. JPEG
        // lets a marker be preceded by any number of such fill bytes, so the tables must still be
        // found.
        std::string file;
    } cases[] = {
        {"a stray byte", inserted("\x42"s)},
        {"stray bytes", inserted("\x00\x42\x13"s)},
        {"a temporary marker", inserted("\xFF\x01"s)},
        {"fill bytes and a temporary marker", inserted("\xFF\xFF\x01\xFF"s)},
    };
    const Image expected = DecodeImage(plain);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectReadAs(c.file, expected);
    }
}

TEST(Decoder, RefusesAJpegWhoseCodedPixelsAreDamaged) {
    const Image picture = *Camera{}.Photograph(RenderSampleScene(256, 192), 1).image;
    for (const auto scans : {JpegSettings::Scans::Sequential, JpegSettings::Scans::Progressive}) {
        const bool isProgressive = scans == JpegSettings::Scans::Progressive;
        SCOPED_TRACE(isProgressive ? "progressive" : "sequential");
        const std::string plain = WriteJpeg(picture, {.scans = scans});
        // The file must decode while it is whole; otherwise the refusals below would say nothing
        // about the damage.
        EXPECT_EQ(DecodeImage(plain).GetFormat(), picture.GetFormat());

        // Within the coded data of the first scan, which holds all of the colours' means in a progressive file.
        const std::size_t scan = plain.find("\xFF\xDA"s);
        ASSERT_NE(scan, std::string::npos);
        // The two bytes after the marker give the length of the scan's header, high byte first,
        // and count themselves but not the marker. For a scan of three components the length is
        // 12, so the coded data starts 14 bytes after the marker does.
        const std::size_t data = scan + 2 + (static_cast<unsigned char>(plain[scan + 2]) << 8 | plain[scan + 3]);
        // In a progressive file the damage starts 200 bytes into the first scan. In a sequential
        // one data cancels out, and it starts at the middle of the file.
        const std::size_t damage = data + (isProgressive ? 200 : plain.size() / 2 - data);
        // The bytes follow from the seed alone, so each run damages the file in the same way. The
        // unsigned product wraps around, which is well defined, and the top eight bits of the seed
        // become the byte.
        const auto overwritten = [&](std::uint32_t seed) {
            std::string file = plain;
            for (std::size_t i = damage; i < damage + 40; ++i) {
                seed = seed * 1664525u + 1013904223u;
                // No marker: the damage is to the data alone.
                file[i] = static_cast<char>(std::min(seed >> 24, 0xFEu));
            }
            return file;
        };
        std::string zeros = plain;
        std::fill_n(zeros.begin() + static_cast<std::ptrdiff_t>(damage), 40, '\0');
        // The end marker, two bytes long. It is put back after data that was cut or added to, so
        // that the file still closes properly and only its coded data is at fault.
        const std::string end = plain.substr(plain.size() - 2);
        const struct {
            const char* why;
            std::string file;
        } cases[] = {
            {"40 bytes overwritten", overwritten(1)},
            {"40 other bytes overwritten", overwritten(2)},
            {"40 bytes of zeros", zeros},
            {"its data cut short", plain.substr(0, damage) + end},
            {"bytes between its data and its end", plain.substr(0, plain.size() - 2) + "\x12\x34" + end},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.why);
            // A refusal for another reason does not pass: the message has to speak of damage.
            ExpectRefused(c.file, {"damaged"});
        }
    }
}

/// TIFF's LZW coding: codes of 9 to 12 bits, most significant first, each width taken one code before it is needed.
std::string EncodeLzw(std::string_view bytes) {
    // Codes 0 to 255 stand for single bytes, 256 empties the table, 257 ends the data, and strings
    // are numbered from 258. The table is given up once entry 4093 is in it, while codes still fit
    // in 12 bits.
    constexpr int kClear = 256, kEnd = 257, kFirstFree = 258, kMaxWidth = 12, kLastEntry = 4093;
    std::string out;
    std::uint64_t buffer = 0;
    int count = 0;
    int width = 9;
    int next = kFirstFree;
    std::map<std::string, int> table;
    // Appends the code's bits and hands out whole bytes, so fewer than 8 bits wait between calls.
    // The first clear code, 256 in 9 bits, gives the byte 0x80 and leaves one zero bit waiting.
    // Bits already written stay above these in the buffer and are cut off by the cast.
    const auto put = [&](int code) {
        buffer = buffer << width | static_cast<std::uint64_t>(code);
        for (count += width; count >= 8; count -= 8)
            out += static_cast<char>(buffer >> (count - 8));
    };
    // A fresh table knows each single byte, so a string of one byte can be looked up right after a
    // reset.
    const auto reset = [&] {
        table.clear();
        for (int i = 0; i < 256; ++i)
            table[std::string(1, static_cast<char>(i))] = i;
        next = kFirstFree;
        width = 9;
    };
    // A decoder adds each entry a code later, and so widens as soon as the next entry is the last of a width.
    const auto add = [&](const std::string& entry) {
        table[entry] = next++;
        // Once entry 511 is added, next is 512 and the following code takes 10 bits.
        if (next >= 1 << width && width < kMaxWidth) ++width;
    };
    reset();
    put(kClear);
    std::string current;
    for (const char byte : bytes) {
        // Here current is the longest string so far that has a code. When one more byte makes it
        // unknown, its code is written, the longer string gets a number, and the search restarts
        // from that byte. Three bytes of 7 become the codes 256, 7, 258 and 257, where 258 is the
        // pair just added.
        if (table.contains(current + byte)) {
            current += byte;
            continue;
        }
        put(table.at(current));
        add(current + byte);
        current = std::string(1, byte);
        if (next > kLastEntry) {
            // The clear code must go out before the reset, as the reader still expects the old
            // width; reset goes back to 9 bits. The one byte in current carries over, since each
            // fresh table has it.
            put(kClear);
            reset();
        }
    }
    // The input must hold at least one byte: with none, current is empty and at() throws.
    put(table.at(current));
    // The decoder adds an entry for the last code too, before it reads the end.
    if (next + 1 >= 1 << width && width < kMaxWidth) ++width;
    put(kEnd);
    // Fills the last byte with zeros on the right: three waiting bits move up by five.
    if (count > 0) out += static_cast<char>(buffer << (8 - count));
    return out;
}

/// PackBits: each run of up to 128 bytes as it is.
std::string PackLiterally(std::string_view bytes) {
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 128) {
        const std::string_view run = bytes.substr(at, 128);
        // A leading byte n from 0 to 127 means that n + 1 bytes follow as they are. Thus 300 bytes
        // become runs of 128, 128 and 44, led by 127, 127 and 43.
        out += static_cast<char>(run.size() - 1);
        out += run;
    }
    return out;
}

std::string Deflate(std::string_view bytes) {
    // An upper limit for the buffer. The call to compress replaces it with the true length, to
    // which the string is then cut.
    uLongf size = ::compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    EXPECT_EQ(::compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                         static_cast<uLong>(bytes.size())),
              Z_OK);
    out.resize(size);
    return out;
}

TEST(Decoder, ReadsA16BitGreyTiffWithAlphaAsItsGreys) {
    // This kHeight hides the one at the top of the file. Neither side is a multiple of the tile's
    // 32, so the tiles on the right and at the bottom reach beyond the picture.
    constexpr int kWidth = 70, kHeight = 60;
    constexpr int kTag_Compression = 259, kTag_Predictor = 317, kTag_ExtraSamples = 338, kUnassociatedAlpha = 2;
    constexpr int kTag_Width = 256, kTag_Height = 257, kTag_BitsPerSample = 258, kTag_Photometric = 262,
                  kTag_SamplesPerPixel = 277, kTag_TileWidth = 322, kTag_TileLength = 323, kTag_TileOffsets = 324,
                  kTag_TileByteCounts = 325;
    constexpr int kLzw = 5, kDeflate = 8, kPackBits = 32773, kHorizontal = 2, kTileSide = 32;
    std::vector<std::uint16_t> grays;
    std::uint32_t noise = 7;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        noise = noise * 1664525u + 1013904223u;
        // The cast keeps the low 16 bits. The ramp passes 65535 more than once over the 4200
        // pixels, so both bytes of the samples vary and some differences between neighbours wrap.
        grays.push_back(static_cast<std::uint16_t>(i * 37 + (noise >> 20)));
    }
    // The samples of the pixels from `left` and `top`, in rows of `width`, each difference to its left neighbour's
    // where `isDifferenced`; pixels beyond the picture are 0.
    const auto makeSamples = [&](const TiffBuilder& tiff, bool hasAlpha, bool isDifferenced, int left, int top,
                                 int width, int height) {
        std::string samples;
        for (int y = top; y < top + height; ++y) {
            // One value for each channel, as grey is differenced against grey and alpha against
            // alpha. It starts anew with each row, whose first pixel is stored whole.
            std::uint16_t previous[2] = {};
            for (int x = left; x < left + width; ++x) {
                const bool isInside = x < kWidth && y < kHeight;
                // Alpha changes from column to column and is cut to 16 bits, so a reader that took
                // it for grey, or mixed it in, would not match the plain copy.
                const std::uint16_t pixel[2] = {isInside ? grays[y * kWidth + x] : std::uint16_t{0},
                                                static_cast<std::uint16_t>(x * 1000)};
                for (int sample = 0; sample < (hasAlpha ? 2 : 1); ++sample) {
                    // Differences are taken modulo 65536: from 65530 to 4 is stored as 10, and
                    // adding 10 to 65530 gives 4 again in 16 bits.
                    const auto value = static_cast<std::uint16_t>(
                        isDifferenced && x > left ? pixel[sample] - previous[sample] : pixel[sample]);
                    samples += tiff.Encode(value, 2);
                    previous[sample] = pixel[sample];
                }
            }
        }
        return samples;
    };
    const auto makeStrip = [&](TiffBuilder::Order order, int compression, bool isDifferenced) {
        TiffBuilder tiff{order};
        const std::string samples = makeSamples(tiff, true, isDifferenced, 0, 0, kWidth, kHeight);
        // The samples are already differenced and in the file's byte order when they are
        // compressed, so a reader must undo the compression first. Compression 1 falls through to
        // the samples as they are.
        const std::string coded = compression == kLzw        ? EncodeLzw(samples)
                                  : compression == kDeflate  ? Deflate(samples)
                                  : compression == kPackBits ? PackLiterally(samples)
                                                             : samples;
        auto fields = tiff.AddPixels(kWidth, kHeight, TiffBuilder::Photometric::Gray, {16, 16}, coded);
        fields.push_back(tiff.Shorts(kTag_Compression, {compression}));
        if (isDifferenced) fields.push_back(tiff.Shorts(kTag_Predictor, {kHorizontal}));
        // Marks the second sample as alpha that has not been multiplied into the grey, which is
        // why the greys are expected unchanged.
        fields.push_back(tiff.Shorts(kTag_ExtraSamples, {kUnassociatedAlpha}));
        return tiff.Finish(fields);
    };
    const auto makeTiles = [&] {
        TiffBuilder tiff;
        std::string offsets, counts;
        // Tiles go row by row from the top left, three across and two down. Each is full size, 32
        // x 32 pixels of 4 bytes or 4096 bytes, even where only part of it lies in the picture.
        // The offsets and byte counts are gathered in that same order, since a tile is known by
        // its place in these lists.
        for (int top = 0; top < kHeight; top += kTileSide) {
            for (int left = 0; left < kWidth; left += kTileSide) {
                const std::string tile = makeSamples(tiff, true, false, left, top, kTileSide, kTileSide);
                offsets += tiff.Encode(tiff.Add(tile), 4);
                counts += tiff.Encode(static_cast<std::uint32_t>(tile.size()), 4);
            }
        }
        // Each offset takes four bytes, so the 24 bytes of six tiles give a count of 6.
        const auto tileCount = static_cast<std::uint32_t>(offsets.size() / 4);
        return tiff.Finish({tiff.Long(kTag_Width, kWidth), tiff.Long(kTag_Height, kHeight),
                            tiff.Shorts(kTag_BitsPerSample, {16, 16}),
                            tiff.Shorts(kTag_Photometric, {static_cast<int>(TiffBuilder::Photometric::Gray)}),
                            tiff.Shorts(kTag_SamplesPerPixel, {2}), tiff.Long(kTag_TileWidth, kTileSide),
                            tiff.Long(kTag_TileLength, kTileSide),
                            tiff.Field(kTag_TileOffsets, TiffBuilder::Type::Long, tileCount, offsets),
                            tiff.Field(kTag_TileByteCounts, TiffBuilder::Type::Long, tileCount, counts),
                            tiff.Shorts(kTag_ExtraSamples, {kUnassociatedAlpha})});
    };
    // The plain copy, which the system's decoder reads, in LZW too: the coder above is TIFF's.
    TiffBuilder plainTiff;
    const std::string plainSamples = makeSamples(plainTiff, false, false, 0, 0, kWidth, kHeight);
    const Image expected = DecodeImage(
        plainTiff.Finish(plainTiff.AddPixels(kWidth, kHeight, TiffBuilder::Photometric::Gray, {16}, plainSamples)));
    TiffBuilder lzwTiff;
    auto lzwFields = lzwTiff.AddPixels(kWidth, kHeight, TiffBuilder::Photometric::Gray, {16}, EncodeLzw(plainSamples));
    lzwFields.push_back(lzwTiff.Shorts(kTag_Compression, {kLzw}));
    // Stops the test if EncodeLzw does not give what the plain copy holds, because the LZW cases
    // below would then be judged on wrong data.
    ASSERT_TRUE(DecodeImage(lzwTiff.Finish(lzwFields)) == expected);

    using enum TiffBuilder::Order;
    const struct {
        const char* why;
        std::string file;
    } cases[] = {
        {"uncompressed", makeStrip(LittleEndian, 1, false)},
        {"uncompressed, big-endian", makeStrip(BigEndian, 1, false)},
        {"LZW", makeStrip(LittleEndian, kLzw, false)},
        {"LZW, big-endian, differences", makeStrip(BigEndian, kLzw, true)},
        {"Deflate, differences", makeStrip(LittleEndian, kDeflate, true)},
        {"PackBits", makeStrip(LittleEndian, kPackBits, false)},
        {"tiles", makeTiles()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectReadAs(c.file, expected);
    }
    // Each strip must hold all of its rows.
    const std::string lzw = makeStrip(LittleEndian, kLzw, false);
    // The file keeps its length, and only the contents of its second half are replaced with zeros.
    EXPECT_THROW(DecodeImage(lzw.substr(0, lzw.size() / 2) + std::string(lzw.size() - lzw.size() / 2, '\0')), Failure);
}

TEST(Decoder, RefusesWhatIsNoPhotograph) {
    TiffBuilder tiff;
    const std::string cmyk = tiff.Finish(tiff.AddPixels(1, 1, TiffBuilder::Photometric::Cmyk, {8, 8, 8, 8}, "CMYK"));
    constexpr int kTag_SampleFormat = 339, kFloatingPoint = 3;
    TiffBuilder floats;
    // The four characters just fill one 32-bit sample. It is the sample format field that declares
    // it to be floating point.
    auto floatFields = floats.AddPixels(1, 1, TiffBuilder::Photometric::Gray, {32}, "1.00");
    floatFields.push_back(floats.Shorts(kTag_SampleFormat, {kFloatingPoint}));
    const std::string png = Encode(GUID_ContainerFormatPng, GUID_WICPixelFormat8bppGray, "\1\2");
    const std::string jpeg = Encode(GUID_ContainerFormatJpeg, GUID_WICPixelFormat8bppGray, "\1\xFF");
    const struct {
        const char* why;
        // Both cuts reach past the closing marks into what comes before: a PNG's end chunk is 12
        // bytes of the 24 removed, and a JPEG's end marker 2 of the 8.
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"text", "This is no picture."},
        {"CMYK", cmyk},
        {"floating point", floats.Finish(floatFields)},
        {"cut PNG", png.substr(0, png.size() - 24)},
        {"cut JPEG", jpeg.substr(0, jpeg.size() - 8)},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(DecodeImage(c.file), Failure) << c.why;
    }
}

TEST(Decoder, ReadsPngDataToItsLastRowHoweverItIsLaidOut) {
    // A 3 x 3 grey picture whose levels are 10 y + x + 1, unfiltered.
    const std::string rows = "\0\1\2\3\0\x0B\x0C\x0D\0\x15\x16\x17"s;
    // The same levels in the seven passes: (0, 0); (2, 0); (0, 2) and (2, 2); (1, 0); (1, 2); and the middle row.
    const std::string passes = "\0\1\0\3\0\x15\x17\0\2\0\x16\0\x0B\x0C\x0D"s;
    const struct {
        const char* why;
        std::string file;
    } cases[] = {
        {"in one chunk", MakePng(3, 3, 8, PngColorType::Gray, false, rows)},
        {"in three chunks", MakePng(3, 3, 8, PngColorType::Gray, false, rows, 3)},
        {"interlaced", MakePng(3, 3, 8, PngColorType::Gray, true, passes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Image image = DecodeImage(c.file);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(image.GetLevel(x, y, 0), 10 * y + x + 1) << x << ", " << y;
        }
    }
    // Rows of 10 one-bit pixels take two bytes each.
    EXPECT_EQ(DecodeImage(MakePng(10, 2, 1, PngColorType::Gray, false, "\0\xFF\xC0\0\0\0"s)).GetLevel(9, 0, 0), 255);
}

TEST(Decoder, RefusesPngDataThatEndsBeforeItsLastRowAndKeepsNoneOfIt) {
    // The system's decoder would keep a place for each of the rows that such a file promised, every time.
    constexpr std::uint32_t kRows = 4096;
    constexpr int kRepeats = 8;
    const std::string png = MakeZeroPng(1, kRows, 8, PngColorType::Gray);
    // The height follows the signature's 8 bytes, the chunk's length and type, and the width: 8 +
    // 4 + 4 + 4 = 20. The header chunk takes 25 bytes in all and the data chunk's length and type
    // 8 more, so the data starts at 8 + 25 + 8 = 41.
    constexpr std::size_t kHeightOffset = 20, kDataOffset = 41;
    std::string damagedStart = png;
    // The low four bits of the first zlib byte name the method, 8 for deflate. Flipping the lowest
    // bit makes it 9, which is not deflate.
    damagedStart[kDataOffset] ^= 1;
    // 4096 is 0x1000 and 8192 is 0x2000, so the height doubles by a change of one byte, from 0x10
    // to 0x20.
    std::string taller = png;
    // The height's third byte, of four most significant first.
    taller[kHeightOffset + 2] = static_cast<char>(2 * kRows >> 8);
    const struct {
        const char* why;
        std::string file;
    } cases[] = {
        {"cut", png.substr(0, png.size() / 2)},
        {"damaged at its start", damagedStart},
        {"claiming twice the rows", taller},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // One refusal comes before the heap is measured, so that memory taken once, at first use,
        // is not counted as kept.
        EXPECT_THROW(DecodeImage(c.file), Failure);
        const std::size_t heapBefore = Orvix::GetHeapBytesInUse(Orvix::WaitingBlocks::LeftOut);
        for (int repeat = 0; repeat < kRepeats; ++repeat)
            EXPECT_THROW(DecodeImage(c.file), Failure);
        // Memory kept by each refusal would add up over the eight repeats, while the slack is
        // allowed only once for all of them.
        EXPECT_LE(Orvix::GetHeapBytesInUse(Orvix::WaitingBlocks::LeftOut), heapBefore + Orvix::kLeakSlack);
    }
}

/// 16 x 16 RGB pixels in the given compression and planar configuration, in a strip for each plane.
std::string MakeTiff(int compression, int planarConfiguration, const std::vector<std::string>& strips) {
    constexpr int kTag_Width = 256, kTag_Height = 257, kTag_BitsPerSample = 258, kTag_Compression = 259,
                  kTag_Photometric = 262, kTag_StripOffsets = 273, kTag_SamplesPerPixel = 277, kTag_RowsPerStrip = 278,
                  kTag_StripByteCounts = 279, kTag_PlanarConfiguration = 284;
    constexpr int kSide = 16;
    TiffBuilder tiff;
    std::string offsets;
    std::string counts;
    // The strips are added before the fields are made, because the fields need the offsets that
    // Add returns. With all 16 rows in a strip, interleaved pixels take one strip and separate
    // planes take three.
    for (const std::string& strip : strips) {
        offsets += tiff.Encode(tiff.Add(strip), 4);
        counts += tiff.Encode(static_cast<std::uint32_t>(strip.size()), 4);
    }
    const auto count = static_cast<std::uint32_t>(strips.size());
    return tiff.Finish({tiff.Long(kTag_Width, kSide), tiff.Long(kTag_Height, kSide),
                        tiff.Shorts(kTag_BitsPerSample, {8, 8, 8}), tiff.Shorts(kTag_Compression, {compression}),
                        tiff.Shorts(kTag_Photometric, {static_cast<int>(TiffBuilder::Photometric::Rgb)}),
                        tiff.Field(kTag_StripOffsets, TiffBuilder::Type::Long, count, offsets),
                        tiff.Shorts(kTag_SamplesPerPixel, {3}), tiff.Long(kTag_RowsPerStrip, kSide),
                        tiff.Field(kTag_StripByteCounts, TiffBuilder::Type::Long, count, counts),
                        tiff.Shorts(kTag_PlanarConfiguration, {planarConfiguration})});
}

TEST(Decoder, SaysWhichKindsOfTiffItDoesNotRead) {
    constexpr int kUncompressed = 1, kJpeg = 7, kChunky = 1, kPlanar = 2;
    const std::string plane(16 * 16, '\x80');
    const std::string jpeg = EncodeWithSystem({.container = GUID_ContainerFormatJpeg,
                                               .pixelFormat = GUID_WICPixelFormat24bppBGR,
                                               .width = 16,
                                               .height = 16,
                                               .pixels = {reinterpret_cast<const std::uint8_t*>(plane.data()), 3 * 256},
                                               .stride = 3 * 16});
    // The same pixels, interleaved, are read.
    EXPECT_EQ(DecodeImage(MakeTiff(kUncompressed, kChunky, {plane + plane + plane})).GetLevel(15, 15, 2), 0x80);
    const struct {
        const char* why;
        std::string file;
        const char* message;
    } cases[] = {
        {"planes", MakeTiff(kUncompressed, kPlanar, {plane, plane, plane}), "each channel as a plane of its own"},
        {"JPEG", MakeTiff(kJpeg, kChunky, {jpeg}), "compressed as a JPEG's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The message must both name the particular kind and say that it is one the host does not
        // read, so a general complaint about a broken file does not pass.
        ExpectRefused(c.file, {c.message, "a kind that the host does not read"});
    }
}

TEST(DecoderMutations, AreRefusedOrDecoded) {
    // The rows are two pixels wide, as Encode requires: at 48 bits a pixel that makes 12 bytes.
    std::vector<std::string> seeds{
        Encode(GUID_ContainerFormatJpeg, GUID_WICPixelFormat8bppGray, "\1\xFF"),
        Encode(GUID_ContainerFormatJpeg, GUID_WICPixelFormat24bppBGR, "\0\0\xFF\0\0\xFF"s),
        Encode(GUID_ContainerFormatPng, GUID_WICPixelFormat8bppIndexed, "\1\2"),
        Encode(GUID_ContainerFormatPng, GUID_WICPixelFormat48bppRGB, std::string(12, '\x80')),
        WriteJpeg(Image{{16, 16, Colors::Rgb}}, {.scans = JpegSettings::Scans::Progressive}),
    };
    for (const auto order : {TiffBuilder::Order::LittleEndian, TiffBuilder::Order::BigEndian}) {
        TiffBuilder tiff{order};
        seeds.push_back(
            tiff.Finish(tiff.AddPixels(2, 2, TiffBuilder::Photometric::Rgb, {16, 16, 16}, std::string(24, '\7'))));
        // 16-bit grey with alpha, which the host reads itself, in LZW with differences.
        constexpr int kTag_Compression = 259, kTag_Predictor = 317, kLzw = 5, kHorizontal = 2;
        // The samples are 6 x 3 pixels of two 16-bit channels, 72 bytes: the 12 written out and 60
        // more. They are taken as differences already, so any bytes will do.
        TiffBuilder grayAlpha{order};
        auto fields = grayAlpha.AddPixels(6, 3, TiffBuilder::Photometric::Gray, {16, 16},
                                          EncodeLzw("\1\2\3\4\1\2\3\4\0\7\0\7"s + std::string(60, '\5')));
        fields.push_back(grayAlpha.Shorts(kTag_Compression, {kLzw}));
        fields.push_back(grayAlpha.Shorts(kTag_Predictor, {kHorizontal}));
        seeds.push_back(grayAlpha.Finish(fields));
    }
    // A file that is still accepted must at least give a picture with sides above zero. Failure is
    // named as the exception with which DecodeImage refuses a file.
    Orvix::FeedMutations<Failure>(seeds, [](std::string_view file) {
        const Image image = DecodeImage(file);
        ASSERT_GT(image.GetFormat().width, 0);
        ASSERT_GT(image.GetFormat().height, 0);
    });
}

}  // namespace
}  // namespace StandIn
