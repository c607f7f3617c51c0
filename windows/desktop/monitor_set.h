#pragma once

#include "drawing/regions/region.h"
#include "windows/desktop/monitor_record.h"

#include <cstdint>
#include <vector>

namespace Orvix {

/// An arrangement of at least one monitor, and which of them a rectangle belongs to. The records are handed out as
/// copies, since the desktop replaces its own whenever it is refreshed.
class CMonitorSet {
public:
    explicit CMonitorSet(std::vector<MonitorRecord> monitors) : fMonitors(std::move(monitors)) {}

    std::uint32_t GetMonitorCount() const { return static_cast<std::uint32_t>(fMonitors.size()); }
    MonitorRecord GetMonitorAt(std::uint32_t index) const { return fMonitors.at(index); }
    /// The primary one, else the first.
    MonitorRecord GetMainMonitor() const;
    /// The main monitor, whatever the number.
    MonitorRecord GetMonitorByNumber(std::uint32_t /*number*/) const { return GetMainMonitor(); }

    IntRect GetBoundsUnion() const { return GetBoundsRegion().GetBounds(); }
    IntRect GetWorkAreaUnion() const { return GetWorkAreaRegion().GetBounds(); }
    CRegion GetBoundsRegion() const { return Unite(&MonitorRecord::fBounds); }
    CRegion GetWorkAreaRegion() const { return Unite(&MonitorRecord::fWorkArea); }

    std::uint32_t CountMonitorsTouching(const IntRect& rect) const;

    // Of the monitors that the rectangle touches; the primary one wins a tie. The main monitor when it touches none.

    /// The one that holds most of it.
    MonitorRecord GetMonitorForRect(const IntRect& rect) const;
    MonitorRecord GetLargestMonitorTouching(const IntRect& rect) const;
    MonitorRecord GetDeepestMonitorTouching(const IntRect& rect) const;

protected:
    void SetMonitors(std::vector<MonitorRecord> monitors) { fMonitors = std::move(monitors); }

private:
    CRegion Unite(IntRect MonitorRecord::*area) const;
    template <class Score>
    MonitorRecord GetBestTouching(const IntRect& rect, Score score) const;

    std::vector<MonitorRecord> fMonitors;
};

}  // namespace Orvix
