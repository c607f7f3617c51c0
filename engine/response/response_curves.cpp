/*
 * Measures and samples the copies of all sources once, at construction, and from then on works
 * with the subset in use. A curve is fitted to the active samples or set from outside, and a
 * change of the curve, the active set or the reference goes through ForgetTables. Merge then
 * rebuilds what is lacking, first the tables and next the agreement that is built on them, and
 * writes the radiance in bands of rows.
 */
#include "engine/response/response_curves.h"

#include "core/base/scope_exit.h"
#include "engine/merge/radiance_merge.h"
#include "engine/response/level_image.h"
#include "engine/response/response_fit.h"
#include "engine/response/sample_stride.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace Project {
namespace {

constexpr char kProgressMessage[] = "$$$/Project/Brightstack/wait=Computing Camera Response Curves...";

/// Of two images that disagree, neither can be told to be the ghost.
constexpr std::size_t kPairOfImages = 2;

std::vector<ExposureProfile> ProfileSources(IMergePlugin& plugin, const SourcePixmaps& copies) {
    if (copies.empty()) return {};

    // One stride serves all copies, so sample k is the same block in every image. The fit relies
    // on this when it pairs samples by index.
    const int stride = ChooseSampleStride(copies.front()->GetSize());
    std::vector<ExposureProfile> profiles;
    BlockSamples samples;
    for (int source = 0; source < std::ssize(copies); ++source) {
        const PLevelImage image(*copies[source]);
        const auto [usable, score] = image.MeasureImage();
        samples = image.SampleImage(stride, usable, samples);
        profiles.push_back({source, plugin.GetRelativeEV(source), usable, score, samples});
    }
    return profiles;
}

}  // namespace

// fActive copies fAll, which is declared before it and so is already filled. The plugin is kept by
// reference and must outlive this object.
PResponseCurves::PResponseCurves(IMergePlugin& plugin, const SourcePixmaps& samplingCopies)
    : fPlugin(plugin), fAll(ProfileSources(plugin, samplingCopies)), fActive(fAll) {}

void PResponseCurves::UpdateActiveImages() {
    // Read before fActive is rebuilt, because fReference is an index into the old list. With
    // sources 0 to 3 in use and 2 as the reference, dropping source 0 moves the reference from
    // index 2 to index 1.
    const int referenceSource = GetReferenceImage();
    fReference.reset();
    ForgetTables();
    fActive.clear();
    std::ranges::copy_if(fAll, std::back_inserter(fActive),
                         [this](const ExposureProfile& image) { return fPlugin.GetSource(image.source).IsUsed(); });

    if (referenceSource == kNoReference) return;
    fReference = FindActiveImage(referenceSource);
    // A reference that has dropped out gives way to the automatic choice. With two images left,
    // ChooseReference answers that request with none.
    if (!fReference || fActive.size() == kPairOfImages) SetReferenceImage(kAutomaticReference);
}

void PResponseCurves::StartProgress(ProgressStyle style) {
    fProgress.emplace(fPlugin, kProgressMessage, style).SetTotal(kStepsPerMerge);
}

void PResponseCurves::SelectAutoCurve() {
    // A failed fit is an empty polynomial, which IsValidCurve refuses. fStoredCurve is only read
    // here, so a repeated call does not blend in its own earlier result.
    const PResponsePolynomial fitted = FitAutoCurve(fActive);
    if (fitted.IsValidCurve()) {
        SetCurve(fStoredCurve.IsCurve() ? fitted.BlendStoredCoefficients(fStoredCurve) : fitted);
    } else {
        SetCurve(fStoredCurve.IsCurve() ? fStoredCurve : PResponsePolynomial::GetFallback());
    }
}

void PResponseCurves::SetStoredCoefficients(std::vector<float> coefficients) {
    fStoredCurve = PResponsePolynomial(std::move(coefficients));
    SetCurve(fStoredCurve);
}

void PResponseCurves::SetFromSingleValue(float exponent) {
    fStoredCurve = PResponsePolynomial::FromExponent(exponent);
    SetCurve(fStoredCurve);
}

void PResponseCurves::SetCurve(PResponsePolynomial curve) {
    fCurve = std::move(curve);
    ForgetTables();
}

int PResponseCurves::GetReferenceImage() const {
    return fReference ? fActive[*fReference].source : kNoReference;
}

