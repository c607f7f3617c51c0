#include "host/suites/toning_presets.h"

#include "core/platform/win32.h"
#include "host/system/failure.h"
#include "host/system/file.h"
#include "host/system/text.h"

#include <shlobj.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace StandIn {
namespace {

using Lumetra::ToningMethod;
using Lumetra::ToningParams;

constexpr std::wstring_view kExtension = L".tonepreset";
constexpr char kMagic[4] = {'T', 'F', 'T', 'P'};
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kHeaderSize = sizeof kMagic + sizeof kFormatVersion;
constexpr std::size_t kMaxNameLength = 100;
constexpr std::int32_t kMaxLevel = 255;

struct BuiltIn {
    const char* name;
    ToningMethod method;
    /// Of the current radius.
    float radiusShare;
    float threshold;
    float contrast;
    float vibrance;
    float highlights;
    float detail;
    float saturation;
    float localExposure;
    float shadow;
    /// An S or a lift, as (input, output) pairs; two points for a straight line.
    std::array<std::array<std::int32_t, 2>, 4> curve;
    std::int32_t curvePointCount;
    bool smoothsEdges;
};

/// Each on the defaults: strength 0.53, gamma 1 and the rest at 0 are the natural picture, which the first one is.
constexpr BuiltIn kBuiltIns[] = {
    {"Natural", ToningMethod::LocalAdaptation, 1.0f, 0.53f, 1.0f, 0, 0, 0, 0, 0, 0, {{{0, 0}, {255, 255}}}, 2, true},
    // Gentler contrast, open shadows, quiet highlights and smooth detail.
    {"Soft Light",
     ToningMethod::LocalAdaptation,
     1.5f,
     0.53f,
     1.3f,
     0,
     -25,
     -25,
     -10,
     0.1f,
     25,
     {{{0, 0}, {255, 255}}},
     2,
     true},
    // Rich colour and crisp detail, with a light S in the curve.
    {"Vivid",
     ToningMethod::LocalAdaptation,
     1.0f,
     0.6f,
     0.9f,
     40,
     0,
     40,
     25,
     0,
     10,
     {{{0, 0}, {64, 58}, {192, 200}, {255, 255}}},
     4,
     true},
    // Deep shadows, bright lights and strong local contrast.
    {"High Contrast",
     ToningMethod::LocalAdaptation,
     0.7f,
     0.53f,
     0.7f,
     0,
     10,
     60,
     5,
     0,
     -15,
     {{{0, 0}, {64, 52}, {192, 206}, {255, 255}}},
     4,
     false},
    // Grey, with some detail and a light S.
    {"Monochrome",
     ToningMethod::LocalAdaptation,
     1.0f,
     0.53f,
     0.9f,
     0,
     0,
     30,
     -100,
     0,
     0,
     {{{0, 0}, {64, 56}, {192, 202}, {255, 255}}},
     4,
     true},
    // Strong adaptation and heavy detail: every part of the scene shows, the sky darkened, the shadows opened.
    {"Dramatic",
     ToningMethod::LocalAdaptation,
     0.6f,
     1.2f,
     1.0f,
     20,
     -40,
     120,
     10,
     0,
     30,
     {{{0, 0}, {255, 255}}},
     2,
     false},
};

bool IsSound(const ToningParams& params) {
    const auto method = static_cast<std::int32_t>(params.method);
    if (method < 0 || method > static_cast<std::int32_t>(ToningMethod::LocalAdaptation)) return false;
    for (const float value :
         {params.exposure, params.gamma, params.radius, params.threshold, params.contrast, params.vibrance,
          params.highlights, params.detail, params.saturation, params.localExposure, params.shadow}) {
        if (!std::isfinite(value)) return false;
    }
    if (params.curvePointCount < 0 || std::cmp_greater(params.curvePointCount, ToningParams::kMaxCurvePoints))
        return false;
    for (int i = 0; i < params.curvePointCount; ++i) {
        const Lumetra::ToningCurvePoint& point = params.curvePoints[i];
        if (point.input < 0 || point.input > kMaxLevel || point.output < 0 || point.output > kMaxLevel) return false;
        if (i > 0 && point.input < params.curvePoints[i - 1].input) return false;
        if (params.isCorner[i] > 1) return false;
    }
    return params.removesGhosts <= 1 && params.smoothsEdges <= 1;
}

bool IsPresetFile(const std::wstring& name) {
    return name.size() > kExtension.size() &&
           std::ranges::equal(std::wstring_view{name}.substr(name.size() - kExtension.size()), kExtension, {},
                              ::towlower, ::towlower);
}

}  // namespace

