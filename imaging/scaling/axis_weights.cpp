/*
 * Works out, for one axis, which run of source samples feeds each destination sample and with what
 * weights. The constructor compares the two lengths and fills the entries by box averaging, by
 * linear interpolation or one to one.
 */
#include "imaging/scaling/axis_weights.h"

namespace Orvix {

CAxisWeights::CAxisWeights(int destinationLength, int sourceLength) {
    fEntries.reserve(destinationLength);
    if (destinationLength < sourceLength) {
        fMode = Mode::Reduce;
        // A destination sample covers sourceLength / destinationLength samples, which is also what
        // its weights add up to, so this reciprocal makes the mean.
        fScale = static_cast<float>(static_cast<double>(destinationLength) / sourceLength);
        AddBoxWeights(destinationLength, sourceLength);
    } else if (destinationLength > sourceLength) {
        fMode = Mode::Enlarge;
        AddLinearWeights(destinationLength, sourceLength);
    } else {
        for (int i = 0; i < destinationLength; ++i) {
            fEntries.push_back({.first = i, .last = i});
        }
    }
}

// Walks the source once, splitting a sample that straddles two stretches between them. For 5
// samples into 2, the entries are samples 0 to 2 weighing 1, 1, 0.5 and samples 2 to 4 weighing
// 0.5, 1, 1.
void CAxisWeights::AddBoxWeights(int destinationLength, int sourceLength) {
    int index = 0;
    double start = 0;
    // What the previous entry left over of its last source sample, exactly and as a weight.
    double overhang = 0;
    float carry = 0;

    for (int i = 1; i <= destinationLength; ++i) {
        Entry& entry = fEntries.emplace_back();
        entry.first = carry > 0 ? index - 1 : index;
        entry.firstWeight = carry > 0 ? carry : 1;

        // Computed afresh from i, so that rounding errors do not add up along the axis.
        const double end = static_cast<double>(i) * sourceLength / destinationLength;
        double uncovered = end - start - overhang;
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): whole steps, exact at the lengths of an image.
        for (; uncovered > 1; uncovered -= 1) {
            ++index;
        }

        const auto weight = static_cast<float>(uncovered);
        // If rounding leaves nothing of this sample, the entry ends on the one before, at full
        // weight.
        entry.last = weight > 0 ? index : index - 1;
        entry.lastWeight = weight > 0 ? weight : 1;

        start = end;
        overhang = 1 - uncovered;
        carry = 1 - weight;
        ++index;
    }
}

void CAxisWeights::AddLinearWeights(int destinationLength, int sourceLength) {
    for (int i = 0; i < destinationLength; ++i) {
        // The divisor is at least 1, since the destination is longer than a source of at least 1.
        // For 3 samples into 5, the positions are 0, 0.5, 1, 1.5 and 2.
        const double position = static_cast<double>(i) * (sourceLength - 1) / (destinationLength - 1);
        const auto before = static_cast<int>(position);
        const auto fraction = static_cast<float>(position - before);

        if (0 < fraction && fraction < 1) {
            fEntries.push_back({before, before + 1, 1 - fraction, fraction});
        } else {
            // A fraction just below 1 can round to 1 as a float, and then the next sample is taken
            // alone.
            const int nearest = fraction > 0 ? before + 1 : before;
            fEntries.push_back({.first = nearest, .last = nearest});
        }
    }
}

}  // namespace Orvix
