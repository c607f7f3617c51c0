#pragma once

#include "core/host_interface/basic_suite.h"
#include "core/host_link/host_call.h"

#include <tuple>

namespace Orvix {

/// Null when the host has no such suite. Nothing releases it: see CSuiteCache.
template <class Suite>
const Suite* AcquireSuite(const Lumetra::BasicSuite* basicSuite) {
    const void* suite = nullptr;
    const bool isAcquired = TryHost(basicSuite, &Lumetra::BasicSuite::acquire, Suite::kName, Suite::kVersion, &suite);
    return isAcquired ? static_cast<const Suite*>(suite) : nullptr;
}

/// Acquires each of its suites on first use, and in the end releases those it holds, in the order of the list.
template <class... Suites>
class CSuiteCache {
public:
    CSuiteCache() = default;
    CSuiteCache(const CSuiteCache&) = delete;
    CSuiteCache& operator=(const CSuiteCache&) = delete;
    ~CSuiteCache() { (Release<Suites>(), ...); }

    /// Null when the host has no such suite; it is asked again the next time. The first basic suite is kept.
    template <class Suite>
    const Suite* Get(const Lumetra::BasicSuite* basicSuite) {
        if (!fBasicSuite) fBasicSuite = basicSuite;
        const Suite*& suite = std::get<const Suite*>(fSuites);
        if (!suite) suite = AcquireSuite<Suite>(fBasicSuite);
        return suite;
    }

private:
    template <class Suite>
    void Release() const {
        if (std::get<const Suite*>(fSuites)) {
            CallHost(fBasicSuite, &Lumetra::BasicSuite::release, Suite::kName, Suite::kVersion);
        }
    }

    const Lumetra::BasicSuite* fBasicSuite = nullptr;
    std::tuple<const Suites*...> fSuites;
};

}  // namespace Orvix
