/*
 * Gives tests a small memory bitmap with a device context to draw into and reads single pixels
 * back from its memory. The constructor fills all pixels with one colour, against which later
 * drawing shows.
 */
#pragma once

#include "core/geometry/point.h"
#include "drawing/values/gdi_handles.h"

#include <algorithm>

namespace Orvix {

/// A bare device context over a few pixels, for what is drawn without a port.
class BareCanvas {
public:
    static constexpr int kSize = 24;

    explicit BareCanvas(std::uint32_t rgb) { std::fill_n(fPixels, kSize * kSize, rgb); }

    HDC GetDC() const { return fDC.get(); }
    /// 0xRRGGBB
    std::uint32_t At(IntPoint point) const {
        ::GdiFlush();
        // GDI batches its calls, hence the flush before reading. The top byte is unused and masked
        // off. The point is not checked and must lie within 0 to 23 on both axes.
        return fPixels[point.y * kSize + point.x] & 0xFFFFFF;
    }

private:
    static HBITMAP MakeBitmap(std::uint32_t** pixels) {
        BITMAPINFO info{};
        // The negative height stores the top row first, so that y counts downwards in At.
        info.bmiHeader = {sizeof info.bmiHeader, kSize, -kSize, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        return ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(pixels), nullptr, 0);
    }

    // The order of these members matters: MakeBitmap writes fPixels, so it must be initialised
    // first. fSelected comes last and is destroyed first, before the context and the bitmap go.
    std::uint32_t* fPixels = nullptr;
    UniqueBitmap fBitmap{MakeBitmap(&fPixels)};
    UniqueDeviceContext fDC{::CreateCompatibleDC(nullptr)};
    SelectedObject fSelected{fDC.get(), fBitmap.get()};
};

}  // namespace Orvix
