#include "windows/placement/frame_arithmetic.h"

#include "core/base/numbers.h"

#include <algorithm>
#include <limits>

namespace Orvix {
namespace {

/// The system keeps a window's coordinates in 16 bits.
constexpr std::int32_t kLargestCoordinate = std::numeric_limits<std::int16_t>::max();
constexpr double kPercent = 100;

std::int32_t ToCoordinate(double value) {
    return static_cast<std::int32_t>(
        std::clamp<double>(RoundHalfAwayFromZero(value), -kLargestCoordinate, kLargestCoordinate));
}

/// A length of the placement record: pixels, or where it is negative a percentage of `whole`.
std::int32_t ToPixels(std::int32_t length, std::int32_t whole) {
    return ToCoordinate(length < 0 ? whole * (length / -kPercent) : length);
}

std::int32_t GetClientLength(std::int32_t requested, std::int32_t area, std::int32_t frame) {
    return requested < 0 ? ToPixels(requested, area) - frame : std::max(ToPixels(requested, area), 1);
}

bool IsPossibleFrame(const IntRect& frame) {
    constexpr IntRect kPossible{-kLargestCoordinate, -kLargestCoordinate, kLargestCoordinate, kLargestCoordinate};
    return !frame.IsEmpty() && kPossible.Contains(frame);
}

void ApplyLengthLimits(LONG& maximized, LONG& smallest, LONG& largest, std::int32_t minimum, std::int32_t maximum,
                       std::int32_t frame) {
    constexpr LONG kMaximizedSlack = 64;
    constexpr LONG kLargestWithSlack = 16384;

    smallest = std::max<LONG>({smallest, minimum + frame, 1});
    largest = std::min(maximum, kLargestCoordinate - frame) + frame;
    if (maximized < kLargestWithSlack - kMaximizedSlack) maximized += kMaximizedSlack;
    maximized = std::min(maximized, largest);
}

}  // namespace

IntRect AddFrame(const IntRect& client, const Insets& frame) {
    return {client.left - frame.left, client.top - frame.top, client.right + frame.right, client.bottom + frame.bottom};
}

IntPoint GetFrameSize(const Insets& frame) {
    return {frame.left + frame.right, frame.top + frame.bottom};
}

IntRect GetRequestedFrame(const WindowPlacement& placement, const IntRect& workArea, const Insets& frame) {
    const IntRect area = workArea.InsetBy(placement.fSlop.x, placement.fSlop.y);
    const IntPoint frameSize = GetFrameSize(frame);
    const IntPoint size{GetClientLength(placement.fSize.x, area.GetWidth(), frameSize.x),
                        GetClientLength(placement.fSize.y, area.GetHeight(), frameSize.y)};
    const IntPoint freeRoom = area.GetSize() - size - frameSize;
    const IntPoint offset{ToPixels(placement.fPosition.x, freeRoom.x), ToPixels(placement.fPosition.y, freeRoom.y)};
    return IntRect::At(area.GetTopLeft() + offset + IntPoint{frame.left, frame.top}, size);
}

IntRect GetOpeningFrame(const WindowPlacement& placement, const IntRect& workArea, const Insets& frame) {
    const IntRect& stored = placement.fState == kWinState_Zoomed ? placement.fUserFrame : placement.fLastFrame;
    if (placement.fState != kWinState_Default && IsPossibleFrame(stored)) return stored;
    const IntRect requested = GetRequestedFrame(placement, workArea, frame);
    return IsPossibleFrame(requested) ? requested : GetRequestedFrame({}, workArea, frame);
}

IntRect MoveInside(const IntRect& rect, const IntRect& area) {
    const IntPoint origin{std::max(std::min(rect.left, area.right - rect.GetWidth()), area.left),
                          std::max(std::min(rect.top, area.bottom - rect.GetHeight()), area.top)};
    return IntRect::At(origin, rect.GetSize());
}

IntRect ShrinkToFit(const IntRect& rect, IntPoint room, IntPoint minimum) {
    return IntRect::At(rect.GetTopLeft(), {std::min(rect.GetWidth(), std::max(room.x, minimum.x)),
                                           std::min(rect.GetHeight(), std::max(room.y, minimum.y))});
}

IntPoint CenterIn(const IntRect& area, IntPoint size) {
    return {area.left + area.GetWidth() / 2 - size.x / 2, area.top + area.GetHeight() / 2 - size.y / 2};
}

IntPoint PlaceInFreeRoom(const IntRect& area, IntPoint size, RealPoint fractions) {
    const IntPoint freeRoom = area.GetSize() - size;
    return area.GetTopLeft() + IntPoint{ToCoordinate(freeRoom.x * fractions.x), ToCoordinate(freeRoom.y * fractions.y)};
}

void ApplySizeLimits(MINMAXINFO& limits, IntPoint minimum, IntPoint maximum, const Insets& frame) {
    const IntPoint frameSize = GetFrameSize(frame);
    ApplyLengthLimits(limits.ptMaxSize.x, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x, minimum.x, maximum.x,
                      frameSize.x);
    ApplyLengthLimits(limits.ptMaxSize.y, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y, minimum.y, maximum.y,
                      frameSize.y);
}

}  // namespace Orvix
