#pragma once

#include "panes/scrolling/scale_arithmetic.h"
#include "panes/scrolling/scroll_pane.h"

#include <optional>

namespace Orvix {

/// A scroll pane that shows a document described in coordinates of its own, the view bounds, at a scale and at the
/// ratio of two resolutions. It maps points and rectangles between the document and its pixels, and can fit the
/// whole document into what it shows, with a cushion around it; while fitting is on, every resize refits.
///
/// On an axis that does not scroll, document units are pixels and the view bounds follow the content frame.
class CScalePane : public CScrollPane {
public:
    /// What a computation of the scale changes. What is absent, or a number that is not positive, stays as it is.
    struct ScaleChange {
        std::optional<IntRect> viewBounds{};
        std::optional<RealPoint> scale{};
        std::optional<RealPoint> baseResolution{};
        std::optional<RealPoint> localResolution{};
    };

    /// A pixel rectangle widened to the document units that it touches, and the pixels that those cover.
    struct DocumentArea {
        IntRect document;
        IntRect pixels;
    };

    /// Reads the scale and resolution properties, the view bounds' size, "fit_in_view_cushion" and "fit_in_view".
    CScalePane(CView& parent, const CViewBuildContext& context);
    /// A document of `documentSize` units at `scale`, whose one resolution serves as base and local resolution.
    /// Reads the generic pane properties, "fit_in_view_cushion" and "fit_in_view".
    CScalePane(CView& parent, const CViewBuildContext& context, IntPoint documentSize, RealPoint scale,
               RealPoint resolution);

    const DocumentScale& GetDocumentScale() const { return fDocument; }
    IntRect GetViewBounds() const { return fDocument.viewBounds; }
    RealPoint GetScale() const { return fDocument.scale; }
    RealPoint GetBaseResolution() const { return fDocument.baseResolution; }
    RealPoint GetLocalResolution() const { return fDocument.localResolution; }
    /// Pixels per document unit.
    RealPoint GetEffectiveScale() const { return fEffectiveScale; }
    std::int32_t GetFitCushion() const { return fFitCushion; }

    /// The one place where scale, resolutions and fitting meet. Stores what changes, keeps the document point
    /// `anchor` (by default the one at the centre of the bounds) at `fraction` of the bounds, redraws, and ends with
    /// OnScaleComputed even when nothing changed. While fitting is on, the fit scale replaces any scale given.
    virtual void ComputeScale(const ScaleChange& change, std::optional<RealPoint> anchor, RealPoint fraction,
                              PixelRounding round);
    /// Fitting is on, and both axes scroll.
    virtual bool IsFitInView() const;
    virtual void FitInView();
    /// Turns fitting off.
    virtual void SetScale(RealPoint scale);
    /// Shows the whole document at one scale. With `doNotEnlarge`, a document that would grow shows at 100 %, or
    /// stays as it is when it is wholly in sight at 100 % or more.
    virtual void ZoomToFit(bool doNotEnlarge);
    virtual DocumentArea PixelRectToDocRect(const IntRect& pixels) const;
    virtual void InvalidateDocRect(const IntRect& document, Repaint when);

    /// A point of the content frame in document coordinates, unrounded.
    RealPoint PixelToDocument(RealPoint pixel) const;
    /// The pixels left for the document within the bounds, less the cushion on every side.
    IntPoint GetAvailableSize() const;

    /// Then refits, while fitting is on.
    void AdjustBounds(const EdgeDeltas& change) override;

protected:
    /// At the end of every ComputeScale.
    virtual void OnScaleComputed() {}

    /// Then the view bounds follow the content frame on an axis that does not scroll.
    void UpdateExtent() override;

private:
    struct LayoutScale;

    CScalePane(CView& parent, const CViewBuildContext& context, const LayoutScale& layout);

    /// The values after a change, before anything is stored.
    DocumentScale Merge(const ScaleChange& change) const;
    void Store(const DocumentScale& document);

    DocumentScale fDocument;
    RealPoint fEffectiveScale{1, 1};
    std::int32_t fFitCushion = 0;
    bool fFitInView = false;
};

}  // namespace Orvix
