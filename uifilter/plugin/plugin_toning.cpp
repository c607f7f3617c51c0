// The calls of the host's tone-mapping suite.
#include "uifilter/plugin/plugin.h"

#include "engine/scripting/host_suites.h"

#include <algorithm>
#include <numbers>

namespace Project {

using namespace Orvix;
using Lumetra::ToningParams;
using Lumetra::ToningSuite;

namespace {

// Of the shorter side: an image of 4000 by 3000 gets a radius of 90.
constexpr double kDefaultRadiusPerSide = 0.03;
// The factor ln 10 turns a base-10 logarithm into a natural one, here about 0.53.
constexpr double kDefaultThreshold = 0.23 * std::numbers::ln10;

}  // namespace

void PPlugin::ToneMap(const ToningParams& params, IntPoint size, const RgbPlanes<const float>& radiance,
                      const RgbPlanes<std::uint8_t>& toned) {
    const auto [red, green, blue] = radiance;
    const auto [tonedRed, tonedGreen, tonedBlue] = toned;
    // Width and height are passed but no row stride, so the planes have to be packed.
    CallSuite(&ToningSuite::toneMap, &params, size.x, size.y, red, green, blue, tonedRed, tonedGreen, tonedBlue);
}

ToningParams PPlugin::GetToningDefaults(IntPoint size) {
    ToningParams params;
    CallSuite(&ToningSuite::getDefaults, &params, &params, size.x, size.y);
    // These must follow the call, which would otherwise overwrite them with the host's own
    // defaults.
    params.method = Lumetra::ToningMethod::LocalAdaptation;
    params.radius = static_cast<float>(kDefaultRadiusPerSide * std::min(size.x, size.y));
    params.threshold = static_cast<float>(kDefaultThreshold);
    return params;
}

bool PPlugin::LoadToningPreset(ToningParams& params, int index) {
    // A refusal is reported through the result here, as in the two methods below, so callers have
    // to check it.
    return TryHost(gSuite<ToningSuite>, &ToningSuite::loadPreset, &params, index);
}

bool PPlugin::SaveToningPreset(ToningParams& params) {
    return TryHost(gSuite<ToningSuite>, &ToningSuite::savePreset, &params);
}

bool PPlugin::DeleteToningPreset(int index) {
    return TryHost(gSuite<ToningSuite>, &ToningSuite::deletePreset, index);
}

PPlugin::PresetNames PPlugin::GetToningPresetNames() const {
    PresetNames presets;
    const char* const* name = nullptr;
    CallSuite(&ToningSuite::getPresetNames, &name, &presets.builtInCount);
    // The array ends with a null pointer, not with a count; builtInCount covers just the leading
    // part. A null array gives no names.
    for (; name && *name; ++name) {
        presets.names.push_back(CStr::CStrFromUTF8(*name));
    }
    return presets;
}

void PPlugin::CallToningProc3() const {
    // Takes no arguments, so the effect is not limited to one image size or preset.
    CallHost(gSuite<ToningSuite>, &ToningSuite::reset);
}

}  // namespace Project
