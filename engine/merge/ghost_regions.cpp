#include "engine/merge/ghost_regions.h"

#include <algorithm>
#include <cstdlib>

namespace Project {
namespace {

/// Of the square that a pixel is judged over: two pixels either way.
constexpr int kJudgedReach = 2;
/// A pixel is a ghost where, over its square, the image's light lies on average more than this share of the way from
/// what a still scene shows to the end of what it may show, in sixty-fourths: noise evens out over the square, and a
/// reference's shadows, where its noise spans stops, are judged by their own wide spans.
constexpr int kShiftedShare = 32;
constexpr int kWideningReach = 1;
static_assert(kJudgedReach + kWideningReach == kGhostRegionReach);

/// How many of the positions within `reach` of `at` lie within 0 to `size`.
int CountWithin(int at, int reach, int size) {
    return std::min(at + reach + 1, size) - std::max(at - reach, 0);
}

/// Of each position of `values`, the sum of those within `reach` of it.
template <class In, class Out>
void SumAround(const In* values, int size, int reach, Out* sums) {
    int sum = 0;
    for (int at = 0; at < std::min(reach, size); ++at)
        sum += static_cast<int>(values[at]);
    for (int at = 0; at < size; ++at) {
        if (at + reach < size) sum += static_cast<int>(values[at + reach]);
        if (at - reach - 1 >= 0) sum -= static_cast<int>(values[at - reach - 1]);
        sums[at] = static_cast<Out>(sum);
    }
}

}  // namespace

void PGhostRegions::Find(std::span<const float> shares, int width, int rows, std::span<float> ghosts) {
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(rows);
    const auto row = [&](auto& plane, int y) { return plane.data() + static_cast<std::size_t>(y) * width; };
    fAcross.resize(size);
    fJudged.resize(size);
    fBeside.resize(size);
    fDown.assign(static_cast<std::size_t>(width), 0);
    fColumns.resize(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        fColumns[x] = CountWithin(x, kJudgedReach, width);

    for (int y = 0; y < rows; ++y)
        SumAround(shares.data() + static_cast<std::size_t>(y) * width, width, kJudgedReach, row(fAcross, y));
    for (int y = 0; y < std::min(kJudgedReach, rows); ++y) {
        for (int x = 0; x < width; ++x)
            fDown[x] += row(fAcross, y)[x];
    }
    for (int y = 0; y < rows; ++y) {
        if (y + kJudgedReach < rows) {
            const int* entering = row(fAcross, y + kJudgedReach);
            for (int x = 0; x < width; ++x)
                fDown[x] += entering[x];
        }
        if (y - kJudgedReach - 1 >= 0) {
            const int* leaving = row(fAcross, y - kJudgedReach - 1);
            for (int x = 0; x < width; ++x)
                fDown[x] -= leaving[x];
        }
        const int lines = CountWithin(y, kJudgedReach, rows);
        std::uint8_t* judged = row(fJudged, y);
        for (int x = 0; x < width; ++x)
            judged[x] = std::abs(fDown[x]) > kShiftedShare * lines * fColumns[x];
        SumAround(judged, width, kWideningReach, row(fBeside, y));
    }
    for (int y = 0; y < rows; ++y) {
        float* out = ghosts.data() + static_cast<std::size_t>(y) * width;
        std::fill_n(out, width, 0.0f);
        for (int line = std::max(y - kWideningReach, 0); line <= std::min(y + kWideningReach, rows - 1); ++line) {
            const std::uint8_t* beside = row(fBeside, line);
            for (int x = 0; x < width; ++x) {
                if (beside[x] != 0) out[x] = 1.0f;
            }
        }
    }
}

}  // namespace Project
