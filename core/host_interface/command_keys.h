#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

// Parameters of the Tonefuse command.

/// String: a line for each source, of keys and values that are each followed by a tab.
inline constexpr Code kKey_Sources = 'QhPs';
/// Integer, for silent runs: the source that ghost removal keeps, 0 for the brightest.
inline constexpr Code kKey_GhostReference = 'QhDg';

// Both parameters and results.

/// Integer: 8, 16 or 32.
inline constexpr Code kKey_OutputDepth = 'QhOD';
/// Boolean: the host's raw converter is to tone a 32-bit result.
inline constexpr Code kKey_RawConverterToning = 'QhAT';
/// List of floats: the coefficients of the camera's response, lowest power first.
inline constexpr Code kKey_ResponseCurve = 'QhCV';

// Results.

/// Integer: 0, or the cancel code.
inline constexpr Code kKey_Result = 'QhRS';
/// String: the float map that holds the radiance, top row first, for the host to read and delete. Empty without one.
inline constexpr Code kKey_ResultPath = 'QhTp';
/// Float, in stops.
inline constexpr Code kKey_WhitePoint = 'QhEs';
/// Float: 2.2 divided by the response's exponent.
inline constexpr Code kKey_Gamma = 'QhGm';
/// Float.
inline constexpr Code kKey_RadianceScale = 'QhWL';

// Results for depths below 32: the fields of ToningParams, under the keys of these names. Floats unless noted.

/// Integer.
inline constexpr char kKeyName_Method[] = "method";
/// The exposure of whichever method is chosen.
inline constexpr char kKeyName_Exposure[] = "exposure";
inline constexpr char kKeyName_Gamma[] = "gamma";
inline constexpr char kKeyName_Radius[] = "radius";
inline constexpr char kKeyName_Threshold[] = "threshold";
inline constexpr char kKeyName_Contrast[] = "contrast";
inline constexpr char kKeyName_Highlights[] = "highlights";
inline constexpr char kKeyName_Detail[] = "detail";
inline constexpr char kKeyName_Saturation[] = "saturation";
inline constexpr char kKeyName_Vibrance[] = "vibrance";
/// The exposure of local adaptation, once more.
inline constexpr char kKeyName_Brightness[] = "brightness";
inline constexpr char kKeyName_Shadow[] = "shallow";
/// Boolean.
inline constexpr char kKeyName_Smooth[] = "smooth";
/// Object of class kClass_Curve.
inline constexpr char kKeyName_Curve[] = "classFXShapeCurve";

inline constexpr Code kClass_Curve = 'ShpC';
/// String.
inline constexpr Code kKey_CurveName = 'Nm  ';
/// List of objects of class kClass_CurvePoint.
inline constexpr Code kKey_CurvePoints = 'Crv ';

inline constexpr Code kClass_CurvePoint = 'CrPt';
inline constexpr Code kKey_PointInput = 'Hrzn';
inline constexpr Code kKey_PointOutput = 'Vrtc';
/// Boolean.
inline constexpr Code kKey_PointIsCorner = 'Cnty';

}  // namespace Lumetra
