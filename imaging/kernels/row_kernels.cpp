/*
 * Applies simple operations to whole rows, plane by plane, with the sample type supplied by the
 * row walker.
 */
#include "imaging/kernels/row_kernels.h"

#include "imaging/kernels/sample_rows.h"

#include <algorithm>
#include <cstring>

namespace Orvix {

void CopyRows(const CPixelBuffer& destination, const CPixelBuffer& source) {
    if (source.GetBitsPerSample() != destination.GetBitsPerSample()) return;

    ForEachRow(destination, [&]<class Sample>(std::span<Sample> row, int plane, int y) {
        // Destination planes that the source lacks keep their samples.
        if (plane >= source.GetPlaneCount()) return;
        // The length is that of the destination row, so the source must be at least as wide and as
        // high. Within a row the two may overlap.
        std::memmove(row.data(), source.GetRow<Sample>(plane, y).data(), row.size_bytes());
    });
}

void FillRows(const CPixelBuffer& buffer, std::span<const std::uint32_t> values) {
    ForEachRow(buffer, [&]<class Sample>(std::span<Sample> row, int plane, int) {
        // Planes without a value stay as they are; a value too wide for the sample keeps its low
        // bits.
        if (plane < std::ssize(values)) std::ranges::fill(row, static_cast<Sample>(values[plane]));
    });
}

void InvertRows(const CPixelBuffer& buffer) {
    ForEachRow(buffer, []<class Sample>(std::span<Sample> row, int, int) {
        for (Sample& sample : row) {
            sample = static_cast<Sample>(~sample);
        }
    });
}

void MultiplyRows8(const CPixelBuffer& buffer, const CBlendTable& table, std::uint8_t factor) {
    // The factor picks one row of products for the whole buffer, leaving one lookup per sample.
    ForEachRowOf<std::uint8_t>(buffer, [&products = table[factor]](std::span<std::uint8_t> row, int, int) {
        for (std::uint8_t& sample : row) {
            sample = products[sample];
        }
    });
}

}  // namespace Orvix
