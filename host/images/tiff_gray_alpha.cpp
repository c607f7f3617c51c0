/*
 * Decodes TIFF pictures of 16-bit grey with alpha into 16-bit grey. DecodeDeepGrayAlphaTiff reads
 * the directory, returns nothing if the form is another, and checks the layout before it makes the
 * image. It then goes through the strips or tiles row by row: Inflate unpacks each to a known
 * size, and its samples are put in byte order, freed of the predictor, and stored without alpha.
 * The unpackers may return too little on damaged input; Inflate is where that becomes an error.
 */
#include "host/images/tiff_gray_alpha.h"

#include "host/images/exif.h"
#include "host/images/tiff_fields.h"
#include "host/system/failure.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace StandIn {
namespace {

using Tag = TiffTag;
// A file's number is converted to this type unchecked, so a value may match none of these names;
// the default case of Inflate refuses it.
enum class Compression { None = 1, Lzw = 5, Deflate = 8, PackBits = 32773, OldDeflate = 32946 };
enum class Predictor { None = 1, Horizontal = 2 };

constexpr std::uint32_t kWhiteIsZero = 0;
constexpr std::uint32_t kBlackIsZero = 1;
constexpr std::uint32_t kSamples = 2;
constexpr std::uint32_t kSampleBits = 16;
constexpr std::uint32_t kSampleBytes = 2;
constexpr std::uint32_t kPixelBytes = kSamples * kSampleBytes;
constexpr std::uint32_t kChunkyPlanes = 1;
/// A strip or a tile for each row of the largest picture, at most.
constexpr std::uint32_t kMaxChunks = 1U << 20;

// Serves for unknown predictors as well as for unknown compressions.
[[noreturn]] void ThrowUnreadCompression() {
    throw Failure{
        "it is a TIFF of 16-bit greys with alpha compressed in a way that the host does not read; save it "
        "again uncompressed or as LZW"};
}

/// LZW codes, from 9 to 12 bits, most significant bit first, each code widening one code early.
std::string InflateLzw(std::string_view input, std::size_t size) {
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    constexpr int kFirstFree = 258;
    constexpr int kMinWidth = 9;
    constexpr int kMaxWidth = 12;
    constexpr int kTableSize = 1 << kMaxWidth;

    std::string output;
    output.reserve(size);
    // Each entry is its prefix's entry and its last byte; its bytes are found back to front.
    std::vector<int> prefixes(kTableSize, -1);
    std::vector<char> lasts(kTableSize);
    std::vector<std::size_t> lengths(kTableSize, 1);
    for (int i = 0; i < kClear; ++i)
        lasts[static_cast<std::size_t>(i)] = static_cast<char>(i);
    // The next free table entry. Codes below 256 stand for single bytes, and 256 and 257 are
    // commands.
    int next = kFirstFree;
    int width = kMinWidth;
    int previous = -1;
    std::uint32_t buffer = 0;
    int count = 0;
    std::size_t at = 0;
    std::string entry;
    // Appends the string of a code by following prefixes from its last byte to its first. The
    // stored length ends the walk at a single byte, before the prefix of -1 would be used as an
    // index.
    const auto append = [&](int code) {
        const std::size_t length = lengths[static_cast<std::size_t>(code)];
        entry.resize(length);
        for (std::size_t i = length; i-- > 0; code = prefixes[static_cast<std::size_t>(code)])
            entry[i] = lasts[static_cast<std::size_t>(code)];
        output += entry;
    };
    while (output.size() < size) {
        // Fewer than 12 bits are waiting when a byte is added, so the 32-bit buffer never loses a
        // bit still needed; older bits are masked off below.
        while (count < width && at < input.size()) {
            buffer = buffer << CHAR_BIT | static_cast<std::uint8_t>(input[at++]);
            count += CHAR_BIT;
        }
        // The input ended without an end code. What was unpacked so far is returned, and Inflate
        // judges whether it is enough.
        if (count < width) break;
        const int code = static_cast<int>(buffer >> (count - width) & ((1U << width) - 1));
        count -= width;
        if (code == kEnd) break;
        if (code == kClear) {
            next = kFirstFree;
            width = kMinWidth;
            previous = -1;
            continue;
        }
        // The first code after a clear has no predecessor to extend, so it must be a single byte
        // and adds no entry.
        if (previous < 0) {
            if (code >= kClear) ThrowUndecodable();
            append(code);
            previous = code;
            continue;
        }
        // A code may name at most the entry about to be made. A full table takes no more entries
        // until a clear code comes.
        if (code > next || next >= kTableSize) ThrowUndecodable();
        const std::size_t start = output.size();
        if (code < next) {
            append(code);
        } else {
            // The code names the entry being made in this very step: the previous string followed
            // by its own first byte. After code 65, 'A', code 258 gives "AA".
            append(previous);
            output += output[start];
        }
        const auto added = static_cast<std::size_t>(next++);
        prefixes[added] = previous;
        // The new entry is the previous string plus the first byte of the one just written, which
        // is at `start` in both branches.
        lasts[added] = output[start];
        lengths[added] = lengths[static_cast<std::size_t>(previous)] + 1;
        // Widens one code early: once `next` reaches 511, codes are read with 10 bits, although
        // 511 itself would still fit in 9.
        if (next + 1 >= 1 << width && width < kMaxWidth) ++width;
        previous = code;
    }
    return output;
}

std::string InflateDeflate(std::string_view input, std::size_t size) {
    std::string output(size, '\0');
    z_stream stream{};
    if (::inflateInit(&stream) != Z_OK) throw std::bad_alloc{};
    // The stream only reads its input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(size);
    // The whole output is offered at once, so one call is enough. Errors other than lack of memory
    // are not told apart here: the bytes given so far are returned, and too few of them make
    // Inflate throw.
    const int result = ::inflate(&stream, Z_FINISH);
    const std::size_t given = size - stream.avail_out;
    ::inflateEnd(&stream);
    if (result == Z_MEM_ERROR) throw std::bad_alloc{};
    output.resize(given);
    return output;
}

// A header of 0 or more copies that many bytes plus one, and a negative one repeats the next byte:
// 2 copies three bytes, -3 gives four of the same, and -128 does nothing.
std::string UnpackBits(std::string_view input, std::size_t size) {
    constexpr int kNothing = -128;
    std::string output;
    output.reserve(size);
    for (std::size_t at = 0; at < input.size() && output.size() < size;) {
        const auto header = static_cast<std::int8_t>(input[at++]);
        if (header >= 0) {
            // The view cuts a run that reaches past the end of the input, and the loop then ends.
            output += input.substr(at, static_cast<std::size_t>(header) + 1);
            at += static_cast<std::size_t>(header) + 1;
        } else if (header != kNothing && at < input.size()) {
            output.append(static_cast<std::size_t>(1 - header), input[at++]);
        }
    }
    return output;
}

/// The bytes of one strip or tile, of exactly `size` bytes; throws where the file holds fewer.
std::string Inflate(Compression compression, std::string_view input, std::size_t size) {
    std::string output;
    switch (compression) {
        case Compression::None: output = std::string{input.substr(0, size)}; break;
        case Compression::Lzw: output = InflateLzw(input, size); break;
        case Compression::Deflate:
        case Compression::OldDeflate: output = InflateDeflate(input, size); break;
        case Compression::PackBits: output = UnpackBits(input, size); break;
        default: ThrowUnreadCompression();
    }
    // LZW and PackBits append whole runs and can pass `size` with the last one, so a longer output
    // is trimmed while a shorter one is an error.
    if (output.size() < size) ThrowUndecodable();
    output.resize(size);
    return output;
}

}  // namespace

