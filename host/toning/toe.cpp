#include "host/toning/toe.h"

#include <algorithm>
#include <cmath>

namespace StandIn {
namespace {

/// The display-linear level that a scene's key, its typical tone, is given.
constexpr float kMiddleGrey = 0.18f;
/// Where the toe brings the darkest half percent of a wide scene's base: near level 7 of 255, dark enough to read as
/// black, and no darker, since a photograph of the bracket may show those tones well.
constexpr float kBlack = 0.0021f;
/// Where the toe brings a floor bright enough: level 9, the darkest tone that still reads as one and not as black.
constexpr float kShownBlack = 0.00273f;
/// The toe subtracts at most this from display-linear levels, which darkens middle grey by a tenth of a stop.
constexpr float kMostBlackPoint = 0.012f;
/// Scenes of up to the first range, in stops, keep their shadows as they are; from the second the toe is whole.
constexpr float kNarrowSceneStops = 6.0f;
constexpr float kWideSceneStops = 7.0f;

}  // namespace

DisplayPlacement::DisplayPlacement(float shift, float darkest, float black, float toeShare) : fShift(shift) {
    const float wanted = std::exp2((1 - toeShare) * std::log2(std::max(darkest, black)) + toeShare * std::log2(black));
    if (!(darkest > wanted) || wanted <= 0) return;
    // Above twice the black point the toe subtracts it; below, a parabola that meets zero with no slope.
    fBlackPoint = darkest - wanted <= darkest / 2 ? darkest - wanted : darkest * darkest / (4 * wanted);
    // A picture flattened on purpose keeps its greys: the toe is for shadows, and spares the middle tones.
    fBlackPoint = std::min(fBlackPoint, kMostBlackPoint);
}

DisplayPlacement DisplayPlacement::AboveFloor(float shift, float floor, float toeShare) {
    DisplayPlacement placement{shift};
    if (!(floor > 0)) return placement;
    // Above twice the black point the toe subtracts it, so the floor lands at the tone just above black, or at half its
    // own level where that is darker; below, the parabola takes what no photograph shows to black.
    placement.fBlackPoint = std::min(toeShare * std::max(floor - kShownBlack, floor / 2), kMostBlackPoint);
    return placement;
}

float GetToeBlack() {
    return kBlack;
}

float GetToeShare(float darkest, float brightest) {
    const float range = brightest - darkest;
    return std::clamp((range - kNarrowSceneStops) / (kWideSceneStops - kNarrowSceneStops), 0.0f, 1.0f);
}

DisplayPlacement PlaceTonesAboveFloor(float floorTone, float toeShare, float keyDrop) {
    const float shift = std::log2(kMiddleGrey) - keyDrop;
    return DisplayPlacement::AboveFloor(shift, std::exp2(floorTone + shift), toeShare);
}

DisplayPlacement PlaceTones(float darkestTone, float toeShare, float keyDrop) {
    const float shift = std::log2(kMiddleGrey) - keyDrop;
    const float darkest = std::exp2(darkestTone + shift);
    return {shift, darkest, kBlack, toeShare};
}

}  // namespace StandIn
