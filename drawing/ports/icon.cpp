#include "drawing/ports/icon.h"

#include "core/platform/unique_handle.h"
#include "drawing/values/bitmap.h"

namespace Orvix {

namespace {

IntPoint MeasureIcon(HICON icon) {
    ICONINFO info;
    if (!icon || !::GetIconInfo(icon, &info)) return {};

    const UniqueBitmap colors{info.hbmColor};
    const UniqueBitmap mask{info.hbmMask};
    if (colors) return MeasureBitmap(colors.get());

    // A monochrome icon's mask holds the AND mask above the XOR mask.
    const IntPoint size = MeasureBitmap(mask.get());
    return {size.x, size.y / 2};
}

}  // namespace

IntPoint CIcon::GetSize() const {
    if (!fSize) fSize = MeasureIcon(fHandle);
    return *fSize;
}

}  // namespace Orvix
