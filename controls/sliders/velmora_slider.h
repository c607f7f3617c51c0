#pragma once

#include "controls/sliders/custom_slider.h"
#include "controls/sliders/slider_fill.h"

#include <memory>

namespace Orvix {

class CMemoryPixmap;

/// The framework's drawn slider: a groove of three pictures with a thumb of the look's images, in three styles, two
/// sizes and four directions, with an optional tick mark and an optional colour fill along the groove.
class CVelmoraSlider : public CCustomSlider {
public:
    /// Gives a horizontal slider the natural length as width and the thickness as height, a vertical one the reverse,
    /// where the layout leaves them out.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    CVelmoraSlider(CView& parent, const CViewBuildContext& context);
    /// In the standard style.
    CVelmoraSlider(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                   ControlSize size, ControlOrientation orientation, SliderTicks ticks, CNumber tickValue,
                   CNumber value, CNumber minimum, CNumber maximum);
    CVelmoraSlider(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                   SliderStyle style, ControlSize size, ControlOrientation orientation, SliderTicks ticks,
                   CNumber tickValue, CNumber value, CNumber minimum, CNumber maximum);
    ~CVelmoraSlider() override;

    /// Across the slider.
    static std::int32_t Thickness(SliderStyle style, ControlSize size);
    /// What a slider is longer than its track.
    static std::int32_t EndAllowance(SliderStyle style, ControlSize size);
    /// For "slider_positions", by default one for each whole number of the layout's range, from 33 to 303.
    static std::int32_t NaturalLength(const CViewBuildContext& context, SliderStyle style, ControlSize size);

    SliderStyle GetStyle() const { return fStyle; }

    const GrooveFill& GetFill() const { return fFill; }
    /// Nothing happens when the fill is the one there is.
    void SetFill(const GrooveFill& fill, Repaint when);
    void SetFillFunction(SliderFillFunction function, void* context, Repaint when);
    void ClearFill(Repaint when);
    /// Has the fill's colours computed again.
    void InvalidateFill();
    void SetTick(SliderTicks kind, CNumber value, Repaint when);

    IntRect GetTickRegion(std::int32_t position) const;
    /// The part of the groove that shows the fill; empty where there is none.
    IntRect GetFillRect() const;
    /// Empty but for the block style.
    IntRect GetNotchRect(std::int32_t position) const;
    /// The fill's colour at a fraction of the track, from 0 at its start to 1 at its end.
    RGBLevels ColourAt(double fraction) const;

    TrackRange GetTrackRange() const override;
    CRegion GetTrackRegion() const override;
    CRegion GetThumbRegion(std::int32_t position) const override;
    /// Anywhere in the band along the thumb's edge.
    bool HitTrack(RealPoint point) const override;

    // Up to 101 positions, and from 51 to 201.
    IntPoint GetMinimumSize() const override;
    IntPoint GetPreferredSize() const override;

protected:
    /// The background, the groove, the tick and last the thumb, each only where it meets the area.
    void OnDraw(const CDrawArea& area) override;
    void DrawThumb(const CDrawArea& area, std::int32_t position) override;
    void DrawTrack(const CDrawArea& area) override;
    /// Only while enabled and active.
    void DrawFill(const CDrawArea& area, const IntRect& rect);
    void DrawTick(const CDrawArea& area, std::int32_t position);

private:
    const SliderMetrics& GetMetrics() const { return SliderMetrics::For(fStyle, GetControlSize()); }
    CSliderGeometry GetSliderGeometry() const;
    IntPoint SizeForPositions(std::int32_t positions) const;
    /// Makes the strip fit a fill rectangle, and computes its colours when they are stale.
    const CMemoryPixmap& PrepareFillStrip(const IntRect& rect);
    void FinishConstruction();

    SliderStyle fStyle;
    SliderTicks fTickKind;
    CNumber fTickValue;
    GrooveFill fFill;
    /// The fill's colours along the groove, one pixel deep.
    std::unique_ptr<CMemoryPixmap> fFillStrip;
    bool fFillValid = false;
};

}  // namespace Orvix
