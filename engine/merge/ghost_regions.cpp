#include "engine/merge/ghost_regions.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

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

/// The sums are kept in 16 bits, eight lanes at a time: a square's, with a row more while it moves down, fits.
using Sum = std::int16_t;
static_assert(kGhostMostShare * kGhostSquareSide * (kGhostSquareSide + 1) <= std::numeric_limits<Sum>::max());
static_assert(kShiftedShare * kGhostSquareSide * kGhostSquareSide <= std::numeric_limits<Sum>::max());
/// Every loop below ends with the pixels that do not fill eight.
constexpr int kLanes = sizeof(__m128i) / sizeof(Sum);

/// How many of the positions within `reach` of `at` lie within 0 to `size`.
int CountWithin(int at, int reach, int size) {
    return std::min(at + reach + 1, size) - std::max(at - reach, 0);
}

__m128i LoadLanes(const Sum* values) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(values));
}

void StoreLanes(Sum* values, __m128i lanes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(values), lanes);
}

/// `sums[x]` becomes the sum of `padded[x]` to `padded[x + 2 * reach]`: of the values within `reach` of x, where
/// `padded` holds the row's values after `reach` zeros and before as many.
template <int kReach>
void SumAcross(const Sum* padded, int width, Sum* sums) {
    int x = 0;
    for (; x + kLanes <= width; x += kLanes) {
        __m128i sum = LoadLanes(padded + x);
        for (int step = 1; step <= 2 * kReach; ++step)
            sum = _mm_add_epi16(sum, LoadLanes(padded + x + step));
        StoreLanes(sums + x, sum);
    }
    for (; x < width; ++x) {
        int sum = 0;
        for (int step = 0; step <= 2 * kReach; ++step)
            sum += padded[x + step];
        sums[x] = static_cast<Sum>(sum);
    }
}

/// `values[x] += sign * change[x]`.
template <int kSign>
void AddRow(const Sum* change, int width, Sum* values) {
    int x = 0;
    for (; x + kLanes <= width; x += kLanes) {
        const __m128i was = LoadLanes(values + x);
        const __m128i by = LoadLanes(change + x);
        StoreLanes(values + x, kSign > 0 ? _mm_add_epi16(was, by) : _mm_sub_epi16(was, by));
    }
    for (; x < width; ++x)
        values[x] = static_cast<Sum>(values[x] + kSign * change[x]);
}

}  // namespace

