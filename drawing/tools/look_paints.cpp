#include "drawing/tools/look_paints.h"

#include <algorithm>
#include <optional>

namespace Orvix {
namespace {

constexpr CColor kTabBorderGray{0xFFB3B3B3};

struct PaintRecipe {
    LookPaint paint;
    /// Takes the place of `color`.
    std::optional<int> systemColor{};
    CColor color = kBlack;
    Pattern pattern = kSolidPattern;
    TransferMode mode = TransferMode::Copy;
};

constexpr PaintRecipe kRecipes[] = {
    {LookPaint::Face, COLOR_BTNFACE},
    {LookPaint::Window, COLOR_WINDOW},
    {LookPaint::AppWorkspace, COLOR_APPWORKSPACE},
    {LookPaint::DarkShadow, COLOR_3DDKSHADOW},
    {LookPaint::Shadow, COLOR_BTNSHADOW},
    {LookPaint::Light, COLOR_3DLIGHT},
    {LookPaint::Highlight, COLOR_BTNHIGHLIGHT},
    {LookPaint::Text, COLOR_BTNTEXT},
    {LookPaint::SelectedText, COLOR_HIGHLIGHTTEXT},
    {LookPaint::DisabledText, COLOR_GRAYTEXT},
    {LookPaint::Selection, COLOR_HIGHLIGHT},
    {.paint = LookPaint::Black, .color = kBlack},
    {.paint = LookPaint::White, .color = kWhite},
    {.paint = LookPaint::TabBorder, .color = kTabBorderGray},
    {.paint = LookPaint::Invert, .mode = TransferMode::Xor},
    {.paint = LookPaint::InvertChecker, .pattern = kCheckerPattern, .mode = TransferMode::Xor},
};
static_assert(std::size(kRecipes) == kLookPaintCount && std::ranges::is_sorted(kRecipes, {}, &PaintRecipe::paint));

const PaintRecipe& GetRecipe(LookPaint paint) {
    return kRecipes[static_cast<std::size_t>(paint)];
}

}  // namespace

CColor MakeLookColor(LookPaint paint) {
    const PaintRecipe& recipe = GetRecipe(paint);
    return recipe.systemColor ? CColor::FromNative(::GetSysColor(*recipe.systemColor)) : recipe.color;
}

CFill MakeLookFill(LookPaint paint, CColor color) {
    const PaintRecipe& recipe = GetRecipe(paint);
    if (recipe.pattern != kSolidPattern) return CFill{recipe.pattern, recipe.mode};
    return CFill{color, recipe.mode};
}

CPen MakeLookPen(LookPaint paint, CColor color) {
    const PaintRecipe& recipe = GetRecipe(paint);
    if (recipe.pattern != kSolidPattern) return CPen{recipe.pattern, 1, CPen::kSameAsWidth, recipe.mode};
    return CPen{color, 1, CPen::kSameAsWidth, recipe.mode};
}

}  // namespace Orvix
