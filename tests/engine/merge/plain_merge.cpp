#include "tests/engine/merge/plain_merge.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace Project {

PlainMerge::PlainMerge(std::vector<float> curve, std::vector<ExposureProfile> images, int reference, int bits,
                       int channels)
    : fCurve(std::move(curve)),
      fImages(std::move(images)),
      fReference(reference),
      fDeep(bits == 16),
      fChannels(channels),
      fLevels(256) {
    std::array<float, 256> slopes{};
    int m = 19;
    for (int v = 255; v >= 19; --v) {
        const float x = (v + 0.5f) / 256;
        if (Value(x) <= 0 || Slope(x) <= 0) {
            m = std::min(v + 1, 255);
            break;
        }
        slopes[v] = Slope(x);
    }
    const float r = Value((m + 0.5f) / 256) / ((m + 0.5f) / 256);
    std::fill_n(slopes.begin(), m + 1, r);
    for (int v = 0; v < 256; ++v) {
        fLevels[v] = v >= m ? Value((v + 0.5f) / 256) : r * (v + 0.5f) / 256;
    }

    for (int k = 0; k < std::ssize(fImages); ++k) {
        fFactors.push_back(std::pow(2.0f, -fImages[k].exposureValue));
        fWeights.push_back(MakeWeights(k, slopes));
    }

    if (fDeep) {
        constexpr float kStep = 3.0516647e-5f;
        fLevels.resize(32769);
        for (int j = 0; j <= 32768; ++j) {
            fLevels[j] = j >= 128 * m ? Value((j + 0.5f) * kStep) : r * (j + 0.5f) * kStep;
        }
    }
}

float PlainMerge::Value(float x) const {
    float value = fCurve.back();
    for (auto m = std::ssize(fCurve) - 2; m >= 0; --m) {
        value = x * value + fCurve[m];
    }
    return value;
}

float PlainMerge::Slope(float x) const {
    float slope = (fCurve.size() - 1) * fCurve.back();
    for (auto m = std::ssize(fCurve) - 2; m >= 1; --m) {
        slope = x * slope + m * fCurve[m];
    }
    return slope;
}

std::array<float, 256> PlainMerge::MakeWeights(int k, const std::array<float, 256>& slopes) const {
    const auto [lo, hi] = fImages[k].usable;
    const float threshold = k > 0 ? fFactors[k - 1] * fLevels[std::max(0, fImages[k - 1].usable.high - 12)] : 0;
    int b = 25;
    while (b > lo && fFactors[k] * fLevels[b + 12] >= threshold) {
        --b;
    }
    b = k == fReference ? lo : std::max(b, lo);
    const int mid = (hi + b) / 2;

    std::array<float, 256> weights{};
    for (int v = 255; v >= 0; --v) {
        float w = fLevels[v] / slopes[v];
        if (v <= 25 && w > 0.95f * weights[v + 1]) w = 0.95f * weights[v + 1];
        if (w < 0.000105f) w = 0.000105f;
        if (!(k == 0 && v <= mid) && !(k == std::ssize(fImages) - 1 && v >= mid)) {
            const float u = 2 * (static_cast<float>(v - b) / (hi - b)) - 1;
            const float u4 = (u * u) * (u * u);
            w *= 1 - u4 * u4 * u4;
            if (w < 0) w = 0;
        }
        weights[v] = w;
    }
    if (k == fReference) {
        // Where it is clipped, the reference keeps a tenth of its largest weight.
        const float clipped = std::max(0.000105f, 0.1f * *std::max_element(weights.begin(), weights.end()));
        for (int v = hi; v < 256; ++v) {
            weights[v] = std::max(weights[v], clipped);
        }
    }
    return weights;
}

float PlainMerge::GhostFactor(const Radiance& position, const Radiance& trusted, const Radiance& radiance,
                              const std::array<AgreementRange, 3>& ranges) const {
    for (int c = 0; c < fChannels; ++c) {
        if (trusted[c] <= 0) return 1;
    }
    if (*std::max_element(position.begin(), position.begin() + fChannels) > 1) {
        // Clipped: only the brightest channel bounds the radiance, from below.
        const float brightest = *std::max_element(radiance.begin(), radiance.begin() + fChannels);
        const float trustedBrightest = *std::max_element(trusted.begin(), trusted.begin() + fChannels);
        return Tolerate(position, 1 - brightest / trustedBrightest);
    }
    float d = 0;
    for (int c = 0; c < fChannels; ++c) {
        const float ratio = radiance[c] / trusted[c];
        const auto [least, greatest] = ranges[c];
        d = std::max({d, ratio / greatest - 1, (least - ratio) / std::max(least, 1e-30f)});
    }
    return Tolerate(position, d);
}

