/*
 * Checks the fit on hand-made samples, few enough to solve on paper. Samples at the same index in
 * two images form a pair, 0 stands for a block without a sample, and level L is taken as (L + 0.5)
 * / 256.
 */
#include "engine/response/response_fit.h"

#include "engine/response/linear_system.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Project {
namespace {

using Images = std::vector<ExposureProfile>;

ExposureProfile Image(float exposureValue, BlockSamples samples) {
    return {0, exposureValue, {}, 0, std::move(samples)};
}

TEST(LinearSystem, PivotsPastZerosAndRefusesASingularSystem) {
    // Each row ends with its right-hand side, and the zero at the top left forces a row swap.
    EXPECT_EQ(SolveLinearSystem({{0, 2, 1, 7}, {1, 0, 0, 1}, {4, 0, 2, 10}}), std::vector<double>({1, 2, 3}));
    EXPECT_EQ(SolveLinearSystem({{1, 2, 3}, {2, 4, 5}}), std::nullopt);
}

TEST(ResponseFit, FitsAllPairsButJudgesOnlyNeighbours) {
    // The line in which level 150.5 is twice level 50.5 passes through zero at level -49.5.
    const Images images{Image(1, {150, 90}), Image(0.5f, {0, 0}), Image(0, {50, 0})};
    const std::optional line = FitPolynomial(images, 1);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->Evaluate(0), 49.5 / 305.5, 1e-6);
    EXPECT_NEAR(line->Evaluate(1), 1, 1e-6);

    // The middle image has no samples, so neither neighbouring pair can be compared.
    EXPECT_TRUE(std::isnan(FitError(images, *line)));
    EXPECT_FALSE(FitAutoCurve(images).IsCurve());
    // Without it the outer images are neighbours: 150.5 and 2 * 50.5 = 101 differ by 49.5, which
    // is divided by their mean, 125.75.
    EXPECT_NEAR(FitError(Images{images[0], images[2]}, PResponsePolynomial({0, 1})), 2 * 49.5 / 251.5, 1e-6);
}

TEST(ResponseFit, WeighsEachEquationByItsOwnTerms) {
    // Each equation is -c0 + t (1 - c0) = 0 with t = bright - 2 dark, and the left factor -1 makes their plain sum.
    const Images images{Image(1, {150, 200}), Image(0, {50, 100})};
    const double sumOfT = (49.5 - 0.5) / 256;
    // Plain least squares would weigh by -(1 + t) instead and give another result.
    EXPECT_NEAR(FitPolynomial(images, 1).value().Evaluate(0), sumOfT / (2 + sumOfT), 1e-6);
}

TEST(ResponseFit, GivesNoCurveForImagesThatContradictEachOther) {
    Images images{Image(4, {}), Image(0, {})};
    for (int k = 0; k < 200; ++k) {
        images[0].samples.push_back(20 + k);
        // 73 and 200 share no factor, so both images hold the levels 20 to 219 once each, but in
        // unrelated order.
        images[1].samples.push_back(20 + k * 73 % 200);
    }
    EXPECT_FALSE(FitAutoCurve(images).IsCurve());
}

}  // namespace
}  // namespace Project
