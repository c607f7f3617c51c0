#pragma once

#include "engine/document/merge_document.h"
#include "panes/scrolling/zoom_pane.h"
#include "uifilter/plugin/brightstack_ui_plugin.h"

#include <memory>

namespace Orvix {
class CMenu;
}

namespace Project {

class PHistogramData;

/// What the preview asks of the merge dialog that holds it.
class IPreviewDialog {
public:
    /// The histogram that the dialog's histogram pane shows; null without one.
    virtual PHistogramData* GetPreviewHistogram() = 0;
    /// After the histogram was computed again.
    virtual void InvalidateHistogram() = 0;
    /// Null without one.
    virtual Orvix::CMenu* GetZoomMenu() = 0;
    virtual void UpdateZoomControls(bool paintNow) = 0;
    virtual void UpdateTitle() = 0;

protected:
    ~IPreviewDialog() = default;
};

/// What the preview uses of the run's plug-in object.
class IPreviewPlugin {
public:
    virtual ~IPreviewPlugin() = default;

    virtual PMergeDocument& GetMergeDocument() = 0;
    /// The sources, their format and the host's tone mapping.
    virtual IMergePlugin& GetMergePlugin() = 0;
    /// The host's image record and display service.
    virtual const Orvix::CLumetraFilter& GetFilter() const = 0;
    virtual OutputDepth GetOutputDepth() const = 0;
    /// Lets the host drop what it remembers of earlier toning.
    virtual void CallToningProc3() = 0;
    /// The merge dialog that is open, null when none is.
    virtual IPreviewDialog* GetMergeDialog(const Orvix::CView& preview) = 0;
};

/// The zoomable preview of the merge: an 8-bit rendering of the document's radiance at the size of its working
/// copies, scaled to the zoom and shown through the host. For 32-bit output the radiance goes through the document's
/// display table up to the white point chosen on the histogram; for 8 and 16 bits the host's tone mapping renders it.
///
/// Space-drag pans, Alt-click zooms out and Ctrl-click zooms in; a right click opens the dialog's zoom menu.
class PPreviewPane : public Orvix::CZoomPane {
public:
    static constexpr double kDefaultZoomMinimum = 0.0625;
    static constexpr double kDefaultZoomMaximum = 2.0;
    static constexpr std::uint32_t kLastBin = 255;

    /// Of the process's plug-in object, which must hold a computed merge.
    PPreviewPane(Orvix::CView& parent, const Orvix::CViewBuildContext& context);
    /// Of any plug-in object; it must outlive the pane.
    PPreviewPane(Orvix::CView& parent, const Orvix::CViewBuildContext& context, IPreviewPlugin& plugin);
    ~PPreviewPane() override;

    virtual IPreviewDialog* GetMergeDialog() const;
    /// Merges the sources in use again, and renders.
    virtual void Remerge();
    /// Takes a number value message as the histogram bin of the white point. Answers whether it was taken.
    virtual bool SetWhitePointFromMessage(const Orvix::CValueMessage& message);
    /// Renders the merge again, with the wait cursor for a slow tone mapping when `busyCursor` is set.
    virtual void Render(bool busyCursor);

    std::uint32_t GetWhitePointBin() const { return fWhitePointBin; }
    const Orvix::CMemoryPixmap& GetSourcePixmap() const { return *fSource; }
    const Orvix::CMemoryPixmap& GetDisplayPixmap() const { return *fDisplay; }
    LuminanceRange GetLuminanceRange() const { return {fLuminanceMinimum, fLuminanceMaximum}; }

    void OnDrawInside(const Orvix::CDrawArea& area) override;
    void AdjustCursor(const Orvix::CEventInfo& event) override;
    void OnContextDown(const Orvix::CMouseEventInfo& event) override;
    bool DoCommand(const Orvix::CCommandMessage& message) override;

protected:
    /// The fit-in-view size stays as it was computed at construction.
    void OnScaleComputed() override {}
    void OnZoomChanged() override;
    /// Tracked to the release, and changes nothing.
    void OnPlainClick(const Orvix::CMouseEventInfo& press) override;

private:
    /// Owns the link to the process's plug-in object, for the layout's constructor.
    PPreviewPane(Orvix::CView& parent, const Orvix::CViewBuildContext& context,
                 std::unique_ptr<IPreviewPlugin> ownLink);
    void ScaleIntoDisplay();
    /// The luminance that a histogram bin stands for; the brightest of the merge without a histogram.
    float GetWhiteValue();

    std::unique_ptr<IPreviewPlugin> fOwnLink;
    IPreviewPlugin& fPlugin;
    std::unique_ptr<Orvix::CMemoryPixmap> fSource;
    std::unique_ptr<Orvix::CMemoryPixmap> fDisplay;
    float fLuminanceMinimum = 0;
    float fLuminanceMaximum = 0;
    std::uint32_t fWhitePointBin = kLastBin;
};

}  // namespace Project