float PlainMerge::Tolerate(const Radiance& position, float d) const {
    const auto square = [](float value) { return value * value; };
    if (*std::max_element(position.begin(), position.begin() + fChannels) > 1) {
        d = std::max(d, 0.1f);
        return 0.0256f / (0.0256f + square(d));
    }
    float y = fChannels == 3 ? 0.3f * position[0] + 0.59f * position[1] + 0.11f * position[2] : position[0];
    y = std::max(y, 0.0f);
    const float sigma = y > 0.85f ? (y - 0.85f) * 0.68f + 0.058f : (1 - y) * 0.12f + 0.04f;
    return square(sigma) / (square(sigma) + square(d));
}

/// Across an edge, image k agrees where its sample lies between what the reference allows at the pixel and at the
/// neighbours that differ from it by more than eight levels, and the reference's sample between what image k shows at
/// the pixel and at its own such neighbours.
std::optional<float> PlainMerge::EdgeDeviation(const std::vector<std::vector<Levels>>& pixels, int width, int p, int k,
                                               const PReferenceAgreement& agreement) const {
    const float inf = std::numeric_limits<float>::infinity();
    const int height = static_cast<int>(pixels.size()) / width;
    const int noise = fDeep ? 8 * 128 : 8;
    const int half = fDeep ? 16384 : 128;
    const auto levelOf = [&](int q, int image, int c) { return std::min(pixels[q][image][c], 32768); };
    const auto allow = [&](int q, int c) -> std::pair<float, float> {
        const int level = levelOf(q, fReference, c);
        const auto [lo, hi] = fImages[fReference].usable;
        const float trusted = fLevels[std::max(level, fDeep ? lo * 128 : lo)] * fFactors[fReference];
        if (!(trusted > 0)) return {0, inf};
        const auto [least, greatest] = agreement.GetRanges(k)[level];
        const bool clipped = (fDeep ? level >> 7 : level) > hi;
        return {trusted * least, clipped ? inf : trusted * greatest};
    };
    const auto show = [&](int q, int c) -> std::pair<float, float> {
        const int level = levelOf(q, k, c);
        const float r = fLevels[level] * fFactors[k];
        if (fWeights[k][fDeep ? std::min(level >> 7, 255) : level] > 0.0001f) return {r, r};
        return level < half ? std::pair{0.0f, r} : std::pair{r, inf};
    };
    const auto differs = [&](int q, int image) {
        for (int c = 0; c < fChannels; ++c) {
            if (std::abs(levelOf(q, image, c) - levelOf(p, image, c)) > noise) return true;
        }
        return false;
    };
    const auto apart = [](float value, std::pair<float, float> span) {
        if (value < span.first) return (span.first - value) / span.first;
        if (value > span.second) return value / span.second - 1;
        return 0.0f;
    };

    bool referenceEdge = false;
    bool imageEdge = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int q = std::clamp(p / width + dy, 0, height - 1) * width + std::clamp(p % width + dx, 0, width - 1);
            referenceEdge = referenceEdge || differs(q, fReference);
            imageEdge = imageEdge || differs(q, k);
        }
    }
    // Without an edge in both, the pixel is judged by its own samples alone.
    if (!referenceEdge || !imageEdge) return std::nullopt;

    float d = 0;
    for (int c = 0; c < fChannels; ++c) {
        std::pair<float, float> allowed = allow(p, c);
        const float own = fLevels[levelOf(p, k, c)] * fFactors[k];
        std::pair<float, float> shown{own, own};
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = std::clamp(p % width + dx, 0, width - 1);
                const int y = std::clamp(p / width + dy, 0, height - 1);
                const int q = y * width + x;
                if (differs(q, fReference)) {
                    allowed = {std::min(allowed.first, allow(q, c).first),
                               std::max(allowed.second, allow(q, c).second)};
                }
                if (differs(q, k)) {
                    shown = {std::min(shown.first, show(q, c).first), std::max(shown.second, show(q, c).second)};
                }
            }
        }
        const std::pair<float, float> atPixel = allow(p, c);
        // The two spans meet unless one lies wholly beyond the other.
        const float beside = shown.second < atPixel.first   ? apart(shown.second, atPixel)
                             : shown.first > atPixel.second ? apart(shown.first, atPixel)
                                                            : 0.0f;
        d = std::max({d, apart(own, allowed), beside});
    }
    return d;
}

