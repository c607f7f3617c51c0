#pragma once

#include "windows/window/window.h"

namespace Orvix {

/// A floating strip of tools: a pop-up window with a thin border and no caption, which hands the keyboard target back
/// to its owner when Return is pressed in it.
class CToolbar : public CWindow {
public:
    CToolbar(CMessenger* owner, CViewBuildContext& context);
    ~CToolbar() override;

protected:
    /// Return gives up the target before the window's own handling of the key.
    bool DoKeyboard(const CKeyboardMessage& message) override;
};

}  // namespace Orvix
