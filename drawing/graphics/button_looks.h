// The looks that a drawn button can have besides the plain one.
#pragma once

#include "drawing/graphics/button_graphic.h"

namespace Orvix {

/// Drawn like the plain look, but its content gives way when it is pressed.
class CToolButtonGraphic : public CButtonGraphic {
public:
    using CButtonGraphic::CButtonGraphic;

    IntRect GetContentRect() const override;

private:
    Metrics GetMetrics() const override;
};

/// A tool button that shows its outline at all times.
class CBevelButtonGraphic final : public CToolButtonGraphic {
public:
    using CToolButtonGraphic::CToolButtonGraphic;

private:
    Face GetFace() const override;
};

/// A chevron that points down while the button is off, and up while it is on.
class CDisclosureButtonGraphic final : public CButtonGraphic {
public:
    using CButtonGraphic::CButtonGraphic;

    bool IsTransparent() const override;
    void Draw(CSystemPort& port) const override;

private:
    Metrics GetMetrics() const override;
    /// The chevron alone shows the value.
    Face GetFace() const override { return GetPlainFace(GetPose(), false); }
};

/// No face: the button is only its content.
class CEmptyButtonGraphic final : public CButtonGraphic {
public:
    using CButtonGraphic::CButtonGraphic;

    bool IsTransparent() const override { return true; }
    void Draw(CSystemPort&) const override {}

private:
    Metrics GetMetrics() const override;
};

}  // namespace Orvix
