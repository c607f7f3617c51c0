#pragma once

namespace Orvix {

class CSystemPort;

/// Something that knows where it lies and how to draw itself: a frame, a button's face, a pop-up's arrow.
class CGraphic {
public:
    virtual ~CGraphic() = default;

    virtual void Draw(CSystemPort& port) const = 0;
};

}  // namespace Orvix
