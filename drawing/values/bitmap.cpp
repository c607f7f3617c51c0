#include "drawing/values/bitmap.h"

#include "core/errors/system_error.h"

namespace Orvix {
namespace {

UniqueBitmap Duplicate(HBITMAP bitmap) {
    if (!bitmap) return nullptr;

    // No LR_COPYRETURNORG: it may hand back the same handle, which would then have two owners.
    UniqueBitmap copy{static_cast<HBITMAP>(::CopyImage(bitmap, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR))};
    ThrowLastErrorIfNull(copy.get());
    return copy;
}

}  // namespace

CBitmap::CBitmap(const CBitmap& other) : CBitmap(Duplicate(other.GetHandle()), other.fSize) {}

CBitmap& CBitmap::operator=(const CBitmap& other) {
    if (this != &other) *this = CBitmap{other};
    return *this;
}

IntPoint MeasureBitmap(HBITMAP bitmap) {
    BITMAP description{};
    ::GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

}  // namespace Orvix
