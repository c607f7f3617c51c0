#include "host/toning/camera_slope.h"

#include "host/images/srgb_curve.h"
#include "host/system/quantile.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace StandIn {
namespace {

/// The levels between which photographs tell their camera's response: below, noise and the dark's own light; above,
/// the clipping of one channel or another.
constexpr float kLowestToldLevel = 20.0f / 255.0f;
constexpr float kHighestToldLevel = 235.0f / 255.0f;
/// The slope is one value in each of these bands of equal width in stops of level.
constexpr std::size_t kBandCount = 10;
/// Photographs nearer than this in exposure tell a slope mostly of their noise; further apart than this, they show
/// too few pixels both within the levels told.
constexpr double kLeastStep = 0.25;
constexpr double kMostStep = 8;
/// Pixels read from each pair of photographs, on an even grid.
constexpr double kPixelsPerPair = 20000;
/// Fewer samples than this tell no slope.
constexpr std::size_t kLeastSampleCount = 300;
/// How strongly the slope is held to bend evenly from band to band, and drawn to the display's where the photographs
/// say little, for each sample.
constexpr double kEvenness = 0.02;
constexpr double kDisplayPull = 0.001;
/// A sample further from the first estimate than this many deviations (from the median deviation of all) is a pixel
/// that moved or a flare, and is left out of the second. None is left out nearer than the floor, in stops of light.
constexpr double kOutlierDeviations = 4;
constexpr double kMedianToDeviation = 1.4826;
constexpr double kMedianShare = 0.5;
constexpr double kLeastOutlierStops = 0.05;
/// The slopes kept, whatever the photographs say.
constexpr float kLeastSlope = 0.3f;
constexpr float kMostSlope = 5.0f;

const double kLowestToldStop = std::log2(kLowestToldLevel);
const double kHighestToldStop = std::log2(kHighestToldLevel);
const double kBandWidth = (kHighestToldStop - kLowestToldStop) / kBandCount;

using Row = std::array<double, kBandCount>;

/// One channel of one pixel in two photographs `stops` of light apart, at `darker` and `brighter` stops of level.
struct Sample {
    double darker;
    double brighter;
    double stops;

    /// How many stops of level of each band the sample spans.
    Row GetSpans() const {
        Row spans{};
        for (std::size_t k = 0; k < kBandCount; ++k) {
            const double start = kLowestToldStop + static_cast<double>(k) * kBandWidth;
            spans[k] = std::max(0.0, std::min(brighter, start + kBandWidth) - std::max(darker, start));
        }
        return spans;
    }
};

double GetBandMiddle(std::size_t band) {
    return kLowestToldStop + (static_cast<double>(band) + 0.5) * kBandWidth;
}

double GetDisplaySlope(double stop) {
    const double level = std::exp2(stop);
    return GetSrgbStopsOfLightPerStop(level);
}

/// The samples of two photographs of one format, the darker first.
void AddSamples(const Exposure& darker, const Exposure& brighter, double stops, std::vector<Sample>& samples) {
    const ImageFormat& format = darker.image->GetFormat();
    const double white = GetWhiteLevel(format.depth);
    const double pixelCount = static_cast<double>(format.width) * format.height;
    const int stride = std::max(1, static_cast<int>(std::sqrt(pixelCount / kPixelsPerPair)));
    const auto toLevel = [white](int level) { return static_cast<double>(level) / white; };
    for (int y = stride / 2; y < format.height; y += stride)
        for (int x = stride / 2; x < format.width; x += stride)
            for (int c = 0; c < format.GetChannelCount(); ++c) {
                const double low = toLevel(darker.image->GetLevel(x, y, c));
                const double high = toLevel(brighter.image->GetLevel(x, y, c));
                if (low < kLowestToldLevel || high > kHighestToldLevel || high <= low) continue;
                samples.push_back({std::log2(low), std::log2(high), stops});
            }
}

std::vector<Sample> GatherSamples(std::span<const Exposure> bracket) {
    std::vector<const Exposure*> known;
    for (const Exposure& exposure : bracket)
        if (exposure.data.seconds > 0 && exposure.image) known.push_back(&exposure);
    std::ranges::sort(known, {}, [](const Exposure* exposure) { return GetStops(exposure->data); });

    std::vector<Sample> samples;
    for (std::size_t i = 0; i < known.size(); ++i) {
        // The next photograph far enough from this one in exposure.
        const double stops = GetStops(known[i]->data);
        const auto next =
            std::ranges::find_if(known.begin() + static_cast<std::ptrdiff_t>(i) + 1, known.end(),
                                 [&](const Exposure* other) { return GetStops(other->data) - stops >= kLeastStep; });
        if (next == known.end()) continue;
        const double step = GetStops((*next)->data) - stops;
        if (step > kMostStep || (*next)->image->GetFormat() != known[i]->image->GetFormat()) continue;
        AddSamples(*known[i], **next, step, samples);
    }
    return samples;
}

/// Solves `matrix` x = `vector` by Gaussian elimination with the largest pivot; the matrix is symmetric and positive
/// definite, as the evenness term makes it.
Row Solve(std::array<Row, kBandCount> matrix, Row vector) {
    for (std::size_t column = 0; column < kBandCount; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < kBandCount; ++row)
            if (std::abs(matrix[row][column]) > std::abs(matrix[pivot][column])) pivot = row;
        std::swap(matrix[column], matrix[pivot]);
        std::swap(vector[column], vector[pivot]);
        for (std::size_t row = column + 1; row < kBandCount; ++row) {
            const double factor = matrix[row][column] / matrix[column][column];
            for (std::size_t k = column; k < kBandCount; ++k)
                matrix[row][k] -= factor * matrix[column][k];
            vector[row] -= factor * vector[column];
        }
    }
    Row solution{};
    for (std::size_t row = kBandCount; row-- > 0;) {
        double sum = vector[row];
        for (std::size_t k = row + 1; k < kBandCount; ++k)
            sum -= matrix[row][k] * solution[k];
        solution[row] = sum / matrix[row][row];
    }
    return solution;
}