/// How far image k's luminance at pixel q lies from what a still scene shows where the reference shows its levels, by
/// the measured median ratio, as a share in sixty-fourths of the way to the end of the span that the agreement allows
/// that way, stops being read from a float's bits in sixty-fourths. Below its usable levels the reference counts only
/// light beyond a stop under its greatest ratio, and where it is clipped only a brightest channel short of its own,
/// each with a span of a stop, for which no median need be known. Where the span down is untold, a darker shift tells
/// nothing; a brighter one counts for the image beside the reference by its span, and for one farther off only beyond
/// the greatest ratio, with a span of a stop. 0 where nothing tells.
int PlainMerge::SpanShare(const std::vector<std::vector<Levels>>& pixels, int q, int k,
                          const PReferenceAgreement& agreement) const {
    const auto [lo, hi] = fImages[fReference].usable;
    Radiance trusted{}, position{}, radiance{}, expected{}, bound{};
    float up = 1, down = 1, weight = -1, smallestMedian = std::numeric_limits<float>::infinity();
    bool lit = true;
    for (int c = 0; c < fChannels; ++c) {
        const int level = std::min(pixels[q][fReference][c], 32768);
        trusted[c] = fLevels[std::max(level, fDeep ? lo * 128 : lo)] * fFactors[fReference];
        position[c] = static_cast<float>((fDeep ? level >> 7 : level) - lo) / (hi - lo);
        lit = lit && trusted[c] > 0;
        const float median = agreement.GetMedians(k)[level];
        const auto [least, greatest] = agreement.GetRanges(k)[level];
        smallestMedian = std::min(smallestMedian, median);
        expected[c] = trusted[c] * median;
        bound[c] = trusted[c] * greatest;
        const float upward = greatest / median;
        const float downward = least > 0 ? median / std::max(least, 1e-30f) : 1e30f;
        if (!(up >= upward)) up = upward;
        if (!(down >= downward)) down = downward;
        const int own = std::min(pixels[q][k][c], 32768);
        radiance[c] = fLevels[own] * fFactors[k];
        weight = std::max(weight, fWeights[k][fDeep ? std::min(own >> 7, 255) : own]);
    }
    const auto luminance = [&](const Radiance& r) {
        return fChannels == 3 ? 0.3f * r[0] + 0.59f * r[1] + 0.11f * r[2] : r[0];
    };
    const float highest = *std::max_element(position.begin(), position.begin() + fChannels);
    float shift = luminance(radiance) / luminance(expected);
    if (highest < 0) {
        up = down = 2;
        shift = luminance(radiance) * 2 / luminance(bound);
        if (!(shift >= 1)) shift = 1;
    }
    // Where the span down is untold, an image beyond the one beside the reference counts only light beyond the
    // greatest ratio.
    const int n = k < fReference ? k + 1 : k - 1;
    if (highest >= 0 && highest <= 1 && !(down < 1e30f) && n != fReference) {
        up = down = 2;
        shift = luminance(radiance) / luminance(bound);
        if (!(shift >= 1)) shift = 1;
    }
    if (highest > 1) {
        up = down = 2;
        shift = *std::max_element(radiance.begin(), radiance.begin() + fChannels) /
                *std::max_element(trusted.begin(), trusted.begin() + fChannels);
        if (!(shift <= 1)) shift = 1;
    }
    const auto steps = [](float value) {
        return static_cast<int>(std::bit_cast<std::uint32_t>(value) >> 17) - 127 * 64;
    };
    const bool brighter = steps(shift) > 0;
    const bool told = lit && weight > 0.0001f && (smallestMedian > 0 || highest > 1) && shift > 0 && shift < 1e30f &&
                      (brighter ? up : down) < 1e30f;
    if (!told) return 0;
    const int span = steps(brighter ? up : down);
    // A share counts for at most five times half the span, either way.
    int share = span > 0 ? static_cast<int>(static_cast<float>(steps(shift)) * 64.0f / static_cast<float>(span)) : 0;
    share = std::clamp(share, -160, 160);
    // Above the knee of the reference's usable levels, and short of its clip, a share within the span counts nothing.
    if (highest <= 1 && luminance(position) > 0.85f && std::abs(share) < 64) share = 0;

    // Where the reference's noise leaves the scene's darkness open, the image beside k on the way to the reference
    // tells it, where both show the pixel at a quarter of their heaviest weights or more: measured between the two by
    // the neighbour's levels, and against the reference by the medians of both, k must be darker than it leads one to
    // expect; then the lesser of its share of the pair's span down to their least ratio and its stops counts, where it
    // finds k darker than the reference does.
    bool open = false;
    for (int c = 0; c < fChannels; ++c) {
        open = open || !(agreement.GetRanges(k)[std::min(pixels[q][fReference][c], 32768)].least > 0);
    }
    if (n == fReference || !open) return share;
    Radiance byPair{}, byReference{};
    float besideWeight = -1, pairSpan = 1;
    bool known = true;
    for (int c = 0; c < fChannels; ++c) {
        const int level = std::min(pixels[q][fReference][c], 32768);
        const int own = std::min(pixels[q][n][c], 32768);
        const float beside = fLevels[own] * fFactors[n];
        const float pairMedian = agreement.GetNeighbourLevels(k)[own].median;
        const float median = agreement.GetMedians(n)[level];
        known = known && pairMedian > 0 && median > 0;
        byPair[c] = beside * pairMedian;
        byReference[c] = beside * agreement.GetMedians(k)[level] / median;
        const float downward = pairMedian / std::max(agreement.GetNeighbourLevels(k)[own].least, 1e-30f);
        if (!(pairSpan >= downward)) pairSpan = downward;
        besideWeight = std::max(besideWeight, fWeights[n][fDeep ? std::min(own >> 7, 255) : own]);
    }
    const auto heaviest = [&](int image) { return *std::max_element(fWeights[image].begin(), fWeights[image].end()); };
    if (!known || weight < 0.25f * heaviest(k) || besideWeight < 0.25f * heaviest(n)) return share;
    const float pairShift = luminance(radiance) / luminance(byPair);
    const float referenceShift = luminance(radiance) / luminance(byReference);
    const int spanSteps = steps(pairSpan);
    if (!(pairShift > 0 && pairShift < 1 && referenceShift > 0 && referenceShift < 1 && pairSpan < 1e30f) ||
        spanSteps <= 0)
        return share;
    const int byPairShare =
        static_cast<int>(static_cast<float>(steps(pairShift)) * 64.0f / static_cast<float>(spanSteps));
    const int darker = std::max({byPairShare, steps(referenceShift), -160});
    return darker < std::min(share, -share) ? darker : share;
}

