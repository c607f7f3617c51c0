#include "windows/placement/placement_reader.h"

#include "layout/readers/property_reader.h"

namespace Orvix {
namespace {

constexpr NumberReader ReadState{"window_state"};
constexpr NumberReader ReadMonitor{"window_monitor"};
constexpr PointReader ReadSize{{"window_size_x"}, {"window_size_y"}};
constexpr PointReader ReadPosition{{"window_position_x"}, {"window_position_y"}};
constexpr PointReader ReadSlop{{"window_slop_x"}, {"window_slop_y"}};
constexpr SidesReader ReadLastFrame{
    {"window_last_left"}, {"window_last_top"}, {"window_last_right"}, {"window_last_bottom"}};
constexpr SidesReader ReadUserFrame{
    {"window_user_left"}, {"window_user_top"}, {"window_user_right"}, {"window_user_bottom"}};

}  // namespace

WindowPlacement ReadWindowPlacement(const CViewBuildContext& context) {
    const LayoutAttributes& attributes = context.GetAttributes();
    WindowPlacement placement;
    placement.fState = ReadState(context, kWinState_Default);
    placement.fMonitor = static_cast<std::uint32_t>(ReadMonitor(context, kMonitor_Main));
    placement.fSize = ReadSize(context, {attributes.width.value_or(0), attributes.height.value_or(0)});
    placement.fPosition = ReadPosition(context, {});
    const IntPoint slop = ReadSlop(context, {placement.fSlop.x, placement.fSlop.y});
    placement.fSlop = {static_cast<std::uint16_t>(slop.x), static_cast<std::uint16_t>(slop.y)};
    placement.fLastFrame = ReadLastFrame(context, {});
    placement.fUserFrame = ReadUserFrame(context, {});
    return placement;
}

}  // namespace Orvix
