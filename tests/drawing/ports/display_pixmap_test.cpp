/*
 * Follows the bitmap section behind a CDisplayPixmap as the pixmap is attached to ports, resized,
 * moved and destroyed. GDI and the pixmap must see the same bytes while attached, and a port must
 * get its first bitmap back when the pixmap leaves.
 */
#include "core/errors/system_error.h"
#include "drawing/ports/image_port.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

HGDIOBJ SelectedBitmap(const CImagePort& port) {
    return ::GetCurrentObject(port.GetDeviceContext(), OBJ_BITMAP);
}

TEST(DisplayPixmap, SharesItsBytesWithGdiAcrossResizesAndPorts) {
    CImagePort first{PaletteKind::None, 32};
    CImagePort second{PaletteKind::None, 32};
    const HGDIOBJ blank = SelectedBitmap(first);
    CDisplayPixmap pixmap{32, {0, 0}};
    // Writes through GDI and reads through memory. GDI may batch its calls, so the flush must come
    // before the read. Pixel (4, 2) is the last of the 5 by 3 pixmap.
    const auto expectSharedWith = [&](const CImagePort& port) {
        ::SetPixel(port.GetDeviceContext(), 4, 2, RGB(0x11, 0x22, 0x33));
        ::GdiFlush();
        EXPECT_EQ(pixmap.GetRow<std::uint32_t>(0, 2)[4], 0x112233u);
    };

    pixmap.SetPort(&first);
    EXPECT_EQ(SelectedBitmap(first), pixmap.GetSection());

    first.SetPixmapBounds({0, 0, 5, 3});
    // At 32 bits this asks for 16 GiB. The failure must leave the old section selected and usable.
    EXPECT_THROW(first.SetPixmapBounds({0, 0, 1 << 16, 1 << 16}), CSystemError);
    EXPECT_EQ(SelectedBitmap(first), pixmap.GetSection());
    expectSharedWith(first);

    const HBITMAP oldSection = pixmap.GetSection();
    pixmap.SetPort(&second);
    EXPECT_EQ(SelectedBitmap(first), blank);
    // GetObjectType gives 0 for a handle that is no longer valid, so the move has deleted the old
    // section.
    EXPECT_EQ(::GetObjectType(oldSection), 0u);
    expectSharedWith(second);

    pixmap.SetPort(nullptr);
    EXPECT_EQ(SelectedBitmap(second), blank);
    EXPECT_EQ(pixmap.GetBaseAddress(), nullptr);
}

TEST(DisplayPixmap, DestroyedWhileAttachedLeavesThePortAsItBegan) {
    CImagePort port{PaletteKind::None, 32};
    const HGDIOBJ blank = SelectedBitmap(port);
    HBITMAP section = nullptr;
    {
        CDisplayPixmap pixmap{32, {4, 4}};
        pixmap.SetPort(&port);
        section = pixmap.GetSection();
    }
    EXPECT_EQ(SelectedBitmap(port), blank);
    EXPECT_EQ(::GetObjectType(section), 0u) << "the section is deleted, not leaked";
    EXPECT_TRUE(port.GetPixmapBounds().IsEmpty()) << "the port has forgotten the pixmap";
}

TEST(DisplayPixmap, TakesTheColoursOfAShallowPortFromItsPalette) {
    CImagePort port{PaletteKind::InvertedGray, 8};
    CDisplayPixmap pixmap{8, {3, 2}};
    pixmap.SetPort(&port);
    pixmap.Erase();
    // Erasing sets samples to 0, which inverted grey shows as white.
    EXPECT_EQ(::GetPixel(port.GetDeviceContext(), 2, 1), RGB(255, 255, 255));
    pixmap.SetPort(nullptr);
}

}  // namespace
}  // namespace Orvix
