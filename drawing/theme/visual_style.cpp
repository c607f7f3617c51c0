#include "drawing/theme/visual_style.h"

#include "core/geometry/native_geometry.h"
#include "drawing/theme/visual_style_api.h"

namespace Orvix {

bool IsVisualStyleActive() {
    const VisualStyleApi& api = VisualStyleApi::Instance();
    return api.isAppThemed && api.isAppThemed();
}

CVisualStyle CVisualStyle::Open(HWND window, const wchar_t* classList) {
    const VisualStyleApi& api = VisualStyleApi::Instance();
    CVisualStyle style;
    if (!api.openThemeData || !api.closeThemeData) return style;

    if (const HTHEME theme = api.openThemeData(window, classList)) style.fTheme.reset(theme, api.closeThemeData);
    return style;
}

void CVisualStyle::DrawBackground(HDC dc, int part, int state, const IntRect& rect,
                                  const std::optional<IntRect>& clip) const {
    const VisualStyleApi& api = VisualStyleApi::Instance();
    if (!IsOpen() || !api.drawThemeBackground) return;

    const RECT nativeRect = ToNative(rect);
    const RECT nativeClip = ToNative(clip.value_or(rect));
    api.drawThemeBackground(fTheme.get(), dc, part, state, &nativeRect, clip ? &nativeClip : nullptr);
}

CColor CVisualStyle::GetColor(int part, int state, int property, CColor fallback) const {
    const VisualStyleApi& api = VisualStyleApi::Instance();
    COLORREF color{};
    const bool isKnown =
        IsOpen() && api.getThemeColor && api.getThemeColor(fTheme.get(), part, state, property, &color) == S_OK;
    return isKnown ? CColor::FromNative(color) : fallback;
}

}  // namespace Orvix
