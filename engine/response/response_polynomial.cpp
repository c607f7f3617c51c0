/*
 * Holds a response curve as plain coefficients, and evaluates, checks, blends and summarises it.
 * The sum of the coefficients is the curve's value at 1, its height, by which both the validity
 * check and the blend are scaled. An empty polynomial is allowed: it evaluates to 0 and counts as
 * no curve.
 */
#include "engine/response/response_polynomial.h"

#include "engine/response/levels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Project {
namespace {

// A valid curve has a moderate height and stays under its chord; only in the shadows may it fall to zero.
constexpr float kLeastHeight = 0.0001f;
constexpr float kGreatestHeight = 1000;
constexpr float kChordAllowance = 1.01f;
constexpr int kLowestCheckedLevel = 20;
constexpr int kLowestPositiveLevel = 26;

constexpr int kGammaPointCount = 30;
constexpr float kLowestGammaPoint = NormalizeLevel(19);

constexpr float kStoredShare = 0.6f;

}  // namespace

PResponsePolynomial PResponsePolynomial::FromExponent(float exponent) {
    // Negated so that an exponent that is not a number also yields the line.
    if (!(exponent > 1)) return PResponsePolynomial({0, 1});

    // An exponent of 2.5 gives degree 3 and fraction 0.5, so the upper share is 1.5 - 3 / 3.75 =
    // 0.7 and the curve 0.3 x^2 + 0.7 x^3. A whole exponent has the fraction 1, not 0, which puts
    // everything on its own power.
    const int degree = static_cast<int>(std::ceil(exponent));
    const float fraction = exponent - static_cast<float>(degree - 1);
    // Rises from 0 to 1 with the fraction.
    const float upperShare = 1.5f - 3 / ((fraction + 1) * (fraction + 2));
    std::vector<float> coefficients(degree + 1);
    coefficients[degree - 1] = 1 - upperShare;
    coefficients[degree] = upperShare;
    return PResponsePolynomial(std::move(coefficients));
}

bool PResponsePolynomial::IsValidCurve() const {
    const float height = GetSum();
    if (!IsCurve() || !(kLeastHeight <= height && height <= kGreatestHeight)) return false;
    if (IsLine()) return true;

    const float ceiling = kChordAllowance * height;
    // Goes from the top down, so the first value of zero or less settles the matter: at level 26
    // or above the curve is refused, at 20 to 25 it is accepted without looking further. Level 256
    // lies just past 1, the one place where the plain ceiling is tighter than the chord.
    for (int level = kLevelCount; level >= kLowestCheckedLevel; --level) {
        const float x = NormalizeLevel(level);
        const float y = Evaluate(x);
        if (y <= 0) return level < kLowestPositiveLevel;
        if (y > ceiling || y > ceiling * x) return false;
    }
    return true;
}

float PResponsePolynomial::Evaluate(float x) const {
    float value = 0;
    for (int power = GetDegree(); power >= 0; --power) {
        value = x * value + fCoefficients[power];
    }
    return value;
}

// Horner's scheme on the derivative: for x squared at 0.5 the slope goes from 2 to 0.5 * 2 + 0 =
// 1.
float PResponsePolynomial::EvaluateSlope(float x) const {
    float slope = 0;
    for (int power = GetDegree(); power >= 1; --power) {
        slope = x * slope + static_cast<float>(power) * fCoefficients[power];
    }
    return slope;
}

float PResponsePolynomial::EstimateGamma() const {
    if (!IsCurve()) return -1;
    if (IsLine()) return 1;

    // The least-squares line through the curve's points on logarithmic axes.
    double count = 0, sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (int point = 0; point < kGammaPointCount; ++point) {
        const float x = (static_cast<float>(point) + 0.5f) / kGammaPointCount;
        const float y = Evaluate(x);
        // The first two points, 0.5 / 30 and 1.5 / 30, lie below 19.5 / 256 and are left out. A
        // value of zero or less has no logarithm.
        if (x < kLowestGammaPoint || y <= 0) continue;
        const double logX = std::log(double{x});
        const double logY = std::log(double{y});
        count += 1;
        sumX += logX;
        sumY += logY;
        sumXX += logX * logX;
        sumXY += logX * logY;
    }
    const auto gamma = static_cast<float>((sumXY - sumX * sumY / count) / (sumXX - sumX * sumX / count));
    // With no point left the quotient is 0 / 0. That, an infinite slope and a slope of 0 all
    // become 1.
    return std::isnormal(gamma) ? gamma : 1;
}

PResponsePolynomial PResponsePolynomial::BlendStoredCoefficients(const PResponsePolynomial& stored) const {
    // The blend keeps the stored height provided that this curve sums to 1, as fitted ones do.
    // Stored 2 x^2 and fitted x give 0.8 x + 1.2 x^2, which is 2 at 1 again.
    const float fittedScale = (1 - kStoredShare) * stored.GetSum();
    std::vector<float> blend(std::max(fCoefficients.size(), stored.fCoefficients.size()));
    for (int power = 0; power <= stored.GetDegree(); ++power) {
        blend[power] = kStoredShare * stored.fCoefficients[power];
    }
    for (int power = 0; power <= GetDegree(); ++power) {
        blend[power] += fittedScale * fCoefficients[power];
    }
    return PResponsePolynomial(std::move(blend));
}

float PResponsePolynomial::GetSum() const {
    return std::accumulate(fCoefficients.begin(), fCoefficients.end(), 0.0f);
}

}  // namespace Project
