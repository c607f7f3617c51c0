/*
 * Describes pixmaps as host pixel records and has the host draw them into a device context. The
 * tiled route draws one tile at a time into a small true-colour image and copies that to the port,
 * so no buffer for the whole area is needed. The pixmap overload only builds a record and then
 * joins that route.
 */
#include "drawing/host_display/pixel_display.h"

#include "drawing/ports/image.h"

#include <algorithm>

namespace Orvix {

namespace {

using Lumetra::ImageMode;
using Lumetra::PixelRecord;

constexpr IntPoint kTileSize{512, 512};

Lumetra::Rect32 ToHostRect(const IntRect& rect) {
    return {.top = rect.top, .left = rect.left, .bottom = rect.bottom, .right = rect.right};
}

IntRect FromHostRect(const Lumetra::Rect32& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// A depth that matches neither of the deeper modes falls back to Gray8.
ImageMode GetGrayMode(int bitsPerSample) {
    for (const ImageMode mode : {ImageMode::Gray16, ImageMode::Gray32}) {
        if (GetImageFormat(mode).bitsPerChannel == bitsPerSample) return mode;
    }
    return ImageMode::Gray8;
}

PixelRecord DescribePixmap(const CBasicPixmap& pixmap, ImageMode mode, DisplayMask mask) {
    // Decided before any plane is read: a one-plane pixmap has nothing to offer for the second and
    // third channel of an RGB mode.
    if (pixmap.GetPlaneCount() < GetImageFormat(mode).channelCount) mode = GetGrayMode(pixmap.GetBitsPerSample());
    const int channelCount = GetImageFormat(mode).channelCount;
    const CPixelBuffer buffer = pixmap.GetBuffer();

    PixelRecord record{.bounds = ToHostRect(pixmap.GetBounds()),
                       .mode = mode,
                       .bitsPerSample = static_cast<std::int16_t>(pixmap.GetBitsPerSample()),
                       .rowBytes = static_cast<std::int32_t>(pixmap.GetRowBytes())};
    for (int channel = 0; channel < channelCount; ++channel) {
        record.planes[channel] = buffer.GetPlane(channel);
    }
    // The mask is the plane right after the channels of the mode in use. After the fallback to
    // grey, which has one channel, that is plane 1.
    if (mask == DisplayMask::Use && pixmap.GetPlaneCount() > channelCount) record.mask = buffer.GetPlane(channelCount);
    return record;
}

}  // namespace

void DisplayPixels(const CHostServices& host, const PixelRecord& pixels, const IntRect& area, CSystemPort& port) {
    host.DisplayPixels(pixels, ToHostRect(area), port.ResetDrawingState());
}

void DisplayPixelsTiled(const CHostServices& host, const PixelRecord& pixels, const IntRect& area, CSystemPort& port,
                        IntPoint position) {
    const IntRect shown = area.Intersection(FromHostRect(pixels.bounds));
    if (shown.IsEmpty() || !host.HasDisplayProc()) return;

    CImage image{{std::min(shown.GetWidth(), kTileSize.x), std::min(shown.GetHeight(), kTileSize.y)}};
    for (int left = shown.left; left < shown.right; left += kTileSize.x) {
        for (int top = shown.top; top < shown.bottom; top += kTileSize.y) {
            // A shown width of 1200 gives tiles 512, 512 and 176 wide.
            const IntRect tile = IntRect::At({left, top}, kTileSize).Intersection(shown);
            DisplayPixels(host, pixels, tile, image);
            // Measured from area, not from shown, so that cutting the area to the record does not
            // shift the picture. With area.left at 100 and position.x at 20, a tile at 612 lands
            // at 532.
            port.CopyFrom(image, IntRect::At({}, tile.GetSize()), tile.OffsetBy(position - area.GetTopLeft()));
        }
    }
}

void DisplayPixelsTiled(const CHostServices& host, const CBasicPixmap& pixmap, const IntRect& area, CSystemPort& port,
                        IntPoint position, ImageMode mode, DisplayMask mask) {
    if (pixmap.GetBounds().IsEmpty() || pixmap.GetPlaneCount() < 1) return;
    DisplayPixelsTiled(host, DescribePixmap(pixmap, mode, mask), area, port, position);
}

}  // namespace Orvix
