#pragma once

namespace Orvix {

/// Lets layout text name the looks of buttons. May be called again.
void RegisterDrawing();

}  // namespace Orvix
