/*
 * Shows the merged document in the merge dialog, in two stages. Render has the document fill
 * fSource at the preview's own size; ScaleIntoDisplay resamples that into fDisplay, which follows
 * the zoom and is what drawing copies from. A zoom change therefore repeats just the scaling, a
 * new white point the rendering too, and Remerge also merges again and renews the luminance range
 * and histogram. The dialog is looked up at each use and may be missing; the histogram and the
 * zoom menu are then done without.
 */
#include "uifilter/preview/preview_pane.h"

#include "core/errors/host_error.h"
#include "drawing/host_display/pixel_display.h"
#include "drawing/regions/draw_area.h"
#include "engine/histogram/histogram_data.h"
#include "imaging/scaling/pixmap_scaler.h"
#include "layout/readers/property_readers.h"
#include "panes/menus/menu.h"
#include "windows/cursors/cursor.h"
#include "windows/cursors/standard_cursors.h"
#include "windows/tracking/view_tracker.h"
#include "windows/window/window.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Project {

using namespace Orvix;

namespace {

constexpr RealPoint kScreenResolution{72, 72};
constexpr RealPoint kCentre{0.5, 0.5};
/// How far right of the click the zoom menu opens.
constexpr double kMenuOffset = 4;

/// The process's plug-in object, as the preview sees it.
class ProcessPreviewPlugin final : public IPreviewPlugin {
public:
    // Keeps a reference, so the plug-in object must outlive the preview.
    explicit ProcessPreviewPlugin(PBrightstackUIPlugin& plugin) : fPlugin(plugin) {}

    PMergeDocument& GetMergeDocument() override {
        PMergeDocument* document = fPlugin.GetMergeDocument();
        // The preview cannot work without a document, so the pane's constructor fails here too,
        // where it first asks for one.
        if (document == nullptr) throw CLumetraError{Lumetra::kResult_BadParameter};
        return *document;
    }
    IMergePlugin& GetMergePlugin() override { return fPlugin; }
    const CLumetraFilter& GetFilter() const override { return fPlugin; }
    OutputDepth GetOutputDepth() const override { return fPlugin.GetOutputDepth(); }
    void CallToningProc3() override { fPlugin.CallToningProc3(); }
    // The merge dialog is the window that holds the preview.
    IPreviewDialog* GetMergeDialog(const CView& preview) override {
        // Null when the window is of another kind, or when the view has no window.
        return dynamic_cast<IPreviewDialog*>(preview.GetWindow());
    }

private:
    PBrightstackUIPlugin& fPlugin;
};

std::unique_ptr<IPreviewPlugin> LinkProcessPlugin() {
    PBrightstackUIPlugin* plugin = GetPluginInstance();
    if (plugin == nullptr) throw CLumetraError{Lumetra::kResult_BadParameter};
    return std::make_unique<ProcessPreviewPlugin>(*plugin);
}

/// 8 bits a sample, a plane more than the host's channels, rows without gaps.
std::unique_ptr<CMemoryPixmap> MakeRendering(IPreviewPlugin& plugin, IntPoint size) {
    // With three channels this makes four planes. The count must match in fSource and fDisplay,
    // which are scaled plane by plane.
    const int planes = plugin.GetMergePlugin().GetImageFormat().channelCount + 1;
    return std::make_unique<CMemoryPixmap>(8, size, planes, 1);
}

}  // namespace

PPreviewPane::PPreviewPane(CView& parent, const CViewBuildContext& context)
    : PPreviewPane(parent, context, LinkProcessPlugin()) {}

// The pane is built on the object behind ownLink while the parameter still owns it. Moving the
// pointer afterwards does not move the object, so the fPlugin reference stays good. If the
// construction throws, the parameter frees the link.
PPreviewPane::PPreviewPane(CView& parent, const CViewBuildContext& context, std::unique_ptr<IPreviewPlugin> ownLink)
    : PPreviewPane(parent, context, *ownLink) {
    fOwnLink = std::move(ownLink);
}

