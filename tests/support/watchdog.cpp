/*
 * Arms a one-shot thread pool timer that each call of Watch sets back to the full patience. If it
 * runs out, the callback prints the last place and ends the process. Nothing is timed before the
 * first Watch.
 */
#include "tests/support/watchdog.h"

#include "core/errors/system_error.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Orvix {

Watchdog::Watchdog(std::chrono::milliseconds patience)
    : fPatience(patience), fTimer(::CreateThreadpoolTimer(OnExpired, this, nullptr)) {
    ThrowLastErrorIfNull(fTimer.get());
}

void Watchdog::Watch(const char* relation, std::source_location place) {
    fRelation = relation;
    fPlace = place;

    using FileTimeUnits = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Negative means relative to now, in units of 100 ns: 40 s becomes -400,000,000.
    auto fromNow = std::bit_cast<FILETIME>(-FileTimeUnits{fPatience}.count());
    ::SetThreadpoolTimer(fTimer.get(), &fromNow, 0, 0);
}

void CALLBACK Watchdog::OnExpired(PTP_CALLBACK_INSTANCE, void* context, PTP_TIMER) noexcept {
    const auto& self = *static_cast<const Watchdog*>(context);
    const std::source_location place = self.fPlace;
    std::fprintf(stderr, "Stuck %s %s:%u\n", self.fRelation.load(), place.file_name(), place.line());
    std::fflush(nullptr);
    // An orderly exit would run the libraries' clean-up under the thread that is stuck.
    ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
}

// Disarms first, then cancels waiting callbacks and waits for a running one, which still reads the
// Watchdog's fields.
void Watchdog::Dismiss(PTP_TIMER timer) {
    ::SetThreadpoolTimer(timer, nullptr, 0, 0);
    ::WaitForThreadpoolTimerCallbacks(timer, TRUE);
    ::CloseThreadpoolTimer(timer);
}

}  // namespace Orvix
