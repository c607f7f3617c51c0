#pragma once

#include "core/platform/win32.h"

#include <cstdint>

namespace Orvix {

/// A shape for the mouse pointer.
class CCursor {
public:
    CCursor(const CCursor&) = delete;
    CCursor& operator=(const CCursor&) = delete;
    virtual ~CCursor() = default;

    /// Makes it the current one.
    virtual void Show() = 0;
    /// An animated cursor shows its first frame.
    virtual void Restart() {}

protected:
    CCursor() = default;
};

/// One of the system's shapes or, where none has the number, the module's cursor resource of that number.
enum class CursorId : std::uint16_t {
    Arrow = 26000,
    IBeam = 26002,
    Cross = 26004,
    Hand = 26005,
    ClosedHand = 26006,
    ZoomIn = 26008,
    ZoomOut = 26009,
    Zoom = 26010,
    Wait = 26012,
    ArrowAndWait = 26013,
    No = 26014,
    UpArrow = 26015,
    SizeAll = 26016,
    SizeNorthSouth = 26017,
    SizeWestEast = 26018,
    SizeNorthWestSouthEast = 26019,
    SizeNorthEastSouthWest = 26020,
    SplitHorizontal = 26021,
    SplitVertical = 26022,
    FirstWaitFrame = 26038,
    MenuArrow = 26046,
    Scrub = 26066,
};

/// A cursor that the system loads.
class CSystemCursor final : public CCursor {
public:
    /// Throws CSystemError when there is no such cursor.
    explicit CSystemCursor(CursorId id);

    void Show() override { ::SetCursor(fHandle); }

private:
    /// Shared: it belongs to the system, and must not be destroyed.
    const HCURSOR fHandle;
};

}  // namespace Orvix
