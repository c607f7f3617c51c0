#pragma once

#include "engine/merge/reference_agreement.h"
#include "engine/response/exposure_profile.h"

#include <array>
#include <optional>
#include <vector>

namespace Project {

/// The merge as it is defined, one pixel at a time and with no thought for speed. It shares no code with the engine,
/// which is measured against it.
class PlainMerge {
public:
    using Levels = std::array<int, 3>;
    using Radiance = std::array<float, 3>;

    struct Pixel {
        Radiance radiance;
        bool isFallback;
    };

    /// `reference` is -1 for none.
    PlainMerge(std::vector<float> curve, std::vector<ExposureProfile> images, int reference, int bits, int channels);

    /// Of pixel `p` of `pixels`, laid out in rows of `width`: from its levels and its neighbours' in each image, and
    /// the ranges in which the images agree with the reference.
    Pixel Merge(const std::vector<std::vector<Levels>>& pixels, int width, int p,
                const PReferenceAgreement& agreement) const;

private:
    float Value(float x) const;
    float Slope(float x) const;
    std::array<float, 256> MakeWeights(int k, const std::array<float, 256>& slopes) const;
    float GhostFactor(const Radiance& position, const Radiance& trusted, const Radiance& radiance,
                      const std::array<AgreementRange, 3>& ranges) const;
    float Tolerate(const Radiance& position, float d) const;
    int SpanShare(const std::vector<std::vector<Levels>>& pixels, int q, int k,
                  const PReferenceAgreement& agreement) const;
    bool IsGhost(const std::vector<std::vector<Levels>>& pixels, int width, int p, int k,
                 const PReferenceAgreement& agreement) const;
    std::optional<float> EdgeDeviation(const std::vector<std::vector<Levels>>& pixels, int width, int p, int k,
                                       const PReferenceAgreement& agreement) const;

    std::vector<float> fCurve;
    std::vector<ExposureProfile> fImages;
    int fReference;
    bool fDeep;
    int fChannels;
    std::vector<float> fFactors;
    std::vector<float> fLevels;
    std::vector<std::array<float, 256>> fWeights;
};

}  // namespace Project
