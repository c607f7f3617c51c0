#include "core/host_interface/application_suites.h"
#include "host/suites/serve.h"
#include "host/suites/suites.h"

namespace StandIn {
namespace {

using Lumetra::Result;

constexpr Lumetra::PluginsSuite kPluginsSuite;
constexpr Lumetra::ProgressSuite kProgressSuite;

struct Offer {
    template <class Suite>
    constexpr Offer(const Suite& offered) : name(Suite::kName), version(Suite::kVersion), suite(&offered) {}

    std::string_view name;
    std::int32_t version;
    const void* suite;
};

constexpr Offer kOffers[] = {
    kBufferSuite, kChannelPortsSuite, kDescriptorSuite, kFeatureSuite,   kFileListSuite,  kHandleSuite,
    kListSuite,   kPluginsSuite,      kProgressSuite,   kRapidpaneSuite, kReferenceSuite, kScriptingControlSuite,
    kToningSuite, kWorvelSuite,
};

/// Null when there is none.
const void* FindSuite(const char* name, std::int32_t version) {
    for (const Offer& offer : kOffers) {
        if (offer.name == &Require(name) && offer.version == version) return offer.suite;
    }
    return nullptr;
}

Result Acquire(const char* name, std::int32_t version, const void** suite) {
    return Serve("basic.acquire", [&](SuiteState& state) {
        Require(suite) = FindSuite(name, version);
        if (!*suite) throw Refusal{};
        ++state.acquiredSuites[name];
    });
}

Result Release(const char* name, std::int32_t version) {
    return ServeRelease("basic.release", [&](SuiteState& state) {
        if (!FindSuite(name, version) || state.acquiredSuites[name] == 0) throw Misuse{};
        --state.acquiredSuites[name];
    });
}

}  // namespace

constinit const Lumetra::BasicSuite kBasicSuite{.acquire = Acquire, .release = Release};

}  // namespace StandIn
