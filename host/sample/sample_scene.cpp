// A painting: its numbers are brush strokes. Lengths are in picture heights, x from the left and y up from the far
// shore of the lake.
#include "host/sample/sample_scene.h"

#include "host/sample/noise.h"

#include <algorithm>
#include <cmath>

namespace StandIn {
namespace {

constexpr float kWidth = 1.5f;
// The picture is 1 high, so it reaches from 0.6 above the shore to 0.4 below it.
constexpr float kSkyHeight = 0.6f;
constexpr float kSunX = 0.93f;
constexpr float kSunY = 0.155f;
constexpr float kSunRadius = 0.024f;

Radiance operator+(const Radiance& a, const Radiance& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

Radiance operator*(const Radiance& color, float factor) {
    return {color[0] * factor, color[1] * factor, color[2] * factor};
}

Radiance Mix(const Radiance& under, const Radiance& over, float opacity) {
    return under * (1 - opacity) + over * opacity;
}

float Square(float value) {
    return value * value;
}

/// 1 at no distance, a half at `reach`.
float Fade(float distance, float reach) {
    return 1 / (1 + Square(distance / reach));
}

float GetSunDistance(float x, float y) {
    return std::sqrt(Square(x - kSunX) + Square(y - kSunY));
}

Radiance GetGlow(float x, float y) {
    const float distance = GetSunDistance(x, y);
    // Squaring makes the glow drop faster: at a distance of 0.075 the first term is down to a
    // quarter, not a half.
    return Radiance{9, 4.6f, 1.1f} * Square(Fade(distance, 0.075f)) +
           Radiance{2.2f, 0.8f, 0.12f} * Square(Fade(distance, 0.3f));
}

Radiance PaintSky(float x, float y) {
    Radiance color = Mix({1.5f, 0.62f, 0.2f}, {0.52f, 0.33f, 0.34f}, Ease(0.04f, 0.33f, y));
    color = Mix(color, {0.07f, 0.14f, 0.36f}, Ease(0.16f, 0.62f, y)) + GetGlow(x, y);

    // The clouds lie on a ceiling, so they crowd toward the horizon.
    const float depth = 1 / (std::max(y, 0.0f) + 0.16f);
    // `depth` falls from 6.25 at the horizon to about 1.3 at the top edge, which packs more noise
    // into each unit low in the sky.
    const float density = GetBumps((x - 0.7f) * depth * 1.3f + 11, depth * 3.6f + x * 0.5f, 5);
    const float nearSun = Fade(GetSunDistance(x, y), 0.3f);
    const Radiance lit = Mix({0.75f, 0.27f, 0.24f}, {4.6f, 2, 0.55f}, Square(nearSun));
    const Radiance shaded = Mix({0.13f, 0.1f, 0.18f}, {0.95f, 0.33f, 0.2f}, nearSun);
    // Density sets both opacity and shade: thin cloud takes the lit colour, and from 0.55 on it is
    // fully shaded. Below a height of 0.15 there are no clouds.
    color = Mix(color, Mix(lit, shaded, Ease(0.12f, 0.55f, density)), Ease(0, 0.3f, density) * Ease(0.15f, 0.27f, y));

    // Comes last, so that the disc covers clouds and glow. Its limits run backward: full within
    // 0.85 of the radius, gone from 1.2 on.
    return Mix(color, {58, 46, 26}, Ease(kSunRadius * 1.2f, kSunRadius * 0.85f, GetSunDistance(x, y)));
}

/// A range of hills that dips toward the sun.
struct Range {
    float height;
    float dip;
    float roughness;
    float peaksPerUnit;
    Radiance color;
    /// How much of the sun's glow the air before it scatters.
    float haze;
};

/// Farthest first.
constexpr Range kRanges[] = {
    {0.215f, 0.095f, 0.075f, 4.5f, {0.3f, 0.17f, 0.21f}, 0.3f},
    {0.155f, 0.085f, 0.06f, 3.7f, {0.12f, 0.08f, 0.125f}, 0.15f},
    {0.1f, 0.07f, 0.045f, 3.1f, {0.045f, 0.04f, 0.068f}, 0.07f},
    {0.05f, 0.055f, 0.025f, 5.3f, {0.016f, 0.02f, 0.03f}, 0.025f},
};

struct Pine {
    float x;
    float top;
    float height;
};

// Order does not matter here, since CoverByPines() keeps the largest cover. A negative top lies
// below the shore line.
constexpr Pine kPines[] = {
    {0.035f, 0.24f, 0.5f},  {0.135f, 0.37f, 0.66f},  {0.245f, 0.13f, 0.43f},
    {0.33f, -0.07f, 0.26f}, {1.385f, -0.16f, 0.22f}, {1.465f, -0.04f, 0.32f},
};

/// Paints one column of pixels, for which the outlines of the land are worked out once.
class Column {
public:
    Column(float x, float pixelSize) : fX(x), fPixelSize(pixelSize) {
        for (std::size_t i = 0; i < std::size(kRanges); ++i) {
            const Range& range = kRanges[i];
            const float valley = Fade(x - kSunX, 0.24f);
            // The offset by `i` takes each range's outline from another part of the noise, so that
            // the ridges do not run in parallel.
            const float bumps = GetBumps(x * range.peaksPerUnit, 17.0f * i + 3, 7);
            // Under the sun `valley` is 1, which takes off the whole dip and leaves 40% of the
            // roughness. The nearest range then stands at 0.05 - 0.055, just below the shore
            // before its bumps.
            fRidges[i] = range.height - range.dip * valley + range.roughness * bumps * (1 - 0.6f * valley);
        }
        // The bank rises toward both edges of the picture, more on the left, where it reaches
        // about -0.23 before its bumps.
        fBank = -0.43f + 0.2f * Fade(x, 0.42f) + 0.11f * Fade(x - kWidth, 0.24f) + 0.02f * GetBumps(x * 9, 71, 6);
    }

    Radiance Paint(float y) const {
        const Radiance distance = y >= 0 ? PaintDistance(y) : PaintLake(-y);
        // Bank and pines share one foreground colour, so the larger cover counts. Blending them
        // one after the other would darken the seams where both cover a pixel in part.
        const float cover = std::max(Cover(fBank - y), CoverByPines(y));
        return cover > 0 ? Mix(distance, PaintForeground(y), cover) : distance;
    }

private:
    /// How much of a pixel a shape hides, when the pixel's centre lies that deep within it.
    float Cover(float depth) const { return Ease(-fPixelSize, fPixelSize, depth); }

    Radiance PaintDistance(float y) const {
        // The sky is costly and is skipped where the farthest range hides it fully. The black put
        // in its place vanishes, as the first blend then has opacity 1.
        Radiance color = Cover(fRidges[0] - y) < 1 ? PaintSky(fX, y) : Radiance{};
        for (std::size_t i = 0; i < std::size(kRanges); ++i) {
            const float depth = fRidges[i] - y;
            if (Cover(depth) == 0) continue;
            // Brightens a range by up to 1.7 times from its ridge down to 0.08 below it, so that
            // it stands out from the next one in front.
            const float mist = 1 + 0.7f * Ease(0, 0.08f, depth);
            color = Mix(color, kRanges[i].color * mist + GetGlow(fX, y) * kRanges[i].haze, Cover(depth));
        }
        return color;
    }

    Radiance PaintLake(float below) const {
        const float depth = 1 / (below + 0.07f);
        const float ripple = GetBumps((fX - 0.75f) * depth * 3, depth * 26, 3);
        // Ripples shift the mirrored height, by more the farther the water is from the shore. The
        // limit at 0 keeps the reflection from looking below the shore line.
        const float mirrored = std::max(below + ripple * (0.004f + 0.11f * below), 0.0f);
        // The reflection weakens toward the viewer, from 0.66 at the shore to 0.26 at the bottom
        // edge, where `below` is 0.4.
        const Radiance water = PaintDistance(mirrored) * (0.16f + 0.5f * Fade(below, 0.2f));

        // The sun's path on the water widens as it comes nearer, from a reach of 0.03 at the shore
        // to 0.11 at the bottom edge.
        const float path = Square(Fade(fX - kSunX, 0.03f + 0.2f * below)) * Ease(0.02f, 0.12f, below);
        return water + Radiance{0.004f, 0.009f, 0.014f} + Radiance{5, 2.6f, 0.7f} * (path * Ease(0.1f, 0.6f, ripple));
    }

    float CoverByPines(float y) const {
        float cover = 0;
        for (const Pine& pine : kPines) {
            const float down = pine.top - y;
            const float aside = std::abs(fX - pine.x);
            // Skips the noise where the tree cannot be. A crown stays within 0.27 of `down` to
            // each side and ends before these limits, so only the trunk is cut, at 1.2 heights.
            if (down < 0 || aside > 0.3f * pine.height || down > pine.height * 1.2f) continue;

            // Boughs droop as they leave the trunk.
            const float along = (down - 0.55f * aside) / pine.height;
            // The added 5 reads other noise right of the trunk, so that a tree is not symmetric.
            const float boughs = GetBumps(along * 30, pine.x * 90 + (fX < pine.x ? 0 : 5), 2);
            const float needles = GetBumps(fX * 260, y * 170, 2);
            const float crown = down * (0.135f + 0.1f * boughs + 0.035f * needles) * Ease(0.92f, 0.8f, along);
            // The thin trunk takes over where the crown is narrower, above all below the lowest
            // boughs, where the crown has faded to 0.
            cover = std::max(cover, Cover(std::max(crown, 0.011f * down) - aside));
        }
        return cover;
    }

    Radiance PaintForeground(float y) const {
        const float leaves = Ease(-0.4f, 0.7f, GetBumps(fX * 55, y * 80, 3));
        const Radiance shade = Mix({0.0045f, 0.0065f, 0.005f}, {0.011f, 0.016f, 0.008f}, leaves);
        const float rim = Fade(fBank - y, 0.018f) * leaves;
        return shade + Radiance{0.03f, 0.018f, 0.004f} * rim;
    }

    float fX;
    float fPixelSize;
    float fRidges[std::size(kRanges)];
    float fBank;
};

}  // namespace

FloatMap RenderSampleScene(int width, int height) {
    const float pixelSize = 1.0f / height;
    std::vector<Column> columns;
    for (int x = 0; x < width; ++x) {
        // Samples at pixel centres, hence the half. Any width spans the same 1.5 units.
        columns.emplace_back((x + 0.5f) * kWidth / width, pixelSize);
    }

    FloatMap scene{width, height, {}};
    scene.pixels.reserve(columns.size() * height);
    for (int y = 0; y < height; ++y) {
        for (const Column& column : columns) {
            // Rows go from the top down, while y points up. At a height of 600, row 359 is the
            // last above the shore and row 360 the first in the lake.
            scene.pixels.push_back(column.Paint(kSkyHeight - (y + 0.5f) * pixelSize));
        }
    }
    return scene;
}

std::vector<Exposure> PhotographBracket(const FloatMap& scene, const Camera& camera) {
    std::vector<Exposure> bracket;
    // The shortest time keeps the sun's disc below white: its red of 58 times 1/64 is about 0.91.
    for (const double seconds : kSampleTimes) {
        bracket.push_back(camera.Photograph(scene, seconds));
    }
    return bracket;
}

}  // namespace StandIn
