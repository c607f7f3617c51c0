#pragma once

#include "windows/placement/window_placement.h"

namespace Orvix {

class CViewBuildContext;

/// From the "window_" keys of the window being built. A size that is given nowhere is 0.
WindowPlacement ReadWindowPlacement(const CViewBuildContext& context);

}  // namespace Orvix
