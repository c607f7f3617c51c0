/*
 * Adds up the kernel and user times that the system reports for this process, as seconds.
 */
#include "tests/support/processor_time.h"

#include "core/errors/system_error.h"

#include <windows.h>

#include <cstdint>
#include <ratio>

namespace Orvix {
namespace {

using FileTimeUnits = std::chrono::duration<std::uint64_t, std::ratio<1, 10'000'000>>;

FileTimeUnits ToDuration(const FILETIME& time) {
    // Two halves of one count of 100-nanosecond units: high 1 and low 0 make 4,294,967,296, about
    // 429.5 seconds.
    return FileTimeUnits{(std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime};
}

}  // namespace

std::chrono::duration<double> GetProcessorTime() {
    FILETIME creation{};
    FILETIME exit{};
    FILETIME kernel{};
    FILETIME user{};
    ThrowLastErrorIfFalse(::GetProcessTimes(::GetCurrentProcess(), &creation, &exit, &kernel, &user));
    return ToDuration(kernel) + ToDuration(user);
}

}  // namespace Orvix
