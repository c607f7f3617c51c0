#pragma once

#include "controls/registration.h"
#include "panes/registration.h"
#include "tests/support/window_driver.h"
#include "uifilter/registration.h"

#include <gtest/gtest.h>

namespace Orvix {

/// The framework with the controls, the panes and the plug-in's own views registered, as in the library.
class PluginViewTest : public WindowTest {
protected:
    PluginViewTest() {
        RegisterControls();
        RegisterPanes();
        Project::RegisterPluginBuilders();
    }
};

}  // namespace Orvix
