/*
 * Keeps a pixmap's storage in a DIB section that exists only while a port is attached. SetPort
 * creates the section and then hands this pixmap to the port, which selects it; Detach has the
 * port let go before it deletes the section. A resize while attached makes a new section through
 * the same CreateSection.
 */
#include "drawing/ports/display_pixmap.h"

#include "core/errors/system_error.h"
#include "drawing/ports/image_port.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Orvix {

namespace {

constexpr int kSectionRowAlignment = sizeof(DWORD);
constexpr LONG kPixelsPerMetre = 2835;  // 72 per inch
constexpr int kDeepestPalette = 8;

/// A BITMAPINFO whose colour table, which only DIB_PAL_COLORS reads, maps each pixel value to that palette entry.
struct SectionInfo {
    BITMAPINFOHEADER header{};
    std::array<WORD, 1 << kDeepestPalette> paletteIndices{};
    /// With DIB_RGB_COLORS the table of a shallow bitmap is read as RGBQUADs, which take twice the room.
    std::array<WORD, 1 << kDeepestPalette> padding{};
};

SectionInfo DescribeSection(IntPoint size, int bitsPerPixel, bool usesPalette) {
    SectionInfo info;
    info.header.biSize = sizeof info.header;
    info.header.biWidth = size.x;
    info.header.biHeight = -size.y;  // top-down
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bitsPerPixel);
    info.header.biCompression = BI_RGB;
    info.header.biXPelsPerMeter = kPixelsPerMetre;
    info.header.biYPelsPerMeter = kPixelsPerMetre;
    if (usesPalette) std::iota(info.paletteIndices.begin(), info.paletteIndices.end(), WORD{0});
    return info;
}

}  // namespace

CDisplayPixmap::CDisplayPixmap(int bitsPerPixel, IntPoint size)
    : CBasicPixmap(bitsPerPixel, size, 1, kSectionRowAlignment) {}

CDisplayPixmap::~CDisplayPixmap() {
    Detach();
}

void CDisplayPixmap::SetPort(CImagePort* port) {
    if (port == fPort) return;

    Detach();
    if (port) {
        // May throw, so fPort is still null here and the port has not yet heard of this pixmap.
        CreateSection(*port, GetSize());
        fPort = port;
        fPort->SetPixmap(this);
    }
}

void CDisplayPixmap::Detach() noexcept {
    if (!fPort) return;
    // The port deselects the section here, before the reset below deletes it.
    fPort->SetPixmap(nullptr);
    fPort = nullptr;
    fSection.reset();
    SetBaseAddress(nullptr);
}

void CDisplayPixmap::ResizeBlock(IntPoint size) {
    // Without a port there is nothing to allocate: SetPort makes the section later from GetSize().
    if (fPort) CreateSection(*fPort, size);
}

void CDisplayPixmap::CreateSection(const CImagePort& port, IntPoint size) {
    // GDI makes no section without width or height, so a 0 by 10 pixmap gets one of 1 by 10.
    size = {std::max(size.x, 1), std::max(size.y, 1)};
    // GDI counts a bitmap's bytes in 32 bits.
    if (MeasureStorage(size) > MAXDWORD) throw CSystemError(ERROR_OUTOFMEMORY);

    const bool usesPalette = port.GetBitmapDepth() <= kDeepestPalette;
    // The identity table refers to the palette selected in the port's context, so the port must
    // have selected it before this call.
    const SectionInfo info = DescribeSection(size, GetBitsPerSample(), usesPalette);
    void* bits = nullptr;
    UniqueBitmap section{::CreateDIBSection(port.GetDeviceContext(), reinterpret_cast<const BITMAPINFO*>(&info),
                                            usesPalette ? DIB_PAL_COLORS : DIB_RGB_COLORS, &bits, nullptr, 0)};
    ThrowLastErrorIfNull(section.get());

    // Only now is the old section given up; a failure above leaves it and the base address as they
    // were.
    fSection = std::move(section);
    SetBaseAddress(bits);
}

}  // namespace Orvix
