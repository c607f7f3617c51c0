/*
 * Carries a merge from the check of the sources to a finished radiance pixmap. PrepareSources
 * validates the sources and the free space; ComputeAll then loads reduced copies, settles a
 * response curve and merges the copies with it. The curves object is the state that the other
 * steps lean on, and GetCurves throws while there is none. The copies are kept for later merges,
 * so a new curve, selection or ghost reference shows only after another merge.
 */
#include "engine/document/merge_document.h"

#include "core/base/scope_exit.h"
#include "core/errors/host_error.h"
#include "engine/files/host_files.h"
#include "engine/response/response_curves.h"

#include <cmath>

namespace Project {

using namespace Orvix;

namespace {

constexpr char kAlertTitle[] = "$$$/VelmoraPlugin/Shared/BrightStack/UI/QH=Tonefuse";
constexpr char kNoSpaceMessage[] =
    "$$$/VelmoraPlugin/Shared/BrightStack/UI/NoSpace=There is not enough space on the default volume to complete this operation";

/// At a reference exposure value of 0.
constexpr double kUnitRadianceScale = 713'000;

// GetDeGhostImage hands the curves' answer on unchanged, so both constants must stay equal.
static_assert(PMergeDocument::kNoGhostReference == PResponseCurves::kNoReference);

void Require(bool condition) {
    if (!condition) throw CLumetraError{Lumetra::kResult_BadParameter};
}

bool IsMergeable(Lumetra::ImageFormat format) {
    return (format.channelCount == 1 || format.channelCount == kRgbChannelCount) &&
           (format.bitsPerChannel == kBitsOf<std::uint8_t> || format.bitsPerChannel == kBitsOf<std::uint16_t>);
}

/// A double, since no record's size makes it overflow.
double GetSpaceNeeded(IntPoint size) {
    constexpr double kPixelBytes = kRgbChannelCount * sizeof(float);
    constexpr double kHeaderBytes = 30;
    constexpr double kSpareBytes = 10'000'000;
    // Three channels even for a grey image, because the file repeats each grey value. A 6000 by
    // 4000 image needs 288,000,000 + 30 + 10,000,000 bytes.
    return kPixelBytes * size.x * size.y + kHeaderBytes + kSpareBytes;
}

}  // namespace

PMergeDocument::PMergeDocument(IMergePlugin& plugin) : fPlugin(plugin) {}

// Defined here, where PResponseCurves is a complete type; the header only declares it, and the
// unique_ptr must be able to delete it.
PMergeDocument::~PMergeDocument() = default;

bool PMergeDocument::PrepareSources() {
    // Goes first, so that after a throw or a false no curve of an earlier run is left to merge
    // with.
    fCurves.reset();
    Require(IsMergeable(fPlugin.GetImageFormat()) && fPlugin.GetSourceCount() > 0);
    for (int source = 0; source < fPlugin.GetSourceCount(); ++source) {
        LXPiece& piece = fPlugin.GetSource(source);
        Require(piece.GetWidth() > 0 && piece.GetHeight() > 0);
        piece.SetUsed(true);
    }

    if (GetSpaceNeeded(fPlugin.GetSourceSize(0)) <= static_cast<double>(GetTempVolumeFreeSpace())) return true;
    ShowAlert(kNoSpaceMessage);
    return false;
}

bool PMergeDocument::ComputeAll(UseDescriptor useDescriptor) {
    // The estimator's progress goes with it.
    const auto forgetResults = [this] {
        fCurves.reset();
        fMerged.reset();
        fResponseMode = ResponseMode::Automatic;
    };
    forgetResults();
    // Covers the early return below as well as exceptions, until Dismiss is reached.
    ScopeExit onFailure{forgetResults};

    fCurves =
        std::make_unique<PResponseCurves>(fPlugin, LoadSourceImages(PResponseCurves::kSamplingSize, FitSide::Longer));
    fCopies = LoadSourceImages(kCopySize, FitSide::Longer);
    fCurves->StartProgress(ProgressStyle::Dialog);
    if (useDescriptor == UseDescriptor::Yes) {
        // The answer can be ignored: without stored coefficients the refit still selects a curve,
        // and its validity is checked below.
        ReadParameters(Refit::Yes);
    } else {
        fCurves->SelectAutoCurve();
    }
    if (!fCurves->GetCurve().IsValidCurve()) return false;

    fMerged = fPlugin.NewSourcePixmap(GetImageSize(), kBitsOf<float>);
    MergeInto(*fMerged);
    onFailure.Dismiss();
    return true;
}

void PMergeDocument::UpdateImageSelection() {
    // A curve that was loaded, set from an exponent or taken over without a refit stays as it is;
    // only fitted ones are chosen anew for the changed selection.
    PResponseCurves& curves = GetCurves();
    curves.UpdateActiveImages();
    if (fResponseMode == ResponseMode::Automatic || fResponseMode == ResponseMode::DescriptorRefitted) {
        curves.StartProgress(ProgressStyle::Bar);
        curves.SelectAutoCurve();
    }
}

void PMergeDocument::MergeInto(CBasicPixmap& destination, PIncrementalProgress* progress) {
    GetCurves().Merge(fCopies, destination, progress);
}

SourcePixmaps PMergeDocument::LoadSourceImages(int maxSize, FitSide side) const {
    return PSourceReader{fPlugin}.ReadScaledCopies(FitSize(fPlugin.GetSourceSize(0), maxSize, side));
}

IntPoint PMergeDocument::GetImageSize() const {
    return FitSize(fPlugin.GetSourceSize(0), kCopySize, FitSide::Longer);
}

float PMergeDocument::GetRadianceScale() const {
    // Each stop of reference exposure halves the scale: 713,000 at 0, 356,500 at 1 and 1,426,000
    // at -1.
    return static_cast<float>(kUnitRadianceScale * std::exp2(-fPlugin.GetReferenceEV()));
}

int PMergeDocument::GetDeGhostImage() const {
    return fCurves ? fCurves->GetReferenceImage() : kNoGhostReference;
}

int PMergeDocument::SetDeGhost(bool isOn) {
    // Without curves the request is dropped, and the answer is kNoGhostReference.
    SetDeGhostImage(isOn ? PResponseCurves::kAutomaticReference : kNoGhostReference);
    return GetDeGhostImage();
}

void PMergeDocument::SetDeGhostImage(int source) {
    if (fCurves) fCurves->SetReferenceImage(source);
}

void PMergeDocument::ShowAlert(const CStr& message) const {
    fPlugin.ShowAlert(kAlertTitle, message);
}

PResponseCurves& PMergeDocument::GetCurves() const {
    Require(fCurves != nullptr);
    return *fCurves;
}

const CMemoryPixmap& PMergeDocument::GetMerged() const {
    Require(fMerged != nullptr);
    return *fMerged;
}

}  // namespace Project
