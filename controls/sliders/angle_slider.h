#pragma once

#include "controls/ranges/slider_control.h"
#include "controls/sliders/angle_scale.h"
#include "windows/views/pane.h"

namespace Orvix {

/// How a dial is shown just now.
using AngleTrackFlags = Flags<struct AngleTrackFlagsTag>;
/// During a drag, the pointer has been over the dial.
inline constexpr AngleTrackFlags kAngleTrack_Engaged{0x1};
/// The pointer sets the angle: the dial looks pressed.
inline constexpr AngleTrackFlags kAngleTrack_Grabbing{0x2};
inline constexpr AngleTrackFlags kAngleTrack_Rollover{0x4};
/// The track angle is the one shown.
inline constexpr AngleTrackFlags kAngleTrack_Tracking{0x8};
inline constexpr AngleTrackFlags kAngleTrack_AllFlags =
    kAngleTrack_Engaged | kAngleTrack_Grabbing | kAngleTrack_Rollover | kAngleTrack_Tracking;

/// A dial: a pointer line from the centre of a round image shows the value, and dragging around the centre sets it.
/// The value range lies on an arc of the circle (CAngleScale); values outside it wrap round or are pinned to its ends.
/// A drag reports as a drawn slider's does, from the moment the pointer first meets the dial; there is no default
/// value and no keyboard handling.
class CAngleSlider : public CPane, public CSliderControl {
public:
    /// An unset width or height is 36.
    static void MeasureForLayout(CView& root, CViewBuildContext& context);

    /// The pane's properties, the value and range, "angle_slider_options", "angle_offset" and "angle_range".
    CAngleSlider(CView& parent, const CViewBuildContext& context);
    ~CAngleSlider() override;

    AngleSliderOptions GetOptions() const { return fOptions; }
    /// In degrees, as its remainder by 360.
    double GetAngleOffset() const { return fAngleOffset; }

    /// Anywhere in the bounds.
    virtual bool HitDial(IntPoint point) const;
    /// Asked after HitDial.
    virtual bool CanGrabAt(IntPoint /*point*/) const { return true; }
    /// The track angle while tracking, else the value's.
    virtual double GetCurrentAngle() const;
    virtual CNumber ConstrainValue(CNumber value) const;
    virtual double ConstrainAngle(double angle) const;
    virtual double ValueToAngle(CNumber value) const;
    virtual CNumber AngleToValue(double angle) const;
    struct TrackState {
        AngleTrackFlags flags;
        CNumber value;
        double angle;
    };
    virtual TrackState GetTrackState() const;
    /// Constrains the value and the angle, and redraws when what the dial shows changed.
    virtual void SetTrackState(const TrackState& state, Repaint when);
    /// Reports a step as ChangeKind::Stepped, when it changed the value.
    virtual void StepUp(CNumber amount);
    virtual void StepDown(CNumber amount) { StepUp(-amount); }
    /// The end of the angle scale, which starts at 0.
    virtual double GetAngleRange() const { return fAngleRange; }

    /// Invalidates the dial when anything changed. The range is not reordered.
    void SetValueAndRange(CNumber value, CNumber minimum, CNumber maximum) override;
    /// Wraps or pins the value; a minimum above the maximum stays, and runs the value backwards along the arc.
    void Constrain() override;

    IntPoint GetMinimumSize() const override;
    void AdjustCursor(const CEventInfo& event) override;

    // The steps of a drag.
    bool TrackStart(CViewTracker& tracker) override;
    bool TrackStep1(CViewTracker& tracker, bool moved, bool modifiersChanged) override;
    void TrackEnd(CViewTracker& tracker, bool cancelled) override;

protected:
    void OnDraw(const CDrawArea& area) override;
    void OnMouseEnter(const CEventInfo& event) override;
    void OnMouseMoved(const CEventInfo& event) override;
    void OnMouseLeave() override;
    void OnPrimaryDown(const CMouseEventInfo& event) override;

private:
    CAngleScale GetScale() const;
    IntPoint GetCenter() const;
    void SetRollover(bool rollover);
    /// The state of a drag step at the pointer: grabbing, it sets the angle; else the start's stands.
    TrackState StateAt(IntPoint pointer) const;
    void Report(ChangeKind kind, CNumber value, CNumber previous, const CEventInfo& event);
    IntPoint PointOnRim(double degrees, std::int32_t radius) const;

    AngleSliderOptions fOptions;
    double fAngleOffset;
    double fAngleRange;
    AngleTrackFlags fTrackFlags;
    double fTrackAngle = 0;
    TrackState fStart{};
    bool fEngaged = false;
    bool fGrabbing = false;
};

}  // namespace Orvix
