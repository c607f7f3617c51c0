#pragma once

#include "imaging/scaling/pix_scaler.h"

namespace Orvix {

/// Scales a rectangle of one borrowed pixmap into a rectangle of another, in steps that each read about a tile's worth
/// of the source. It has nothing to do unless both rectangles lie within their pixmaps, and those are of its kind.
class CPixmapScaler final : public CPixScaler {
public:
    explicit CPixmapScaler(SampleKind kind) : CPixScaler(kind) {}

    void Clear() override;
    /// Forgets the pixmaps as well.
    void Reset();

    void SetRects(const IntRect& destinationRect, const IntRect& sourceRect) override;
    void SetPixmapsAndRects(CPixmap& destination, const CPixmap& source, const IntRect& destinationRect,
                            const IntRect& sourceRect, PlaneRange destinationPlanes = kAllPlanes,
                            PlaneRange sourcePlanes = kAllPlanes);
    /// With their bounds as the rectangles.
    void SetPixmaps(CPixmap& destination, const CPixmap& source, PlaneRange destinationPlanes = kAllPlanes,
                    PlaneRange sourcePlanes = kAllPlanes);

private:
    void DoPass(IntPoint tile, int pass) override;
    bool CanScale(const CPixmap* pixmap, const IntRect& rect) const;

    CPixmap* fDestination = nullptr;
    const CPixmap* fSource = nullptr;
    PlaneRange fDestinationPlanes;
    PlaneRange fSourcePlanes;
    /// Into how many parts a tile is cut, across and down. Each part is a pass.
    IntPoint fSubdivisions;
};

/// Runs a CPixmapScaler to its end.
void ScalePixmapRect(CPixmap& destination, const CPixmap& source, const IntRect& destinationRect,
                     const IntRect& sourceRect, SampleKind kind, PlaneRange destinationPlanes = kAllPlanes,
                     PlaneRange sourcePlanes = kAllPlanes);
void ScalePixmap(CPixmap& destination, const CPixmap& source, SampleKind kind,
                 PlaneRange destinationPlanes = kAllPlanes, PlaneRange sourcePlanes = kAllPlanes);

}  // namespace Orvix
