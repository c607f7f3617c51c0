#pragma once

#include "windows/cursors/cursor.h"

namespace Orvix {

/// The animated cursor of a long operation: each Show shows the next frame, beginning with the first.
class CWaitCursor final : public CCursor {
public:
    static constexpr int kFrameCount = 8;

    void Show() override { ShowFrame((fFrame + 1) % kFrameCount); }
    void Restart() override { ShowFrame(0); }

private:
    void ShowFrame(int frame);

    int fFrame = kFrameCount - 1;
};

/// `frame` counts from 0.
CCursor& GetWaitFrameCursor(int frame);

}  // namespace Orvix
