#pragma once

#include "drawing/ports/wrapper_port.h"

namespace Orvix {

/// A port over the device context that a native list lends for one owner-draw request, for the length of that
/// request. Its bounds are the rectangle of the request: the context's own extent is not the entry's.
class CChoicePort : public CWrapperPort {
public:
    CChoicePort(HDC context, const IntRect& rect) : CWrapperPort(context, rect) {}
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
