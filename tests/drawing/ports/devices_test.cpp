/*
 * Checks the ports that draw on an image, a borrowed device context, the desktop and a window.
 * Each test sets up a port, often moves its origin, and compares local, screen and device
 * coordinates or the pixels drawn. The common rule is that moving the origin renames the pixels
 * but does not shift the surface itself.
 */
#include "core/errors/system_error.h"
#include "drawing/ports/desktop_port.h"
#include "drawing/ports/window_port.h"
#include "drawing/ports/wrapper_port.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(ImagePort, KeepsItsPixmapAtItsOriginThroughAResizeThatWorksOrFails) {
    Canvas canvas{{2, 2}};
    // The empty clip would suppress the drawing below, so the picture also shows that a resize
    // renews the clip.
    canvas.SetClip({});
    const IntRect bounds{10, 20, 13, 21};
    canvas.SetPixmapBounds(bounds);
    // Must fail without losing the 3 by 1 pixmap, which the lines below still draw into.
    EXPECT_THROW(canvas.SetPixmapBounds({0, 0, 100'000, 100'000}), CSystemError);

    EXPECT_EQ(canvas.GetLocalBounds(), bounds);
    canvas.EraseRect(bounds);
    canvas.FillRect({12, 20, 13, 21});
    EXPECT_EQ(canvas.Sketch(), "..#");
}

TEST(ImagePort, WithoutAPixmapHasNoBoundsAndClipsEverything) {
    CImagePort port{PaletteKind::None, 32};
    CDisplayPixmap pixmap{32, {4, 4}};
    pixmap.SetOrigin({3, 3});
    pixmap.SetPort(&port);
    EXPECT_EQ(port.GetClip().GetBounds(), (IntRect{3, 3, 7, 7}));

    pixmap.SetPort(nullptr);
    EXPECT_EQ(port.GetLocalBounds(), IntRect{});
    EXPECT_TRUE(port.GetClip().IsEmpty());
}

TEST(WrapperPort, DrawsTextIntoAnUnclippedContextAndHandsItBackAsItCame) {
    Canvas canvas{{60, 30}};
    const HDC dc = canvas.GetDeviceContext();
    ::SelectClipRgn(dc, nullptr);
    const HGDIOBJ font = ::GetCurrentObject(dc, OBJ_FONT);
    {
        // The inner scope ends the port before the checks, since its destructor is what restores
        // the context.
        CWrapperPort port{dc};
        EXPECT_EQ(port.GetLocalBounds(), (IntRect{0, 0, 60, 30}));
        port.DrawTextInRectWith("HHH", {10, 5, 60, 30}, CFont{"Tahoma", 14}, kAlign_Left, kAlign_Top);
        port.SetOrigin({5, 5});
    }
    EXPECT_GT(canvas.GetInkBounds().GetWidth(), 15);
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(canvas.GetOrigin(), IntPoint{});
    // GetClipRgn returns 0 when the context has no clip region, the state it was lent in.
    EXPECT_EQ(::GetClipRgn(dc, CRegion{}.GetHandle()), 0);
    EXPECT_EQ(CWrapperPort{nullptr}.GetBounds(), IntRect{});
}

TEST(WrapperPort, ClipsWhereItDrawsWhenTheViewportIsMoved) {
    Canvas canvas{{5, 1}};
    ::SetViewportOrgEx(canvas.GetDeviceContext(), 2, 0, nullptr);
    CWrapperPort port{canvas.GetDeviceContext()};
    // GDI takes clip regions in device units and ignores the viewport origin, so the port has to
    // add it: local 1 becomes pixel 1 + 2 = 3, the one filled below.
    port.SetClip(CRegion{{1, 0, 2, 1}});
    port.FillRect(port.GetLocalBounds());
    EXPECT_EQ(canvas.Sketch(), "...#.");
}

TEST(DesktopPort, BeginsAtTheCornerOfAllMonitors) {
    const CRegion monitors{CRegion{{-300, 0, 0, 200}}, CRegion{{0, 0, 500, 400}}, CRegion::Union};
    CDesktopPort port{monitors};
    EXPECT_EQ(port.GetOrigin(), IntPoint{});
    EXPECT_EQ(port.GetLocalBounds(), (IntRect{0, 0, 800, 400}));
    EXPECT_EQ(port.GetScreenBounds(), (IntRect{-300, 0, 500, 400}));
    EXPECT_TRUE(port.GetClip().ContainsPoint({799, 399}));
    // Local (299, 200) is (-1, 200) on the screen, just below the left monitor, which is 200 high.
    // It lies within the bounds but on no monitor.
    EXPECT_FALSE(port.GetClip().ContainsPoint({299, 200}));

    port.SetOrigin({10, 20});
    POINT point{10, 20};
    ::LPtoDP(port.GetDeviceContext(), &point, 1);
    // The new origin (10, 20) names the same corner, so it still maps to (-300, 0).
    EXPECT_EQ((IntPoint{point.x, point.y}), (IntPoint{-300, 0}));
    EXPECT_EQ(port.ScreenToLocal({-300, 0}), (RealPoint{10, 20}));
}

struct View {
    virtual ~View() = default;
    virtual IntRect GetBounds() const = 0;
};

/// Both a view and a port, as the root of a window is. Its client area is (101, 51, 139, 79) on the screen.
class BorderedWindow : public View, public CWindowPort {
public:
    // The body runs before the members are destroyed, so the context is released while its window
    // still exists.
    ~BorderedWindow() override { ::ReleaseDC(fWindow.get(), fContext); }

    // Differs from the client area on purpose of the test: the port's own GetBounds must not give
    // this answer.
    IntRect GetBounds() const override { return {-1, -1, 1, 1}; }
    HWND GetWindowHandle() const override { return fWindow.get(); }
    HDC GetDeviceContext() const override { return fContext; }

private:
    UniqueHandle<HWND, ::DestroyWindow> fWindow{::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_BORDER, 100, 50, 40,
                                                                  30, nullptr, nullptr, nullptr, nullptr)};
    // Must stay below fWindow, because members are initialised in the order of declaration.
    HDC fContext = ::GetDC(fWindow.get());
};

TEST(WindowPort, IsTheClientAreaWithinTheWindowsShape) {
    BorderedWindow window;
    CWindowPort& port = window;
    port.SetOrigin({5, 5});
    EXPECT_EQ(port.GetBounds(), (IntRect{0, 0, 38, 28}));
    // The client area starts at (101, 51), and local (5, 5) lies there, so local (0, 0) is at (101
    // - 5, 51 - 5).
    EXPECT_EQ(port.GetLocalScreenOrigin(), (IntPoint{96, 46}));
    EXPECT_EQ(port.GetClip().GetBounds(), (IntRect{5, 5, 43, 33}));
    EXPECT_EQ(port.GetWindowRegion().GetBounds(), port.GetBounds());

    ::SetWindowRgn(port.GetWindowHandle(), ::CreateRectRgn(0, 10, 20, 30), FALSE);
    // Window regions count from the window's corner, one border pixel outside the client area. The
    // shape becomes (-1, 9, 19, 29) and is then cut to the 38 by 28 client area.
    EXPECT_EQ(port.GetWindowRegion().GetBounds(), (IntRect{0, 9, 19, 28}));
}

}  // namespace
}  // namespace Orvix
