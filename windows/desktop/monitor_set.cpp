/*
 * Answers questions about a fixed list of monitors: their united areas, and which of them suits a
 * rectangle. The three choosing methods differ only in the score that they pass to
 * GetBestTouching, which skips monitors that the rectangle does not touch and falls back to the
 * main one.
 */
#include "windows/desktop/monitor_set.h"

#include <algorithm>
#include <utility>

namespace Orvix {
namespace {

bool Touches(const MonitorRecord& monitor, const IntRect& rect) {
    // Sharing an edge is not enough, since the intersection is then empty.
    return !monitor.fBounds.Intersection(rect).IsEmpty();
}

double AreaOf(const IntRect& rect) {
    // One side is widened first, so that a large area such as 65536 by 65536 does not overflow 32
    // bits.
    return static_cast<double>(rect.GetWidth()) * rect.GetHeight();
}

}  // namespace

MonitorRecord CMonitorSet::GetMainMonitor() const {
    const auto primary = std::ranges::find_if(fMonitors, &MonitorRecord::fPrimary);
    return primary == fMonitors.end() ? fMonitors.front() : *primary;
}

CRegion CMonitorSet::Unite(IntRect MonitorRecord::*area) const {
    CRegion all;
    for (const MonitorRecord& monitor : fMonitors) {
        CRegion::Union(all, CRegion{monitor.*area}, all);
    }
    return all;
}

std::uint32_t CMonitorSet::CountMonitorsTouching(const IntRect& rect) const {
    const auto touches = [&](const MonitorRecord& monitor) { return Touches(monitor, rect); };
    return static_cast<std::uint32_t>(std::ranges::count_if(fMonitors, touches));
}

template <class Score>
MonitorRecord CMonitorSet::GetBestTouching(const IntRect& rect, Score score) const {
    // Pairs compare by score first and by fPrimary only on a tie, where true beats false. If both
    // are equal, the strict comparison below keeps the earlier monitor.
    const auto rank = [&](const MonitorRecord& monitor) { return std::pair{score(monitor), monitor.fPrimary}; };
    const MonitorRecord* best = nullptr;
    for (const MonitorRecord& monitor : fMonitors) {
        if (Touches(monitor, rect) && (!best || rank(monitor) > rank(*best))) best = &monitor;
    }
    return best ? *best : GetMainMonitor();
}

MonitorRecord CMonitorSet::GetMonitorForRect(const IntRect& rect) const {
    // A rectangle 100 wide with 60 on one monitor and 40 on the next, at equal height, goes to the
    // first.
    return GetBestTouching(rect,
                           [&](const MonitorRecord& monitor) { return AreaOf(monitor.fBounds.Intersection(rect)); });
}

MonitorRecord CMonitorSet::GetLargestMonitorTouching(const IntRect& rect) const {
    return GetBestTouching(rect, [](const MonitorRecord& monitor) { return AreaOf(monitor.fBounds); });
}

MonitorRecord CMonitorSet::GetDeepestMonitorTouching(const IntRect& rect) const {
    return GetBestTouching(rect, [](const MonitorRecord& monitor) { return monitor.fDepth; });
}

}  // namespace Orvix
