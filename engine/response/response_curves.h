#pragma once

#include "engine/merge/merge_tables.h"
#include "engine/merge/radiance_merge.h"
#include "engine/merge/reference_agreement.h"
#include "engine/progress/incremental_progress.h"
#include "engine/response/exposure_profile.h"
#include "engine/response/response_polynomial.h"
#include "engine/sources/merge_plugin.h"

#include <optional>
#include <vector>

namespace Project {

/// Estimates the camera's response from the sources in use, and merges them into radiance by it.
/// The merge document owns it, and makes a new one when the sources or their exposure values change.
class PResponseCurves {
public:
    /// The longer side of the copies that the sources are sampled from, at most.
    static constexpr int kSamplingSize = 512;
    /// How often one merge increments its progress.
    static constexpr int kStepsPerMerge = 10;

    // What stands for the ghost reference in place of a source index.
    static constexpr int kNoReference = -1;
    static constexpr int kAutomaticReference = -2;

    /// Keeps nothing of the copies, which are all of one size. Every source starts out active, and there is no curve.
    PResponseCurves(IMergePlugin& plugin, const SourcePixmaps& samplingCopies);

    /// Makes the sources active whose records are marked as used. The curve stays as it is.
    void UpdateActiveImages();
    /// Shows progress from now until the end of the next merge.
    void StartProgress(ProgressStyle style);

    /// Fits a curve and blends the stored one into it. A fit that fails gives way to the stored curve, or to x squared.
    void SelectAutoCurve();
    /// The stored curve becomes the current one, unchecked. A coefficient's index is its power.
    void SetStoredCoefficients(std::vector<float> coefficients);
    /// Stores x to the power of `exponent`.
    void SetFromSingleValue(float exponent);
    const PResponsePolynomial& GetCurve() const { return fCurve; }
    const std::vector<float>& GetCoefficients() const { return fCurve.GetCoefficients(); }

    /// The source that ghost removal trusts, or kNoReference.
    int GetReferenceImage() const;
    /// Answers as GetReferenceImage, since it takes three active images to have a reference, and it must be one of
    /// them. Any number that is neither a source nor kNoReference chooses the best-exposed image.
    int SetReferenceImage(int source);

    /// Fills the colour planes of `radiance`, which has 32-bit samples, from the active ones of `sources`, which have
    /// 8-bit or 16-bit samples, its width, and its rows and, where the picture has them, kMergeReach rows more on
    /// either side, as their bounds place them. Without a `progress` it advances the one that was started, if any. A
    /// cancel leaves `radiance` partly written.
    ///
    /// Ghost removal judges the sources by what `copies`, whole pictures of all of them at any size and depth, show
    /// where the reference shows each level. That is measured once and kept until the curve, the sources in use or the
    /// reference change, so that every band of an image merged band by band, and the preview of it, is judged alike.
    void Merge(const SourcePixmaps& sources, const SourcePixmaps& copies, Orvix::CBasicPixmap& radiance,
               PIncrementalProgress* progress = nullptr);
    /// Merges `sources` as whole pictures, from which a new measure for ghost removal is taken when none is kept.
    void Merge(const SourcePixmaps& sources, Orvix::CBasicPixmap& radiance, PIncrementalProgress* progress = nullptr) {
        Merge(sources, sources, radiance, progress);
    }

private:
    void SetCurve(PResponsePolynomial curve);
    std::optional<int> FindActiveImage(int source) const;
    std::optional<int> ChooseReference(int source) const;
    void ForgetTables();
    const PMergeTables& PrepareMergeTables(SampleDepth depth);
    const PReferenceAgreement& PrepareAgreement(const SourcePixmaps& copies);
    std::vector<const Orvix::CBasicPixmap*> SelectActive(const SourcePixmaps& sources) const;

    IMergePlugin& fPlugin;
    std::vector<ExposureProfile> fAll;
    std::vector<ExposureProfile> fActive;
    /// An index into fActive.
    std::optional<int> fReference;
    PResponsePolynomial fCurve;
    PResponsePolynomial fStoredCurve;
    /// These three are emptied by every change of the curve, the active images or the reference. The tables and the
    /// agreement hold for the depth of the last merge; the measure, for every depth.
    std::optional<PMergeTables> fTables;
    std::optional<MeasuredAgreement> fMeasured;
    std::optional<PReferenceAgreement> fAgreement;
    std::optional<PIncrementalProgress> fProgress;
    PGhostWork fGhostWork;
};

}  // namespace Project
