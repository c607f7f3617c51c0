#pragma once

#include "host/images/exposure.h"

#include <optional>
#include <span>

namespace StandIn {

/// The darkest tone that a bracket's longest photograph still shows. Below it that photograph holds only its noise,
/// and since every other photograph is shorter, no photograph of the bracket tells the light there: the toning may
/// take those tones to black, and must keep the tones above it visible. The merge gives the radiance a scale of its
/// own, so the floor is carried in terms that hold at any scale, and on a reduced copy too: a share of the darkest
/// pixels, a little above the floor, and how many stops of light under their tone the floor lies.
class ShadowFloor {
public:
    /// The floor of a bracket whose longest photograph rises out of its noise at `level` (0 to 1 of white), with
    /// `hiddenShare` of the pixels (0 to 1) below it, and `stopsUnderReference` stops of light under the tone below
    /// which lie `referenceShare` of the pixels.
    ShadowFloor(double level, double hiddenShare, double referenceShare, double stopsUnderReference)
        : fLevel(level),
          fHiddenShare(hiddenShare),
          fReferenceShare(referenceShare),
          fStopsUnderReference(stopsUnderReference) {}

    /// What the photographs tell: their black is the level under which the shortest one's darkest pixels lie, the
    /// longest one's noise is how far its darkest pixels differ from their neighbours, and its floor lies three of
    /// those deviations above black. The longest and the shortest are told by their levels, so exposures typed in
    /// tell a floor too. None when fewer than two photographs of one size give their pixels.
    static std::optional<ShadowFloor> Estimate(std::span<const Exposure> bracket);

    /// In the longest photograph, from 0 to 1 of white.
    double GetLevel() const { return fLevel; }
    /// The share of the pixels that no photograph shows, from 0 to 1.
    double GetHiddenShare() const { return fHiddenShare; }
    /// The floor in the radiance is the tone below which this share of its pixels lies, this many stops darker.
    double GetReferenceShare() const { return fReferenceShare; }
    double GetStopsUnderReference() const { return fStopsUnderReference; }

private:
    double fLevel;
    double fHiddenShare;
    double fReferenceShare;
    double fStopsUnderReference;
};

}  // namespace StandIn
