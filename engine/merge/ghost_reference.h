#pragma once

#include "engine/histogram/luminance.h"
#include "engine/merge/channels.h"
#include "engine/merge/ghost_regions.h"
#include "engine/merge/merge_tables.h"
#include "engine/merge/reference_agreement.h"

namespace Project {

/// Four pixels of the image that ghost removal trusts, and how far it trusts other images that disagree with them.
///
/// An image keeps tolerance² / (tolerance² + deviation²) of its weight. The deviation is how far, in the worst channel,
/// the ratio of its radiance to the reference's lies outside the range in which the images of a still scene are found
/// at the reference's level: a ghost is one thing in a pixel, so its colour channels decide together. A clipped
/// reference gives only a lower bound of the radiance, and that only in its brightest channel, since a camera makes
/// what it likes of the others as it clips; there a deviation is never taken to be nil.
template <std::size_t kChannels>
class PGhostReference {
public:
    PGhostReference() = default;
    /// A position is that of the level within the reference's usable range.
    PGhostReference(const Channels<kChannels>& position, const Channels<kChannels>& radiance)
        : fRadiance(radiance), fBrightest(GetLargest(radiance)) {
        fClipped = GetLargest(position) > 1.0f;
        fClippedWhole = GetSmallest(position) > 1.0f;
        fTakesLostWeight = GetLargest(position) < kDeepestShadow;
        fUnderUsable = GetLargest(position) < 0.0f;
        // Nothing can be compared with a reference that shows no light.
        fLit = GetSmallest(radiance) > 0.0f;
        fBounded = ~fClipped & (GetSmallest(radiance) >= kLeastBounded) & (GetLargest(radiance) <= kGreatestBounded);
        fSquaredTolerance = GetSquaredTolerance(position).Replace(fClipped, kClippedSquaredTolerance);
        fOnShoulder = (Brightness(position) > kKnee) & ~fClipped;
    }

    /// The factor, from 0 to 1, for the weights of an image that shows `radiance`, and that agrees with the reference
    /// wherever its ratio to it lies from `least` to `greatest`.
    Float4 ComputeExposureRatio(const Channels<kChannels>& radiance, const Channels<kChannels>& least,
                                const Channels<kChannels>& greatest) const {
        return ComputeFactor(ComputeDeviation(radiance, least, greatest));
    }

    /// How far the image lies from what the reference allows, as ComputeExposureRatio measures it; 0 where it agrees.
    Float4 ComputeDeviation(const Channels<kChannels>& radiance, const Channels<kChannels>& least,
                            const Channels<kChannels>& greatest) const {
        Float4 deviation = 0.0f;
        ForEachChannel<kChannels>([&](std::size_t c) {
            const Float4 ratio = radiance[c] / fRadiance[c];
            deviation = Max(deviation, ratio / greatest[c] - 1.0f);
            deviation = Max(deviation, (least[c] - ratio) / Max(least[c], kLeastRatio));
        });
        if (!fClipped.IsAny()) return deviation;
        const Float4 shortfall = Max(1.0f - GetLargest(radiance) / fBrightest, 0.0f);
        return deviation.Replace(fClipped, shortfall);
    }

