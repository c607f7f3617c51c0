#pragma once

#include "controls/ranges/slider_control.h"
#include "controls/sliders/slider_geometry.h"
#include "windows/views/pane.h"

#include <optional>

namespace Orvix {

class CSliderTracker;

using SliderTrackFlags = Flags<struct SliderTrackFlagsTag>;
/// A drag has taken hold of the slider.
inline constexpr SliderTrackFlags kSliderTrack_Engaged{0x1};
/// Engaged, and the pointer near the slider: the thumb looks pressed.
inline constexpr SliderTrackFlags kSliderTrack_Pressed{0x2};
/// The pointer is over the slider.
inline constexpr SliderTrackFlags kSliderTrack_Rollover{0x4};
/// The stored thumb position counts, not that of the value.
inline constexpr SliderTrackFlags kSliderTrack_Tracking{0x8};
inline constexpr SliderTrackFlags kSliderTrack_All{0xF};

/// What a drag changes, and puts back at its end.
struct SliderTrackState {
    SliderTrackFlags flags;
    CNumber value = 0;
    std::int32_t position = 0;
};

/// Which way a value mapper is asked.
enum class MapDirection { ValueToOffset, OffsetToValue };

/// Puts a slider on a scale of its own. It gets the linear answer, an offset from the track's start and a value, and
/// may change the one that the direction asks for; the span is the track's length in pixels.
using SliderValueMapper = void (*)(std::int32_t& offset, CNumber& value, MapDirection direction,
                                   const CSliderControl& slider, std::int32_t span, void* context);

/// The framework's own slider: a pane that maps its value to a thumb on a groove, follows drags with a
/// CSliderTracker, restores a default on a double click of the thumb, and reports each change as a value message.
/// A subclass lays out and draws the groove and the thumb.
class CCustomSlider : public CPane, public CSliderControl {
public:
    /// Of the layout: only the plain pane's.
    using CPane::MeasureForLayout;

    CCustomSlider(CView& parent, const IntRect& frame, ViewOptions options, ViewBinding binding, CObjID id,
                  ControlSize size, ControlOrientation orientation, CNumber value, CNumber minimum, CNumber maximum);

    // Null removes the mapper; its context goes with it.
    void SetValueMapper(SliderValueMapper mapper, void* context);
    // Nothing is redrawn.
    void SetDefaultValue(CNumber value) { fDefaultValue = value; }
    void ClearDefaultValue() { fDefaultValue.reset(); }
    /// What a double click restores while Shift is held.
    void SetShiftDefaultValue(CNumber value) { fShiftDefaultValue = value; }
    void ClearShiftDefaultValue() { fShiftDefaultValue.reset(); }

    /// Every orientation but the three vertical ones is horizontal.
    bool IsHorizontal() const { return !IsVertical(); }
    bool IsVertical() const { return GetDirection().vertical; }
    /// The thumb points right or down, and sits along the left or top edge.
    bool IsThumbReversed() const { return GetDirection().reversed; }
    ControlSize GetControlSize() const { return fControlSize; }
    ControlOrientation GetOrientation() const { return fOrientation; }

    // Points are local.
    bool HitThumb(RealPoint point) const;
    virtual bool HitTrack(RealPoint point) const;
    bool IsNearSlider(RealPoint point) const;

    // Positions are the thumb's centre line, along the slider in local coordinates.

    /// The stored position while tracking, else that of the value.
    std::int32_t GetThumbPosition() const;
    std::int32_t ClampPosition(std::int32_t position) const { return GetTrackRange().Clamp(position); }
    /// The track's start for an empty range. A value mapper's answer is kept within the track.
    std::int32_t ValueToPosition(CNumber value) const;
    /// The minimum for an empty track. A value mapper's answer is kept within the range.
    CNumber PositionToValue(std::int32_t position) const;

    SliderTrackState GetTrackState() const;
    /// Clamps and stores; redraws the thumb's old and new place, or the whole slider when the flags changed.
    void SetTrackState(const SliderTrackState& state, Repaint when);

    // Move the value by the amount's magnitude, and report a ChangeKind::Stepped when it changed.
    void StepUp(CNumber amount);
    void StepDown(CNumber amount);

    virtual TrackRange GetTrackRange() const = 0;
    virtual CRegion GetTrackRegion() const = 0;
    virtual CRegion GetThumbRegion(std::int32_t position) const = 0;

    /// Redraws when anything changed. Sends nothing.
    void SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) override;

protected:
    /// Reads the range, "control_size", "control_orient" and "slider_default".
    CCustomSlider(CView& parent, const CViewBuildContext& context);

    SliderDirection GetDirection() const { return SliderDirection::FromOrientation(fOrientation); }
    SliderTrackFlags GetTrackFlags() const { return fTrackFlags; }

    // Each draws into a port clipped to the area.
    virtual void DrawThumb(const CDrawArea& area, std::int32_t position) = 0;
    virtual void DrawTrack(const CDrawArea& area) = 0;
    /// With the back fill when the slider draws through a buffer, else with the parent's drawing.
    virtual void DrawBackground(const CDrawArea& area);

    /// The thumb, the groove where the thumb leaves it, and the background in what remains.
    void OnDraw(const CDrawArea& area) override;

    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseMoved(const CEventInfo& event) override;
    void OnMouseLeave() override;
    void OnPrimaryDown(const CMouseEventInfo& event) override;
    void OnContextDown(const CMouseEventInfo& event) override;
    /// A double click on the thumb restores the default, or with Shift the Shift default.
    bool OnPrimaryMultiClick(const CMouseEventInfo& event, std::uint32_t count) override;

private:
    friend class CSliderTracker;

    /// Without a redraw.
    void StoreTrackState(const SliderTrackState& state);
    void Track(const CMouseEventInfo& press);
    void Step(CNumber amount);
    void SetRollover(bool over);
    CNumber ClampToRange(CNumber value) const;

    ControlSize fControlSize;
    ControlOrientation fOrientation;
    SliderTrackFlags fTrackFlags;
    std::int32_t fThumbPosition = 0;
    SliderValueMapper fMapper = nullptr;
    void* fMapperContext = nullptr;
    std::optional<CNumber> fDefaultValue;
    std::optional<CNumber> fShiftDefaultValue;
};

}  // namespace Orvix
