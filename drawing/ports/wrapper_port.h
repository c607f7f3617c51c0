#pragma once

#include "drawing/ports/system_port.h"

namespace Orvix {

/// A port over a device context that is lent for one drawing request, and handed back as it came.
/// Its bounds are those of what could be drawn on when it was lent, unless the lender names them.
class CWrapperPort : public CSystemPort {
public:
    explicit CWrapperPort(HDC context);
    CWrapperPort(HDC context, const IntRect& bounds);
    ~CWrapperPort() override;

    HDC GetDeviceContext() const final { return fContext; }

private:
    IntRect GetDeviceBounds() const final { return fBounds; }

    HDC fContext;
    int fSavedState;
    IntRect fBounds;
};

}  // namespace Orvix
