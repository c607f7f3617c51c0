/*
 * Reads exposures from a straight line below a joint level and from the fitted curve above it. The
 * joint is found once, at construction, and the line's slope follows from it, so that the two meet
 * there.
 */
#include "engine/merge/level_response.h"

#include <algorithm>
#include <utility>

namespace Project {
namespace {

constexpr int kLowestJoint = 19;
constexpr float kDeepLevelWidth = 1.0f / (kMaxDeepLevel + 1);

// Searches downwards from white and stops at the first level that fails, so a failure at 40 puts
// the joint at 41, whatever the curve does below.
int FindJoint(const PResponsePolynomial& curve) {
    for (int level = kMaxLevel; level >= kLowestJoint; --level) {
        const float x = NormalizeLevel(level);
        if (curve.Evaluate(x) <= 0 || curve.EvaluateSlope(x) <= 0) return std::min(level + 1, kMaxLevel);
    }
    return kLowestJoint;
}

}  // namespace

// The joint is read from fCurve and the slope from both, so the members must stay declared in this
// order.
PLevelResponse::PLevelResponse(PResponsePolynomial curve)
    : fCurve(std::move(curve)),
      fJoint(FindJoint(fCurve)),
      fLineSlope(fCurve.Evaluate(NormalizeLevel(fJoint)) / NormalizeLevel(fJoint)) {}

float PLevelResponse::GetExposure(int level) const {
    const float x = NormalizeLevel(level);
    return level < fJoint ? fLineSlope * x : fCurve.Evaluate(x);
}

float PLevelResponse::GetSlope(int level) const {
    return level <= fJoint ? fLineSlope : fCurve.EvaluateSlope(NormalizeLevel(level));
}

std::vector<float> PLevelResponse::Tabulate(SampleDepth depth) const {
    const bool deep = depth == SampleDepth::Sixteen;
    std::vector<float> exposures(deep ? kMaxDeepLevel + 1 : kLevelCount);
    for (int level = 0; level < std::ssize(exposures); ++level) {
        exposures[level] = deep ? GetDeepExposure(level) : GetExposure(level);
    }
    return exposures;
}

float PLevelResponse::GetDeepExposure(int deepLevel) const {
    const float middle = static_cast<float>(deepLevel) + 0.5f;
    // Deep levels are read at their middle, so even level 0 lies half a step above zero.
    return deepLevel < fJoint * kDeepLevelsPerLevel ? fLineSlope * middle * kDeepLevelWidth
                                                    : fCurve.Evaluate(middle * kDeepLevelWidth);
}

}  // namespace Project
