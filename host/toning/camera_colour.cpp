#include "host/toning/camera_colour.h"

#include "host/images/luminance.h"
#include "host/images/srgb_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace StandIn {
namespace {

/// The levels between which a photograph's samples tell its camera's response; above them the response is taken as
/// its slope at the highest, and below them the power eases from its value at the lowest to 1 at black.
constexpr float kLowestKnownLevel = 20.0f / 255.0f;
constexpr float kHighestKnownLevel = 235.0f / 255.0f;
/// The most and the least that the ratios are raised to, however a fitted response bends.
constexpr float kMostPower = 2.5f;
constexpr float kLeastPower = 0.5f;
/// The levels at which the power is known, evenly spaced from the lowest known level to the highest; between them it
/// is read off the straight line from one to the next.
constexpr std::size_t kKnotCount = 32;
constexpr float kKnotStep = (kHighestKnownLevel - kLowestKnownLevel) / static_cast<float>(kKnotCount - 1);

float GetKnotLevel(std::size_t knot) {
    return kLowestKnownLevel + static_cast<float>(knot) * kKnotStep;
}

/// Powers of two outside these leave the range of a normal float.
constexpr float kLargestPowerOfTwo = 126.0f;
constexpr int kFloatMantissaBits = 23;
constexpr int kFloatExponentBias = 127;
constexpr std::int32_t kFloatMantissaMask = (1 << kFloatMantissaBits) - 1;
constexpr float kSquareRootOfTwo = 1.41421356f;
constexpr float kInverseLn2 = 1.44269504f;
constexpr float kLn2 = 0.693147181f;

/// log2 of four positive, normal, finite values: the exponent, and for the mantissa m, taken into [1/√2, √2), the
/// series of 2 atanh((m - 1) / (m + 1)) / ln 2, whose terms fall by at least 34 times each: its first three leave
/// an error of a few millionths, far under a 16-bit level.
__m128 Log2OfPositive(__m128 x) {
    const __m128i bits = _mm_castps_si128(x);
    __m128i exponent = _mm_sub_epi32(_mm_srli_epi32(bits, kFloatMantissaBits), _mm_set1_epi32(kFloatExponentBias));
    __m128 mantissa = _mm_castsi128_ps(
        _mm_or_si128(_mm_and_si128(bits, _mm_set1_epi32(kFloatMantissaMask)), _mm_castps_si128(_mm_set1_ps(1))));
    const __m128 isHigh = _mm_cmpge_ps(mantissa, _mm_set1_ps(kSquareRootOfTwo));
    mantissa = Select(isHigh, _mm_mul_ps(mantissa, _mm_set1_ps(0.5f)), mantissa);
    // The mask is -1 in the lanes that were halved.
    exponent = _mm_sub_epi32(exponent, _mm_castps_si128(isHigh));
    const __m128 t = _mm_div_ps(_mm_sub_ps(mantissa, _mm_set1_ps(1)), _mm_add_ps(mantissa, _mm_set1_ps(1)));
    const __m128 t2 = _mm_mul_ps(t, t);
    __m128 series = _mm_set1_ps(1.0f / 5);
    for (const float term : {1.0f / 3, 1.0f})
        series = _mm_add_ps(_mm_mul_ps(series, t2), _mm_set1_ps(term));
    const __m128 log2OfMantissa = _mm_mul_ps(_mm_mul_ps(series, t), _mm_set1_ps(2 * kInverseLn2));
    return _mm_add_ps(_mm_cvtepi32_ps(exponent), log2OfMantissa);
}

/// 2 to four powers: the nearest whole power, times e^(r ln 2) for the rest r, at most a half, by its Taylor series
/// up to the sixth power, which leaves less than a millionth.
__m128 Exp2(__m128 power) {
    const __m128 kept =
        _mm_min_ps(_mm_set1_ps(kLargestPowerOfTwo), _mm_max_ps(_mm_set1_ps(-kLargestPowerOfTwo), power));
    const __m128i whole = _mm_cvtps_epi32(kept);
    const __m128 z = _mm_mul_ps(_mm_sub_ps(kept, _mm_cvtepi32_ps(whole)), _mm_set1_ps(kLn2));
    __m128 series = _mm_set1_ps(1.0f / 720);
    for (const float term : {1.0f / 120, 1.0f / 24, 1.0f / 6, 1.0f / 2, 1.0f, 1.0f})
        series = _mm_add_ps(_mm_mul_ps(series, z), _mm_set1_ps(term));
    const __m128i scale = _mm_slli_epi32(_mm_add_epi32(whole, _mm_set1_epi32(kFloatExponentBias)), kFloatMantissaBits);
    return _mm_mul_ps(series, _mm_castsi128_ps(scale));
}

}  // namespace

CameraColour CameraColour::FromSlope(const std::function<float(float level)>& stopsOfLightPerStopOfLevel) {
    CameraColour colour;
    colour.fPowers.resize(kKnotCount);
    for (std::size_t k = 0; k < kKnotCount; ++k) {
        const float level = GetKnotLevel(k);
        const float camera = stopsOfLightPerStopOfLevel(level);
        // The display's straight foot lies below the lowest known level.
        const float display = GetSrgbStopsOfLightPerStop(level);
        const bool tells = std::isfinite(camera) && camera > 0;
        colour.fPowers[k] = tells ? std::clamp(display / camera, kLeastPower, kMostPower) : 1.0f;
    }
    return colour;
}

