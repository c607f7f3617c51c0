#pragma once

#include "imaging/pixmaps/basic_pixmap.h"

#include <array>

namespace Project {

/// The luminance histogram of a merged image, on a logarithmic axis from its darkest to its brightest pixel.
class PHistogramData {
public:
    static constexpr int kBinCount = 256;
    static constexpr int kLastBin = kBinCount - 1;

    /// The axis: a luminance L lies at bin (ln L - logMinimum) * scale.
    struct Ranges {
        int lowestStop = 0;  ///< The first whole power of two on the axis.
        int highestStop = 0;
        float logMinimum = 0;
        float scale = 0;
    };

    /// `image` has 32-bit samples.
    void Compute(const Orvix::CBasicPixmap& image);

    int GetBin(int bin) const { return fBins[bin]; }
    /// The largest count of any bin.
    int GetPeak() const;
    Ranges GetRanges() const { return fRanges; }

    /// The first bin that has nine tenths of the pixels before it, or the last bin.
    int GetPercentileBin() const;
    /// The bin of 1 + `value`, and so no inverse of ValueOfBin.
    int BinOfValue(float value) const;
    /// The luminance at which a bin starts.
    float ValueOfBin(int bin) const;

private:
    static constexpr float kUniformLogRange = 0.00001f;

    void SetAxis(float logMinimum, float logMaximum);

    std::array<int, kBinCount> fBins{};
    Ranges fRanges;
    float fLogRange = kUniformLogRange;
};

}  // namespace Project
