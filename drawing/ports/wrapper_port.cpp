#include "drawing/ports/wrapper_port.h"

#include "core/geometry/native_geometry.h"

namespace Orvix {

CWrapperPort::CWrapperPort(HDC context) : fContext(context), fSavedState(::SaveDC(context)) {
    RECT box;
    if (::GetClipBox(context, &box) != ERROR) fBounds = FromNative(box).OffsetBy(-GetOrigin());
}

CWrapperPort::CWrapperPort(HDC context, const IntRect& bounds)
    : fContext(context), fSavedState(::SaveDC(context)), fBounds(bounds) {}

CWrapperPort::~CWrapperPort() {
    if (!fSavedState || !::RestoreDC(fContext, fSavedState)) ResetDrawingState();
}

}  // namespace Orvix
