#pragma once

#include "core/host_interface/basic_suite.h"

#include <cstddef>

namespace Project {

/// Holds the twelve suites without which there is no run, and keeps each in its gSuite slot for as long as it does.
class PRunSuites {
public:
    PRunSuites() = default;
    PRunSuites(const PRunSuites&) = delete;
    PRunSuites& operator=(const PRunSuites&) = delete;
    ~PRunSuites() { Release(); }

    /// Those not yet held. Throws the host's first refusal as a CLumetraError, and keeps what it got until then.
    void Acquire(const Lumetra::BasicSuite* basicSuite);
    void Release() noexcept;

private:
    const Lumetra::BasicSuite* fBasicSuite = nullptr;
    /// They are the first of the table.
    std::size_t fHeldCount = 0;
};

}  // namespace Project
