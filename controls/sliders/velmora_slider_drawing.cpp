// How the drawn slider paints itself from the look's pictures.
#include "controls/sliders/velmora_slider.h"

#include "drawing/ports/system_port.h"
#include "drawing/tools/draw_tools.h"
#include "imaging/pixmaps/memory_pixmap.h"

#include <array>

namespace Orvix {
namespace {

// The three pictures of one groove. DrawTrack lays each of them on the matching piece from
// GetGroovePieces.
struct GrooveImages {
    LookImage startCap, middle, endCap;
};

/// By style, horizontal and vertical.
constexpr std::array<std::array<GrooveImages, 2>, 3> kGrooveImages{{
    {{{LookImage::SliderGrooveLeft, LookImage::SliderGrooveHMid, LookImage::SliderGrooveRight},
      {LookImage::SliderGrooveTop, LookImage::SliderGrooveVMid, LookImage::SliderGrooveBottom}}},
    {{{LookImage::Slider2GrooveLeft, LookImage::Slider2GrooveHMid, LookImage::Slider2GrooveRight},
      {LookImage::Slider2GrooveTop, LookImage::Slider2GrooveVMid, LookImage::Slider2GrooveBottom}}},
    {{{LookImage::Slider3GrooveLeft, LookImage::Slider3GrooveHMid, LookImage::Slider3GrooveRight},
      {LookImage::Slider3GrooveTop, LookImage::Slider3GrooveVMid, LookImage::Slider3GrooveBottom}}},
}};

/// The way a thumb points: up, down, left, right.
enum ThumbPoint { kPointsUp, kPointsDown, kPointsLeft, kPointsRight };

/// By look: standard small, standard large, block and tarnhollow; then by the way the thumb points.
constexpr std::array<std::array<LookImageSet, 4>, 4> kThumbImages{{
    {LookImageSet::SliderUpButtonSm, LookImageSet::SliderDnButtonSm, LookImageSet::SliderLfButtonSm,
     LookImageSet::SliderRtButtonSm},
    {LookImageSet::SliderUpButtonLg, LookImageSet::SliderDnButtonLg, LookImageSet::SliderLfButtonLg,
     LookImageSet::SliderRtButtonLg},
    {LookImageSet::Slider2UpButton, LookImageSet::Slider2DnButton, LookImageSet::Slider2LfButton,
     LookImageSet::Slider2RtButton},
    {LookImageSet::Slider3UpButton, LookImageSet::Slider3DnButton, LookImageSet::Slider3LfButton,
     LookImageSet::Slider3RtButton},
}};

// Picks the row of kGrooveImages. Styles other than block and tarnhollow share row 0, so a style
// with pictures of its own needs a row there and a case here.
std::size_t StyleIndex(SliderStyle style) {
    return style == kSlider_Block ? 1 : style == kSlider_Tarnhollow ? 2 : 0;
}

// Picks the row of kThumbImages. The size counts only when the style is neither block nor
// tarnhollow: a large block slider still gives 2, a large standard one gives 1.
std::size_t LookIndex(SliderStyle style, ControlSize size) {
    if (style == kSlider_Block) return 2;
    if (style == kSlider_Tarnhollow) return 3;
    return size == kControlSize_Large ? 1 : 0;
}

// The result serves as the column of kThumbImages, so ThumbPoint and each row of that table must
// keep the same order. A vertical slider that is not reversed gives kPointsLeft, column 2.
ThumbPoint PointOf(SliderDirection direction) {
    if (direction.vertical) return direction.reversed ? kPointsRight : kPointsLeft;
    return direction.reversed ? kPointsDown : kPointsUp;
}

// PrepareFillStrip writes bytes into three planes, for red, green and blue, so these two constants
// can only change together with its loop.
constexpr int kStripBitsPerSample = 8;
constexpr int kStripPlanes = 3;

}  // namespace

// Paints from back to front, so that the thumb ends up above the tick and the groove. Groove and
// thumb are skipped when the region to draw does not touch them; DrawTick makes that test itself.
void CVelmoraSlider::OnDraw(const CDrawArea& area) {
    const CSliderGeometry geometry = GetSliderGeometry();
    const std::int32_t position = GetThumbPosition();
    const CRegion& region = area.GetRegion();

    DrawBackground(area);
    if (region.IntersectsRect(geometry.GetGroove())) DrawTrack(area);
    if (fTickKind != kTicks_None) DrawTick(area, ValueToPosition(fTickValue));
    if (region.IntersectsRect(geometry.GetThumb(position))) DrawThumb(area, position);
}

void CVelmoraSlider::DrawTrack(const CDrawArea& area) {
    const GrooveImages& images = kGrooveImages[StyleIndex(fStyle)][IsVertical() ? 1 : 0];
    const CSliderGeometry::GroovePieces pieces = GetSliderGeometry().GetGroovePieces();
    CSystemPort& port = area.GetPort();
    CDrawTools& tools = *TheDrawTools();
    // The middle goes first, so the caps win wherever the pieces overlap.
    port.DrawImage(tools.GetImage(images.middle), pieces.middle);
    port.DrawImage(tools.GetImage(images.startCap), pieces.startCap);
    port.DrawImage(tools.GetImage(images.endCap), pieces.endCap);

    if (fFill.kind == kSliderFill_None) return;
    const IntRect fill = GetFillRect();
    if (!fill.IsEmpty()) DrawFill(area, fill);
}

void CVelmoraSlider::DrawTick(const CDrawArea& area, std::int32_t position) {
    const IntRect tick = GetTickRegion(position);
    if (!area.GetRegion().IntersectsRect(tick) || !IsEnabled() || !IsActive()) return;
    area.GetPort().FillRegionWith(CRegion{tick}, TheDrawTools()->GetShadowFill());
}

void CVelmoraSlider::DrawThumb(const CDrawArea& area, std::int32_t position) {
    const LookImageSet set = kThumbImages[LookIndex(fStyle, GetControlSize())][PointOf(GetDirection())];
    const SliderTrackFlags flags = GetTrackFlags();
    const ImageConditions conditions{.enabled = IsEnabled(),
                                     .active = IsActive(),
                                     .pressed = flags.Has(kSliderTrack_Pressed),
                                     .rollover = flags.Has(kSliderTrack_Rollover)};
    CSystemPort& port = area.GetPort();
    port.DrawImage(TheDrawTools()->GetImages(set).GetImageForState(conditions), GetSliderGeometry().GetThumb(position));

    if (fFill.kind == kSliderFill_None) return;
    const IntRect notch = GetNotchRect(position);
    if (notch.IsEmpty()) return;
    const TrackRange track = GetTrackRange();
    // The notch takes the colour that belongs to the thumb's place: with a track from 10 and a
    // span of 200, position 60 gives 0.25. The cast keeps the division from being one of whole
    // numbers, and a track without length counts as 0.
    const double fraction = track.GetSpan() == 0 ? 0 : double(position - track.start) / track.GetSpan();
    const RGBLevels colour = ColourAt(fraction);
    port.FillRectWith(notch, CFill{CColor{colour.red, colour.green, colour.blue}});
}

// The strip is one pixel thick and is stretched across the rectangle, so each colour is worked out
// once for a whole row or column.
void CVelmoraSlider::DrawFill(const CDrawArea& area, const IntRect& rect) {
    if (!IsEnabled() || !IsActive()) return;
    const CMemoryPixmap& strip = PrepareFillStrip(rect);
    area.GetPort().DrawPixmap(strip, strip.GetBounds(), rect);
}

// The slider owns the strip and keeps it between draws. It is filled again only when its size has
// changed or fFillValid is false, so whatever alters the answers of ColourAt must clear that flag.
const CMemoryPixmap& CVelmoraSlider::PrepareFillStrip(const IntRect& rect) {
    const bool vertical = IsVertical();
    const IntPoint size = vertical ? IntPoint{1, rect.GetHeight()} : IntPoint{rect.GetWidth(), 1};
    if (fFillStrip && fFillStrip->GetSize() != size) fFillStrip.reset();
    if (!fFillStrip) {
        fFillStrip = std::make_unique<CMemoryPixmap>(kStripBitsPerSample, size, kStripPlanes);
        fFillValid = false;
    }
    if (fFillValid) return *fFillStrip;

    const int count = vertical ? size.y : size.x;
    for (int i = 0; i < count; ++i) {
        // The first pixel gets fraction 0 and the last 1: five pixels give 0, 0.25, 0.5, 0.75 and
        // 1. A single pixel is handled apart, as it would divide by zero.
        const RGBLevels colour = ColourAt(count == 1 ? 0 : double(i) / (count - 1));
        const std::uint8_t levels[kStripPlanes] = {colour.red, colour.green, colour.blue};
        for (int plane = 0; plane < kStripPlanes; ++plane) {
            fFillStrip->GetRow<std::uint8_t>(plane, vertical ? i : 0)[vertical ? 0 : i] = levels[plane];
        }
    }
    // Set only after the loop, so a strip left half filled by an exception is filled again next
    // time.
    fFillValid = true;
    return *fFillStrip;
}

}  // namespace Orvix