PPreviewPane::PPreviewPane(CView& parent, const CViewBuildContext& context, IPreviewPlugin& plugin)
    : CZoomPane(parent, context, {}, kScreenResolution, 1.0, ReadZoomMin(context, kDefaultZoomMinimum),
                ReadZoomMax(context, kDefaultZoomMaximum)),
      fPlugin(plugin) {
    PMergeDocument& document = fPlugin.GetMergeDocument();
    const IntPoint size = document.GetImageSize();
    fSource = MakeRendering(fPlugin, size);
    fDisplay = MakeRendering(fPlugin, size);
    // Both are blank until the first Render, so an earlier draw shows no leftover memory.
    fSource->Erase();
    fDisplay->Erase();

    const LuminanceRange range = document.GetLuminanceRange();
    fLuminanceMinimum = range.minimum;
    fLuminanceMaximum = range.maximum;

    const CLumetraFilter& filter = fPlugin.GetFilter();
    const RealPoint resolution{filter.GetHostFixedA(), filter.GetHostFixedB()};
    const double zoom = GetZoom();
    ComputeScale({.viewBounds = ScaleRectForBacking(fSource->GetBounds()),
                  .scale = RealPoint{zoom, zoom},
                  .baseResolution = resolution,
                  .localResolution = resolution},
                 std::nullopt, kCentre, KeepValue);
    ClampZoomLimits();
}

PPreviewPane::~PPreviewPane() {
    // Runs before the members and the base class are destroyed, so the pixmaps go while the
    // plug-in link still exists.
    fSource.reset();
    fDisplay.reset();
}

IPreviewDialog* PPreviewPane::GetMergeDialog() const {
    return fPlugin.GetMergeDialog(*this);
}

// ---- Rendering ----

float PPreviewPane::GetWhiteValue() {
    IPreviewDialog* dialog = GetMergeDialog();
    PHistogramData* histogram = dialog != nullptr ? dialog->GetPreviewHistogram() : nullptr;
    // The white point is kept as a bin, so the same bin can mean another luminance after a new
    // merge. Without a histogram the brightest value of the document is white.
    return histogram != nullptr ? histogram->ValueOfBin(static_cast<int>(fWhitePointBin)) : fLuminanceMaximum;
}

void PPreviewPane::Render(bool busyCursor) {
    PMergeDocument& document = fPlugin.GetMergeDocument();
    const float white = GetWhiteValue();

    if (fPlugin.GetOutputDepth() >= OutputDepth::Bits32) {
        // A white point at or below the darkest pixel leaves only black and white.
        const float range = white - fLuminanceMinimum;
        // Maps the darkest value to 0 and the white value to kPreviewWhite: with 0.5 and 4.5 the
        // scale is kPreviewWhite / 4. The largest float stands in where the division would give
        // infinity or a negative scale.
        const float scale = range > 0 ? PMergeDocument::kPreviewWhite / range : std::numeric_limits<float>::max();
        document.RenderPreview(*fSource, fLuminanceMinimum, scale);
    } else {
        // Only local adaptation shows the wait cursor, and only if the caller wants it: Remerge
        // does, a change of the white point does not.
        const bool showsWait =
            busyCursor && document.GetToningParams().method == Lumetra::ToningMethod::LocalAdaptation;
        if (showsWait) GetWaitCursor().Show();
        // How much smaller the preview is than the first source, by width: 600 pixels for 6000
        // give 0.1. There must be a source at index 0.
        const float factor =
            static_cast<float>(fSource->GetWidth()) / static_cast<float>(fPlugin.GetMergePlugin().GetSourceSize(0).x);
        document.ToneMapPreview(*fSource, factor);
        if (showsWait) GetArrowCursor().Show();
    }
    // Needed after either branch, since both have changed fSource alone.
    ScaleIntoDisplay();
    InvalidateAll();
}

void PPreviewPane::Remerge() {
    PMergeDocument& document = fPlugin.GetMergeDocument();
    IPreviewDialog* dialog = GetMergeDialog();

    CMemoryPixmap* merged = document.GetMergedPixmap();
    if (merged == nullptr) throw CLumetraError{Lumetra::kResult_BadParameter};
    document.MergeInto(*merged);
    // The merged pixels are new, so earlier toning has to be forgotten before Render tones again.
    fPlugin.CallToningProc3();

    const LuminanceRange range = document.GetLuminanceRange();
    fLuminanceMinimum = range.minimum;
    fLuminanceMaximum = range.maximum;
    if (PHistogramData* histogram = dialog != nullptr ? dialog->GetPreviewHistogram() : nullptr) {
        // Comes before Render, which looks up the white value in this histogram.
        histogram->Compute(*merged);
        dialog->InvalidateHistogram();
    }
    Render(true);
}

