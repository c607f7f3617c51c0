#pragma once

#include "imaging/pixmaps/pixel_buffer.h"
#include "imaging/pixmaps/pixmap.h"
#include "imaging/pixmaps/plane_range.h"
#include "imaging/scaling/axis_weights.h"
#include "imaging/tiling/pix_process.h"

namespace Orvix {

enum class SampleKind { UInt8, UInt16, Float32 };

/// A process that maps a source rectangle onto a destination rectangle of another size, and can scale any part of it.
class CPixScaler : public CPixProcess {
public:
    void Clear() override;
    /// An empty rectangle clears the scaler.
    virtual void SetRects(const IntRect& destinationRect, const IntRect& sourceRect);

    /// The pixels from which a non-empty part of the destination rectangle is made.
    IntRect GetSourceRect(const IntRect& part) const;

protected:
    explicit CPixScaler(SampleKind kind) : fKind(kind) {}

    bool HasDepthOf(const CPixmap& pixmap) const;
    /// Makes a non-empty part of the destination rectangle, in as many planes as the shorter range has.
    void ScaleRect(CPixmap& destination, const CPixmap& source, const IntRect& part, PlaneRange destinationPlanes,
                   PlaneRange sourcePlanes) const;

private:
    template <class Sample>
    void ScalePlanes(const CPixelBuffer& destination, const CPixelBuffer& source) const;

    SampleKind fKind;
    IntRect fDestinationRect;
    IntRect fSourceRect;
    CAxisWeights fAcross;
    CAxisWeights fDown;
};

}  // namespace Orvix
