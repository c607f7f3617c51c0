#include "windows/tracking/live_resizer.h"

#include "windows/desktop/desktop.h"
#include "windows/tracking/drag_geometry.h"
#include "windows/window/thread_windows.h"
#include "windows/window/window.h"

#include <algorithm>

namespace Orvix {

CLiveResizer::CLiveResizer(CWindow& window) : CTracker({}, window), fWindow(window) {}

bool CLiveResizer::TrackStart() {
    TheDesktop().Refresh();
    fMainMonitor = TheDesktop().GetMainMonitor();
    fStartSize = fSize = fWindow.GetClientSize();
    fMinimumSize = fWindow.GetMinimumSize();
    fMaximumSize = fWindow.GetMaximumSize();
    fWindow.SetSizing(true);
    return true;
}

bool CLiveResizer::TrackStep1(bool /*moved*/, bool /*modifiersChanged*/) {
    const IntPoint size = GetWantedSize();
    if (size == fSize) return true;

    fSize = size;
    fWindow.SetClientSize(size);
    // Whoever heard of the new size may have closed the window.
    if (IsRunning()) fWindow.UpdateWholeNow();
    UpdateAllWindows();
    return true;
}

void CLiveResizer::TrackEnd(bool /*cancelled*/) {
    fWindow.SetSizing(false);
}

IntPoint CLiveResizer::GetWantedSize() const {
    // The corner must not end up behind a task bar, where it could not be grabbed again.
    IntPoint pointer = TruncToIntPoint(GetCurrentEvent().fPoint);
    if (fMainMonitor.fBounds.Contains(pointer)) pointer = ClampInside(pointer, fMainMonitor.fWorkArea);

    const IntPoint movement = pointer - TruncToIntPoint(GetStartEvent().fPoint);
    const IntPoint size = fStartSize + ConstrainToAxis(movement, GetCurrentEvent().fModifiers);
    return {std::min(std::max(size.x, fMinimumSize.x), fMaximumSize.x),
            std::min(std::max(size.y, fMinimumSize.y), fMaximumSize.y)};
}

}  // namespace Orvix
