#include "tests/engine/merge/plain_merge.h"

#include <algorithm>
#include <cmath>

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
    const auto square = [](float value) { return value * value; };
    for (int c = 0; c < fChannels; ++c) {
        if (trusted[c] <= 0) return 1;
    }
    if (*std::max_element(position.begin(), position.begin() + fChannels) > 1) {
        // Clipped: only the brightest channel bounds the radiance, from below.
        const float brightest = *std::max_element(radiance.begin(), radiance.begin() + fChannels);
        const float trustedBrightest = *std::max_element(trusted.begin(), trusted.begin() + fChannels);
        const float d = std::max(1 - brightest / trustedBrightest, 0.1f);
        return 0.0256f / (0.0256f + square(d));
    }
    float y = fChannels == 3 ? 0.3f * position[0] + 0.59f * position[1] + 0.11f * position[2] : position[0];
    y = std::max(y, 0.0f);
    const float sigma = y > 0.85f ? (y - 0.85f) * 0.68f + 0.058f : (1 - y) * 0.12f + 0.04f;
    float d = 0;
    for (int c = 0; c < fChannels; ++c) {
        const float ratio = radiance[c] / trusted[c];
        const auto [least, greatest] = ranges[c];
        d = std::max({d, ratio / greatest - 1, (least - ratio) / std::max(least, 1e-30f)});
    }
    return square(sigma) / (square(sigma) + square(d));
}

PlainMerge::Pixel PlainMerge::Merge(const std::vector<Levels>& levels, const PReferenceAgreement& agreement) const {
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
    for (int k = 0; k < std::ssize(fImages); ++k) {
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
            const float g = GhostFactor(position, trusted, radiance, ranges);
            // In its deepest shadows an unclipped reference's own sample takes what the others lose.
            const float brightest = *std::max_element(position.begin(), position.begin() + fChannels);
            if (brightest < 0.02f) {
                for (int c = 0; c < fChannels; ++c)
                    lost[c] += w[c] * (1 - g);
            }
            w = {w[0] * g, w[1] * g, w[2] * g};
            maxW *= g;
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