CameraColour CameraColour::FromResponse(std::span<const float> coefficients) {
    // A constant or nothing says nothing of a slope.
    if (coefficients.size() < 2) return {};
    const std::vector<float> kept(coefficients.begin(), coefficients.end());
    return FromSlope([&kept](float x) {
        // The response f and its slope by Horner's rule, from the highest power down; the camera takes x f'(x) / f(x)
        // stops of light to a stop of level.
        const std::size_t last = kept.size() - 1;
        float light = kept[last];
        float slope = static_cast<float>(last) * kept[last];
        for (std::size_t m = last; m-- > 0;) {
            light = light * x + kept[m];
            if (m > 0) slope = slope * x + static_cast<float>(m) * kept[m];
        }
        return light > 0 && slope > 0 ? x * slope / light : 0.0f;
    });
}

float CameraColour::GetPower(float level) const {
    return KeepsRatios() ? 1.0f : _mm_cvtss_f32(GetPower(_mm_set1_ps(level)));
}

__m128 CameraColour::GetPower(__m128 levels) const {
    // As std::clamp, and NaN, which has no level, as the lowest; the power is read between the two nearest knots.
    const __m128 x = _mm_min_ps(_mm_set1_ps(kHighestKnownLevel), _mm_max_ps(levels, _mm_set1_ps(kLowestKnownLevel)));
    const __m128 place =
        _mm_min_ps(_mm_set1_ps(static_cast<float>(kKnotCount - 1)),
                   _mm_mul_ps(_mm_sub_ps(x, _mm_set1_ps(kLowestKnownLevel)), _mm_set1_ps(1 / kKnotStep)));
    alignas(16) std::array<float, 4> places;
    _mm_store_ps(places.data(), place);
    alignas(16) std::array<float, 4> powers;
    for (std::size_t lane = 0; lane < places.size(); ++lane) {
        const std::size_t below = std::min(static_cast<std::size_t>(places[lane]), kKnotCount - 2);
        const float share = places[lane] - static_cast<float>(below);
        powers[lane] = fPowers[below] + share * (fPowers[below + 1] - fPowers[below]);
    }
    // Below the levels that photographs tell, the power eases to 1 at black, which has no colour to tell: a toe that
    // takes the deepest tones near black keeps them there.
    // It eases as the square of the share of the lowest level, so that the tones the toe lays near black keep the
    // least of it.
    const __m128 share = _mm_min_ps(
        _mm_set1_ps(1), _mm_mul_ps(_mm_max_ps(levels, _mm_setzero_ps()), _mm_set1_ps(1 / kLowestKnownLevel)));
    const __m128 towardsBlack = _mm_mul_ps(share, share);
    const __m128 one = _mm_set1_ps(1);
    return _mm_add_ps(one, _mm_mul_ps(_mm_sub_ps(_mm_load_ps(powers.data()), one), towardsBlack));
}

FourColours CameraColour::Carry(const FourColours& ratios, __m128 levels) const {
    if (KeepsRatios()) return ratios;
    const __m128 power = GetPower(levels);
    FourColours carried;
    for (std::size_t c = 0; c < 3; ++c) {
        // An empty channel stays empty; a ratio that is not a positive, finite number is taken as 0.
        const __m128 isRatio = _mm_and_ps(_mm_cmpge_ps(ratios[c], _mm_set1_ps(std::numeric_limits<float>::min())),
                                          _mm_cmple_ps(ratios[c], _mm_set1_ps(std::numeric_limits<float>::max())));
        const __m128 safe = Select(isRatio, ratios[c], _mm_set1_ps(1));
        carried[c] = _mm_and_ps(isRatio, Exp2(_mm_mul_ps(power, Log2OfPositive(safe))));
    }
    // Raising the ratios shifts their weighted mean: bring it back to 1, or the tone would move.
    const __m128 mean = _mm_add_ps(
        _mm_add_ps(_mm_mul_ps(_mm_set1_ps(kLumaRed), carried[0]), _mm_mul_ps(_mm_set1_ps(kLumaGreen), carried[1])),
        _mm_mul_ps(_mm_set1_ps(kLumaBlue), carried[2]));
    const __m128 hasMean = _mm_cmpgt_ps(mean, _mm_setzero_ps());
    const __m128 toOne = _mm_div_ps(_mm_set1_ps(1), mean);
    for (std::size_t c = 0; c < 3; ++c)
        carried[c] = Select(hasMean, _mm_mul_ps(carried[c], toOne), ratios[c]);
    return carried;
}

std::array<float, 3> CameraColour::Carry(const std::array<float, 3>& ratios, float level) const {
    FourColours four;
    for (std::size_t c = 0; c < 3; ++c)
        four[c] = _mm_set1_ps(ratios[c]);
    const FourColours carried = Carry(four, _mm_set1_ps(level));
    std::array<float, 3> result;
    for (std::size_t c = 0; c < 3; ++c)
        result[c] = _mm_cvtss_f32(carried[c]);
    return result;
}

}  // namespace StandIn
