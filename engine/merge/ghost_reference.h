#pragma once

#include "engine/histogram/luminance.h"
#include "engine/merge/channels.h"

namespace Project {

/// Four pixels of the image that ghost removal trusts, and how far it trusts other images that disagree with them.
///
/// An image keeps tolerance² / (tolerance² + deviation²) of its weight, the deviation being how far the ratio of the
/// two radiances lies from 1 in the worst channel. A clipped reference gives only a lower bound of the radiance, and
/// one lost in noise only an upper bound: there a deviation counts in one direction, and is never taken to be nil.
template <std::size_t kChannels>
class PGhostReference {
public:
    PGhostReference() = default;
    /// A position is that of the level within the reference's usable range.
    PGhostReference(const Channels<kChannels>& position, const Channels<kChannels>& radiance) : fRadiance(radiance) {
        const Mask4 clipped = GetLargest(position) > 1.0f;
        const Mask4 noisy = GetSmallest(position) < 0.0f;
        // Nothing can be compared with a reference that shows no light.
        const Mask4 lit = GetSmallest(radiance) > 0.0f;
        fSquaredTolerance = GetSquaredTolerance(position).Replace(clipped | noisy, kBoundSquaredTolerance);
        fLeastDeviation = Float4(kNoisyLeastDeviation).Where(noisy).Replace(clipped, kClippedLeastDeviation).Where(lit);
        fCountsShortfall = lit & (clipped | ~noisy);
        fCountsExcess = lit & ~clipped;
    }

    /// The factor, from 0 to 1, for the weights of an image that shows `radiance`.
    Float4 ComputeExposureRatio(const Channels<kChannels>& radiance) const {
        Channels<kChannels> ratio;
        ForEachChannel<kChannels>([&](std::size_t c) { ratio[c] = radiance[c] / fRadiance[c]; });
        const Float4 shortfall = (1.0f - GetSmallest(ratio)).Where(fCountsShortfall);
        const Float4 excess = (GetLargest(ratio) - 1.0f).Where(fCountsExcess);
        const Float4 deviation = Max(Max(shortfall, excess), fLeastDeviation);
        return fSquaredTolerance / (fSquaredTolerance + deviation * deviation);
    }

private:
    static constexpr float kBoundSquaredTolerance = 0.0256f;
    static constexpr float kClippedLeastDeviation = 0.1f;
    static constexpr float kNoisyLeastDeviation = 0.25f;

    // The tolerance narrows from the shadows up to the knee, and widens quickly in the highlights.
    static constexpr float kKnee = 0.85f;
    static constexpr float kShadowSlope = 0.12f;
    static constexpr float kShadowBase = 0.04f;
    static constexpr float kHighlightSlope = 0.68f;
    static constexpr float kHighlightBase = 0.058f;

    static Float4 GetSquaredTolerance(const Channels<kChannels>& position) {
        Float4 brightness = position[0];
        if constexpr (kChannels == kRgbChannelCount) brightness = GetLuminance(position[0], position[1], position[2]);
        const Float4 belowKnee = (1.0f - brightness) * kShadowSlope + kShadowBase;
        const Float4 aboveKnee = (brightness - kKnee) * kHighlightSlope + kHighlightBase;
        const Float4 tolerance = belowKnee.Replace(brightness > kKnee, aboveKnee);
        return tolerance * tolerance;
    }

    Channels<kChannels> fRadiance;
    Float4 fSquaredTolerance;
    Float4 fLeastDeviation;
    Mask4 fCountsShortfall;
    Mask4 fCountsExcess;
};

}  // namespace Project
