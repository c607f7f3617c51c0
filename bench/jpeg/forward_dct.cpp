#include "bench/jpeg/forward_dct.h"

#include <cmath>
#include <numbers>

namespace StandIn {
namespace {

using Matrix = std::array<std::array<float, kJpegBlockSide>, kJpegBlockSide>;

/// The scale of each frequency's weights, the mean's smaller than the others' so that the transform keeps the energy.
const double kMeanScale = std::sqrt(1.0 / kJpegBlockSide);
const double kWaveScale = std::sqrt(2.0 / kJpegBlockSide);

/// Row u holds the weights of frequency u over the eight samples, with the transform's scale folded in, so that the
/// two-dimensional transform is this matrix applied to the block's columns and then to its rows.
Matrix MakeCosines() {
    Matrix cosines{};
    for (int u = 0; u < kJpegBlockSide; ++u) {
        const double scale = u == 0 ? kMeanScale : kWaveScale;
        for (int x = 0; x < kJpegBlockSide; ++x) {
            // Frequency u has u half periods over the block's samples, taken at their middles.
            const double phase = (2 * x + 1) * u * std::numbers::pi / (2 * kJpegBlockSide);
            cosines[u][x] = static_cast<float>(scale * std::cos(phase));
        }
    }
    return cosines;
}

const Matrix kCosines = MakeCosines();

}  // namespace

JpegBlock TransformAndQuantise(const JpegSamples& samples, const JpegSteps& steps) {
    // Each row's frequencies first, then each column's.
    JpegSamples rows{};
    for (int y = 0; y < kJpegBlockSide; ++y) {
        for (int u = 0; u < kJpegBlockSide; ++u) {
            float sum = 0;
            for (int x = 0; x < kJpegBlockSide; ++x)
                sum += kCosines[u][x] * samples[y * kJpegBlockSide + x];
            rows[y * kJpegBlockSide + u] = sum;
        }
    }
    JpegSamples frequencies{};
    for (int v = 0; v < kJpegBlockSide; ++v) {
        for (int u = 0; u < kJpegBlockSide; ++u) {
            float sum = 0;
            for (int y = 0; y < kJpegBlockSide; ++y)
                sum += kCosines[v][y] * rows[y * kJpegBlockSide + u];
            frequencies[v * kJpegBlockSide + u] = sum;
        }
    }
    JpegBlock block{};
    const auto& zigzag = GetZigzagOrder();
    for (int i = 0; i < kJpegBlockSize; ++i) {
        block[i] = static_cast<std::int16_t>(std::lround(frequencies[zigzag[i]] / steps[i]));
    }
    return block;
}

}  // namespace StandIn
