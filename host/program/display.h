#pragma once

namespace StandIn {

/// Whether a window that the program opens can be seen, and so a dialog answered. Under Wine without an X display,
/// windows are made all the same, and nobody sees them.
bool HasDisplay();

}  // namespace StandIn
