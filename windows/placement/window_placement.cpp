#include "windows/placement/window_placement.h"

#include "core/streams/container.h"

namespace Orvix {
namespace {

constexpr std::uint32_t kStoredVersion = 1;

/// Visits the numbers that follow the state, in their stored order.
void ForEachNumber(auto& placement, auto visit) {
    visit(placement.fMonitor);
    for (auto* frame : {&placement.fLastFrame, &placement.fUserFrame}) {
        visit(frame->left);
        visit(frame->top);
        visit(frame->right);
        visit(frame->bottom);
    }
    const auto visitPoint = [&](auto& point) {
        visit(point.x);
        visit(point.y);
    };
    visitPoint(placement.fSize);
    visitPoint(placement.fPosition);
    visitPoint(placement.fSlop);
}

}  // namespace

void WindowPlacement::Set(std::uint32_t monitor, IntPoint size, IntPoint position) {
    fState = kWinState_Default;
    fMonitor = monitor;
    fSize = size;
    fPosition = position;
    fSlop = kDefaultSlop;
}

void WindowPlacement::SetStateAndFrame(WindowState state, const IntRect& frame) {
    fState = state;
    fLastFrame = frame;
    fUserFrame = frame;
}

void WindowPlacement::FillSize(IntPoint size) {
    if (fSize.x == 0) fSize.x = size.x;
    if (fSize.y == 0) fSize.y = size.y;
}

void WindowPlacement::Write(CStream& stream) const {
    CMemoryContainer payload;
    payload.SetByteOrder(stream.GetByteOrder());
    payload.WriteValue<std::int32_t>(fState);
    ForEachNumber(*this, [&]<class Number>(Number number) { payload.WriteValue<Number>(number); });

    stream.WriteValue<std::uint32_t>(kStoredVersion);
    stream.WriteValue<std::uint32_t>(static_cast<std::uint32_t>(payload.GetLength()));
    stream.WriteContainer(payload);
}

void WindowPlacement::Read(CStream& stream) {
    const auto version = stream.ReadValue<std::uint32_t>();
    const auto length = stream.ReadValue<std::uint32_t>();
    if (version != kStoredVersion) {
        stream.SkipRead(length);
        Reset();
        return;
    }
    fState = WindowState{stream.ReadValue<std::int32_t>()};
    ForEachNumber(*this, [&]<class Number>(Number& number) { number = stream.ReadValue<Number>(); });
}

}  // namespace Orvix
