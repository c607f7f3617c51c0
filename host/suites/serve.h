// The guard around every procedure that the plug-in can call: it logs the call, lets it fail on request, and turns
// whatever the work throws into a result.
#pragma once

#include "host/suites/suite_state.h"

#include <new>

namespace StandIn {

/// Thrown by the work to answer the call with this error.
struct Refusal {
    Lumetra::Result error = Lumetra::kResult_BadParameter;
};

/// What an argument points to; null is refused.
template <class T>
T& Require(T* argument) {
    if (!argument) throw Refusal{};
    return *argument;
}

/// As much of the text as fits before a terminator.
template <class Char>
void CopyTerminated(const std::basic_string<Char>& text, Char* buffer, std::int64_t capacity) {
    if (capacity < 1) throw Refusal{};
    buffer[text.copy(&Require(buffer), capacity - 1)] = Char{};
}

enum class WhenFailing { SkipWork, WorkAnyway };

Lumetra::Result Serve(std::string_view name, auto&& work, WhenFailing whenFailing = WhenFailing::SkipWork) noexcept {
    SuiteState* const state = SuiteState::GetCurrent();
    if (!state) return Lumetra::kResult_BadParameter;
    try {
        const Lumetra::Result verdict = state->calls.Admit(name);
        if (verdict == Lumetra::kResult_NoError || whenFailing == WhenFailing::WorkAnyway) work(*state);
        return verdict;
    } catch (const Refusal& refusal) {
        return refusal.error;
    } catch (const Misuse&) {
        ++state->misuseCount;
        return Lumetra::kResult_BadParameter;
    } catch (const std::bad_alloc&) {
        return Lumetra::kResult_OutOfMemory;
    } catch (...) {
        return Lumetra::kResult_BadParameter;
    }
}

/// For a procedure that gives something back, which the plug-in could not try again.
Lumetra::Result ServeRelease(std::string_view name, auto&& work) noexcept {
    return Serve(name, work, WhenFailing::WorkAnyway);
}

/// For a procedure that answers what the work does, and null or 0 when it fails.
auto ServeValue(std::string_view name, auto&& work) noexcept {
    decltype(work(std::declval<SuiteState&>())) value{};
    Serve(name, [&](SuiteState& state) { value = work(state); });
    return value;
}

}  // namespace StandIn
