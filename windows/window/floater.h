#pragma once

#include "windows/window/window.h"

namespace Orvix {

/// A movable tool window with a caption, floating over its owner.
class CFloater : public CWindow {
public:
    CFloater(CMessenger* owner, CViewBuildContext& context);
    ~CFloater() override;
};

}  // namespace Orvix
