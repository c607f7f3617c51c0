#pragma once

#include "windows/window/window.h"

namespace Orvix {

/// A small modal window that tells the user something and waits for a button. It has no close box and cannot be
/// sized: a subclass keeps the answer, and ends the run with SetStopRequest.
class CAlert : public CWindow {
public:
    CAlert(CMessenger* owner, WindowFeatures features, const WindowPlacement& placement, CObjID id)
        : CWindow(owner, kWin_Alert, features, placement, id) {}
    CAlert(CMessenger* owner, CViewBuildContext& context) : CWindow(owner, kWin_Alert, context) {}
};

}  // namespace Orvix
