/*
 * Walks a PNG file's chunks by their stated lengths and gathers from them the header fields that
 * decide how the pixels are laid out. The walker keeps one offset, which each step moves past a
 * chunk's data and checksum, so it goes forward only. The header reader takes the first step
 * itself, then uses the same walker to look for transparency.
 */
#include "host/images/png_chunks.h"

#include "host/images/png_image_data.h"

namespace StandIn {
namespace {

using namespace std::string_view_literals;

constexpr std::uint64_t kLengthSize = 4;
constexpr std::uint64_t kTypeSize = 4;
constexpr std::uint64_t kChecksumSize = 4;
constexpr std::uint32_t kHeaderSize = 13;
constexpr auto kHeaderType = "IHDR"sv;
constexpr auto kTransparencyType = "tRNS"sv;
constexpr auto kDataType = "IDAT"sv;
constexpr auto kEndType = "IEND"sv;

}  // namespace

std::optional<int> PngHeader::CountSamples() const {
    switch (colors) {
        case Colors::Gray:
        case Colors::Palette: return 1;
        case Colors::Rgb: return 3;
        case Colors::GrayAlpha: return 2;
        case Colors::RgbAlpha: return 4;
    }
    // Reached for a number outside the enumeration, which the header reader casts from the file's
    // byte unchecked.
    return std::nullopt;
}

PngChunks::PngChunks(const HeaderBytes& bytes) : fBytes(bytes), fOffset(kPngStart.size()) {}

std::optional<PngChunk> PngChunks::Next() {
    if (fIsDone) return std::nullopt;
    const std::string type = fBytes.GetWhole(fOffset + kLengthSize, kTypeSize);
    if (type.empty()) {
        fIsDone = true;
        return std::nullopt;
    }
    // The length lies before the type, so a type that was read whole means that the length is
    // there too.
    PngChunk chunk{type, fOffset + kLengthSize + kTypeSize, fBytes.GetNumber<std::uint32_t>(fOffset)};
    // With the header chunk at 8, its data starts at 16 and the next chunk at 16 + 13 + 4 = 33.
    fOffset = chunk.dataOffset + chunk.dataSize + kChecksumSize;
    // The end chunk is still returned; the call after it gives nothing.
    fIsDone = type == kEndType;
    return chunk;
}

PngHeader ReadPngHeaderChunk(const HeaderBytes& bytes) {
    PngChunks chunks{bytes};
    const std::optional<PngChunk> first = chunks.Next();
    if (!first || first->type != kHeaderType || first->dataSize != kHeaderSize) ThrowUndecodable();

    // The width, the height, the depth, the colours, the compression, the filters and the interlacing.
    std::uint64_t at = first->dataOffset;
    PngHeader header;
    header.width = bytes.GetNumber<std::uint32_t>(at);
    header.height = bytes.GetNumber<std::uint32_t>(at += sizeof(std::uint32_t));
    header.depth = bytes.GetNumber<std::uint8_t>(at += sizeof(std::uint32_t));
    header.colors = PngHeader::Colors{bytes.GetNumber<std::uint8_t>(at += 1)};
    // `at` is on the colours' byte here, so 3 more skips the compression and the filters.
    header.interlace = PngHeader::Interlace{bytes.GetNumber<std::uint8_t>(at + 3)};
    while (const std::optional<PngChunk> chunk = chunks.Next()) {
        if (chunk->type == kDataType) break;
        if (chunk->type == kTransparencyType) header.hasTransparency = true;
    }
    return header;
}

}  // namespace StandIn
