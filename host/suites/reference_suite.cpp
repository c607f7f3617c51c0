#include "host/suites/serve.h"
#include "host/suites/suites.h"

namespace StandIn {
namespace {

Lumetra::Result Make(Lumetra::Reference* made) {
    return Serve("reference.make", [&](SuiteState& state) { Require(made) = state.references.Add({}); });
}

Lumetra::Result Free(Lumetra::Reference reference) {
    return ServeRelease("reference.free", [&](SuiteState& state) { state.references.Remove(reference); });
}

}  // namespace

constinit const Lumetra::ReferenceSuite kReferenceSuite{.make = Make, .free = Free};

}  // namespace StandIn