std::wstring GetUserPresetFolder() {
    PWSTR roaming = nullptr;
    if (FAILED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming))) {
        ::CoTaskMemFree(roaming);
        throw Failure{"the user's application data folder is unknown; presets cannot be kept"};
    }
    std::wstring folder{roaming};
    ::CoTaskMemFree(roaming);
    return folder + L"\\Tonefuse\\Toning Presets\\";
}

std::vector<std::string> GetBuiltInPresetNames() {
    std::vector<std::string> names;
    for (const BuiltIn& preset : kBuiltIns) {
        names.emplace_back(preset.name);
    }
    return names;
}

void ApplyBuiltInPreset(int index, ToningParams& params) {
    const BuiltIn& preset = kBuiltIns[index];
    params.method = preset.method;
    params.exposure = 0;
    params.gamma = 1;
    params.radius *= preset.radiusShare;
    params.threshold = preset.threshold;
    params.contrast = preset.contrast;
    params.vibrance = preset.vibrance;
    params.highlights = preset.highlights;
    params.detail = preset.detail;
    params.saturation = preset.saturation;
    params.localExposure = preset.localExposure;
    params.shadow = preset.shadow;
    params.curvePointCount = preset.curvePointCount;
    for (std::size_t i = 0; i < ToningParams::kMaxCurvePoints; ++i) {
        const bool isUsed = std::cmp_less(i, preset.curvePointCount);
        params.curvePoints[i] =
            isUsed ? Lumetra::ToningCurvePoint{preset.curve[i][1], preset.curve[i][0]} : Lumetra::ToningCurvePoint{};
        params.isCorner[i] = 0;
    }
    params.smoothsEdges = preset.smoothsEdges;
}

std::string EncodePreset(const ToningParams& params) {
    std::string bytes(kHeaderSize + sizeof params, '\0');
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    std::memcpy(bytes.data() + sizeof kMagic, &kFormatVersion, sizeof kFormatVersion);
    std::memcpy(bytes.data() + kHeaderSize, &params, sizeof params);
    return bytes;
}

std::optional<ToningParams> DecodePreset(std::string_view bytes) {
    std::uint32_t version = 0;
    if (bytes.size() != kHeaderSize + sizeof(ToningParams) ||
        bytes.substr(0, sizeof kMagic) != std::string_view{kMagic, 4})
        return std::nullopt;
    std::memcpy(&version, bytes.data() + sizeof kMagic, sizeof version);
    if (version != kFormatVersion) return std::nullopt;
    ToningParams params;
    std::memcpy(&params, bytes.data() + kHeaderSize, sizeof params);
    if (!IsSound(params)) return std::nullopt;
    return params;
}

bool IsPresetName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.back() == '.' || name.back() == ' ' || name.front() == ' ')
        return false;
    return std::ranges::none_of(name, [](char c) { return IsControl(c) || std::strchr("\\/:*?\"<>|", c); });
}

std::wstring UserPresets::GetPath(const std::string& name) const {
    if (!IsPresetName(name)) throw Failure{"'" + name + "' cannot name a preset; leave out \\ / : * ? \" < > |"};
    return fFolder + ToUtf16(name) + std::wstring{kExtension};
}

std::vector<std::string> UserPresets::GetNames() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((fFolder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name{found.cFileName};
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsPresetFile(name))
            names.push_back(ToUtf8(std::wstring_view{name}.substr(0, name.size() - kExtension.size())));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::ranges::sort(names);
    return names;
}

ToningParams UserPresets::LoadFile(const std::wstring& path) const {
    std::string bytes;
    try {
        bytes = File{path, File::Mode::Read}.ReadStart(kHeaderSize + sizeof(ToningParams) + 1);
    } catch (const Failure&) {
        throw Failure{ToUtf8(path) + ": the preset cannot be read"};
    }
    const std::optional<ToningParams> params = DecodePreset(bytes);
    if (!params) throw Failure{ToUtf8(path) + ": the preset is damaged; save it again"};
    return *params;
}

ToningParams UserPresets::Load(const std::string& name) const {
    return LoadFile(GetPath(name));
}

int UserPresets::Save(const std::string& name, const ToningParams& params) const {
    const std::wstring path = GetPath(name);
    const int created = ::SHCreateDirectoryExW(nullptr, fFolder.c_str(), nullptr);
    if (created != ERROR_SUCCESS && created != ERROR_ALREADY_EXISTS && created != ERROR_FILE_EXISTS)
        throw Failure{ToUtf8(fFolder) + ": the preset folder cannot be made"};
    PendingFile file{path};
    file.GetFile().Append(EncodePreset(params));
    file.Commit();
    const std::vector<std::string> names = GetNames();
    return static_cast<int>(std::ranges::find(names, name) - names.begin());
}

void UserPresets::Delete(const std::string& name) const {
    if (!::DeleteFileW(GetPath(name).c_str())) throw Failure{name + ": the preset cannot be deleted"};
}

}  // namespace StandIn