bool PPreviewPane::SetWhitePointFromMessage(const CValueMessage& message) {
    const auto* number = dynamic_cast<const CValMsg<CNumber>*>(&message);
    // The result tells whether the message carried a number, not whether the preview changed.
    if (number == nullptr) return false;

    // A value outside the histogram names its nearest bin; one that is no number names none.
    const double rounded = std::round(number->GetValue());
    // Caught before the clamp, which would let it through to a conversion that is undefined for
    // it.
    if (std::isnan(rounded)) return true;
    // Clamped as a double, because a negative value cannot be converted to an unsigned one: -3.2
    // gives bin 0, infinity gives kLastBin.
    const auto bin = static_cast<std::uint32_t>(std::clamp(rounded, 0.0, static_cast<double>(kLastBin)));
    // Messages that stay within the same bin cost no rendering.
    if (bin == fWhitePointBin) return true;
    // Stored first, because Render reads the bin through GetWhiteValue.
    fWhitePointBin = bin;
    Render(false);
    return true;
}

void PPreviewPane::ScaleIntoDisplay() {
    // The plane beyond the host's channels is never shown.
    const PlaneRange shown{0, fPlugin.GetMergePlugin().GetImageFormat().channelCount};
    ScalePixmap(*fDisplay, *fSource, SampleKind::UInt8, shown, shown);
}

// ---- Zoom ----

void PPreviewPane::OnZoomChanged() {
    // The document's frame at the zoom, which the pane scrolls over.
    const double factor = GetResolutionFactor();
    const IntRect frame = GetContentFrame();
    // Fractions are cut off: a frame 333 wide at a factor of 0.5 gives 166. The resized pixmap
    // must be filled again at once from fSource, which keeps its size.
    fDisplay->SetSize(
        {static_cast<std::int32_t>(frame.GetWidth() * factor), static_cast<std::int32_t>(frame.GetHeight() * factor)});
    ScaleIntoDisplay();
    if (IPreviewDialog* dialog = GetMergeDialog()) {
        dialog->UpdateZoomControls(false);
        dialog->UpdateTitle();
    }
}

// ---- Drawing and the mouse ----

void PPreviewPane::OnDrawInside(const CDrawArea& area) {
    if (!fDisplay) return;
    // The display pixmap holds the document's frame from its top left.
    const IntRect bounds = area.GetBounds();
    const IntPoint origin = GetContentFrame().GetTopLeft();
    // From the pane's coordinates to those of the pixmap: with the frame's left at 40, an area
    // that starts at 100 reads from column 60.
    const IntRect pixels{bounds.left - origin.x, bounds.top - origin.y, bounds.right - origin.x,
                         bounds.bottom - origin.y};
    DisplayPixelsTiled(fPlugin.GetFilter(), *fDisplay, pixels, area.GetPort(), bounds.GetTopLeft(),
                       Lumetra::ImageMode::Rgb8, DisplayMask::Ignore);
}

void PPreviewPane::AdjustCursor(const CEventInfo& event) {
    const CModifierKeys keys = event.fModifiers;
    // The order sets the priority: Alt wins over Command, and both over the space bar. At the
    // limit of the zoom the plain zoom cursor shows that the click will go no further.
    if (keys.Has(kModifier_Alt)) {
        (GetZoom() > GetEffectiveMinimum() ? GetZoomOutCursor() : GetZoomCursor()).Show();
    } else if (keys.Has(kModifier_Command)) {
        (GetZoom() < GetEffectiveMaximum() ? GetZoomInCursor() : GetZoomCursor()).Show();
    } else if (keys.Has(kModifier_Space) && !IsSpaceTakenByButton()) {
        GetHandCursor().Show();
    } else {
        GetArrowCursor().Show();
    }
}

void PPreviewPane::OnPlainClick(const CMouseEventInfo& press) {
    CViewTracker tracker{*this};
    tracker.Run(press);
}

void PPreviewPane::OnContextDown(const CMouseEventInfo& event) {
    IPreviewDialog* dialog = GetMergeDialog();
    CMenu* menu = dialog != nullptr ? dialog->GetZoomMenu() : nullptr;
    // A menu that this very click has closed is not opened again, so a second click on the pane
    // puts it away.
    if (menu == nullptr || menu->ClosedSince(event.fTime)) return;

    // The event is constant and in the pane's coordinates; the menu gets a copy in global ones.
    CMouseEventInfo at = event;
    at.fPoint = LocalToGlobal(event.fPoint) + RealPoint{kMenuOffset, 0};
    menu->TrackPopup(this, at, 0, 0.5);
}

bool PPreviewPane::DoCommand(const CCommandMessage& /*message*/) {
    return false;
}

}  // namespace Project
