#include "host/program/bracket_memory.h"

#include "host/system/byte_count.h"
#include "host/system/memory_status.h"

#include <algorithm>

namespace StandIn {
namespace {

/// While the result is toned: its radiance, three floats a pixel, and some four working planes of one float.
constexpr std::uint64_t kToningBytesPerPixel = 3 * sizeof(float) + 4 * sizeof(float);

std::uint64_t GetHeldSize(const ImageFormat& format) {
    const std::uint64_t sampleBytes = format.depth == Depth::Bits16 ? 2 : 1;
    return std::uint64_t(format.width) * std::uint64_t(format.height) * std::uint64_t(format.GetChannelCount()) *
           sampleBytes;
}

/// The files are decoded side by side, and each decoder holds its whole picture while the host copies it; once they
/// are merged, the result may be toned.
std::uint64_t GetNeededMemory(std::span<const ImageHeader> headers, MergeOutput output) {
    std::uint64_t decoding = 0;
    for (const ImageHeader& header : headers)
        decoding += GetHeldSize(header.format) + header.decodedSize;
    const ImageFormat& format = headers.front().format;
    if (output == MergeOutput::Radiance) return decoding;
    const std::uint64_t toning = std::uint64_t(format.width) * std::uint64_t(format.height) * kToningBytesPerPixel;
    return std::max(decoding, toning);
}

}  // namespace

void CheckBracketFits(std::span<const ImageHeader> headers, const CallerPath& first, MergeOutput output) {
    if (headers.empty()) return;
    const std::uint64_t needed = GetNeededMemory(headers, output);
    const std::uint64_t limit = GetMemoryLimit();
    if (needed <= limit) return;
    const ImageFormat& format = headers.front().format;
    throw BadInput{first.text + ": the " + std::to_string(headers.size()) + " images are " +
                   std::to_string(format.width) + " x " + std::to_string(format.height) + " pixels, " +
                   FormatGigabytes(GetHeldSize(format)) + " each: too large to merge here, where the merge needs " +
                   FormatGigabytes(needed) + " and the process can have " + FormatGigabytes(limit) +
                   "; merge fewer or smaller images"};
}

}  // namespace StandIn
