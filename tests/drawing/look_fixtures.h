#pragma once

#include "drawing/tools/draw_tools.h"
#include "tests/support/canvas.h"
#include "tests/support/plain_window.h"

#include <vector>

namespace Orvix {

/// Gives every system colour that frames and buttons use a value of its own, which most schemes do not.
class [[nodiscard]] DistinctColors {
public:
    static constexpr CColor kFace{0xC0, 0xC1, 0xC2};
    static constexpr CColor kShadow{0x80, 0x40, 0x03};
    static constexpr CColor kDarkShadow{0x30, 0x31, 0x32};
    static constexpr CColor kHighlight{0xF0, 0xF1, 0xF2};
    static constexpr CColor kWindow{0xFF, 0xFF, 0xD0};

    DistinctColors() {
        Exchange(COLOR_BTNFACE, kFace);
        Exchange(COLOR_BTNSHADOW, kShadow);
        Exchange(COLOR_3DDKSHADOW, kDarkShadow);
        Exchange(COLOR_BTNHIGHLIGHT, kHighlight);
        Exchange(COLOR_WINDOW, kWindow);
        ReloadDrawTools();
    }
    ~DistinctColors() {
        ::SetSysColors(static_cast<int>(fIndices.size()), fIndices.data(), fPrevious.data());
        ReloadDrawTools();
    }

    /// Each colour by its initial; 'r' is the target ring and 'g' the grey of a divider.
    static std::string Sketch(Canvas& canvas) {
        return canvas.Sketch({{'f', kFace},
                              {'s', kShadow},
                              {'d', kDarkShadow},
                              {'h', kHighlight},
                              {'w', kWindow},
                              {'r', {0x60, 0x30, 0x02}},
                              {'g', {193, 193, 193}}});
    }

private:
    void Exchange(int index, CColor color) {
        fIndices.push_back(index);
        fPrevious.push_back(::GetSysColor(index));
        const COLORREF native = RGB(color.GetRed(), color.GetGreen(), color.GetBlue());
        ::SetSysColors(1, &index, &native);
    }

    std::vector<int> fIndices;
    std::vector<COLORREF> fPrevious;
};

/// A canvas that takes the visual style, as a window's port does.
class WindowCanvas final : public Canvas {
public:
    WindowCanvas(const PlainWindow& window, IntPoint size, CColor background = kWhite)
        : Canvas(size, background), fWindow(window.Get()) {}

    HWND GetThemeWindow() const override { return fWindow; }

private:
    HWND fWindow;
};

inline std::vector<Canvas::Rgb> ReadPixels(Canvas& canvas) {
    std::vector<Canvas::Rgb> pixels;
    const IntRect bounds = canvas.GetPixmapBounds();
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) {
            pixels.push_back(canvas.At({x, y}));
        }
    }
    return pixels;
}

}  // namespace Orvix
