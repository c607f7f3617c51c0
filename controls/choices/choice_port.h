#pragma once

#include "drawing/ports/system_port.h"

namespace Orvix {

/// A port over the device context that a native list lends for one owner-draw request, for the length of that
/// request. It does not own the context, and hands it back as it came. Its bounds are the rectangle of the request.
class CChoicePort : public CSystemPort {
public:
    CChoicePort(HDC context, const IntRect& rect);
    ~CChoicePort() override;

    HDC GetDeviceContext() const final { return fContext; }

private:
    IntRect GetDeviceBounds() const final { return fBounds; }

    HDC fContext;
    int fSavedState;
    IntRect fBounds;
};

/// The port of an entry of a pop-up choice.
class CRadioPort final : public CChoicePort {
public:
    using CChoicePort::CChoicePort;
};

/// The port of an entry of a combo box.
class CComboPort final : public CChoicePort {
public:
    using CChoicePort::CChoicePort;
};

}  // namespace Orvix
