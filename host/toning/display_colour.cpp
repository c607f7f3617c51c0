#include "host/toning/display_colour.h"

#include <algorithm>

namespace StandIn {
namespace {

/// A colour too bright for the display is darkened at most as a grey this much dimmer in the scene would be.
constexpr float kMostDarkening = 0.75f;

}  // namespace

std::array<float, 3> GetDisplayColour(float toned, const std::array<float, 3>& ratios, const Shoulder& shoulder) {
    const float scene = std::max(toned, 0.0f);
    const float luminance = shoulder.RollOff(scene);
    const float mostRatio = std::ranges::max(ratios);
    const float most = luminance * mostRatio;
    // The brightest channel rolls off as a grey as bright as it would; it is never below the luminance, their mean.
    const float fitted = shoulder.RollOff(scene * mostRatio);
    std::array<float, 3> rgb;
    for (int c = 0; c < 3; ++c)
        rgb[c] = luminance * ratios[c];
    if (most > fitted) {
        const float darkening = std::max(shoulder.RollOff(scene * kMostDarkening) / luminance, fitted / most);
        const float darkened = luminance * darkening;
        const float darkenedMost = most * darkening;
        const float keep =
            darkenedMost > fitted ? std::clamp((fitted - darkened) / (darkenedMost - darkened), 0.0f, 1.0f) : 1.0f;
        for (float& value : rgb)
            value = darkened + (value * darkening - darkened) * keep;
    }
    for (float& value : rgb)
        value = std::clamp(value, 0.0f, 1.0f);
    return rgb;
}

FourColours GetDisplayColour(__m128 toned, const FourColours& ratios, const Shoulder& shoulder) {
    // As std::max(toned, 0) and std::ranges::max, NaN included.
    const __m128 scene = _mm_max_ps(_mm_setzero_ps(), toned);
    const __m128 luminance = shoulder.RollOff(scene);
    const __m128 mostRatio = _mm_max_ps(ratios[2], _mm_max_ps(ratios[1], ratios[0]));
    const __m128 most = _mm_mul_ps(luminance, mostRatio);
    const __m128 fitted = shoulder.RollOff(_mm_mul_ps(scene, mostRatio));
    const __m128 bends = _mm_cmpgt_ps(most, fitted);
    // As std::max(a, b), which gives a unless a < b.
    const __m128 least = _mm_div_ps(shoulder.RollOff(_mm_mul_ps(scene, _mm_set1_ps(kMostDarkening))), luminance);
    const __m128 fitting = _mm_div_ps(fitted, most);
    const __m128 darkening = Select(_mm_cmplt_ps(least, fitting), fitting, least);
    const __m128 darkened = _mm_mul_ps(luminance, darkening);
    const __m128 darkenedMost = _mm_mul_ps(most, darkening);
    const __m128 keep = Select(
        _mm_cmpgt_ps(darkenedMost, fitted),
        ClampToUnit(_mm_div_ps(_mm_sub_ps(fitted, darkened), _mm_sub_ps(darkenedMost, darkened))), _mm_set1_ps(1));
    FourColours rgb;
    for (std::size_t c = 0; c < 3; ++c) {
        const __m128 value = _mm_mul_ps(luminance, ratios[c]);
        const __m128 kept = _mm_add_ps(darkened, _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(value, darkening), darkened), keep));
        rgb[c] = ClampToUnit(Select(bends, kept, value));
    }
    return rgb;
}

}  // namespace StandIn
