/*
 * Fits the response by trying one degree after another: FitPolynomial gathers the usable sample
 * pairs into a linear system and solves it, FitError scores the candidate, and FitAutoCurve keeps
 * the best. The fit draws on all pairs of images, the score only on neighbours in the list.
 * Samples are matched by index, so the images need sample lists of equal length.
 */
#include "engine/response/response_fit.h"

#include "engine/response/linear_system.h"

#include <array>
#include <cassert>
#include <cmath>
#include <functional>
#include <numeric>

// The loops here run backwards, and must go on doing so: the systems are ill-conditioned, and summing in another
// order gives other coefficients.

namespace Project {
namespace {

constexpr int kHighestDegree = 5;
constexpr double kUnacceptableError = 0.3;

/// A block that is usable in two images: its normalised levels, and the earlier exposure over the later.
struct SamplePair {
    float earlier;
    float later;
    float ratio;
};

template <class Visitor>
void ForEachSamplePair(const ExposureProfile& earlier, const ExposureProfile& later, Visitor visit) {
    // Exposure values count in powers of two: 1 against -1 makes a ratio of 4.
    const float ratio = std::pow(2.0f, earlier.exposureValue - later.exposureValue);
    for (auto k = std::ssize(later.samples) - 1; k >= 0; --k) {
        if (earlier.samples[k] == kUnusableSample || later.samples[k] == kUnusableSample) continue;
        visit(SamplePair{NormalizeLevel(earlier.samples[k]), NormalizeLevel(later.samples[k]), ratio});
    }
}

void AddEquation(LinearSystem& system, const SamplePair& pair) {
    const std::size_t degree = system.size();
    std::array<double, kHighestDegree + 1> terms;
    double earlierPower = 1;
    double laterPower = 1;
    for (std::size_t power = 0; power <= degree; ++power) {
        terms[power] = earlierPower - pair.ratio * laterPower;
        earlierPower *= pair.earlier;
        laterPower *= pair.later;
    }
    // Not the symmetric normal equations: the left factor keeps its share of the highest term.
    for (std::size_t row = 0; row < degree; ++row) {
        for (std::size_t column = 0; column < degree; ++column) {
            system[row][column] += terms[row] * (terms[column] - terms[degree]);
        }
        system[row].back() -= terms[row] * terms[degree];
    }
}

/// Adds the highest coefficient, which makes them all sum to 1.
PResponsePolynomial CompletePolynomial(const std::vector<double>& lowerCoefficients) {
    std::vector<float> coefficients(lowerCoefficients.begin(), lowerCoefficients.end());
    // Starts from 1 and subtracts: the lower coefficients 0 and 0.25 are completed by 0.75.
    coefficients.push_back(std::accumulate(coefficients.rbegin(), coefficients.rend(), 1.0f, std::minus{}));
    return PResponsePolynomial(std::move(coefficients));
}

}  // namespace

PResponsePolynomial FitAutoCurve(std::span<const ExposureProfile> images) {
    PResponsePolynomial best;
    double leastError = kUnacceptableError;
    for (int degree = 1; degree <= kHighestDegree; ++degree) {
        const std::optional candidate = FitPolynomial(images, degree);
        if (!candidate) continue;
        // An error that is not a number fails this test, so a candidate without any sample pair to
        // score it is not kept. On a tie the lower degree stays.
        if (const double error = FitError(images, *candidate); error < leastError) {
            leastError = error;
            best = *candidate;
        }
    }
    return best;
}

std::optional<PResponsePolynomial> FitPolynomial(std::span<const ExposureProfile> images, int degree) {
    assert(1 <= degree && degree <= kHighestDegree);
    LinearSystem system(degree, std::vector<double>(degree + 1));
    // Fewer than two images add no equation. The system then stays all zero, and the solver
    // reports it as singular.
    for (auto later = std::ssize(images) - 1; later >= 1; --later) {
        for (auto earlier = later - 1; earlier >= 0; --earlier) {
            ForEachSamplePair(images[earlier], images[later],
                              [&](const SamplePair& pair) { AddEquation(system, pair); });
        }
    }
    const std::optional solution = SolveLinearSystem(std::move(system));
    if (!solution) return std::nullopt;
    return CompletePolynomial(*solution);
}

double FitError(std::span<const ExposureProfile> images, const PResponsePolynomial& curve) {
    double sumOfSquares = 0;
    double count = 0;
    for (auto later = std::ssize(images) - 1; later >= 1; --later) {
        ForEachSamplePair(images[later - 1], images[later], [&](const SamplePair& pair) {
            const double seen = curve.Evaluate(pair.earlier);
            const double expected = pair.ratio * curve.Evaluate(pair.later);
            // Relative to the mean of the two values: 0.4 seen against 0.5 expected is 0.1 / 0.45,
            // about 0.22.
            const double error = 2 * (expected - seen) / (expected + seen);
            sumOfSquares += error * error;
            count += 1;
        });
    }
    return std::sqrt(sumOfSquares / count);
}

}  // namespace Project
