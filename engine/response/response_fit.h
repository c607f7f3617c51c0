#pragma once

#include "engine/response/exposure_profile.h"
#include "engine/response/response_polynomial.h"

#include <optional>
#include <span>

namespace Project {

// A block's light is the same in every image, so the response f must satisfy f(level in j) = R * f(level in i),
// where R is the known ratio of the two exposures.

/// The polynomial of degree 1 to 5 with the least error; no curve when none comes within 30 percent.
PResponsePolynomial FitAutoCurve(std::span<const ExposureProfile> images);

/// The polynomial with f(1) = 1 that suits the samples of all pairs of images; nothing when they do not settle one.
std::optional<PResponsePolynomial> FitPolynomial(std::span<const ExposureProfile> images, int degree);

/// The root mean square of the relative disagreement of adjacent images; not a number when they share no sample.
double FitError(std::span<const ExposureProfile> images, const PResponsePolynomial& curve);

}  // namespace Project
