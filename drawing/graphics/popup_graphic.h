#pragma once

#include "core/geometry/rect.h"
#include "drawing/graphics/graphic.h"
#include "imaging/images/state_image_set.h"

namespace Orvix {

/// Any other value points down.
enum class ArrowDirection : std::int32_t { Down, Up, Right, Left };

/// The classic look of a small button that opens a pop-up: a bevel with an arrow in the middle.
class CPopupGraphic final : public CGraphic {
public:
    CPopupGraphic(const IntRect& rect, ArrowDirection direction, ImageState state)
        : fRect(rect), fDirection(direction), fState(state) {}

    void Draw(CSystemPort& port) const override;

private:
    IntPoint GetArrowCenter() const;

    IntRect fRect;
    ArrowDirection fDirection;
    ImageState fState;
};

}  // namespace Orvix
