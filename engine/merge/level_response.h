#pragma once

#include "engine/response/levels.h"
#include "engine/response/response_polynomial.h"

#include <vector>

namespace Project {

/// A response curve as the merge reads it. A fit is not to be trusted in the shadows, so there, and from wherever the
/// curve stops rising or being positive, a straight line through zero takes its place.
class PLevelResponse {
public:
    explicit PLevelResponse(PResponsePolynomial curve);

    /// The exposure that yields an 8-bit level.
    float GetExposure(int level) const;
    float GetSlope(int level) const;
    /// The exposure of every level of a depth.
    std::vector<float> Tabulate(SampleDepth depth) const;

private:
    float GetDeepExposure(int deepLevel) const;

    PResponsePolynomial fCurve;
    /// The level at which the line meets the curve.
    int fJoint;
    float fLineSlope;
};

}  // namespace Project