    /// How far the image's luminance, where its sample weighs `weight`, lies from what a still scene shows at the
    /// reference's levels, by the `medians` of the ratios measured there: in sixty-fourths of the span that the ranges
    /// allow that way in the most tolerant channel, as the `spanSteps` of AgreementLevel count them, stops counted as
    /// GetSixtyFourthsOfAStop counts them, above 0 brighter and below 0 darker. Noise scatters it either way around 0,
    /// so that over a neighbourhood it evens out where nothing moved. Where the reference bounds the scene from one
    /// side only, only what lies beyond the bound counts, which noise seldom reaches, with a span of a stop: below its
    /// usable levels, light beyond a stop under the `greatest` ratio, and where it is clipped, a brightest channel
    /// short of its own. Above the knee of its usable levels the span is the response's doubt about its shoulder,
    /// which is alike from pixel to pixel and does not even out over a neighbourhood as noise does: a shift within it
    /// is what a still scene shows there, and only one beyond it counts. A share counts for at most kGhostMostShare
    /// either way. Where the span down is untold, as where the reference's noise leaves open how dark the scene may
    /// be, a darker shift tells nothing, but the reference still bounds the light from above. There the image that
    /// lies `besideReference`, which shares most of its levels with it, is judged by its span up; an image farther off
    /// sees at the reference's foot flare and depths of shadow that the reference cannot tell from its noise, and only
    /// light beyond the `greatest` ratio counts, with a span of a stop. All that nothing tells is 0: where the image's
    /// sample weighs nothing, a median is not known where one is needed, or the reference shows no light.
    Float4 ComputeShift(const Channels<kChannels>& radiance, const Channels<kChannels>& medians,
                        const Channels<kChannels>& greatest, const Channels<kChannels>& spanSteps,
                        const Channels<kChannels>& weight, bool besideReference) const {
        Channels<kChannels> expected;
        Float4 steps = spanSteps[0];
        ForEachChannel<kChannels>([&](std::size_t c) {
            expected[c] = fRadiance[c] * medians[c];
            steps = MaxOfHalves(steps, spanSteps[c]);
        });
        const Float4 brightness = Brightness(radiance);
        Float4 shift = brightness / Brightness(expected);
        const Float4 untoldSteps = static_cast<float>(kUntoldSpanSteps);
        const Mask4 bounded =
            fUnderUsable | (besideReference ? Mask4() : ~(GetUpperHalves(steps) < untoldSteps) & ~fClipped);
        if (bounded.IsAny()) [[unlikely]] {
            Channels<kChannels> bound;
            ForEachChannel<kChannels>([&](std::size_t c) { bound[c] = fRadiance[c] * greatest[c]; });
            const Float4 tightening = Float4(1.0f).Replace(fUnderUsable, kUnderUsableTightening);
            shift = shift.Replace(bounded, Max(brightness * tightening / Brightness(bound), 1.0f));
        }
        if (fClipped.IsAny()) [[unlikely]] {
            shift = shift.Replace(fClipped, Min(GetLargest(radiance) / fBrightest, 1.0f));
        }
        const Mask4 oneSided = bounded | fClipped;
        const Float4 brighterSteps = GetLowerHalves(steps).Replace(oneSided, kStepsPerStop);
        const Float4 darkerSteps = GetUpperHalves(steps).Replace(oneSided, kStepsPerStop);
        const Float4 shiftSteps = GetSixtyFourthsOfAStop(shift);
        const Float4 spanStepsThatWay = darkerSteps.Replace(shiftSteps > 0.0f, brighterSteps);
        const Mask4 told = fLit & (GetLargest(weight) > kNegligibleWeight) &
                           ((GetSmallest(medians) > 0.0f) | fClipped) & (shift > 0.0f) & (shift < kUntold) &
                           (spanStepsThatWay < untoldSteps);
        const Float4 share = Max(Min(Truncate(shiftSteps * kWholeSpan / spanStepsThatWay), kMostShare), -kMostShare);
        const Mask4 withinShoulder = fOnShoulder & (share < kWholeSpan) & (share > -kWholeSpan);
        return share.Where(told & (spanStepsThatWay > 0.0f) & ~withinShoulder);
    }

