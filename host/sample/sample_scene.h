#pragma once

#include "host/sample/camera.h"

namespace StandIn {

/// Five times two stops apart, longest first, in which a Camera sees every part of the sample scene well at least once.
inline constexpr double kSampleTimes[] = {4, 1, 1.0 / 4, 1.0 / 16, 1.0 / 64};

/// A sunset over hills and a lake, some 13 stops from the sun to the pines. Composed for 3:2; other shapes stretch it.
FloatMap RenderSampleScene(int width, int height);

/// An exposure for each of kSampleTimes.
std::vector<Exposure> PhotographBracket(const FloatMap& scene, const Camera& camera = {});

}  // namespace StandIn
