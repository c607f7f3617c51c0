#include "engine/response/sample_stride.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace Project {
namespace {

using Orvix::IntPoint;

constexpr int kWantedSampleCount = 600;
constexpr double kStrideTolerance = 0.1;
/// How far from a sample its neighbours are sought, in radii of the area that each sample stands for.
constexpr double kSearchRadii = 3;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// The squared distances from a sample to its four nearest neighbours, ascending.
using NeighbourDistances = std::array<double, 4>;

/// The first sample of the image's lower half that lies nearest to the middle column.
int FindCentralSample(IntPoint size, int stride) {
    const int pixelCount = size.x * size.y;
    const auto offCentre = [&](int pixel) { return std::abs(pixel % size.x - size.x / 2); };
    int central = stride * (pixelCount / (2 * stride));
    for (int pixel = central; pixel < pixelCount; pixel += stride) {
        if (offCentre(pixel) < offCentre(central)) central = pixel;
    }
    return central;
}

double GetSquaredDistance(int first, int second, int width) {
    const double across = first % width - second % width;
    // NOLINTNEXTLINE(bugprone-integer-division): the rows of the two pixels.
    const double down = first / width - second / width;
    return across * across + down * down;
}

NeighbourDistances MeasureNeighbours(IntPoint size, int stride, int window) {
    NeighbourDistances nearest;
    nearest.fill(kInfinity);
    const int central = FindCentralSample(size, stride);
    for (int offset = stride; offset < window; offset += stride) {
        for (const int neighbour : {central + offset, central - offset}) {
            nearest.back() = std::min(nearest.back(), GetSquaredDistance(central, neighbour, size.x));
            std::ranges::sort(nearest);
        }
    }
    return nearest;
}

/// Not a number for a sample that has too few neighbours.
double GetSpread(const NeighbourDistances& distances) {
    const double mean = std::accumulate(distances.begin(), distances.end(), 0.0) / distances.size();
    double spread = 0;
    for (const double distance : distances) {
        spread += std::abs(distance - mean);
    }
    return spread;
}

}  // namespace

int ChooseSampleStride(IntPoint size) {
    const int pixelCount = size.x * size.y;
    if (pixelCount <= kWantedSampleCount) return 1;
    const int wanted = pixelCount / kWantedSampleCount;
    return FindSampleStride(size, wanted, kStrideTolerance).value_or(wanted);
}

std::optional<int> FindSampleStride(IntPoint size, int wanted, double tolerance) {
    const double radius = std::sqrt(wanted / std::numbers::pi);
    // NOLINTNEXTLINE(bugprone-integer-division): a whole number of pixels.
    const int window = static_cast<int>(std::min<double>(size.x * size.y / 2, kSearchRadii * radius * size.x));
    const int first = std::max(1, static_cast<int>(std::floor(wanted - wanted * tolerance)));
    const int last = static_cast<int>(std::ceil(wanted + wanted * tolerance));

    std::optional<int> best;
    double bestSpread = kInfinity;
    for (int stride = first; stride <= last; ++stride) {
        const NeighbourDistances distances = MeasureNeighbours(size, stride, window);
        const double spread = GetSpread(distances);
        if (distances.front() > stride / std::numbers::pi && spread < bestSpread) {
            best = stride;
            bestSpread = spread;
        }
    }
    return best;
}

}  // namespace Project
