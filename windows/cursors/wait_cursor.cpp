/*
 * Steps through the wait frames, keeping one cursor per frame that all wait cursors share.
 */
#include "windows/cursors/wait_cursor.h"

#include <array>
#include <optional>

namespace Orvix {

void CWaitCursor::ShowFrame(int frame) {
    fFrame = frame;
    GetWaitFrameCursor(frame).Show();
}

CCursor& GetWaitFrameCursor(int frame) {
    static std::array<std::optional<CSystemCursor>, CWaitCursor::kFrameCount> frames;
    // A frame outside 0 to 7 throws std::out_of_range here.
    std::optional<CSystemCursor>& cursor = frames.at(frame);
    if (!cursor) cursor.emplace(static_cast<CursorId>(static_cast<int>(CursorId::FirstWaitFrame) + frame));
    return *cursor;
}

}  // namespace Orvix
