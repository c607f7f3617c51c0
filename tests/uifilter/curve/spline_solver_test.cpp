#include "uifilter/curve/spline_solver.h"

#include <gtest/gtest.h>

namespace Project {
namespace {

struct Point {
    double x, y;
    bool smooth = true;
};

CSplineSolver Solved(std::initializer_list<Point> points) {
    CSplineSolver solver;
    for (const Point& p : points)
        solver.AddPoint(p.x, p.y, p.smooth);
    solver.Solve();
    return solver;
}

TEST(SplineSolver, FollowsTheNaturalSplineThroughItsPoints) {
    // Worked by hand from the second derivatives: 0 at the ends, -1 at x = 1.
    const CSplineSolver solver = Solved({{0, 0}, {1, 1}, {3, 1}});
    EXPECT_NEAR(solver.GetSlope(0), 7.0 / 6, 1e-12);
    EXPECT_NEAR(solver.GetSlope(1), 2.0 / 3, 1e-12);
    EXPECT_NEAR(solver.GetSlope(2), -1.0 / 3, 1e-12);
    EXPECT_NEAR(solver.Evaluate(1), 1.0, 1e-12);
    EXPECT_NEAR(solver.Evaluate(2), 1.25, 1e-12);

    // S(x) = 1.5 x - 0.5 x^3 on the left half of a symmetric arch.
    EXPECT_NEAR(Solved({{0, 0}, {1, 1}, {2, 0}}).Evaluate(0.5), 0.6875, 1e-12);
}

TEST(SplineSolver, StraightPointsGiveTheirLineAndTheEndsHoldOutside) {
    const CSplineSolver twoPoints = Solved({{0, 0}, {255, 255}});
    const CSplineSolver threeOnALine = Solved({{0, 0}, {100, 50}, {255, 127.5}});
    for (const double x : {0.0, 17.0, 100.0, 128.5, 254.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(twoPoints.Evaluate(x), x, 1e-9);
        EXPECT_NEAR(threeOnALine.Evaluate(x), x / 2, 1e-9);
    }
    const CSplineSolver inside = Solved({{20, 40}, {200, 220}});
    EXPECT_EQ(inside.Evaluate(0), 40);
    EXPECT_EQ(inside.Evaluate(255), 220);
}

TEST(SplineSolver, ACornerSplitsTheCurveIntoSeparatePieces) {
    const CSplineSolver solver = Solved({{0, 0}, {128, 200, false}, {255, 255}});
    EXPECT_EQ(solver.GetCount(), 4u) << "the corner stands twice";
    EXPECT_EQ(solver.Evaluate(128), 200);
    EXPECT_NEAR(solver.Evaluate(64), 100, 1e-9);
    EXPECT_NEAR(solver.Evaluate(191.5), 227.5, 1e-9);

    // The same points smooth: the curve rounds over the middle point and overshoots towards the end.
    EXPECT_GT(Solved({{0, 0}, {128, 200}, {255, 255}}).Evaluate(64), 100);
}

TEST(SplineSolver, NoPointsIsTheIdentityAndOnePointAConstant) {
    const CSplineSolver none = Solved({});
    EXPECT_EQ(none.Evaluate(0), 0);
    EXPECT_EQ(none.Evaluate(77), 77);
    const CSplineSolver one = Solved({{100, 30}});
    for (const double x : {0.0, 100.0, 255.0})
        EXPECT_EQ(one.Evaluate(x), 30);
}

TEST(SplineSolver, LocalSlopesComeFromTheSecantsAndAttenuationPullsTowardsOne) {
    CSplineSolver local;
    for (const Point& p : {Point{0, 0}, Point{1, 1}, Point{3, 1}})
        local.AddPoint(p.x, p.y, p.smooth);
    local.LocalSlopes();
    // The secants are 1 and 0: the middle weighs them by the far interval, the ends by (3 secant - neighbour) / 2.
    EXPECT_NEAR(local.GetSlope(0), 7.0 / 6, 1e-12);
    EXPECT_NEAR(local.GetSlope(1), 2.0 / 3, 1e-12);
    EXPECT_NEAR(local.GetSlope(2), -1.0 / 3, 1e-12);

    // The first secant runs at 45 degrees, so the first point and the one after it are pulled all the way to 1; the
    // last secant is flat, a quarter turn away, and its point keeps its slope.
    local.AttenuateSlopes();
    EXPECT_NEAR(local.GetSlope(0), 1.0, 1e-12);
    EXPECT_NEAR(local.GetSlope(1), 1.0, 1e-12);
    EXPECT_NEAR(local.GetSlope(2), -1.0 / 3, 1e-12);
}

TEST(SplineSolver, IgnoresASeventeenthPoint) {
    CSplineSolver solver;
    for (int i = 0; i < 17; ++i)
        solver.AddPoint(i * 15.0, i == 16 ? 0.0 : i * 15.0, true);
    solver.Solve();
    EXPECT_EQ(solver.GetCount(), 16u);
    EXPECT_EQ(solver.Evaluate(255), 225) << "the curve ends at the sixteenth point";
}

}  // namespace
}  // namespace Project
