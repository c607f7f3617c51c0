#include "engine/merge/ghost_regions.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Project {
namespace {

/// Of the square that a pixel is judged over: two pixels either way.
constexpr int kJudgedReach = 2;
/// Stops are counted in sixty-fourths, read straight from a float's exponent and the top of its mantissa.
constexpr int kMantissaBits = 23;
constexpr int kStepBits = 6;
constexpr int kStepsOfOne = 127 << kStepBits;
/// A pixel is a ghost where, over its square, the image's light lies on average more than this share of the way from
/// what a still scene shows to the end of what it may show, in sixty-fourths: noise evens out over the square, and a
/// reference's shadows, where its noise spans stops, are judged by their own wide spans.
constexpr int kShiftedShare = 32;
constexpr int kWholeSpan = 64;
constexpr int kWideningReach = 1;
static_assert(kJudgedReach + kWideningReach == kGhostRegionReach);

/// The span of `reach` either way of `at`, within 0 to `size`.
struct Window {
    int first;
    int end;

    Window(int at, int reach, int size) : first(std::max(at - reach, 0)), end(std::min(at + reach + 1, size)) {}
    int GetLength() const { return end - first; }
};

/// Rows of `width` values, one after another.
template <class T>
class Plane {
public:
    Plane(int width, int rows) : fWidth(width), fValues(static_cast<std::size_t>(width) * rows) {}

    T* operator[](int y) { return fValues.data() + static_cast<std::size_t>(y) * fWidth; }
    const T* operator[](int y) const { return fValues.data() + static_cast<std::size_t>(y) * fWidth; }

private:
    int fWidth;
    std::vector<T> fValues;
};

/// Of a positive shift, about log2(shift) in sixty-fourths of a stop.
int ToSteps(float shift) {
    return static_cast<int>(std::bit_cast<std::uint32_t>(shift) >> (kMantissaBits - kStepBits)) - kStepsOfOne;
}

/// How far the shift of pixel `i` lies towards the end of its span, in sixty-fourths.
int GetSpanShare(const JudgedPixels& judged, std::size_t i) {
    const int steps = ToSteps(judged.shifts[i]);
    const int span = ToSteps(steps > 0 ? judged.brighterSpans[i] : judged.darkerSpans[i]);
    return span > 0 ? steps * kWholeSpan / span : 0;
}

/// For each pixel, the sum of `value` over the row's pixels within `reach` of it.
template <class Value>
void SumAcross(int width, int reach, Value value, int* sums) {
    std::vector<int> before(static_cast<std::size_t>(width) + 1);
    for (int x = 0; x < width; ++x)
        before[x + 1] = before[x] + value(x);
    for (int x = 0; x < width; ++x) {
        const Window columns(x, reach, width);
        sums[x] = before[columns.end] - before[columns.first];
    }
}

/// For each pixel, the sum of `across` over the rows within `reach` of it.
void SumDown(const Plane<int>& across, int width, int rows, int reach, Plane<int>& sums) {
    for (int y = 0; y < rows; ++y) {
        const Window lines(y, reach, rows);
        int* out = sums[y];
        std::fill_n(out, width, 0);
        for (int i = lines.first; i < lines.end; ++i) {
            const int* line = across[i];
            for (int x = 0; x < width; ++x)
                out[x] += line[x];
        }
    }
}

/// Where the square around a pixel shifts on average by more than the share of its span; the square ends at the rows'
/// and row's ends.
Plane<std::uint8_t> JudgeSquares(const JudgedPixels& pixels, int width, int rows) {
    Plane<int> shifted(width, rows);
    for (int y = 0; y < rows; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * width;
        SumAcross(
            width, kJudgedReach, [&](int x) { return GetSpanShare(pixels, start + x); }, shifted[y]);
    }
    Plane<int> shiftedSquares(width, rows);
    SumDown(shifted, width, rows, kJudgedReach, shiftedSquares);

    Plane<std::uint8_t> judged(width, rows);
    for (int y = 0; y < rows; ++y) {
        const int lines = Window(y, kJudgedReach, rows).GetLength();
        for (int x = 0; x < width; ++x) {
            const int area = lines * Window(x, kJudgedReach, width).GetLength();
            judged[y][x] = std::abs(shiftedSquares[y][x]) > area * kShiftedShare;
        }
    }
    return judged;
}

}  // namespace

void FindGhostRegions(const JudgedPixels& pixels, int width, int rows, std::span<float> ghosts) {
    const Plane<std::uint8_t> judged = JudgeSquares(pixels, width, rows);
    Plane<int> across(width, rows);
    for (int y = 0; y < rows; ++y)
        SumAcross(
            width, kWideningReach, [&](int x) { return int{judged[y][x]}; }, across[y]);
    Plane<int> nearby(width, rows);
    SumDown(across, width, rows, kWideningReach, nearby);
    for (int y = 0; y < rows; ++y) {
        float* out = ghosts.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            out[x] = nearby[y][x] > 0 ? 1.0f : 0.0f;
    }
}

}  // namespace Project