/// Image k shows a ghost at pixel p where, within two pixels of it, there is a pixel over whose 5 x 5 square, as far as
/// it lies within the picture, the span shares average more than half of the span either way.
bool PlainMerge::IsGhost(const std::vector<std::vector<Levels>>& pixels, int width, int p, int k,
                         const PReferenceAgreement& agreement) const {
    const int height = static_cast<int>(pixels.size()) / width;
    const int x = p % width;
    const int y = p / width;
    for (int cy = std::max(y - 2, 0); cy <= std::min(y + 2, height - 1); ++cy) {
        for (int cx = std::max(x - 2, 0); cx <= std::min(x + 2, width - 1); ++cx) {
            int sum = 0;
            int area = 0;
            for (int qy = std::max(cy - 2, 0); qy <= std::min(cy + 2, height - 1); ++qy) {
                for (int qx = std::max(cx - 2, 0); qx <= std::min(cx + 2, width - 1); ++qx) {
                    ++area;
                    sum += SpanShare(pixels, qy * width + qx, k, agreement);
                }
            }
            if (std::abs(sum) > 32 * area) return true;
        }
    }
    return false;
}

PlainMerge::Pixel PlainMerge::Merge(const std::vector<std::vector<Levels>>& pixels, int width, int p,
                                    const PReferenceAgreement& agreement) const {
    const std::vector<Levels>& levels = pixels[p];
    const auto levelOf = [&](int k, int c) { return std::min(levels[k][c], 32768); };
    Radiance position{}, trusted{};
    for (int c = 0; fReference >= 0 && c < fChannels; ++c) {
        const int level = levelOf(fReference, c);
        const auto [lo, hi] = fImages[fReference].usable;
        // Below its usable levels the reference is held to the radiance of its least usable level.
        trusted[c] = fLevels[std::max(level, fDeep ? lo * 128 : lo)] * fFactors[fReference];
        position[c] = static_cast<float>((fDeep ? level >> 7 : level) - lo) / (hi - lo);
    }

    Radiance sum{}, weightSum{}, fallback{}, lost{};
    bool contributed = false;
    // The reference last: where it is clipped in every channel and another image counts with at least the light that
    // clips it, its own sample counts for nothing.
    bool shownBrighter = false;
    std::vector<int> order;
    for (int k = 0; k < std::ssize(fImages); ++k) {
        if (k != fReference) order.push_back(k);
    }
    if (fReference >= 0) order.push_back(fReference);
    // Where the reference is clipped, the most light that another image whose sample counts shows.
    const auto luminance = [&](const Radiance& r) {
        return fChannels == 3 ? 0.3f * r[0] + 0.59f * r[1] + 0.11f * r[2] : r[0];
    };
    float brightestShown = 0;
    const bool referenceClipped =
        fReference >= 0 && *std::max_element(position.begin(), position.begin() + fChannels) > 1;
    for (int k = 0; referenceClipped && k < std::ssize(fImages); ++k) {
        Radiance radiance{};
        float maxW = -1;
        for (int c = 0; c < fChannels && k != fReference; ++c) {
            radiance[c] = fLevels[levelOf(k, c)] * fFactors[k];
            maxW = std::max(maxW, fWeights[k][fDeep ? std::min(levelOf(k, c) >> 7, 255) : levelOf(k, c)]);
        }
        if (maxW > 0.0001f) brightestShown = std::max(brightestShown, luminance(radiance));
    }
    for (const int k : order) {
        Radiance w{}, radiance{};
        float maxW = -1;
        int dominant = 0;
        for (int c = 0; c < fChannels; ++c) {
            const int level = levelOf(k, c);
            w[c] = fWeights[k][fDeep ? std::min(level >> 7, 255) : level];
            radiance[c] = fLevels[level] * fFactors[k];
            if (w[c] > maxW) {
                maxW = w[c];
                dominant = level;
            }
        }
        if (fReference >= 0 && k != fReference) {
            std::array<AgreementRange, 3> ranges{};
            for (int c = 0; c < fChannels; ++c) {
                ranges[c] = agreement.GetRanges(k)[levelOf(fReference, c)];
            }
            float g = GhostFactor(position, trusted, radiance, ranges);
            if (g < 1 && maxW > 0.0001f) {
                if (const std::optional d = EdgeDeviation(pixels, width, p, k, agreement)) {
                    g = std::max(g, Tolerate(position, *d));
                }
            }
            // A ghost gives all its weight up. Where the reference is clipped, only an image that shows less light
            // than clips it, or less than half the light of another, is one. Where the reference is not clipped, and in
            // its deepest shadows, the reference's own sample takes what the others lose.
            const float brightest = *std::max_element(position.begin(), position.begin() + fChannels);
            const float shown = *std::max_element(radiance.begin(), radiance.begin() + fChannels);
            const float clipping = *std::max_element(trusted.begin(), trusted.begin() + fChannels);
            const bool region = IsGhost(pixels, width, p, k, agreement);
            const bool ghost =
                region && (brightest <= 1 || 1 - shown / clipping > 0.1f || luminance(radiance) * 2 < brightestShown);
            if (ghost) g = 0;
            if ((ghost && brightest <= 1) || brightest < 0.02f) {
                for (int c = 0; c < fChannels; ++c)
                    lost[c] += w[c] * (1 - g);
            }
            w = {w[0] * g, w[1] * g, w[2] * g};
            maxW *= g;
            const float dimmest = *std::min_element(position.begin(), position.begin() + fChannels);
            if (dimmest > 1 && !(1 - shown / clipping > 0.1f) && maxW > 0.0001f) shownBrighter = true;
        }
        if (k == fReference && shownBrighter) {
            w = {};
            maxW = 0;
        }
        if (maxW > 0.0001f) {
            for (int c = 0; c < fChannels; ++c) {
                w[c] = std::max(w[c], 0.05f * maxW);
                sum[c] += radiance[c] * w[c];
                weightSum[c] += w[c];
            }
            contributed = true;
        }
        if (!contributed) {
            contributed = dominant <= (fDeep ? 16384 : 128);
            for (int c = 0; c < fChannels; ++c) {
                fallback[c] = contributed ? fallback[c] + 0.5f * radiance[c] : 0.5f * radiance[c];
            }
        }
    }

    if (const float most = std::ranges::max(lost); most > 0.0001f) {
        for (int c = 0; c < fChannels; ++c) {
            const float w = std::max(lost[c], 0.05f * most);
            sum[c] += fLevels[levelOf(fReference, c)] * fFactors[fReference] * w;
            weightSum[c] += w;
        }
    }
    if (!(std::ranges::max(weightSum) > 0.0001f)) {
        // With a reference, every other image shows a ghost here, and the reference what is there.
        if (fReference < 0) return {fallback, true};
        Radiance own{};
        for (int c = 0; c < fChannels; ++c) {
            own[c] = fLevels[levelOf(fReference, c)] * fFactors[fReference];
        }
        return {own, true};
    }
    return {{sum[0] / weightSum[0], sum[1] / weightSum[1], sum[2] / weightSum[2]}, false};
}

}  // namespace Project
