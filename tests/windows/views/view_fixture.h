#pragma once

#include "tests/support/canvas.h"
#include "tests/support/event_log.h"
#include "tests/support/window_driver.h"
#include "windows/views/pane.h"
#include "windows/window/window.h"

#include <gtest/gtest.h>

namespace Orvix {

/// An empty window that is open, active and painted.
struct ViewTest : WindowTest {
    static constexpr IntRect kClient{0, 0, 200, 120};

    void SetUp() override {
        fWindow.Start();
        ActivateAndWait(fWindow);
    }

    /// Copies what the window shows, without letting it paint first.
    void Capture(Canvas& canvas) {
        fWindow.ResetAll();
        canvas.CopyFrom(fWindow, kClient, kClient);
    }

    EventLog fLog;
    CWindow fWindow{CurrentProcess(),
                    kWin_Dialog,
                    kWin_CanMove | kWin_CanSize | kWin_CanBullseye,
                    {kWinState_Normal, kClient.OffsetBy({200, 200})},
                    {}};
};

}  // namespace Orvix
