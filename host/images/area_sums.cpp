/*
 * Computes exact area sums for scaling a plane, in whole units and without rounding. ColumnSums
 * moves down the plane, and adds up for each column the source rows under one destination row.
 * ColumnWeights then weighs neighbouring column sums into destination pixels, with weights worked
 * out once in its constructor. Each edge between two destination rows is weighed once and kept for
 * the next call, so the rows can only be taken in order. Blocks of columns go through SSE2, and
 * the columns left over through plain arithmetic with the same result.
 */
#include "host/images/area_sums.h"

#include <algorithm>
#include <span>
#include <utility>

namespace StandIn {
namespace {

constexpr std::size_t kNarrowLanes = sizeof(__m128i) / sizeof(std::uint16_t);
constexpr std::size_t kWideLanes = sizeof(__m128i) / sizeof(std::uint32_t);
// Sixteen columns, which is one full load of 8-bit samples or two of 16-bit ones.
constexpr std::size_t kBlockWidth = 2 * kNarrowLanes;

__m128i Load(const void* values) {
    return _mm_loadu_si128(static_cast<const __m128i_u*>(values));
}

void Store(__m128i lanes, void* values) {
    _mm_storeu_si128(static_cast<__m128i_u*>(values), lanes);
}

/// A number of 16 bits for each column of a block.
struct NarrowBlock {
    // Interleaving with zero bytes widens the samples to 16 bits, the first eight into left and
    // the others into right.
    explicit NarrowBlock(const std::uint8_t* samples)
        : left(_mm_unpacklo_epi8(Load(samples), _mm_setzero_si128())),
          right(_mm_unpackhi_epi8(Load(samples), _mm_setzero_si128())) {}
    explicit NarrowBlock(const std::uint16_t* samples) : left(Load(samples)), right(Load(samples + kNarrowLanes)) {}

    void operator+=(const NarrowBlock& other) {
        left = _mm_add_epi16(left, other.left);
        right = _mm_add_epi16(right, other.right);
    }

    __m128i left;
    __m128i right;
};

/// A number of 32 bits for each column of a block. The arithmetic wraps, so a sum may pass below zero on its way.
struct WideBlock {
    static WideBlock Read(const std::uint32_t* values) {
        return {Load(values), Load(values + kWideLanes), Load(values + 2 * kWideLanes), Load(values + 3 * kWideLanes)};
    }
    void Write(std::uint32_t* values) const {
        Store(a, values);
        Store(b, values + kWideLanes);
        Store(c, values + 2 * kWideLanes);
        Store(d, values + 3 * kWideLanes);
    }

    WideBlock operator+(const WideBlock& other) const {
        return {_mm_add_epi32(a, other.a), _mm_add_epi32(b, other.b), _mm_add_epi32(c, other.c),
                _mm_add_epi32(d, other.d)};
    }
    WideBlock operator-(const WideBlock& other) const {
        return {_mm_sub_epi32(a, other.a), _mm_sub_epi32(b, other.b), _mm_sub_epi32(c, other.c),
                _mm_sub_epi32(d, other.d)};
    }

    __m128i a, b, c, d;
};

// Each product needs 32 bits, so its low and high halves are computed apart and interleaved. For
// 255 * 300 = 76500 the halves are 10964 and 1, as 65536 + 10964 is 76500. The cast to short keeps
// the bits, and the high half is multiplied as unsigned.
WideBlock operator*(const NarrowBlock& block, std::uint16_t factor) {
    const __m128i factors = _mm_set1_epi16(static_cast<short>(factor));
    const __m128i leftLow = _mm_mullo_epi16(block.left, factors);
    const __m128i leftHigh = _mm_mulhi_epu16(block.left, factors);
    const __m128i rightLow = _mm_mullo_epi16(block.right, factors);
    const __m128i rightHigh = _mm_mulhi_epu16(block.right, factors);
    return {_mm_unpacklo_epi16(leftLow, leftHigh), _mm_unpackhi_epi16(leftLow, leftHigh),
            _mm_unpacklo_epi16(rightLow, rightHigh), _mm_unpackhi_epi16(rightLow, rightHigh)};
}

/// Neighbouring source rows that are added whole.
template <class Sample>
struct WholeRows {
    /// So many can be summed in 16 bits.
    static constexpr std::size_t kBatchSize = UINT16_MAX / std::numeric_limits<Sample>::max();

    const Sample* first;
    std::size_t stride;
    std::size_t count;
    std::uint16_t units;
    /// From a sample to one that the next destination row needs. The processor does not foresee reads from so many
    /// rows at once, and has to be told.
    std::size_t lookAhead;

    NarrowBlock Read(const Sample* samples) const {
        _mm_prefetch(samples + lookAhead, _MM_HINT_T1);
        return NarrowBlock{samples};
    }

    // Adds samples in 16 bits as long as they cannot overflow, and multiplies once for each batch.
    // A batch is 257 rows of 8-bit samples, as 257 * 255 is 65535, but a single row of 16-bit
    // ones. With no whole rows the sums come back unchanged.
    WideBlock AddBlock(WideBlock sums, std::size_t x) const {
        for (std::size_t row = 0; row < count;) {
            const std::size_t end = std::min(row + kBatchSize, count);
            NarrowBlock batch = Read(first + row * stride + x);
            while (++row < end) {
                batch += Read(first + row * stride + x);
            }
            sums = sums + batch * units;
        }
        return sums;
    }

