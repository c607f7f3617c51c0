#include "host/suites/serve.h"
#include "host/suites/suites.h"

#include <algorithm>

namespace StandIn {
namespace {

using Lumetra::ToningParams;

constexpr float kRadiusPerSide = 0.03f;
constexpr float kThreshold = 0.5f;
constexpr std::int32_t kWhite = GetWhiteLevel(Depth::Bits8);

/// Every adjustment at rest, and a straight curve.
ToningParams MakeDefaults(std::int32_t width, std::int32_t height) {
    return {
        .method = Lumetra::ToningMethod::LocalAdaptation,
        .gamma = 1,
        .radius = kRadiusPerSide * static_cast<float>(std::min(width, height)),
        .threshold = kThreshold,
        .contrast = 1,
        .curvePointCount = 2,
        .curvePoints = {{0, 0}, {kWhite, kWhite}},
    };
}

Lumetra::Result GetDefaults(const ToningParams*, ToningParams* defaults, std::int32_t width, std::int32_t height) {
    return Serve("toning.getDefaults", [&](SuiteState&) { Require(defaults) = MakeDefaults(width, height); });
}

/// Nothing is remembered between calls, so there is only the call to log.
void Reset() {
    ServeRelease("toning.reset", [](SuiteState&) {});
}

}  // namespace

constinit const Lumetra::ToningSuite kToningSuite{.getDefaults = GetDefaults, .reset = Reset};

}  // namespace StandIn
