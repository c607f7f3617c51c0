/*
 * Produces the full-size radiance file. ExportPfm opens a temporary file and sends merged rows
 * through one writer, either in a single piece from the copies already in memory or band by band
 * from the sources. Both ways count their progress in steps per merge, and both need the curves
 * and copies that ComputeAll left. The plug-in object learns the path only after the last row is
 * written.
 */
#include "engine/document/merge_document.h"

#include "engine/document/band_plan.h"
#include "engine/files/float_map_writer.h"
#include "engine/files/temp_file.h"
#include "engine/merge/radiance_merge.h"
#include "engine/response/response_curves.h"

namespace Project {

using namespace Orvix;

namespace {

constexpr char kFilePrefix[] = "LumetraHDRtmp";
constexpr char kFileExtension[] = ".pfm";
constexpr char kProgressMessage[] = "$$$/generalStrings/ProviderMethod/CreateFile=Creating file...";

}  // namespace

void PMergeDocument::ExportPfm() {
    // Clears the path of an earlier export before anything here can throw.
    fPlugin.SetTempPath({});
    PTempFile file{kFilePrefix, kFileExtension};
    // The writer keeps a reference to the file's port, so the file must be declared before it.
    PFloatMapWriter writer{file.GetPort(), fPlugin.GetSourceSize(0)};
    PIncrementalProgress progress{fPlugin, kProgressMessage, ProgressStyle::DialogWithCancel};
    if (AreCopiesFullQuality()) {
        ExportCopies(writer, progress);
    } else {
        ExportBands(writer, progress);
    }
    // Keep comes last, since until then the file is to vanish with its object on a throw or a
    // cancel.
    fPlugin.SetTempPath(file.Keep());
}

bool PMergeDocument::AreCopiesFullQuality() const {
    // The copies have 8 bits, so 16-bit sources must be read again even when their size already
    // fits.
    return GetImageSize() == fPlugin.GetSourceSize(0) &&
           fPlugin.GetImageFormat().bitsPerChannel == kBitsOf<std::uint8_t>;
}

void PMergeDocument::ExportCopies(PFloatMapWriter& writer, PIncrementalProgress& progress) {
    progress.SetTotal(PResponseCurves::kStepsPerMerge);
    const auto radiance = fPlugin.NewSourcePixmap(GetImageSize(), kBitsOf<float>);
    MergeInto(*radiance, &progress);
    writer.WriteBand(*radiance);
}

void PMergeDocument::ExportBands(PFloatMapWriter& writer, PIncrementalProgress& progress) {
    const Lumetra::ImageFormat format = fPlugin.GetImageFormat();
    const PBandPlan plan{fPlugin.GetSourceSize(0), format, fPlugin.GetSourceCount()};
    // Each band is a merge of its own: five bands make five times the steps.
    progress.SetTotal(static_cast<double>(plan.GetCount()) * PResponseCurves::kStepsPerMerge);

    // The first band gives these their memory, and no later one is larger but for the rows around a band, which the
    // sources need on both sides of a band in the middle.
    const auto radiance = fPlugin.NewSourcePixmap({}, kBitsOf<float>);
    SourcePixmaps sources;
    for (int source = 0; source < fPlugin.GetSourceCount(); ++source) {
        sources.push_back(fPlugin.NewSourcePixmap({}, format.bitsPerChannel));
    }

    const PSourceReader reader{fPlugin};
    for (int band = 0; band < plan.GetCount(); ++band) {
        radiance->SetBounds(plan.GetBand(band));
        // With the rows around it that the merge of the band looks at.
        const IntRect bounds = radiance->GetBounds();
        // The intersection drops rows beyond the image, so the first band gets none above it and
        // the last none below.
        reader.ReadBand(
            sources,
            IntRect{bounds.left, bounds.top - kMergeReach, bounds.right, bounds.bottom + kMergeReach}.Intersection(
                IntRect::At({}, fPlugin.GetSourceSize(0))));
        GetCurves().Merge(sources, fCopies, *radiance, &progress);
        // The writer appends, so the bands must come from top to bottom.
        writer.WriteBand(*radiance);
    }
}

}  // namespace Project
