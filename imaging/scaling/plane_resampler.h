/*
 * Computes the pixels of one destination buffer, plane by plane, from the weights of both axes.
 * For each destination row, BlendRows asks for the source rows that its entry names,
 * GetResampledRow delivers them already scaled across, and their weighted sum is scaled and
 * stored. The two most recent scaled rows are kept between destination rows, and Resample forgets
 * them when it starts a plane.
 */
#pragma once

#include "imaging/pixmaps/pixel_buffer.h"
#include "imaging/scaling/axis_weights.h"

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <vector>

namespace Orvix {

/// The scaler's kernel: resamples source rows across, then blends those rows into the destination's.
/// Whole-number samples are rounded after each of the two passes.
template <class Sample>
class CPlaneResampler {
public:
    /// `offset` is where the destination lies within the whole scaling. The source is just what its entries name.
    CPlaneResampler(const CPixelBuffer& destination, const CPixelBuffer& source, const CAxisWeights& across,
                    const CAxisWeights& down, IntPoint offset)
        : fDestination(destination),
          fSource(source),
          fAcross(across),
          fDown(down),
          fColumns(across.GetEntries().subspan(offset.x, destination.GetWidth())),
          fRows(down.GetEntries().subspan(offset.y, destination.GetHeight())),
          fSums(fColumns.size()) {
        for (ResampledRow& row : fResampled) {
            row.samples.resize(fColumns.size());
        }
    }

    void Resample(int plane) {
        fPlane = plane;
        for (ResampledRow& row : fResampled) {
            // The cache is keyed by row number alone, so rows left from another plane would pass
            // for this one's.
            row.index = kNoRow;
        }
        for (int y = 0; y < std::ssize(fRows); ++y) {
            BlendRows(fRows[y], fDestination.GetRow<Sample>(plane, y));
        }
    }

private:
    using Entry = CAxisWeights::Entry;

    static constexpr int kNoRow = -1;

    struct ResampledRow {
        int index = kNoRow;
        std::vector<Sample> samples;
    };

    static Sample ToSample(double value) {
        // The cast truncates, so adding a half rounds to nearest for values that are not negative:
        // 2.6 becomes 3.1 and then 3.
        return static_cast<Sample>(std::is_integral_v<Sample> ? value + 0.5 : value);
    }

    void BlendRows(const Entry& entry, std::span<Sample> result) {
        const bool isOneRow = entry.first == entry.last || entry.firstWeight >= 1;
        // When reducing, a first weight of 1 only means that the first row counts in full, with
        // more rows to follow. Otherwise it means that the second row's share is nothing, and a
        // plain copy will do.
        if (fDown.GetMode() != CAxisWeights::Mode::Reduce && isOneRow) {
            std::ranges::copy(GetResampledRow(entry.first), result.begin());
            return;
        }

        std::ranges::fill(fSums, 0);
        AddRow(entry.first, entry.firstWeight);
        for (int index = entry.first + 1; index <= entry.last; ++index) {
            // The last row has its own weight and those between count in full. An entry of a
            // single row never gets here, so that row is not added twice.
            AddRow(index, index == entry.last ? entry.lastWeight : 1);
        }
        std::ranges::transform(fSums, result.begin(),
                               [scale = fDown.GetScale()](double sum) { return ToSample(scale * sum); });
    }

    void AddRow(int index, double weight) {
        const std::span<const Sample> row = GetResampledRow(index);
        for (std::size_t x = 0; x < row.size(); ++x) {
            fSums[x] += weight * row[x];
        }
    }

    /// Neighbouring destination rows share two source rows at most, so keeping the last two resamples each only once.
    std::span<const Sample> GetResampledRow(int index) {
        // Entries count rows from the start of the whole source rectangle, but the buffer begins
        // at the first row this part needs.
        const std::span<const Sample> source = fSource.GetRow<const Sample>(fPlane, index - fRows.front().first);
        if (fAcross.GetMode() == CAxisWeights::Mode::Copy) return source;

        // Even and odd rows have separate slots, so two neighbours never evict each other. A
        // returned span holds only until another row of the same parity is asked for.
        ResampledRow& row = fResampled[index % fResampled.size()];
        if (row.index != index) {
            ResampleAcross(source, row.samples);
            row.index = index;
        }
        return row.samples;
    }

    void ResampleAcross(std::span<const Sample> source, std::span<Sample> result) const {
        const int start = fColumns.front().first;
        const double scale = fAcross.GetScale();
        std::ranges::transform(fColumns, result.begin(), [&](const Entry& entry) {
            // With samples 10, 20, 30 weighing 1, 1, 0.5 and a scale of 0.4, the sum is 45 and the
            // result 18.
            double sum = double{entry.firstWeight} * source[entry.first - start];
            for (int index = entry.first + 1; index < entry.last; ++index) {
                sum += source[index - start];
            }
            // Without the test, an entry of one sample would read and weigh that sample a second
            // time.
            if (entry.first < entry.last) sum += double{entry.lastWeight} * source[entry.last - start];
            return ToSample(scale * sum);
        });
    }

    // Buffers and weights are held by reference and must outlive the resampler.
    const CPixelBuffer& fDestination;
    const CPixelBuffer& fSource;
    const CAxisWeights& fAcross;
    const CAxisWeights& fDown;
    // Must be declared before fSums, whose initializer takes its size from here.
    std::span<const Entry> fColumns;
    std::span<const Entry> fRows;
    std::vector<double> fSums;
    std::array<ResampledRow, 2> fResampled;
    int fPlane = 0;
};

}  // namespace Orvix
