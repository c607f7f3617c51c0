// A user who waits for a progress window and then cancels it, for runs whose loop belongs to someone else.
#pragma once

#include "core/platform/win32.h"

#include <atomic>
#include <stop_token>
#include <string>
#include <thread>

namespace Orvix {

/// Watches, on a thread of its own, for a visible window of the given thread with the given title that offers a
/// visible Cancel button, and clicks Cancel once as a user would.
class CancelClicker {
public:
    CancelClicker(DWORD threadId, std::wstring title);
    CancelClicker(const CancelClicker&) = delete;
    CancelClicker& operator=(const CancelClicker&) = delete;

    bool HasClicked() const { return fClicked; }

private:
    void Watch(const std::stop_token& stop, DWORD threadId) const;

    const std::wstring fTitle;
    mutable std::atomic<bool> fClicked = false;
    std::jthread fThread;
};

}  // namespace Orvix
