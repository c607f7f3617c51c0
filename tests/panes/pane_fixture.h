#pragma once

#include "controls/registration.h"
#include "panes/registration.h"
#include "tests/support/window_driver.h"

#include <gtest/gtest.h>

namespace Orvix {

/// The framework with the controls and panes registered, so that layouts can name them.
class PaneTest : public WindowTest {
protected:
    PaneTest() {
        RegisterControls();
        RegisterPanes();
    }
};

}  // namespace Orvix
