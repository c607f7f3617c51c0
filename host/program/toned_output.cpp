/*
 * Reads a result's descriptor into toning parameters, and settles the path, file kind and rows for
 * writing the toned picture. ReadToningParams starts from defaults that well-typed values replace,
 * so a missing or mistyped value is no error. The path functions look at the extension alone,
 * never at a file. GetTonedRows tones nothing itself: it returns a callback that tones a band of
 * rows when called.
 */
#include "host/program/toned_output.h"

#include "core/host_interface/command_keys.h"

#include <algorithm>
#include <cctype>

namespace StandIn {
namespace {

using Lumetra::ToningMethod;
using Lumetra::ToningParams;

// A share of the longer side, so the radius grows with the picture: 6000 by 4000 pixels get 180.
constexpr float kRadiusPerSide = 0.03f;
constexpr float kThreshold = 0.53f;
constexpr int kFloatMapDepth = 32;

// Ties a scripting name to the parameter it fills. The exposure name is in both tables but fills a
// different field in each, so the method must pick the table.
struct Setting {
    const char* name;
    float ToningParams::*field;
};

constexpr Setting kExposureAndGamma[] = {
    {Lumetra::kKeyName_Exposure, &ToningParams::exposure},
    {Lumetra::kKeyName_Gamma, &ToningParams::gamma},
};

constexpr Setting kLocalAdaptation[] = {
    {Lumetra::kKeyName_Exposure, &ToningParams::localExposure}, {Lumetra::kKeyName_Radius, &ToningParams::radius},
    {Lumetra::kKeyName_Threshold, &ToningParams::threshold},    {Lumetra::kKeyName_Contrast, &ToningParams::contrast},
    {Lumetra::kKeyName_Highlights, &ToningParams::highlights},  {Lumetra::kKeyName_Detail, &ToningParams::detail},
    {Lumetra::kKeyName_Saturation, &ToningParams::saturation},  {Lumetra::kKeyName_Vibrance, &ToningParams::vibrance},
    {Lumetra::kKeyName_Shadow, &ToningParams::shadow},
};

std::string_view GetExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("\\/");
    // A dot in a folder's name starts no extension: in "a.b/c" the last slash follows the last
    // dot, so the answer is empty.
    if (dot == path.npos || (slash != path.npos && slash > dot)) return {};
    return path.substr(dot);
}

bool HasExtension(std::string_view path, std::string_view extension) {
    // Only the path is put in lower case, so `extension` must be given in lower case. The unsigned
    // char keeps tolower() from getting negative numbers, for which it is undefined.
    return std::ranges::equal(GetExtension(path), extension, {}, [](unsigned char c) { return std::tolower(c); });
}

/// A float or an integer; none for another value.
std::optional<float> FindNumber(const Descriptor& descriptor, Key key) {
    const Value* value = descriptor.Find(key);
    if (!value) return std::nullopt;
    if (const auto* number = std::get_if<double>(value)) return static_cast<float>(*number);
    if (const auto* number = std::get_if<std::int32_t>(value)) return static_cast<float>(*number);
    return std::nullopt;
}

void ReadSettings(const Descriptor& results, std::span<const Setting> settings, ToningParams& params) {
    for (const Setting& setting : settings) {
        if (const std::optional<float> number = FindNumber(results, GetKeyOfName(setting.name)))
            params.*setting.field = *number;
    }
}

void ReadCurve(const Descriptor& results, ToningParams& params) {
    const Value* curve = results.Find(GetKeyOfName(Lumetra::kKeyName_Curve));
    const auto* object = curve ? std::get_if<Object>(curve) : nullptr;
    const Value* points = object ? object->fields.Find(Lumetra::kKey_CurvePoints) : nullptr;
    const auto* list = points ? std::get_if<List>(points) : nullptr;
    // Without a list the caller's two points stay, while an empty list passes and leaves a count
    // of 0.
    if (!list) return;

    params.curvePointCount = 0;
    for (const Value& value : *list) {
        const auto* point = std::get_if<Object>(&value);
        // Entries that are not objects take no place, and points beyond kMaxCurvePoints are
        // dropped, which keeps `i` within the arrays.
        if (!point || std::cmp_greater_equal(params.curvePointCount, ToningParams::kMaxCurvePoints)) continue;
        const auto clamp = [](float level) { return std::clamp(static_cast<std::int32_t>(level), 0, 255); };
        const int i = params.curvePointCount++;
        // The output level comes first in the pair, and a missing coordinate counts as 0.
        params.curvePoints[i] = {clamp(FindNumber(point->fields, Lumetra::kKey_PointOutput).value_or(0)),
                                 clamp(FindNumber(point->fields, Lumetra::kKey_PointInput).value_or(0))};
        const Value* corner = point->fields.Find(Lumetra::kKey_PointIsCorner);
        params.isCorner[i] = corner && std::holds_alternative<bool>(*corner) && std::get<bool>(*corner);
    }
}

}  // namespace

