/*
 * Writes tone-mapping parameters into a descriptor under the host's scripting keys. PutToningKeys
 * records the method, then lets the method choose a table of settings, each of which pairs a key
 * name with a member of ToningParams. Key names are turned into codes by the host at run time, so
 * the scripting control suite must be held; the curve's inner keys are constants and need no such
 * call.
 */
#include "uifilter/plugin/toning_keys.h"

#include "core/host_interface/command_keys.h"
#include "engine/scripting/action_descriptor.h"

#include <algorithm>
#include <span>

namespace Project {

using namespace Lumetra;

namespace {

constexpr char kCurveName[] = "Default";

// A pointer to member lets one loop serve both tables. Another float setting takes only a new row.
struct Setting {
    const char* keyName;
    float ToningParams::*field;
};

// kKeyName_Exposure is fed from exposure here but from localExposure in the table below, so the
// two cannot share a row.
constexpr Setting kExposureAndGammaSettings[] = {
    {kKeyName_Exposure, &ToningParams::exposure},
    {kKeyName_Gamma, &ToningParams::gamma},
};

constexpr Setting kLocalAdaptationSettings[] = {
    {kKeyName_Exposure, &ToningParams::localExposure},   {kKeyName_Radius, &ToningParams::radius},
    {kKeyName_Threshold, &ToningParams::threshold},      {kKeyName_Contrast, &ToningParams::contrast},
    {kKeyName_Highlights, &ToningParams::highlights},    {kKeyName_Detail, &ToningParams::detail},
    {kKeyName_Saturation, &ToningParams::saturation},    {kKeyName_Vibrance, &ToningParams::vibrance},
    {kKeyName_Brightness, &ToningParams::localExposure}, {kKeyName_Shadow, &ToningParams::shadow},
};

Code GetKey(const char* name) {
    return AskSuite<Code>(&ScriptingControlSuite::stringToKey, name);
}

void PutSettings(PActionDescriptor& descriptor, const ToningParams& params, std::span<const Setting> settings) {
    for (const Setting& setting : settings) {
        descriptor.PutFloat(GetKey(setting.keyName), params.*setting.field);
    }
}

PActionDescriptor DescribeCurve(const ToningParams& params) {
    PActionList points;
    // The count comes with the parameters, so it is capped at the size of the arrays. A count of
    // zero gives a curve with an empty list of points.
    const int count = std::min<int>(params.curvePointCount, ToningParams::kMaxCurvePoints);
    for (int i = 0; i < count; ++i) {
        PActionDescriptor point;
        point.PutFloat(kKey_PointInput, params.curvePoints[i].input);
        point.PutFloat(kKey_PointOutput, params.curvePoints[i].output);
        point.PutBoolean(kKey_PointIsCorner, params.isCorner[i] != 0);
        points.PutObject(kClass_CurvePoint, point);
    }

    PActionDescriptor curve;
    // The name is fixed, whatever curve the parameters hold.
    curve.PutString(kKey_CurveName, kCurveName);
    curve.PutList(kKey_CurvePoints, points);
    return curve;
}

}  // namespace

void PutToningKeys(PActionDescriptor& descriptor, const ToningParams& params) {
    // Written for each method. One that has no branch below leaves just this key, without
    // settings.
    descriptor.PutInteger(GetKey(kKeyName_Method), static_cast<std::int32_t>(params.method));
    if (params.method == ToningMethod::ExposureAndGamma) {
        PutSettings(descriptor, params, kExposureAndGammaSettings);
    } else if (params.method == ToningMethod::LocalAdaptation) {
        PutSettings(descriptor, params, kLocalAdaptationSettings);
        // The flag is stored as a number; any value other than zero becomes true.
        descriptor.PutBoolean(GetKey(kKeyName_Smooth), params.smoothsEdges != 0);
        descriptor.PutObject(GetKey(kKeyName_Curve), kClass_Curve, DescribeCurve(params));
    }
}

}  // namespace Project
