/*
 * Checks CVisualStyle with and without an active visual style. The parameterised test runs once in
 * each look and expects opening and drawing to take effect just when the look is themed; otherwise
 * a style stays closed and its drawing does nothing. The colour test covers the fallback to opaque
 * black and the lifetime of copies.
 */
#include "drawing/theme/visual_style.h"

#include "tests/drawing/bare_canvas.h"
#include "tests/support/scoped_look.h"

namespace Orvix {
namespace {

constexpr std::uint32_t kUntouched = 0xFF00FF;
constexpr CColor kOpaqueBlack{0xFF000000};

using VisualStyle = InBothLooks;
INSTANTIATE_IN_BOTH_LOOKS(VisualStyle);

TEST_P(VisualStyle, OpensAndDrawsWithinTheClipOnlyUnderAStyle) {
    const bool isThemed = GetParam() == Look::Themed;
    EXPECT_EQ(IsVisualStyleActive(), isThemed);
    EXPECT_NE(UseClassicLook(), isThemed);
    // An unknown class gives a closed style in either look, not an exception.
    EXPECT_FALSE(CVisualStyle::Open(nullptr, L"NoSuchClass").IsOpen());

    const CVisualStyle style = CVisualStyle::Open(nullptr, L"BUTTON");
    EXPECT_EQ(style.IsOpen(), isThemed);

    const BareCanvas canvas{kUntouched};
    // The last argument is the clip. Column 11 is the last one inside it and column 12 the first
    // outside, though the button spans 24 pixels.
    style.DrawBackground(canvas.GetDC(), BP_PUSHBUTTON, PBS_NORMAL, {0, 0, 24, 24}, IntRect{0, 0, 12, 24});
    EXPECT_EQ(canvas.At({11, 12}) != kUntouched, isThemed);
    EXPECT_EQ(canvas.At({12, 12}), kUntouched);
    style.DrawBackground(canvas.GetDC(), BP_PUSHBUTTON, PBS_NORMAL, {0, 0, 24, 24});
    EXPECT_EQ(canvas.At({12, 12}) != kUntouched, isThemed);
}

TEST(VisualStyleColors, ComeFromTheStyleWhileACopyIsOpenAndAreBlackOtherwise) {
    const auto disabledText = [](const CVisualStyle& style) {
        return style.GetColor(BP_PUSHBUTTON, PBS_DISABLED, TMT_TEXTCOLOR);
    };
    {
        const ScopedLook classic{Look::Classic};
        EXPECT_EQ(disabledText(CVisualStyle::Open(nullptr, L"BUTTON")), kOpaqueBlack);
    }

    // Held in an optional so that the original can be destroyed early; the copy must then keep the
    // theme open by itself.
    std::optional original = CVisualStyle::Open(nullptr, L"BUTTON");
    const CVisualStyle copy = *original;
    original.reset();

    constexpr int kUnknownProperty = 9999;
    EXPECT_NE(disabledText(copy), kOpaqueBlack);
    EXPECT_EQ(disabledText(copy).GetAlpha(), CColor::kOpaque);
    EXPECT_EQ(copy.GetColor(BP_PUSHBUTTON, PBS_DISABLED, kUnknownProperty), kOpaqueBlack);
}

}  // namespace
}  // namespace Orvix
