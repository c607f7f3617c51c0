#include "engine/merge/ghost_regions.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstdlib>

namespace Project {
namespace {

/// Of the square that a pixel is judged over: two pixels either way.
constexpr int kJudgedReach = kGhostSquareSide / 2;
/// A pixel is a ghost where, over its square, the image's light lies on average more than this share of the way from
/// what a still scene shows to the end of what it may show, in sixty-fourths: noise evens out over the square, and a
/// reference's shadows, where its noise spans stops, are judged by their own wide spans.
constexpr int kShiftedShare = kGhostShiftedShare;
constexpr int kWideningReach = 2;
static_assert(kJudgedReach + kWideningReach == kGhostRegionReach);

/// Four lanes at a time; every loop below ends with the pixels that do not fill four.
constexpr int kLanes = 4;

/// How many of the positions within `reach` of `at` lie within 0 to `size`.
int CountWithin(int at, int reach, int size) {
    return std::min(at + reach + 1, size) - std::max(at - reach, 0);
}

__m128i LoadLanes(const int* values) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(values));
}

void StoreLanes(int* values, __m128i lanes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(values), lanes);
}

/// `sums[x]` becomes the sum of `padded[x]` to `padded[x + 2 * reach]`: of the values within `reach` of x, where
/// `padded` holds the row's values after `reach` zeros and before as many.
template <int kReach>
void SumAcross(const int* padded, int width, int* sums) {
    int x = 0;
    for (; x + kLanes <= width; x += kLanes) {
        __m128i sum = LoadLanes(padded + x);
        for (int step = 1; step <= 2 * kReach; ++step)
            sum = _mm_add_epi32(sum, LoadLanes(padded + x + step));
        StoreLanes(sums + x, sum);
    }
    for (; x < width; ++x) {
        int sum = 0;
        for (int step = 0; step <= 2 * kReach; ++step)
            sum += padded[x + step];
        sums[x] = sum;
    }
}

/// `values[x] += sign * change[x]`.
template <int kSign>
void AddRow(const int* change, int width, int* values) {
    int x = 0;
    for (; x + kLanes <= width; x += kLanes) {
        const __m128i was = LoadLanes(values + x);
        const __m128i by = LoadLanes(change + x);
        StoreLanes(values + x, kSign > 0 ? _mm_add_epi32(was, by) : _mm_sub_epi32(was, by));
    }
    for (; x < width; ++x)
        values[x] += kSign * change[x];
}

}  // namespace

void PGhostRegions::Find(std::span<const float> shares, int width, int rows, std::span<float> ghosts) {
    const auto at = [&](int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width); };
    // Rows of the judged pixels carry the widening's reach of padding on either side, for the widening across.
    const int paddedWidth = width + 2 * kWideningReach;
    const auto paddedAt = [&](int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(paddedWidth); };
    fPadded.assign(static_cast<std::size_t>(width + 2 * kJudgedReach), 0);
    fAcross.resize(at(rows));
    fDown.assign(static_cast<std::size_t>(width), 0);
    fJudged.resize(paddedAt(rows));
    fBeside.resize(at(rows));
    fColumns.resize(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        fColumns[x] = CountWithin(x, kJudgedReach, width);

    // The shares are whole sixty-fourths, so that sums of them are exact.
    for (int y = 0; y < rows; ++y) {
        const float* row = shares.data() + at(y);
        int* padded = fPadded.data() + kJudgedReach;
        int x = 0;
        for (; x + kLanes <= width; x += kLanes)
            StoreLanes(padded + x, _mm_cvttps_epi32(_mm_loadu_ps(row + x)));
        for (; x < width; ++x)
            padded[x] = static_cast<int>(row[x]);
        SumAcross<kJudgedReach>(fPadded.data(), width, fAcross.data() + at(y));
    }
    for (int y = 0; y < std::min(kJudgedReach, rows); ++y)
        AddRow<1>(fAcross.data() + at(y), width, fDown.data());
    for (int y = 0; y < rows; ++y) {
        if (y + kJudgedReach < rows) AddRow<1>(fAcross.data() + at(y + kJudgedReach), width, fDown.data());
        if (y - kJudgedReach - 1 >= 0) AddRow<-1>(fAcross.data() + at(y - kJudgedReach - 1), width, fDown.data());
        const int lines = CountWithin(y, kJudgedReach, rows);
        int* judged = fJudged.data() + paddedAt(y) + kWideningReach;
        std::fill_n(judged - kWideningReach, kWideningReach, 0);
        std::fill_n(judged + width, kWideningReach, 0);
        // A whole 1 where the square shifts too far, so that the rows beside need only be added.
        const auto isShifted = [&](int sum, int columns) { return std::abs(sum) > kShiftedShare * lines * columns; };
        int x = 0;
        for (; x + kLanes <= width; x += kLanes) {
            const __m128i sum = LoadLanes(fDown.data() + x);
            // Both factors and their product fit in the low half of a lane, as SSE2 multiplies halves of lanes.
            const __m128i limit =
                _mm_mullo_epi16(LoadLanes(fColumns.data() + x), _mm_set1_epi32(kShiftedShare * lines));
            const __m128i over = _mm_or_si128(_mm_cmpgt_epi32(sum, limit),
                                              _mm_cmplt_epi32(sum, _mm_sub_epi32(_mm_setzero_si128(), limit)));
            StoreLanes(judged + x, _mm_srli_epi32(over, 31));
        }
        for (; x < width; ++x)
            judged[x] = isShifted(fDown[x], fColumns[x]) ? 1 : 0;
        SumAcross<kWideningReach>(fJudged.data() + paddedAt(y), width, fBeside.data() + at(y));
    }
    const __m128 one = _mm_set1_ps(1.0f);
    for (int y = 0; y < rows; ++y) {
        float* out = ghosts.data() + at(y);
        const int first = std::max(y - kWideningReach, 0);
        const int last = std::min(y + kWideningReach, rows - 1);
        int x = 0;
        for (; x + kLanes <= width; x += kLanes) {
            __m128i nearby = _mm_setzero_si128();
            for (int line = first; line <= last; ++line)
                nearby = _mm_or_si128(nearby, LoadLanes(fBeside.data() + at(line) + x));
            const __m128i none = _mm_cmpeq_epi32(nearby, _mm_setzero_si128());
            _mm_storeu_ps(out + x, _mm_andnot_ps(_mm_castsi128_ps(none), one));
        }
        for (; x < width; ++x) {
            bool ghost = false;
            for (int line = first; line <= last; ++line)
                ghost = ghost || fBeside[at(line) + x] != 0;
            out[x] = ghost ? 1.0f : 0.0f;
        }
    }
}

}  // namespace Project
