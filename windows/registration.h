#pragma once

namespace Orvix {

/// Lets the core reach the windows, and layouts name this layer's classes. May be called again.
void RegisterWindows();
/// Takes the windows out of the core's reach again.
void UnregisterWindows() noexcept;

}  // namespace Orvix