std::optional<Image> DecodeDeepGrayAlphaTiff(std::string_view file) {
    const bool isBigEndian = file.starts_with(kBigEndianTiffStart);
    if (!isBigEndian && !file.starts_with(kLittleEndianTiffStart)) return std::nullopt;
    const HeaderBytes bytes{file, isBigEndian ? HeaderBytes::Order::BigEndian : HeaderBytes::Order::LittleEndian};
    const TiffFields fields{
        bytes,
        bytes.GetNumber<std::uint32_t>(kTiffFirstDirectoryOffset),
        {Tag::Width, Tag::Height, Tag::BitsPerSample, Tag::Compression, Tag::Photometric, Tag::StripOffsets,
         Tag::SamplesPerPixel, Tag::RowsPerStrip, Tag::StripByteCounts, Tag::PlanarConfiguration, Tag::Predictor,
         Tag::TileWidth, Tag::TileLength, Tag::TileOffsets, Tag::TileByteCounts},
        kMaxChunks};
    // The default matches neither kind of grey, so a file without this field is left to others.
    const std::uint32_t photometric = fields.Get(Tag::Photometric, UINT32_MAX);
    const std::vector<std::uint32_t>& bits = fields.GetAll(Tag::BitsPerSample);
    const bool isDeepGrayAlpha = (photometric == kWhiteIsZero || photometric == kBlackIsZero) &&
                                 fields.Get(Tag::SamplesPerPixel, 1) == kSamples && bits.size() == kSamples &&
                                 std::ranges::all_of(bits, [](std::uint32_t b) { return b == kSampleBits; }) &&
                                 fields.Get(Tag::PlanarConfiguration, kChunkyPlanes) == kChunkyPlanes;
    if (!isDeepGrayAlpha) return std::nullopt;

    const std::uint32_t width = fields.Get(Tag::Width, 0);
    const std::uint32_t height = fields.Get(Tag::Height, 0);
    // Sides are capped one above the limit before they become int: a huge value cannot turn
    // negative, yet is still over the limit when the sides are checked.
    const ImageFormat format{static_cast<int>(std::min<std::uint32_t>(width, ImageFormat::kMaxSide + 1U)),
                             static_cast<int>(std::min<std::uint32_t>(height, ImageFormat::kMaxSide + 1U)),
                             Colors::Gray, Depth::Bits16};
    if (width == 0 || height == 0) ThrowUndecodable();
    format.CheckSides();
    const auto compression = Compression{static_cast<int>(fields.Get(Tag::Compression, 1))};
    const auto predictor = Predictor{static_cast<int>(fields.Get(Tag::Predictor, 1))};
    if (predictor != Predictor::None && predictor != Predictor::Horizontal) ThrowUnreadCompression();

    const bool isTiled = !fields.GetAll(Tag::TileOffsets).empty();
    const std::uint32_t chunkWidth = isTiled ? fields.Get(Tag::TileWidth, 0) : width;
    // Capping at the picture's height covers files that give a huge number of rows for a single
    // strip, and keeps the rounding up below from overflowing. A tile of 256 rows in a picture of
    // 100 is unpacked only as far as row 100.
    const std::uint32_t chunkHeight =
        std::min(height, isTiled ? fields.Get(Tag::TileLength, 0) : fields.Get(Tag::RowsPerStrip, height));
    if (chunkWidth == 0 || chunkHeight == 0 || chunkWidth > ImageFormat::kMaxSide) ThrowUndecodable();
    // Rounded up, so that a partial chunk counts: a width of 1000 in tiles of 256 gives 1255 / 256
    // = 4 across.
    const std::uint32_t across = (width + chunkWidth - 1) / chunkWidth;
    const std::uint32_t down = (height + chunkHeight - 1) / chunkHeight;
    const std::vector<std::uint32_t>& offsets = fields.GetAll(isTiled ? Tag::TileOffsets : Tag::StripOffsets);
    const std::vector<std::uint32_t>& sizes = fields.GetAll(isTiled ? Tag::TileByteCounts : Tag::StripByteCounts);
    // The product is taken in 64 bits. Past this check, each index in the loops below is within
    // both tables.
    if (offsets.size() < std::uint64_t{across} * down || sizes.size() < offsets.size()) ThrowUndecodable();

    // Can start unset because the chunks cover the whole picture, so each pixel is written below.
    Image image{format, Image::Fill::Unset};
    const std::size_t rowBytes = std::size_t{chunkWidth} * kPixelBytes;
    const auto sampleAt = [isBigEndian](const std::string& chunk, std::size_t at) {
        const auto first = static_cast<std::uint8_t>(chunk[at]);
        const auto second = static_cast<std::uint8_t>(chunk[at + 1]);
        return static_cast<std::uint16_t>(isBigEndian ? first << CHAR_BIT | second : second << CHAR_BIT | first);
    };
    // One row of a chunk, grey and alpha alternating, including any part of a tile beyond the
    // picture's right edge.
    std::vector<std::uint16_t> row(std::size_t{chunkWidth} * kSamples);
    for (std::uint32_t chunkRow = 0; chunkRow < down; ++chunkRow) {
        // The last strip may hold fewer rows; a tile always holds all of its own.
        const std::uint32_t top = chunkRow * chunkHeight;
        const std::uint32_t rows = isTiled ? chunkHeight : std::min(chunkHeight, height - top);
        for (std::uint32_t chunkColumn = 0; chunkColumn < across; ++chunkColumn) {
            const std::size_t index = std::size_t{chunkRow} * across + chunkColumn;
            // Compared by subtraction, after the offset is known to be inside the file, so that no
            // sum can overflow.
            if (offsets[index] > file.size() || sizes[index] > file.size() - offsets[index]) ThrowUndecodable();
            const std::string chunk = Inflate(compression, file.substr(offsets[index], sizes[index]), rowBytes * rows);
            const std::uint32_t left = chunkColumn * chunkWidth;
            for (std::uint32_t y = 0; y < rows && top + y < height; ++y) {
                for (std::size_t i = 0; i < row.size(); ++i)
                    row[i] = sampleAt(chunk, y * rowBytes + i * kSampleBytes);
                // Each sample is stored as the difference from the same channel one pixel to the
                // left. Going from left to right, that neighbour is already restored. Sums wrap at
                // 16 bits: 65000 + 1000 gives 464. The bytes must be joined into samples first, as
                // the differences are between whole samples.
                if (predictor == Predictor::Horizontal) {
                    for (std::size_t i = kSamples; i < row.size(); ++i)
                        row[i] = static_cast<std::uint16_t>(row[i] + row[i - kSamples]);
                }
                for (std::uint32_t x = 0; x < chunkWidth && left + x < width; ++x) {
                    const std::uint16_t gray = row[std::size_t{x} * kSamples];
                    // Where white is zero the scale is turned round: a stored 0 becomes 65535.
                    const std::uint32_t level = photometric == kWhiteIsZero ? UINT16_MAX - gray : gray;
                    image.SetLevel(static_cast<int>(left + x), static_cast<int>(top + y), 0,
                                   RescaleLevel(level, UINT16_MAX, GetWhiteLevel(Depth::Bits16)));
                }
            }
        }
    }
    return image;
}

}  // namespace StandIn
