#pragma once

#include "core/geometry/point.h"
#include "core/platform/unique_handle.h"

#include <utility>

namespace Orvix {

/// A native bitmap, or none, with the size that its maker gave. Every copy has a bitmap of its own.
class CBitmap {
public:
    CBitmap() = default;
    CBitmap(UniqueBitmap bitmap, IntPoint size) : fBitmap(std::move(bitmap)), fSize(size) {}
    /// Throws CSystemError when the system cannot copy the bitmap.
    CBitmap(const CBitmap& other);
    CBitmap& operator=(const CBitmap& other);
    CBitmap(CBitmap&&) = default;
    CBitmap& operator=(CBitmap&&) = default;

    HBITMAP GetHandle() const { return fBitmap.get(); }
    IntPoint GetSize() const { return fSize; }

private:
    UniqueBitmap fBitmap;
    IntPoint fSize;
};

/// The size that the system reports; (0, 0) for null.
IntPoint MeasureBitmap(HBITMAP bitmap);

}  // namespace Orvix
