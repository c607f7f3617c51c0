#pragma once

#include "windows/window/window.h"

namespace Orvix {

/// A modal window: it disables its owner while it is shown. Execute runs it until something asks it to stop.
class CDialog : public CWindow {
public:
    CDialog(CMessenger* owner, WindowFeatures features, const WindowPlacement& placement, CObjID id);
    CDialog(CMessenger* owner, CViewBuildContext& context);

protected:
    bool DoMenu(const CMenuMessage& message) override;
};

}  // namespace Orvix