    /// How far the image's luminance lies from what a still scene shows, as ComputeShift counts it, where the
    /// reference's noise hides how dark the scene may be, as a `least` ratio of 0 says, and where the image beside it
    /// on the way to the reference shows the pixel well, as the image itself does, in the lanes of `neighbourTells`:
    /// there the neighbour tells how dark the scene is. It shows `neighbour`. Measured between the two, a still scene
    /// shows the image from `pairLeast` to `pairMedians` times that, and measured against the reference, `medians`
    /// where the neighbour shows `neighbourMedians`; only where both find the image darker than they lead one to
    /// expect does it shift, by the lesser of its share of the span down to the least and its stops. `share` is what
    /// ComputeShift gave; where the neighbour finds the image darker than that says, its finding is the image's share.
    Float4 ComputeDarkerShift(Float4 share, const Channels<kChannels>& radiance, const Channels<kChannels>& least,
                              const Channels<kChannels>& neighbour, const Channels<kChannels>& pairMedians,
                              const Channels<kChannels>& pairLeast, const Channels<kChannels>& medians,
                              const Channels<kChannels>& neighbourMedians, Mask4 neighbourTells) const {
        const Mask4 hidden = ~(GetSmallest(least) > 0.0f) & neighbourTells & (GetSmallest(pairMedians) > 0.0f) &
                             (GetSmallest(neighbourMedians) > 0.0f);
        if (!hidden.IsAny()) return share;
        Channels<kChannels> byPair;
        Channels<kChannels> byReference;
        Float4 span = 1.0f;
        ForEachChannel<kChannels>([&](std::size_t c) {
            byPair[c] = neighbour[c] * pairMedians[c];
            byReference[c] = neighbour[c] * medians[c] / neighbourMedians[c];
            span = Max(span, pairMedians[c] / Max(pairLeast[c], kLeastRatio));
        });
        const Float4 brightness = Brightness(radiance);
        const Float4 pairShift = brightness / Brightness(byPair);
        const Float4 referenceShift = brightness / Brightness(byReference);
        const Mask4 told = hidden & (pairShift > 0.0f) & (pairShift < 1.0f) & (referenceShift > 0.0f) &
                           (referenceShift < 1.0f) & (span < kUntold);
        const Float4 spanSteps = GetSixtyFourthsOfAStop(span);
        const Float4 pairShare =
            Truncate(GetSixtyFourthsOfAStop(pairShift.Replace(~told, 1.0f)) * kWholeSpan / Max(spanSteps, 1.0f));
        const Float4 referenceShare =
            Truncate(GetSixtyFourthsOfAStop(referenceShift.Replace(~told, 1.0f)) * (kWholeSpan / kStepsPerStop));
        const Float4 darker = Max(Max(pairShare, referenceShare), -kMostShare);
        return share.Replace(told & (spanSteps > 0.0f) & (darker < Min(share, 0.0f - share)), darker);
    }

    /// The lanes in which an image that shows `radiance` surely lies within the ranges from `least` to `greatest`,
    /// however the division of ComputeDeviation rounds, and the reference is not clipped: where its factor is 1. Only
    /// where every quantity lies well within the normal floats, so that a product or a quotient rounds by a share of
    /// itself, far less than the margin.
    Mask4 SurelyAgrees(const Channels<kChannels>& radiance, const Channels<kChannels>& least,
                       const Channels<kChannels>& greatest) const {
        Mask4 agrees = fBounded;
        ForEachChannel<kChannels>([&](std::size_t c) {
            const Float4 lowest = least[c] * fRadiance[c] * kAboveLeast;
            const Float4 highest = greatest[c] * fRadiance[c] * kBelowGreatest;
            agrees = agrees & ((least[c] == 0.0f) | (least[c] >= kLeastBounded)) & (greatest[c] <= kGreatestBounded) &
                     (lowest <= radiance[c]) & (radiance[c] <= highest);
        });
        return agrees;
    }

    /// The factor for the weights of an image that lies `deviation` from the reference.
    Float4 ComputeFactor(Float4 deviation) const {
        deviation = deviation.Replace(fClipped, Max(deviation, kClippedLeastDeviation));
        const Float4 factor = fSquaredTolerance / (fSquaredTolerance + deviation * deviation);
        return Float4(1.0f).Replace(fLit, factor);
    }

    /// The lanes in which an image that lies `deviation` from the reference loses weight for it.
    Mask4 Doubts(Float4 deviation) const { return (deviation > 0.0f) & fLit; }

    /// Where the reference shows every channel below or at the foot of its usable levels, its table gives it little
    /// or no weight, and a ghost that the other images show would fill the pixel alone; there the reference's own
    /// sample takes the weight that they lose.
    Mask4 TakesLostWeight() const { return fTakesLostWeight; }

    /// Where the reference is clipped it tells only that the scene is no darker, and its own sample may lie far below
    /// what is there: an image that shows more light, as ComputeFactor finds, says what that is, within a ghost's
    /// region too.
    Mask4 IsClipped() const { return fClipped; }

    /// Where the reference is clipped, the light that an image whose sample counts shows there, as FallsFarShort
    /// compares it; 0 elsewhere.
    Float4 MeasureShownLight(const Channels<kChannels>& radiance, const Channels<kChannels>& weight) const {
        return Brightness(radiance).Where(fClipped & (GetLargest(weight) > kNegligibleWeight));
    }

