#include "host/images/png_writer.h"

#include "host/images/file_rows.h"
#include "host/system/failure.h"
#include "host/system/ordered_pieces.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace StandIn {
namespace {

using namespace std::string_view_literals;

constexpr auto kSignature = "\x89PNG\r\n\x1A\n"sv;
/// Compressing fast matters more here than the last few percent of the file's size.
constexpr int kCompressionLevel = 1;
/// A raw stream: the one header and checksum of the whole stream are written here.
constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kMemoryLevel = 8;
/// The zlib stream's header for a 32 KB window and the fastest level, which (kHeader[0] * 256 + kHeader[1]) % 31 == 0
/// checks.
constexpr std::array<std::uint8_t, 2> kStreamHeader{0x78, 0x01};
/// The bytes of filtered rows in one piece: enough for the compression to find its matches, small enough that every
/// core gets several pieces.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;
/// The filter of a row is chosen on every so many of its bytes.
constexpr std::size_t kFilterSampleStep = 8;
constexpr std::uint8_t kRenderingIntentPerceptual = 0;
/// 1 / 2.2 in units of 1 / 100000, as PNG writes the gamma beside sRGB for readers that know only that.
constexpr std::uint32_t kSrgbGamma = 45455;

enum class ColourType : std::uint8_t { Grey = 0, Rgb = 2 };
enum class Filter : std::uint8_t { None, Sub, Up, Average, Paeth };
constexpr std::size_t kFilterCount = 5;

void AppendNumber(std::string& bytes, std::uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= CHAR_BIT)
        bytes += static_cast<char>((number >> shift) & 0xFF);
}

/// A chunk: its length, its type, its data and the CRC over the last two.
std::string MakeChunk(std::string_view type, std::string_view data) {
    std::string chunk;
    chunk.reserve(data.size() + 12);
    AppendNumber(chunk, static_cast<std::uint32_t>(data.size()));
    chunk += type;
    chunk += data;
    const auto* typeAndData = reinterpret_cast<const Bytef*>(chunk.data() + 4);
    uLong crc = ::crc32(0, nullptr, 0);
    crc = ::crc32_z(crc, typeAndData, type.size() + data.size());
    AppendNumber(chunk, static_cast<std::uint32_t>(crc));
    return chunk;
}

std::string MakeHeaderChunks(const ImageFormat& format) {
    std::string header;
    AppendNumber(header, static_cast<std::uint32_t>(format.width));
    AppendNumber(header, static_cast<std::uint32_t>(format.height));
    header += static_cast<char>(format.depth);
    header += static_cast<char>(format.colors == Colors::Gray ? ColourType::Grey : ColourType::Rgb);
    // Deflate, the adaptive filters, no interlace.
    header += "\0\0\0"sv;
    std::string gamma;
    AppendNumber(gamma, kSrgbGamma);
    return std::string{kSignature} + MakeChunk("IHDR", header) +
           MakeChunk("sRGB", std::string(1, static_cast<char>(kRenderingIntentPerceptual))) + MakeChunk("gAMA", gamma);
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

/// The byte that `filter` stores for `row[i]`, with the row above and the distance to the same sample of the pixel
/// before.
std::uint8_t ApplyFilter(Filter filter, const std::uint8_t* row, const std::uint8_t* above, std::size_t i,
                         std::size_t step) {
    const int a = i >= step ? row[i - step] : 0;
    const int b = above[i];
    const int c = i >= step ? above[i - step] : 0;
    switch (filter) {
        case Filter::None: return row[i];
        case Filter::Sub: return static_cast<std::uint8_t>(row[i] - a);
        case Filter::Up: return static_cast<std::uint8_t>(row[i] - b);
        case Filter::Average: return static_cast<std::uint8_t>(row[i] - (a + b) / 2);
        case Filter::Paeth: return static_cast<std::uint8_t>(row[i] - Paeth(a, b, c));
    }
    return row[i];
}

/// The filter whose bytes, taken as signed, add up to the least on a sample of the row: small differences compress
/// best.
Filter ChooseFilter(const std::uint8_t* row, const std::uint8_t* above, std::size_t size, std::size_t step) {
    std::array<std::uint64_t, kFilterCount> sums{};
    for (std::size_t i = 0; i < size; i += kFilterSampleStep) {
        for (std::size_t f = 0; f < kFilterCount; ++f)
            sums[f] += std::abs(static_cast<std::int8_t>(ApplyFilter(static_cast<Filter>(f), row, above, i, step)));
    }
    return static_cast<Filter>(std::ranges::min_element(sums) - sums.begin());
}

/// Appends the row, filtered, after its filter's byte.
template <Filter kFilter>
void AppendFiltered(const std::uint8_t* row, const std::uint8_t* above, std::size_t size, std::size_t step,
                    std::uint8_t* out) {
    *out++ = static_cast<std::uint8_t>(kFilter);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = ApplyFilter(kFilter, row, above, i, step);
}

void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t size, std::size_t step,
               std::uint8_t* out) {
    switch (ChooseFilter(row, above, size, step)) {
        case Filter::None: AppendFiltered<Filter::None>(row, above, size, step, out); break;
        case Filter::Sub: AppendFiltered<Filter::Sub>(row, above, size, step, out); break;
        case Filter::Up: AppendFiltered<Filter::Up>(row, above, size, step, out); break;
        case Filter::Average: AppendFiltered<Filter::Average>(row, above, size, step, out); break;
        case Filter::Paeth: AppendFiltered<Filter::Paeth>(row, above, size, step, out); break;
    }
}

