#pragma once

namespace Orvix {

/// The display's logical pixels per inch over 96, never below 1; 1 where the system has no such setting or no display
/// answers. Read anew on every call: the user may change it while the process runs.
double DisplayScaleFactor();

}  // namespace Orvix
