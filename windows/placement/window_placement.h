#pragma once

#include "core/geometry/rect.h"
#include "layout/vocabulary/window_constants.h"

#include <cstdint>

namespace Orvix {

class CStream;

/// Where and how a window was last shown or, for one that never was, where it asks to be. Every window holds one, and
/// applications keep it in their preferences.
struct WindowPlacement {
    static constexpr IntPoint kWholeWorkArea{-100, -100};
    /// Centred across the work area, with a third of the free room above: where dialogs first open.
    static constexpr IntPoint kCentredHigh{-50, -33};
    static constexpr Point<std::uint16_t> kDefaultSlop{2, 2};

    WindowPlacement() = default;
    WindowPlacement(std::uint32_t monitor, IntPoint size, IntPoint position) { Set(monitor, size, position); }
    WindowPlacement(WindowState state, const IntRect& frame) { SetStateAndFrame(state, frame); }

    void Reset() { *this = {}; }
    /// Asks for a place as if the window had never had one. Leaves the frames alone.
    void Set(std::uint32_t monitor, IntPoint size, IntPoint position);
    void SetStateAndFrame(WindowState state, const IntRect& frame);
    /// Replaces each coordinate of the size that is 0.
    void FillSize(IntPoint size);

    void Write(CStream& stream) const;
    /// A record of another version is skipped, and resets this one.
    void Read(CStream& stream);

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;

    WindowState fState = kWinState_Default;
    std::uint32_t fMonitor = kMonitor_Main;
    /// The client frame, in global coordinates, when the window was last hidden.
    IntRect fLastFrame;
    /// The client frame before zooming; in every other state, the last frame.
    IntRect fUserFrame;
    /// The client size in pixels or, where negative, the outer size as a percentage of the work area.
    IntPoint fSize = kWholeWorkArea;
    /// From the work area's corner to the outer frame's, in pixels or, where negative, as a percentage of the free
    /// room.
    IntPoint fPosition;
    /// Kept free at each side of the work area.
    Point<std::uint16_t> fSlop = kDefaultSlop;
};

}  // namespace Orvix
