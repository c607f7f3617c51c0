#pragma once

#include "core/geometry/insets.h"
#include "drawing/graphics/button_constants.h"
#include "drawing/graphics/graphic.h"
#include "imaging/images/state_image_set.h"

namespace Orvix {

struct Bevel;

/// The look of a drawn button, which owns it and sets its rectangle, state and value before each drawing.
/// This one is the plain look of a tool bar: flat until the pointer is over it.
class CButtonGraphic : public CGraphic {
public:
    explicit CButtonGraphic(ImageState state = ImageState::Normal, ButtonValue value = kOff)
        : fState(state), fValue(value) {}

    const IntRect& GetRect() const { return fRect; }
    void SetRect(const IntRect& rect) { fRect = rect; }
    ImageState GetState() const { return fState; }
    void SetStateFromFlags(ImageConditions conditions) { fState = conditions.GetState(); }
    void SetValue(ButtonValue value) { fValue = value; }

    /// Where the button's text or icon goes.
    virtual IntRect GetContentRect() const { return GetMargins().GetInterior(fRect); }
    Insets GetMargins() const { return GetMetrics().margins; }
    /// From the button's bounds to the face. No look draws outside its face, so there is no gap.
    Insets GetContentOffset() const { return {}; }
    int GetContentMinimumWidth() const { return GetMetrics().contentMinimum.x; }
    int GetContentMinimumHeight() const { return GetMetrics().contentMinimum.y; }
    int GetMinimumWidth() const { return GetMinimumSize().x; }
    int GetMinimumHeight() const { return GetMinimumSize().y; }

    /// When true, the button must draw its parent beneath the face.
    virtual bool IsTransparent() const { return false; }
    void Draw(CSystemPort& port) const override;

protected:
    struct Metrics {
        Insets margins;
        IntPoint contentMinimum;
    };

    /// What a face tells apart. Disabled looks like inactive, and a number that is no state like normal.
    enum class Pose { Normal, Pressed, Hot, Inactive };

    /// One picture of a button: a state of the visual style's tool-bar button, and what is drawn without a style.
    struct Face {
        int themeState;
        const Bevel& classic;
    };

    Pose GetPose() const;
    /// Neutral looks like on.
    bool IsOn() const { return fValue == kOn || fValue == kNeutral; }

    static Face GetPlainFace(Pose pose, bool on);

private:
    virtual Metrics GetMetrics() const;
    virtual Face GetFace() const { return GetPlainFace(GetPose(), IsOn()); }
    IntPoint GetMinimumSize() const;

    IntRect fRect;
    ImageState fState;
    ButtonValue fValue;
};

}  // namespace Orvix
