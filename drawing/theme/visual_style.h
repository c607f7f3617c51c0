#pragma once

#include "core/geometry/rect.h"
#include "core/platform/win32.h"
#include "drawing/values/color.h"

#include <vssym32.h>

#include <memory>
#include <optional>

namespace Orvix {

bool IsVisualStyleActive();

inline bool UseClassicLook() {
    return !IsVisualStyleActive();
}

/// One class of the system's visual style, opened for one drawing and closed with its last copy.
/// Parts, states and properties are the system's: BP_GROUPBOX, TS_HOT, TMT_TEXTCOLOR ...
class CVisualStyle {
public:
    /// Not open when visual styles are off or have no such class: then the caller draws the classic look.
    static CVisualStyle Open(HWND window, const wchar_t* classList);

    bool IsOpen() const { return fTheme != nullptr; }
    /// Draws nothing when not open.
    void DrawBackground(HDC dc, int part, int state, const IntRect& rect,
                        const std::optional<IntRect>& clip = std::nullopt) const;
    /// The fallback when the style has no such colour, or is not open.
    CColor GetColor(int part, int state, int property, CColor fallback = {0, 0, 0}) const;

private:
    std::shared_ptr<void> fTheme;
};

}  // namespace Orvix
