#include "host/images/png_image_data.h"

#include "host/images/png_chunks.h"

#include <zlib.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace StandIn {
namespace {

using namespace std::string_view_literals;

constexpr auto kDataType = "IDAT"sv;

constexpr std::size_t kOutputSize = std::size_t{1} << 16;

/// Where the pixels of one pass of a picture lie: the first one's column and row, and the steps between them.
struct Pass {
    std::uint64_t left;
    std::uint64_t top;
    std::uint64_t columnStep;
    std::uint64_t rowStep;
};

constexpr Pass kWholePicture[] = {{0, 0, 1, 1}};
/// The seven passes of an interlaced picture, coarsest first.
constexpr Pass kInterlacedPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

/// The bytes that the rows of all the passes take once inflated, a filter byte before each row.
std::uint64_t CountFilteredBytes(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel,
                                 std::span<const Pass> passes) {
    const auto countSteps = [](std::uint64_t side, std::uint64_t first, std::uint64_t step) {
        return side > first ? (side - first + step - 1) / step : 0;
    };
    std::uint64_t total = 0;
    for (const Pass& pass : passes) {
        const std::uint64_t columns = countSteps(width, pass.left, pass.columnStep);
        const std::uint64_t rows = countSteps(height, pass.top, pass.rowStep);
        if (columns == 0 || rows == 0) continue;
        total += rows * (1 + (columns * bitsPerPixel + CHAR_BIT - 1) / CHAR_BIT);
    }
    return total;
}

/// The data of the first run of image data chunks, each as far as the file holds it.
std::vector<std::string_view> FindImageData(std::string_view file) {
    std::vector<std::string_view> pieces;
    const HeaderBytes bytes{file, HeaderBytes::Order::BigEndian};
    PngChunks chunks{bytes};
    while (const std::optional<PngChunk> chunk = chunks.Next()) {
        if (chunk->type == kDataType) {
            pieces.push_back(
                file.substr(static_cast<std::size_t>(chunk->dataOffset), static_cast<std::size_t>(chunk->dataSize)));
        } else if (!pieces.empty()) {
            break;
        }
    }
    return pieces;
}

/// Owns an inflating stream.
class Inflater {
public:
    Inflater() {
        if (::inflateInit(&fStream) != Z_OK) throw std::bad_alloc{};
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { ::inflateEnd(&fStream); }

    /// Whether the stream in `pieces` gives at least `wanted` bytes before it ends or proves damaged. The bytes are
    /// counted, not kept.
    bool Gives(const std::vector<std::string_view>& pieces, std::uint64_t wanted) {
        const std::unique_ptr<Bytef[]> output = std::make_unique_for_overwrite<Bytef[]>(kOutputSize);
        std::uint64_t given = 0;
        for (const std::string_view piece : pieces) {
            // The stream only reads its input.
            fStream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
            fStream.avail_in = static_cast<uInt>(piece.size());
            do {
                fStream.next_out = output.get();
                fStream.avail_out = static_cast<uInt>(kOutputSize);
                const int result = ::inflate(&fStream, Z_NO_FLUSH);
                given += kOutputSize - fStream.avail_out;
                if (given >= wanted) return true;
                if (result == Z_MEM_ERROR) throw std::bad_alloc{};
                // Z_BUF_ERROR only asks for the next piece.
                if (result != Z_OK && result != Z_BUF_ERROR) return false;
            } while (fStream.avail_in > 0 || fStream.avail_out == 0);
        }
        return false;
    }

private:
    z_stream fStream{};
};

}  // namespace

void CheckPngImageData(std::string_view file) {
    const PngHeader header = ReadPngHeaderChunk(HeaderBytes{file, HeaderBytes::Order::BigEndian});
    const std::optional<int> samples = header.CountSamples();
    // The header refuses larger sides and unknown kinds of pixels; an unknown interlacing is the decoder's to refuse.
    constexpr auto kMaxSide = static_cast<std::uint64_t>(ImageFormat::kMaxSide);
    const bool isKnown =
        header.interlace == PngHeader::Interlace::None || header.interlace == PngHeader::Interlace::Passes;
    if (header.width > kMaxSide || header.height > kMaxSide || !samples || !isKnown) return;

    const std::span<const Pass> passes{header.interlace == PngHeader::Interlace::Passes
                                           ? std::span<const Pass>{kInterlacedPasses}
                                           : std::span<const Pass>{kWholePicture}};
    const std::uint64_t bitsPerPixel = static_cast<std::uint64_t>(header.depth) * static_cast<std::uint64_t>(*samples);
    const std::uint64_t wanted = CountFilteredBytes(header.width, header.height, bitsPerPixel, passes);
    if (!Inflater{}.Gives(FindImageData(file), wanted)) ThrowUndecodable();
}

}  // namespace StandIn
