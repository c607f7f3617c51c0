#pragma once

#include <span>
#include <vector>

namespace Orvix {

/// How each destination sample along one axis of a scaling is made from the source's samples.
class CAxisWeights {
public:
    enum class Mode {
        Copy,
        Reduce,   ///< The mean of the stretch of source that a destination sample covers.
        Enlarge,  ///< Linear between neighbours, the first and last samples falling on the source's.
    };

    /// Source samples are counted from the source's start. Those between the first and the last weigh 1.
    struct Entry {
        int first = 0;
        int last = 0;
        float firstWeight = 1;
        float lastWeight = 0;
    };

    CAxisWeights() = default;
    /// Both lengths are at least 1.
    CAxisWeights(int destinationLength, int sourceLength);

    Mode GetMode() const { return fMode; }
    /// Turns a weighted sum into a mean.
    float GetScale() const { return fScale; }
    /// One for each destination sample.
    std::span<const Entry> GetEntries() const { return fEntries; }

private:
    void AddBoxWeights(int destinationLength, int sourceLength);
    void AddLinearWeights(int destinationLength, int sourceLength);

    std::vector<Entry> fEntries;
    Mode fMode = Mode::Copy;
    float fScale = 1;
};

}  // namespace Orvix
