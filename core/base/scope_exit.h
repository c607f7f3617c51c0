#pragma once

#include <utility>

namespace Orvix {

/// Runs an action, which must not throw, when the scope is left by any road, unless it was dismissed.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : fAction(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (fArmed) fAction();
    }

    void Dismiss() { fArmed = false; }

private:
    Action fAction;
    bool fArmed = true;
};

/// Gives a variable another value until the scope is left.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : fVariable(variable), fSaved(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { fVariable = std::move(fSaved); }

private:
    T& fVariable;
    T fSaved;
};

}  // namespace Orvix