/// The slopes of the bands that best take each sample's span of level to its stops of light, by least squares, held to
/// bend evenly and drawn weakly to the display's.
Row Fit(std::span<const Sample> samples) {
    std::array<Row, kBandCount> matrix{};
    Row vector{};
    for (const Sample& sample : samples) {
        const Row spans = sample.GetSpans();
        for (std::size_t i = 0; i < kBandCount; ++i) {
            vector[i] += spans[i] * sample.stops;
            for (std::size_t j = 0; j < kBandCount; ++j)
                matrix[i][j] += spans[i] * spans[j];
        }
    }
    const double count = static_cast<double>(samples.size());
    const double evenness = kEvenness * count * kBandWidth;
    for (std::size_t k = 1; k + 1 < kBandCount; ++k) {
        // The second difference slope[k - 1] - 2 slope[k] + slope[k + 1], squared.
        const std::array<std::size_t, 3> bands{k - 1, k, k + 1};
        const std::array<double, 3> weights{1, -2, 1};
        for (std::size_t i = 0; i < bands.size(); ++i)
            for (std::size_t j = 0; j < bands.size(); ++j)
                matrix[bands[i]][bands[j]] += evenness * weights[i] * weights[j];
    }
    const double pull = kDisplayPull * count * kBandWidth;
    for (std::size_t k = 0; k < kBandCount; ++k) {
        matrix[k][k] += pull;
        vector[k] += pull * GetDisplaySlope(GetBandMiddle(k));
    }
    return Solve(matrix, vector);
}

double GetMiss(const Sample& sample, const Row& slopes) {
    const Row spans = sample.GetSpans();
    double stops = 0;
    for (std::size_t k = 0; k < kBandCount; ++k)
        stops += spans[k] * slopes[k];
    return std::abs(stops - sample.stops);
}

}  // namespace

std::optional<CameraSlope> CameraSlope::Estimate(std::span<const Exposure> bracket) {
    std::vector<Sample> samples = GatherSamples(bracket);
    if (samples.size() < kLeastSampleCount) return std::nullopt;

    const Row first = Fit(samples);
    std::vector<double> misses;
    misses.reserve(samples.size());
    for (const Sample& sample : samples)
        misses.push_back(GetMiss(sample, first));
    const double limit =
        std::max(kLeastOutlierStops, kOutlierDeviations * kMedianToDeviation * GetQuantile(misses, kMedianShare));
    std::vector<Sample> kept;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (misses[i] <= limit) kept.push_back(samples[i]);
    const Row second = kept.size() >= kLeastSampleCount ? Fit(kept) : first;

    std::vector<float> slopes;
    for (const double slope : second)
        slopes.push_back(std::clamp(static_cast<float>(slope), kLeastSlope, kMostSlope));
    return CameraSlope{std::move(slopes)};
}

float CameraSlope::GetStopsOfLightPerStopOfLevel(float level) const {
    // Between the middles of two bands, on the straight line from one to the other.
    const double stop = std::log2(std::clamp(static_cast<double>(level), static_cast<double>(kLowestToldLevel),
                                             static_cast<double>(kHighestToldLevel)));
    const double place = std::clamp((stop - kLowestToldStop) / kBandWidth - 0.5, 0.0, kBandCount - 1.0);
    const std::size_t below = std::min(static_cast<std::size_t>(place), kBandCount - 2);
    const double share = place - static_cast<double>(below);
    return static_cast<float>(fSlopes[below] + share * (fSlopes[below + 1] - fSlopes[below]));
}

CameraColour EstimateCameraColour(std::span<const Exposure> bracket) {
    const std::optional<CameraSlope> slope = CameraSlope::Estimate(bracket);
    if (!slope) return {};
    return CameraColour::FromSlope([&](float level) { return slope->GetStopsOfLightPerStopOfLevel(level); });
}

}  // namespace StandIn
