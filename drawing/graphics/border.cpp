/*
 * Works out a border from the pane's bounds, which are its interior: the frame surrounds them,
 * grown outward by the insets of its kind.
 */
#include "drawing/graphics/border.h"

namespace Orvix {

CRegion CBorder::GetBorderRegion(const IntRect& bounds) const {
    return {GetOuterRegion(bounds), GetInteriorRegion(bounds), CRegion::Difference};
}

CRegion CFrameBorder::GetOuterRegion(const IntRect& bounds) const {
    return CRegion{CFrameGraphic::GetOuterRect(bounds, fKind)};
}

void CFrameBorder::Draw(CSystemPort& port, const IntRect& bounds) const {
    DrawFrameKind(port, CFrameGraphic::GetOuterRect(bounds, fKind), fKind);
}

}  // namespace Orvix