void PGhostRegions::Find(std::span<const float> shares, int width, int rows, int first, int end,
                         std::span<float> ghosts) {
    const auto at = [&](int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width); };
    // Rows of the judged pixels carry the widening's reach of padding on either side, for the widening across.
    const int paddedWidth = width + 2 * kWideningReach;
    const auto paddedAt = [&](int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(paddedWidth); };
    // Only the squares that a decided pixel's widening reaches are judged, and only the rows of shares that those
    // squares hold are summed.
    const int judgedFirst = std::max(first - kWideningReach, 0);
    const int judgedEnd = std::min(end + kWideningReach, rows);
    const int summedFirst = std::max(judgedFirst - kJudgedReach, 0);
    const int summedEnd = std::min(judgedEnd + kJudgedReach, rows);
    fPadded.assign(static_cast<std::size_t>(width) + 2 * kJudgedReach, 0);
    fAcross.resize(at(rows));
    fDown.assign(static_cast<std::size_t>(width), 0);
    fJudged.resize(paddedAt(rows));
    fBeside.resize(at(rows));
    fColumns.resize(static_cast<std::size_t>(width));
    fShifted.assign(static_cast<std::size_t>(rows), false);
    for (int x = 0; x < width; ++x)
        fColumns[x] = static_cast<Sum>(CountWithin(x, kJudgedReach, width));

    // The shares are whole sixty-fourths, so that sums of them are exact.
    for (int y = summedFirst; y < summedEnd; ++y) {
        const float* row = shares.data() + at(y);
        Sum* padded = fPadded.data() + kJudgedReach;
        int x = 0;
        for (; x + kLanes <= width; x += kLanes) {
            const __m128i low = _mm_cvttps_epi32(_mm_loadu_ps(row + x));
            const __m128i high = _mm_cvttps_epi32(_mm_loadu_ps(row + x + kLanes / 2));
            StoreLanes(padded + x, _mm_packs_epi32(low, high));
        }
        for (; x < width; ++x)
            padded[x] = static_cast<Sum>(row[x]);
        SumAcross<kJudgedReach>(fPadded.data(), width, fAcross.data() + at(y));
    }
    for (int y = summedFirst; y < std::min(judgedFirst + kJudgedReach, rows); ++y)
        AddRow<1>(fAcross.data() + at(y), width, fDown.data());
    for (int y = judgedFirst; y < judgedEnd; ++y) {
        if (y + kJudgedReach < rows) AddRow<1>(fAcross.data() + at(y + kJudgedReach), width, fDown.data());
        if (y - kJudgedReach - 1 >= summedFirst) {
            AddRow<-1>(fAcross.data() + at(y - kJudgedReach - 1), width, fDown.data());
        }
        const int lines = CountWithin(y, kJudgedReach, rows);
        Sum* judged = fJudged.data() + paddedAt(y) + kWideningReach;
        std::fill_n(judged - kWideningReach, kWideningReach, 0);
        std::fill_n(judged + width, kWideningReach, 0);
        // A whole 1 where the square shifts too far, so that the rows beside need only be added.
        const auto isShifted = [&](int sum, int columns) { return std::abs(sum) > kShiftedShare * lines * columns; };
        int x = 0;
        __m128i anyOver = _mm_setzero_si128();
        for (; x + kLanes <= width; x += kLanes) {
            const __m128i sum = LoadLanes(fDown.data() + x);
            const __m128i limit = _mm_mullo_epi16(LoadLanes(fColumns.data() + x),
                                                  _mm_set1_epi16(static_cast<Sum>(kShiftedShare * lines)));
            const __m128i over = _mm_or_si128(_mm_cmpgt_epi16(sum, limit),
                                              _mm_cmplt_epi16(sum, _mm_sub_epi16(_mm_setzero_si128(), limit)));
            anyOver = _mm_or_si128(anyOver, over);
            StoreLanes(judged + x, _mm_srli_epi16(over, 15));
        }
        bool shifted = _mm_movemask_epi8(anyOver) != 0;
        for (; x < width; ++x) {
            judged[x] = isShifted(fDown[x], fColumns[x]) ? 1 : 0;
            shifted = shifted || judged[x] != 0;
        }
        // Most rows of most pictures have no square that shifts too far, and nothing to widen.
        fShifted[static_cast<std::size_t>(y)] = shifted;
        if (shifted) SumAcross<kWideningReach>(fJudged.data() + paddedAt(y), width, fBeside.data() + at(y));
    }
    const __m128 one = _mm_set1_ps(1.0f);
    for (int y = first; y < end; ++y) {
        float* out = ghosts.data() + at(y);
        // Of the rows within the widening's reach, those with a square that shifts too far.
        std::array<const Sum*, 2 * kWideningReach + 1> shiftedRows;
        std::size_t nearCount = 0;
        for (int line = std::max(y - kWideningReach, 0); line <= std::min(y + kWideningReach, rows - 1); ++line) {
            if (fShifted[static_cast<std::size_t>(line)]) shiftedRows[nearCount++] = fBeside.data() + at(line);
        }
        if (nearCount == 0) {
            std::fill_n(out, width, 0.0f);
            continue;
        }
        const std::span nearby = std::span(shiftedRows).first(nearCount);
        int x = 0;
        for (; x + kLanes <= width; x += kLanes) {
            __m128i beside = _mm_setzero_si128();
            for (const Sum* line : nearby)
                beside = _mm_or_si128(beside, LoadLanes(line + x));
            const __m128i none = _mm_cmpeq_epi16(beside, _mm_setzero_si128());
            const __m128 lowNone = _mm_castsi128_ps(_mm_unpacklo_epi16(none, none));
            const __m128 highNone = _mm_castsi128_ps(_mm_unpackhi_epi16(none, none));
            _mm_storeu_ps(out + x, _mm_andnot_ps(lowNone, one));
            _mm_storeu_ps(out + x + kLanes / 2, _mm_andnot_ps(highNone, one));
        }
        for (; x < width; ++x) {
            bool ghost = false;
            for (const Sum* line : nearby)
                ghost = ghost || line[x] != 0;
            out[x] = ghost ? 1.0f : 0.0f;
        }
    }
}

}  // namespace Project
