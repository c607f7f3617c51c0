#pragma once

#include "core/geometry/rect.h"
#include "core/services/service.h"
#include "drawing/fonts/font.h"
#include "drawing/fonts/font_id.h"
#include "drawing/tools/look_images.h"
#include "drawing/tools/look_paints.h"
#include "imaging/images/state_image_set.h"

#include <array>
#include <memory>
#include <optional>

namespace Orvix {

class CImage;

/// The look: the paints, fonts and pictures that the framework draws with, each made when it is first asked for.
/// For the interface thread only. A reference lasts until ReloadDrawTools: to keep or change an item, copy it.
class CDrawTools {
public:
    CDrawTools();
    ~CDrawTools();

    CColor GetColor(LookPaint paint);
    CColor GetShadowColor() { return GetColor(LookPaint::Shadow); }
    CColor GetSelectedTextColor() { return GetColor(LookPaint::SelectedText); }
    CColor GetDisabledTextColor() { return GetColor(LookPaint::DisabledText); }
    CColor GetSelectionColor() { return GetColor(LookPaint::Selection); }

    const CFill& GetFill(LookPaint paint);
    const CFill& GetSolidBlackFill() { return GetFill(LookPaint::Black); }
    const CFill& GetSolidWhiteFill() { return GetFill(LookPaint::White); }
    const CFill& GetInvertFill() { return GetFill(LookPaint::Invert); }
    const CFill& GetFaceFill() { return GetFill(LookPaint::Face); }
    const CFill& GetWindowFill() { return GetFill(LookPaint::Window); }
    const CFill& GetAppWorkspaceFill() { return GetFill(LookPaint::AppWorkspace); }
    const CFill& GetBlackFill() { return GetFill(LookPaint::Black); }
    const CFill& GetDarkShadowFill() { return GetFill(LookPaint::DarkShadow); }
    const CFill& GetShadowFill() { return GetFill(LookPaint::Shadow); }
    const CFill& GetLightFill() { return GetFill(LookPaint::Light); }
    const CFill& GetHighlightFill() { return GetFill(LookPaint::Highlight); }
    const CFill& GetSelectionFill() { return GetFill(LookPaint::Selection); }

    // Fills by what they are for.
    const CFill& GetBackgroundFill() { return GetFill(LookPaint::Background); }
    const CFill& GetContentFill() { return GetWindowFill(); }
    const CFill& GetWorkspaceFill() { return GetAppWorkspaceFill(); }
    const CFill& GetItemFrameFill() { return GetShadowFill(); }
    const CFill& GetTabFill() { return GetBackgroundFill(); }
    const CFill& GetTabBackFill() { return GetBackgroundFill(); }
    const CFill& GetTabTextFill() { return GetBlackFill(); }
    const CFill& GetTabBorderFill() { return GetFill(LookPaint::TabBorder); }

    const CPen& GetPen(LookPaint paint);
    const CPen& GetShadowPen() { return GetPen(LookPaint::Shadow); }
    const CPen& GetFramePen() { return GetShadowPen(); }
    const CPen& GetTabFramePen() { return GetPen(LookPaint::Black); }

    const CFont& GetFont(FontId id);
    const CFont& GetUIFont() { return GetFont(kFont_UI); }
    const CFont& GetUIBoldFont() { return GetFont(kFont_UIBold); }
    const CFont& GetUILargeFont() { return GetFont(kFont_UILarge); }
    const CFont& GetUISmallFont() { return GetFont(kFont_UISmall); }

    // Empty where the resource is missing.
    const CResourceImage& GetImage(LookImage image);
    const CResourceImage& GetIconTabFillTopFront() { return GetImage(LookImage::IconTabFillTopFront); }
    const CStateImageSetRef& GetImages(LookImageSet set);
    const CStateImageSetRef& GetKIXFlyoutImages() { return GetImages(LookImageSet::KIXFlyout); }
    const CStateImageSetRef& GetIconTabFlyoutImages() { return GetImages(LookImageSet::IconTabFlyout); }

    // Offscreen images that have the caller's coordinates and are clipped to the rectangle. They only ever grow, and
    // hold what the last caller left. Finish with one before asking for it again.
    CImage& GetColorBuffer(const IntRect& rect);
    /// Of 8 bits, from white at 0 to black.
    CImage& GetGrayBuffer(const IntRect& rect);
    CImage& GetViewBuffer(const IntRect& rect);
    CImage& GetCopyBuffer(const IntRect& rect);

private:
    template <class Item, std::size_t count>
    using Cache = std::array<std::optional<Item>, count>;

    Cache<CColor, kLookPaintCount> fColors;
    Cache<CFill, kLookPaintCount> fFills;
    Cache<CPen, kLookPaintCount> fPens;
    Cache<CFont, kFontCount> fFonts;
    Cache<CResourceImage, kLookImageNames.size()> fImages;
    Cache<CStateImageSetRef, kLookImageSetNames.size()> fImageSets;

    std::unique_ptr<CImage> fColorBuffer;
    std::unique_ptr<CImage> fGrayBuffer;
    std::unique_ptr<CImage> fViewBuffer;
    std::unique_ptr<CImage> fCopyBuffer;
};

CDrawTools* TheDrawTools(IfMissing ifMissing = IfMissing::Create);
/// Forgets every item, for when the system's theme or colours have changed.
void ReloadDrawTools();

/// The system font for a number that is no FontId.
const CFont& FontForLayoutConstant(std::int32_t fontId);

}  // namespace Orvix