int PResponseCurves::SetReferenceImage(int source) {
    fReference = ChooseReference(source);
    ForgetTables();
    return GetReferenceImage();
}

std::optional<int> PResponseCurves::ChooseReference(int source) const {
    if (source == kNoReference || fActive.size() <= kPairOfImages) return std::nullopt;
    // A source that exists but is not active leads to no reference, not to the automatic one.
    if (0 <= source && source < std::ssize(fAll)) return FindActiveImage(source);
    // Backwards, so that the darkest of equals wins.
    const auto best = std::ranges::max_element(fActive.rbegin(), fActive.rend(), {}, &ExposureProfile::score);
    return FindActiveImage(best->source);
}

std::optional<int> PResponseCurves::FindActiveImage(int source) const {
    const auto found = std::ranges::find(fActive, source, &ExposureProfile::source);
    if (found == fActive.end()) return std::nullopt;
    return static_cast<int>(found - fActive.begin());
}

void PResponseCurves::Merge(const SourcePixmaps& sources, const SourcePixmaps& copies, Orvix::CBasicPixmap& radiance,
                            PIncrementalProgress* progress) {
    // Runs on every way out, an exception included, so what StartProgress made serves one merge
    // only, even when the caller passes a progress of its own.
    const Orvix::ScopeExit endProgress([this] { fProgress.reset(); });
    if (!progress && fProgress) progress = &*fProgress;

    const std::vector<const Orvix::CBasicPixmap*> images = SelectActive(sources);
    const PMergeTables& tables =
        PrepareMergeTables(images.empty() ? SampleDepth::Eight : DepthOfBits(images.front()->GetBitsPerSample()));
    const PReferenceAgreement& agreement = PrepareAgreement(copies);

    // Neighbouring bands share their boundary, so no row is skipped or merged twice. A height of
    // 25 gives the starts 0, 2, 5, 7 and so on up to 25; with fewer than 10 rows some bands are
    // empty but still advance the progress. The 64-bit step keeps the product from overflowing.
    const auto firstRow = [&](std::int64_t step) {
        return static_cast<int>(radiance.GetHeight() * step / kStepsPerMerge);
    };
    for (int step = 0; step < kStepsPerMerge; ++step) {
        MergeRows(tables, agreement, images, radiance, firstRow(step), firstRow(step + 1), fGhostWork);
        if (progress) progress->Increment();
    }
}

// Keeps the order of fActive, so that fReference is a valid index here as well. The pointers are
// borrowed from `sources`, which has to outlive them.
std::vector<const Orvix::CBasicPixmap*> PResponseCurves::SelectActive(const SourcePixmaps& sources) const {
    std::vector<const Orvix::CBasicPixmap*> images;
    for (const ExposureProfile& image : fActive) {
        images.push_back(sources[image.source].get());
    }
    return images;
}

void PResponseCurves::ForgetTables() {
    fTables.reset();
    fMeasured.reset();
    fAgreement.reset();
}

const PMergeTables& PResponseCurves::PrepareMergeTables(SampleDepth depth) {
    if (!fTables || fTables->GetDepth() != depth) {
        fTables.emplace(fCurve, fActive, fReference, depth);
        // The agreement was built on the tables just replaced. fMeasured stays, so a change of
        // depth needs no new measurement.
        fAgreement.reset();
    }
    return *fTables;
}

/// After PrepareMergeTables, whose tables it is for.
const PReferenceAgreement& PResponseCurves::PrepareAgreement(const SourcePixmaps& copies) {
    if (fAgreement) return *fAgreement;
    if (!fMeasured && fReference) {
        // Not empty, since a reference is itself one of the active images.
        const std::vector<const Orvix::CBasicPixmap*> images = SelectActive(copies);
        const SampleDepth depth = DepthOfBits(images.front()->GetBitsPerSample());
        // The copies may differ in depth from the sources, such as 8-bit copies of 16-bit
        // pictures. Tables of the copies' depth are then made for the measurement alone, while the
        // agreement is still built on those of the merge.
        fMeasured = depth == fTables->GetDepth()
                        ? PReferenceAgreement::Measure(*fTables, images)
                        : PReferenceAgreement::Measure(PMergeTables(fCurve, fActive, fReference, depth), images);
    }
    return fAgreement.emplace(*fTables, fMeasured.value_or(MeasuredAgreement{}));
}

}  // namespace Project
