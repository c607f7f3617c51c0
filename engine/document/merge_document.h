#pragma once

#include "engine/sources/merge_plugin.h"
#include "engine/sources/source_reader.h"

#include <memory>
#include <optional>

namespace Orvix {
class CFile;
}

namespace Project {

class PActionDescriptor;
class PFloatMapWriter;
class PIncrementalProgress;
class PResponseCurves;

/// Where the current response curve comes from.
enum class ResponseMode { Automatic, DescriptorRefitted, Descriptor, File, Exponent };

/// Whether the response is read from the stored parameters, or chosen automatically.
enum class UseDescriptor { No, Yes };
/// Whether the curve is fitted to the sources once more.
enum class Refit { No, Yes };

/// The darkest and the brightest luminance of the merged image.
struct LuminanceRange {
    float minimum;
    float maximum;
};

/// The engine's state for one run of the command: reduced copies of the sources, the camera's response and the
/// radiance merged from them. The plug-in object owns it, and calls PrepareSources and then ComputeAll; what needs
/// their results throws CLumetraError when it is called without them.
class PMergeDocument {
public:
    /// The longer side of the copies, at most.
    static constexpr int kCopySize = 1280;
    static constexpr int kNoGhostReference = -1;
    /// The scaled radiance that the 32-bit preview shows as white.
    static constexpr int kPreviewWhite = 1020;
    static constexpr float kDisplayGamma = 2.2f;

    explicit PMergeDocument(IMergePlugin& plugin);
    ~PMergeDocument();

    // Merging.

    /// Puts every source in use. False, after an alert, when the result file would not fit on its volume.
    /// Throws CLumetraError for a document or for records that cannot be merged.
    bool PrepareSources();
    /// Finds the response and merges the copies. False when no valid curve was found.
    bool ComputeAll(UseDescriptor useDescriptor);
    /// Follows a change of the records' use flags. The caller merges again.
    void UpdateImageSelection();
    /// Merges the copies into a 32-bit pixmap of their size.
    void MergeInto(Orvix::CBasicPixmap& destination, PIncrementalProgress* progress = nullptr);

    /// 8-bit copies of all sources, reduced until that side is no longer than `maxSize`.
    SourcePixmaps LoadSourceImages(int maxSize, FitSide side) const;
    /// The size of the copies, and so of the merged image.
    Orvix::IntPoint GetImageSize() const;
    /// Null until ComputeAll has succeeded.
    Orvix::CMemoryPixmap* GetMergedPixmap() const { return fMerged.get(); }
    /// Makes radiance absolute.
    float GetRadianceScale() const;

    /// Merges at full size into a new file in the host's temporary folder, and gives its path to the plug-in object.
    /// Ghost removal judges every band of it by the copies, as it judged the merged image.
    /// Leaves neither file nor path when it throws, as it does PProgressCanceledException.
    void ExportPfm();

    // Ghost removal, which needs three sources in use. After a change the caller merges again.

    /// The source that the others must agree with, or kNoGhostReference.
    int GetDeGhostImage() const;
    /// Chooses the best exposed source, or none. Answers as GetDeGhostImage.
    int SetDeGhost(bool isOn);
    void SetDeGhostImage(int source);

    // The response curve. After a change the caller merges again.

    ResponseMode GetResponseMode() const { return fResponseMode; }
    /// Takes the curve of the command's parameters. False when they hold none.
    bool ReadParameters(Refit refit);
    /// Writes only a curve that ReadParameters has refitted.
    void WriteParameters(PActionDescriptor& descriptor) const;
    /// False, after an alert, when the file is no response curve.
    bool LoadResponseCurve(const Orvix::CFile& file);
    /// A refit forgets every curve that was read or loaded.
    void SaveResponseCurve(const Orvix::CFile& file, Refit refit);
    void SetResponseFromValue(float exponent);
    /// 1 until ComputeAll has succeeded.
    float EstimateResponseGamma() const;

    // Previews, into 8-bit pixmaps of the merged image's size whose rows have no gaps.

    LuminanceRange GetLuminanceRange() const;
    void SetWhitePoint(float luminance);
    double GetWhitePointStops() const;
    /// Shows (radiance - offset) * scale with a display's gamma. The scale becomes the white point's.
    void RenderPreview(Orvix::CBasicPixmap& destination, float offset, float scale);
    /// `factor` is the preview's size over the full image's.
    void ToneMapPreview(Orvix::CBasicPixmap& destination, float factor);

    // Toning.

    /// The defaults at first. The dialog edits it in place.
    Lumetra::ToningParams& GetToningParams();
    void ResetToningParams();
    /// Null when nothing was loaded. Takes ToningSuite::kAskUserForPreset too.
    Lumetra::ToningParams* LoadToningPreset(int index);
    bool SaveToningPreset();
    bool DeleteToningPreset(int index);

    void ShowAlert(const Orvix::CStr& message) const;

private:
    PResponseCurves& GetCurves() const;
    const Orvix::CMemoryPixmap& GetMerged() const;
    bool AreCopiesFullQuality() const;
    void ExportCopies(PFloatMapWriter& writer, PIncrementalProgress& progress);
    void ExportBands(PFloatMapWriter& writer, PIncrementalProgress& progress);

    IMergePlugin& fPlugin;
    std::unique_ptr<PResponseCurves> fCurves;
    SourcePixmaps fCopies;
    std::unique_ptr<Orvix::CMemoryPixmap> fMerged;
    float fPreviewScale = 1;
    ResponseMode fResponseMode = ResponseMode::Automatic;
    std::optional<Lumetra::ToningParams> fToning;
};

}  // namespace Project
