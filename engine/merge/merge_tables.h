#pragma once

#include "engine/merge/identity.h"
#include "engine/response/exposure_profile.h"
#include "engine/response/response_polynomial.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Project {

/// An image has no say in a pixel unless one of its channels weighs more than this.
inline constexpr float kNegligibleWeight = 0.0001f;

/// The entry of the tables for a sample: its level, and white for a deep level beyond the host's range.
constexpr unsigned GetTableEntry(std::uint8_t sample) {
    return sample;
}

constexpr unsigned GetTableEntry(std::uint16_t sample) {
    return std::min<unsigned>(sample, kMaxDeepLevel);
}

/// What a sample of one image contributes to the merge.
struct WeightedRadiance {
    float weight;
    float radiance;
};

/// What a sample of the ghost reference tells about the samples of the other images.
struct ReferenceRadiance {
    /// Of the level, within the reference's usable range.
    float position;
    float radiance;
};

/// All that the merge needs to know of a level, worked out for each level of each image. The tables hold for one
/// curve, one set of images, one ghost reference and one depth.
class PMergeTables {
public:
    /// `images` run from the brightest to the darkest, and `reference` is an index into them.
    PMergeTables(const PResponsePolynomial& curve, std::span<const ExposureProfile> images,
                 std::optional<int> reference, SampleDepth depth);

    SampleDepth GetDepth() const { return fDepth; }
    std::optional<int> GetReference() const { return fReference; }

    /// Indexed by level, as is the reference's table.
    std::span<const WeightedRadiance> GetImageTable(std::size_t image) const { return fImageTables[image]; }
    std::span<const ReferenceRadiance> GetReferenceTable() const { return fReferenceTable; }
    /// Tells these tables from any others.
    std::uint64_t GetIdentity() const { return fIdentity.Get(); }

private:
    SampleDepth fDepth;
    std::optional<int> fReference;
    std::vector<std::vector<WeightedRadiance>> fImageTables;
    std::vector<ReferenceRadiance> fReferenceTable;
    PIdentity fIdentity;
};

}  // namespace Project
