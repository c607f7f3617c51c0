#pragma once

#include "engine/merge/identity.h"
#include "engine/merge/merge_tables.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Project {

/// How far noise takes an 8-bit level of the reference either way, with room to spare: a sample at 3 may as well have
/// been 0 or 6, and now and then 11. Where every other image disagrees with it, the reference's own sample is taken,
/// so its noise must not pass for a ghost; a background some stops brighter lies farther off still.
inline constexpr int kNoiseLevels = 8;

/// An image tells the scene's radiance where its sample weighs at least this share of its heaviest level.
inline constexpr float kWellExposedShare = 0.25f;

/// Between what ratios of its radiance to the reference's an image that shows the same scene lies.
struct AgreementRange {
    float least;
    float greatest;
};

/// A span of ratios beyond this tells nothing but that the curve gives no light at one end.
inline constexpr float kUntoldSpan = 1e30f;
/// In AgreementLevel::spanSteps, a half whose span tells nothing.
inline constexpr std::uint32_t kUntoldSpanSteps = 0x7fff;

/// An AgreementRange and the median, side by side, so that one load of four floats reads all of them with the steps
/// that a shift of the light is counted in: in the lower half of `spanSteps` the sixty-fourths of a stop from the
/// median up to the greatest ratio, in the upper half those down to the least, each at least 0 and counted as
/// GetSixtyFourthsOfAStop counts them, or kUntoldSpanSteps where the span is kUntoldSpan or wider, and down where the
/// least ratio is 0.
struct AgreementLevel {
    float least;
    float greatest;
    float median;
    std::uint32_t spanSteps;
};

/// The radiances between which an image's sample surely agrees with the reference's at a level: its ratio to the
/// reference's radiance lies within the AgreementRange however a division rounds. Lowest above highest where that is
/// not told so, as where the reference is clipped.
struct AgreedRadiances {
    float lowest;
    float highest;
};

/// What the pictures show of one image against the reference, by the reference's 8-bit level, before its noise is
/// allowed for: the range of the ratios, and their median, which is 0 where a level is not known.
struct MeasuredLevels {
    std::array<AgreementRange, kLevelCount> ranges;
    std::array<float, kLevelCount> medians;
};

/// The image beside `image` on the way to the reference `reference`, which is the reference itself where the two lie
/// side by side; the images run from the brightest to the darkest.
inline int GetNeighbour(int image, int reference) {
    return image < reference ? image + 1 : image - 1;
}

/// Indexed as the images; each empty for the reference, and all empty as a whole without one.
struct MeasuredAgreement {
    /// What each image shows where the reference shows each of its levels.
    std::vector<MeasuredLevels> byReference;
    /// What each image shows, where it shows the pixel well, against its neighbour by the neighbour's levels where
    /// the neighbour shows it well; empty where the neighbour is the reference.
    std::vector<MeasuredLevels> byNeighbour;
};

/// What the other images of a bracket show where the ghost reference shows each of its levels, measured over the
/// pictures being merged. A fitted response is least sure at the ends of the levels, where a still scene can lie some
/// stops from what the curve makes of the reference's sample; the reference's noise widens every level by a few more.
/// Measured thus, an image disagrees with the reference only where it shows what it shows nowhere else beside that
/// level, which is what something that moved does.
class PReferenceAgreement {
public:
    /// Measures `images`, which are those that the tables were made for, at the tables' depth. Empty when the tables
    /// have no reference. The pictures of one scene measure alike whatever their size or depth, so one measure serves
    /// every part of an image that is merged a part at a time.
    static MeasuredAgreement Measure(const PMergeTables& tables, std::span<const Orvix::CBasicPixmap* const> images);

    /// For the levels of `tables`, which are those that `measured` was measured for, at any depth.
    PReferenceAgreement(const PMergeTables& tables, const MeasuredAgreement& measured);
    /// Measures `images` whole, as Measure.
    PReferenceAgreement(const PMergeTables& tables, std::span<const Orvix::CBasicPixmap* const> images)
        : PReferenceAgreement(tables, Measure(tables, images)) {}

    /// Indexed as the reference's table, by the reference's level. Empty for the reference itself.
    std::span<const AgreementRange> GetRanges(std::size_t image) const { return fRanges[image]; }
    /// The median ratio that a still scene shows at each level, as measured, where a level is known; 0 elsewhere.
    /// Indexed as GetRanges.
    std::span<const float> GetMedians(std::size_t image) const { return fMedians[image]; }
    /// The ranges and medians together, indexed as they are.
    std::span<const AgreementLevel> GetLevels(std::size_t image) const { return fLevels[image]; }
    /// Indexed as GetRanges.
    std::span<const AgreedRadiances> GetAgreedRadiances(std::size_t image) const { return fAgreedRadiances[image]; }
    /// Tells this agreement from any other.
    std::uint64_t GetIdentity() const { return fIdentity.Get(); }

    /// Between what ratios of its radiance to its neighbour's, as GetNeighbour names it, an image lies where both show
    /// a still scene well, and their median, 0 where a level is not known; indexed as the neighbour's table, by the
    /// neighbour's level. Empty where the neighbour is the reference.
    std::span<const AgreementLevel> GetNeighbourLevels(std::size_t image) const { return fNeighbourLevels[image]; }

private:
    std::vector<std::vector<AgreementRange>> fRanges;
    std::vector<std::vector<float>> fMedians;
    std::vector<std::vector<AgreementLevel>> fNeighbourLevels;
    std::vector<std::vector<AgreementLevel>> fLevels;
    std::vector<std::vector<AgreedRadiances>> fAgreedRadiances;
    PIdentity fIdentity;
};

}  // namespace Project
