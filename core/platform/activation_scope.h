#pragma once

#include "core/platform/win32.h"

#include <optional>

namespace Orvix {

/// While it lives, libraries and window classes are looked up by this module's manifest and not by the host's, so that
/// the controls made meanwhile are the themed ones. Should the system refuse the manifest, the host's stays in force.
class [[nodiscard]] CActivationScope {
public:
    CActivationScope() noexcept;
    CActivationScope(const CActivationScope&) = delete;
    CActivationScope& operator=(const CActivationScope&) = delete;
    /// Keeps the thread's last error, so that a failure inside the scope can be examined after it.
    ~CActivationScope();

private:
    std::optional<ULONG_PTR> fCookie;
};

}  // namespace Orvix
