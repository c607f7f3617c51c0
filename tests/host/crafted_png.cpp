/*
 * Builds PNG and JPEG files byte by byte for tests, with sizes and layouts of the caller's
 * choosing. The PNG makers share MakeHeaderChunk and MakeChunk. MakePng compresses the given rows
 * as one zlib stream, while MakeZeroPng assembles such a stream itself from copies of one
 * compressed row. The JPEG comes from the system encoder, and its frame header is overwritten
 * afterwards.
 */
#include "tests/host/crafted_png.h"

#include "host/images/system_encoder.h"

#include <zlib.h>

#include <climits>
#include <stdexcept>
#include <vector>

namespace StandIn {
namespace {

// Most significant byte first, as PNG and the zlib checksum need it: 0x01020304 becomes 01 02 03
// 04.
std::string Encode32(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

int CountSamples(PngColorType colorType) {
    switch (colorType) {
        case PngColorType::Gray:
        case PngColorType::Palette: return 1;
        case PngColorType::GrayAlpha: return 2;
        case PngColorType::Rgb: return 3;
        case PngColorType::RgbAlpha: return 4;
    }
    return 1;
}

/// The raw deflate blocks of one row of zeros, its filter byte included, ending where the compressor forgets all.
std::string CompressRow(std::size_t rowSize) {
    z_stream stream{};
    // Negative window bits ask for raw deflate, without zlib's header and checksum, because
    // MakeZeroPng adds those once around all the rows.
    if (::deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error{"deflateInit2"};
    std::vector<Bytef> row(rowSize, 0);
    // The full flush adds a marker after the data, and the 64 spare bytes leave room for it so
    // that one call is enough.
    std::vector<Bytef> out(::deflateBound(&stream, rowSize) + 64);
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(row.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    ::deflate(&stream, Z_FULL_FLUSH);
    const std::string blocks{reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out};
    ::deflateEnd(&stream);
    return blocks;
}

std::string MakeHeaderChunk(std::uint32_t width, std::uint32_t height, int bitDepth, PngColorType colorType,
                            bool isInterlaced) {
    // The IHDR fields have a fixed order and come to 13 bytes: two sides of 4 bytes, then five
    // single bytes. The enumerators of PngColorType are the values the file format uses, so they
    // are written as they are.
    std::string header = Encode32(width) + Encode32(height);
    header += static_cast<char>(bitDepth);
    header += static_cast<char>(colorType);
    // Deflate, the adaptive filters, and the interlacing.
    header += std::string(2, '\0');
    header += static_cast<char>(isInterlaced ? 1 : 0);
    return MakeChunk("IHDR", header);
}

}  // namespace

std::string MakeChunk(const std::string& type, const std::string& data) {
    const std::string typeAndData = type + data;
    // The checksum covers the type and the data but not the length, and the length counts the data
    // alone. IEND therefore has length 0 and still a checksum.
    const auto crc = ::crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
    return Encode32(static_cast<std::uint32_t>(data.size())) + typeAndData + Encode32(static_cast<std::uint32_t>(crc));
}

std::string MakePng(std::uint32_t width, std::uint32_t height, int bitDepth, PngColorType colorType, bool isInterlaced,
                    std::string_view filtered, int chunkCount) {
    uLongf size = ::compressBound(static_cast<uLong>(filtered.size()));
    std::string stream(size, '\0');
    if (::compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(filtered.data()),
                   static_cast<uLong>(filtered.size())) != Z_OK)
        throw std::runtime_error{"compress"};
    // compressBound gave only an upper limit, and compress has since set size to the bytes really
    // used.
    stream.resize(size);
    std::string file = "\x89PNG\r\n\x1A\n" + MakeHeaderChunk(width, height, bitDepth, colorType, isInterlaced);
    // Rounded up, so chunkCount is a maximum: 10 bytes in 3 chunks give 4, 4 and 2, but 10 bytes
    // in 6 give five chunks of 2. chunkCount must be at least 1.
    const std::size_t pieceSize = (stream.size() + chunkCount - 1) / chunkCount;
    for (std::size_t at = 0; at < stream.size(); at += pieceSize)
        file += MakeChunk("IDAT", stream.substr(at, pieceSize));
    return file + MakeChunk("IEND", "");
}

std::string MakeZeroPng(std::uint32_t width, std::uint32_t height, int bitDepth, PngColorType colorType) {
    // Widened before multiplying, since a large width times samples and depth can exceed 32 bits.
    const std::uint64_t rowBits = std::uint64_t{width} * CountSamples(colorType) * bitDepth;
    // One filter byte, then the samples rounded up to whole bytes: 5 gray pixels of 1 bit take 1 +
    // 1 = 2 bytes.
    const std::uint64_t rowSize = 1 + (rowBits + CHAR_BIT - 1) / CHAR_BIT;
    const std::string rowBlocks = CompressRow(rowSize);

    constexpr std::uint8_t kZlibHeader[] = {0x78, 0xDA};
    // The flushed rows contain no final block, so this one ends the stream. The length is given
    // because the literal holds a zero byte, at which a plain conversion would stop.
    constexpr std::string_view kLastEmptyBlock{"\x03\x00", 2};
    std::string stream{reinterpret_cast<const char*>(kZlibHeader), sizeof kZlibHeader};
    stream.reserve(stream.size() + rowBlocks.size() * height + 16);
    for (std::uint32_t y = 0; y < height; ++y)
        stream += rowBlocks;
    stream += kLastEmptyBlock;
    // The Adler-32 sum of zeros: its low half stays 1, its high half counts them.
    constexpr std::uint64_t kAdlerModulus = 65521;
    // Filter bytes count too, as the sum is over the uncompressed data. Three rows of 2 bytes make
    // 6 zeros and the sum 0x00060001. 40000 rows of 120001 bytes already pass 32 bits, hence the
    // 64-bit count.
    const std::uint64_t zeroCount = rowSize * height;
    stream += Encode32(static_cast<std::uint32_t>((zeroCount % kAdlerModulus) << 16 | 1));

    std::string file = "\x89PNG\r\n\x1A\n" + MakeHeaderChunk(width, height, bitDepth, colorType, false);
    // A palette picture needs its PLTE before the image data. One entry of three bytes is enough,
    // as each index is 0.
    if (colorType == PngColorType::Palette) file += MakeChunk("PLTE", std::string(3, '\0'));
    return file + MakeChunk("IDAT", stream) + MakeChunk("IEND", "");
}

}  // namespace StandIn

namespace StandIn {

std::string MakeJpegClaiming(std::uint16_t width, std::uint16_t height) {
    constexpr int kSide = 16;
    constexpr int kChannels = 3;
    const std::vector<std::uint8_t> pixels(kSide * kSide * kChannels, 0x80);
    std::string jpeg = EncodeWithSystem({.container = GUID_ContainerFormatJpeg,
                                         .pixelFormat = GUID_WICPixelFormat24bppBGR,
                                         .width = kSide,
                                         .height = kSide,
                                         .pixels = pixels,
                                         .stride = kSide * kChannels});
    // The baseline frame's marker, its length and precision, then the height and the width.
    constexpr std::string_view kFrameMarker{"\xFF\xC0", 2};
    constexpr std::size_t kHeightOffset = 5;
    const std::size_t frame = jpeg.find(kFrameMarker);
    if (frame == std::string::npos) throw std::runtime_error{"no baseline frame"};
    // JPEG puts the height before the width, the reverse of PNG, with two bytes for each.
    const std::string sides = {static_cast<char>(height >> 8), static_cast<char>(height), static_cast<char>(width >> 8),
                               static_cast<char>(width)};
    // Four bytes replace four, so everything behind them stays in place, and the image data is
    // still that of 16 x 16 pixels.
    return jpeg.replace(frame + kHeightOffset, sides.size(), sides);
}

}  // namespace StandIn
