#pragma once

#include "host/images/header_bytes.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace StandIn {

/// The start of every JPEG file: the marker of the start of an image.
inline constexpr std::string_view kJpegStart{"\xFF\xD8", 2};

/// The markers of a JPEG file that its readers look for.
namespace JpegMarker {
inline constexpr std::uint8_t kStartOfImage = 0xD8;
inline constexpr std::uint8_t kEndOfImage = 0xD9;
inline constexpr std::uint8_t kStartOfScan = 0xDA;
inline constexpr std::uint8_t kApplication1 = 0xE1;

/// Whether the marker begins a frame: all from C0 to CF but DHT (C4), JPG (C8) and DAC (CC).
bool IsFrame(std::uint8_t marker);
}  // namespace JpegMarker

/// One marker of a JPEG file's headers, and the bytes that its length gives it.
struct JpegSegment {
    std::uint8_t marker;
    /// Where its data starts, past the marker and its length.
    std::uint64_t dataOffset;
    std::uint64_t dataSize;

    std::uint64_t GetEnd() const { return dataOffset + dataSize; }
};

/// Walks the segments of a JPEG file's headers, from the start of the image to the header of its first scan, as a
/// decoder does: fill bytes before a marker, stray bytes between a segment and the next marker, and markers that
/// carry no length (a temporary one and the restarts) are passed over. The one reader of a JPEG file's structure.
class JpegSegments {
public:
    /// `bytes` are big-endian and start with the start of an image; they outlive this.
    explicit JpegSegments(const HeaderBytes& bytes) : fBytes(bytes) {}

    /// The next segment, the first scan's header last. Nothing after that (until ResumeAt), at the end of the image, or
    /// where the file ends or is damaged before a whole segment.
    std::optional<JpegSegment> Next();

    /// Goes on after a scan's data, with the marker at or after `offset`, up to the next scan's header.
    void ResumeAt(std::uint64_t offset) {
        fOffset = offset;
        fIsDone = false;
    }

private:
    /// The offset of the next marker prefix at or after `offset`, or nothing where the file ends first.
    std::optional<std::uint64_t> FindPrefix(std::uint64_t offset) const;

    const HeaderBytes& fBytes;
    std::uint64_t fOffset = 2;
    bool fIsDone = false;
};

}  // namespace StandIn
