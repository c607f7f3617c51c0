#pragma once

#include "controls/registration.h"
#include "tests/support/window_driver.h"

#include <gtest/gtest.h>

namespace Orvix {

/// The framework with the controls registered, so that layouts can name them.
class ControlTest : public WindowTest {
protected:
    ControlTest() { RegisterControls(); }
};

}  // namespace Orvix
