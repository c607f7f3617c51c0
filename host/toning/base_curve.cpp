#include "host/toning/base_curve.h"

#include "host/toning/four_lanes.h"
#include "host/toning/key_placement.h"
#include "host/toning/shoulder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace StandIn {
namespace {

/// How far below middle grey, in stops, the darkest tones of the base may lie before the toe, and how far below the
/// key at least: a dimmed key leaves its shadows where they were, unless that would flatten them beyond this.
constexpr float kStopsBelowGrey = 5.0f;
constexpr float kLeastStopsBelowKey = 3.5f;
/// The most by which the base's shadows of a wide scene may be steepened, when they end short of those stops.
constexpr float kMostShadowStretch = 1.5f;
/// Stops on either side of the key across which the compression of the shadows gives way to that of the lights, and
/// on either side of the brightest half percent's start across which that of the lights gives way to the top's.
constexpr float kKeyBlendStops = 1.0f;
constexpr float kTopBlendStops = 0.5f;
/// The brightest half percent keeps this share of its span in stops, within room of at least the first and at most
/// the second, in display stops under the knee.
constexpr float kTopShare = 0.3f;
constexpr float kLeastTopRoom = 0.17f;
constexpr float kMostTopRoom = 1.1f;
/// A range narrower than this counts as this, so that an even scene is not divided by zero.
constexpr float kLeastStops = 0.01f;
/// The strength at rest, and the ranges of the settings: beyond them a damaged record is taken as their ends.
constexpr float kDefaultStrength = 0.23f * std::numbers::ln10_v<float>;
constexpr float kLeastStrength = 0.1f;
constexpr float kMostStrength = 4.0f;
constexpr float kLeastGamma = 0.01f;
constexpr float kMostGamma = 9.99f;
/// What is left of the compression that fits a scene, at the end of the strength slider.
constexpr float kStrongestShare = 0.3f;
/// The base is never flattened nor steepened beyond these, so that the large-scale order of tones always holds.
constexpr float kLeastCompression = 0.1f;
constexpr float kMostCompression = 2.0f;

/// How much of a change of slope centred on `centre`, `width` stops each side, has been made by `d`: nothing before,
/// all of it after (d - centre), and a parabola between.
float Hinge(float d, float centre, float width) {
    if (d <= centre - width) return 0;
    if (d >= centre + width) return d - centre;
    const float within = d - centre + width;
    return within * within / (4 * width);
}

__m128 Hinge(__m128 d, float centre, float width) {
    const __m128 within = _mm_add_ps(_mm_sub_ps(d, _mm_set1_ps(centre)), _mm_set1_ps(width));
    const __m128 across = _mm_div_ps(_mm_mul_ps(within, within), _mm_set1_ps(4 * width));
    return Select(_mm_cmple_ps(d, _mm_set1_ps(centre - width)), _mm_setzero_ps(),
                  Select(_mm_cmpge_ps(d, _mm_set1_ps(centre + width)), _mm_sub_ps(d, _mm_set1_ps(centre)), across));
}

}  // namespace

BaseCurve::BaseCurve(const Lumetra::ToningParams& params, const BaseTones& tones, float keyDrop, float stretch)
    : fKey(tones.key) {
    const float topSpan = std::max(tones.top - tones.brightest, 0.0f);
    const float topRoom = std::clamp(kTopShare * topSpan, kLeastTopRoom, kMostTopRoom);
    const float brightestLevel = Shoulder::kAdaptationKnee / std::exp2(topRoom);
    const float aboveSpan = std::max(tones.brightest - tones.key, kLeastStops);
    const float above = std::min((std::log2(brightestLevel / kMiddleGrey) + keyDrop) / aboveSpan, 1.0f);
    const float top = std::min(topRoom / std::max(topSpan, kLeastStops), above);
    const float belowRoom = std::max(kStopsBelowGrey - keyDrop, kLeastStopsBelowKey);
    const float below =
        std::min(belowRoom / std::max(tones.key - tones.darkest, kLeastStops), 1 + (kMostShadowStretch - 1) * stretch);
    const float strength = std::clamp(params.threshold, kLeastStrength, kMostStrength);
    const float gamma = std::clamp(params.contrast, kLeastGamma, kMostGamma);
    // Up to its rest, strength raises the compression that fits the scene to a power; above, it goes on compressing in
    // proportion, up to a few times more at its end, so that every step of the slider shows.
    const auto compress = [&](float fit) {
        const float stops = std::log2(fit);
        const float compressed = strength <= kDefaultStrength
                                     ? stops * strength / kDefaultStrength
                                     : stops + std::log2(kStrongestShare) * (strength - kDefaultStrength) /
                                                   (kMostStrength - kDefaultStrength);
        return std::clamp(std::exp2(compressed) / std::sqrt(gamma), kLeastCompression, kMostCompression);
    };
    fBelow = compress(below);
    fAbove = compress(above);
    fTop = std::min(compress(top), fAbove);
    // The top's blend begins where the key's ends.
    fTopStart = std::max(aboveSpan, kKeyBlendStops + kTopBlendStops);
}

float BaseCurve::operator()(float base) const {
    const float d = base - fKey;
    return fBelow * d + (fAbove - fBelow) * (Hinge(d, 0, kKeyBlendStops) - kKeyBlendStops / 4) +
           (fTop - fAbove) * Hinge(d, fTopStart, kTopBlendStops);
}

__m128 BaseCurve::operator()(__m128 base) const {
    const __m128 d = _mm_sub_ps(base, _mm_set1_ps(fKey));
    const __m128 keyPart = _mm_mul_ps(_mm_set1_ps(fAbove - fBelow),
                                      _mm_sub_ps(Hinge(d, 0, kKeyBlendStops), _mm_set1_ps(kKeyBlendStops / 4)));
    const __m128 topPart = _mm_mul_ps(_mm_set1_ps(fTop - fAbove), Hinge(d, fTopStart, kTopBlendStops));
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(fBelow), d), keyPart), topPart);
}

}  // namespace StandIn
