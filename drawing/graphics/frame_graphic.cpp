/*
 * Turns a frame kind into its insets and its drawing through one table, so that layout and
 * painting use the same entry. DrawFrameKind looks up the recipe and hands its insets to the draw
 * function, which paints just inside the rectangle. Frames are built from rings, dividers from
 * strips along the edges that have an inset. Group frames and the two-pixel dividers use the
 * visual style when it opens and classic drawing otherwise.
 */
#include "drawing/graphics/frame_graphic.h"

#include "core/process/process.h"
#include "drawing/graphics/port_style.h"
#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"

#include <algorithm>
#include <cmath>

namespace Orvix {
namespace {

constexpr Insets kThin = Insets::Uniform(1);
constexpr Insets kThick = Insets::Uniform(2);

const CFill* Fill(LookPaint paint) {
    return &TheDrawTools()->GetFill(paint);
}

// Frames.

/// The second paint takes the top-right and the bottom-left corner.
void DrawTwoToneRing(CSystemPort& port, const IntRect& rect, LookPaint topLeft, LookPaint bottomRight) {
    const CFill* const first = Fill(topLeft);
    const CFill* const second = Fill(bottomRight);
    // The eight bands go round the ring, sides and corners in turn, beginning with a side. Entries
    // 0 to 2 are the top and left sides with the corner between them; 3 and 7 are the corners
    // where the tones meet.
    port.FrameBands(rect, kThin, {first, first, first, second, second, second, second, second});
}

void DrawCorneredRing(CSystemPort& port, const IntRect& rect, const CFill* side, const CFill* corner) {
    port.FrameBands(rect, kThin, {side, corner, side, corner, side, corner, side, corner});
}

// The paint is a template argument so that each instance has the signature that a recipe's
// function pointer needs.
template <LookPaint paint>
void DrawSolid(CSystemPort& port, const IntRect& rect, const Insets& insets) {
    port.FillFrame(rect, insets, *Fill(paint));
}

void DrawRaised(CSystemPort& port, const IntRect& rect, const Insets& insets) {
    const CFill* const lit = Fill(LookPaint::Highlight);
    const CFill* const shaded = Fill(LookPaint::Shadow);
    // Entries 3 and 7 are lit here, so the highlight takes both shared corners, which in the
    // sunken ring go to the second paint as well.
    port.FrameBands(rect, insets, {lit, lit, lit, lit, shaded, shaded, shaded, lit});
}

void DrawSunken(CSystemPort& port, const IntRect& rect, const Insets&) {
    DrawTwoToneRing(port, rect, LookPaint::Shadow, LookPaint::Highlight);
}

// Two rings of one pixel fill the two that the recipe reserves. The insets passed in are ignored,
// so a recipe with other insets would not change the drawing.
void DrawWell(CSystemPort& port, const IntRect& rect, const Insets&) {
    DrawSunken(port, rect, kThin);
    DrawTwoToneRing(port, kThin.GetInterior(rect), LookPaint::DarkShadow, LookPaint::Background);
}

void DrawEtched(CSystemPort& port, const IntRect& rect, const Insets&) {
    DrawSunken(port, rect, kThin);
    DrawTwoToneRing(port, kThin.GetInterior(rect), LookPaint::Highlight, LookPaint::Shadow);
}

void DrawGroup(CSystemPort& port, const IntRect& rect, const Insets& insets) {
    if (const CVisualStyle style = OpenPortStyle(port, VSCLASS_BUTTON); style.IsOpen()) {
        style.DrawBackground(port.ResetDrawingState(), BP_GROUPBOX, GBS_NORMAL, rect);
    } else {
        DrawEtched(port, rect, insets);
    }
}

CColor DarkenByAQuarter(CColor color) {
    // Multiplying first, in int, neither overflows nor loses precision: 255 gives 765 / 4 = 191.
    const auto darken = [](std::uint8_t level) { return static_cast<std::uint8_t>(level * 3 / 4); };
    return {darken(color.GetRed()), darken(color.GetGreen()), darken(color.GetBlue())};
}

void DrawTargetRing(CSystemPort& port, const IntRect& rect, const Insets&) {
    // This fill is local, so its address may be used only while this function runs.
    const CFill ring{DarkenByAQuarter(TheDrawTools()->GetShadowColor())};
    DrawCorneredRing(port, rect, Fill(LookPaint::Shadow), Fill(LookPaint::Face));
    DrawCorneredRing(port, kThin.GetInterior(rect), &ring, Fill(LookPaint::Shadow));
}

// Dividers.

/// The strips that the insets take along each edge, at its full length; empty for an edge without an inset.
std::array<IntRect, 4> GetEdgeBands(const IntRect& rect, const Insets& insets) {
    // With only a left inset of 2, the rectangle 0, 0, 100, 40 gives a left strip 0, 0, 2, 40; the
    // other three have no width or no height.
    const IntRect inner = insets.GetInterior(rect);
    return {{{rect.left, rect.top, inner.left, rect.bottom},
             {rect.left, rect.top, rect.right, inner.top},
             {inner.right, rect.top, rect.right, rect.bottom},
             {rect.left, inner.bottom, rect.right, rect.bottom}}};
}

void FillEdgeBands(CSystemPort& port, const IntRect& rect, const Insets& insets, const CFill& fill) {
    for (const IntRect& band : GetEdgeBands(rect, insets)) {
        if (!band.IsEmpty()) port.FillRectWith(band, fill);
    }
}

void DrawThemedDivider(CSystemPort& port, const IntRect& rect, const Insets& insets, const CVisualStyle& style) {
    // The separator of a horizontal tool bar is the upright one.
    const int part = insets.left || insets.right ? TP_SEPARATOR : TP_SEPARATORVERT;
    const CColor line = style.GetColor(part, TS_NORMAL, TMT_FILLCOLORHINT, TheDrawTools()->GetShadowColor());
    // An inset of 2 halves to 1, the outer pixel; an edge without an inset stays at 0 and gets no
    // line.
    const Insets outerHalf{insets.left / 2, insets.top / 2, insets.right / 2, insets.bottom / 2};
    // The whole strip comes first, since filling it after the line would cover the line.
    FillEdgeBands(port, rect, insets, *Fill(LookPaint::Background));
    FillEdgeBands(port, rect, outerHalf, CFill{line});
}

void DrawClassicDivider(CSystemPort& port, const IntRect& rect, const Insets& insets) {
    const CFill* const shaded = Fill(LookPaint::Shadow);
    const CFill* const lit = Fill(LookPaint::Highlight);
    for (const IntRect& band : GetEdgeBands(rect, insets)) {
        // A strip two pixels thick is all frame, so shadow and highlight lie side by side with
        // nothing between.
        if (!band.IsEmpty()) port.FrameSides(band, kThin, {shaded, shaded, lit, lit}, CornerRule::BottomRightOver);
    }
}

void DrawDivider(CSystemPort& port, const IntRect& rect, const Insets& insets) {
    if (const CVisualStyle style = OpenPortStyle(port, VSCLASS_TOOLBAR); style.IsOpen()) {
        DrawThemedDivider(port, rect, insets, style);
    } else {
        DrawClassicDivider(port, rect, insets);
    }
}

CFill MakeBrightnessFill() {
    constexpr float kFullBrightness = 1;
    const CProcess* const process = CurrentProcess();
    // The resolution factor of the process serves as the brightness. Without a process it is 1,
    // which gives 0.76 * 255 = 193.8 and so level 193.
    return CFill{GetDividerGray(process ? process->GetResolutionFactor() : kFullBrightness)};
}

void DrawBrightnessDivider(CSystemPort& port, const IntRect& rect, const Insets& insets) {
    FillEdgeBands(port, rect, insets, MakeBrightnessFill());
}

// The kinds.

struct FrameRecipe {
    FrameKind kind = kFrameEmpty;
    Insets insets;
    void (*draw)(CSystemPort&, const IntRect&, const Insets&) = nullptr;
};

// The insets of a row must match what its function paints, because the ring functions use fixed
// widths and layout relies on the table alone.
constexpr FrameRecipe kRecipes[] = {
    {kFramePrimaryGroup, kThick, DrawGroup},
    {kFrameSecondaryGroup, kThick, DrawGroup},
    {kFrameSolidDark, kThin, DrawSolid<LookPaint::Black>},
    {kFrameSolidGray, kThin, DrawSolid<LookPaint::Shadow>},
    {kFrameSolidLight, kThin, DrawSolid<LookPaint::Highlight>},
    {kFrameActiveBorder, kThick, DrawGroup},
    {kFrameDimBorder, kThick, DrawGroup},
    {kFrameOut3D, kThin, DrawRaised},
    {kFrameIn3D, kThin, DrawSunken},
    {kFrameScrollerWell, kThick, DrawWell},
    {kFrameEtched, kThick, DrawEtched},
    {kFrameTargetRing, kThick, DrawTargetRing},
    {kFramePlacard, kThick, DrawGroup},
    {kDividerLeft, {.left = 2}, DrawDivider},
    {kDividerTop, {.top = 2}, DrawDivider},
    {kDividerRight, {.right = 2}, DrawDivider},
    {kDividerBottom, {.bottom = 2}, DrawDivider},
    {kDividerLeftRight, {.left = 2, .right = 2}, DrawDivider},
    {kDividerTopBottom, {.top = 2, .bottom = 2}, DrawDivider},
    {kDividerLeftUIB, {.left = 1}, DrawBrightnessDivider},
    {kDividerTopUIB, {.top = 1}, DrawBrightnessDivider},
    {kDividerRightUIB, {.right = 1}, DrawBrightnessDivider},
    {kDividerBottomUIB, {.bottom = 1}, DrawBrightnessDivider},
};

FrameRecipe GetRecipe(FrameKind kind) {
    // A kind without a row gets zero insets and no draw function, so its outer rectangle equals
    // the interior.
    const auto* const recipe = std::ranges::find(kRecipes, kind, &FrameRecipe::kind);
    return recipe != std::end(kRecipes) ? *recipe : FrameRecipe{};
}

}  // namespace

Insets CFrameGraphic::GetInsets(FrameKind kind) {
    return GetRecipe(kind).insets;
}

bool CFrameGraphic::IsGroupFrame() const {
    // The draw function decides, not the kind's name: active and dim borders and the placard count
    // as group frames too.
    return GetRecipe(fKind).draw == DrawGroup;
}

void CFrameGraphic::Draw(CSystemPort& port) const {
    DrawFrameKind(port, fRect, fKind);
}

void DrawFrameKind(CSystemPort& port, const IntRect& rect, FrameKind kind) {
    if (const FrameRecipe recipe = GetRecipe(kind); recipe.draw) recipe.draw(port, rect, recipe.insets);
}

std::optional<CFill> GetBrightnessDividerFill(FrameKind kind) {
    if (GetRecipe(kind).draw != DrawBrightnessDivider) return std::nullopt;
    return MakeBrightnessFill();
}

CColor GetDividerGray(float brightness) {
    constexpr float kDarkBelow = 0.47f;
    constexpr float kContrast = 0.24f;
    constexpr float kLevelCount = 256;
    // Brightness 0.2 becomes 0.44 and level 112; 0.8 becomes 0.56 and level 142. From 0 to 1 the
    // result stays between about 0.23 and 0.76, so wrapping matters only outside that range.
    const float gray = brightness < kDarkBelow ? brightness + kContrast : brightness - kContrast;
    // The low eight bits of the level truncated toward zero, for any brightness: a float that does not fit a byte
    // cannot be converted to one. The remainder is exact, and negative below 0.
    float level = std::fmod(std::trunc(gray * UINT8_MAX), kLevelCount);
    // A level of -10 becomes 246, the low byte of the integer -10.
    if (level < 0) level += kLevelCount;
    // The remainder of an infinite or NaN level is NaN, which becomes 0 here because converting it
    // would be undefined.
    const auto byte = static_cast<std::uint8_t>(std::isfinite(level) ? level : 0);
    return {byte, byte, byte};
}

}  // namespace Orvix