    // One column of what AddBlock does. The unsigned sum wraps in the same way, so it may also
    // start from a negative difference.
    std::uint32_t AddColumn(std::uint32_t sum, std::size_t x) const {
        for (std::size_t row = 0; row < count; ++row) {
            sum += std::uint32_t{first[row * stride + x]} * units;
        }
        return sum;
    }
};

}  // namespace

// For 5 source columns and 2 pixels, a pixel is 5 units wide and a column 2. Pixel 0 weighs
// columns 0 to 2 with 2, 2, 1, and pixel 1 weighs columns 2 to 4 with 1, 2, 2. The weights of a
// pixel add up to sourceSize. fTapCount has to be declared before fWeights, whose size depends on
// it.
ColumnWeights::ColumnWeights(const Axis& across, std::size_t first, std::size_t count)
    : fTapCount(CountTaps(across)), fWeights(count * fTapCount) {
    for (std::size_t x = 0; x < count; ++x) {
        std::size_t column = across.GetFirstCovered(first + x);
        fFirstColumns.push_back(static_cast<std::uint32_t>(column));

        const std::size_t end = (first + x + 1) * across.sourceSize;
        // Walks from one column edge to the next until the pixel ends. Taps that are not reached
        // keep the 0 they were created with.
        for (std::size_t from = end - across.sourceSize, tap = x * fTapCount; from < end; ++column, ++tap) {
            const std::size_t to = std::min(end, (column + 1) * across.destinationSize);
            fWeights[tap] = static_cast<std::uint32_t>(to - from);
            from = to;
        }
    }
}

// A pixel can cut a column at either end, hence the two extra. The count is rounded up to whole
// steps because SumProducts takes eight taps at a time: 5 columns to 2 pixels need 4, and get 8.
std::size_t ColumnWeights::CountTaps(const Axis& across) {
    constexpr std::size_t kPartlyCovered = 2;
    const std::size_t mostCovered = across.sourceSize / across.destinationSize + kPartlyCovered;
    return (mostCovered + kTapsPerStep - 1) / kTapsPerStep * kTapsPerStep;
}

// Prepares the top edge of the first row as if the row above had just been summed, so a run can
// start at any destination row. The places of fSums beyond the last column stay 0, and are there
// for the taps that reach past it.
template <class Sample>
ColumnSums<Sample>::ColumnSums(const Sample* topLeft, std::size_t stride, const Axis& across, const Axis& down,
                               std::size_t firstY)
    : fTopLeft(topLeft),
      fStride(stride),
      fDown(down),
      fY(firstY),
      fAboveEdge(across.sourceSize),
      fSums(across.sourceSize + ColumnWeights::CountTaps(across)) {
    const Cut top = GetCut(firstY);
    std::ranges::transform(top.row, top.row + across.sourceSize, fAboveEdge.begin(),
                           [&](std::uint32_t sample) { return sample * top.units; });
}

// With 5 source rows and 2 destination rows, the first call gives 2, 2 and 1 units of rows 0 to 2.
// The second adds rows 2 to 4 with 2 units each and takes away the 1 unit of row 2 already used.
// When enlarging, both edges can cut the same row, and the difference between them is the whole
// sum.
template <class Sample>
[[gnu::flatten]] const std::uint32_t* ColumnSums<Sample>::SumNextRow() {
    const std::size_t first = fDown.GetFirstCovered(fY);
    // Moves fY on to the bottom edge, which GetCut below relies on.
    const std::size_t end = fDown.GetFirstCovered(++fY);
    // The distance to the next destination row's samples. Near the end of the plane lookAhead
    // falls to 0, so that no address beyond the last row is formed.
    const std::size_t rowsAhead = end - first + 1;
    const WholeRows<Sample> rows{.first = fTopLeft + first * fStride,
                                 .stride = fStride,
                                 .count = end - first,
                                 .units = static_cast<std::uint16_t>(fDown.destinationSize),
                                 .lookAhead = end + rowsAhead < fDown.sourceSize ? rowsAhead * fStride : 0};
    const Cut bottom = GetCut(fY);

    const std::span aboveEdge{fAboveEdge};
    const std::span sums{fSums};
    std::size_t x = 0;
    for (; x + kBlockWidth <= aboveEdge.size(); x += kBlockWidth) {
        const WideBlock aboveBottom = rows.Read(bottom.row + x) * bottom.units;
        // The old edge has to be read before the new one is written over it.
        const WideBlock aboveTop = WideBlock::Read(&aboveEdge[x]);
        aboveBottom.Write(&aboveEdge[x]);
        rows.AddBlock(aboveBottom - aboveTop, x).Write(&sums[x]);
    }
    // The last columns, fewer than sixteen, where a full load would run past the row.
    for (; x < aboveEdge.size(); ++x) {
        const std::uint32_t aboveBottom = std::uint32_t{bottom.row[x]} * bottom.units;
        // The exchange hands back the top edge's value and leaves the bottom one for the next
        // call.
        sums[x] = rows.AddColumn(aboveBottom - std::exchange(aboveEdge[x], aboveBottom), x);
    }
    return sums.data();
}

template <class Sample>
auto ColumnSums<Sample>::GetCut(std::size_t y) const -> Cut {
    // The last edge has no row below it, and takes no units from the one that stands in.
    const std::size_t row = std::min(fDown.GetFirstCovered(y), fDown.sourceSize - 1);
    // The remainder is how far the edge lies inside its source row: with 5 rows to 2, edge 1 lies
    // at unit 5, which is 1 unit into row 2.
    return {fTopLeft + row * fStride, static_cast<std::uint16_t>(y * fDown.sourceSize % fDown.destinationSize)};
}

// The members are defined in this file, so another sample type needs its own line here to link.
template class ColumnSums<std::uint8_t>;
template class ColumnSums<std::uint16_t>;

}  // namespace StandIn
