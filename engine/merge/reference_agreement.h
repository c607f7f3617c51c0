#pragma once

#include "engine/merge/merge_tables.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <span>
#include <vector>

namespace Project {

/// Between what ratios of its radiance to the reference's an image that shows the same scene lies.
struct AgreementRange {
    float least;
    float greatest;
};

/// What the other images of a bracket show where the ghost reference shows each of its levels, measured over the
/// pictures being merged. A fitted response is least sure at the ends of the levels, where a still scene can lie some
/// stops from what the curve makes of the reference's sample; the reference's noise widens every level by a few more.
/// Measured thus, an image disagrees with the reference only where it shows what it shows nowhere else beside that
/// level, which is what something that moved does.
class PReferenceAgreement {
public:
    /// `images` are those that the tables were made for. Empty when the tables have no reference.
    PReferenceAgreement(const PMergeTables& tables, std::span<const Orvix::CBasicPixmap* const> images);

    /// Indexed as the reference's table, by the reference's level. Empty for the reference itself.
    std::span<const AgreementRange> GetRanges(std::size_t image) const { return fRanges[image]; }

private:
    std::vector<std::vector<AgreementRange>> fRanges;
};

}  // namespace Project
