/*
 * Copies a screen rectangle into a new canvas of its size, its top left corner at (0, 0).
 */
#include "tests/support/screen_capture.h"

#include <gtest/gtest.h>

namespace Orvix {

std::unique_ptr<Canvas> CaptureScreen(const IntRect& screenRect) {
    auto canvas = std::make_unique<Canvas>(screenRect.GetSize());
    const HDC screen = ::GetDC(nullptr);
    // A failed copy fails the test, but the canvas is still returned.
    EXPECT_TRUE(::BitBlt(canvas->GetDeviceContext(), 0, 0, screenRect.GetWidth(), screenRect.GetHeight(), screen,
                         screenRect.left, screenRect.top, SRCCOPY));
    ::ReleaseDC(nullptr, screen);
    return canvas;
}

}  // namespace Orvix
