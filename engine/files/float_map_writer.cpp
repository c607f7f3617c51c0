#include "engine/files/float_map_writer.h"

#include "engine/merge/float4.h"
#include "engine/sources/rgb_planes.h"

#include <algorithm>
#include <string>

namespace Project {

using namespace Orvix;

namespace {

/// Large enough to make the system calls few, and small enough to stay in the processor's cache until it is written.
constexpr std::size_t kBlockBytes = 512 * 1024;

std::size_t GetRowSamples(int width) {
    return static_cast<std::size_t>(width) * kRgbChannelCount;
}

/// Answers where the next row goes.
float* InterleaveRow(const RgbPlanes<const float>& row, int width, float* pixels) {
    const auto [red, green, blue] = row;
    int x = 0;
    for (; x + Float4::kLaneCount <= width; x += Float4::kLaneCount) {
        Float4::StoreTriples(Float4::Load(red + x), Float4::Load(green + x), Float4::Load(blue + x), pixels);
        pixels += GetRowSamples(Float4::kLaneCount);
    }
    for (; x < width; ++x) {
        *pixels++ = red[x];
        *pixels++ = green[x];
        *pixels++ = blue[x];
    }
    return pixels;
}

}  // namespace

PFloatMapWriter::PFloatMapWriter(CFilePort& port, IntPoint size)
    : fPort(port),
      fRowsPerBlock(std::max<int>(1, kBlockBytes / sizeof(float) / GetRowSamples(size.x))),
      fBlock(fRowsPerBlock * GetRowSamples(size.x)) {
    // The negative scale says that the samples are little-endian.
    const std::string header = "PF\n" + std::to_string(size.x) + ' ' + std::to_string(size.y) + "\n-1.0\n";
    fPort.WriteBytes(std::as_bytes(std::span{header}));
}

void PFloatMapWriter::WriteBand(const CBasicPixmap& band) {
    for (int top = 0; top < band.GetHeight(); top += fRowsPerBlock) {
        float* end = fBlock.data();
        for (int y = top; y < std::min(top + fRowsPerBlock, band.GetHeight()); ++y) {
            end = InterleaveRow(GetPlanes<float>(band, y), band.GetWidth(), end);
        }
        fPort.WriteBytes(std::as_bytes(std::span{fBlock.data(), end}));
    }
}

}  // namespace Project
