/*
 * Cuts the destination rectangle into tiles, and each tile into passes small enough to limit how
 * much source one step reads. SetRects checks the pixmaps, has the base class build the weights
 * and then sets the grid and the pass count. DoPass turns a tile and pass number back into a
 * rectangle and has the base class scale it.
 */
#include "imaging/scaling/pixmap_scaler.h"

#include <cstdint>

namespace Orvix {

namespace {

// A power of two, so that every count from CountSubdivisions divides it evenly.
constexpr int kTileSide = 128;

/// The power of two that makes up for a reduction, as far as parts one pixel wide can.
int CountSubdivisions(int destinationLength, int sourceLength) {
    int count = 1;
    // Reducing 1000 to 100 gives 16: a part is then 8 pixels wide and draws on about 80 of the
    // source, where a whole tile would draw on 1280. The product is taken in 64 bits because it
    // can exceed an int.
    while (count < kTileSide && std::int64_t{count} * destinationLength < sourceLength) {
        count *= 2;
    }
    return count;
}

}  // namespace

void CPixmapScaler::Clear() {
    // DoPass divides by these, so no pass may run until SetRects has set them again.
    fSubdivisions = {};
    SetPassCount(0);
    CPixScaler::Clear();
}

// The pixmaps are borrowed, so this or a new pair must come before any further use once either of
// them is gone.
void CPixmapScaler::Reset() {
    fDestination = nullptr;
    fSource = nullptr;
    fDestinationPlanes = kAllPlanes;
    fSourcePlanes = kAllPlanes;
    Clear();
}

void CPixmapScaler::SetRects(const IntRect& destinationRect, const IntRect& sourceRect) {
    // Without pixmaps no rectangle passes this test, so they have to be set first.
    if (!CanScale(fDestination, destinationRect) || !CanScale(fSource, sourceRect)) {
        Clear();
        return;
    }

    // Comes before the subdivisions are set: if it throws, its cleanup calls this class's Clear
    // and leaves nothing to do.
    CPixScaler::SetRects(destinationRect, sourceRect);
    SetGrid(destinationRect, IntPoint{kTileSide, kTileSide});
    fSubdivisions = {CountSubdivisions(destinationRect.GetWidth(), sourceRect.GetWidth()),
                     CountSubdivisions(destinationRect.GetHeight(), sourceRect.GetHeight())};
    SetPassCount(fSubdivisions.x * fSubdivisions.y);
}

void CPixmapScaler::SetPixmapsAndRects(CPixmap& destination, const CPixmap& source, const IntRect& destinationRect,
                                       const IntRect& sourceRect, PlaneRange destinationPlanes,
                                       PlaneRange sourcePlanes) {
    fDestination = &destination;
    fSource = &source;
    fDestinationPlanes = destinationPlanes;
    fSourcePlanes = sourcePlanes;
    SetRects(destinationRect, sourceRect);
}

void CPixmapScaler::SetPixmaps(CPixmap& destination, const CPixmap& source, PlaneRange destinationPlanes,
                               PlaneRange sourcePlanes) {
    SetPixmapsAndRects(destination, source, destination.GetBounds(), source.GetBounds(), destinationPlanes,
                       sourcePlanes);
}

void CPixmapScaler::DoPass(IntPoint tile, int pass) {
    const IntPoint size{kTileSide / fSubdivisions.x, kTileSide / fSubdivisions.y};
    // Passes run across and then down. With 4 by 2 subdivisions a part is 32 by 64, and pass 6
    // lies at (64, 64) in its tile.
    const IntPoint offset{pass % fSubdivisions.x * size.x, pass / fSubdivisions.x * size.y};
    const IntRect tileRect = GetTileRect(tile);
    // Tiles at the right and bottom edges may be smaller, so some of their parts shrink or vanish;
    // ScaleRect cannot take an empty one.
    const IntRect part = IntRect::At(tileRect.GetTopLeft() + offset, size).Intersection(tileRect);
    if (!part.IsEmpty()) ScaleRect(*fDestination, *fSource, part, fDestinationPlanes, fSourcePlanes);
}

bool CPixmapScaler::CanScale(const CPixmap* pixmap, const IntRect& rect) const {
    // The null test must stay first, as the others use the pixmap.
    return pixmap && HasDepthOf(*pixmap) && !rect.IsEmpty() && pixmap->GetBounds().Contains(rect);
}

void ScalePixmapRect(CPixmap& destination, const CPixmap& source, const IntRect& destinationRect,
                     const IntRect& sourceRect, SampleKind kind, PlaneRange destinationPlanes,
                     PlaneRange sourcePlanes) {
    CPixmapScaler scaler{kind};
    scaler.SetPixmapsAndRects(destination, source, destinationRect, sourceRect, destinationPlanes, sourcePlanes);
    // If the rectangles or depths were refused, there are no passes and the destination keeps its
    // pixels.
    scaler.FinishAll();
}

void ScalePixmap(CPixmap& destination, const CPixmap& source, SampleKind kind, PlaneRange destinationPlanes,
                 PlaneRange sourcePlanes) {
    ScalePixmapRect(destination, source, destination.GetBounds(), source.GetBounds(), kind, destinationPlanes,
                    sourcePlanes);
}

}  // namespace Orvix
