// What stands between our code and every caller that cannot take an exception: the host, a window procedure's or a
// timer's caller, the next stage of the event loop.
#pragma once

#include "core/platform/beep.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace Orvix {

/// Shows the user the exception that is being handled, whatever its type. Call it only from a catch block.
/// Throws when the reporter itself fails.
void ReportCurrentException();

/// Runs an action and reports what it throws. True when it ran to its end.
///
///     RunGuarded([&] { timer.Fire(); });
template <std::invocable Action>
requires std::is_void_v<std::invoke_result_t<Action>>
bool RunGuarded(Action&& action) noexcept {
    try {
        std::invoke(std::forward<Action>(action));
        return true;
    } catch (...) {
        try {
            ReportCurrentException();
        } catch (...) {
            MessageBeepWarning();
        }
        return false;
    }
}

/// Answers the action's result, or `fallback` after reporting what it threw.
///
///     return RunGuarded(0, [&] { return window.Dispatch(message); });
template <std::invocable Action, class Result = std::invoke_result_t<Action>>
Result RunGuarded(std::type_identity_t<Result> fallback, Action&& action) noexcept {
    Result result = std::move(fallback);
    RunGuarded([&] { result = std::invoke(std::forward<Action>(action)); });
    return result;
}

}  // namespace Orvix