/// One compressor, ended with the object.
class Deflater {
public:
    Deflater() {
        if (::deflateInit2(&fStream, kCompressionLevel, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK)
            throw std::bad_alloc{};
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { ::deflateEnd(&fStream); }

    /// Compresses `bytes` onto `out`; `flush` is Z_NO_FLUSH, or what ends the piece.
    void Compress(std::span<const std::uint8_t> bytes, int flush, std::string& out) {
        fStream.next_in = const_cast<Bytef*>(bytes.data());
        fStream.avail_in = static_cast<uInt>(bytes.size());
        std::array<Bytef, 1 << 16> buffer;
        do {
            fStream.next_out = buffer.data();
            fStream.avail_out = static_cast<uInt>(buffer.size());
            const int result = ::deflate(&fStream, flush);
            if (result == Z_STREAM_ERROR) throw Failure{"the picture cannot be compressed"};
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - fStream.avail_out);
        } while (fStream.avail_out == 0 || fStream.avail_in != 0);
    }

private:
    z_stream fStream{};
};

/// The rows of one piece.
struct PieceRows {
    int first;
    int last;
};

struct PngStream {
    const PictureRows& rows;
    int rowsPerPiece;
    std::size_t pieceCount;

    PieceRows GetRows(std::size_t piece) const {
        const int first = static_cast<int>(piece) * rowsPerPiece;
        return {first, std::min(first + rowsPerPiece, rows.format.height)};
    }

    /// The piece's compressed rows in an IDAT chunk, the stream's header before the first; then, after the chunk, the
    /// checksum of its rows.
    std::string MakePiece(std::size_t piece) const {
        const ImageFormat& format = rows.format;
        const std::size_t rowSize = GetFileRowSize(format);
        const std::size_t step = format.GetChannelCount() * (static_cast<int>(format.depth) / CHAR_BIT);
        const auto [first, last] = GetRows(piece);

        // The filters look at the row above, which the piece before takes too.
        FileRowReader reader{rows, ByteOrder::BigEndian};
        std::vector<std::uint8_t> above(rowSize);
        std::vector<std::uint8_t> row(rowSize);
        std::vector<std::uint8_t> filtered(rowSize + 1);
        if (first > 0) reader.Read(first - 1, first, above);

        std::string compressed;
        if (piece == 0) compressed.append(reinterpret_cast<const char*>(kStreamHeader.data()), kStreamHeader.size());
        Deflater deflater;
        uLong adler = ::adler32(0, nullptr, 0);
        for (int y = first; y < last; ++y) {
            reader.Read(y, y + 1, row);
            FilterRow(row.data(), above.data(), rowSize, step, filtered.data());
            adler = ::adler32_z(adler, filtered.data(), filtered.size());
            const bool isLastRow = y + 1 == last;
            const int flush = !isLastRow ? Z_NO_FLUSH : piece + 1 == pieceCount ? Z_FINISH : Z_FULL_FLUSH;
            deflater.Compress(filtered, flush, compressed);
            std::swap(row, above);
        }
        std::string chunk = MakeChunk("IDAT", compressed);
        AppendNumber(chunk, static_cast<std::uint32_t>(adler));
        return chunk;
    }
};

}  // namespace

void WritePng(const PictureRows& rows, const ByteSink& sink, const ProgressSink& progress) {
    const ImageFormat& format = rows.format;
    const std::size_t rowSize = GetFileRowSize(format) + 1;
    const int rowsPerPiece = static_cast<int>(std::clamp<std::size_t>(kPieceBytes / rowSize, 1, format.height));
    const PngStream stream{rows, rowsPerPiece,
                           static_cast<std::size_t>((format.height + rowsPerPiece - 1) / rowsPerPiece)};

    sink(MakeHeaderChunks(format));
    uLong adler = ::adler32(0, nullptr, 0);
    constexpr std::size_t kChecksumSize = 4;
    MakePiecesInOrder(
        stream.pieceCount, [&](std::size_t piece) { return stream.MakePiece(piece); },
        [&](std::size_t piece, std::string&& made) {
            const std::string_view chunk{made.data(), made.size() - kChecksumSize};
            std::uint32_t pieceAdler = 0;
            for (const char byte : std::string_view{made}.substr(chunk.size()))
                pieceAdler = pieceAdler << CHAR_BIT | static_cast<std::uint8_t>(byte);
            const auto [first, last] = stream.GetRows(piece);
            adler = ::adler32_combine(adler, pieceAdler, static_cast<z_off_t>(rowSize * (last - first)));
            sink(chunk);
            if (progress) progress(static_cast<double>(piece + 1) / static_cast<double>(stream.pieceCount));
        });
    std::string checksum;
    AppendNumber(checksum, static_cast<std::uint32_t>(adler));
    sink(MakeChunk("IDAT", checksum) + MakeChunk("IEND", {}));
}

}  // namespace StandIn
