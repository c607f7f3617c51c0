#pragma once

#include "core/platform/win32.h"

namespace Orvix {

/// A lock that its holder may take again. Hold it with std::scoped_lock.
class CCriticalSection {
public:
    CCriticalSection() { ::InitializeCriticalSection(&fSection); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;
    ~CCriticalSection() { ::DeleteCriticalSection(&fSection); }

    void lock() { ::EnterCriticalSection(&fSection); }
    void unlock() { ::LeaveCriticalSection(&fSection); }

private:
    CRITICAL_SECTION fSection;
};

}  // namespace Orvix