    /// Where the reference is clipped, the lanes in which an image that shows `radiance` shows less than half the
    /// light that another shows, `brightestShown` as MeasureShownLight measures it: the reference tells that the
    /// scene is bright, and a brighter image that still stands there bounds it from below as well.
    Mask4 FallsFarShort(const Channels<kChannels>& radiance, Float4 brightestShown) const {
        return fClipped & (Brightness(radiance) * kFarShort < brightestShown);
    }

    /// Where the reference is clipped in every channel: its white tells nothing of the scene's colour.
    Mask4 IsClippedWhole() const { return fClippedWhole; }

    /// Where the reference is clipped, the lanes in which an image that shows `radiance` falls short of its brightest
    /// channel by more than a curve's error: it shows less light than clips the reference, which only a ghost does.
    Mask4 FallsShortOfClipped(const Channels<kChannels>& radiance) const {
        return fClipped & (1.0f - GetLargest(radiance) / fBrightest > kClippedLeastDeviation);
    }

private:
    /// Of the usable range.
    static constexpr float kDeepestShadow = 0.02f;
    static constexpr float kClippedSquaredTolerance = 0.0256f;
    static constexpr float kClippedLeastDeviation = 0.1f;
    /// Where the reference is clipped, an image with a stop less light than another is a ghost where one stands.
    static constexpr float kFarShort = 2.0f;
    /// Below its usable levels the reference bounds a single sample only as far as its noise may hide a brighter
    /// scene; over a square noise evens out, and a shift counts from a stop under that bound.
    static constexpr float kUnderUsableTightening = 2.0f;
    static constexpr float kWholeSpan = kGhostWholeSpan;
    /// As GetSixtyFourthsOfAStop counts them.
    static constexpr float kStepsPerStop = 64;
    static constexpr float kMostShare = kGhostMostShare;
    static constexpr float kUntold = kUntoldSpan;
    /// Between these, products and quotients of the radiances and ratios stay among the normal floats.
    static constexpr float kLeastBounded = 0x1p-60f;
    static constexpr float kGreatestBounded = 0x1p60f;
    /// Far wider than the rounding of a product and a quotient.
    static constexpr float kAboveLeast = 1.0f + 0x1p-20f;
    static constexpr float kBelowGreatest = 1.0f - 0x1p-20f;
    /// Keeps the division of a shortfall finite where any ratio agrees.
    static constexpr float kLeastRatio = 1e-30f;

    // The tolerance narrows from the shadows up to the knee, and widens quickly in the highlights.
    static constexpr float kKnee = 0.85f;
    static constexpr float kShadowSlope = 0.12f;
    static constexpr float kShadowBase = 0.04f;
    static constexpr float kHighlightSlope = 0.68f;
    static constexpr float kHighlightBase = 0.058f;

    static Float4 Brightness(const Channels<kChannels>& values) {
        if constexpr (kChannels == kRgbChannelCount) {
            return GetLuminance(values[0], values[1], values[2]);
        } else {
            return values[0];
        }
    }

    /// Below its usable levels the reference keeps the tolerance of its least usable level.
    static Float4 GetSquaredTolerance(const Channels<kChannels>& position) {
        Float4 brightness = position[0];
        if constexpr (kChannels == kRgbChannelCount) brightness = GetLuminance(position[0], position[1], position[2]);
        brightness = Max(brightness, 0.0f);
        const Float4 belowKnee = (1.0f - brightness) * kShadowSlope + kShadowBase;
        const Float4 aboveKnee = (brightness - kKnee) * kHighlightSlope + kHighlightBase;
        const Float4 tolerance = belowKnee.Replace(brightness > kKnee, aboveKnee);
        return tolerance * tolerance;
    }

    Channels<kChannels> fRadiance;
    Float4 fBrightest;
    Float4 fSquaredTolerance;
    Mask4 fClipped;
    Mask4 fClippedWhole;
    /// Above the knee of the usable levels, and not clipped.
    Mask4 fOnShoulder;
    Mask4 fTakesLostWeight;
    Mask4 fUnderUsable;
    Mask4 fLit;
    /// Where the reference is not clipped and its radiance lies within the bounds of SurelyAgrees.
    Mask4 fBounded;
};

}  // namespace Project