ToningParams ReadToningParams(const Descriptor& results, int width, int height) {
    ToningParams params{
        .method = ToningMethod::LocalAdaptation,
        .gamma = 1,
        .radius = kRadiusPerSide * static_cast<float>(std::max(width, height)),
        .threshold = kThreshold,
        .contrast = 1,
        .curvePointCount = 2,
        .curvePoints = {{0, 0}, {255, 255}},
        .smoothsEdges = true,
    };
    const Value* method = results.Find(GetKeyOfName(Lumetra::kKeyName_Method));
    if (method && std::holds_alternative<std::int32_t>(*method)) {
        const std::int32_t number = std::get<std::int32_t>(*method);
        // Checked before the cast, so that a number out of range keeps LocalAdaptation instead of
        // becoming an unknown method.
        if (number >= 0 && number <= static_cast<std::int32_t>(ToningMethod::LocalAdaptation))
            params.method = static_cast<ToningMethod>(number);
    }
    // Needs the final method. One that is neither of these two reads no settings and keeps the
    // defaults.
    if (params.method == ToningMethod::ExposureAndGamma) ReadSettings(results, kExposureAndGamma, params);
    if (params.method == ToningMethod::LocalAdaptation) {
        ReadSettings(results, kLocalAdaptation, params);
        const Value* smooth = results.Find(GetKeyOfName(Lumetra::kKeyName_Smooth));
        if (smooth && std::holds_alternative<bool>(*smooth)) params.smoothsEdges = std::get<bool>(*smooth);
        ReadCurve(results, params);
    }
    return params;
}

PictureRows GetTonedRows(const PreparedToning& toning, Depth depth) {
    return {
        {toning.GetWidth(), toning.GetHeight(), Colors::Rgb, depth}, [&toning](int first, int last, RowSamples rows) {
            // The writer's span decides the sample type. `last` is exclusive: 10 and 14 make an
            // image of 4 rows.
            std::visit(
                [&]<class Sample>(std::span<Sample> samples) {
                    toning.ToneRows(first, last,
                                    ImageSamples<Sample>::Interleaved(toning.GetWidth(), last - first, samples.data()));
                },
                rows);
        }};
}

bool IsPictureName(std::string_view path) {
    return HasExtension(path, ".png") || HasExtension(path, ".tif") || HasExtension(path, ".tiff");
}

bool IsFloatMapName(std::string_view path) {
    return HasExtension(path, ".pfm");
}

// At 32 bits "shot.tif" becomes "shot.pfm". At 16 bits "shot.pfm" becomes "shot.png", while
// "shot.tif" and a bare "shot" stay as they are.
std::string GetOutputPath(const std::string& requested, int depth) {
    const std::string stem = requested.substr(0, requested.size() - GetExtension(requested).size());
    if (depth == kFloatMapDepth) return IsFloatMapName(requested) ? requested : stem + ".pfm";
    return IsFloatMapName(requested) ? stem + ".png" : requested;
}

ImageFileKind GetPictureKind(std::string_view path) {
    return HasExtension(path, ".png") ? ImageFileKind::Png : ImageFileKind::Tiff;
}

}  // namespace StandIn
