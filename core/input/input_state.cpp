#include "core/input/input_state.h"

#include "core/ids/standard_ids.h"
#include "core/platform/win32.h"

namespace Orvix {

bool IsKeyDown(std::uint32_t virtualKey, KeyReading reading) {
    const int key = static_cast<int>(virtualKey);
    return (reading == KeyReading::Synchronous ? ::GetKeyState(key) : ::GetAsyncKeyState(key)) < 0;
}

bool IsMouseButtonDown(CObjID button) {
    if (button == kMouseButton_Tertiary) return IsKeyDown(VK_MBUTTON, KeyReading::Asynchronous);
    if (button != kMouseButton_Primary && button != kMouseButton_Context) return false;

    // The asynchronous state is that of the physical buttons.
    const bool swapped = ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
    const bool left = (button == kMouseButton_Primary) != swapped;
    return IsKeyDown(left ? VK_LBUTTON : VK_RBUTTON, KeyReading::Asynchronous);
}

RealPoint GetCursorPosition() {
    POINT point{};
    ::GetCursorPos(&point);
    return RealPointFromInt({point.x, point.y});
}

}  // namespace Orvix
