#pragma once

#include "bench/jpeg/jpeg_tables.h"

namespace StandIn {

/// An 8 x 8 block of samples of one component, in rows, less the middle level 128.
using JpegSamples = std::array<float, kJpegBlockSize>;

/// The block's cosine coefficients, each divided by its step and rounded to the nearest whole number.
JpegBlock TransformAndQuantise(const JpegSamples& samples, const JpegSteps& steps);

}  // namespace StandIn
