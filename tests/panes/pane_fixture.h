#pragma once

#include "controls/registration.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "panes/registration.h"
#include "tests/support/window_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Orvix {

/// The framework with the controls and panes registered, so that layouts can name them.
class PaneTest : public WindowTest {
protected:
    PaneTest() {
        RegisterControls();
        RegisterPanes();
    }
};

/// A started, active window that writes down the ids of the commands that reach it, all but a pane's notice that it
/// goes, and then runs fOnCommand if there is one.
class CommandWindow : public TestWindow {
public:
    bool DoCommand(const CCommandMessage& message) override {
        if (message.GetId() == kMessage_DisposePane) return false;
        fCommands.push_back(message.GetId());
        if (fOnCommand) fOnCommand();
        return true;
    }

    std::vector<CObjID> fCommands;
    std::function<void()> fOnCommand;
};

}  // namespace Orvix
