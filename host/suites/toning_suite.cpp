#include "host/suites/preset_dialogs.h"
#include "host/suites/serve.h"
#include "host/suites/suites.h"
#include "host/suites/toning_presets.h"
#include "host/system/failure.h"
#include "host/system/text.h"
#include "host/toning/tone_mapper.h"

#include <algorithm>

namespace StandIn {
namespace {

using Lumetra::ToningParams;

constexpr float kRadiusPerSide = 0.03f;
constexpr float kThreshold = 0.5f;
constexpr std::int32_t kWhite = GetWhiteLevel(Depth::Bits8);
constexpr char kSuggestedName[] = "My Preset";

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
        .smoothsEdges = true,
    };
}

UserPresets GetUserPresets(const SuiteState& state) {
    return UserPresets{state.presetFolder.empty() ? GetUserPresetFolder() : state.presetFolder};
}

/// The built-in names first, then the user's.
std::vector<std::string> GetAllNames(const SuiteState& state) {
    std::vector<std::string> names = GetBuiltInPresetNames();
    std::ranges::copy(GetUserPresets(state).GetNames(), std::back_inserter(names));
    return names;
}

int GetBuiltInCount() {
    return static_cast<int>(GetBuiltInPresetNames().size());
}

/// The user preset at `index` among all names. Refuses a built-in one and one that is not there.
std::string GetUserPresetName(const SuiteState& state, std::int32_t index) {
    const std::vector<std::string> names = GetAllNames(state);
    if (index < GetBuiltInCount() || index >= std::ssize(names)) throw Refusal{};
    return names[index];
}

Lumetra::Result ToneMapPlanes(const ToningParams* params, std::int32_t width, std::int32_t height, const float* red,
                              const float* green, const float* blue, std::uint8_t* tonedRed, std::uint8_t* tonedGreen,
                              std::uint8_t* tonedBlue) {
    return Serve("toning.toneMap", [&](SuiteState& state) {
        if (width < 1 || height < 1) throw Refusal{};
        const RadianceSamples source =
            RadianceSamples::Planar(width, height, &Require(red), &Require(green), &Require(blue));
        const Toned8Samples toned =
            Toned8Samples::Planar(width, height, &Require(tonedRed), &Require(tonedGreen), &Require(tonedBlue));
        // The plug-in previews a reduced copy of its document, and reduces the record's radius to match.
        const float pixelScale =
            state.documentWidth > width ? static_cast<float>(width) / static_cast<float>(state.documentWidth) : 1.0f;
        ToneMap(Require(params), pixelScale, source, toned, state.camera, state.shadowFloor, state.keyLight);
    });
}

Lumetra::Result GetDefaults(const ToningParams*, ToningParams* defaults, std::int32_t width, std::int32_t height) {
    return Serve("toning.getDefaults", [&](SuiteState&) { Require(defaults) = MakeDefaults(width, height); });
}

/// Nothing of the tone mapping is remembered between calls, so there is only the call to log.
void Reset() {
    ServeRelease("toning.reset", [](SuiteState&) {});
}

Lumetra::Result GetPresetNames(const char* const** names, std::int32_t* builtInCount) {
    return Serve("toning.getPresetNames", [&](SuiteState& state) {
        Require(names);
        Require(builtInCount);
        state.presetNames = GetAllNames(state);
        state.presetNameTexts.clear();
        for (const std::string& name : state.presetNames) {
            state.presetNameTexts.push_back(name.c_str());
        }
        state.presetNameTexts.push_back(nullptr);
        *names = state.presetNameTexts.data();
        *builtInCount = GetBuiltInCount();
    });
}

/// A file from elsewhere joins the user's presets under its own name.
ToningParams LoadChosenPreset(SuiteState& state) {
    const UserPresets presets = GetUserPresets(state);
    const std::optional<std::wstring> path =
        state.askPresetFile ? state.askPresetFile(presets.GetFolder()) : AskPresetFile(presets.GetFolder());
    if (!path) throw Refusal{Lumetra::kResult_UserCanceled};

    ToningParams loaded = presets.LoadFile(*path);
    const std::size_t nameStart = path->find_last_of(L"\\/") + 1;
    const std::wstring fileName = path->substr(nameStart, path->rfind(L'.') - nameStart);
    const std::string name = ToUtf8(fileName);
    std::vector<std::string> names = presets.GetNames();
    auto place = std::ranges::find(names, name);
    if (place == names.end() || presets.GetPath(name) != *path) {
        loaded.presetIndex = presets.Save(name, loaded);
    } else {
        loaded.presetIndex = static_cast<std::int32_t>(place - names.begin());
    }
    return loaded;
}

Lumetra::Result LoadPreset(ToningParams* params, std::int32_t index) {
    return Serve("toning.loadPreset", [&](SuiteState& state) {
        ToningParams& record = Require(params);
        if (index == Lumetra::ToningSuite::kAskUserForPreset) {
            record = LoadChosenPreset(state);
        } else if (index >= 0 && index < GetBuiltInCount()) {
            ApplyBuiltInPreset(index, record);
        } else {
            const std::string name = GetUserPresetName(state, index);
            ToningParams loaded = GetUserPresets(state).Load(name);
            loaded.presetIndex = index - GetBuiltInCount();
            record = loaded;
        }
    });
}

Lumetra::Result SavePreset(ToningParams* params) {
    return Serve("toning.savePreset", [&](SuiteState& state) {
        ToningParams& record = Require(params);
        const std::optional<std::string> name =
            state.askPresetName ? state.askPresetName() : AskPresetName(kSuggestedName);
        if (!name) throw Refusal{Lumetra::kResult_UserCanceled};
        if (!IsPresetName(*name) || std::ranges::count(GetBuiltInPresetNames(), *name) != 0) throw Refusal{};
        ToningParams saved = record;
        saved.presetIndex = 0;
        const int place = GetUserPresets(state).Save(*name, saved);
        record.presetIndex = place;
    });
}

Lumetra::Result DeletePreset(std::int32_t index) {
    return Serve("toning.deletePreset",
                 [&](SuiteState& state) { GetUserPresets(state).Delete(GetUserPresetName(state, index)); });
}

}  // namespace

constinit const Lumetra::ToningSuite kToningSuite{
    .toneMap = ToneMapPlanes,
    .getDefaults = GetDefaults,
    .reset = Reset,
    .getPresetNames = GetPresetNames,
    .loadPreset = LoadPreset,
    .savePreset = SavePreset,
    .deletePreset = DeletePreset,
};

}  // namespace StandIn
