#pragma once

#include "tests/support/canvas.h"

#include <memory>

namespace Orvix {

/// What the screen shows in a rectangle at this moment. It runs no loop, so it suits a step of a UserScript.
std::unique_ptr<Canvas> CaptureScreen(const IntRect& screenRect);

}  // namespace Orvix
