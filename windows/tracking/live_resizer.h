#pragma once

#include "windows/desktop/monitor_record.h"
#include "windows/tracking/tracker.h"

namespace Orvix {

class CWindow;

/// Makes a window's bottom-right corner follow the pointer. Run it with a press in screen coordinates.
class CLiveResizer : public CTracker {
public:
    explicit CLiveResizer(CWindow& window);

protected:
    bool TrackStart() override;
    bool TrackStep1(bool moved, bool modifiersChanged) override;
    void TrackEnd(bool cancelled) override;

private:
    IntPoint GetWantedSize() const;

    CWindow& fWindow;
    MonitorRecord fMainMonitor;
    IntPoint fStartSize;
    IntPoint fSize;
    IntPoint fMinimumSize;
    IntPoint fMaximumSize;
};

}  // namespace Orvix
