#pragma once

#include "core/errors/system_error.h"

#include <optional>

namespace Orvix {

/// The code of the CSystemError that an action throws; none when it throws nothing.
template <class Action>
std::optional<long> SystemErrorOf(Action action) {
    try {
        action();
    } catch (const CSystemError& error) {
        return static_cast<long>(error.GetCode());
    }
    return std::nullopt;
}

}  // namespace Orvix
