#pragma once

#include "core/platform/win32.h"
#include "host/system/owned.h"

#include <string>
#include <vector>

namespace StandIn {

/// While it lives, dismisses each message box of this thread before it shows, and adds its text to `texts` in UTF-8.
/// One at a time.
class AlertCatcher {
public:
    explicit AlertCatcher(std::vector<std::string>& texts);
    AlertCatcher(const AlertCatcher&) = delete;
    AlertCatcher& operator=(const AlertCatcher&) = delete;
    ~AlertCatcher();

private:
    Owned<HHOOK, ::UnhookWindowsHookEx> fHook;
};

}  // namespace StandIn
