#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

enum class ToningMethod : std::int32_t { HighlightCompression, ExposureAndGamma, EqualizeHistogram, LocalAdaptation };

/// Both levels run from 0 to 255.
struct ToningCurvePoint {
    std::int32_t output{};
    std::int32_t input{};
};

/// How a radiance image is brought into the range of a display.
struct ToningParams {
    static constexpr std::size_t kMaxCurvePoints = 16;

    ToningMethod method{};

    // Of exposure and gamma.
    float exposure{};
    float gamma{};

    // Of local adaptation.
    /// In pixels of the image that is toned.
    float radius{};
    float threshold{};
    float contrast{};
    float vibrance{};
    float highlights{};
    float detail{};
    float saturation{};
    float localExposure{};
    float shadow{};
    std::int32_t curvePointCount{};
    /// By rising input.
    ToningCurvePoint curvePoints[kMaxCurvePoints]{};
    Boolean isCorner[kMaxCurvePoints]{};

    /// Set by the host when it saves a preset or asks the user for one: its place among the user's presets, from 0.
    std::int32_t presetIndex{};
    /// Kept in presets; the host does nothing else with it.
    Boolean removesGhosts{};
    Boolean smoothsEdges{};
    std::byte reserved[2]{};
};
static_assert(sizeof(ToningParams) == 204);
static_assert(offsetof(ToningParams, radius) == 12);
static_assert(offsetof(ToningParams, shadow) == 44);
static_assert(offsetof(ToningParams, curvePointCount) == 48);
static_assert(offsetof(ToningParams, curvePoints) == 52);
static_assert(offsetof(ToningParams, isCorner) == 180);
static_assert(offsetof(ToningParams, presetIndex) == 196);
static_assert(offsetof(ToningParams, removesGhosts) == 200);
static_assert(offsetof(ToningParams, smoothsEdges) == 201);

/// The host's tone mapping and its presets. A preset's index is its place in the list of names, from 0.
struct ToningSuite {
    static constexpr char kName[] = "HDR Tone mapping Suite for Plug-ins";
    static constexpr std::int32_t kVersion = 1;
    static constexpr std::int32_t kAskUserForPreset = -1;

    UnusedProc unused0{};
    /// Every plane has `width` times `height` samples, top row first, with no gap between rows.
    /// For a grey image the same plane is passed three times, as source and as destination.
    Proc<Result(const ToningParams*, std::int32_t width, std::int32_t height, const float* red, const float* green,
                const float* blue, std::uint8_t* tonedRed, std::uint8_t* tonedGreen, std::uint8_t* tonedBlue)>
        toneMap{};
    /// Fills the whole of `defaults` for an image of that size. The two records may be one.
    Proc<Result(const ToningParams* current, ToningParams* defaults, std::int32_t width, std::int32_t height)>
        getDefaults{};
    /// Called as Start begins and as it ends: the host may drop whatever it remembers of earlier calls.
    Proc<void()> reset{};
    /// UTF-8 names, the built-in ones first, ended by a null. They stay the host's until the suite's next call.
    Proc<Result(const char* const** names, std::int32_t* builtInCount)> getPresetNames{};
    // When these three fail, or the user cancels, the record is unchanged.
    Proc<Result(ToningParams*, std::int32_t index)> loadPreset{};
    /// Asks the user for a name.
    Proc<Result(ToningParams*)> savePreset{};
    /// Fails for a built-in preset.
    Proc<Result(std::int32_t index)> deletePreset{};
};
static_assert(offsetof(ToningSuite, toneMap) == ProcOffset(1));
static_assert(offsetof(ToningSuite, getDefaults) == ProcOffset(2));
static_assert(offsetof(ToningSuite, reset) == ProcOffset(3));
static_assert(offsetof(ToningSuite, getPresetNames) == ProcOffset(4));
static_assert(offsetof(ToningSuite, loadPreset) == ProcOffset(5));
static_assert(offsetof(ToningSuite, savePreset) == ProcOffset(6));
static_assert(offsetof(ToningSuite, deletePreset) == ProcOffset(7));

}  // namespace Lumetra
