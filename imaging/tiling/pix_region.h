#pragma once

#include "imaging/pixmaps/memory_pixmap.h"
#include "imaging/tiling/pix_access.h"

namespace Orvix {

/// Presents any rectangle of a pixmap as one buffer: the pixmap's own pixels when it lies within a single tile, else a
/// staged copy. Whoever writes to the buffer calls MarkModified and then Flush.
class CPixRegion {
public:
    /// What the buffer holds where the rectangle reaches beyond the pixmap.
    enum class EdgeMode {
        None,       ///< Anything.
        Constant,   ///< Zeros.
        Replicate,  ///< The nearest pixel; zeros when the rectangle lies wholly outside.
    };
    enum class Staging { WhenNeeded, Always };

    CPixRegion(const CPixmap& pixmap, const IntRect& rect, PlaneRange planes = kAllPlanes,
               EdgeMode edgeMode = EdgeMode::Constant, Staging staging = Staging::WhenNeeded);
    /// Flushes too, but cannot report a failure.
    ~CPixRegion();

    const CPixelBuffer& GetBuffer() const { return fBuffer; }

    /// Flushes and moves to another rectangle. When it throws, the region is left empty.
    void SetRect(const IntRect& rect);
    /// Flushes and reads the same rectangle again.
    void Reload() { Load(fBuffer.GetBounds()); }

    void MarkModified();
    /// Writes a modified copy back, as far as it lies within the pixmap.
    void Flush();

private:
    void Load(IntRect rect);
    void Stage(const IntRect& rect);
    void Clear();

    CPixAccess fAccess;
    CMemoryPixmap fCopy;
    CPixelBuffer fBuffer;
    EdgeMode fEdgeMode;
    Staging fStaging;
    bool fIsStaged = false;
    bool fIsCopyModified = false;
};

}  // namespace Orvix
