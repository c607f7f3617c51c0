#pragma once

#include "host/images/header_bytes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace StandIn {

/// The fields of a PNG file's header chunk, as the file states them.
struct PngHeader {
    enum class Colors { Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, RgbAlpha = 6 };
    enum class Interlace { None = 0, Passes = 1 };

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;
    Colors colors = Colors::Gray;
    Interlace interlace = Interlace::None;
    /// Whether a transparency chunk comes before the image data: a colour key, or a palette's alphas.
    bool hasTransparency = false;

    /// The samples in each of its pixels, or nothing for an unknown kind.
    std::optional<int> CountSamples() const;
};

/// One chunk of a PNG file, whose data the file may hold only in part.
struct PngChunk {
    std::string type;
    std::uint64_t dataOffset;
    std::uint64_t dataSize;
};

/// Walks the chunks of a PNG file, from the one after its signature to its end chunk or to where the file ends. The
/// one reader of a PNG file's structure; the chunks' checksums are not read.
class PngChunks {
public:
    /// `bytes` are big-endian and outlive this.
    explicit PngChunks(const HeaderBytes& bytes);

    std::optional<PngChunk> Next();

private:
    const HeaderBytes& fBytes;
    std::uint64_t fOffset;
    bool fIsDone = false;
};

/// The header of a file that starts with a PNG signature; throws Failure where it is not the first chunk.
PngHeader ReadPngHeaderChunk(const HeaderBytes& bytes);

}  // namespace StandIn
