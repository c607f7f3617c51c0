#include "host/system/memory_status.h"

#include "core/platform/win32.h"

#include <algorithm>

namespace StandIn {
namespace {

MEMORYSTATUSEX GetStatus() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status)) {
        // Without an answer nothing is known to be too large.
        status.ullTotalPhys = status.ullAvailPhys = status.ullTotalPageFile = status.ullAvailPageFile = UINT64_MAX;
        status.ullTotalVirtual = status.ullAvailVirtual = UINT64_MAX;
    }
    return status;
}

}  // namespace

std::uint64_t GetMemoryLimit() {
    const MEMORYSTATUSEX status = GetStatus();
    return std::min(std::max(status.ullTotalPageFile, status.ullTotalPhys), status.ullTotalVirtual);
}

std::uint64_t GetAvailableMemory() {
    const MEMORYSTATUSEX status = GetStatus();
    return std::min(std::max(status.ullAvailPageFile, status.ullAvailPhys), status.ullAvailVirtual);
}

}  // namespace StandIn
