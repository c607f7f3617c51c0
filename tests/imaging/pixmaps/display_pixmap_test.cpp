/*
 * Exercises a pixmap whose pixels are shared with a GDI bitmap, using a port that is no more than
 * a memory device context. The port selects the pixmap's section into its context, or puts the
 * initial bitmap back, so the bitmap currently selected tells whether a pixmap is attached. Pixels
 * drawn through GDI are read back from the pixmap's rows, and erased pixels are read back through
 * GDI.
 */
#include "imaging/pixmaps/display_pixmap.h"

#include "core/errors/system_error.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

class MemoryPort final : public IPixmapPort {
public:
    explicit MemoryPort(int depth) : fDepth(depth) {}

    HDC GetDeviceContext() const override { return fContext.get(); }
    int GetBitmapDepth() const override { return fDepth; }
    void SetPixmap(CDisplayPixmap* pixmap) override {
        ::SelectObject(fContext.get(), pixmap ? pixmap->GetSection() : fInitialBitmap);
    }

    bool HasPixmap() const { return ::GetCurrentObject(fContext.get(), OBJ_BITMAP) != fInitialBitmap; }

private:
    UniqueHandle<HDC, ::DeleteDC> fContext{::CreateCompatibleDC(nullptr)};
    // Read from fContext, so it must stay declared after it.
    HGDIOBJ fInitialBitmap = ::GetCurrentObject(fContext.get(), OBJ_BITMAP);
    int fDepth;
};

TEST(DisplayPixmap, SharesItsBytesWithGdiAcrossResizesAndPorts) {
    MemoryPort first{32};
    MemoryPort second{32};
    CDisplayPixmap pixmap{32, {0, 0}};
    // GDI may batch its drawing, hence the flush before the memory is read directly. The value
    // read has red in the high byte, 0x112233, whereas RGB() itself puts red in the low one.
    const auto expectSharedWith = [&](const MemoryPort& port) {
        ::SetPixel(port.GetDeviceContext(), 4, 2, RGB(0x11, 0x22, 0x33));
        ::GdiFlush();
        EXPECT_EQ(pixmap.GetRow<std::uint32_t>(0, 2)[4], 0x112233u);
    };

    pixmap.SetPort(&first);
    EXPECT_TRUE(first.HasPixmap());

    first.SetPixmap(nullptr);
    pixmap.SetSize({5, 3});
    // These 2^32 pixels of 4 bytes must fail and leave 5 by 3 in place: the pixel (4, 2) drawn
    // next is the last one of that size.
    EXPECT_THROW(pixmap.SetSize({1 << 16, 1 << 16}), CSystemError);
    first.SetPixmap(&pixmap);
    expectSharedWith(first);

    const HBITMAP oldSection = pixmap.GetSection();
    pixmap.SetPort(&second);
    EXPECT_FALSE(first.HasPixmap());
    EXPECT_EQ(::GetObjectType(oldSection), 0u);
    expectSharedWith(second);

    pixmap.SetPort(nullptr);
    EXPECT_FALSE(second.HasPixmap());
    EXPECT_EQ(pixmap.GetBaseAddress(), nullptr);
}

TEST(DisplayPixmap, TakesTheColoursOfAShallowPortFromItsPalette) {
    const LOGPALETTE colours{.palVersion = 0x300, .palNumEntries = 1, .palPalEntry = {{10, 20, 30, 0}}};
    // Declared before the port, so that it is deleted only after the device context that has it
    // selected.
    const UniqueHandle<HPALETTE, ::DeleteObject> palette{::CreatePalette(&colours)};
    MemoryPort port{8};
    ::SelectPalette(port.GetDeviceContext(), palette.get(), FALSE);

    CDisplayPixmap pixmap{8, {3, 2}};
    pixmap.SetPort(&port);
    pixmap.Erase();
    EXPECT_EQ(::GetPixel(port.GetDeviceContext(), 2, 1), RGB(10, 20, 30));
    pixmap.SetPort(nullptr);
}

}  // namespace
}  // namespace Orvix
