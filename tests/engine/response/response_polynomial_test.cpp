/*
 * Checks the verdicts, conversions and blends of PResponsePolynomial on short coefficient lists,
 * in which index n belongs to x to the power n.
 */
#include "engine/response/response_polynomial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Project {
namespace {

using Coefficients = std::vector<float>;

void ExpectCoefficients(const PResponsePolynomial& curve, const Coefficients& expected) {
    // A wrong size has to end the helper here, since the loop indexes by the expected size.
    ASSERT_EQ(curve.GetCoefficients().size(), expected.size());
    for (std::size_t power = 0; power < expected.size(); ++power) {
        EXPECT_NEAR(curve.GetCoefficients()[power], expected[power], 1e-6) << "power " << power;
    }
}

TEST(ResponsePolynomial, AcceptsOnlyPlausibleCurves) {
    // Lines are spared the chord test: {2, -1} passes although it gives 1.5 at 0.5. The curve x (x
    // - 26/256) is negative below level 26, and one level more is too much.
    const struct {
        const char* why;
        Coefficients coefficients;
        bool isValid;
    } cases[] = {
        {"a constant", {1}, false},
        {"any line of moderate height", {2, -1}, true},
        {"too low", {0, 0.00009f}, false},
        {"too high", {0, 0, 1001}, false},
        {"not a number", {NAN, 1}, false},
        {"x squared", {0, 0, 1}, true},
        {"above its chord", {0, 1.1f, -0.1f}, false},
        {"above it only below level 20", {0.005f, 0.9f, 0.095f}, true},
        {"positive from level 26", {0, -26 / 256.0f, 1}, true},
        {"positive from level 27", {0, -27 / 256.0f, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PResponsePolynomial(c.coefficients).IsValidCurve(), c.isValid) << c.why;
    }
}

TEST(ResponsePolynomial, MixesTwoPowersForAnExponent) {
    ExpectCoefficients(PResponsePolynomial::FromExponent(2), {0, 0, 1});
    // At 0.5 this mix gives 0.1625, where the true power is 0.1768.
    ExpectCoefficients(PResponsePolynomial::FromExponent(2.5f), {0, 0, 0.3f, 0.7f});
    // An exponent below 1 ends as the straight line.
    ExpectCoefficients(PResponsePolynomial::FromExponent(0.5f), {0, 1});
}

TEST(ResponsePolynomial, EstimatesGammaOrSaysOne) {
    // The height drops out, so 5 x cubed still gives 3. A single coefficient gives -1, but a
    // constant with zeros after it gives 1.
    const struct {
        Coefficients coefficients;
        float gamma;
    } cases[] = {{{0, 0, 0, 5}, 3}, {{0.5f, 0.5f}, 1}, {{1}, -1},
                 {{0, 0, -1}, 1},   {{1, 0, 0}, 1},    {{0, INFINITY, 1}, 1}};
    for (const auto& c : cases) {
        EXPECT_NEAR(PResponsePolynomial(c.coefficients).EstimateGamma(), c.gamma, 1e-5)
            << testing::PrintToString(c.coefficients);
    }
}

TEST(ResponsePolynomial, BlendsAtTheHeightOfTheStoredCurve) {
    const PResponsePolynomial square({0, 0, 1});
    // The square is raised to the stored height 2 before the weights apply: 0.6 * 2 = 1.2 and 0.4
    // * 2 = 0.8.
    ExpectCoefficients(square.BlendStoredCoefficients(PResponsePolynomial({0, 2})), {0, 1.2f, 0.8f});
    // Both have height 1 here, so x squared gets 0.6 * 0.5 + 0.4 = 0.7.
    ExpectCoefficients(square.BlendStoredCoefficients(PResponsePolynomial({0, 0, 0.5f, 0.5f})), {0, 0, 0.7f, 0.3f});
}

}  // namespace
}  // namespace Project
