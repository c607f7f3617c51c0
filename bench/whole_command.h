#pragma once

#include "host/images/float_map.h"

namespace StandIn {

/// Writes five photographs of `scene` as a camera's JPEG files, and prints how long tonefuse-host.exe takes from them
/// to each kind of result, with its peak memory, beside a floor measured in the same rounds: decoding the five files
/// on all cores and writing a file of the result's bytes, uncompressed. Throws Failure when a run fails.
void PrintWholeCommandTimings(const FloatMap& scene);

/// Writes those five files into the folder, named "shot 1.jpg" and on, to be merged by hand.
void WriteCameraFiles(const FloatMap& scene, const std::wstring& folder);

}  // namespace StandIn
