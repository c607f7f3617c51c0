#include "host/toning/toe.h"

#include "host/toning/key_placement.h"

#include <algorithm>
#include <cmath>

namespace StandIn {
namespace {

/// Where the toe brings the darkest half percent of a wide scene's base: near level 7 of 255, dark enough to read as
/// black, and no darker, since a photograph of the bracket may show those tones well.
constexpr float kBlack = 0.0021f;
/// Where the toe brings a floor bright enough: level 9, the darkest tone that still reads as one and not as black.
constexpr float kShownBlack = 0.00273f;
/// Where the toe may bring the luminance of a wide scene's darkest half percent of pixels, when it brings their
/// brightest channel to the tone just above black: level 8.5, since a dark colour's luminance lies under its
/// brightest channel, and what lies at level 8 or below reads as black.
constexpr float kDarkestShownLuminance = 0.00258f;
/// The toe subtracts at most this from display-linear levels, which darkens middle grey by a tenth of a stop.
constexpr float kMostBlackPoint = 0.012f;
/// Scenes of up to the first range, in stops, keep their shadows as they are; from the second the toe is whole.
constexpr float kNarrowSceneStops = 6.0f;
constexpr float kWideSceneStops = 7.0f;

/// The black point that brings `darkest` to `black`, or `toeShare` of the way there in stops.
float GetBlackPoint(float darkest, float black, float toeShare) {
    const float wanted = std::exp2((1 - toeShare) * std::log2(std::max(darkest, black)) + toeShare * std::log2(black));
    if (!(darkest > wanted) || wanted <= 0) return 0;
    // Above twice the black point the toe subtracts it; below, a parabola that meets zero with no slope.
    const float blackPoint = darkest - wanted <= darkest / 2 ? darkest - wanted : darkest * darkest / (4 * wanted);
    // A picture flattened on purpose keeps its greys: the toe is for shadows, and spares the middle tones.
    return std::min(blackPoint, kMostBlackPoint);
}

}  // namespace

DisplayPlacement::DisplayPlacement(float shift, float darkest, float black, float toeShare)
    : fShift(shift), fBlackPoint(GetBlackPoint(darkest, black, toeShare)) {}

DisplayPlacement DisplayPlacement::AboveFloor(float shift, float floor, DarkestPixels darkest, float toeShare) {
    DisplayPlacement placement{shift};
    if (!(floor > 0)) return placement;
    // Above twice the black point the toe subtracts it, so the floor lands at the tone just above black, or at half its
    // own level where that is darker; below, the parabola takes what no photograph shows to black.
    const float belowFloor = std::min(toeShare * std::max(floor - kShownBlack, floor / 2), kMostBlackPoint);
    // The darkest pixels that the photographs show reach the edge of black and no further.
    const float darkestShown = std::min(GetBlackPoint(darkest.brightestChannel, kShownBlack, toeShare),
                                        GetBlackPoint(darkest.luminance, kDarkestShownLuminance, toeShare));
    placement.fBlackPoint = std::max(belowFloor, darkestShown);
    return placement;
}

float GetToeBlack() {
    return kBlack;
}

float GetToeShare(float darkest, float brightest) {
    const float range = brightest - darkest;
    return std::clamp((range - kNarrowSceneStops) / (kWideSceneStops - kNarrowSceneStops), 0.0f, 1.0f);
}

DisplayPlacement PlaceTonesAboveFloor(float floorTone, DarkestPixels darkestTones, float toeShare, float keyDrop) {
    const float shift = std::log2(kMiddleGrey) - keyDrop;
    const DarkestPixels darkest{std::exp2(darkestTones.luminance + shift),
                                std::exp2(darkestTones.brightestChannel + shift)};
    return DisplayPlacement::AboveFloor(shift, std::exp2(floorTone + shift), darkest, toeShare);
}

DisplayPlacement PlaceTones(float darkestTone, float toeShare, float keyDrop) {
    const float shift = std::log2(kMiddleGrey) - keyDrop;
    const float darkest = std::exp2(darkestTone + shift);
    return {shift, darkest, kBlack, toeShare};
}

}  // namespace StandIn
