#pragma once

#include "drawing/graphics/frame_graphic.h"
#include "drawing/regions/region.h"

namespace Orvix {

/// What surrounds a pane, outside its bounds. The pane owns it, and passes its bounds to every call.
class CBorder {
public:
    virtual ~CBorder() = default;

    /// The interior and the border together.
    virtual CRegion GetOuterRegion(const IntRect& bounds) const = 0;
    virtual CRegion GetInteriorRegion(const IntRect& bounds) const = 0;
    CRegion GetBorderRegion(const IntRect& bounds) const;

    /// When true, the pane must draw its parent's content beneath the border before it calls Draw.
    virtual bool IsTransparent() const = 0;
    virtual void Draw(CSystemPort& port, const IntRect& bounds) const = 0;
};

/// A border of one of the frame kinds.
class CFrameBorder final : public CBorder {
public:
    explicit CFrameBorder(FrameKind kind) : fKind(kind) {}

    CRegion GetOuterRegion(const IntRect& bounds) const override;
    CRegion GetInteriorRegion(const IntRect& bounds) const override { return CRegion{bounds}; }
    bool IsTransparent() const override { return CFrameGraphic{fKind}.IsGroupFrame(); }
    void Draw(CSystemPort& port, const IntRect& bounds) const override;

private:
    FrameKind fKind;
};

}  // namespace Orvix
