// The framework windows among this thread's native ones.
#pragma once

#include "core/geometry/point.h"

#include <functional>

namespace Orvix {

class CKeyboardMessage;
class CWindow;

/// Offers each top-level framework window, front to back, until `visit` answers true. An exception ends the walk, and
/// goes no further.
bool AnyThreadWindow(const std::function<bool(CWindow&)>& visit);
void ForEachThreadWindow(const std::function<void(CWindow&)>& visit);

/// Draws what is pending in every top-level window of this thread, the host's too.
void UpdateAllWindows();
/// Offers the key to the hot keys of the floating windows. True when one took it.
bool FindThreadWindow(const CKeyboardMessage& message);
/// Null when the window at the point is not the framework's.
CWindow* FindWindowAtScreenPoint(RealPoint point);

}  // namespace Orvix
