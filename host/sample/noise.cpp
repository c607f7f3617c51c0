/*
 * Builds smooth noise from hashed grid corners: GetBumps sums octaves, each of which blends the
 * four corners around a point with Ease.
 */
#include "host/sample/noise.h"

#include <algorithm>

namespace StandIn {
namespace {

int Floor(float value) {
    // The cast rounds toward zero, so a negative fraction needs one less: -0.5 gives 0, then -1.
    const int whole = static_cast<int>(value);
    return whole - (value < whole);
}

float GetOctave(float x, float y, int octave) {
    constexpr std::uint32_t kRowStep = 7919;
    constexpr std::uint32_t kOctaveStep = 1'000'003;
    const int left = Floor(x);
    const int top = Floor(y);
    const float across = Ease(0, 1, x - left);

    const auto getRow = [&](int row) {
        const std::uint32_t corner = left + row * kRowStep + octave * kOctaveStep;
        return ToFraction(Scramble(corner)) * (1 - across) + ToFraction(Scramble(corner + 1)) * across;
    };
    const float down = Ease(0, 1, y - top);
    return 2 * (getRow(top) * (1 - down) + getRow(top + 1) * down) - 1;
}

}  // namespace

float Ease(float from, float to, float value) {
    // With `to` below `from` both differences change sign, so the curve falls instead.
    const float part = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return part * part * (3 - 2 * part);
}

float GetBumps(float x, float y, int octaves) {
    float sum = 0;
    float frequency = 1;
    for (int octave = 0; octave < octaves; ++octave, frequency *= 2) {
        // The weights 1/2, 1/4, 1/8 and so on add up to less than 1, which bounds the sum.
        sum += GetOctave(x * frequency, y * frequency, octave) / (2 * frequency);
    }
    return sum;
}

}  // namespace StandIn
