/*
 * Runs a memory device context with an optional palette and keeps it in step with the pixmap lent
 * to it. Attaching, detaching and resizing all go through SetPixmap, which swaps the selected
 * bitmap and then sets origin and clip to the pixmap's bounds. Later origin changes are passed on
 * from the port to the pixmap.
 */
#include "drawing/ports/image_port.h"

#include "core/base/scope_exit.h"
#include "core/errors/system_error.h"

#include <array>
#include <cstddef>

namespace Orvix {

namespace {

constexpr int kMaxLevel = 255;

/// A LOGPALETTE with room for all its entries.
struct PaletteDescription {
    WORD version = 0x300;
    WORD entryCount = 0;
    std::array<PALETTEENTRY, kMaxLevel + 1> entries{};
};
// MakePalette hands this struct to GDI as a LOGPALETTE.
static_assert(offsetof(PaletteDescription, entries) == offsetof(LOGPALETTE, palPalEntry));

UniquePalette MakePalette(PaletteKind kind, int depth) {
    PaletteDescription description{.entryCount = static_cast<WORD>(1 << depth)};
    // For Black the entries stay zero, which is black already.
    if (kind == PaletteKind::InvertedGray) {
        const int last = description.entryCount - 1;
        for (int index = 0; index <= last; ++index) {
            // Rounds to the nearest level. At depth 2, index 1 gives (255 + 1) / 3 = 85, so the
            // level is 170; index 0 gives 255 and index 3 gives 0.
            const auto level = static_cast<BYTE>(kMaxLevel - (index * kMaxLevel + last / 2) / last);
            description.entries[index] = {level, level, level, 0};
        }
    }
    UniquePalette palette{::CreatePalette(reinterpret_cast<const LOGPALETTE*>(&description))};
    ThrowLastErrorIfNull(palette.get());
    return palette;
}

}  // namespace

CImagePort::CImagePort(PaletteKind kind, int depth) : fDepth(depth), fContext(::CreateCompatibleDC(nullptr)) {
    ThrowIfOutOfMemory(fContext.get());
    // Selected again whenever no pixmap is attached, and before the context is deleted.
    fInitialBitmap = ::GetCurrentObject(fContext.get(), OBJ_BITMAP);

    if (kind != PaletteKind::None && 0 < depth && depth <= kDeepestPalette) {
        fPalette = MakePalette(kind, depth);
        // As a background palette, which cannot disturb the colours of the host's windows.
        fInitialPalette = ::SelectPalette(fContext.get(), fPalette.get(), TRUE);
        ThrowLastErrorIfNull(fInitialPalette);
        ::RealizePalette(fContext.get());
    }
    SyncToPixmap();
}

CImagePort::~CImagePort() {
    // The context gives up the paints' objects, the section and the palette while all of them
    // still exist. The members then go in reverse order, the context before the palette.
    ResetDrawingState();
    ::SelectObject(fContext.get(), fInitialBitmap);
    if (fInitialPalette) ::SelectPalette(fContext.get(), fInitialPalette, TRUE);
}

void CImagePort::SetPixmap(CDisplayPixmap* pixmap) noexcept {
    fPixmap = pixmap;
    ::SelectObject(fContext.get(), pixmap ? pixmap->GetSection() : fInitialBitmap);
    SyncToPixmap();
}

void CImagePort::SetPixmapBounds(const IntRect& bounds) {
    // Remembered here because SetPixmap(nullptr) clears fPixmap. The pixmap still knows its port,
    // so SetBounds can make a new section for it.
    CDisplayPixmap* const pixmap = fPixmap;
    if (!pixmap) return;

    // A section cannot be deleted while it is selected.
    SetPixmap(nullptr);
    // Runs also when SetBounds throws, and then selects the old section again.
    const ScopeExit selectAgain{[&] { SetPixmap(pixmap); }};
    pixmap->SetBounds(bounds);
}

void CImagePort::OnPortOriginChanged(IntPoint origin) noexcept {
    if (fPixmap) fPixmap->SetOrigin(origin);
}

/// Opens the whole pixmap to drawing, which without one is nothing.
void CImagePort::SyncToPixmap() noexcept {
    const IntRect bounds = GetPixmapBounds();
    // Comes before IntersectClip, which takes local coordinates.
    SetOrigin(bounds.GetTopLeft());
    ::SelectClipRgn(fContext.get(), nullptr);
    IntersectClip(bounds);
}

}  // namespace Orvix
