#include "core/host_interface/application_suites.h"
#include "host/suites/serve.h"
#include "host/suites/suites.h"

namespace StandIn {
namespace {

Lumetra::Boolean IsAvailable(const char* name) {
    return ServeValue("feature.isAvailable", [&](SuiteState& state) -> Lumetra::Boolean {
        return state.features.contains(std::string_view{&Require(name)});
    });
}

}  // namespace

constinit const Lumetra::FeatureSuite kFeatureSuite{.isAvailable = IsAvailable};

}  // namespace StandIn
