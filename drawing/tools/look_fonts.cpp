#include "drawing/tools/look_fonts.h"

#include "core/locale/language.h"
#include "core/process/process.h"

#include <algorithm>

namespace Orvix {
namespace {

/// What a family looks like unless a translation says otherwise.
enum class BaseFace {
    StockSystem,
    StockDialog,
    Language,
    ProcessChoice,  ///< The language's if the process asks for it, else the stock dialog font.
};

struct FontFamily {
    FontId plainMember;
    const char* faceKey;
    const char* sizeKey;
    BaseFace base;
    /// In the language's face; a stock font keeps its own.
    int size = 0;
};

constexpr FontFamily kFamilies[] = {
    {kFont_System, "$$$/private/Orvix/Font/Win/System/Name=<default>",
     "$$$/private/Orvix/Font/Win/System/Size=<default>", BaseFace::StockSystem},
    {kFont_Application, "$$$/private/Orvix/Font/Win/Application/Name=<default>",
     "$$$/private/Orvix/Font/Win/Application/Size=<default>", BaseFace::StockDialog},
    {kFont_UI, "$$$/private/Orvix/Font/Win/UI/Name=<default>", "$$$/private/Orvix/Font/Win/UI/Size=<default>",
     BaseFace::ProcessChoice, 11},
    {kFont_UILarge, "$$$/private/Orvix/Font/Win/UILarge/Name=<default>",
     "$$$/private/Orvix/Font/Win/UILarge/Size=<default>", BaseFace::ProcessChoice, 12},
    {kFont_UIMedium, "$$$/private/Orvix/Font/Win/UIMedium/Name=<default>",
     "$$$/private/Orvix/Font/Win/UIMedium/Size=<default>", BaseFace::ProcessChoice, 11},
    {kFont_UISmall, "$$$/private/Orvix/Font/Win/UISmall/Name=<default>",
     "$$$/private/Orvix/Font/Win/UISmall/Size=<default>", BaseFace::ProcessChoice, 10},
    {kFont_UIMicro, "$$$/private/Orvix/Font/Win/UIMicro/Name=<default>",
     "$$$/private/Orvix/Font/Win/UIMicro/Size=<default>", BaseFace::Language, 9},
};

const FontFamily& GetFamily(FontId id) {
    return *std::prev(std::ranges::upper_bound(kFamilies, id, {}, &FontFamily::plainMember));
}

bool UsesLanguageFace(BaseFace base) {
    if (base != BaseFace::ProcessChoice) return base == BaseFace::Language;
    const CProcess* const process = CurrentProcess();
    return process && process->UsesUIFontFace();
}

CFont MakeBaseFont(const FontFamily& family, FontStyle style) {
    if (UsesLanguageFace(family.base)) return CFont{GetUIFontFace(), ClampUIFontSize(family.size), style};
    if (family.base == BaseFace::StockSystem) return CFont{};

    CFont font{static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))};
    if (style != kFontStyle_Plain) font.SetStyle(style);
    return font;
}

}  // namespace

CFont MakeLookFont(FontId id) {
    const FontFamily& family = GetFamily(id);
    const FontStyle style{static_cast<std::uint32_t>(id - family.plainMember)};
    CFont font = MakeFont(family.faceKey, family.sizeKey, style, MakeBaseFont(family, style));
    if (CProcess* const process = CurrentProcess()) process->RegisterFont(id, font);
    return font;
}

}  // namespace Orvix
