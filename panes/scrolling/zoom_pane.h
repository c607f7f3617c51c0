#pragma once

#include "panes/scrolling/scale_pane.h"

namespace Orvix {

/// A scale pane whose scale is one zoom for both axes, kept within a minimum and a maximum and changed in fixed steps,
/// by a rubber band, by fitting and by the zoom commands of the dialog that holds it. Ctrl-click zooms in (a Ctrl-drag
/// to the band's rectangle), Alt-click zooms out, and a drag with the space bar held pans. In print-size mode the
/// document shows at its physical size.
///
/// While the pointer is over the pane, the system buttons leave the space bar to it.
class CZoomPane : public CScalePane {
public:
    /// Also reads "zoom", "zoom_min" and "zoom_max". The zoom is only recorded: the content takes the scale of the
    /// scale properties, unless the limits change it.
    CZoomPane(CView& parent, const CViewBuildContext& context);
    /// A document of `documentSize` units at `zoom`, with one resolution as base and local resolution.
    CZoomPane(CView& parent, const CViewBuildContext& context, IntPoint documentSize, RealPoint resolution, double zoom,
              double zoomMinimum, double zoomMaximum);
    ~CZoomPane() override;

    double GetZoom() const { return fZoom; }
    double GetZoomMinimum() const { return fZoomMinimum; }
    double GetZoomMaximum() const { return fZoomMaximum; }
    // The limits that apply: those of the layout, narrowed so that the document keeps one pixel and stays within the
    // coordinates that the view can have.
    double GetEffectiveMinimum() const { return fEffectiveMinimum; }
    double GetEffectiveMaximum() const { return fEffectiveMaximum; }
    bool IsPrintSize() const { return fPrintSize; }
    /// The content frame's size within the view bounds' size, its aspect kept, at the origin.
    IntRect GetFittedRect() const { return fFittedRect; }

    /// Clamps the zoom into the limits. The document point `anchor` ends at the centre of what the pane shows;
    /// without one, the point at the centre stays there.
    virtual void SetZoom(double zoom, std::optional<RealPoint> anchor);
    virtual void ZoomIn(std::optional<RealPoint> anchor);
    virtual void ZoomOut(std::optional<RealPoint> anchor);
    /// Zooms so that a rectangle of the pane's pixels fills what the pane shows, less the cushion. With
    /// `doNotEnlarge`, a zoom above 1.0 is not made.
    virtual void ZoomToRect(const IntRect& pixels, bool doNotEnlarge);
    // The neighbouring steps, unchanged at the limits.
    virtual double NextZoomIn(double zoom) const;
    virtual double NextZoomOut(double zoom) const;
    /// At which the whole document fits what the pane shows, less the cushion.
    virtual double GetFitZoom() const;
    virtual void ZoomToFitAll();
    virtual void ZoomToFitNoEnlarge();
    virtual void SetPrintSize(bool on);
    virtual void ZoomToActualPixels();
    /// Recomputes the limits that apply, and re-applies the zoom within them.
    virtual void ClampZoomLimits();

    /// Then the zoom follows the scale.
    void ZoomToFit(bool doNotEnlarge) override;

    /// White.
    void OnDrawInside(const CDrawArea& area) override;
    /// The workspace, and a black line around the document.
    void OnDrawOutside(const CDrawArea& area) override;
    void AdjustCursor(const CEventInfo& event) override;
    /// Alt and the wheel zoom; without Alt, it scrolls.
    bool OnWheel2(const CEventInfo& event, WheelAxis axis, std::int32_t amount) override;

protected:
    /// After every change of the zoom.
    virtual void OnZoomChanged() {}
    /// Zooms out at the point, or in by the rubber band that a drag draws (by one step about the point for a click).
    virtual void TrackZoom(const CMouseEventInfo& press, bool zoomOut);
    virtual void TrackPan(const CMouseEventInfo& press);
    /// A press without the zoom and pan keys.
    virtual void OnPlainClick(const CMouseEventInfo&) {}
    /// The space bar presses the focused system button, unless this pane has it.
    bool IsSpaceTakenByButton() const;

    void OnScaleComputed() override;
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseLeave() override;
    void OnPrimaryDown(const CMouseEventInfo& press) override;

private:
    /// The steps that the builder and the direct form share once the scale pane exists.
    void FinishConstruction(double zoom, double zoomMinimum, double zoomMaximum);
    void ResumeSpaceKey();

    IntRect fFittedRect;
    double fZoom = 1.0;
    double fZoomMinimum;
    double fZoomMaximum;
    double fEffectiveMinimum;
    double fEffectiveMaximum;
    bool fPrintSize = false;
    bool fSpaceSuspended = false;
};

}  // namespace Orvix
