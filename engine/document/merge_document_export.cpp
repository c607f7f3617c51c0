#include "engine/document/merge_document.h"

#include "engine/document/band_plan.h"
#include "engine/files/float_map_writer.h"
#include "engine/files/temp_file.h"
#include "engine/response/response_curves.h"

namespace Project {

using namespace Orvix;

namespace {

constexpr char kFilePrefix[] = "LumetraHDRtmp";
constexpr char kFileExtension[] = ".pfm";
constexpr char kProgressMessage[] = "$$$/generalStrings/ProviderMethod/CreateFile=Creating file...";

}  // namespace

void PMergeDocument::ExportPfm() {
    fPlugin.SetTempPath({});
    PTempFile file{kFilePrefix, kFileExtension};
    PFloatMapWriter writer{file.GetPort(), fPlugin.GetSourceSize(0)};
    PIncrementalProgress progress{fPlugin, kProgressMessage, ProgressStyle::DialogWithCancel};
    if (AreCopiesFullQuality()) {
        ExportCopies(writer, progress);
    } else {
        ExportBands(writer, progress);
    }
    fPlugin.SetTempPath(file.Keep());
}

bool PMergeDocument::AreCopiesFullQuality() const {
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
    progress.SetTotal(static_cast<double>(plan.GetCount()) * PResponseCurves::kStepsPerMerge);

    // The first band gives these their memory, and no later one is larger.
    const auto radiance = fPlugin.NewSourcePixmap({}, kBitsOf<float>);
    SourcePixmaps sources;
    for (int source = 0; source < fPlugin.GetSourceCount(); ++source) {
        sources.push_back(fPlugin.NewSourcePixmap({}, format.bitsPerChannel));
    }

    const PSourceReader reader{fPlugin};
    for (int band = 0; band < plan.GetCount(); ++band) {
        radiance->SetBounds(plan.GetBand(band));
        reader.ReadBand(sources, radiance->GetBounds());
        GetCurves().Merge(sources, fCopies, *radiance, &progress);
        writer.WriteBand(*radiance);
    }
}

}  // namespace Project
